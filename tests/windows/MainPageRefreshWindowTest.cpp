// The main page after games were played elsewhere: when the user comes back to the main
// window, its standings and games lists show the games, without a restart.
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/GamesGrids.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Every cell of the grid, row by row.
std::string GridText(const QTableWidget* grid) {
  std::string text;
  for (int r = 0; r < grid->rowCount(); ++r) {
    for (int c = 0; c < grid->columnCount(); ++c)
      if (const QTableWidgetItem* item = grid->item(r, c)) text += item->text().toStdString() + "|";
    text += "\n";
  }
  return text;
}

// The standings as the main page's labels show them.
std::string StandingsText() {
  const StandingsPanelState& a = MainScreen.StandingsArea;
  std::string text;
  for (int i = 1; i <= a.StandingsLabelCount; ++i)
    if (a.Slab[i].Visible) text += a.Slab[i].Caption + "|";
  return text;
}

class MainPageRefresh : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    fs::create_directories(test::DriveC() / ".gridvane");
    Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
    SaveRecentFolderList();
    StartProgram(test::DriveC() / "none");
    window_ = std::make_unique<MAINMENU>();
    MainWindowHooks.EndRun = [] {};
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    ASSERT_TRUE(QTest::qWaitFor([] { return !MainScreen.YearCaption.empty(); }, 5000));
    QTest::qWait(50);
  }
  void TearDown() override { window_.reset(); }

  // Another window takes the focus and closes; the main window is the active one again.
  void ComeBackToTheMainWindow() {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.close();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::qWait(50);
  }

  std::unique_ptr<MAINMENU> window_;
};

TEST_F(MainPageRefresh, AWeekPlayedInTheScheduledGamesShowsOnTheMainPageWhenTheUserComesBack) {
  auto* recent = window_->findChild<QTableWidget*>("RecentGamesGrid");
  ASSERT_NE(recent, nullptr);
  const std::string recentBefore = GridText(recent);
  const std::string standingsBefore = StandingsText();
  ASSERT_FALSE(standingsBefore.empty());

  // The scheduled-games window's "Play Week" at the instant speed, its games played by the
  // unattended run, then the window left.
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  // Dice whose week ends with a game finished inside a play's own pass (the last snaps run
  // from a kick that never got off): the finished game must not stay marked instant, or the
  // main page would take every later activation for a game still running.
  SeedRandom(1797404488574729948ULL);
  LoadAutoplaySked();
  Game.CurrentScheduleWeek = 1;
  DisplaySked();
  RunAutoplayCommand("PlayWeekCommand", 0);
  for (int steps = 0; Session.AutoplayNextPending == "Y" && steps < 100; ++steps) AutoplayStepTimerTick();
  long played = 0;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) played += Schedule.ScheduleGames[g].Status == "P" ? 1 : 0;
  ASSERT_GT(played, 0);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.InstantGame, "N");

  ASSERT_NO_FATAL_FAILURE(ComeBackToTheMainWindow());
  // The main window reads the league again from the event loop once it is active; on a busy
  // machine that can come after any fixed pause, so the test waits for what it checks.
  const bool shown =
      QTest::qWaitFor([&] { return GridText(recent) != recentBefore && StandingsText() != standingsBefore; }, 10000);
  EXPECT_TRUE(shown) << "the main page did not show the week within ten seconds";
  EXPECT_NE(GridText(recent), recentBefore);
  EXPECT_NE(StandingsText(), standingsBefore);
}

// The host of an internet game back on its page after the game: the game it posted leaves
// Upcoming Games and shows in Recent Games, and a double click on a row drawn before the
// posting does not start it again.
TEST_F(MainPageRefresh, AGamePostedWhileHostingLeavesTheUpcomingListAndIsNotStartedAgain) {
  const std::vector<long> rowsBefore = MainScreen.StandingsArea.UpcomingGameRows;
  ASSERT_GT(rowsBefore.size(), 1u);
  const long game = rowsBefore[1];
  const std::size_t recentBefore = MainScreen.StandingsArea.RecentGameRows.size();

  Game.InternetHostActive = "Y";
  ASSERT_NO_FATAL_FAILURE(test::PlayScheduledComputerGame(static_cast<int>(game), 23, 23));
  ASSERT_EQ(Schedule.ScheduleGames[game].Status, "P");
  EXPECT_EQ(Session.GameSessionActive, "N");

  ASSERT_NO_FATAL_FAILURE(ComeBackToTheMainWindow());
  const auto offered = [game] {
    const std::vector<long>& rows = MainScreen.StandingsArea.UpcomingGameRows;
    return std::find(rows.begin(), rows.end(), game) != rows.end();
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return !offered(); }, 10000)) << "the played game is still offered";
  EXPECT_EQ(MainScreen.StandingsArea.RecentGameRows.size(), recentBefore + 1);

  // A list drawn before the posting, double-clicked at the played game.
  MainScreen.StandingsArea.UpcomingGameRows = rowsBefore;
  test::Messages().log.clear();
  UpcomingGamesGridDblClick(1);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "This game has already been played!");
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(FileLength(std::string(test::FixtureLeagueFolder) + "SCORES"), 80);
  Game.InternetHostActive = "N";
}

}  // namespace
}  // namespace gv

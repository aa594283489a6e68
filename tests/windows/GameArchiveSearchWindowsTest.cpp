// The game archive's windows opened from the main menu over a league with played games: the
// box-score search, the game recaps, the big-game chart and the game logs.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <string>

#include "archive/BoxSearch.h"
#include "archive/GameLogs.h"
#include "archive/GameRecaps.h"
#include "archive/windows/ArchiveWindows.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "stats/BigGames.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "../archive/ArchiveBoxFiles.h"
#include "ModalWindowTesting.h"
#include "VisibleText.h"

namespace gv {
namespace {

// Finds a descendant widget by its object name. EXPECT is used because the ASSERT macros return
// from the function with no value, which does not compile in a function that returns a pointer. A
// missing name is therefore recorded as a failure and null is still returned, so a name passed
// here must exist wherever the call is chained directly onto a member.
template <class W>
W* Child(QWidget& window, const QString& name) {
  W* child = window.findChild<W*>(name);
  EXPECT_TRUE(child != nullptr) << name.toStdString();
  return child;
}

class GameArchiveWindowsTest : public test::LeagueFixture {
 protected:
  // The order matters: the services are in place before anything runs, the folder is named before
  // LoadLeague, and the game files are written into that folder last. A fatal failure in here
  // makes GoogleTest skip the test body.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    desktop_ = std::make_shared<test::OpeningDesktop>();
    Services().desktop = desktop_;
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    RegisterArchiveWindows();
    // Two played games, team 1 at team 2 and team 2 at team 1, each with a rusher of team 1.
    for (int game = 1; game <= 2; ++game) {
      // Game 1 has team 1 visiting team 2, and game 2 has team 2 visiting team 1. Both end 17 to
      // 20 with the sides swapped, so each team wins one and loses one, which is the record the
      // game log test saves for team 1.
      const int visitor = game == 1 ? 1 : 2, home = game == 1 ? 2 : 1;
      test::AppendGameScores(visitor, home, 17, 20, game, game);
      test::BoxImage box(visitor, home, game);
      PlayerSeasonStats line;
      line.Games = 1;
      // Game 1 gets 10 rushes for 50 yards and game 2 gets 20 rushes for 100 yards, so the figure
      // of 10 that the box search tests enter is met by both games.
      line.RushAttempts = static_cast<int16_t>(10 * game);
      line.RushYards = static_cast<int16_t>(50 * game);
      // The line goes to whichever side team 1 plays on: side 1 in game 1, where it visits, and
      // side 2 in game 2, where it is at home.
      box.Line(visitor == 1 ? 1 : 2, 1, line);
      // The text differs by game, so the recap test can tell which game was written first.
      box.Text(1, "Recap head of game " + std::to_string(game));
      ASSERT_TRUE(box.Write("BOX" + std::to_string(game) + ".BOX"));
    }
  }
  void TearDown() override { ClearRegisteredWindows(); }
  HeadlessMessages* messages_ = nullptr;
  std::shared_ptr<test::OpeningDesktop> desktop_;
};

TEST_F(GameArchiveWindowsTest, BoxSearchFindsTheGamesLines) {
  // The second function opens the window and the first acts on it once it is up. The result is
  // checked below because the expectations inside would otherwise be skipped unnoticed if the
  // window never showed.
  const bool shown = test::ActWhenShown<FbBoxSearch>(
      [](FbBoxSearch& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Box Search");
        Child<QLineEdit>(w, QStringLiteral("BoxSearch(1)"))->setText(QStringLiteral("10"));
        QTest::mouseClick(Child<QPushButton>(w, QStringLiteral("SearchCommand")), Qt::LeftButton);
        auto* grid = Child<QTableWidget>(w, QStringLiteral("Grid"));
        // The grid holds one row more than the two records found.
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(Child<QLabel>(w, QStringLiteral("StatusLabel"))->text().toStdString(), "2 Records Found.");
      },
      [] { RunMenuCommand("BoxSearchMenu"); });
  EXPECT_TRUE(shown);
  EXPECT_EQ(messages_->log.back().text, "Search Complete. 2 Records Found.");
}

// On a 1280 x 800 screen the found lines show their headings and figures whole.
TEST_F(GameArchiveWindowsTest, BoxSearchShowsItsHeadingsAndLinesWhole) {
  test::SetScreen(1280, 800);
  const bool shown = test::ActWhenShown<FbBoxSearch>(
      [](FbBoxSearch& w) {
        Child<QLineEdit>(w, QStringLiteral("BoxSearch(1)"))->setText(QStringLiteral("10"));
        QTest::mouseClick(Child<QPushButton>(w, QStringLiteral("SearchCommand")), Qt::LeftButton);
        // Lets the pending layout of the filled grid happen before the texts are measured.
        QApplication::processEvents();
        // Without found lines the check for cut texts would have almost nothing to look at and
        // could pass for the wrong reason.
        ASSERT_EQ(Child<QTableWidget>(w, QStringLiteral("Grid"))->rowCount(), 3);
        for (const std::string& c : test::CutTexts(w)) ADD_FAILURE() << c;
      },
      [] { RunMenuCommand("BoxSearchMenu"); });
  EXPECT_TRUE(shown);
}

TEST_F(GameArchiveWindowsTest, GameRecapsListsAndWritesTheGames) {
  const bool shown = test::ActWhenShown<FbGameRecaps>(
      [](FbGameRecaps& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Game Recaps");
        auto* list = Child<QListWidget>(w, QStringLiteral("BoxList"));
        ASSERT_EQ(list->count(), 2);
        // The list runs from the latest week back, whereas the report checked below starts with
        // game 1.
        EXPECT_EQ(list->item(0)->text().left(6).toStdString(), "Week 2");
        QTest::mouseClick(Child<QPushButton>(w, QStringLiteral("SelectAllCommand")), Qt::LeftButton);
        // The words typed here become the name of the report file, "Both Games.txt" in the league
        // folder.
        Child<QLineEdit>(w, QStringLiteral("RecapText"))->setText(QStringLiteral("Both Games"));
        QTest::mouseClick(Child<QPushButton>(w, QStringLiteral("CreateRecapReportCommand")), Qt::LeftButton);
      },
      [] { RunMenuCommand("GameRecapsMenu"); });
  EXPECT_TRUE(shown);
  const std::string path = std::string(test::FixtureLeagueFolder) + "Both Games.txt";
  ASSERT_EQ(desktop_->opened, (std::vector<std::string>{path}));
  const auto lines = SplitFileLines(*ReadFileBytes(path));
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(Trim(lines[1]), "Recap head of game 1");
}

TEST_F(GameArchiveWindowsTest, BigGamesShowsTheChosenChart) {
  {
    // The block ends the life of the file object before the chart window is opened, and the flush
    // is asserted so that the record is known to be written.
    RecordFile file(Folders.LeagueFolder + "BIGGAME", BigGameRecord::RecordLength);
    BigGameRecord r;
    r.Holder = "Runner";
    r.Value = 150;
    r.Category = "RUSH100";
    r.GameDate = "10-01-2026";
    file.Append(EncodeRecord(r).data());
    ASSERT_TRUE(file.Flush());
  }
  const bool shown = test::ActWhenShown<BIGGAMEFORM>(
      [](BIGGAMEFORM& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Big Game Chart");
        EXPECT_EQ(Child<QLineEdit>(w, QStringLiteral("Text1"))->text().toStdString(), "40");
        Child<QRadioButton>(w, QStringLiteral("Option1(2)"))->setChecked(true);
        QTest::mouseClick(Child<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
      },
      [] { RunMenuCommand("BIGGAMES"); });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Report.ReportKind, "BIGGAME");
  const auto lines = SplitFileLines(*ReadFileBytes(Folders.LeagueFolder + ReportFileName));
  ASSERT_EQ(lines.size(), 3u);
  // The rank fills three columns, a blank follows, and "Runner" with its four blanks makes ten
  // more, which gives the 14 characters compared.
  EXPECT_EQ(lines[2].substr(0, 14), "  1 Runner    ");
}

TEST_F(GameArchiveWindowsTest, GameLogsFromThePlayerReportsMenu) {
  // Team 1 has played both games.
  test::LoadTeamInto(1, 1);
  // One win and one loss agree with the two games SetUp wrote. The record is saved back so that it
  // is on disk when the window opens.
  League.SlotTeam[1].Wins = 1;
  League.SlotTeam[1].Losses = 1;
  League.SlotTeam[1].Ties = 0;
  test::SaveTeamFrom(1, 1);
  const bool shown = test::ActWhenShown<FBGAMELOG>(
      [](FBGAMELOG& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Game Logs");
        auto* teams = Child<QListWidget>(w, QStringLiteral("TEAMList"));
        ASSERT_GT(teams->count(), 1);
        int entry = -1;
        // ListedTeamNumbers runs parallel to the rows of the list, so the position of team 1 in it
        // is the row to click. The row is looked up because it need not equal the team number.
        for (std::size_t k = 0; k < GameLogs.ListedTeamNumbers.size(); ++k)
          if (GameLogs.ListedTeamNumbers[k] == 1) entry = static_cast<int>(k);
        ASSERT_GE(entry, 0);
        // The rectangle of an item is in viewport coordinates, so the click goes to the viewport
        // and not to the list itself.
        QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, teams->visualItemRect(teams->item(entry)).center());
        auto* players = Child<QListWidget>(w, QStringLiteral("PLAYERList"));
        ASSERT_GT(players->count(), 0);
        int slotOne = -1;
        // Row and player slot are matched as for the teams. Slot 1 is wanted because SetUp wrote
        // its rushing lines under number 1.
        for (std::size_t k = 0; k < GameLogs.ListedPlayerSlots.size(); ++k)
          if (GameLogs.ListedPlayerSlots[k] == 1) slotOne = static_cast<int>(k);
        ASSERT_GE(slotOne, 0);
        QTest::mouseClick(players->viewport(), Qt::LeftButton, {}, players->visualItemRect(players->item(slotOne)).center());
        auto* tabs = Child<QTabBar>(w, QStringLiteral("SSTab1"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        auto* grid = Child<QTableWidget>(w, QStringLiteral("LogGrid"));
        // Four rows: the titles in row 0, the two games, and the row marked T at the end.
        ASSERT_EQ(grid->rowCount(), 4);
        EXPECT_EQ(grid->item(0, 2)->text().toStdString(), GameLogTitle(0));
        EXPECT_EQ(grid->item(3, 0)->text().toStdString(), " T");
        EXPECT_FALSE(Child<QLabel>(w, QStringLiteral("PLAYERLabel"))->text().isEmpty());
      },
      [] { RunMenuCommand("PlayerReportsSubMenu(12)"); });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace gv

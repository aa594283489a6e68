// The playoff picture and the schedule import on the screen.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "season/TeamGrid.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "season/PlayoffFolder.h"
#include "season/SeasonState.h"
#include "season/Standings.h"
#include "season/windows/PlayoffPictureWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

class PlayoffPictureWindows : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::SetScreen(1280, 720);
    RegisterPlayoffPictureAndImportWindows();
    LoadLeague();
    // A fatal failure in SetUp keeps the test body from running, so no test works on rules that
    // were not loaded.
    ASSERT_TRUE(LoadLeagueRules());
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

std::string Cell(QTableWidget* t, int r, int c) {
  // A cell that was never filled has no item. It reads as empty text, so a wrong layout shows up
  // as a failed comparison and not as a crash.
  QTableWidgetItem* item = t->item(r, c);
  return item ? item->text().toStdString() : "";
}

TEST_F(PlayoffPictureWindows, ThePictureOfAResetPlayoffFolderShowsTheRegularSeasonRecords) {
  // Wins and losses for teams 1 to 4. No two records are equal, so the ranking needs no
  // tiebreaker: team 1 is expected as division winner with 11-5 and team 2 as wild card with 9-7.
  const int records[][2] = {{11, 5}, {9, 7}, {4, 12}, {6, 10}};
  for (int t = 1; t <= 4; ++t) {
    // All four teams pass through slot 1, so each must be saved before the next is loaded over it.
    // For t = 3 the pair at index 2 is used, which gives 4 wins and 12 losses.
    test::LoadTeamInto(t, 1);
    League.SlotTeam[1].Wins = static_cast<uint8_t>(records[t - 1][0]);
    League.SlotTeam[1].Losses = static_cast<uint8_t>(records[t - 1][1]);
    test::SaveTeamFrom(t, 1);
  }
  // The answers are queued before the command runs, because it asks its questions while it is
  // running.
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  CreatePlayoffFolderMenuClick();
  // Shows that the folder was really created. Without the playoff flag the picture would not be
  // the one this test is about.
  ASSERT_EQ(LeagueRules.PlayoffModule, 1);
  // The main page ranks the (reset) playoff league before the picture opens.
  FillTeamGridScoring();
  RankTeamsWithTiebreakers();

  const bool acted = test::ActWhenShown<FbPlayoffPicture>(
      [](FbPlayoffPicture& w) {
        EXPECT_EQ(w.windowTitle(), "Playoff Picture");
        auto* c1 = w.findChild<QLabel*>("ConferenceNameLabel_1");
        auto* c2 = w.findChild<QLabel*>("ConferenceNameLabel_2");
        ASSERT_TRUE(c1 && c2);
        EXPECT_EQ(c1->text(), "Conference 1");
        EXPECT_EQ(c2->text(), "Conference 2");
        auto* division = w.findChild<QTableWidget*>("DivisionGrid_1");
        auto* wild = w.findChild<QTableWidget*>("WildCardGrid_1");
        ASSERT_TRUE(division && wild);
        EXPECT_EQ(Cell(division, 0, 1), "Division Winners");
        ASSERT_GE(division->rowCount(), 2);
        EXPECT_EQ(Cell(division, 1, 0), " 1 ");
        // These wins and losses were saved before the playoff folder was made. Seeing 11-5 here
        // means the picture keeps the regular season records although the playoff league starts
        // from a reset. Row 0 holds the heading, so the first team is in row 1.
        EXPECT_EQ(Cell(division, 1, 2), "11-5");
        ASSERT_GE(wild->rowCount(), 2);
        EXPECT_EQ(Cell(wild, 1, 2), "9-7");
        // The headings and names show whole: the columns are shares of the laid-out grids.
        for (const std::string& c : test::CutTexts(w)) ADD_FAILURE() << c;
        w.findChild<QPushButton*>("OkCommand")->click();
      },
      [] { RunMenuCommand("PlayoffPictureMenu"); });
  EXPECT_TRUE(acted);
}

TEST_F(PlayoffPictureWindows, TheImportWindowListsTheLeagueFolderAndImportsTheChosenFile) {
  // The names come from the loaded league, so the file names teams that the import can find. They
  // are trimmed to keep padding out of the CSV line.
  const std::string city = Trim(League.TeamCityNames[1]), other = Trim(League.TeamCityNames[2]);
  // The file has to exist before the window opens, since the window lists the folder's files.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "games.csv", "1," + city + "," + other + "\r\n"));
  test::Messages().answers = {MsgAnswer::Yes};
  bool hidden = false;
  const bool acted = test::ActWhenShown<FBImportCSVSchedule>(
      [&](FBImportCSVSchedule& w) {
        EXPECT_EQ(w.windowTitle(), "Import CSV Schedule");
        auto* files = w.findChild<QListWidget*>("File1");
        ASSERT_NE(files, nullptr);
        const auto found = files->findItems("games.csv", Qt::MatchExactly);
        // Exactly one match is required before found[0] is used.
        ASSERT_EQ(found.size(), 1);
        files->setCurrentItem(found[0]);
        w.findChild<QPushButton*>("ImportCommand")->click();
        // Whether the import closed the window is noted before the test hides it. If it stayed
        // open, hiding it lets the modal run end, and the check of `hidden` below reports the
        // failure.
        hidden = !w.isVisible();
        if (!hidden) w.hide();
      },
      [] { OpenWindowByName("FBImportCSVSchedule"); });
  ASSERT_TRUE(acted);
  EXPECT_TRUE(hidden);
  // The text keeps its plural even for a single game, and the comparison is exact.
  EXPECT_EQ(test::Messages().log.back().text, "Imported 1 games!");
  EXPECT_EQ(Schedule.ScheduleGameCount, 1);
}

TEST(PlayoffMainWindow, TheSeasonModeLabelAndThePlayoffsMenuRunTheirCommands) {
  StartProgram(test::DriveC() / "none");
  MAINMENU window;
  window.show();
  // Requests made while the program started and the window was shown are dropped. The whole list
  // is compared below, so an earlier one would make the check fail.
  ClearOpenedWindowRequests();
  window.menuBar()->findChild<QAction*>("PlayoffPictureMenu")->trigger();
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FbPlayoffPicture"}));

  auto* label = window.findChild<QLabel*>("SeasonModeLabel");
  ASSERT_NE(label, nullptr);
  test::Messages().log.clear();
  // No is enough, because only the asking of the question is checked here.
  test::Messages().answers = {MsgAnswer::No};
  const QPointF at(1, 1);
  // The label gets a release event built by hand. The list of held buttons is empty because the
  // left button is already up when a release arrives. sendEvent delivers it at once, so the
  // message log can be read straight after.
  QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(label, &release);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, CreatePlayoffModuleQuestion);
}

}  // namespace
}  // namespace gv

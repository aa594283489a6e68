// The windows that create, delete, move and import teams, driven as a user drives them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/DataTree.h"
#include "platform/Progress.h"
#include "platform/WindowOpener.h"
#include "platform/qt/QtProgress.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "roster/windows/TeamChangeWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// A second league beside the fixture's own, from which the import tests take their teams.
constexpr const char* SourceLeague = "C:\\tolvenmark-data\\football\\Seasons\\Source League\\";

// Finds a control by its object name and gives null when there is none of that type and name. The
// word "template" before findChild is needed because the window's type is itself a parameter here.
template <class W, class Window>
W* Child(Window& window, const QString& name) {
  return window.template findChild<W*>(name);
}

// The point is in the coordinates of the list's viewport, so mouse events using it must go to the
// viewport and not to the list.
QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

// Scrolling comes first: a row outside the visible part has its centre outside the viewport, and
// the click would miss it. RowCentre is worked out afterwards, from the scrolled position.
void ClickRow(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

class TeamChangeWindows : public ::testing::Test {
 protected:
  // Four teams take numbers 1 to 4, and the tests count on 5 being the first free one. LoadLeague
  // follows the writing so that the tables in memory match the files.
  void SetUp() override {
    test::WriteFixtureLeague(4);
    LoadLeague();
    test::Messages().log.clear();
    RegisterTeamChangeWindows();
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(TeamChangeWindows, CreateNewTeamsOffersEachDivisionsFreePlacesAndCreates) {
  const bool shown = test::OpenAndAct<fBCreateNewTeams2021>("fBCreateNewTeams2021", [](fBCreateNewTeams2021& w) {
    EXPECT_EQ(w.windowTitle(), "Create New Teams");
    auto* division1 = Child<QLabel>(w, "DivLabel(1)");
    ASSERT_NE(division1, nullptr);
    EXPECT_EQ(division1->text().toStdString(), "1-" + Trim(LeagueTables.DivisionNames[1]));
    auto* combo1 = Child<QComboBox>(w, "CreateTeamList(1)");
    // "None" comes first, so a row's index is the number of teams it stands for: five rows offer 0
    // to 4 teams here, and the 13 rows of division 18 offer 0 to 12.
    ASSERT_EQ(combo1->count(), 5);
    EXPECT_EQ(combo1->itemText(0), "None");
    EXPECT_EQ(combo1->itemText(1), "1 Team");
    EXPECT_EQ(combo1->itemText(4), "4 Teams");
    EXPECT_EQ(combo1->currentIndex(), 0);
    EXPECT_EQ(Child<QLabel>(w, "CurrentTeamsListLabel(2)")->text(), "None");
    EXPECT_EQ(Child<QComboBox>(w, "CreateTeamList(18)")->count(), 13);
    // Neither label overlaps the choice beside it.
    EXPECT_LE(division1->geometry().right(), combo1->geometry().left());
    // Index 2 is "2 Teams", which should fill numbers 5 and 6.
    combo1->setCurrentIndex(2);
    QTest::mouseClick(Child<QPushButton>(w, "CreateCommand"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(League.TeamCityNames[5], "NewTeam1");
  EXPECT_EQ(League.TeamCityNames[6], "NewTeam2");
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "Teams Created: 2");
}

// Creating teams is a long step in a large league: its progress window names each team as it is
// made, and is gone before the count of teams created is told.
TEST_F(TeamChangeWindows, CreateNewTeamsShowsEachTeamItMakesInAProgressWindow) {
  auto progress = std::make_shared<QtProgress>();
  progress->ShowAfterMs = 0;  // two teams are made at once: the window is asked to come up at once
  // The progress window replaces the test's usual service for this test only and is taken out
  // again below, before any check that could leave the test early.
  SetProgressService(progress);
  std::set<std::string> titles;
  std::vector<std::string> texts;
  bool shownAtTheEnd = true;
  QTimer watch;
  // An interval of zero fires on each pass of the event loop. The teams are made inside the mouse
  // click, so the watch sees the dialog only when the progress service lets events run between
  // teams.
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(w);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      titles.insert(dialog->windowTitle().toStdString());
      // Several passes may see the same text; only a change from the last one is noted, so the
      // list holds the texts in the order they appeared, without repeats.
      if (texts.empty() || texts.back() != dialog->labelText().toStdString())
        texts.push_back(dialog->labelText().toStdString());
    }
  });
  watch.start();
  const bool shown = test::OpenAndAct<fBCreateNewTeams2021>("fBCreateNewTeams2021", [&](fBCreateNewTeams2021& w) {
    Child<QComboBox>(w, "CreateTeamList(1)")->setCurrentIndex(2);
    QTest::mouseClick(Child<QPushButton>(w, "CreateCommand"), Qt::LeftButton);
    // It starts as true, so the check also fails if this callback is never reached. The click
    // returns after the teams are made, and a progress dialog still visible at that point sets it
    // back.
    shownAtTheEnd = false;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<QProgressDialog*>(top) != nullptr && top->isVisible()) shownAtTheEnd = true;
  });
  watch.stop();
  SetProgressService(nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(titles, std::set<std::string>{"Create New Teams"});
  EXPECT_EQ(texts, (std::vector<std::string>{"Creating team 1 of 2: NewTeam1", "Creating team 2 of 2: NewTeam2"}));
  EXPECT_FALSE(shownAtTheEnd);
  EXPECT_EQ(test::Messages().log.back().text, "Teams Created: 2");
}

TEST_F(TeamChangeWindows, DeleteTeamsListsTheTeamsAndDeletesTheSelectedOne) {
  std::string deleted;
  const bool shown = test::OpenAndAct<FbDeleteTeams2021>("FbDeleteTeams2021", [&](FbDeleteTeams2021& w) {
    EXPECT_EQ(w.windowTitle(), "Delete Teams");
    auto* list = Child<QListWidget>(w, "TeamList");
    ASSERT_EQ(list->count(), 4);
    // Selecting all and clearing again also leaves no row selected, so the click on row 1 is the
    // whole selection when Delete is pressed.
    QTest::mouseClick(Child<QPushButton>(w, "SelectAllCommand"), Qt::LeftButton);
    EXPECT_EQ(list->selectedItems().size(), 4);
    QTest::mouseClick(Child<QPushButton>(w, "ClearCommand"), Qt::LeftButton);
    EXPECT_EQ(list->selectedItems().size(), 0);
    ClickRow(list, 1);
    // The name is read now, because the press below closes the window and takes the team out of
    // the league.
    deleted = list->item(1)->text().toStdString();
    // Deleting asks twice, and each question takes one answer from this list. Both questions are
    // logged too, which makes the count of deleted teams the third message, at index 2.
    test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    QTest::mouseClick(Child<QPushButton>(w, "DeleteTeamsCommand"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(shown);
  ASSERT_EQ(test::Messages().log.size(), 3u);
  EXPECT_EQ(test::Messages().log[2].text, "Teams Deleted: 1");
  // One of the four teams is gone; the loop then looks for its name in all four numbers.
  EXPECT_EQ(UsedTeamCount(), 3);
  for (int t = 1; t <= 4; ++t) EXPECT_NE(Trim(League.TeamCityNames[t]), deleted);
}

TEST_F(TeamChangeWindows, MoveTeamsMovesTheTeamPressedToTheLineReleasedOn) {
  // A copy, since the move empties place 3 in the table.
  const std::string city = League.TeamCityNames[3];
  const bool shown = test::OpenAndAct<FbMoveTeams2021>("FbMoveTeams2021", [&](FbMoveTeams2021& w) {
    EXPECT_EQ(w.windowTitle(), "Move Teams");
    auto* list = Child<QListWidget>(w, "TeamList");
    // One row for each team number, used or free: row r stands for team r + 1. Row 8 is therefore
    // team 9, free in a league of four.
    ASSERT_EQ(list->count(), 192);
    EXPECT_TRUE(list->item(8)->text().endsWith("*** Available Location ***"));
    // A press on a free line asks for a team.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 6));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 7));
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Please select a team to move!");
    // Press and release are sent apart because the move is a drag: the press picks the team and
    // the release names its new place. Row 2 to row 8 moves team 3 to number 9.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 8));
    EXPECT_TRUE(list->item(2)->text().endsWith("*** Available Location ***"));
    EXPECT_TRUE(list->item(8)->text().endsWith(QString::fromStdString(Trim(city))));
    EXPECT_TRUE(w.isVisible());  // several moves may be made in one opening
  });
  ASSERT_TRUE(shown);
  // Only the refusal of the free line was told; the move that worked added no message.
  EXPECT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(League.TeamCityNames[9], city);
  EXPECT_TRUE(TeamNumberFree(3));
}

TEST_F(TeamChangeWindows, ImportTeamsListsABrowsedFolderAndImportsTheSelectedTeam) {
  // The source is written first; the fixture league is then written and loaded again, so that it
  // is the league in memory when the window opens.
  ASSERT_TRUE(WriteDemoLeague(SourceLeague, 3));
  test::WriteFixtureLeague(4);
  LoadLeague();
  // The import asks for the move window when it is done. Unregistered, it does not come up over
  // this one, while the request is still recorded for the check at the end.
  UnregisterWindow("FbMoveTeams2021");
  const bool shown = test::OpenAndAct<FbImportTeams2021>("FbImportTeams2021", [](FbImportTeams2021& w) {
    EXPECT_EQ(w.windowTitle(), "Import Teams");
    // The maximum is the room left in the league: 192 places less 4 teams is 188, and after one
    // import 187.
    EXPECT_EQ(Child<QLabel>(w, "SelectTeamsToImportLabel")->text(), "Select Teams To Import\nMaximum 188");
    auto* folders = Child<QListWidget>(w, "Dir1");
    auto found = folders->findItems("Source League", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    ClickRow(folders, folders->row(found[0]));
    auto* teams = Child<QListWidget>(w, "ImportTeamList");
    ASSERT_EQ(teams->count(), 3);
    ClickRow(teams, 0);
    test::Messages().answers = {MsgAnswer::Yes};
    QTest::mouseClick(Child<QPushButton>(w, "IMPORTCommand"), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Child<QLabel>(w, "SelectTeamsToImportLabel")->text(), "Select Teams To Import\nMaximum 187");
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(test::Messages().log.front().text, "Import 1 team?");
  // The imported team took the first free number after the fixture's four.
  EXPECT_FALSE(TeamNumberFree(5));
  EXPECT_EQ(OpenedWindowRequests().back(), "FbMoveTeams2021");
}

TEST_F(TeamChangeWindows, ImportTeamCopiesTheClickedTeamIntoTheChosenNumber) {
  ASSERT_TRUE(WriteDemoLeague(SourceLeague, 3));
  test::WriteFixtureLeague(4);
  LoadLeague();
  Folders.ProgramFolder = "C:\\.gridvane";
  // This form fills one given number rather than the next free one; 40 lies well past the
  // fixture's teams, so the team found there can only have come from the import.
  TeamBoard.ImportTargetTeam = 40;
  std::string chosen;
  const bool shown = test::OpenAndAct<IMPORTTEAMFORM>("IMPORTTEAMFORM", [&](IMPORTTEAMFORM& w) {
    EXPECT_EQ(w.windowTitle(), "Import Team");
    EXPECT_EQ(Child<QComboBox>(w, "Drive1")->currentText(), "C:");
    auto* folders = Child<QListWidget>(w, "Dir1");
    auto found = folders->findItems("Source League", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    ClickRow(folders, folders->row(found[0]));
    auto* teams = Child<QListWidget>(w, "TEAMLIST");
    ASSERT_EQ(teams->count(), 3);
    // Import without a team chosen is refused.
    QTest::mouseClick(Child<QPushButton>(w, "IMPORTCommand"), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    ClickRow(teams, 1);
    chosen = teams->item(1)->text().toStdString();
    QTest::mouseClick(Child<QPushButton>(w, "IMPORTCommand"), Qt::LeftButton);
    // With a team chosen the form closes itself, unlike FbImportTeams2021, which stays open for
    // more.
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(test::Messages().log.front().text, "A team has not been selected!");
  EXPECT_EQ(Trim(League.TeamCityNames[40]), chosen);
  // Browsing and reading the source league must leave the fixture's league as the open one.
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
}

}  // namespace
}  // namespace gv

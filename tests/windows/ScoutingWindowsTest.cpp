// The scouting windows on screen: the team window opened from the game window's "Scout
// Opponent" with the game's situation chosen, clicks on the lists and the blowout box, the
// report, the game window's last seconds closing it, and the league window.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameMenus.h"
#include "gamewindow/GameWindowTimers.h"
#include "engine/EngineHooks.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/ScoutingWindows.h"
#include "reports/windows/FBScout.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

template <class W>
W* Child(QWidget& window, const QString& name) {
  return window.findChild<W*>(name);
}

ScoutingEntry Offense(int down, int togo, int zone, int formation, int code, int blowout = 0) {
  ScoutingEntry e;
  e.Down = static_cast<uint8_t>(down);
  e.ToGoRange = static_cast<uint8_t>(togo);
  e.GoalZone = static_cast<uint8_t>(zone);
  e.Formation = static_cast<uint8_t>(formation);
  e.Codes[4] = static_cast<uint8_t>(code);
  e.Codes[7] = static_cast<uint8_t>(blowout);
  return e;
}

ScoutingEntry Defense(int down, int formation, int call) {
  ScoutingEntry e;
  e.Down = static_cast<uint8_t>(down);
  e.ToGoRange = 3;
  e.GoalZone = 2;
  e.Formation = static_cast<uint8_t>(formation);
  e.Codes[4] = static_cast<uint8_t>(call);
  e.Codes[5] = 1;
  return e;
}

QString Cell(QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item != nullptr ? item->text() : QString();
}

void ClickRow(QListWidget* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Visitors (slot 1) are team 7, the home side (slot 2) team 9; both logs of team 7 are filled.
class ScoutingWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetScreen(1920, 1080);
    RegisterScoutingWindows();
    League.TeamCityNames[7] = "Harbor City    ";
    League.TeamCityNames[9] = "Lakeside       ";
    League.SlotTeamNumber[1] = 7;
    League.SlotTeamNumber[2] = 9;
    League.SlotTeam[1].LocationName = "Harbor City    ";
    League.SlotTeam[2].LocationName = "Lakeside       ";
    ScoutingRecord& off = League.TeamOffenseScouting[7];
    off.Entries[1] = Offense(2, 3, 2, 4, 2);
    off.Entries[2] = Offense(2, 3, 2, 4, 22);
    off.Entries[3] = Offense(1, 5, 1, 4, 5);
    off.Entries[4] = Offense(2, 3, 2, 4, 23, /*blowout*/ 1);
    ScoutingRecord& def = League.TeamDefenseScouting[7];
    def.Entries[1] = Defense(2, 1, 1);
    def.Entries[2] = Defense(1, 1, 3);
  }
  // A snap of a game in progress: the visitors have the ball, 2nd and 7 at the opponents' 25.
  static void GameSnap() {
    Session.GameSessionActive = "Y";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.CurrentDown = 2;
    Game.YardsToGo = 7;
    Game.YardsToGoal = 25;
    Game.OffenseFormation = 4;
    Game.DefenseFormation = 1;
    GameForm.At("MainMenuHomeSUB", 5).Caption = "Scout Opponent";
  }
};

TEST_F(ScoutingWindowsTest, TheHomeMenusScoutOpponentScoutsTheVisitorsInTheGamesSituation) {
  GameSnap();
  const bool acted = test::ActWhenShown<FBScout>(
      [](FBScout& window) {
        EXPECT_EQ(window.windowTitle(), "Harbor City Scouting Report");
        EXPECT_TRUE(WindowVisible("FBScout"));  // the spectator timer waits while it is up
        auto* tabs = Child<QTabWidget>(window, "SSTab1");
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Offense");
        auto* down = Child<QListWidget>(window, "DownList(0)");
        auto* togo = Child<QListWidget>(window, "ToGoList(0)");
        auto* zone = Child<QListWidget>(window, "YardsToGoalList(0)");
        ASSERT_TRUE(down && togo && zone);
        EXPECT_EQ(down->currentItem()->text(), "2nd");
        EXPECT_EQ(togo->currentItem()->text(), "5 to 8 yards");
        EXPECT_EQ(zone->currentItem()->text(), "Inside Opponents 30");
        EXPECT_EQ(Child<QListWidget>(window, "ToGoList(1)")->currentItem()->text(), "5 to 8 yards");
        EXPECT_EQ(Child<QListWidget>(window, "FormationList(1)")->currentItem()->text(), "4-3 Basic");
        auto* off = Child<QTableWidget>(window, "OffGrid");
        auto* def = Child<QTableWidget>(window, "DefGrid");
        EXPECT_EQ(off->rowCount(), 99);
        EXPECT_EQ(Cell(off, 16, 0), "Total Plays: 3");
        const QString defBefore = Cell(def, 17, 0);

        // A click on "1st" rewrites the offence grid only.
        ClickRow(down, 1);
        EXPECT_EQ(down->currentItem()->text(), "1st");
        EXPECT_EQ(off->rowCount(), 1);
        EXPECT_EQ(Cell(off, 0, 0), "No Matching Plays");  // no 1st down at the opponents' 25
        EXPECT_EQ(Cell(def, 17, 0), defBefore);
        ClickRow(down, 2);
        EXPECT_EQ(Cell(off, 16, 0), "Total Plays: 3");

        // The window fits the screen.
        EXPECT_LE(window.width(), 0.95 * 1920);
        EXPECT_GT(window.width(), 0);
      },
      [] { TeamMenuClick(2, 5); });
  ASSERT_TRUE(acted);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(OpenedWindowRequests().back(), "FBScout");
}

TEST_F(ScoutingWindowsTest, TheBlowoutBoxRecomputesWhenTheMouseLetsGo) {
  League.CurrentTeamSlot = 1;
  const bool acted = test::OpenAndAct<FBScout>("FBScout", [](FBScout& window) {
    auto* off = Child<QTableWidget>(window, "OffGrid");
    auto* box = Child<QCheckBox>(window, "BlowoutCheck");
    ASSERT_TRUE(box->isChecked());
    EXPECT_EQ(Cell(off, 16, 0), "Total Plays: 4");
    // The keyboard changes the box and recomputes nothing.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(Cell(off, 16, 0), "Total Plays: 4");
    // The mouse does: the blowout play is left out.
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Cell(off, 16, 0), "Total Plays: 4");
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(Cell(off, 16, 0), "Total Plays: 3");

    // The Defense tab shows its own tally; "Exit" hides the window.
    auto* tabs = Child<QTabWidget>(window, "SSTab1");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Cell(Child<QTableWidget>(window, "DefGrid"), 17, 0), "Total Plays: 2");
    QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  ASSERT_TRUE(acted);
  // The choices last to the next showing.
  EXPECT_FALSE(ScoutWindows.Team.Form.At("BlowoutCheck").Checked);
  EXPECT_EQ(ScoutWindows.Team.Tab, 1);
}

TEST_F(ScoutingWindowsTest, ViewPrintWritesTheTabsReportAndShowsIt) {
  std::filesystem::create_directories(test::DriveC() / "League");
  Folders.LeagueFolder = "C:\\League\\";
  ProgramSettings.ReportStyle = TraditionalReportStyle;
  int shown = 0;
  std::string kind = "unset";
  RegisterWindow(ReportWindowName, RegisteredWindow{[&] {
                                                      ++shown;
                                                      kind = Report.ReportKind;
                                                    },
                                                    {}});
  Report.ReportKind = "BOXSCORE-BOTH";  // left by an earlier report
  League.CurrentTeamSlot = 1;
  const bool acted = test::OpenAndAct<FBScout>("FBScout", [](FBScout& window) {
    QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
  });
  ASSERT_TRUE(acted);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(kind, "");  // no special treatment
  const auto bytes = ReadFileBytes("C:\\League\\TEMPGRV.TXT");
  ASSERT_TRUE(bytes.has_value());
  const std::vector<std::string> lines = SplitFileLines(*bytes);
  ASSERT_EQ(lines.size(), 4u + 99u);
  EXPECT_EQ(lines[0], "Harbor City Scouting Report: Offense");
  EXPECT_EQ(lines[2], "Down: Any     To Go: Any     Yards To Goal: Any     Formation: Any     ");
  EXPECT_EQ(lines[102], std::string(59, ' '));
}

TEST_F(ScoutingWindowsTest, TheSpectatorWaitsAndThePlayClocksLastSecondsCloseTheTeamWindow) {
  GameSnap();
  GAMEFORM game;
  // The test ticks the spectator and the play clock itself: the window's own timers, firing
  // while a slow machine opens the team window, would step the game or the clock behind its back.
  for (QTimer* timer : game.findChildren<QTimer*>()) timer->stop();
  League.CurrentTeamSlot = 1;
  // A computer-only game shown with its spectator button, and a running play clock.
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  ProgramSettings.ComputerGameSpeed = "REGULAR";
  Game.ResumedGame = "Y";
  Game.InstantGame = "N";
  Game.PlayboxState = "OFFENSE";
  Game.PlayClockInUse = "Y";
  Game.PlayClockSeconds = 7;
  GameForm.At("SpectatorPicture").Visible = true;
  GameForm.At("SpectatorPauseCommand").Caption = "Pause";
  GameForm.At("OffenseFrame").Visible = true;
  GameForm.At("DefenseFrame").Visible = false;
  GameForm.At("HidePicture").Visible = false;
  GameForm.At("MatchupPicture").Visible = false;
  GameForm.At("PlayClockLabel").Visible = true;
  int steps = 0;
  Engine.SetPlaybox = [&steps] { ++steps; };
  bool openAtSix = false, closedAtFive = false;
  const bool acted = test::OpenAndAct<FBScout>("FBScout", [&](FBScout& window) {
    SpectatorTick();
    PlayClockTick();  // 7 -> 6
    openAtSix = window.isVisible();
    PlayClockTick();  // 6 -> 5
    closedAtFive = !window.isVisible();
  });
  ASSERT_TRUE(acted);
  EXPECT_EQ(steps, 0);  // no step while the window was up
  EXPECT_TRUE(openAtSix);
  EXPECT_TRUE(closedAtFive);
  EXPECT_FALSE(WindowVisible("FBScout"));
  SpectatorTick();
  EXPECT_EQ(steps, 1);
}

TEST_F(ScoutingWindowsTest, TheLeagueWindowTalliesEveryTeamAndClosesWithOk) {
  ScoutingRecord& other = League.TeamOffenseScouting[9];
  other.Entries[1] = Offense(3, 1, 3, 13, 2);
  const bool acted = test::OpenAndAct<FBLeagueScoutingReport>("FBLeagueScoutingReport", [](FBLeagueScoutingReport& window) {
    EXPECT_EQ(window.windowTitle(), "League Scouting Report");
    EXPECT_EQ(Child<QPushButton>(window, "Command2"), nullptr);  // no report here
    auto* off = Child<QTableWidget>(window, "OffGrid");
    EXPECT_EQ(Cell(off, 16, 0), "Total Plays: 5");
    EXPECT_TRUE(off->font().bold());
    EXPECT_EQ(Cell(Child<QTableWidget>(window, "DefGrid"), 17, 0), "Total Plays: 2");
    QTest::mouseClick(Child<QPushButton>(window, "OkCommand"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  ASSERT_TRUE(acted);
}

}  // namespace
}  // namespace gv

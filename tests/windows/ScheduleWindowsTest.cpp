// The schedule editor, the weekday window and the scheduled-games window on the screen.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>

#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "display/sideviews/NowPlayingBox.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "reports/BoxView.h"
#include "reports/windows/BoxViewControls.h"
#include "reports/windows/STATREPORT.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "season/AutoplayRun.h"
#include "season/SeasonState.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "season/windows/ScheduleWindows.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "league/LeagueLoad.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "program/DemoLeague.h"
#include "stats/windows/QtGameDoneWindows.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

class ScheduleWindows : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    RegisterScheduleWindows();
    RegisterAutoplaySked();
    Schedule.ScheduleGameCount = 0;
    AddGame(1, 1, 2, "P", "24-17");
    AddGame(2, 3, 4, "U", "");
    ASSERT_TRUE(SaveSchedule());
  }
  void TearDown() override { ClearRegisteredWindows(); }

  static void AddGame(int week, int visitor, int home, const char* status, const char* score) {
    const long i = ++Schedule.ScheduleGameCount;
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g = ScheduleGame{};
    g.Status = status;
    g.Week = static_cast<uint8_t>(week);
    g.VisitorTeam = static_cast<uint8_t>(visitor);
    g.HomeTeam = static_cast<uint8_t>(home);
    g.VisitorCoach = g.HomeCoach = "C";
    g.Weekday = 1;
    g.FinalScore = score;
  }
};

TEST_F(ScheduleWindows, LaunchAutoplayShowsTheTabsTheGridAndSavesACoachButtonsLetter) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gridvane! ZO Daredizo Scheduled Games"));
    auto* stand = window->findChild<QTabWidget*>(QStringLiteral("StandTab"));
    auto* leaders = window->findChild<QTabWidget*>(QStringLiteral("LeaderTab"));
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(leaders, nullptr);
    QStringList standTabs, leaderTabs;
    for (int i = 0; i < stand->count(); ++i) standTabs << stand->tabText(i);
    for (int i = 0; i < leaders->count(); ++i) leaderTabs << leaders->tabText(i);
    EXPECT_EQ(standTabs, (QStringList{"Divisions 1-8", "Divisions 9-16", "Divisions 11-18"}));
    EXPECT_EQ(leaderTabs, (QStringList{"Offense", "Defense", "Special", "Live"}));
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("Grid"));
    ASSERT_NE(grid, nullptr);
    const QStringList heads{"    Status", "Day", "Visitor", "", "Home", "", "Rushing", "Receiving", "Passing", "Misc"};
    for (int c = 0; c < heads.size(); ++c)
      EXPECT_EQ(grid->item(0, c) ? grid->item(0, c)->text() : QString(), heads[c]) << c;
    // The window opens at week 2, whose only game is unplayed.
    EXPECT_EQ(Game.CurrentScheduleWeek, 2);
    auto* coach = window->findChild<QPushButton*>(QStringLiteral("VisitorGameCoachCommand_0"));
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(coach->isVisible());
    EXPECT_EQ(coach->text(), QStringLiteral("C"));
    QTest::mouseClick(coach, Qt::LeftButton);
    EXPECT_EQ(coach->text(), QStringLiteral("H"));
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  EXPECT_TRUE(seen);
  const auto sked = ReadFileBytes(Folders.LeagueFolder + "SKED");
  ASSERT_TRUE(sked.has_value());
  ASSERT_GE(sked->size(), 700u);
  // Week order: the week-1 game is record 1, the week-2 game record 2.
  EXPECT_EQ((*sked)[350 + 3], 'H');
  EXPECT_EQ((*sked)[3], 'C');
}

TEST_F(ScheduleWindows, WeekButtonsAndTabsRedrawTheScheduledGamesWindow) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    auto* week = window->findChild<QLabel*>(QStringLiteral("WeekLabel"));
    auto* previous = window->findChild<QPushButton*>(QStringLiteral("Command5"));
    ASSERT_NE(week, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(week->text(), QStringLiteral("Week: 2"));
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(week->text(), QStringLiteral("Week: 1"));
    auto* box = window->findChild<QPushButton*>(QStringLiteral("GameBoxCommand_0"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());  // the week-1 game is played
    auto* leaders = window->findChild<QTabWidget*>(QStringLiteral("LeaderTab"));
    leaders->setCurrentIndex(1);
    EXPECT_EQ(ProgramSettings.AutoplayLeaderTab, 1);
    EXPECT_TRUE(window->findChild<QTableWidget*>(QStringLiteral("LeaderGrid_8"))->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  EXPECT_TRUE(seen);
}

TEST_F(ScheduleWindows, PlayAllGamesPlaysEveryMarkedGameByTheStepTimer) {
  Schedule.ScheduleGameCount = 0;
  AddGame(1, 1, 2, "U", "");
  AddGame(1, 3, 4, "U", "");
  AddGame(2, 2, 3, "U", "");
  ASSERT_TRUE(SaveSchedule());
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  // No team's key plays halt the run, so nothing waits for a user.
  LeagueRules.PauseTeams.Fill(0);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    EXPECT_TRUE(window->StepTimer()->isActive());
    EXPECT_EQ(window->StepTimer()->interval(), 1);
    auto* all = window->findChild<QPushButton*>(QStringLiteral("PlayAllCommand"));
    ASSERT_NE(all, nullptr);
    QTest::mouseClick(all, Qt::LeftButton);
    // The first step played one game; the timer plays the rest.
    QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 120000);
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  EXPECT_TRUE(seen);
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(Schedule.ScheduleGames[i].Status, "P") << i;
  bool closing = false;
  for (const auto& m : test::Messages().log) closing = closing || m.text == "All requested games have been played.";
  EXPECT_TRUE(closing);
}

// "Play Week" with the rules a new league starts with (every team's scoring plays and game ends
// halt, no countdown) while the leaders are shown: the Live tab's "Continue" is out of sight, so
// nothing halts and the week is played through without a click.
TEST_F(ScheduleWindows, PlayWeekRunsThroughUnattendedWhileTheLiveTabIsNotShown) {
  Schedule.ScheduleGameCount = 0;
  AddGame(1, 1, 2, "U", "");
  AddGame(1, 3, 4, "U", "");
  AddGame(2, 2, 3, "U", "");
  ASSERT_TRUE(SaveSchedule());
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  ProgramSettings.AutoplayLeaderTab = 0;
  LeagueRules.PauseTeams.Fill(255);
  LeagueRules.PauseAllScoringPlays = 1;
  LeagueRules.PauseEndOfGame = 1;
  LeagueRules.KeyPlayPauseTime = 0;
  NowPlayingBox.HaltCount = 0;
  // A halt is counted and let go, as a user who found the hidden "Continue" would.
  int halts = 0;
  QTimer letGo;
  letGo.setInterval(100);
  QObject::connect(&letGo, &QTimer::timeout, [&halts] {
    if (NowPlayingBox.HighlightPauseOn != 1) return;
    ++halts;
    NowPlayingContinue();
  });
  letGo.start();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    auto* previous = window->findChild<QPushButton*>(QStringLiteral("Command5"));
    while (Game.CurrentScheduleWeek > 1) QTest::mouseClick(previous, Qt::LeftButton);
    auto* week = window->findChild<QPushButton*>(QStringLiteral("PlayWeekCommand"));
    ASSERT_NE(week, nullptr);
    QTest::mouseClick(week, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 120000);
    EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 0);
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("PlayAllCommand"))->isEnabled());
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  EXPECT_TRUE(seen);
  EXPECT_EQ(halts, 0);
  EXPECT_EQ(NowPlayingBox.HaltCount, 0);
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "P");
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "P");
  EXPECT_EQ(Schedule.ScheduleGames[3].Status, "U");
}

TEST_F(ScheduleWindows, TheLiveTabShowsAHaltsCountdownAndItsCommands) {
  LeagueRules.KeyPlayPauseTime = 12;
  ProgramSettings.AutoplayLeaderTab = 3;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    // A halt as the now-playing frame makes it.
    NowPlayingBox.HighlightPauseOn = 1;
    NowPlayingBox.ResumeCountdownActive = 1;
    NowPlayingBox.CountdownSeconds = 12;
    FormControl& label = NowPlayingFrame.At("NowPlayingTimerLabel");
    label.Caption = ":12";
    label.Visible = true;
    for (const char* b : {"ContinueCommand", "NextPlayCommand", "FinishGameCommand", "ExitCommand", "JoinGameCommand", "BoxCommand"})
      NowPlayingFrame.At(b).Enabled = true;
    NowPlayingFrame.At("Frame1").Enabled = false;
    NowPlayingFrame.At("Grid").Enabled = false;
    window->Paint();
    auto* timer = window->findChild<QLabel*>(QStringLiteral("NowPlayingTimerLabel"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->text(), QStringLiteral(":12"));
    window->NowPlayingTimer()->start();
    window->NowPlayingTimerTimeout();
    EXPECT_EQ(timer->text(), QStringLiteral(":11"));
    for (const char* b : {"ContinueCommand", "NextPlayCommand", "FinishGameCommand", "ExitCommand", "JoinGameCommand", "BoxCommand"}) {
      auto* button = window->findChild<QPushButton*>(QString::fromLatin1(b));
      ASSERT_NE(button, nullptr) << b;
      EXPECT_TRUE(button->isEnabled()) << b;
    }
    // The schedule grid takes no click while the computer plays, yet it is not drawn greyed.
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("Grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isEnabled());
    QSignalSpy clicks(grid, &QTableWidget::cellClicked);
    if (grid->rowCount() > 1 && grid->columnCount() > 1)
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(window->NowPlayingTimer()->isActive());
    // Off the Live tab the next tick still counts, then the timer is off.
    window->findChild<QTabWidget*>(QStringLiteral("LeaderTab"))->setCurrentIndex(0);
    window->NowPlayingTimerTimeout();
    EXPECT_EQ(timer->text(), QStringLiteral(":10"));
    EXPECT_FALSE(window->NowPlayingTimer()->isActive());
    NowPlayingBox.HighlightPauseOn = 0;
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  EXPECT_TRUE(seen);
}

TEST_F(ScheduleWindows, TheEditorFitsA1280By720ScreenWithoutOverlappingControls) {
  ScreenMetrics.WidthTwips = 1280 * 15;
  ScreenMetrics.HeightTwips = 720 * 15;
  WindowLook.ScreenAspectRatio = 1280.0 / 720.0;
  LoadSchedule();
  Game.CurrentScheduleWeek = 1;
  const bool acted = test::OpenAndAct<SCHEDULEMENU>("SCHEDULEMENU", [](SCHEDULEMENU& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Schedule Menu"));
    EXPECT_LE(window.width(), 1280);
    EXPECT_LE(window.height(), 720);
    std::vector<QWidget*> parents{&window};
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) parents.push_back(frame);
    int checked = 0;
    for (QWidget* parent : parents) {
      std::vector<QWidget*> children;
      for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && !w->isWindow()) children.push_back(w);
      for (QWidget* w : children) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(parent->rect().contains(w->geometry())) << w->objectName().toStdString();
        ++checked;
      }
      for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t j = i + 1; j < children.size(); ++j)
          EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
              << children[i]->objectName().toStdString() << " and " << children[j]->objectName().toStdString();
    }
    EXPECT_GE(checked, 25);
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("SKEDgrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 5)->text(), QStringLiteral("       24-17"));
  });
  EXPECT_TRUE(acted);
}

// Right after "Generate Schedule" the "View Schedule" list shows the season the generator made
// for the team chosen there, one row a game, before the schedule is saved; a team chosen before
// the generator ran is shown its new season at once.
TEST_F(ScheduleWindows, ViewScheduleShowsTheGamesGenerateMade) {
  LoadSchedule();
  Game.CurrentScheduleWeek = 1;
  const bool acted = test::OpenAndAct<SCHEDULEMENU>("SCHEDULEMENU", [](SCHEDULEMENU& window) {
    auto* view = window.findChild<QComboBox*>(QStringLiteral("ViewList"));
    auto* viewGrid = window.findChild<QTableWidget*>(QStringLiteral("ViewGrid"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(viewGrid, nullptr);
    ASSERT_GE(view->count(), 2);
    const auto rowsShown = [viewGrid] {
      int rows = 0;
      for (int r = 0; r < viewGrid->rowCount(); ++r)
        rows += viewGrid->item(r, 1) != nullptr && !viewGrid->item(r, 1)->text().trimmed().isEmpty();
      return rows;
    };
    const auto choose = [view](int index) {
      view->setCurrentIndex(index);
      emit view->activated(index);
    };
    // The first team chosen before the generator runs: its one game of the old schedule.
    choose(0);
    EXPECT_EQ(rowsShown(), 1);
    test::Messages().answers = {MsgAnswer::Yes};
    window.findChild<QAction*>(QStringLiteral("REMOVEALLSCHEDULEGAMES"))->trigger();
    const auto type = [&](const char* name, const QString& text) {
      auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
      ASSERT_NE(box, nullptr) << name;
      box->setText(text);
      emit box->textEdited(text);
    };
    type("WEEKTEXT", "6");
    type("GAMETEXT", "6");
    type("DIVISIONTEXT", "2");
    auto* generate = window.findChild<QPushButton*>(QStringLiteral("GENERATECommand"));
    ASSERT_NE(generate, nullptr);
    QTest::mouseClick(generate, Qt::LeftButton);
    ASSERT_EQ(Schedule.ScheduleGameCount, 12);
    EXPECT_EQ(rowsShown(), 6) << "the team chosen before Generate";
    for (int index = 0; index < view->count(); ++index) {
      choose(index);
      EXPECT_EQ(rowsShown(), 6) << view->itemText(index).toStdString();
    }
    window.findChild<QPushButton*>(QStringLiteral("CANCELSKED"))->click();
  });
  EXPECT_TRUE(acted);
}

TEST_F(ScheduleWindows, WeekdayWindowDoubleClickSetsTheGamesWeekday) {
  LoadSchedule();
  Schedule.ScheduleGameIndex = 2;
  const bool acted = test::OpenAndAct<FBWeekDayChoice>("FBWeekDayChoice", [](FBWeekDayChoice& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Weekday Choice"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("WeekDayList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 8);
    EXPECT_EQ(list->currentRow(), 1);
    QListWidgetItem* thursday = list->item(5);
    const QRect place = list->visualItemRect(thursday);
    // A double click follows a first click on the same entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(acted);
  EXPECT_EQ(Schedule.ScheduleGames[2].Weekday, 5);
  EXPECT_EQ(Season.WeekdayChoiceResult, 5);
}


// A game the run has just played, opened with its box's "Box" button: the box view's "Scoring"
// lists every score the game wrote, ending on the final score, instead of "Not Available".
TEST_F(ScheduleWindows, APlayedGamesBoxShowsItsScoresUnderScoring) {
  Schedule.ScheduleGameCount = 0;
  AddGame(1, 1, 2, "U", "");
  ASSERT_TRUE(SaveSchedule());
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  ProgramSettings.BoxScoreLayout = "SIDEBYSIDE";
  LeagueRules.PauseTeams.Fill(0);
  RegisterStatReportWindow();
  SeedRandom(5);
  bool seen = false, boxSeen = false;
  int scores = 0, labels = 0;
  bool notAvailable = true;
  std::string last;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    auto* all = window->findChild<QPushButton*>(QStringLiteral("PlayAllCommand"));
    ASSERT_NE(all, nullptr);
    QTest::mouseClick(all, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 120000);
    ASSERT_EQ(Schedule.ScheduleGames[1].Status, "P");
    scores = Game.ScoringLineCount - 1;
    auto* box = window->findChild<QPushButton*>(QStringLiteral("GameBoxCommand_0"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    QTimer::singleShot(0, [&] {
      STATREPORT* report = test::Shown<STATREPORT>();
      ASSERT_NE(report, nullptr);
      boxSeen = true;
      // The header's line score shows its three rows (heading, visitors, home) whole.
      auto* lineScore = report->findChild<QTableWidget*>(QStringLiteral("ScoreGrid"));
      ASSERT_NE(lineScore, nullptr);
      EXPECT_TRUE(lineScore->isVisible());
      for (int r = 0; r < 3; ++r) {
        const QRect row = lineScore->visualRect(lineScore->model()->index(r, 0));
        EXPECT_TRUE(lineScore->viewport()->rect().contains(row)) << "line score row " << r;
        EXPECT_LE(QFontMetrics(lineScore->font()).height(), row.height()) << "line score row " << r;
      }
      BoxViewControls* view = report->BoxControls();
      ASSERT_NE(view, nullptr);
      ASSERT_EQ(view->Button(2)->text(), QStringLiteral("Scoring"));
      QTest::mouseClick(view->Button(2), Qt::LeftButton);
      notAvailable = view->NotAvailable()->isVisible();
      labels = BoxView.BoxLabelCount;
      if (labels > 0) last = Trim(BoxView.Cells[static_cast<std::size_t>(labels)].Caption);
      QTest::keyClick(report, Qt::Key_Escape);
    });
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  ASSERT_TRUE(seen);
  ASSERT_TRUE(boxSeen);
  ASSERT_GT(scores, 0) << "the seeded game has scores";
  EXPECT_FALSE(notAvailable);
  EXPECT_EQ(labels, 6 * scores);
  EXPECT_EQ(last, std::to_string(Game.TeamScore[1]) + "-" + std::to_string(Game.TeamScore[2]));
}


// A played game whose box file holds random bytes of its own length, opened with its "Box"
// button: the file is named, no box view opens, and neither the box file nor the report file
// is written.
TEST_F(ScheduleWindows, ABoxFileOfRandomBytesIsNamedByTheBoxButtonAndNothingIsWritten) {
  Schedule.ScheduleGameCount = 0;
  AddGame(1, 1, 2, "U", "");
  ASSERT_TRUE(SaveSchedule());
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  LeagueRules.PauseTeams.Fill(0);
  RegisterStatReportWindow();
  SeedRandom(5);
  bool seen = false, reportShown = false;
  std::string path, damaged, told;
  std::optional<std::string> reportBefore, reportAfter, boxAfter;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    auto* all = window->findChild<QPushButton*>(QStringLiteral("PlayAllCommand"));
    ASSERT_NE(all, nullptr);
    QTest::mouseClick(all, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 120000);
    ASSERT_EQ(Schedule.ScheduleGames[1].Status, "P");
    path = Folders.LeagueFolder + "BOX" + std::to_string(Schedule.ScheduleGames[1].BoxNumber) + ".BOX";
    const std::size_t length = ReadFileBytes(path).value_or("").size();
    ASSERT_GT(length, 0u);
    std::mt19937 dice(1935);
    damaged.assign(length, '\0');
    for (char& c : damaged) c = static_cast<char>(dice() & 0xFF);
    ASSERT_TRUE(WriteFileBytes(path, damaged));
    reportBefore = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT");
    test::Messages().log.clear();
    auto* box = window->findChild<QPushButton*>(QStringLiteral("GameBoxCommand_0"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    QTimer::singleShot(0, [&] {
      if (STATREPORT* report = test::Shown<STATREPORT>()) {
        reportShown = true;
        QTest::keyClick(report, Qt::Key_Escape);
      }
    });
    QTest::mouseClick(box, Qt::LeftButton);
    for (const auto& m : test::Messages().log) told += m.text + "\n";
    reportAfter = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT");
    boxAfter = ReadFileBytes(path);
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  ASSERT_TRUE(seen);
  EXPECT_NE(told.find(path + " is damaged"), std::string::npos) << "not named:\n" << told;
  EXPECT_FALSE(reportShown) << "a box view opened";
  EXPECT_TRUE(boxAfter.value_or("") == damaged) << "the box file was written";
  EXPECT_TRUE(reportAfter == reportBefore) << "the report file was written";
}

// The README's first tour, steps 3 and 4, followed on a fresh demo league as a new user follows
// it: the main window's "Play" opens the scheduled-games window; Display > Computer Vs Computer
// Speed > "Regular - View Plays" and a game's "Auto" give the set-up window with both coaches
// on the computer, and its "Ok" a game the computer coaches on both sides, watched to Game
// Over; then "Play" again, "Instant" and "Play Week" play the rest of that week.
constexpr const char* TourDemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
constexpr int TourDemoTeams = 8;

class ReadmeTour : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteDemoLeague(TourDemoFolder, TourDemoTeams));
    // The program's first start on the demo league: the settings get their first values.
    Folders.RecentLeagueFolders[1] = TourDemoFolder;
    SaveRecentFolderList();
    InitializeProgramSettings();
    Folders.LeagueFolder = TourDemoFolder;
    LoadLeague();
    // Short quarters keep the watched game quick; everything else is the demo as written.
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.QuarterMinutes = 2;
    ASSERT_TRUE(SaveLeagueRules());
    RegisterAutoplaySked();
    RegisterGameLaunchWindows();
    RegisterGameForm();
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    InstallGameDoneWindows();
    SeedRandom(20261216);
    test::Messages().log.clear();
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }

  // The speed items of the window's Display menu.
  static QAction* SpeedItem(AUTOPLAYSKED& w, const char* caption) {
    for (QAction* a : w.findChildren<QAction*>())
      if (a->text() == QLatin1String(caption)) return a;
    return nullptr;
  }
  // The games of the week the window shows, by status letter.
  static std::vector<std::string> WeekStatuses(int week) {
    std::vector<std::string> s;
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
      if (Schedule.ScheduleGames[i].Week == week && Schedule.ScheduleGames[i].VisitorTeam != 0)
        s.push_back(Schedule.ScheduleGames[i].Status);
    return s;
  }
};

TEST_F(ReadmeTour, AutoAtRegularSpeedWatchesAComputerGameThenInstantPlaysTheWeek) {
  // Step 3: "Play", Regular - View Plays, a game's "Auto".
  bool setupSeen = false, visitorComputer = false, homeComputer = false;
  bool windowSeen = false, oneTicked = false;
  int week = 0;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* w = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(w, nullptr);
    windowSeen = true;
    QAction* instant = SpeedItem(*w, "Instant");
    QAction* regular = SpeedItem(*w, "Regular - View Plays");
    ASSERT_NE(instant, nullptr);
    ASSERT_NE(regular, nullptr);
    // At the first start one speed carries the mark: the one the settings hold.
    oneTicked = instant->isChecked() != regular->isChecked();
    regular->trigger();
    EXPECT_TRUE(regular->isChecked());
    EXPECT_FALSE(instant->isChecked());
    if (Trim(ProgramSettings.ComputerGameSpeed) != "REGULAR") {
      ADD_FAILURE() << "the speed did not change (session " << Session.GameSessionActive << ")";
      QTest::keyClick(w, Qt::Key_Escape);
      return;
    }
    week = Game.CurrentScheduleWeek;
    auto* autoPlay = w->findChild<QPushButton*>(QStringLiteral("GameAutoCommand_0"));
    ASSERT_NE(autoPlay, nullptr);
    ASSERT_TRUE(autoPlay->isVisible());
    QTimer::singleShot(0, [&] {
      GAMESETUP* setup = test::Shown<GAMESETUP>();
      if (setup == nullptr) return;
      setupSeen = true;
      auto* v = setup->findChild<QRadioButton*>(QStringLiteral("VISITORCOMPUTER"));
      auto* h = setup->findChild<QRadioButton*>(QStringLiteral("HOMECOMPUTER"));
      visitorComputer = v != nullptr && v->isChecked();
      homeComputer = h != nullptr && h->isChecked();
      QTest::mouseClick(setup->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    });
    QTest::mouseClick(autoPlay, Qt::LeftButton);
  });
  RunMainCaption("Play");
  ASSERT_TRUE(windowSeen);
  EXPECT_TRUE(oneTicked) << "neither or both speeds ticked at the first start";
  ASSERT_TRUE(setupSeen) << "no set-up window";
  EXPECT_TRUE(visitorComputer);
  EXPECT_TRUE(homeComputer);
  ASSERT_NE(LoadedGameForm(), nullptr);
  ASSERT_TRUE(LoadedGameForm()->isVisible()) << "no game window";
  EXPECT_EQ(Session.CoachType[1], "C");
  EXPECT_EQ(Session.CoachType[2], "C");
  const test::WatchedGame watched = test::WatchShownGame();
  for (const std::string& f : watched.faults) ADD_FAILURE() << f;
  EXPECT_EQ(Game.GameFinished, "Y");
  // The user never called a toss or a play: the computer coached both sides. What the user
  // pressed is what the README's step 3 tells him to press, in its order.
  for (const std::string& c : watched.clicks) {
    EXPECT_NE(c, "&Receive") << "the user had to call the toss";
    EXPECT_NE(c, "&Kickoff") << "the user had to call the toss";
  }
  EXPECT_EQ(watched.clicks, (std::vector<std::string>{"Ready!", "Ready!", "Play", "Coin Toss", "Continue", "Ok"}));
  std::stringstream readmeText;
  readmeText << std::ifstream(test::SourceFolder() / "README.md").rdbuf();
  const std::string readme = readmeText.str();
  EXPECT_NE(readme.find("\"Ready!\" twice, \"Play\" on\n   the preview, \"Coin Toss\", and \"Continue\" for the kickoff"),
            std::string::npos)
      << "the README's step 3 no longer names what the user presses";
  LoadSchedule();
  std::vector<std::string> statuses = WeekStatuses(week);
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "P"), 1) << "the watched game is posted";

  // Step 4: "Play" again, Instant, "Play Week".
  windowSeen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* w = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(w, nullptr);
    windowSeen = true;
    QAction* regular = SpeedItem(*w, "Regular - View Plays");
    EXPECT_TRUE(regular->isChecked()) << "the speed chosen before is the one ticked";
    SpeedItem(*w, "Instant")->trigger();
    EXPECT_EQ(Game.CurrentScheduleWeek, week);
    auto* playWeek = w->findChild<QPushButton*>(QStringLiteral("PlayWeekCommand"));
    ASSERT_NE(playWeek, nullptr);
    // The README's step 4 names the button as the fresh demo league shows it.
    EXPECT_EQ(week, 1);
    EXPECT_EQ(playWeek->text().toStdString(), "Play Week " + std::to_string(week));
    QTest::mouseClick(playWeek, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 300000);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  RunMainCaption("Play");
  ASSERT_TRUE(windowSeen);
  LoadSchedule();
  statuses = WeekStatuses(week);
  for (const std::string& s : statuses) EXPECT_EQ(s, "P");
}

// The watched scheduled game of the tour ends in the Game Over box, which names both teams the
// way the game window's scoreboard named them all game long: not one team by its city and the
// other by its nickname.
TEST_F(ReadmeTour, TheWatchedGamesGameOverBoxNamesBothTeamsAsTheScoreboardDoes) {
  bool started = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* w = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(w, nullptr);
    QAction* regular = SpeedItem(*w, "Regular - View Plays");
    ASSERT_NE(regular, nullptr);
    regular->trigger();
    auto* autoPlay = w->findChild<QPushButton*>(QStringLiteral("GameAutoCommand_0"));
    ASSERT_NE(autoPlay, nullptr);
    QTimer::singleShot(0, [&] {
      GAMESETUP* setup = test::Shown<GAMESETUP>();
      if (setup == nullptr) return;
      started = true;
      QTest::mouseClick(setup->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    });
    QTest::mouseClick(autoPlay, Qt::LeftButton);
  });
  RunMainCaption("Play");
  ASSERT_TRUE(started) << "no set-up window";
  ASSERT_NE(LoadedGameForm(), nullptr);
  ASSERT_TRUE(LoadedGameForm()->isVisible()) << "no game window";

  // The scoreboard's team names as the user last read them; a layout that puts the score
  // beside the name has it cut off.
  QString board[2];
  const auto readBoard = [&board] {
    GAMEFORM* form = LoadedGameForm();
    if (form == nullptr || !form->isVisible()) return;
    for (int side = 1; side <= 2; ++side) {
      const auto* label = qobject_cast<const QLabel*>(form->Control("ScoreboardLabel", side));
      if (label == nullptr || !label->isVisible()) continue;
      const QString name = label->text().remove(QRegularExpression(QStringLiteral("\\s*\\d+\\s*$"))).trimmed();
      if (!name.isEmpty()) board[side - 1] = name;
    }
  };
  QString boxNames[2], boxScores[2];
  bool boxSeen = false;
  const test::WatchedGame watched = test::WatchShownGame(
      [&] {
        readBoard();
        return false;
      },
      [&](QWidget& over) {
        if (boxSeen || over.objectName() != QLatin1String("FBGameDoneQuickBox")) return;
        boxSeen = true;
        readBoard();
        for (int side = 1; side <= 2; ++side) {
          const auto* team = over.findChild<QLabel*>(QStringLiteral("TeamLabel_%1").arg(side));
          const auto* score = over.findChild<QLabel*>(QStringLiteral("ScoreLabel_%1").arg(side));
          if (team != nullptr) boxNames[side - 1] = team->text().trimmed();
          if (score != nullptr) boxScores[side - 1] = score->text().trimmed();
        }
      });
  for (const std::string& f : watched.faults) ADD_FAILURE() << f;
  ASSERT_EQ(Game.GameFinished, "Y");
  ASSERT_TRUE(boxSeen) << "no Game Over box";
  for (int side = 1; side <= 2; ++side) {
    ASSERT_FALSE(board[side - 1].isEmpty()) << "the scoreboard never named side " << side;
    EXPECT_EQ(boxNames[side - 1].toStdString(), board[side - 1].toStdString()) << "side " << side;
    EXPECT_EQ(boxScores[side - 1].toStdString(), std::to_string(Game.TeamScore[side])) << "side " << side;
  }
  EXPECT_NE(boxNames[0], boxNames[1]);
}

}  // namespace
}  // namespace gv

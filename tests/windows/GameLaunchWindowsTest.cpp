/*
 * Opens the set-up, team-choice, scenario, preview and pre-game windows by name, works their
 * controls as a user would and checks what they leave in the global state and in the settings
 * file. Every test starts from a fresh fixture league and a program start, after which the windows
 * are registered so that they can be opened by name. OpenAndAct hands the open window to a lambda
 * that does the clicking and the checks on widgets; its result is tested afterwards, together with
 * the stored values. Bytes of the settings file are compared at fixed offsets, so a change to its
 * layout needs the matching change here.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "engine/GameSetupState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/FbGameTeams.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ListChoices.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Read through test::ReadHostFile, either whole or byte by byte at fixed offsets.
constexpr const char* kSettings = ".gridvane/FbSetup2026.dat";

// Looks through all levels below the window for a widget with both this type and this object name.
// Members of a control array carry their index in the name, as in "TeamList(2)". A wrong type
// gives null just as a wrong name does.
template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

// One byte of the settings file, its offset counted from 0. The cast to uint8_t comes before the
// widening to int, so a stored 255 reads as 255 and not as -1. An offset past the end makes at()
// throw, which fails the test.
int SettingsByte(int offset) {
  return static_cast<uint8_t>(test::ReadHostFile(kSettings).at(static_cast<std::size_t>(offset)));
}

class GameLaunchWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    // Names the fixture league's folder, in quotes and with a Windows line end. It is written
    // before StartProgram so that it is in place when the program starts.
    test::WriteHostFile("tolvenmark-data/football/football-Recent",
                        std::string("\"") + test::FixtureLeagueFolder + "\"\r\n");
    StartProgram(test::DriveC() / "none");
    // Drops whatever the start itself logged, so log[0] in a test is the first message that test
    // caused.
    test::Messages().log.clear();
    RegisterGameLaunchWindows();
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(GameLaunchWindows, TeamChoiceShowsItsCaptionAndATeamClickLoadsTheSlot) {
  Session.GameType = "E";
  const bool shown = test::OpenAndAct<FbGameTeams>("FbGameTeams", [](FbGameTeams& window) {
    EXPECT_EQ(window.windowTitle(), "Choose teams for an exhibition game.");
    EXPECT_FALSE(Child<QLabel>(window, "LeagueGameLabel")->isVisible());
    auto* list = Child<QListWidget>(window, "TeamList(2)");
    // Fatal, because the next step needs a second row to choose.
    ASSERT_EQ(list->count(), test::FixtureLeagueTeams);
    // Making a row current from code stands in for the click. Rows count from 0, so this is the
    // second team.
    list->setCurrentRow(1);
    // The row and ListTeamNumbers share one index: row 1 must put the team of entry 1 into slot 2,
    // the home side.
    const int team = GameSetup.TeamSides[1].ListTeamNumbers[1];
    EXPECT_EQ(League.SlotTeamNumber[2], team);
    EXPECT_NE(Child<QLabel>(window, "TeamLabel(2)")->text(), "Home Team");
    EXPECT_FALSE(Child<QLabel>(window, "TeamLabel(1)")->text().isEmpty());
    // The chosen side's title sits over a line in its third colour; the other side has none.
    EXPECT_TRUE(Child<QFrame>(window, "ThirdColorLine(2)")->isVisible());
    EXPECT_FALSE(Child<QFrame>(window, "ThirdColorLine(1)")->isVisible());
    QTest::mouseClick(Child<QPushButton>(window, "CancelCommand"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(shown);
  // Cancelling after a team was already chosen must still leave no game active.
  EXPECT_EQ(Session.GameSessionActive, "N");
}

TEST_F(GameLaunchWindows, SetupWithoutAGameHasFiveTabsAndTheZoomList) {
  const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    auto* tabs = Child<QTabWidget>(window, "SSTab1");
    ASSERT_EQ(tabs->count(), 5);
    const char* captions[] = {"Game Setup", "Game Display", "Field Display", "Sound", "Misc"};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(tabs->tabText(t), captions[t]);
    EXPECT_EQ(Child<QComboBox>(window, "ZOOMCombo")->count(), 20);
    // With no game active there is no visiting coach to switch, so the choice is shown but
    // disabled.
    EXPECT_FALSE(Child<QRadioButton>(window, "VISITORCOMPUTER")->isEnabled());
  });
  EXPECT_TRUE(shown);
}

// Every list of the set-up shows its choice when the window opens ("None" for the zoom) and
// offers no blank or repeated entry, before a game and during one.
TEST_F(GameLaunchWindows, EveryListOfTheSetupShowsItsChoice) {
  // The same checks run before a game ("N") and during one ("Y"); the trace names the round in a
  // failure.
  for (const char* session : {"N", "Y"}) {
    SCOPED_TRACE(session);
    Session.GameSessionActive = session;
    Session.GameType = "E";
    League.SlotTeamNumber[1] = 1;
    League.SlotTeamNumber[2] = 2;
    const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
      EXPECT_EQ(Child<QComboBox>(window, "ZOOMCombo")->currentText(), "None");
      // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
      // the faults found.
      EXPECT_EQ(test::ListFaults(window), std::vector<std::string>{});
    });
    EXPECT_TRUE(shown);
  }
  // Session is global and outlives the test, so the "Y" of the last round is taken back.
  Session.GameSessionActive = "N";
}

// During a game the set-up shows the stock weather picture, and a side without a usable logo
// shows its stock helmet; the data drive cannot be changed then.
TEST_F(GameLaunchWindows, DuringAGameTheWeatherAndHelmetPicturesShowAndTheDriveIsFixed) {
  Session.GameSessionActive = "Y";
  Session.GameType = "L";
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  // Two ways of having no usable logo: side 1 names no file, side 2 names one that does not exist.
  // Both must end with a picture.
  League.TeamMiscRecords[1].LogoImageFile = "";
  League.TeamMiscRecords[2].LogoImageFile = "missing.jpg";
  const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    auto* weather = Child<QLabel>(window, "WeatherImage");
    ASSERT_NE(weather, nullptr);
    EXPECT_FALSE(weather->pixmap().isNull());
    for (const char* name : {"TeamImage(1)", "TeamImage(2)"}) {
      auto* picture = Child<QLabel>(window, name);
      ASSERT_NE(picture, nullptr) << name;
      EXPECT_TRUE(picture->isVisibleTo(&window)) << name;
      EXPECT_FALSE(picture->pixmap().isNull()) << name;
    }
    auto* drive = Child<QComboBox>(window, "Drive1");
    ASSERT_NE(drive, nullptr);
    EXPECT_FALSE(drive->isEnabled());
  });
  EXPECT_TRUE(shown);
}

TEST_F(GameLaunchWindows, WithoutAGameTheMiscTabListsTheDataDrive) {
  const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    auto* drive = Child<QComboBox>(window, "Drive1");
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(drive->isEnabled());
    EXPECT_EQ(drive->currentText().toStdString(), Folders.DataDrive);
  });
  EXPECT_TRUE(shown);
}

TEST_F(GameLaunchWindows, APlayClockChoiceIsSavedByOk) {
  const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    auto* defense = Child<QComboBox>(window, "DefenseList");
    // The entry is found by its text, so the test does not depend on the order of the list. An
    // unknown text would give -1 and leave nothing chosen.
    defense->setCurrentIndex(defense->findText("20 seconds"));
    QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(shown);
  // Read as a pair with the low byte first, the two bytes give 15 + 256 * 0 = 15. The stored
  // number is thus not the 20 of the list text.
  EXPECT_EQ(SettingsByte(47), 15);
  EXPECT_EQ(SettingsByte(48), 0);
}

TEST_F(GameLaunchWindows, TheFieldGoalZoneWritesAtOnceAndCancelLeavesTheFile) {
  // Taken after SetUp, so whatever the program start wrote is already part of the comparison.
  const std::string before = test::ReadHostFile(kSettings);
  const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    auto* zone = Child<QComboBox>(window, "FieldGoalRangeZoneList(4)");
    zone->setCurrentIndex(zone->findText("Always"));
    // Checked before any button is pressed: the choice reaches ProgramSettings at once, with
    // "Always" held as 16.
    EXPECT_EQ(ProgramSettings.FieldGoalRangeZone[4], 16);
    // In this window Command1 cancels and Command2 is the OK; in the scenario window Command1 is
    // the OK.
    QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(test::ReadHostFile(kSettings), before);
}

TEST_F(GameLaunchWindows, ChosenPopUpsAreStoredByOk) {
  const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    auto* list = Child<QListWidget>(window, "PopUpList");
    ASSERT_EQ(list->count(), 5);
    // The list may open with entries already selected; clearing them makes the result depend on
    // the two picks below alone.
    list->clearSelection();
    list->item(1)->setSelected(true);  // "Passer"
    list->item(3)->setSelected(true);  // "Defense"
    QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  // One byte for each entry in list order, 255 for chosen and 0 for not. Item 1 lands at 1058 + 1
  // = 1059 and item 3 at 1061.
  const int expected[5] = {0, 255, 0, 255, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(SettingsByte(1058 + k), expected[k]) << k;
}

TEST_F(GameLaunchWindows, TheTraditionalBoxScoreIsStoredAndReopened) {
  bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    QTest::mouseClick(Child<QRadioButton>(window, "TraditionOption"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  // Compares the ten bytes 180 to 189, so only the first ten letters of the word are checked.
  EXPECT_EQ(test::ReadHostFile(kSettings).substr(180, 10), "TRADITIONA");
  // A second opening shows that the stored choice finds its way back to the radio button.
  shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    EXPECT_TRUE(Child<QRadioButton>(window, "TraditionOption")->isChecked());
  });
  EXPECT_TRUE(shown);
}

TEST_F(GameLaunchWindows, EveryWindowFitsA1280By720Screen) {
  const std::vector<QSize> sizes = {GAMESETUP::SizeForScreen(1280, 720), FbGameTeams::SizeForScreen(1280, 720),
                                    FbPreGame::SizeForScreen(1280, 720)};
  for (const QSize& size : sizes) {
    EXPECT_LE(size.width(), 1280);
    EXPECT_LE(size.height(), 720);
    // The lower bound keeps an empty or tiny size from passing merely because it fits the screen.
    EXPECT_GT(size.width(), 600);
  }
}

// The visible widgets laid out directly in each tab never cover one another.
TEST_F(GameLaunchWindows, NoVisibleControlsOfATabOverlap) {
  const bool shown = test::OpenAndAct<GAMESETUP>("GAMESETUP", [](GAMESETUP& window) {
    window.resize(GAMESETUP::SizeForScreen(1280, 720));
    auto* tabs = Child<QTabWidget>(window, "SSTab1");
    for (int t = 0; t < tabs->count(); ++t) {
      // Widgets on a page that is not in front do not count as visible. Each tab is therefore
      // brought forward, and pending events are run, before its children are collected.
      tabs->setCurrentIndex(t);
      QApplication::processEvents();
      QWidget* page = tabs->widget(t);
      // A scrolling page keeps its controls in an inner widget. Without this step the children
      // would be the scroll area's own parts and the controls would go unchecked.
      if (auto* scroll = qobject_cast<QScrollArea*>(page)) page = scroll->widget();
      std::vector<QWidget*> visible;
      for (QObject* child : page->children())
        if (auto* w = qobject_cast<QWidget*>(child); w != nullptr && w->isVisible()) visible.push_back(w);
      // Guards against a hollow pass: with no widgets collected, the loops below would find no
      // overlap.
      EXPECT_GT(visible.size(), 3u) << t;
      for (std::size_t i = 0; i < visible.size(); ++i)
        for (std::size_t j = i + 1; j < visible.size(); ++j)
          EXPECT_FALSE(visible[i]->geometry().intersects(visible[j]->geometry()))
              << tabs->tabText(t).toStdString() << ": " << visible[i]->objectName().toStdString() << " and "
              << visible[j]->objectName().toStdString();
    }
  });
  EXPECT_TRUE(shown);
}

TEST_F(GameLaunchWindows, EscClosesTheScenarioWindowAsItsCloseBoxDoes) {
  // Set to "Y" first, so that the "N" expected at the end can only come from closing the window.
  Session.GameSessionActive = "Y";
  const bool shown = test::OpenAndAct<SCENARIOFORM>("SCENARIOFORM", [](SCENARIOFORM& window) {
    EXPECT_EQ(window.windowTitle(), "Scenario Setup");
    EXPECT_EQ(Child<QComboBox>(window, "POSSLIST")->count(), 5);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Game.GameSetupCancelled, 1);
  EXPECT_EQ(Session.GameSessionActive, "N");
}

TEST_F(GameLaunchWindows, TheScenarioOkAppliesTheTypedSituation) {
  const bool shown = test::OpenAndAct<SCENARIOFORM>("SCENARIOFORM", [](SCENARIOFORM& window) {
    Child<QLineEdit>(window, "QUARTERText")->setText("3");
    Child<QLineEdit>(window, "MINUTESText")->setText("5");
    Child<QLineEdit>(window, "SECONDSText")->setText("0");
    Child<QLineEdit>(window, "DOWNText")->setText("5");
    QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
    // The refused down leaves the window open with its other entries in place, so only the down is
    // typed again before the second OK.
    EXPECT_TRUE(window.isVisible());  // "Invalid Down!"
    Child<QLineEdit>(window, "DOWNText")->setText("2");
    QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(shown);
  // Fatal, because log[0] must exist for the next check.
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log[0].text, "Invalid Down!");
  EXPECT_EQ(Game.GameQuarter, 3);
  EXPECT_EQ(Game.CurrentDown, 2);
}

TEST_F(GameLaunchWindows, TheUpcomingPreviewPlaysNowOrHidesWithoutAGame) {
  Game.SelectedScheduleGame = 0;
  GameSetup.PlayNowChosen = 0;
  // Game 0 stands for no game chosen. The window is opened directly, without a lambda to press
  // anything: the call has to return by itself and leave PlayNowChosen at 0.
  EXPECT_TRUE(OpenWindowByName("FbUpcomingGamePreview"));
  EXPECT_EQ(GameSetup.PlayNowChosen, 0);
  Schedule.ScheduleGameCount = 1;
  // Schedule entries count from 1 here, which leaves index 0 free to mean no game.
  Schedule.ScheduleGames[1].Week = 12;
  Schedule.ScheduleGames[1].VisitorTeam = 1;
  Schedule.ScheduleGames[1].HomeTeam = 2;
  Game.SelectedScheduleGame = 1;
  const bool shown = test::OpenAndAct<FbUpcomingGamePreview>("FbUpcomingGamePreview", [](FbUpcomingGamePreview& w) {
    // The two blanks on either side belong to the expected caption.
    EXPECT_EQ(Child<QLabel>(w, "GameDateLabel")->text(), "  Week 12  ");
    QTest::mouseClick(Child<QPushButton>(w, "PlayNowCommand"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(GameSetup.PlayNowChosen, 1);
}

TEST_F(GameLaunchWindows, ThePreGameWeatherShowsTheDegreeSign) {
  Game.GameTemperature = 55;
  Game.WindText = "10+";
  Game.PrecipitationText = "None";
  const bool shown = test::OpenAndAct<FbPreGame>("FbPreGame", [](FbPreGame& window) {
    // With "None" as precipitation the label says "Clear", and the wind text goes in unchanged,
    // plus sign included.
    EXPECT_EQ(Child<QLabel>(window, "WeatherLabel")->text(), QString::fromUtf8(" 55\u00B0 Clear Wind: 10+ mph "));
    QTest::mouseClick(Child<QPushButton>(window, "HideOpeningScreen"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Game.PreGameIntroShown, 1);
}

// The pre-game screen's lineups show a long last name whole, not cut at the ten letters the
// stored short name holds.
TEST_F(GameLaunchWindows, ThePreGameLineupsShowLongLastNamesWhole) {
  // Player 1 fills every slot of every offensive formation of side 1, so he appears whichever of
  // them the screen shows.
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[1][f][s] = 1;
  League.SlotTeamNumber[1] = 1;
  // The short name stops at ten letters and the full last name has eleven, so the two can be told
  // apart in the grids.
  League.SlotPlayerIds[1][1].ShortName = "Scarboroug";
  League.PlayerLastNames[1][1] = "Scarborough";
  QStringList names;
  const bool shown = test::OpenAndAct<FbPreGame>("FbPreGame", [&names](FbPreGame& window) {
    // Every cell of every grid is gathered, so the test does not depend on which table or column
    // holds the names. The texts are copies and can be checked after the window has closed.
    for (QTableWidget* grid : window.findChildren<QTableWidget*>())
      for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
          if (grid->item(r, c) != nullptr) names << grid->item(r, c)->text();
    QTest::mouseClick(Child<QPushButton>(window, "HideOpeningScreen"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(names.contains("Scarborough")) << names.join(", ").toStdString();
  // contains compares whole entries, so a cell reading "Scarborough" does not count as the shorter
  // "Scarboroug".
  EXPECT_FALSE(names.contains("Scarboroug"));
}

}  // namespace
}  // namespace gv

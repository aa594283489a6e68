/*
 * Checks the setup window's actions by filling the shared state they read, calling an action and
 * looking at the state it leaves. GameSetup holds the choices made in the window, Session and
 * LeagueRules hold what is already settled, and GameSetupOk turns these into the opening state,
 * zoom target and coach types. ActivateGameSetup works the other way and prepares GameSetup before
 * the user chooses. Because the state is global, SetupOkTest resets the values it relies on before
 * each test, while the plain tests set their own. Saved preferences and the data drive are checked
 * through files on the test's C: drive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "engine/GameSetupState.h"
#include "mainwindow/SetupPreferences.h"
#include "mainwindow/SetupWindowActions.h"
#include "platform/WindowOpener.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

TEST(ZoomList, TimeMarksFollowTheLeaguesQuarterLength) {
  // A time mark counts the seconds left in the whole game. With 15-minute quarters "1st Quarter -
  // 6 Minutes" is 3 x 900 + 360 = 3060 and "Half" is 2 x 900 = 1800.
  const char* fifteen[] = {"N", "DRIVE-1", "3060", "2700", "2160", "1980", "1920", "1860", "1800", "1260",
                           "900", "360", "180", "120", "60", "INSIDE 50", "RED ZONE", "INSIDE 10", "3RD DOWN",
                           "4TH DOWN"};
  for (int entry = 0; entry < 20; ++entry) EXPECT_EQ(ZoomCode(entry, 15, 1), fifteen[entry]) << ZoomEntries[entry];
  // Shorter quarters shrink the quarters still to come but not the minutes an entry names: the
  // half becomes 2 x 720 = 1440, six minutes left in the first 3 x 720 + 360 = 2520, and two
  // minutes left in the fourth stay 120.
  EXPECT_EQ(ZoomCode(8, 12, 1), "1440");   // "Half"
  EXPECT_EQ(ZoomCode(10, 12, 1), "720");   // "3rd Quarter - End"
  EXPECT_EQ(ZoomCode(2, 12, 1), "2520");   // "1st Quarter - 6 Minutes"
  EXPECT_EQ(ZoomCode(13, 12, 1), "120");   // "4th Quarter - 2 Minutes"
  // The last argument becomes the number in the drive code. An index of -1, a list with nothing
  // chosen, gives the same "N" as entry 0.
  EXPECT_EQ(ZoomCode(1, 15, 2), "DRIVE-2");
  EXPECT_EQ(ZoomCode(-1, 15, 1), "N");
}

// Starts from a new game between two human coaches with a session active, so a test states just
// what it changes.
class SetupOkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // OK saves the preferences to a file in this folder, so the folder has to exist first.
    fs::create_directories(test::DriveC() / ".gridvane");
    InitializeProgramSettings();
    LoadPreferenceControls();
    Session.GameSessionActive = "Y";
    Session.GameType = "E";
    Game.ResumedGame = "N";
    LeagueRules.QuarterMinutes = 12;
    LeagueRules.KickoffLine = 30;
    LeagueRules.Timeouts = 3;
    Session.CoachType[1] = Session.CoachType[2] = "H";
    GameSetup.VisitorComputer = GameSetup.HomeComputer = false;
  }
  static void Speed(const char* speed) { ProgramSettings.ComputerGameSpeed = speed; }
};

TEST_F(SetupOkTest, OkSetsTheNewGamesOpeningState) {
  GameSetupOk();
  // The clock is 12 x 60 = 720, and a kickoff line of 30 leaves 100 - 30 = 70 yards to the goal.
  EXPECT_EQ(Game.QuarterSecondsLeft, 720);
  EXPECT_EQ(Game.GameQuarter, 1);
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
  EXPECT_EQ(Game.YardsToGoal, 70);
  EXPECT_EQ(Game.TimeoutsLeft[1], 3);
  EXPECT_EQ(Game.TimeoutsLeft[2], 3);
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");
  EXPECT_EQ(Game.GameSetupAccepted, 1);
  EXPECT_EQ(Game.SetupWindowOpen, 0);
  EXPECT_EQ(Game.ZoomTarget, "N");
}

TEST_F(SetupOkTest, AZoomHandsBothSidesToTheComputerAndKeepsWhatItEndsWith) {
  Speed("INSTANT");
  Game.TeamLoopIndex = 7;
  GameSetup.ZoomListIndex = 8;  // "Half"
  GameSetupOk();
  EXPECT_EQ(Game.ZoomTarget, "1440");
  // The human coach types have to be saved before the zoom overwrites them with "C"; in the other
  // order nothing would be left to restore.
  EXPECT_EQ(Game.SavedCoachType[1], "H");
  EXPECT_EQ(Game.SavedCoachType[2], "H");
  EXPECT_EQ(Game.SpeedBeforeZoom, "INSTANT");
  EXPECT_EQ(Game.SavedTeamLoopIndex, 7);
  EXPECT_EQ(Session.CoachType[1], "C");
  EXPECT_EQ(Session.CoachType[2], "C");
  EXPECT_EQ(Game.InstantGame, "Y");
}

TEST_F(SetupOkTest, AZoomWhoseMomentHasPassedChangesNoCoach) {
  Game.ResumedGame = "Y";
  LeagueRules.QuarterMinutes = 15;
  // A resumed game keeps its quarter and clock, so the seconds left are 600 + 2 x 900 = 2400. The
  // target is still stored, but neither side is handed over.
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 600;
  GameSetup.ZoomListIndex = 3;  // "1st Quarter - End": 2700 while 2400 are left
  GameSetupOk();
  EXPECT_EQ(Game.ZoomTarget, "2700");
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
  // One second before the mark the zoom starts.
  Game.QuarterSecondsLeft = 901;
  GameSetup.ZoomListIndex = 3;
  Game.GameQuarter = 1;
  GameSetupOk();
  EXPECT_EQ(Session.CoachType[1], "C");
}

TEST_F(SetupOkTest, TwoComputerCoachesAtRegularSpeedStartPaused) {
  Speed("REGULAR");
  GameSetup.VisitorComputer = GameSetup.HomeComputer = true;
  GameSetupOk();
  EXPECT_EQ(Game.SpectatorPaused, "Y");
  EXPECT_EQ(Game.InstantGame, "N");
  EXPECT_TRUE(GameForm.At("SpectatorPicture").Visible);
  EXPECT_EQ(GameForm.At("SpectatorPauseCommand").Caption, "Continue");
}

TEST_F(SetupOkTest, TwoComputerCoachesAtInstantSpeedPlayAtOnceWithoutTheField) {
  Speed("INSTANT");
  GameSetup.VisitorComputer = GameSetup.HomeComputer = true;
  GameSetupOk();
  EXPECT_EQ(Game.InstantGame, "Y");
  EXPECT_EQ(Game.SpectatorPaused, "N");
  EXPECT_FALSE(GameForm.At("FieldPicture").Visible);
}

TEST_F(SetupOkTest, AnInternetHostEndsWithTwoHumanCoaches) {
  Game.InternetHostActive = "Y";
  // The computer tick on the visiting side must lose to the host flag.
  GameSetup.VisitorComputer = true;
  GameSetupOk();
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
}

TEST_F(SetupOkTest, AScenarioOpensItsWindowAfterTheOpeningState) {
  Game.ScenarioGameActive = "Y";
  // Requests pile up in a shared list, so it is emptied first; an older request would spoil the
  // count of one.
  ClearOpenedWindowRequests();
  GameSetupOk();
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "SCENARIOFORM");
}

TEST_F(SetupOkTest, OkWithNoGameSavesTheSettingsAndTouchesNoGameState) {
  Session.GameSessionActive = "N";
  // A new opening would replace 5 with 720, and the ticked box would make coach 1 a computer, so
  // both values show that OK left the game alone.
  Game.QuarterSecondsLeft = 5;
  GameSetup.VisitorComputer = true;
  ChangePreference("ShortPBPCheck", 1);
  GameSetupOk();
  EXPECT_EQ(Game.QuarterSecondsLeft, 5);
  EXPECT_EQ(Session.CoachType[1], "H");
  // The preference is the byte at offset 45, counted from 0. If the file is shorter, at() throws
  // instead of reading past its end.
  EXPECT_EQ(static_cast<uint8_t>(test::ReadHostFile(".gridvane/FbSetup2026.dat").at(45)), 1);
}

TEST_F(SetupOkTest, CancelAbandonsANewGameButOnlyClosesOverARunningOne) {
  GameSetupCancel();
  EXPECT_EQ(Game.GameSetupCancelled, 1);
  // Cleared by hand, or the 1 left by the first cancel would hide what the second one does.
  Game.GameSetupCancelled = 0;
  Game.ResumedGame = "Y";
  Game.SetupWindowOpen = 1;
  GameSetupCancel();
  EXPECT_EQ(Game.GameSetupCancelled, 0);
  EXPECT_EQ(Game.SetupWindowOpen, 0);
}

TEST(SetupCoaches, TheBothChecksNeedTwoHumanCoachesAndAtMostOneIsTicked) {
  GameSetup.BothChecksEnabled = true;
  // The first argument picks the box, true for offense and false for defense; the second ticks it.
  // Ticking defense therefore has to clear offense.
  TickBothCheck(true, true);
  TickBothCheck(false, true);
  EXPECT_FALSE(GameSetup.BothOffenseChecked);
  EXPECT_TRUE(GameSetup.BothDefenseChecked);
  ChooseCoachOption(2, true);
  EXPECT_FALSE(GameSetup.BothDefenseChecked);
  EXPECT_FALSE(GameSetup.BothChecksEnabled);
  ChooseCoachOption(1, false);  // the home side is still a computer
  EXPECT_FALSE(GameSetup.BothChecksEnabled);
  ChooseCoachOption(2, false);
  EXPECT_TRUE(GameSetup.BothChecksEnabled);
}

TEST(SetupActivation, AnyInternetGameDisablesTheZoomList) {
  fs::create_directories(test::DriveC() / ".gridvane");
  const struct {
    const char* host;
    const char* client;
    bool enabled;
  } cases[] = {{"N", "N", true}, {"Y", "N", false}, {"N", "Y", false}};
  for (const auto& c : cases) {
    Game.InternetHostActive = c.host;
    Game.InternetClientActive = c.client;
    ActivateGameSetup();
    EXPECT_EQ(GameSetup.ZoomListEnabled, c.enabled) << c.host << c.client;
    // The list opens on "None" (no zoom), the choice it shows.
    EXPECT_EQ(GameSetup.ZoomListIndex, 0);
  }
}

TEST(SetupActivation, TheSpreadCaptionNamesTheFavourite) {
  League.SlotTeam[1].LocationName = "Aville";
  Game.PointSpread = 3;
  // The favourite is a slot number, so 1 names Aville. With 0 the line is even although
  // PointSpread still holds 3.
  Game.PointSpreadFavorite = 1;
  EXPECT_EQ(PointSpreadCaption(), "Line: Aville by 3");
  Game.PointSpreadFavorite = 0;
  EXPECT_EQ(PointSpreadCaption(), "Line: Even");
  League.SlotTeam[2].LocationName = "Aville";
  League.SlotTeam[2].SeasonYear = 1985;
  EXPECT_EQ(CoachFrameCaption(2), "1985 Aville");
  // A place that begins with a digit is shown without the year, though SeasonYear is still 1985.
  League.SlotTeam[2].LocationName = "49ers Town";
  EXPECT_EQ(CoachFrameCaption(2), "49ers Town");
}

// The "Misc" tab's drive list shows the data drive; choosing another moves the data tree there,
// and no drive can be chosen during a game.
TEST(SetupDrive, TheListShowsTheDataDriveAndAChoiceMovesTheDataTree) {
  fs::create_directories(test::DriveC() / ".gridvane");
  const fs::path driveD = test::DriveC() / "drive-d";
  fs::create_directories(driveD);
  ::setenv("GRIDVANE_DRIVE_D", driveD.c_str(), 1);
  Session.GameSessionActive = "N";
  ActivateGameSetup();
  // The index is a subscript on the next line, so a list without a selection has to stop the test
  // here.
  ASSERT_GE(GameSetup.DriveListIndex, 0);
  EXPECT_EQ(GameSetup.DriveItems[GameSetup.DriveListIndex], Folders.DataDrive);
  EXPECT_TRUE(GameSetup.DriveFrameEnabled);

  ChooseSetupDataDrive("D:");
  EXPECT_EQ(Folders.DataDrive, "D:");
  EXPECT_EQ(GameSetup.DriveItems[GameSetup.DriveListIndex], "D:");
  EXPECT_EQ(test::ReadHostFile(".gridvane/Tolvenmark-football-Drive"), "\"D:\"\r\n");
  EXPECT_TRUE(fs::is_directory(driveD / "tolvenmark-data/football/Seasons"));
  EXPECT_TRUE(fs::exists(driveD / "tolvenmark-data/football/football-Recent"));

  // A drive that is not there falls back to the program's drive.
  ::unsetenv("GRIDVANE_DRIVE_D");
  ChooseSetupDataDrive("Q:");
  EXPECT_EQ(Folders.DataDrive, "C:");
  EXPECT_EQ(GameSetup.DriveItems[GameSetup.DriveListIndex], "C:");
}

TEST(SetupDrive, DuringAGameTheDriveCannotBeChanged) {
  fs::create_directories(test::DriveC() / ".gridvane");
  const fs::path driveD = test::DriveC() / "drive-d";
  fs::create_directories(driveD);
  ::setenv("GRIDVANE_DRIVE_D", driveD.c_str(), 1);
  Session.GameSessionActive = "Y";
  ActivateGameSetup();
  EXPECT_FALSE(GameSetup.DriveFrameEnabled);
  // D: is mapped and present, and the action is called directly past the disabled frame, so the
  // refusal has to come from the running game.
  ChooseSetupDataDrive("D:");
  ::unsetenv("GRIDVANE_DRIVE_D");
  EXPECT_EQ(Folders.DataDrive, "C:");
  EXPECT_FALSE(fs::exists(driveD / "tolvenmark-data"));
}

}  // namespace
}  // namespace gv

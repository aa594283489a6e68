// The game window's life without a display: load builds the control arrays, activation sets
// the clock, the zoom and the manual-entry switch and starts the first snap once, the menu
// gate refuses what must not go ahead, and the close in mid-game ends the game or leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "session/InternetLink.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The counter only goes up, so a test that runs several cases takes the difference around each
// one; the others count from zero.
int Beeps() { return HeadlessSound()->beeps; }

// A game between two human coaches at its opening second, the sequencer counted.
class GameWindowLife : public ::testing::Test {
 protected:
  // Every test starts from this one state: regulation just begun, two human coaches, a league game
  // and a counting sequencer. Tests change single values from here, so a new default in this
  // set-up reaches all of them.
  void SetUp() override {
    // The program folder, where the settings file is written.
    std::filesystem::create_directories(test::DriveC() / ".gridvane");
    // The emulated C: drive lies under test::DriveC(), so this path and the host folder made above
    // are the same place.
    Folders.ProgramFolder = "C:\\.gridvane";
    // Fifteen minutes are 900 seconds, so quarter 1 with 900 left is the opening second. A test
    // with another quarter length has to move the seconds as well, as the playoff test does with
    // 12 minutes and 720.
    LeagueRules.QuarterMinutes = 15;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.PlayboxState = "GAMESTART-1";
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameType = "L";
    ProgramSettings.ComputerGameSpeed = "REGULAR   ";
    // Stands in for the sequencer: it counts the call first and then runs whatever the test placed
    // in the inside hook. It captures the fixture, so it is usable only while the fixture lives.
    Engine.SetPlaybox = [this] {
      ++playboxCalls;
      if (inside) inside();
    };
  }

  // Puts back what a zoom changes.
  void ResetGame() {
    // Only the values that a zoom case changes and the next case does not set itself are restored
    // here.
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Game.InstantGame = "N";
  }

  int playboxCalls = 0;
  std::function<void()> inside;  // what runs inside the sequencer's call
};

// ---- Load ----

TEST_F(GameWindowLife, LoadBuildsTheArraysWithTheirTexts) {
  LoadGameForm();
  // The control arrays count from 1 and this vector from 0, hence options[i - 1] in the loop.
  // "Manual Entry" is still bare after the load; activation is what adds ON or OFF to it.
  const std::vector<std::string> options = {"Game Setup",     "Pause Clock",
                                            "Reset Display",  "Rules",
                                            "Edit Narrator Translations", "Manual Entry",
                                            "Delete Last Play"};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", i).Caption, options[i - 1]) << i;
  const std::vector<std::string> team = {"Lineups", "Roster", "Game Plan", "Player Usage", "Scout Opponent"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(GameForm.At("MainMenuVisitorSUB", i).Caption, team[i - 1]);
    EXPECT_EQ(GameForm.At("MainMenuHomeSUB", i).Caption, team[i - 1]);
  }
  const std::vector<std::string> prefs = {"vs Best CB", "vs CB", "vs Worst CB", "vs Best S",
                                          "vs S",       "vs Worst S", "vs LB", "Don't Cover"};
  EXPECT_EQ(GameForm.At("CoverPrefList", 1).Items, prefs);
  EXPECT_EQ(GameForm.At("CoverPrefList", 5).Items, prefs);
  EXPECT_EQ(GameForm.At("CustomDepthList", 3).Items, (std::vector<std::string>{"Normal", "Tight", "Loose"}));
  EXPECT_EQ(GameForm.At("GameMenuInternetSUB", 6).Caption, "Disconnect");
  EXPECT_EQ(GameForm.At("GameScreenMenuSUB", 2).Caption, "Scrimmage Display");
  EXPECT_EQ(GameForm.At("SwapLabel", 2).ToolTip, " Swap Cornerbacks ");
  EXPECT_EQ(GameForm.At("SpecialCommand", 8).Caption, "Timeout");
  EXPECT_EQ(GameForm.At("SpecialCommand", 4).FontName, "Arial");
  EXPECT_EQ(GameForm.At("PlayerRatingLabel", 10).Caption, " X ");
  EXPECT_FALSE(GameForm.At("PlayerRatingLabel", 10).Visible);
  // Fifty-one controls are the indexes 0 to 50; the stacking test below relies on index 0 being
  // there as the row that the first loaded line hangs from.
  EXPECT_EQ(GameForm.Indexes("PbpLabel").size(), 51u);
  EXPECT_EQ(GameForm.Indexes("ScoreboardLabel").size(), 41u);
  EXPECT_EQ(GameForm.Indexes("AccentShape").size(), 101u);
  EXPECT_EQ(GameForm.At("AnalysisVsList", 2).Items.back(), "D-Zone");
  EXPECT_EQ(Game.AnalysisListsBusy, 0);  // only while the lists are filled
  EXPECT_EQ(GameForm.At("OffensePlatoonList").Items.size(), 13u);
  EXPECT_TRUE(GameWindow.GameFormLoaded);
}

TEST_F(GameWindowLife, LoadStacksTheRowsByTheirRules) {
  // The rows as load builds them, before the layout rescales them for the window.
  GameWindowHooks.ResizeGameForm = [] {};
  // The hook has to be emptied before this call, because the load itself ends in a layout that
  // would change the measures compared below.
  LoadGameForm();
  // Play-by-play lines overlap the previous line by 3 twips.
  for (int i = 1; i <= 50; ++i) {
    // Each row is checked against the row before it, not against a fixed position, so a changed
    // design size does not break the test. With a line at 100 that is 50 high, the next one
    // belongs at 147.
    const FormControl& prev = GameForm.At("PbpLabel", i - 1);
    EXPECT_DOUBLE_EQ(GameForm.At("PbpLabel", i).Top, prev.Top + prev.Height - 3) << i;
  }
  // Kicking-game buttons 1.1 heights apart, the first 1.5 title heights below the title.
  const FormControl& title = GameForm.At("SpecialTeamPlayCallLabel");
  EXPECT_DOUBLE_EQ(GameForm.At("SpecialCommand", 1).Top, title.Top + 1.5 * title.Height);
  // The loop stops at 7 because button 8 leaves the column: it stands level with button 4 and
  // takes its left edge from the section label.
  for (int i = 2; i <= 7; ++i) {
    const FormControl& prev = GameForm.At("SpecialCommand", i - 1);
    EXPECT_DOUBLE_EQ(GameForm.At("SpecialCommand", i).Top, prev.Top + 1.1 * prev.Height) << i;
  }
  EXPECT_DOUBLE_EQ(GameForm.At("SpecialCommand", 8).Top, GameForm.At("SpecialCommand", 4).Top);
  EXPECT_DOUBLE_EQ(GameForm.At("SpecialCommand", 8).Left, GameForm.At("SpecialTeamsLabel", 0).Left);
  // Player rows 20 twips apart; combo rows 1.3 heights apart.
  for (int i = 2; i <= 6; ++i) {
    const FormControl& prev = GameForm.At("PlayerLabel", i - 1);
    EXPECT_DOUBLE_EQ(GameForm.At("PlayerLabel", i).Top, prev.Top + prev.Height + 20);
    EXPECT_TRUE(GameForm.At("PlayerLabel", i).Visible);
  }
  const FormControl& combo1 = GameForm.At("ComboS", 1);
  EXPECT_DOUBLE_EQ(GameForm.At("ComboS", 2).Top, combo1.Top + 1.3 * combo1.Height);
  // The markers are made hidden, captions empty, off the field.
  for (int i = 1; i <= 11; ++i) {
    EXPECT_FALSE(GameForm.At("OLab", i).Visible);
    EXPECT_EQ(GameForm.At("DLab", i).Left, -999);
  }
  EXPECT_FALSE(GameForm.At("OLab", 12).Visible);
  // The play labels' design geometry is kept before any layout.
  EXPECT_DOUBLE_EQ(GameWindow.OffLabelDesignGeometry[64].Top, GameForm.At("OffLabel", 64).Top);
  EXPECT_DOUBLE_EQ(GameWindow.OffLabelPictureDesignWidth, GameForm.At("OffLabelPicture").Width);
}

// ---- Activation: clock and zoom ----

struct ClockCase {
  // The expected figure is the seconds left in the quarter plus the full regulation quarters still
  // to come.
  int quarterMinutes, quarter, secondsLeft, expected;
};

TEST_F(GameWindowLife, ActivationSetsTheSecondsLeftInRegulation) {
  // Quarter 2 of 12 minutes with 300 left gives 300 + 2 * 720 = 1740, and quarter 3 of 15 minutes
  // with 1 left gives 1 + 900 = 901. In quarter 4 and in overtime nothing is added, so 420 stays
  // 420.
  for (const ClockCase c : {ClockCase{12, 2, 300, 1740}, ClockCase{12, 4, 300, 300}, ClockCase{15, 1, 900, 3600},
                            ClockCase{15, 3, 1, 901}, ClockCase{10, 5, 420, 420}}) {
    LeagueRules.QuarterMinutes = c.quarterMinutes;
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.secondsLeft;
    ActivateGameForm();
    EXPECT_EQ(Game.GameSecondsLeft, c.expected) << c.quarterMinutes << " q" << c.quarter << " " << c.secondsLeft;
  }
}

// The target is text because the setting also holds words, such as "RED ZONE" or "N", which must
// not be taken for a time.
struct ZoomCase {
  int quarterMinutes;
  const char* target;
  bool zooms;
};

// A target zooms only if it is a mark for the quarter length in use and still lies ahead. At 15
// minutes "2700" is already past with 2,300 left, and "2000" lies ahead but is no mark. At 12
// minutes "1860" is below 1,940 and still refused, while "1800" zooms.
TEST_F(GameWindowLife, ZoomMarksFollowTheQuarterLength) {
  // Quarter 2 with 500 seconds left: 2,300 seconds left at 15 minutes, 1,940 at 12.
  for (const ZoomCase c : {ZoomCase{15, "1860", true}, ZoomCase{15, "2700", false}, ZoomCase{15, "RED ZONE", false},
                           ZoomCase{15, "N", false}, ZoomCase{15, "2000", false}, ZoomCase{15, "60", true},
                           ZoomCase{12, "1860", false}, ZoomCase{12, "1800", true}, ZoomCase{12, "2160", false}}) {
    // Without this, the computer coaches left by a case that zoomed would make the next refusal
    // look like a zoom.
    ResetGame();
    LeagueRules.QuarterMinutes = c.quarterMinutes;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 500;
    Game.ZoomTarget = c.target;
    // Three is only a value to watch: a zoom sets the index back to 0, and a refused target leaves
    // it alone.
    Game.TeamLoopIndex = 3;
    // Marks the game as under way, so that these activations do not go through the first snap.
    Game.ResumedGame = "Y";
    ActivateGameForm();
    EXPECT_EQ(Session.CoachType[1] == "C" && Session.CoachType[2] == "C", c.zooms) << c.quarterMinutes << c.target;
    EXPECT_EQ(Game.InstantGame == "Y", c.zooms) << c.target;
    EXPECT_EQ(Game.TeamLoopIndex, c.zooms ? 0 : 3) << c.target;
  }
}

TEST_F(GameWindowLife, AZoomMarkAtTheSecondsLeftStartsNoZoom) {
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 60;  // 1,860 left
  Game.ZoomTarget = "1860";
  ActivateGameForm();
  EXPECT_EQ(Session.CoachType[1], "H");
  // One second more makes 900 + 900 + 61 = 1,861, which is above the mark, so the zoom starts. The
  // comparison is strict: the seconds left must exceed the target.
  Game.QuarterSecondsLeft = 61;
  ActivateGameForm();
  EXPECT_EQ(Session.CoachType[1], "C");
}

// ---- Activation: manual entry ----

TEST_F(GameWindowLife, ManualEntryAllowedWithDefaultStartIsOnAtTheOpeningSecond) {
  LeagueRules.AllowManualEntry = 1;
  LeagueRules.ManualEntryDefaultStartGames = 1;
  // Computer coaches are set on purpose: their change to "H" shows that switching manual entry on
  // hands both sides to the user.
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  ActivateGameForm();
  EXPECT_EQ(ManualEntry.ManualEntryOn, 1);
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry: ON");
  EXPECT_TRUE(GameForm.At("GameMenuOptionsSUB", 6).Enabled);
  EXPECT_TRUE(GameForm.At("MEPicture").Visible);
}

TEST_F(GameWindowLife, ManualEntryPastTheOpeningSecondOrDismissedStaysOff) {
  LeagueRules.AllowManualEntry = 1;
  LeagueRules.ManualEntryDefaultStartGames = 1;
  // A single second off the clock is enough to lose the default start, since 899 is no longer the
  // full 15 minutes.
  Game.QuarterSecondsLeft = 899;
  ActivateGameForm();
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
  // The caption tells two cases apart: allowed but off reads "Manual Entry: OFF", while not
  // allowed reads plain "Manual Entry" and is disabled.
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry: OFF");
  // The clock goes back to the opening second so that it no longer explains why the switch stays
  // off; the dismissal does.
  Game.QuarterSecondsLeft = 900;
  Game.ManualEntryDismissed = 1;
  ActivateGameForm();
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
}

TEST_F(GameWindowLife, ManualEntryIsOffButOfferedToAnInternetHost) {
  LeagueRules.AllowManualEntry = 1;
  LeagueRules.ManualEntryDefaultStartGames = 1;
  Game.InternetHostActive = "Y";
  ActivateGameForm();
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry: OFF");
  EXPECT_TRUE(GameForm.At("GameMenuOptionsSUB", 6).Enabled);
}

TEST_F(GameWindowLife, ManualEntryNotAllowedIsDisabledAndOff) {
  LeagueRules.AllowManualEntry = 0;
  // The switch begins on, in a game being resumed, so the test shows that the league rule
  // overrides a state carried over from before.
  ManualEntry.ManualEntryOn = 1;
  Session.ResumingSavedGame = "Y";
  ActivateGameForm();
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry");
  EXPECT_FALSE(GameForm.At("GameMenuOptionsSUB", 6).Enabled);
  EXPECT_FALSE(GameForm.At("MEPicture").Visible);
}

// ---- Activation: the first snap ----

TEST_F(GameWindowLife, TheFirstActivationStartsTheGameOnce) {
  // The first call runs the sequencer and then sets ResumedGame to "Y"; that mark is what makes
  // the second call leave the sequencer alone.
  ActivateGameForm();
  EXPECT_EQ(playboxCalls, 1);
  EXPECT_EQ(Game.ResumedGame, "Y");
  EXPECT_EQ(Session.GameSessionActive, "Y");
  ActivateGameForm();
  EXPECT_EQ(playboxCalls, 1);
}

TEST_F(GameWindowLife, AnActivationInsideTheFirstSnapStartsNothing) {
  // A modal window closing inside the sequencer activates the window again.
  inside = [this] {
    // Cleared first, so that a second sequencer call would be counted but could not nest this hook
    // again.
    inside = nullptr;
    ActivateGameForm();
    EXPECT_EQ(Game.ResumedGame, "N");
  };
  ActivateGameForm();
  EXPECT_EQ(playboxCalls, 1);
  EXPECT_EQ(Game.ResumedGame, "Y");
  // ResumedGame is still "N" during the nested activation, so it cannot be what holds that one
  // back. The call count has to return to 0 afterwards.
  EXPECT_EQ(GameWindow.ActivationPlayboxCalls, 0);
}

TEST_F(GameWindowLife, AGameClosedDuringTheFirstSnapIsNotMarkedStarted) {
  // The close runs while the activation is still waiting for the sequencer. On its return the
  // activation must see that the game was given up and leave ResumedGame at "N", or the next game
  // would count as already started.
  inside = [] { EXPECT_TRUE(GameFormQueryUnload()); };
  ActivateGameForm();
  EXPECT_EQ(Game.ResumedGame, "N");
  EXPECT_EQ(Game.GameAbandoned, 1);
}

TEST_F(GameWindowLife, AnActivationUnderTheRefereeWindowOnlySetsTheSwitch) {
  // The second function reports whether the window is up, and here it says so at all times.
  RegisterWindow("REFEREE", RegisteredWindow{[] {}, [] { return true; }});
  // An ordinary activation caps a fifth down at 4, so a down that stays 5 shows that the
  // activation stopped before that step.
  Game.CurrentDown = 5;
  ActivateGameForm();
  EXPECT_EQ(playboxCalls, 0);
  EXPECT_EQ(Game.CurrentDown, 5);
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry");
  // The registration belongs to the program and not to the fixture, so the test takes it back
  // itself.
  ClearRegisteredWindows();
}

TEST_F(GameWindowLife, AResumedGameContinuesWithoutANewStart) {
  Session.ResumingSavedGame = "Y";
  ActivateGameForm();
  // The resume request is used up by the activation that serves it; left at "Y" it would be served
  // again.
  EXPECT_EQ(Session.ResumingSavedGame, "N");
  EXPECT_EQ(Game.ResumedGame, "Y");
  EXPECT_EQ(Game.GameWindowReady, "Y");
  EXPECT_EQ(playboxCalls, 1);  // the resume's, not a new first snap
}

TEST_F(GameWindowLife, ActivationNamesTheTeamMenusAndCapsTheDown) {
  // The names are padded with blanks to a fixed width, and the menu captions must come out
  // trimmed.
  League.SlotTeam[1].LocationName = "Boston         ";
  League.SlotTeam[2].LocationName = "Kansas City    ";
  Game.CurrentDown = 5;
  ActivateGameForm();
  EXPECT_EQ(GameForm.At("MainMenuVisitor").Caption, "Boston");
  EXPECT_EQ(GameForm.At("MainMenuHome").Caption, "Kansas City");
  EXPECT_EQ(Game.CurrentDown, 4);
}

TEST_F(GameWindowLife, APlayoffGameReloadsItsTeamsOnlyAtItsOpening) {
  test::WriteFixtureLeague(2);
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  LeagueRules.QuarterMinutes = 12;
  // Twelve minutes are 720 seconds, so this is again the opening second, which the reload depends
  // on.
  Game.QuarterSecondsLeft = 720;
  Session.PlayoffGame = "Y";
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  // Inside the first snap (a modal window closing), and once the game is under way: kept.
  inside = [this] {
    inside = nullptr;
    // A reload would overwrite this number, so finding 7 after the nested activation shows that
    // none took place.
    TeamStats.TeamPassAttempts[1] = 7;
    ActivateGameForm();
    EXPECT_EQ(TeamStats.TeamPassAttempts[1], 7);
  };
  // The type is changed to "P" so that its return to "L" can serve as evidence of the reload,
  // together with the first team's name from the fixture league.
  Session.GameType = "P";
  Game.ResumedGame = "N";
  // The opening activation reloads before its first snap.
  ActivateGameForm();
  EXPECT_EQ(Session.GameType, "L");
  EXPECT_EQ(Trim(League.SlotTeam[1].LocationName), "Harborview");
  EXPECT_EQ(TeamStats.TeamPassAttempts[1], 7);  // set inside the first snap, after the reload
  // The same trick for a game under way: a name that no league file holds survives only if the
  // teams are not read again.
  League.SlotTeam[1].LocationName = "Changed";
  ActivateGameForm();
  EXPECT_EQ(League.SlotTeam[1].LocationName, "Changed");
  EXPECT_EQ(TeamStats.TeamPassAttempts[1], 7);
}

// ---- The menu gate ----

struct GateCase {
  // The valid field is compared with the gate's own 0 or 1, and beeps is the number of beeps this
  // one case adds.
  const char* caption;
  const char* state;
  int valid;
  int beeps;
};

TEST_F(GameWindowLife, TheGateRefusesTheLastSecondsAndTheReturnStates) {
  // Five seconds or fewer refuse silently, and 6 is the first count that passes. Captions without
  // a number, such as " Injury ", pass as well. The state cases have an empty caption so that the
  // clock plays no part: "KICKRETURN-2" beeps and refuses, plain "KICKRETURN" passes.
  for (const GateCase c : {GateCase{" :03 ", "OFFENSE", 0, 0}, GateCase{" :05 ", "OFFENSE", 0, 0},
                           GateCase{" :06 ", "OFFENSE", 1, 0}, GateCase{" :11 ", "OFFENSE", 1, 0},
                           GateCase{" Injury ", "OFFENSE", 1, 0}, GateCase{" Timeout ", "DEFENSE", 1, 0},
                           GateCase{"", "KICKRETURN-2", 0, 1}, GateCase{"", "PUNTRETURN-2", 0, 1},
                           GateCase{"", "OFFENSE-AUDIBLE", 0, 1}, GateCase{"", "KICKRETURN", 1, 0}}) {
    const int before = Beeps();
    Game.PlayClockLabelVisible = true;
    Game.PlayClockCaption = c.caption;
    Game.PlayboxState = c.state;
    CheckValidGameMenuChoice();
    EXPECT_EQ(GameWindow.GameMenuChoiceValid, c.valid) << "'" << c.caption << "' " << c.state;
    EXPECT_EQ(Beeps() - before, c.beeps) << c.state;
  }
  // A hidden play clock refuses nothing.
  Game.PlayClockLabelVisible = false;
  Game.PlayClockCaption = " :02 ";
  Game.PlayboxState = "OFFENSE";
  CheckValidGameMenuChoice();
  EXPECT_EQ(GameWindow.GameMenuChoiceValid, 1);
}

TEST_F(GameWindowLife, HurryUpRefusesUnlessTheLastPlayStoppedTheClock) {
  Game.PlayboxState = "OFFENSE";
  Game.OffenseTempo = 1;
  CheckValidGameMenuChoice();
  EXPECT_EQ(GameWindow.GameMenuChoiceValid, 0);
  EXPECT_EQ(Beeps(), 1);
  // The tempo is still 1 here, so the injury alone lifts the refusal.
  Game.InjuryOnLastPlay = 1;
  CheckValidGameMenuChoice();
  EXPECT_EQ(GameWindow.GameMenuChoiceValid, 1);
  Game.InjuryOnLastPlay = 0;
  Game.OffenseTempo = 0;
  // The second way into a hurry-up, with the tempo and the injury cleared: the no-huddle switch is
  // on, and the measurement is now the only thing that stopped the clock.
  Game.NoHuddleOn = "Y";
  Game.MeasurementResult = "SHORT";
  CheckValidGameMenuChoice();
  EXPECT_EQ(GameWindow.GameMenuChoiceValid, 1);
  // Still one beep in all, from the first refusal; accepted choices are silent.
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(GameWindowLife, TheGateRefusesWhileTheInternetOpponentActs) {
  // The client coaches the visitors; the home side has the ball.
  Game.PlayboxState = "OFFENSE";
  Game.InternetClientActive = "Y";
  Game.InternetClientTeamSide = 1;
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  CheckValidGameMenuChoice();
  EXPECT_EQ(Game.LocalTurnToAct, "N");
  EXPECT_EQ(GameWindow.GameMenuChoiceValid, 0);
  // With the ball on the client's own side the same state becomes its turn. In "OFFENSE" the side
  // to act is the offence, so swapping the sides is enough to turn the answer.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  CheckValidGameMenuChoice();
  EXPECT_EQ(Game.LocalTurnToAct, "Y");
  EXPECT_EQ(GameWindow.GameMenuChoiceValid, 1);
  Game.InternetClientActive = "N";
  Game.InternetClientTeamSide = 0;
}

// ---- Rules ----

TEST_F(GameWindowLife, TheRulesMenuRebuildsTheManualEntryPanelWhenManualEntryIsAllowed) {
  for (const int allowed : {0, 1}) {
    SCOPED_TRACE(allowed);
    ClearOpenedWindowRequests();
    int activations = 0;
    // The hook refers to this pass's own counter, so it is set anew in each pass.
    GameWindowHooks.ActivateWindow = [&] { ++activations; };
    // A rebuilt panel shows its command row again.
    Session.GameSessionActive = "Y";
    // A blank caption is the marker: only a rebuilt panel writes "GO" back into it.
    MECommand(0).Caption.clear();
    // The rules window changes the rule while it is shown.
    RegisterWindow("RULESMENU", {[allowed] { LeagueRules.AllowManualEntry = static_cast<uint8_t>(allowed); }, nullptr});
    // The rule starts at the opposite of what the window will set. The command therefore has to
    // read it after the window has closed; reading it before would give the wrong result in both
    // passes.
    LeagueRules.AllowManualEntry = 1 - allowed;
    RulesMenuCommand();
    EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"RULESMENU"});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(MECommand(0).Caption == "GO", allowed == 1);
  }
}

// ---- Game Setup and Reset Display ----

TEST_F(GameWindowLife, GameSetupRunsOnlyInTheCallingStates) {
  for (const char* state : {"GAMESTART-1", "COINTOSS", "KICKRETURN", "PUNTRETURN"}) {
    Game.PlayboxState = state;
    SetupCommand();
  }
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(playboxCalls, 0);
  // The state now permits the setup, which leaves the play clock as the reason for the refusal: 4
  // seconds is within the last five.
  Game.PlayboxState = "DEFENSE";
  Game.PlayClockLabelVisible = true;
  Game.PlayClockCaption = " :04 ";
  SetupCommand();
  EXPECT_TRUE(OpenedWindowRequests().empty());
  Game.PlayClockCaption = " :20 ";
  SetupCommand();
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"GAMESETUP"});
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");  // the offence calls again
  EXPECT_EQ(playboxCalls, 1);
}

TEST_F(GameWindowLife, ResetDisplaySendsThePlayBoxOnlyAsHost) {
  const auto playboxes = [] {
    int n = 0;
    // Searching backwards from position 0 can only match at the very start, so this counts the
    // messages that begin with the word.
    for (const auto& [route, text] : InternetLink.Sent) n += text.rfind("PLAYBOX ", 0) == 0 ? 1 : 0;
    return n;
  };
  // The list of sent messages keeps growing, so it is emptied before the counting starts.
  InternetLink.Sent.clear();
  ScreenResetCommand();
  EXPECT_EQ(playboxes(), 0);
  Game.InternetHostActive = "Y";
  ScreenResetCommand();
  EXPECT_EQ(playboxes(), 1);
  // The message has a fixed total length, so a field that is added, dropped or resized shows up
  // here.
  EXPECT_EQ(InternetLink.Sent.back().second.size(), 1577u);
  Game.InternetHostActive = "N";
}

// ---- Panel set-up and clean-up ----

TEST_F(GameWindowLife, PanelSetUpDoesNothingWhileMinimised) {
  LoadGameForm();
  // An odd value that the set-up would replace with the offence frame's position; it survives only
  // if the set-up returns early.
  GameForm.At("DefenseFrame").Left = 5;
  // A height below 1000 twips is taken as minimised: 999 does nothing and 1000 does the work.
  GameWindow.GameFormHeightTwips = 999;
  SetupGameScreen();
  EXPECT_EQ(GameForm.At("DefenseFrame").Left, 5);
  GameWindow.GameFormHeightTwips = 1000;
  SetupGameScreen();
  EXPECT_EQ(GameForm.At("DefenseFrame").Left, GameForm.At("OffenseFrame").Left);
  EXPECT_EQ(GameForm.At("SpecialTeamsFrame").Height, GameForm.At("OffenseFrame").Height);
  EXPECT_FALSE(GameWindow.GameFormHourglass);
}

TEST_F(GameWindowLife, TheTextureIsTakenOnlyWhenThePictureIsThere) {
  LoadGameForm();
  ProgramSettings.BackgroundTurfTexture = 1;
  // The temperature chooses the picture's name, and 60 leads to the "warm" one.
  Game.GameTemperature = 60;
  SetupGameScreen();
  EXPECT_EQ(GameWindow.PbpTexturePicture, "");
  // The file's presence is looked up at each set-up, so a picture that appears later is picked up
  // by the next call.
  test::WriteHostFile(".gridvane/pbp texture warm.jpg", "picture");
  SetupGameScreen();
  EXPECT_EQ(GameWindow.PbpTexturePicture, "C:\\.gridvane\\pbp texture warm.jpg");
}

TEST_F(GameWindowLife, TheCleanUpBlanksThePanelsOnce) {
  LoadGameForm();
  League.SlotTeam[1].Nickname = "Minutemen      ";
  League.SlotTeam[2].Nickname = "Comets         ";
  Game.SafeReturnCall = 1;
  PreGameCleanGameScreen();
  EXPECT_EQ(GameWindow.GameScreenCleaned, 1);
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 1).Caption, "Minutemen");
  EXPECT_EQ(GameForm.At("TeamAnalysisLabel", 2).Caption, "Comets");
  EXPECT_EQ(GameForm.At("ClockRunningFrame").Caption, "Clock Stopped");
  EXPECT_FALSE(GameForm.At("HurryCheck").Enabled);
  EXPECT_FALSE(GameForm.At("SpecialCommand", 3).Visible);
  EXPECT_EQ(GameForm.At("PbpLabel", 30).Width, 0);
  EXPECT_EQ(Game.SafeReturnCall, 0);
}

// ---- The close ----

TEST_F(GameWindowLife, ClosingDuringATryIsRefusedWithAMessage) {
  Game.PlayboxState = "EXTRAPOINTOFFENSE";
  EXPECT_FALSE(GameFormQueryUnload());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You must kick the extra point before exiting the game!");
  EXPECT_EQ(test::Messages().log[0].title, "You must kick the extra point before exiting the game!");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Game.GameAbandoned, 0);
}

TEST_F(GameWindowLife, ClosingAComputerGameOnlyBeeps) {
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  EXPECT_FALSE(GameFormQueryUnload());
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(Beeps(), 1);
}

// Once the final whistle has gone, the window of a computer game closes like any other, and
// nothing is asked: there is nothing left to save or resume.
TEST_F(GameWindowLife, AFinishedComputerGameClosesWithoutAQuestion) {
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Session.GameType = "L";
  // This is the one difference that matters from the refused computer game above: with the game
  // over, the close goes through.
  Game.GameOver = "Y";
  Session.GameSessionActive = "Y";
  GameWindow.GameFormShown = true;
  EXPECT_TRUE(GameFormQueryUnload());
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(Beeps(), 0);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_FALSE(GameWindow.GameFormShown);
  // Nothing was abandoned: an unattended run goes on after a finished game.
  EXPECT_EQ(Game.GameAbandoned, 0);
}

TEST_F(GameWindowLife, ClosingWhileTheRefereeSpeaksBeeps) {
  HeadlessSound()->busy = {RefereeAnnouncementPlayer};
  EXPECT_FALSE(GameFormQueryUnload());
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(GameWindowLife, NoToTheQuestionChangesNothing) {
  Game.ResumedGame = "Y";
  Session.GameSessionActive = "Y";
  League.SlotTeam[1].LocationName = "Boston";
  // Queues the reply that the headless message box gives to the next question.
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(GameFormQueryUnload());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, "End The Game In Progress?");
  EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(Game.ResumedGame, "Y");
  EXPECT_EQ(Session.GameSessionActive, "Y");
  EXPECT_EQ(League.SlotTeam[1].LocationName, "Boston");
  EXPECT_EQ(Game.GameAbandoned, 0);
  // The settings are written only as part of a confirmed close, so a refusal must leave no file
  // behind.
  EXPECT_FALSE(FileExists(SettingsFileName()));
}

TEST_F(GameWindowLife, YesEndsTheGameAndSavesNoSnapshotOfAnExhibition) {
  LoadGameForm();
  GameWindow.GameFormShown = true;
  Session.GameType = "E";
  // A label to watch: the snapshot routine clears it, as the league game below shows, so finding
  // it intact means that no snapshot was made.
  Game.SavedGameLabel = "PREVIOUS";
  Game.ResumedGame = "Y";
  Session.GameSessionActive = "Y";
  Game.ScheduledGame = "Y";
  Game.InternetMessage = "PLAYBOX";
  Game.InternetPendingLength = 12;
  Game.PreGameIntroShown = 1;
  League.SlotTeam[1].LocationName = "Boston";
  // Entries deep inside the arrays, on different sides, show that the clearing covers more than
  // the first element.
  League.SlotPlayerIds[2][7].ShortName = "Okafor";
  League.SlotPlayerStats[3][1][4].Games = 1;
  SharedScreen.MessageLabelCaption = "Playing";
  SharedScreen.MessageLabelVisible = true;
  // No reply is queued here, and the close still goes ahead: the headless box's default answer
  // counts as Yes.
  EXPECT_TRUE(GameFormQueryUnload());
  EXPECT_EQ(test::Messages().log[0].text,
            "Exit Current Game?\r\rYou can resume the game later by selecting play/resume game from the opening screen.");
  EXPECT_EQ(Game.GameAbandoned, 1);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.ResumedGame, "N");
  EXPECT_EQ(Game.ScheduledGame, "N");
  EXPECT_EQ(Game.PreGameIntroShown, 0);
  EXPECT_EQ(Game.InternetMessage, "");
  EXPECT_EQ(Game.InternetPendingLength, 0);
  EXPECT_EQ(League.SlotTeam[1].LocationName, "");
  EXPECT_EQ(League.SlotPlayerIds[2][7].ShortName, "");
  EXPECT_EQ(League.SlotPlayerStats[3][1][4].Games, 0);
  EXPECT_FALSE(SharedScreen.MessageLabelVisible);
  EXPECT_EQ(SharedScreen.MessageLabelCaption, "");
  EXPECT_TRUE(FileExists(SettingsFileName())) << test::Messages().log.back().text;
  EXPECT_EQ(Game.SavedGameLabel, "PREVIOUS");  // no snapshot was asked for
  EXPECT_FALSE(GameWindow.GameFormShown);
  EXPECT_FALSE(GameWindow.GameFormLoaded);
  EXPECT_TRUE(InternetLink.Sent.empty());
}

TEST_F(GameWindowLife, YesSavesASnapshotOfALeagueGameAndTellsTheOpponent) {
  Game.SavedGameLabel = "PREVIOUS";
  Game.CrossFolderExhibition = "Y";
  Game.InternetHostActive = "Y";
  EXPECT_TRUE(GameFormQueryUnload());
  // The set-up's league type is what leads to a snapshot here, in contrast to the exhibition
  // above.
  EXPECT_EQ(Game.SavedGameLabel, "");  // the snapshot routine took its label
  EXPECT_NE(test::Messages().log[0].text.find(
                " Exhibition games between teams from different folders can not be saved."),
            std::string::npos);
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  EXPECT_EQ(InternetLink.Sent[0].first, ChatRoute);
  EXPECT_EQ(InternetLink.Sent[0].second, "Your opponent has disconnected!");
  EXPECT_EQ(Game.InternetHostActive, "N");
}

TEST_F(GameWindowLife, ShowingTheWindowAsksTheOpener) {
  // Only the request to the opener is recorded; no window is built in this test.
  ShowGameWindow();
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"GAMEFORM"});
}

}  // namespace
}  // namespace gv

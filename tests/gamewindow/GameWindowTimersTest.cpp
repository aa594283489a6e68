// The game window's timers without a display: the play clock's count, pauses and expiry,
// the spectator step and its pause button, the "Clock Running" blink and the crowd's level.
#include <gtest/gtest.h>

#include <string>

#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowTimers.h"
#include "coaching/PlayCallingServices.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "narration/NarrationLines.h"
#include "reports/ReportPage.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The set-up meets every condition under which the clock counts, so a test can spoil exactly one
// of them and know what stopped it.
class PlayClock : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.PlayClockInUse = "Y";
    // Seven leaves room for both sides of the five-second limit: the first tick gives 6 and the
    // second 5.
    Game.PlayClockSeconds = 7;
    GameForm.At("OffenseFrame").Visible = true;
    GameForm.At("DefenseFrame").Visible = false;
    GameForm.At("HidePicture").Visible = false;
    GameForm.At("MatchupPicture").Visible = false;
    GameForm.At("PlayClockLabel").Visible = true;
    // Replaces the play itself with a counter, so an expiry can be seen without running a play.
    PlayCalling.ProcessPlayCall = [this] { ++calls; };
  }
  int calls = 0;
  static const FormControl& Label() { return GameForm.At("PlayClockLabel"); }
};

TEST_F(PlayClock, ATickCountsOneSecondDown) {
  PlayClockTick();
  EXPECT_EQ(Game.PlayClockSeconds, 6);
  EXPECT_EQ(Label().Caption, " :06 ");
  EXPECT_EQ(PlayClockCaption(25), " :25 ");
  EXPECT_EQ(calls, 0);
}

TEST_F(PlayClock, TheLastFiveSecondsCloseTheWindowsOverTheGame) {
  ReportWindow.ReportWindowOpen = 1;
  Game.SetupWindowOpen = 1;
  PlayClockTick();  // 7 -> 6: still open
  EXPECT_EQ(ReportWindow.ReportWindowOpen, 1);
  PlayClockTick();  // 6 -> 5
  EXPECT_EQ(ReportWindow.ReportWindowOpen, 0);
  EXPECT_EQ(Game.SetupWindowOpen, 0);
  ASSERT_NE(HeadlessUi(), nullptr);
  EXPECT_EQ(HeadlessUi()->log.back(), "CloseWindowsOverGame");
}

TEST_F(PlayClock, TheOffenseRunningOutIsADelayForBothCalls) {
  // The next tick takes the count from 1 to 0, which is the expiry.
  Game.PlayClockSeconds = 1;
  // A line left over from before shows that the expiry empties the narration: the count must be 0
  // afterwards.
  OpenNarrationLine("old line");
  PlayClockTick();
  EXPECT_EQ(Game.OffensePlayCall, "DELAY");
  EXPECT_EQ(Game.DefensiveCall, "DELAY");
  EXPECT_EQ(Game.SpecialTeamsChoice, 1);
  EXPECT_EQ(Narration.NarrationLineCount, 0);
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  EXPECT_EQ(calls, 1);
}

TEST_F(PlayClock, TheDefenseRunningOutCallsBasic) {
  // Only the defence's call is filled in here; the offence has already chosen, so this is no
  // delay.
  Game.PlayboxState = "DEFENSE";
  Game.PlayClockSeconds = 1;
  PlayClockTick();
  EXPECT_EQ(Game.DefensiveCall, "BASIC");
  EXPECT_EQ(Game.SpecialTeamsChoice, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(PlayClock, AnExpiryDuringTheCallItStartedDoesNothing) {
  Game.PlayClockSeconds = 1;
  PlayCalling.ProcessPlayCall = [this] {
    ++calls;
    Game.PlayboxState = "OFFENSE";
    Game.PlayClockSeconds = 1;
    PlayClockTick();  // the play lets a tick run
  };
  PlayClockTick();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Game.PlayClockSeconds, 1);
}

TEST_F(PlayClock, ATimeoutPausesTheClockWithItsTip) {
  Game.TimeoutClockPause = 1;
  PlayClockTick();
  EXPECT_EQ(Label().Caption, " Timeout ");
  EXPECT_EQ(Label().ToolTip, "Clock is paused for timeout.");
  EXPECT_EQ(Game.PlayClockSeconds, 7);
}

TEST_F(PlayClock, NothingCountsWhereTheClockStandsStill) {
  // Plain function pointers suffice because the lambdas capture nothing and change only program
  // state.
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"kick return", [] { Game.PlayboxState = "KICKRETURN"; }},
      {"not our turn", [] { Game.LocalTurnToAct = "N"; }},
      {"label hidden", [] { GameForm.At("PlayClockLabel").Visible = false; }},
      {"after a touchdown", [] { Game.TouchdownScored = "Y"; }},
      {"clock not in use", [] { Game.PlayClockInUse = "N"; }},
      {"instant", [] { Game.InstantGame = "Y"; }},
      {"no panel", [] { GameForm.At("OffenseFrame").Visible = false; }},
  };
  for (const Case& c : cases) {
    // Each case spoils one condition, so the whole state is reset and set up again first;
    // otherwise the earlier cases would keep the clock still by themselves.
    ResetProgramState();
    SetUp();
    c.set();
    PlayClockTick();
    EXPECT_EQ(Game.PlayClockSeconds, 7) << c.what;
    EXPECT_EQ(calls, 0) << c.what;
  }
}

TEST_F(PlayClock, ANegativeClockReadsZeroAndCallsNothing) {
  // Already below zero, the clock is past its expiry, so the tick must not start a play a second
  // time.
  Game.PlayClockSeconds = -1;
  PlayClockTick();
  EXPECT_EQ(Label().Caption, " :00 ");
  EXPECT_EQ(calls, 0);
}

// ---- The spectator step ----

class Spectator : public ::testing::Test {
 protected:
  // A computer game under way with the panel shown and the button reading "Pause": together these
  // let a tick step the game.
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    ProgramSettings.ComputerGameSpeed = "REGULAR";
    Game.ResumedGame = "Y";
    Game.PlayboxState = "OFFENSE";
    GameForm.At("SpectatorPicture").Visible = true;
    GameForm.At("SpectatorPauseCommand").Caption = "Pause";
    Engine.SetPlaybox = [this] { ++steps; };
  }
  int steps = 0;
};

TEST_F(Spectator, EachTickStepsTheGameOnceWhileTheButtonReadsPause) {
  SpectatorTick();
  SpectatorTick();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(Game.SpectatorPaused, "N");
}

TEST_F(Spectator, NoStepWhileTheRefereeWindowIsUp) {
  // The registered function reads this variable by reference, so changing it here closes the
  // window for the next tick. The registration must be cleared before the variable goes out of
  // scope.
  bool up = true;
  RegisterWindow("REFEREE", {[] {}, [&] { return up; }});
  SpectatorTick();
  EXPECT_EQ(steps, 0);
  up = false;
  SpectatorTick();
  EXPECT_EQ(steps, 1);
  ClearRegisteredWindows();
}

TEST_F(Spectator, PauseHandsBothSidesToTheUserAndContinueStepsAtOnce) {
  SpectatorPauseCommand();
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
  EXPECT_EQ(GameForm.At("SpectatorPauseCommand").Caption, "Continue");
  SpectatorTick();
  EXPECT_EQ(steps, 0);
  // The step comes from the button itself, with no tick in between, so the game moves on at once.
  SpectatorPauseCommand();
  EXPECT_EQ(Session.CoachType[1], "C");
  EXPECT_EQ(Session.CoachType[2], "C");
  EXPECT_EQ(GameForm.At("SpectatorPauseCommand").Caption, "Pause");
  EXPECT_EQ(steps, 1);
}

TEST_F(Spectator, TheButtonDoesNothingDuringATry) {
  Game.PlayboxState = "EXTRAPOINTDEFENSE";
  SpectatorPauseCommand();
  EXPECT_EQ(GameForm.At("SpectatorPauseCommand").Caption, "Pause");
  EXPECT_EQ(Session.CoachType[1], "C");
}

// The step after the final whistle is the one that finishes the game; after it the hidden
// panel takes no more steps.
TEST_F(Spectator, AtTheFinalWhistleThePanelGoesAndOneMoreStepFinishesTheGame) {
  Game.GameOver = "Y";
  SpectatorTick();
  EXPECT_FALSE(GameForm.At("SpectatorPicture").Visible);
  EXPECT_EQ(steps, 1);
  SpectatorTick();
  EXPECT_EQ(steps, 1);
}

TEST_F(Spectator, AStepArrivingDuringAStepDoesNothing) {
  Engine.SetPlaybox = [this] {
    ++steps;
    SpectatorTick();
  };
  SpectatorTick();
  EXPECT_EQ(steps, 1);
}

// ---- The "Clock Running" blink ----

struct BlinkCase {
  int quarter, seconds;
  bool clockStopped, blinks;
};
class ClockRunningBlink : public ::testing::TestWithParam<BlinkCase> {};

// The tick returns how long to wait before the next one, in milliseconds, or 0 when the label is
// not to blink. One full cycle is 200 hidden plus 600 shown.
TEST_P(ClockRunningBlink, BlinksOnlyLateInTheSecondFourthAndOvertime) {
  const BlinkCase c = GetParam();
  Session.GameSessionActive = "Y";
  Game.GameQuarter = c.quarter;
  Game.QuarterSecondsLeft = c.seconds;
  Game.ClockStopped = c.clockStopped ? "Y" : "N";
  FormControl& label = GameForm.At("ClockRunningLabel");
  // The label starts green and visible, so the first tick of a blinking case has to hide it and a
  // quiet case has to leave it as it is.
  label.BackColor = ClockRunningGreen;
  label.Visible = true;
  const int first = ClockRunningTick();
  if (!c.blinks) {
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(label.Visible);
    return;
  }
  EXPECT_EQ(first, 200);  // hidden: back in 200 ms
  EXPECT_FALSE(label.Visible);
  EXPECT_FALSE(GameForm.At("DefenseClockRunningLabel").Visible);
  EXPECT_EQ(ClockRunningTick(), 600);  // shown: for 600 ms
  EXPECT_TRUE(label.Visible);
}

// The limit is 150 seconds and includes it: 150 blinks and 151 does not. Quarters 1 and 3 stay
// quiet even at 100 seconds, as does a stopped clock in the fourth.
INSTANTIATE_TEST_SUITE_P(Clock, ClockRunningBlink,
                         ::testing::Values(BlinkCase{4, 150, false, true}, BlinkCase{5, 100, false, true},
                                           BlinkCase{2, 150, false, true}, BlinkCase{4, 151, false, false},
                                           BlinkCase{3, 100, false, false}, BlinkCase{1, 100, false, false},
                                           BlinkCase{4, 100, true, false}));

// ---- The crowd's level ----

struct CrowdCase {
  int quarter, seconds, visitor, home;
  double level;
};
class CrowdLevel : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(CrowdLevel, RisesWithTheHomeLeadLateInTheGame) {
  const CrowdCase c = GetParam();
  Game.GameQuarter = c.quarter;
  Game.QuarterSecondsLeft = c.seconds;
  Game.TeamScore[1] = c.visitor;
  Game.TeamScore[2] = c.home;
  // The expected levels are rounded to four places, hence the tolerance.
  EXPECT_NEAR(CrowdLevelFactor(), c.level, 0.0001);
}

// The figures fit a base of 0.7 multiplied by 1 + lead / 200, once in the third quarter, twice in
// the fourth and three times below 300 seconds there. A lead of 12 gives 0.7 * 1.06 = 0.742; a
// lead of 15 gives 0.7 * 1.075 squared = 0.8089, and cubed 0.8696. A lead of 8, a home side
// behind, or the first quarter leaves the base.
INSTANTIATE_TEST_SUITE_P(Score, CrowdLevel,
                         ::testing::Values(CrowdCase{1, 500, 0, 30, 0.7}, CrowdCase{3, 500, 20, 3, 0.7},
                                           CrowdCase{3, 500, 0, 12, 0.742}, CrowdCase{3, 500, 0, 8, 0.7},
                                           CrowdCase{4, 299, 0, 15, 0.8696}, CrowdCase{4, 300, 0, 15, 0.8089}));

}  // namespace
}  // namespace gv

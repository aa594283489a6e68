// Timeouts around the snap and the end of a zoom.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLog.h"
#include "engine/Timeouts.h"
#include "engine/ZoomEnd.h"
#include "engine/ZoomState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// New York (NYG) has the ball against Boston (BOS), both with three timeouts.
void Snap(int quarter, int secondsLeft) {
  // The reset comes first because everything below is written into the cleared state. A test that
  // needs other values must set them after calling Snap.
  ResetProgramState();
  League.SlotTeamNumber[1] = 7;
  League.SlotTeamNumber[2] = 8;
  League.SlotTeam[1].LocationName = "New York";
  League.SlotTeam[1].Abbreviation = "NYG";
  League.SlotTeam[2].LocationName = "Boston";
  League.SlotTeam[2].Abbreviation = "BOS";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.GameQuarter = quarter;
  Game.QuarterSecondsLeft = secondsLeft;
  Game.TimeoutsLeft.Fill(3);
  Game.PlayCategory = 1;
  Game.InstantGame = "N";
  // "C" marks a side run by the computer and "H" one run by a person. Both start as "C", so a test
  // about a human coach overrides only the side it needs.
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  // These hooks are replaced with empty functions, so a timeout that calls them does no fatigue or
  // formation work here.
  Engine.UpdateFatigueMeters = [] {};
  Engine.RecordPlayFormationNames = [] {};
}

TEST(DefenseTimeoutBeforeSnap, APlayerNotReadyRunsOffTheDrawButKeepsTheClockMarks) {
  // The run-off is the drawn number, cut so that the clock stops one second short of the next
  // mark, which is 120 seconds or zero. From 125 a draw of 9 is cut to 4 and leaves 121; from 5 a
  // draw of 7 is cut to 4 and leaves 1. From 121 nothing may run off, while 150 has room for the
  // full 10.
  struct Case {
    int secondsLeft, drawn, expectedRunoff, expectedClock;
  } cases[] = {{125, 9, 4, 121}, {5, 7, 4, 1}, {5, 5, 4, 1}, {5, 4, 4, 1}, {5, 3, 3, 2}, {150, 10, 10, 140}, {121, 3, 0, 121}};
  for (const Case& c : cases) {
    Snap(4, c.secondsLeft);
    Game.PlayerNotReady = 1;
    {
      ScriptedDiceScope dice;
      dice->ExpectRoll(10, c.drawn);
      TakeDefenseTimeoutBeforeSnap();
    }
    EXPECT_EQ(Game.TimeoutRunoffSeconds, c.expectedRunoff) << c.secondsLeft << " " << c.drawn;
    EXPECT_EQ(Game.QuarterSecondsLeft, c.expectedClock) << c.secondsLeft << " " << c.drawn;
    // PlayStartClock holds the time before the run-off, so it differs from QuarterSecondsLeft
    // whenever seconds were taken.
    EXPECT_EQ(Game.PlayStartClock, c.secondsLeft);
  }
}

TEST(DefenseTimeoutBeforeSnap, StopsTheClockTakesATimeoutAndLogsTheEvent) {
  Snap(2, 300);
  // These four fields start away from their expected results, so the checks below prove that the
  // timeout itself resets them.
  Game.NoHuddleOn = "Y";
  Game.OffenseTempo = 1;
  Game.PlayboxState = "DEFENSE";
  Game.PlayCanceled = 1;
  {
    ScriptedDiceScope dice;  // a ready offence: no run-off, no draw
    TakeDefenseTimeoutBeforeSnap();
  }
  EXPECT_EQ(Game.QuarterSecondsLeft, 300);
  EXPECT_EQ(Game.ClockStopped, "Y");
  EXPECT_EQ(Game.TimeoutsLeft[2], 2);
  EXPECT_EQ(Game.TimeoutsLeft[1], 3);
  EXPECT_EQ(Game.TimeoutJustCalled[2], 1);
  EXPECT_EQ(Game.NoHuddleOn, "N");
  EXPECT_EQ(Game.OffenseTempo, 0);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(Game.PlayCanceled, 0);
  ASSERT_EQ(Narration.NarrationLineCount, 1);
  // The count in the line is the one left after this timeout is charged: three less one gives 2.
  EXPECT_EQ(Narration.NarrationLines[1], "Boston calls time,2 remaining");
  const BoxTextLine& entry = CurrentPlayLogEntry();
  // The summary names the offence first and then the defence, so it does not tell which side
  // called the timeout.
  EXPECT_EQ(entry.Summary, "NYG BOS Timeout");
  EXPECT_EQ(entry.Personnel, "");
  EXPECT_EQ(entry.Front, "");
}

TEST(OffenseTimeoutBeforeSnap, AComputerOffenceLateInTheQuarterNamesTheSecondsLeft) {
  Snap(4, 8);
  // The run-off is already set when the offence calls time and is taken off first: 8 less 2 gives
  // the 6 seconds named in the line.
  Game.TimeoutRunoffSeconds = 2;
  auto ui = std::make_shared<HeadlessGameUi>();
  SetGameUi(ui);
  // A line is already open here, and the timeout text must take its place rather than be added to
  // it.
  OpenNarrationLine("they line up");
  TakeOffenseTimeoutBeforeSnap();
  EXPECT_EQ(Game.QuarterSecondsLeft, 6);
  EXPECT_EQ(CurrentLineText(), "NYG calls time with 6 seconds remaining");
  EXPECT_EQ(Game.TimeoutsLeft[1], 2);
  ASSERT_FALSE(ui->log.empty());
  EXPECT_EQ(ui->log.back(), "ShowTimeoutLabel 1: NYG calls time with 6 seconds remaining ");
  SetGameUi(nullptr);
}

TEST(OffenseTimeoutBeforeSnap, AHumanOffenceWithoutRunoffGetsTheUsualLineAlone) {
  Snap(4, 8);
  // Only the coach type and the run-off differ from the test above. With 8 seconds left the
  // wording is still the usual one with the timeouts remaining, and the clock stays put.
  Session.CoachType[1] = "H";
  Game.TimeoutRunoffSeconds = 0;
  OpenNarrationLine("old line");
  TakeOffenseTimeoutBeforeSnap();
  ASSERT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(Narration.NarrationLines[1], "New York calls time,2 remaining");
  EXPECT_EQ(Game.QuarterSecondsLeft, 8);
}

TEST(OfferDefenseTimeout, NoOfferWhileTheClockIsStoppedOrWithoutTimeouts) {
  // A human defence at 100 seconds of the fourth quarter would normally be asked, so each variant
  // adds a single reason to refuse: a stopped clock, no timeouts left, or an injury timeout.
  for (int variant = 0; variant < 3; ++variant) {
    Snap(4, 100);
    Session.CoachType[2] = "H";
    Game.PlayboxState = "OFFENSE";
    Game.ClockStopped = variant == 0 ? "Y" : "N";
    if (variant == 1) Game.TimeoutsLeft[2] = 0;
    if (variant == 2) Game.InjuryTimeout = 1;
    int asked = 0;
    Engine.SetPlaybox = [&] { ++asked; };
    OfferDefenseTimeoutOption();
    EXPECT_EQ(asked, 0) << variant;
    EXPECT_EQ(Game.PlayboxState, "OFFENSE") << variant;
  }
}

TEST(OfferDefenseTimeout, AHumanDefenceIsAskedLateInTheHalfOrWhenItWantsOne) {
  // Time alone brings the question in quarters 2, 4 and 5, and only below 180 seconds: 179 asks
  // and 180 does not. Quarters 1 and 3 ask only when a timeout is wanted, even with 500 seconds
  // left.
  struct Case {
    int quarter, secondsLeft;
    const char* wanted;
    bool asked;
  } cases[] = {{2, 179, "N", true}, {2, 180, "N", false}, {4, 100, "N", true}, {5, 50, "N", true},
               {1, 100, "N", false}, {3, 100, "N", false}, {3, 500, "Y", true}};
  for (const Case& c : cases) {
    Snap(c.quarter, c.secondsLeft);
    Session.CoachType[2] = "H";
    Game.PlayboxState = "OFFENSE";
    Game.TimeoutWanted[2] = c.wanted;
    std::string stateAsked;
    // The hook copies the state at the moment it is called, which proves that the option state is
    // set before the play box is refreshed. The string stays empty if nobody is asked.
    Engine.SetPlaybox = [&] { stateAsked = Game.PlayboxState; };
    OfferDefenseTimeoutOption();
    EXPECT_EQ(stateAsked, c.asked ? "DEFENSE-TIME-OPTION" : "") << c.quarter << " " << c.secondsLeft;
  }
}

// A computer defence decides at once and the play's own sequencer goes on afterwards: no
// further snap may start before this play is wrapped up.
TEST(OfferDefenseTimeout, AComputerDefenceDecidesWithoutStartingTheNextSnap) {
  struct Case { int quarter, seconds, down, toGo, goal, visitor, home; bool takes; };
  // The defence is side 2, whose score is the last number. It takes time on third and 12 in a tied
  // game, declines on first and 10 at the 40, and takes it when trailing 14 to 10 with 80 seconds
  // left.
  for (const Case& c : {Case{2, 100, 3, 12, 75, 0, 0, true}, Case{2, 100, 1, 10, 40, 0, 0, false},
                        Case{4, 80, 1, 10, 60, 14, 10, true}}) {
    Snap(c.quarter, c.seconds);
    Game.PlayboxState = "OFFENSE";
    Game.ClockStopped = "N";
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.YardsToGo = static_cast<int16_t>(c.toGo);
    Game.YardsToGoal = static_cast<int16_t>(c.goal);
    Game.GameSecondsLeft = c.seconds;
    Game.TeamScore[1] = c.visitor;
    Game.TeamScore[2] = c.home;
    int continued = 0;
    Engine.SetPlaybox = [&] { ++continued; };
    OfferDefenseTimeoutOption();
    EXPECT_EQ(continued, 0) << c.quarter << " " << c.seconds;
    EXPECT_EQ(Game.PlayboxState, "OFFENSE");
    EXPECT_EQ(Game.TimeoutsLeft[2], c.takes ? 2 : 3) << c.quarter << " " << c.seconds;
    EXPECT_EQ(Game.ClockStopped, c.takes ? "Y" : "N");
  }
}

TEST(DefenseTimeoutAfterPlay, TakesOneTimeoutNeverBelowZeroAndFilmsTheLine) {
  Snap(4, 90);
  Game.TimeoutsLeft[2] = 1;
  auto ui = std::make_shared<HeadlessGameUi>();
  SetGameUi(ui);
  TakeDefenseTimeoutAfterPlay();
  ASSERT_FALSE(ui->log.empty());
  // The search skips the start of the log entry and checks only the text after the colon,
  // including its trailing space.
  EXPECT_NE(ui->log.back().find(": Boston calls time,0 remaining "), std::string::npos) << ui->log.back();
  SetGameUi(nullptr);
  EXPECT_EQ(Game.TimeoutsLeft[2], 0);
  EXPECT_EQ(Game.ClockStopped, "Y");
  EXPECT_EQ(Game.TimeoutClockPause, 1);
  EXPECT_EQ(Game.PlayClockSeconds, 999);
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "NYG BOS Timeout");
  // The second call starts with no timeouts, and the count must stay at 0 instead of going to -1.
  Game.TimeoutsLeft[2] = 0;
  TakeDefenseTimeoutAfterPlay();
  EXPECT_EQ(Game.TimeoutsLeft[2], 0);
}

// ---- Zoom end ----

void Zooming(const std::string& target) {
  // Snap must run first, since its reset would wipe the zoom fields set below. It also leaves both
  // sides on "C", so side 1 returning to "H" shows that the saved coach types were restored.
  Snap(3, 100);
  Game.ZoomTarget = target;
  Game.SavedCoachType[1] = "H";
  Game.SavedCoachType[2] = "C";
  Game.SpeedBeforeZoom = "REGULAR";
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  Game.InstantGame = "Y";
  Game.SavedTeamLoopIndex = 12;
  Game.TeamLoopIndex = 0;
  Game.ResumedGame = "N";
  // The zoom's start handed both sides to the computer.
  ZoomStart.HandedToComputer = 1;
}

TEST(ZoomEnd, ATimeMarkEndsAtTheFirstClockStepAtOrBelowIt) {
  // A numeric target is compared with GameSecondsLeft, not with the quarter clock: 901 keeps the
  // zoom running and 900 ends it.
  Zooming("900");
  Game.GameSecondsLeft = 901;
  EndZoomAtTimeMark();
  EXPECT_EQ(Game.ZoomTarget, "900");
  EXPECT_TRUE(test::Messages().log.empty());

  Game.GameSecondsLeft = 900;
  EndZoomAtTimeMark();
  EXPECT_EQ(Game.ZoomTarget, "N");
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Zoom complete!");
  EXPECT_EQ(test::Messages().log[0].title, "Zoom complete!");
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "C");
  EXPECT_EQ(ProgramSettings.ComputerGameSpeed, "REGULAR");
  EXPECT_EQ(Game.InstantGame, "N");
  // The loop index was 0 during the zoom and 12 when saved, so 12 here can only come from the
  // restore.
  EXPECT_EQ(Game.TeamLoopIndex, 12);
  EXPECT_EQ(Game.ResumedGame, "Y");
}

TEST(ZoomEnd, ASituationalTargetEndsOnlyWhenTheGameClockRunsOut) {
  // This target is not a number, so no clock value above zero can match it; one second left still
  // keeps the zoom alive.
  Zooming("RED ZONE");
  Game.GameSecondsLeft = 1;
  EndZoomAtTimeMark();
  EXPECT_EQ(Game.ZoomTarget, "RED ZONE");
  Game.GameSecondsLeft = 0;
  EndZoomAtTimeMark();
  EXPECT_EQ(Game.ZoomTarget, "N");
}

TEST(ZoomEnd, ADriveZoomAtTheClockStepEndsWhenTheOtherSideHasTheBallOrAKickIsNext) {
  Zooming("DRIVE-1");
  Game.OffenseSide = 1;
  Game.PlayboxState = "OFFENSE";
  EndZoomAtTimeMark();
  EXPECT_EQ(Game.ZoomTarget, "DRIVE-1");
  // Side 1 still has the ball, so the coming kickoff alone ends the zoom.
  Game.PlayboxState = "KICKOFF";
  EndZoomAtTimeMark();
  EXPECT_EQ(Game.ZoomTarget, "N");
}

TEST(CheckZoomComplete, TurnsThePlayBoxBackAndStopsTheSnapWhenTheDriveEnds) {
  // When the drive ends, the state is turned to the offence's view of the same play: KICKRETURN
  // becomes KICKOFF and PUNTRETURN becomes PUNT. The first case, with side 1 still on offence,
  // must leave the state untouched.
  struct Case {
    int offense;
    const char* state;
    int reached;
    const char* stateAfter;
  } cases[] = {{1, "OFFENSE", 0, "OFFENSE"},
               {2, "DEFENSE", 1, "OFFENSE"},
               {1, "KICKRETURN", 1, "KICKOFF"},
               {2, "PUNTRETURN", 1, "PUNT"}};
  for (const Case& c : cases) {
    Zooming("DRIVE-1");
    // Zooming leaves this at "N", under which CheckZoomComplete does nothing, so it has to be "Y"
    // for these cases.
    Game.ResumedGame = "Y";
    Game.OffenseSide = c.offense;
    Game.PlayboxState = c.state;
    Game.SetupWindowOpen = 1;
    Game.VideoRunning = 1;
    CheckZoomComplete();
    EXPECT_EQ(Game.ZoomReached, c.reached) << c.state;
    EXPECT_EQ(Game.PlayboxState, c.stateAfter) << c.state;
    if (c.reached == 1) {
      EXPECT_EQ(Game.ZoomTarget, "N");
      EXPECT_EQ(Game.SetupWindowOpen, 0);
      EXPECT_EQ(Game.VideoRunning, 0);
    }
  }
}

TEST(CheckZoomComplete, DoesNothingBeforeTheGameWindowStartedTheGame) {
  Zooming("DRIVE-2");
  // Side 1 having the ball would otherwise end a DRIVE-2 zoom, so only ResumedGame at "N" holds it
  // back. ZoomReached keeping its 1 shows that the flag is not cleared either.
  Game.OffenseSide = 1;
  Game.ZoomReached = 1;
  CheckZoomComplete();
  EXPECT_EQ(Game.ZoomTarget, "DRIVE-2");
  EXPECT_EQ(Game.ZoomReached, 1);
}

}  // namespace
}  // namespace gv

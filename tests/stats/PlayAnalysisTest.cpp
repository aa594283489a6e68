// The play tracker, the stat-check counters and the analysis rows of passers, receivers and
// runners.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueState.h"
#include "stats/TeamStatTables.h"
#include "stats/PlayAnalysis.h"
#include "stats/PlayStatistics.h"
#include "stats/PlayStatsState.h"

namespace gv {
namespace {

// Except for the direct check of RunAnalysisRow, the tests describe a snap with SetRun or SetPass,
// override single Game fields, let UpdatePlayStats book it and read the tallies it leaves. The
// overrides have to come after SetRun or SetPass, which write the calls, the carrier and the yards
// themselves. Results are read from the players' arrays in League, the trackers in Formulas and
// the stat-check counters in PlayStats. These three helpers fix side 1 and the fixture's passer 6,
// target 2 and runner 1, so a tally of another player is read from League directly.
PlayerExtraStats& Passer(int set) { return League.SlotPlayerExtraStats[set][1][6]; }
PlayerStatArrays& Target(int set) { return League.SlotPlayerStatArrays[set][1][2]; }
PlayerStatArrays& Runner(int set) { return League.SlotPlayerStatArrays[set][1][1]; }

class AnalysisTest : public ::testing::Test {
 protected:
  // SetUpPlay begins with ResetProgramState, so every count below starts from a fresh program
  // state and not from the test before.
  void SetUp() override { SetUpPlay(); }
};

TEST_F(AnalysisTest, ThirdDownCompletionInTheFourthQuarterIsBookedInThreeRowsOfBothSets) {
  SetPass("SHORT", "C", 9);
  Game.CurrentDown = 3;
  Game.YardsToGo = 4;
  Game.GameQuarter = 4;
  UpdatePlayStats();
  for (int set : {ReplayStatSet, GameStatSet}) {
    for (int row = 1; row <= 10; ++row) {
      // One throw is booked in several rows at once: SHORT belongs to depth row 2, and the down
      // and the quarter add their own rows. The rows overlap, so they must not be summed: the 9
      // yards would come out as 27.
      const bool booked = row == 2 || row == PassRowThirdDown || row == PassRowFourthQuarter;
      EXPECT_EQ(Passer(set).ExtraArrayA[row], booked ? 1 : 0) << set << " " << row;
      EXPECT_EQ(Passer(set).ExtraArrayB[row], booked ? 1 : 0) << set << " " << row;
      EXPECT_EQ(Passer(set).ExtraArrayC[row], booked ? 9 : 0) << set << " " << row;
      EXPECT_EQ(Target(set).StatArrayA[row], booked ? 1 : 0) << set << " " << row;
      EXPECT_EQ(Target(set).StatArrayB[row], booked ? 1 : 0) << set << " " << row;
      // A counts the throws at the target, B his catches and C his yards, parallel to the passer's
      // A, B and C.
      EXPECT_EQ(Target(set).StatArrayC[row], booked ? 9 : 0) << set << " " << row;
    }
  }
}

TEST_F(AnalysisTest, OvertimeIsNoFourthQuarter) {
  SetPass("SHORT", "X", 0);
  Game.GameQuarter = 5;
  UpdatePlayStats();
  EXPECT_EQ(Passer(GameStatSet).ExtraArrayA[PassRowFourthQuarter], 0);
  // The attempt in depth row 2 proves that the snap was booked, so the zero above comes from the
  // quarter and not from a skipped play.
  EXPECT_EQ(Passer(GameStatSet).ExtraArrayA[2], 1);
}

TEST_F(AnalysisTest, SackCountsInTheSackRowAndInNoAttempt) {
  SetPass("LONG", "K", -6);
  Game.SackerSlot = 25;
  Game.CurrentDown = 3;
  UpdatePlayStats();
  for (int set : {ReplayStatSet, GameStatSet}) {
    // Array F holds the sacks. LONG files this one in row 4, and third down repeats it in the
    // third-down row.
    EXPECT_EQ(Passer(set).ExtraArrayF[4], 1);
    EXPECT_EQ(Passer(set).ExtraArrayF[PassRowThirdDown], 1);
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(Passer(set).ExtraArrayA[row], 0) << row;
  }
}

TEST_F(AnalysisTest, InterceptionAndUnknownPassCallsUseTheMiscRow) {
  SetPass("PLAYACTION", "I", 0);
  Game.InterceptorSlot = 30;
  UpdatePlayStats();
  // PLAYACTION names no depth, so its attempt falls into row 6, and the interception in E stays on
  // that same row.
  EXPECT_EQ(Passer(GameStatSet).ExtraArrayA[6], 1);
  EXPECT_EQ(Passer(GameStatSet).ExtraArrayE[6], 1);
}

TEST_F(AnalysisTest, RunRowsFollowTheCall) {
  const struct {
    const char* call;
    int row;
  } cases[] = {{"DIVE", 1}, {"DRAW", 2}, {"DELAYDRAW", 2}, {"TRAP", 3}, {"OFFTACKLE", 4},
               {"SWEEP", 5}, {"PITCH", 6}, {"QBSNEAK", 7}, {"SCRAMBLE", 7}};
  for (const auto& c : cases) EXPECT_EQ(RunAnalysisRow(c.call), c.row) << c.call;
}

TEST_F(AnalysisTest, RunRowCountsYardsGainsAndTouchdowns) {
  SetRun("TRAP", 0);
  Game.YardsToGoal = 0;
  Game.TouchdownScored = "Y";
  UpdatePlayStats();
  SetRun("TRAP", 6);
  // SetRun leaves TouchdownScored and YardsToGoal alone, so the second snap sets them back by
  // hand.
  Game.TouchdownScored = "N";
  Game.YardsToGoal = 75;
  UpdatePlayStats();
  for (int set : {ReplayStatSet, GameStatSet}) {
    EXPECT_EQ(Runner(set).StatArrayE[3], 2);
    // The yards are 0 + 6. The scoring run adds nothing here, and it is no gain in H either.
    EXPECT_EQ(Runner(set).StatArrayF[3], 6);
    EXPECT_EQ(Runner(set).StatArrayH[3], 1);
    EXPECT_EQ(Runner(set).StatArrayG[3], 1);
  }
}

TEST_F(AnalysisTest, RunsOfARowStopAt251) {
  const struct {
    // The last case shows a clamp and not just a skipped increment: a row that already holds 255
    // is brought down to 251.
    int before, after;
  } cases[] = {{249, 250}, {250, 251}, {251, 251}, {255, 251}};
  for (const auto& c : cases) {
    // Each case needs its own reset, and the starting counts must be written after it.
    SetUpPlay();
    SetRun("DIVE", 2);
    Runner(GameStatSet).StatArrayE[1] = static_cast<uint8_t>(c.before);
    Runner(GameStatSet).StatArrayH[1] = 255;
    UpdatePlayStats();
    EXPECT_EQ(Runner(GameStatSet).StatArrayE[1], c.after) << c.before;
    EXPECT_EQ(Runner(GameStatSet).StatArrayH[1], 255);  // gains are not raised at 255
  }
}

TEST_F(AnalysisTest, PassAttemptsOfADepthRowStopAt251ButThirdDownRowsDoNot) {
  SetPass("BOMB", "X", 0);
  Game.CurrentDown = 3;
  Passer(GameStatSet).ExtraArrayA[5] = 251;
  // The same array takes 401 in this row, so the limit of 251 is a rule for the depth rows and not
  // a limit of the storage.
  Passer(GameStatSet).ExtraArrayA[PassRowThirdDown] = 400;
  UpdatePlayStats();
  EXPECT_EQ(Passer(GameStatSet).ExtraArrayA[5], 251);
  EXPECT_EQ(Passer(GameStatSet).ExtraArrayA[PassRowThirdDown], 401);
}

TEST_F(AnalysisTest, HookAndLateralTouchdownRowGoesToTheLateralReceiver) {
  SetPass("MEDIUM", "C", 30);
  Game.PassRoute = "LADDER";
  Game.PassDepth = 12;
  Game.LateralReceiver = 3;
  Game.YardsToGoal = 30;
  Game.TouchdownScored = "Y";
  UpdatePlayStats();
  EXPECT_EQ(Target(GameStatSet).StatArrayB[3], 1);
  // The target keeps all 30 yards in his analysis row, although the pass was caught at 12. Only
  // the touchdown moves to lateral receiver 3.
  EXPECT_EQ(Target(GameStatSet).StatArrayC[3], 30);
  EXPECT_EQ(Target(GameStatSet).StatArrayD[3], 0);
  EXPECT_EQ(League.SlotPlayerStatArrays[GameStatSet][1][3].StatArrayD[3], 1);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][3].ReceivingTouchdowns, 1);
}

// ---- Tracker and stat-check counters ----

TEST_F(AnalysisTest, ScrambleCountsAsAPassWithThePlayedCallsDepthAndRoute) {
  SetRun("SCRAMBLE", 8);
  // SetRun has just written SCRAMBLE here. The tracker files the snap by the played call and
  // route, so LONG and fly must replace it afterwards.
  Game.PlayedOffenseCall = "LONG";
  Game.PlayedPassRoute = "fly";
  Game.ShotgunFormation = "Y";
  UpdatePlayStats();
  const PlayTracker& t = Formulas.Trackers[1];
  EXPECT_EQ(t.TrackerPlays, 1);
  EXPECT_EQ(t.TrackerRuns, 0);
  EXPECT_EQ(t.TrackerPasses, 1);
  EXPECT_EQ(t.TrackerPassRoutes[4], 1);
  EXPECT_EQ(t.TrackerPassDepthRoutes[4][4], 1);
  EXPECT_EQ(PlayStats.StatCheckPasses, 1);
  EXPECT_EQ(PlayStats.StatCheckRuns, 0);
  EXPECT_EQ(PlayStats.StatCheckShotgunPlays, 1);
  EXPECT_EQ(PlayStats.StatCheckShotgunPasses, 1);
  // Booked as a run in the player's line.
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][1].RushAttempts, 1);
}

TEST_F(AnalysisTest, RunKindsAndExemptCalls) {
  SetRun("OFF TACKLE", 3);
  UpdatePlayStats();
  SetRun("QUICK", 3);
  // A pistol snap counts as a shotgun run in the stat check.
  Game.PistolFormation = 1;
  UpdatePlayStats();
  SetRun("PITCH", 3);
  Game.TrackerExempt = 1;
  Game.PistolFormation = 0;
  UpdatePlayStats();
  const PlayTracker& t = Formulas.Trackers[1];
  EXPECT_EQ(t.TrackerPlays, 3);
  EXPECT_EQ(t.TrackerRuns, 3);
  EXPECT_EQ(t.TrackerRunKinds[2], 1);
  EXPECT_EQ(t.TrackerRunKinds[4], 1);  // the exempt pitch counts only in the totals
  EXPECT_EQ(PlayStats.StatCheckRuns, 3);
  EXPECT_EQ(PlayStats.StatCheckShotgunRuns, 1);
  // Plays are tracked for the side on offence, so side 2 stays at zero.
  EXPECT_EQ(Formulas.Trackers[2].TrackerPlays, 0);
}

TEST_F(AnalysisTest, PassWithoutARouteGroupCountsOnlyAsAPass) {
  SetPass("SHORT", "C", 5);
  // Only the played route changes; PassRoute stays HITCH. LADDER belongs to no route group, so the
  // pass total rises alone.
  Game.PlayedPassRoute = "LADDER";
  UpdatePlayStats();
  const PlayTracker& t = Formulas.Trackers[1];
  EXPECT_EQ(t.TrackerPasses, 1);
  for (int g = 1; g <= TrackerRouteGroupCount; ++g) EXPECT_EQ(t.TrackerPassRoutes[g], 0);
}

TEST_F(AnalysisTest, GamePreparationClearsTheTallies) {
  SetRun("TRAP", 3);
  UpdatePlayStats();
  // Without a count to clear, the zeros below would prove nothing.
  ASSERT_EQ(Formulas.Trackers[1].TrackerRuns, 1);
  // The preparation's two clearings: the trackers and the per-game tallies.
  ClearGamePlayTallies();
  ResetGameTallies();
  EXPECT_EQ(Formulas.Trackers[1].TrackerRuns, 0);
  EXPECT_EQ(Formulas.Trackers[1].TrackerRunKinds[1], 0);
  EXPECT_EQ(TeamStats.TeamRushingAttempts[1], 0);
}

}  // namespace
}  // namespace gv

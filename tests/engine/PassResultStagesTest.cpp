/*
 * Checks the stages that work out a pass result one at a time against the global game state, then
 * runs the whole computation to show that a display estimate leaves the real snap alone. The base
 * fixture fills the globals a stage reads, and Work hands over ready-made rates so that a later
 * stage can be tested without running the set-up stage first. Two derived fixtures wrap single
 * stages in helpers that set the inputs, run the stage and return what came of it. Tests that run
 * the set-up stage or the whole computation seed the dice, while the later stages run under
 * scripted dice. Expected values are mostly differences or ratios between two runs, which isolates
 * one modifier from the rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/SnapCalls.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Target = 10;
// A roster slot that is not the one in lineup slot 6. Tests put it into Game.PasserSlot when the
// thrower must not be the lineup's quarterback.
constexpr int PasserPlayer = 20;
constexpr int Quarterback = 21;

// A pass of 2000 teams on the bench (outside a game session), from midfield, first and ten;
// the target (roster slot 10) is in lineup slot 3 and the quarterback (21) in slot 6.
class PassStagesTest : public ::testing::Test {
 protected:
  // The last test also calls this by hand before each snap, so it has to stay a list of plain
  // assignments that can be repeated.
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "MEDIUM";
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 3;
    Game.YardsToGoal = 50;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.InstantGame = "Y";
    Game.BallCarrier = Target;
    Game.BallCarrierSlot = 3;
    // Despite the field's name this is a roster slot (21), not the lineup slot (6).
    Game.PasserSlot = Quarterback;
    Game.WindDirection = "+";
    Bench.BenchWindDirection = "+";
    League.OffenseLineups[1][3][3] = Target;
    League.OffenseLineups[1][3][6] = Quarterback;
    for (int side : {1, 2}) {
      League.SlotTeam[side].SeasonYear = 2000;
      League.SlotTeam[side].TeamType = "P";
    }
    for (int p : {Target, PasserPlayer, Quarterback}) {
      League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = 150;
      League.FatigueMeter[1][p] = 100;
    }
    League.SlotPlayerIds[1][Target].OffensePosition = "WR";
    LeagueRules.RulesYear = 2000;
    // Era figures are whole percentages, while the rates in PassResultWork are fractions: 60 here
    // corresponds to 0.60 there.
    Era.EraCompletionPercent[1][2000] = 60;
    Era.EraInterceptionPercent[1][2000] = 3;
  }

  // The arguments run completion, interception, sack, scramble. ComputePassResult takes the
  // scramble rate before the sack rate, so the two orders must not be mixed up.
  PassResultWork Work(double c, double i, double k, double r = 0) {
    PassResultWork w;
    w.Attempts = 300;
    w.CompletionRate = c;
    w.InterceptionRate = i;
    w.SackRate = k;
    w.ScrambleRate = r;
    return w;
  }
};

// ---- Set-up and the passer's base rates ----

// The code test that looks at the first letter before the rest agrees with plain equality for
// texts of other lengths, of the same length differing first, last or in the middle, and empty.
TEST(SnapCallTests, SameCodeAndTheCallTestsAgreeWithPlainEquality) {
  const char* const texts[] = {"", "S", "X", "SHORT", "SHORX", "XHORT", "SHXRT", "SHOR", "SHORTS", "MEDIUM",
                               "FAKEPASS-HOLDER", "FAKEPASS-HOLDEX", "BADSNAP-HOLDERRUN", "BADSNAP-KICKERRUN"};
  for (const std::string_view a : texts) {
    for (const std::string_view b : texts) {
      EXPECT_EQ(SameCode(a, b), a == b) << '"' << a << "\" vs \"" << b << '"';
      Game.OffensePlayCall = std::string(a);
      Game.PassRoute = std::string(a);
      // The text under test sits between two fixed codes, so a match is tried at the start, in the
      // middle and at the end of the list.
      EXPECT_EQ(CallIs({"QUICK", b, "LONG"}), a == b || a == "QUICK" || a == "LONG") << a << " " << b;
      EXPECT_EQ(RouteIs({b}), a == b) << a << " " << b;
    }
  }
  Game.OffensePlayCall = "SHORT";
  // An empty list matches nothing, even while a call is set.
  EXPECT_FALSE(CallIs({}));
}

TEST_F(PassStagesTest, APasserWithoutAttemptsStartsFromAQuarterAndATenth) {
  SeedRandom(5);
  PassResultWork w;
  PassResultSetUpStage(w);
  EXPECT_DOUBLE_EQ(Formulas.CompletionSnapshot, 0.25);
  EXPECT_DOUBLE_EQ(Formulas.InterceptionSnapshot, 0.1);
  // The passer's stats hold no attempts, yet the stage leaves a count of 1 rather than 0.
  EXPECT_EQ(w.Attempts, 1);
}

TEST_F(PassStagesTest, ANonQuarterbackWhoNeverRanOrCaughtCompletesFifteenPercentOfTheEraRate) {
  struct Case {
    int rushes;
    double snapshot;
  };
  // No touches: 0.15 x 60 %; a few: the floor of a quarter of the era rate.
  for (const Case& c : {Case{0, 0.09}, Case{5, 0.25}}) {
    SeedRandom(5);
    Game.PasserSlot = PasserPlayer;
    League.SlotPlayerStats[RealStatSet][1][PasserPlayer].RushAttempts = static_cast<int16_t>(c.rushes);
    PassResultWork w;
    PassResultSetUpStage(w);
    // With no rushes the result is 0.15 x 0.60 = 0.09. With 5 rushes it is 0.25, the same value a
    // passer without attempts starts from.
    EXPECT_NEAR(Formulas.CompletionSnapshot, c.snapshot, 1e-9) << c.rushes;
  }
}

TEST_F(PassStagesTest, TrickPassOveruseComesFromTheReplayRateAgainstTheRealOne) {
  Game.OffensePlayCall = "RBPASS";
  Game.PasserSlot = PasserPlayer;
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][PasserPlayer];
  real.PassAttempts = 2;
  real.Games = 4;
  PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][1][PasserPlayer];
  struct Case {
    int attempts, games, level;
  };
  // Per-game rates 0.5 real; replay 6 in 2 games is 2 a game (u about 4), and so on down.
  for (const Case& c : {Case{6, 2, 3}, Case{2, 2, 1}, Case{1, 2, 0}}) {
    // Games stay at 2 and the real figures stay fixed, so the fall from level 3 to 1 to 0 comes
    // from the replay attempts (6, 2, 1) alone.
    replay.PassAttempts = static_cast<int16_t>(c.attempts);
    replay.Games = static_cast<uint8_t>(c.games);
    SeedRandom(3);
    PassResultWork w;
    PassResultSetUpStage(w);
    EXPECT_EQ(Formulas.TrickPlayOveruseLevel, c.level) << c.attempts;
  }
}

TEST_F(PassStagesTest, TheExpectedRunShareStaysWithinTwentyFiveAndSixty) {
  struct Case {
    int rushes, passes, teamPercent;
    double expected;
  };
  // In the first case the era share (100 %) and the team's (75 %) both lie above 60, so the upper
  // limit has to act. In the second they are 0 % and 25 %, which ends on the lower limit. In the
  // third both are 50 % and neither limit matters.
  for (const Case& c : {Case{1000, 0, 75, 60}, Case{0, 1000, 25, 25}, Case{500, 500, 50, 50}}) {
    Era.EraRushAttempts[1][2000] = c.rushes;
    Era.EraPassAttempts[1][2000] = c.passes;
    Era.EraSackPercent[1][2000] = 0;
    Game.TeamRunPercent[1] = c.teamPercent;
    Game.TeamYardsPerCompletion[1] = 11;
    SeedRandom(1);
    PassResultWork w;
    PassResultSetUpStage(w);
    EXPECT_DOUBLE_EQ(Game.RunPlayPercent, c.expected) << c.rushes << " " << c.passes;
  }
}

TEST_F(PassStagesTest, ThePassDepthFollowsTheCall) {
  struct Case {
    const char* call;
    const char* route;
    int low, high;
  };
  const Case cases[] = {{"SCREEN", "", -6, -4}, {"SHORT", "FLAT", -2, 2}, {"SHORT", "SHOVEL", -2, 2},
                        {"SHORT", "QUICK", 1, 5},  {"SHORT", "OUT", 6, 10},  {"BOMB", "", 36, 50}};
  for (const Case& c : cases) {
    // Both start values lie outside the depths expected, so the first draw replaces them.
    int seenLow = 99, seenHigh = -99;
    // Both ends of the range must actually turn up, not merely hold as bounds. The seeds are
    // fixed, so the same depths come up on each run; a change in the number or order of draws can
    // make an end go missing.
    for (int seed = 1; seed <= 60; ++seed) {
      SeedRandom(seed);
      // Set again for each seed, so that each draw starts from the same call and route whatever
      // the stage did to them.
      Game.OffensePlayCall = c.call;
      Game.PassRoute = c.route;
      PassResultWork w;
      PassResultSetUpStage(w);
      seenLow = std::min(seenLow, static_cast<int>(Game.PassDepth));
      seenHigh = std::max(seenHigh, static_cast<int>(Game.PassDepth));
    }
    EXPECT_EQ(seenLow, c.low) << c.call << " " << c.route;
    EXPECT_EQ(seenHigh, c.high) << c.call << " " << c.route;
  }
}

// ---- Early modifiers ----

class EarlyModifierTest : public PassStagesTest {
 protected:
  // Runs the early modifiers from a fixed completion rate of 0.6 and returns the new rate. As the
  // start is the same each time, subtracting two results leaves only the effect of what the caller
  // changed.
  double CompletionAfter(int ytg, const char* call = "MEDIUM") {
    Game.YardsToGoal = static_cast<int16_t>(ytg);
    Game.OffensePlayCall = call;
    PassResultWork w = Work(0.6, 0.03, 15);
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(100, 50).ExpectRoll(5, 5);  // the calibration and record rolls, every evaluation
    PassResultEarlyModifierStage(w);
    return w.CompletionRate;
  }
};

TEST_F(EarlyModifierTest, AFirstAndGoalFromTheTwoLosesFortyPoints) {
  // Beyond the 20 the field adds 0.015; from the 2 the four short steps and 18 yards take 0.40.
  EXPECT_NEAR(CompletionAfter(21) - CompletionAfter(2), 0.015 + 0.40, 1e-9);
}

TEST_F(EarlyModifierTest, AScreenFromTheTenLosesThirtyPointsBeforeTheTable) {
  // The screen's factor of 1.15 is applied last, so it is divided out before the 0.015 for the
  // open field is taken off. If open were 0.6, the 21 would give 0.615 x 1.15 = 0.70725 and the 10
  // would give 0.30 x 1.15 = 0.345.
  const double open = CompletionAfter(21, "SCREEN") / 1.15 - 0.015;
  EXPECT_NEAR(CompletionAfter(10, "SCREEN"), (open - 0.20 - 0.10) * 1.15, 1e-9);
}

TEST_F(EarlyModifierTest, TheTendencyLevelCostsEightPointsALevelFromTheSecond) {
  Formulas.TrackerLevel = 0;
  const double base = CompletionAfter(50);
  for (int level : {1, 2, 3}) {
    Formulas.TrackerLevel = level;
    // Level 1 costs nothing compared with level 0, level 2 costs 0.08 and level 3 costs 0.16.
    EXPECT_NEAR(base - CompletionAfter(50), level == 1 ? 0 : 0.08 * (level - 1), 1e-9) << level;
  }
}

TEST_F(EarlyModifierTest, TheCallTableSetsTheDumpOffShare) {
  struct Case {
    const char* call;
    double share;
  };
  for (const Case& c : {Case{"SCREEN", 0}, Case{"SHORT", 0.15}, Case{"BOMB", 0.3}, Case{"SEAM", 0.2},
                        Case{"ISOLATE", 0.2}, Case{"AVERAGE", 0.2}, Case{"FAKEPASS", 0.05}, Case{"MEDIUM", 0.2}}) {
    // 0.77 is none of the expected shares, so a call for which the stage wrote nothing would show
    // up, including the screen with its share of 0.
    Formulas.DumpOffShare = 0.77;  // what an earlier evaluation left
    // Run only for what it writes to Formulas; the returned rate is not needed.
    CompletionAfter(50, c.call);
    EXPECT_DOUBLE_EQ(Formulas.DumpOffShare, c.share) << c.call;
  }
}

// ---- Pass rush, situation ----

class LateStageTest : public PassStagesTest {
 protected:
  PassResultWork Rush(double sackPoints, const char* call = "MEDIUM") {
    Game.DefenseSackPoints = sackPoints;
    Game.OffensePlayCall = call;
    Formulas.DumpOffShare = 0;
    PassResultWork w = Work(0.6, 0.03, 0.1);
    // No rolls are scripted, because this stage is expected to draw none.
    test::ScriptedDiceScope dice;
    PassResultPassRushStage(w);
    return w;
  }
  PassResultWork Situation(PassResultWork w, const char* call = "MEDIUM") {
    Game.OffensePlayCall = call;
    // This helper bypasses the set-up stage, which fills values such as InterceptionSnapshot, so
    // the stage's inputs are given by hand and are the same on each call.
    Formulas.CompletionCeiling = 0.9;
    Formulas.InterceptionSnapshot = 0;
    Formulas.ExpectedTeamInterceptions = 10;
    test::ScriptedDiceScope dice;
    PassResultSituationStage(w);
    return w;
  }
};

TEST_F(LateStageTest, ThePassRushScalesTheSackChance) {
  // Twelve sack points are the neutral level and leave 0.1 as it was. Doubling them raises the
  // chance by about 52 %, but by only about 21 % on a screen.
  EXPECT_NEAR(Rush(12).SackRate, 0.1, 1e-9);
  EXPECT_NEAR(Rush(24).SackRate / 0.1, 1.52, 0.005);
  EXPECT_NEAR(Rush(24, "SCREEN").SackRate / 0.1, 1.21, 0.005);
}

TEST_F(LateStageTest, EachReceiverHeldInCutsTheSackChanceByAQuarter) {
  Game.ExtraPassBlockerOn[1][1] = 1;
  Game.ExtraPassBlockerOn[1][2] = 1;
  // The cuts multiply: two receivers give 0.75 x 0.75 = 0.5625, not a flat half.
  EXPECT_NEAR(Rush(12).SackRate, 0.1 * 0.5625, 1e-9);
}

TEST_F(LateStageTest, LateFourthDownPressureFavoursACoolPasser) {
  Game.CurrentDown = 4;
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 200;  // U = 4
  Game.PasserSlot = PasserPlayer;
  struct Case {
    int pressure;
    double completion, factor;
  };
  // The two ratings mirror each other. At 9 completion gains 0.048 and the other two chances
  // shrink to 0.52 of their start (interceptions from 0.05 to 0.026); at 4 completion loses 0.048
  // and they grow to 1.48.
  for (const Case& c : {Case{9, 0.048, 0.52}, Case{4, -0.048, 1.48}}) {
    League.SlotPlayerTraits[1][PasserPlayer].QbPressure = static_cast<uint8_t>(c.pressure);
    const PassResultWork w = Situation(Work(0.5, 0.05, 0.1));
    EXPECT_NEAR(w.CompletionRate - 0.5, c.completion, 0.001) << c.pressure;
    EXPECT_NEAR(w.InterceptionRate / 0.05, c.factor, 0.005) << c.pressure;
    EXPECT_NEAR(w.SackRate / 0.1, c.factor, 0.005) << c.pressure;
  }
}

TEST_F(LateStageTest, AWindInTheFaceOfABombCostsFortyTwoPoints) {
  Bench.BenchWindDirection = "-";
  Game.WindSpeed = 0;
  // The calm run already has the wind direction against the pass, so the difference measured below
  // comes from the wind speed alone.
  const double calm = Situation(Work(0.8, 0.05, 0.1), "BOMB").CompletionRate;
  Game.WindSpeed = 20;
  EXPECT_NEAR(calm - Situation(Work(0.8, 0.05, 0.1), "BOMB").CompletionRate, 0.1 + 0.32, 1e-9);
  EXPECT_EQ(Game.WindDirection, "-") << "the bench's wind is the play's";
}

TEST_F(LateStageTest, AScreenLeavesWithCappedChances) {
  // The second start is above 1, which no real chance can be, to show that the caps hold however
  // high the earlier stages went.
  for (double start : {0.5, 2.0}) {
    const PassResultWork w = Situation(Work(start, start, 0.1), "SCREEN");
    EXPECT_LE(w.InterceptionRate, 0.1) << start;
    EXPECT_LE(w.CompletionRate, 0.95) << start;
    EXPECT_GE(w.CompletionRate, 0) << start;
  }
}

TEST_F(LateStageTest, ASecondThrowSkipsTheRushAndCoverageSteps) {
  Game.OffensePlayCall = "SECONDARY";
  // Twenty-four points would raise the sack chance of an ordinary call to about 0.152, so an
  // unchanged 0.1 shows that the rush step was skipped.
  Game.DefenseSackPoints = 24;
  // Set here without the Rush helper, which would zero the share and hide whether the stages
  // touched it.
  Formulas.DumpOffShare = 0.3;
  PassResultWork w = Work(0.6, 0.03, 0.1);
  test::ScriptedDiceScope dice;
  PassResultCoverageStage(w);
  PassResultPassRushStage(w);
  EXPECT_DOUBLE_EQ(w.SackRate, 0.1);
  EXPECT_DOUBLE_EQ(Formulas.DumpOffShare, 0.3);
  EXPECT_EQ(w.DefenderInterceptions, 0);
}

// ---- Shown and instant alike ----

TEST_F(PassStagesTest, ADisplayEstimateBeforeARealSnapChangesNothingOfIt) {
  struct Outcome {
    std::string result;
    double c = 0, i = 0, k = 0;
    int32_t depth = 0;
  };
  const auto realSnap = [] {
    Outcome o;
    double attempts = 0, r = 0;
    std::string call = Game.OffensePlayCall;
    o.result = ComputePassResult(attempts, o.c, o.i, r, o.k, call);
    o.depth = Game.PassDepth;
    return o;
  };
  for (int seed : {4, 9, 17}) {
    SetUp();
    SeedRandom(seed);
    const Outcome alone = realSnap();

    SetUp();
    SeedRandom(seed);
    {
      // The display's estimate, as the snap makes it: the display's dice, everything put back.
      const GameState savedGame = Game;
      const FormulaState savedFormulas = Formulas;
      // Sends the draws to the display's dice until the block closes. Were the estimate to use the
      // seeded dice, the real snap would start further along the sequence and could end
      // differently. The inner braces matter, since the scope must end before the real snap.
      DrawFromPresentationScope displayDice;
      Game.PlayAnalysisActive = 1;
      Game.InstantGame = "N";
      double attempts = 0, c = 0, i = 0, r = 0, k = 0;
      std::string call = Game.OffensePlayCall;
      ComputePassResult(attempts, c, i, r, k, call);
      Game = savedGame;
      Formulas = savedFormulas;
    }
    // Same seed and same set-up as the snap made alone, so the result, the three rates and the
    // depth must agree.
    const Outcome after = realSnap();
    EXPECT_EQ(after.result, alone.result) << seed;
    EXPECT_DOUBLE_EQ(after.c, alone.c) << seed;
    EXPECT_DOUBLE_EQ(after.i, alone.i) << seed;
    EXPECT_DOUBLE_EQ(after.k, alone.k) << seed;
    EXPECT_EQ(after.depth, alone.depth) << seed;
  }
}

}  // namespace
}  // namespace gv

#include <gtest/gtest.h>

#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/specialteams/FieldGoalFormula.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Kicker = 3, Holder = 4, Snapper = 5;

// Kicking side 1 (a 2021 team), defence side 2. The kicker of a 2021 season, a flagged
// holder and long snapper, no wind, mild weather, no blockers.
class PlaceKickFormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.KickDefenseCall = "BLOCK";
    Game.GameTemperature = 60;
    Game.WindSpeed = 0;
    Game.WindDirection = "+";
    Game.BallHash = "M";
    LeagueRules.RulesYear = 2021;
    LeagueRules.GameEra = 1;
    LeagueRules.GoalpostLocation = "ENDLINE";
    LeagueRules.SeasonLength = 17;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeam[side].SeasonYear = 2021;
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
    }
    League.FieldGoalKicker[1] = Kicker;
    League.ExtraPointKicker[1] = Kicker;
    League.HolderPlayer[1] = Holder;
    League.LongSnapperPlayer[1] = Snapper;
    League.SlotPlayerIds[1][Kicker].EraLeague = 1;
    League.SlotPlayerIds[1][Kicker].SpecialTeamsPosition = "K";
    League.SlotPlayerIds[1][Holder].Holder = 1;
    League.SlotPlayerIds[1][Holder].OffensePosition = "QB";
    League.SlotPlayerIds[1][Snapper].LongSnapper = 1;
    League.SlotPlayerIds[1][Snapper].OffensePosition = "C";
    League.SlotPlayerIds[1][Snapper].RunBlockingBase = 3;
    RealKicker().SeasonYearOffset = 2021 - 1850;
    RealKicker().FieldGoalsAttempted = 40;
    RealKicker().FieldGoalsMade = 34;
    RealKicker().FieldGoalLong = 55;
  }
  static PlayerSeasonStats& RealKicker() { return League.SlotPlayerStats[RealStatSet][1][Kicker]; }

  // Runs an estimate (no attempt-only step) and returns the published chance; the result's
  // draws come from a seeded generator.
  double Chance(int yardsToGoal) {
    Game.YardsToGoal = static_cast<int16_t>(yardsToGoal);
    Game.FieldGoalDistance = yardsToGoal + 18;
    Game.PlayAnalysisActive = 1;
    double p = static_cast<double>(RealKicker().FieldGoalsMade) / RealKicker().FieldGoalsAttempted;
    double q = RealKicker().FieldGoalLong;
    SeedRandom(7);
    ComputeFieldGoalResult(p, q);
    return Game.FieldGoalChance;
  }
};

TEST_F(PlaceKickFormulaTest, AModernKickerFromTheTwentyHasTheExpectedChance) {
  EXPECT_NEAR(Chance(20), 0.685, 1e-9);
  EXPECT_EQ(Game.FieldGoalDistance, 38);
  EXPECT_EQ(Game.BallCarrier, Kicker);
  EXPECT_NEAR(Game.PlayAnalysisFieldGoalPct[1], 68.5, 1e-7);
  EXPECT_EQ(Game.PlayKindCode[1], 4);
}

TEST_F(PlaceKickFormulaTest, ColdRaisesAndWindMovesTheChanceByTheCallersLength) {
  const double base = Chance(20);
  Game.GameTemperature = 12;  // 38 yards: 0.001 a degree
  // The cold applies before the range bonus of +0.035 at 38 yards.
  EXPECT_NEAR(Chance(20), (base - 0.035) * (1 + 0.001 * 20) + 0.035, 1e-9);
  Game.GameTemperature = 60;
  Game.WindSpeed = 20;
  Game.WindDirection = "-";
  EXPECT_NEAR(Chance(20), base - 20.0 / 200, 1e-9);
}

TEST_F(PlaceKickFormulaTest, KickBlockersTakeMoreOffLongerKicks) {
  const double shortKick = Chance(10), mid = Chance(20), longKick = Chance(30);
  League.KickBlockerCount[2] = 2;
  EXPECT_NEAR(Chance(10), shortKick - 0.06, 1e-9);   // 28 yards
  EXPECT_NEAR(Chance(20), mid - 0.12, 1e-9);         // 38 yards
  EXPECT_NEAR(Chance(30), longKick - 0.18, 1e-9);    // 48 yards
}

TEST_F(PlaceKickFormulaTest, VeryLongAttemptsAreCapped) {
  RealKicker().FieldGoalLong = 80;  // never beyond his longest
  RealKicker().FieldGoalsMade = 40;
  EXPECT_LE(Chance(52), 0.1 + 1e-12);  // 70 yards
  EXPECT_GT(Chance(40), 0.1);           // 58 yards
  EXPECT_EQ(Chance(57), 0.0);           // 75 yards
}

TEST_F(PlaceKickFormulaTest, WideHashMarksCutTheChanceFirst) {
  LeagueRules.Hashmarks = 1;
  Game.BallHash = "M";
  const double middle = Chance(20);
  Game.BallHash = "L+";
  // From the middle the old rate was raised by 0.01 before the era step.
  EXPECT_NEAR(Chance(20), middle - 0.01 - (0.85 - (0.85 * 0.9 - 0.15)), 1e-9);
}

TEST_F(PlaceKickFormulaTest, TheDrawMissesBlocksAndFumbles) {
  Game.YardsToGoal = 20;
  Game.FieldGoalDistance = 38;
  Game.PlayAnalysisActive = 0;
  {
    double p = 0.85, q = 55;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(20, 20);     // no long-kick reduction
    dice->ExpectRoll(1000, 686);  // beyond k = 685
    dice->ExpectRoll(20, 1);      // blocked outright
    dice->ExpectRoll(100, 2);     // a clean hold (T 1)
    EXPECT_EQ(ComputeFieldGoalResult(p, q), "BK");
  }
  {
    double p = 0.85, q = 55;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(20, 20);
    dice->ExpectRoll(1000, 685);  // k = 685: good
    dice->ExpectRoll(100, 1);     // fumbled whatever was drawn
    EXPECT_EQ(ComputeFieldGoalResult(p, q), "F");
  }
  {
    // Watching for a fake, a miss is a block only through RR(5) = 1; no blockers: n < RR(2).
    Game.KickDefenseCall = "WATCHFAKES";
    double p = 0.85, q = 55;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(20, 20);
    dice->ExpectRoll(1000, 1000);
    dice->ExpectRoll(20, 1);  // drawn, but a watching defence is not rushing
    dice->ExpectRoll(5, 1).ExpectRoll(3, 1).ExpectRoll(2, 1);
    dice->ExpectRoll(100, 100);
    EXPECT_EQ(ComputeFieldGoalResult(p, q), "M");
  }
}

TEST_F(PlaceKickFormulaTest, ManualEntryTakesTheTypedResultButStillComputesTheChance) {
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.ManualKickResult = "BK";
  Game.YardsToGoal = 20;
  Game.FieldGoalDistance = 38;
  Game.PlayAnalysisActive = 1;
  double p = 0.85, q = 55;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(1000, 1).ExpectRoll(100, 100);
  EXPECT_EQ(ComputeFieldGoalResult(p, q), "BK");
  EXPECT_NEAR(Game.FieldGoalChance, 0.685, 1e-9);
}

TEST_F(PlaceKickFormulaTest, SnapAndHoldRiskCountsUnflaggedAndOutOfPositionPlayers) {
  EXPECT_EQ(SnapAndHoldRisk(1, false), 0);
  League.SlotPlayerIds[1][Holder].Holder = 0;
  League.SlotPlayerIds[1][Holder].OffensePosition = "RB";  // 1 + 2 + 3
  EXPECT_EQ(SnapAndHoldRisk(1, false), 6);
  League.HolderPlayer[1] = 0;
  League.LongSnapperPlayer[1] = 0;
  EXPECT_EQ(SnapAndHoldRisk(1, false), 0);  // the field goal skips empty roles
  EXPECT_EQ(SnapAndHoldRisk(1, true), 13);  // the try counts them: 6 + 1 + 3 + 3
}

// The stored texts are compared without their blanks at either end: padded the same as bare.
TEST_F(PlaceKickFormulaTest, GoalpostRuleIsReadWithoutItsBlanks) {
  const struct {
    const char* posts;
    int distance;  // from the twenty, 2021 rules (one yard more)
  } cases[] = {{"ENDLINE", 38}, {"GOALLINE", 28}, {"  GOALLINE  ", 28}, {"GOALLINE ", 28},
               {" GOAL LINE", 38}, {"GOALLIN", 38}, {"GOALLINES", 38}, {"", 38}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.posts);
    LeagueRules.GoalpostLocation = c.posts;
    Chance(20);
    EXPECT_EQ(Game.FieldGoalDistance, c.distance);
  }
}

TEST_F(PlaceKickFormulaTest, SnapAndHoldRiskReadsPaddedPositionsLikeBareOnes) {
  League.SlotPlayerIds[1][Holder].Holder = 0;
  League.SlotPlayerIds[1][Snapper].LongSnapper = 0;
  const struct {
    const char *off, *special, *def, *snapper;
    int risk;
  } cases[] = {
      {"QB", "", "", "C", 2},            // unflagged (1 each), both in position
      {" QB ", "", "", "  C", 2},        // the same, padded
      {"RB", " K-P ", "", "C-G ", 2},    // a kicker-punter holds
      {"RB", "P", "", "C-T", 2},         // a punter holds
      {"RB", "KP", "", "OL ", 7},        // not a punter's code: out of position
      {"WR ", "", "", "G", 7},           // a receiver holds (1+2); a guard snaps (1+3)
      {"RB", "", "  CB", "C", 4},        // a corner holds
      {"RB", "", "S ", "C", 4},          // a safety holds
      {"RB", "", "DB", "C", 4},          // a defensive back holds
      {"RB", "", "LB", "C", 7},          // anyone else: +2 +3
      {"Q B", "", "", "C", 7},           // a blank inside is kept
      {"", "", "", "", 10},              // no positions: 1+2+3 and 1+3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.off) + "|" + c.special + "|" + c.def + "|" + c.snapper);
    PlayerIdentity& holder = League.SlotPlayerIds[1][Holder];
    holder.OffensePosition = c.off;
    holder.SpecialTeamsPosition = c.special;
    holder.DefensePosition = c.def;
    League.SlotPlayerIds[1][Snapper].OffensePosition = c.snapper;
    EXPECT_EQ(SnapAndHoldRisk(1, false), c.risk);
  }
}

// A kicker with no real attempts keeps the true kicker's floor only if his special-teams
// position starts with K once its blanks are off.
TEST_F(PlaceKickFormulaTest, TheKickersFloorReadsHisPositionWithoutBlanks) {
  RealKicker().FieldGoalsAttempted = 0;
  RealKicker().FieldGoalsMade = 0;
  RealKicker().FieldGoalLong = 0;
  League.KickBlockerCount[2] = 0;
  const auto chance = [&](const char* position) {
    League.SlotPlayerIds[1][Kicker].SpecialTeamsPosition = position;
    Game.YardsToGoal = 12;
    Game.FieldGoalDistance = 30;
    Game.PlayAnalysisActive = 1;
    double p = 0;
    double q = 10;  // no record: the chance falls to the floors
    SeedRandom(7);
    ComputeFieldGoalResult(p, q);
    return Game.FieldGoalChance;
  };
  const double floor = chance("K");
  const double none = chance("P");
  EXPECT_GT(floor, none);
  EXPECT_DOUBLE_EQ(chance("  K"), floor);
  EXPECT_DOUBLE_EQ(chance("K-P "), floor);
  EXPECT_DOUBLE_EQ(chance(" KP "), floor);
  EXPECT_DOUBLE_EQ(chance("   "), none);
  EXPECT_DOUBLE_EQ(chance(""), none);
  EXPECT_DOUBLE_EQ(chance(" P K"), none);
}

// ---- The try kick ----

TEST_F(PlaceKickFormulaTest, ATryKickerWithoutRealTriesKicksAtTheFloor) {
  LeagueRules.ExtraPointKickLine = 0;
  double v = 0;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(1000, 750);  // k = 750
    dice->ExpectRoll(100, 100);
    EXPECT_EQ(ComputeExtraPointResult(v), "G");
  }
  EXPECT_NEAR(v, 0.75, 1e-12);
  League.KickBlockerCount[2] = 1;
  v = 0;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(1000, 746);        // k = 745: missed
    dice->ExpectRoll(3, 2).ExpectRoll(2, 1);  // one blocker, RR(2) 1: blocked
    dice->ExpectRoll(100, 100);
    EXPECT_EQ(ComputeExtraPointResult(v), "BK");
  }
  EXPECT_NEAR(v, 0.745, 1e-12);
  EXPECT_EQ(Game.PlayDecisionCode, "BK");
}

TEST_F(PlaceKickFormulaTest, ATryWithoutHolderOrSnapperHasTheHighestRiskAndCanBeFumbled) {
  League.HolderPlayer[1] = 0;
  League.LongSnapperPlayer[1] = 0;
  double v = 1.0;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(1000, 1);
  dice->ExpectRoll(100, 4);  // below T 5
  EXPECT_EQ(ComputeExtraPointResult(v), "F");
  EXPECT_NEAR(v, 0.96, 1e-12);  // 1 - 0.04
}

TEST_F(PlaceKickFormulaTest, ANearPerfectKickerIsAllowedOneMissASeason) {
  double v = 1.0;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(1000, 1000).ExpectRoll(10, 9);  // 0.999: missed
    dice->ExpectRoll(3, 2).ExpectRoll(2, 1);
    dice->ExpectRoll(100, 100);
    EXPECT_EQ(ComputeExtraPointResult(v), "M");
  }
  League.SlotPlayerStats[ReplayStatSet][1][Kicker].ExtraPointsAttempted = 20;
  League.SlotPlayerStats[ReplayStatSet][1][Kicker].ExtraPointsMade = 19;
  v = 1.0;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(1000, 1000).ExpectRoll(10, 9);
  dice->ExpectRoll(3, 2).ExpectRoll(2, 1);
  dice->ExpectRoll(100, 100);
  EXPECT_EQ(ComputeExtraPointResult(v), "G");
}

TEST_F(PlaceKickFormulaTest, ATryFromTheFifteenIsAFieldGoalForAnEarlierKicker) {
  LeagueRules.ExtraPointKickLine = 1;
  RealKicker().SeasonYearOffset = 1995 - 1850;
  RealKicker().FieldGoalsAttempted = 20;
  RealKicker().FieldGoalsMade = 15;
  RealKicker().FieldGoalLong = 50;
  double v = 0.99;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(1000, 1000).ExpectRoll(3, 2).ExpectRoll(2, 1).ExpectRoll(100, 100);
  ComputeExtraPointResult(v);
  EXPECT_EQ(Game.FieldGoalDistance, 32);
  // 0.75 + 0.016 x (38 - 32), x 1.03.
  EXPECT_NEAR(v, (0.75 + 0.016 * 6) * 1.03, 1e-12);
  // A kicker of 2016 keeps his try rate.
  RealKicker().SeasonYearOffset = 2016 - 1850;
  v = 0.9;
  test::ScriptedDiceScope again;
  again->ExpectRoll(1000, 1).ExpectRoll(100, 100);
  ComputeExtraPointResult(v);
  EXPECT_NEAR(v, 0.9, 1e-12);
}

}  // namespace
}  // namespace gv

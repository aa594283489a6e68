/*
 * Checks the run-average stage of the game engine and the season, hash mark and era lookups that
 * go with it. The lookups are called directly against tables of cases. The stage is run through a
 * fixture that fills the global League and Game records, because it takes most of its input from
 * there and writes results back there as well as into the working values it is handed. Most tests
 * therefore change a global or two, call Run, and compare either the returned average or the
 * global that was updated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/RunFormula.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(RunnerSeasonAdjustment, OlderAndNewerSeasonsGainMore) {
  struct Case { int year; double change; };
  const Case cases[] = {{1950, 1.0}, {1949, 0.4}, {1951, 0.4}, {1975, 0.4}, {1976, 0.2},
                        {1990, 0.2}, {1999, 0.2}, {2000, 0.4}, {2005, 0.4}};
  // The function takes years counted from 1850, so 1950 goes in as 100; the calendar year is
  // printed on failure.
  for (const Case& c : cases) EXPECT_NEAR(RunnerSeasonAdjustment(c.year - 1850), c.change, 1e-12) << c.year;
}

TEST(HashMarkAdjustment, ARunTowardTheWideSideGainsAndTowardTheSidelineLoses) {
  struct Case { const char* call; const char* hash; const char* direction; int rulesYear; double change; };
  // The wide side is the one opposite the hash: from L, a run to R gains and a run to L loses. A
  // ball at M or an empty direction gives exactly 0.
  const Case cases[] = {
      {"PITCH", "L+", "R", 1940, 0.255},  {"PITCH", "L+", "L", 1940, -0.75},
      {"PITCH", "R", "L", 1972, 0.085},   {"PITCH", "R", "R", 1971, -0.4},
      {"SWEEP", "L", "R", 1945, 0.08},    {"SWEEP", "L", "L", 1944, -0.3},
      {"REVERSE", "R+", "L", 1935, -0.75}, {"REVERSE", "R+", "R", 1934, 0.17 * 1.7},
      {"TRAP", "L", "R", 1932, 0.084},    {"OFFTACKLE", "L", "L", 1931, -0.3},
      {"DIVE", "R", "L", 2000, 0.015},    {"DIVE", "R", "R", 2000, -0.05},
      {"PITCH", "M", "R", 1940, 0},       {"PITCH", "L", "", 1940, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(HashMarkAdjustment(c.call, c.hash, c.direction, c.rulesYear), c.change, 1e-12)
        << c.call << " " << c.hash << "-" << c.direction << " " << c.rulesYear;
}

class RunBaseAverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    InitFormationTables();
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(10 + s);
      League.SlotTeam[s].SeasonYear = 2000;
      League.SlotTeam[s].TeamType = "P";
    }
    // The runner's 900 yards on 200 carries make 4.5 a carry, the default average in Run, and his
    // long of 30 matches the limit set there. Offset 150 is the season 2000, the same as his
    // team's.
    PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][5];
    real.Games = 16;
    real.RushAttempts = 200;
    real.RushYards = 900;
    real.RushLong = 30;
    real.SeasonYearOffset = 150;
    League.SlotPlayerIds[1][5].TeamNumber = 11;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.BallCarrier = 5;  // in no lineup slot: no position floors or caps
    Game.OffensePlayCall = "PITCH";
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 3;
    Game.YardsToGoal = 50;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.PlayAnalysisActive = 1;
    Game.DefenseEraYardsPerCarry = 4;
  }
  // Takes the working values by copy, so a caller sees only the average. An average of 0 means
  // "use 4.5", and the limit is always overwritten with 30; a test that needs other outputs has to
  // call the stage itself.
  double Run(RunWorkingValues w = {}) {
    if (w.WorkingAverage == 0) w.WorkingAverage = 4.5;
    w.LongRunLimit = 30;
    RunBaseAverageStage(w);
    return w.WorkingAverage;
  }
};

TEST_F(RunBaseAverageTest, AnEstimateDrawsNothing) {
  test::ScriptedDiceScope dice;  // any draw is a fault
  Run();
}

TEST_F(RunBaseAverageTest, ARealSnapDrawsTheCalibrationRecordAndStyleRollsInOrder) {
  Game.PlayAnalysisActive = 0;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(7, 1);    // no big score gap
  dice->ExpectRoll(3, 3);    // no games played yet
  dice->ExpectRoll(200, 200);
  Run();
}

TEST_F(RunBaseAverageTest, TheHashMarkRuleShiftsTheAverageOnlyWhenOn) {
  Game.BallHash = "L+";
  Game.RunDirection = "R";
  LeagueRules.RulesYear = 1940;
  Game.TeamYardsPerCompletion[1] = 12;  // the team figures are known
  Game.TeamRunPercent[1] = 40;
  // Baseline with the rule off. Subtracting it cancels every other term, leaving the hash mark
  // change times 1.015, for example 0.255 * 1.015 = 0.258825.
  const double off = Run();
  LeagueRules.Hashmarks = 1;
  EXPECT_NEAR(Run() - off, 0.255 * 1.015, 1e-9);  // then scaled by the field-position step
  Game.RunDirection = "L";
  EXPECT_NEAR(Run() - off, -0.75 * 1.015, 1e-9);
  Game.BallHash = "M";
  EXPECT_NEAR(Run() - off, 0, 1e-12);
}

TEST_F(RunBaseAverageTest, ATeamSeasonOutsideTheTableReadsThe2006RatesAndTheShareStaysInRange) {
  EXPECT_EQ(EraRunShare(1919), EraRunShare(2006));
  EXPECT_EQ(EraRunShare(2051), EraRunShare(2006));
  // Guards the two checks above: they would also pass if every year read the 2006 row.
  EXPECT_NE(EraRunShare(1920), EraRunShare(2006));
  struct Case { int year; const char* type; int teamRunPercent; };
  const Case cases[] = {{1919, "P", 0}, {2051, "P", 75}, {1935, "P", 75}, {1935, "D", 0}, {2050, "P", 0}};
  for (const Case& c : cases) {
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(c.year);
    League.SlotTeam[1].TeamType = c.type;
    Game.TeamRunPercent[1] = c.teamRunPercent;
    // With this set, a run percent of 0 is used as given, not worked out from the roster.
    Game.TeamYardsPerCompletion[1] = 12;  // the team figures are known
    Run();
    EXPECT_GE(Game.RunPlayPercent, 25) << c.year << c.type;
    EXPECT_LE(Game.RunPlayPercent, 65) << c.year << c.type;
    const double era = EraRunShare(c.year);
    // Type D uses the era share alone; otherwise it is averaged with the team's percent. If the
    // era share were 45, a team at 75 would give 60, and a team at 0 would give 22.5, raised to
    // 25.
    const double expected = std::string(c.type) == "D" ? era : (era + c.teamRunPercent) / 2;
    EXPECT_NEAR(Game.RunPlayPercent, std::clamp(expected, 25.0, 65.0), 1e-9) << c.year << c.type;
  }
}

TEST_F(RunBaseAverageTest, ARunningBackWithoutCarriesIsCappedBelowHisEra) {
  // Puts the runner in a lineup slot, which the fixture avoids, so that position limits apply to
  // him.
  League.OffenseLineups[1][3][1] = 5;
  Game.OffenseFormationTableIndex = 3;
  ASSERT_EQ(Formations.OffenseSlotPositions[1][3], "RB");
  League.SlotPlayerStats[RealStatSet][1][5].RushAttempts = 0;
  // Calls the stage directly because the limit, which must drop from 30 to 9, and the slot
  // position are lost in Run's copy.
  RunWorkingValues w;
  w.WorkingAverage = 9;
  w.LongRunLimit = 30;
  RunBaseAverageStage(w);
  EXPECT_EQ(w.LongRunLimit, 9);
  EXPECT_EQ(w.RunnerSlotPosition, "RB");
}

TEST_F(RunBaseAverageTest, AZeroBreakawayRatingIsStoredAsOne) {
  League.SlotPlayerTraits[1][5].Breakaway = 0;
  Run();
  // The replacement is written to the stored trait itself, so later plays read 1 too.
  EXPECT_EQ(League.SlotPlayerTraits[1][5].Breakaway, 1);
}

TEST_F(RunBaseAverageTest, TheTeamFiguresAreComputedOnceFromTheRealSeason) {
  PlayerSeasonStats& passer = League.SlotPlayerStats[RealStatSet][1][1];
  League.SlotPlayerIds[1][1].TeamNumber = 11;
  // The divisor is one more than the completions, so 99 gives 1000 / 100 = 10 exactly.
  passer.PassCompletions = 99;
  passer.PassYards = 1000;  // 10 a completion
  passer.PassAttempts = 300;
  Run();
  EXPECT_NEAR(Game.TeamYardsPerCompletion[1], 10, 1e-9);
  // 200 / 501 is 39.92 percent, so the exact match with 40 relies on rounding.
  EXPECT_EQ(Game.TeamRunPercent[1], 40);  // 200 / 501
  EXPECT_EQ(Game.TeamReceivingQuality[1], 3.5);
  passer.PassYards = 500;  // now 5 a completion, but the figures stay
  Run();
  EXPECT_NEAR(Game.TeamYardsPerCompletion[1], 10, 1e-9);
}

}  // namespace
}  // namespace gv

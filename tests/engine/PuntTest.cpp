/*
 * Runs the punt formulas against a small hand-built game and checks punt distance, block chance,
 * return yards and the year used for era lookups. The fixture fills the shared Game, League,
 * LeagueRules and Punt state, and each fixture test then changes a few fields before it calls a
 * formula. Results come back in the return value, in arguments passed by reference and in that
 * same shared state, so loops must reset whatever a call has written. Most of these tests seed the
 * dice and check ranges or rates over many draws, while one scripts every roll. The block and
 * era-year tests pass plain values and need no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/specialteams/PuntFormulas.h"
#include "engine/specialteams/PuntState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Punter = 7;
constexpr int Returner = 20;

// Kicking team in slot 1 (offence), receiving team in slot 2; forty players each, the punter
// in roster slot 7 and the returner in 20.
class PuntFormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "PUNTDEEP";
    Game.PuntReturnCall = "RETURN";
    Game.CurrentDown = 4;
    Game.YardsToGoal = 70;
    Game.GameTemperature = 70;
    Game.WindSpeed = 0;
    LeagueRules.RulesYear = 2020;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].SeasonYear = 2000;
      League.SlotTeam[side].TeamType = "P";
      for (int p = 1; p <= 40; ++p) {
        League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(side);
        // The offset counts from 1850, so 150 is 2000 and the 85 used further down is 1935.
        League.SlotPlayerStats[RealStatSet][side][p].SeasonYearOffset = 150;  // 2000
      }
      League.Punter[side] = Punter;
    }
    Game.PuntReturner = Returner;
    Punt.KickingPlayer = Punter;
    // A real return record of 400 / 40 = 10 yards a return; with this line cleared, returns are
    // held to twenty yards, as a later test shows.
    PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][2][Returner];
    r.PuntReturns = 40;
    r.PuntReturnYards = 400;
    r.PuntReturnLong = 60;
    r.PuntReturnTouchdowns = 1;
    r.KickReturns = 20;
    r.Receptions = 30;
  }
};

// ---- Distance ----

TEST_F(PuntFormulaTest, ADeepPuntFromInsideTheThirtyGoesExactlyToTheGoalLine) {
  SeedRandom(11);
  for (int ytg : {29, 20, 5}) {
    Game.YardsToGoal = static_cast<int16_t>(ytg);
    for (int i = 0; i < 200; ++i) {
      // Declared inside the loop because the call writes the adjusted distance back into it.
      double base = 45;
      EXPECT_EQ(ComputePuntDistance(base), ytg);
    }
  }
  Game.YardsToGoal = 30;  // at the 30 the punt is drawn like any other
  // One punt under 30 yards is enough to prove that the rule for shorter fields did not apply,
  // since that rule would have returned exactly 30 every time.
  bool shorter = false;
  for (int i = 0; i < 200; ++i) {
    double base = 25;
    shorter = shorter || ComputePuntDistance(base) < 30;
  }
  EXPECT_TRUE(shorter);
}

TEST_F(PuntFormulaTest, A1935PunterIsExpectedToKick38WhateverTheConditions) {
  League.SlotPlayerStats[RealStatSet][1][Punter].SeasonYearOffset = 85;  // 1935
  Game.WindDirection = "-";
  Game.WindSpeed = 20;
  Game.GameTemperature = 5;
  SeedRandom(3);
  for (const char* call : {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "PUNTQUICK"}) {
    Game.OffensePlayCall = call;
    for (int i = 0; i < 50; ++i) {
      double base = 44;
      const int d = ComputePuntDistance(base);
      // Neither the base of 44, the call, the wind nor the cold moves the expectation; the
      // distance drawn around it still varies, so it is checked by range alone.
      EXPECT_DOUBLE_EQ(Punt.ExpectedPuntDistance, 38) << call;
      EXPECT_DOUBLE_EQ(Punt.PlayAnalysisPuntDistance[1], 38);
      EXPECT_EQ(Game.PlayKindCode[1], 3);
      EXPECT_GE(d, 0);
      EXPECT_LE(d, Game.YardsToGoal);
      EXPECT_EQ(League.ScratchYardage, d);
    }
  }
}

TEST_F(PuntFormulaTest, LetRollBouncesBackOneTimeInFifteenOtherwiseRollsFourToEight) {
  Game.PuntReturnCall = "LETROLL";
  // Leaves room for the longest roll, 43 + 8 = 51 yards, well short of the goal line.
  Game.YardsToGoal = 99;
  SeedRandom(5);
  int back = 0;
  const int runs = 3000;
  for (int i = 0; i < runs; ++i) {
    double base = 40;  // 43 after the deep punt's 3 yards
    ComputePuntDistance(base);
    if (Game.PuntBouncedBack == "Y") {
      ++back;
      EXPECT_GE(base, 43 - 15);
      EXPECT_LE(base, 43 - 1);
    } else {
      EXPECT_EQ(Game.PuntBouncedBack, "N");
      EXPECT_GE(base, 43 + 4);
      EXPECT_LE(base, 43 + 8);
    }
  }
  // 3000 / 15 gives 200 expected bounces, and the limits are 120 and 280, wide enough for chance
  // but not for a different die.
  EXPECT_GT(back, runs / 15 * 0.6);
  EXPECT_LT(back, runs / 15 * 1.4);
}

TEST_F(PuntFormulaTest, TheBouncedBackMarkIsScriptedByTheFifteenRoll) {
  Game.PuntReturnCall = "LETROLL";
  // Each entry is a die size and its answer, in the order the formula draws them, so adding,
  // dropping or moving a draw in the formula means changing this list. The result is 40 + 3 - 15 =
  // 28.
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(20, 1).ExpectRoll(20, 1);  // not cold
  dice->ExpectRoll(15, 1).ExpectRoll(15, 15);  // bounced back 15 yards
  dice->ExpectUniform(0.0).ExpectRoll(100, 50).ExpectRoll(7, 4).ExpectRoll(7, 4).ExpectRoll(5, 2);
  dice->ExpectRoll(15, 15);  // end-zone control: 28 is not above 45
  double base = 40;
  EXPECT_EQ(ComputePuntDistance(base), 28);
  EXPECT_DOUBLE_EQ(base, 28);
  EXPECT_EQ(Game.PuntBouncedBack, "Y");
}

// ---- Block chance ----

TEST(PuntBlockChance, APunterWithTwoBlocksInFortyFivePunts) {
  // The chance does not move evenly with the distance: 95 gives 10, 97 gives 11, 98 drops to 9 and
  // 99 is back at 11. One extra blocker lifts a BLOCK call from 60 to 66, a tenth more.
  struct Case {
    int ytg;
    const char* call;
    int blockers;
    int expected;
  } cases[] = {
      {99, "RETURN", 0, 11}, {98, "RETURN", 0, 9}, {95, "RETURN", 0, 10}, {50, "RETURN", 0, 9},
      {97, "RETURN", 0, 11}, {98, "BLOCK", 0, 60}, {98, "BLOCK", 1, 66},  {99, "BLOCK", 0, 74},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PuntBlockChance(45, 2, c.ytg, c.call, c.blockers), c.expected) << c.ytg << " " << c.call;
}

// With zero punts there is no rate to divide out, yet a BLOCK call must still give a small chance
// while a plain return gives none.
TEST(PuntBlockChance, APunterWithoutBlocksIsStillBlockedNowAndThen) {
  EXPECT_EQ(PuntBlockChance(0, 0, 60, "BLOCK", 0), 2);
  EXPECT_EQ(PuntBlockChance(0, 0, 60, "RETURN", 0), 0);
  EXPECT_EQ(PuntBlockEstimate(45, 2, 99), 36);  // 1.3 x 33 + 1 = 44, at most 30, x 1.2
}

// ---- Return ----

TEST_F(PuntFormulaTest, APuntOfNineteenYardsOrLessIsNeverReturnedOneOfTwentySixKeepsItsReturn) {
  int returnedShort = 0, differ = 0, nonZero = 0;
  for (uint64_t seed = 1; seed <= 600; ++seed) {
    // Same catch-to-goal distance (76 yards) for all three punts, so the draws match.
    double a, n, t, L;
    // Reseeding before every call gives the three distances the same dice, so any difference
    // between them comes from the distance alone. The touchdown mark is reset because an earlier
    // return may have set it.
    auto draw = [&](int distance) {
      Game.KickDistance = static_cast<int16_t>(distance);
      Game.YardsToGoal = static_cast<int16_t>(distance + 24);
      Game.TouchdownScored = "N";
      a = 10;
      SeedRandom(seed);
      return ComputePuntReturnYards(a, n, t, L);
    };
    const int atNineteen = draw(19);
    const int atTwentySix = draw(26);
    const int atSixty = draw(60);
    if (atNineteen != 0) ++returnedShort;
    if (atTwentySix != atSixty) ++differ;
    if (atSixty != 0) ++nonZero;
  }
  EXPECT_EQ(returnedShort, 0);
  EXPECT_EQ(differ, 0);
  // Guards the two zero counts above: a formula that returned 0 for everything would pass them
  // both.
  EXPECT_GT(nonZero, 400);
}

TEST_F(PuntFormulaTest, ReturnsStayBetweenMinusSevenAndTheKickingGoalLine) {
  Game.KickDistance = 45;
  Game.YardsToGoal = 60;  // caught at the kicking team's 15: 85 yards to go
  SeedRandom(17);
  int touchdowns = 0;
  for (int i = 0; i < 3000; ++i) {
    // Cleared on each pass so that a "Y" seen below belongs to this return and not to an earlier
    // one.
    Game.TouchdownScored = "N";
    double a = 12, n, t, L;
    const int x = ComputePuntReturnYards(a, n, t, L);
    EXPECT_GE(x, -7);
    EXPECT_LE(x, 85);
    if (x == 85) {
      ++touchdowns;
      EXPECT_EQ(Game.TouchdownScored, "Y");
    }
    EXPECT_EQ(Game.BallCarrier, Returner);
  }
  EXPECT_GT(touchdowns, 0);
  EXPECT_LT(touchdowns, 300);
}

TEST_F(PuntFormulaTest, AModernReturnerWithoutRealReturnsIsHeldToTwentyYards) {
  PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][2][Returner];
  r = PlayerSeasonStats{};
  // Clearing the line also cleared its season, so 2000 has to be put back; an offset of 0 would
  // read as 1850, which counts as no year at all.
  r.SeasonYearOffset = 150;
  Game.KickDistance = 45;
  Game.YardsToGoal = 60;
  SeedRandom(23);
  for (int i = 0; i < 2000; ++i) {
    double a = 12, n, t, L;
    EXPECT_LE(ComputePuntReturnYards(a, n, t, L), 20);
  }
}

TEST_F(PuntFormulaTest, WatchingForTheFakeTurnsTheReturnCall) {
  Game.WatchFakePunt = "Y";
  Game.KickDistance = 40;
  SeedRandom(2);
  double a = 10, n, t, L;
  ComputePuntReturnYards(a, n, t, L);
  // The formula itself overwrites the call, replacing the RETURN set by the fixture.
  EXPECT_EQ(Game.PuntReturnCall, "WATCHFAKES");
}

// A season offset of 0 reads as 1850, so years before 1900 are taken as unset. From 1900 on a year
// is real and is pulled into range: 1900 becomes 1919 and 2105 becomes 2100.
TEST(PuntEraYear, AYearlessLineReadsAsLastYearAndYearsStayInTheTable) {
  EXPECT_EQ(PuntEraYear(1850), 2025);
  EXPECT_EQ(PuntEraYear(1899), 2025);
  EXPECT_EQ(PuntEraYear(1900), 1919);
  EXPECT_EQ(PuntEraYear(1960), 1960);
  EXPECT_EQ(PuntEraYear(2105), 2100);
}

}  // namespace
}  // namespace gv


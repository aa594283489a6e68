/*
 * Checks the yards lost on a sack and gained on an interception return by filling the global game,
 * league and formation state, fixing the dice, and calling ComputeSackYards or
 * ComputeInterceptionReturnYards. Both functions also write results to globals, such as
 * SafetyScored, TouchdownScored and the current player, so the tests check those beside the
 * returned yards. Table tests call SetUp again for each case because the globals outlive a case.
 * Scripted rolls give the sides and then the result, in the order the formula makes them, so a
 * change in that order means changing the scripts. Tests with seeded dice check bounds, rates or
 * values that do not depend on the rolls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/formulas/SackAndReturn.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupWork.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Quarterback = 10;
constexpr int Returner = 30;

// Offence in slot 1 with its quarterback in lineup slot 6 of formation 1; defence in slot 2
// with the returner at cornerback (lineup slot 9 of defensive formation 1).
class SackAndReturnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.OffensePlayCall = "MEDIUM";
    Game.YardsToGoal = 50;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    Game.SafetyScored = "N";
    Game.FumbleResult = "N";
    League.OffenseLineups[1][1][6] = Quarterback;
    QuarterbackYear(2000);
    League.DefenseLineups[2][1][9] = Returner;
    // The indices run lineup slot first, then formation, the reverse of DefenseLineups above. Both
    // must name slot 9 of formation 1, or the returner has no "CB" label.
    Formations.DefenseSlotPositions[9][1] = "CB";
    League.SlotTeam[2].SeasonYear = 2010;
  }
  static void QuarterbackYear(int year) {
    // The season is stored as a one-byte offset from 1850, so 2000 becomes 150 and the years that
    // fit are 1850 to 2105.
    League.SlotPlayerStats[RealStatSet][1][Quarterback].SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  }
  // Returns a reference into the defence's slot, so tests edit the stored line in place.
  static PlayerSeasonStats& ReturnerLine(int set) { return League.SlotPlayerStats[set][2][Returner]; }
};

// ---- Sacks ----------------------------------------------------------------------------------

TEST_F(SackAndReturnTest, ASackNeverLosesLessThanOneYard) {
  // Two 1s on "SHORT" (-2), the modern passer's +1 and a +2 swing would make a gain.
  test::ScriptedDiceScope dice;
  Game.OffensePlayCall = "SHORT";
  QuarterbackYear(2020);
  dice->ExpectRoll(4, 1).ExpectRoll(4, 1);
  dice->ExpectRoll(2, 1).ExpectRoll(10, 1).ExpectRoll(20, 20);
  // A first result of 1 on the three-sided die brings two more rolls for the swing; the other sack
  // tests script a 2 there and get no swing. Here -2 + 1 + 2 = 1, which the formula limits to -1.
  dice->ExpectRoll(3, 1).ExpectRoll(3, 3).ExpectRoll(3, 1);
  EXPECT_EQ(ComputeSackYards(Game.OffensePlayCall), -1);
  EXPECT_EQ(Game.SafetyScored, "N");
  EXPECT_EQ(League.CurrentPlayerIndex, Quarterback);
  EXPECT_EQ(League.CurrentStatSet, RealStatSet);
}

// The loss is the sum of two equal dice, whose size depends on the call: 4 sides for "SHORT", 7
// for "LONG", "BOMB" and "SCREEN", and 6 for the others tried here. "LONG" with 7 and 6 gives -13.
TEST_F(SackAndReturnTest, TheCallSetsTheDiceOfTheLoss) {
  struct Case {
    const char* call;
    int sides, first, second;
    bool bigLossRoll;  // the 1-in-100 long loss of deep calls
    int expected;
  };
  const Case cases[] = {{"SHORT", 4, 4, 3, false, -7},   {"LONG", 7, 7, 6, true, -13},
                        {"BOMB", 7, 1, 1, true, -2},      {"SCREEN", 7, 2, 2, true, -4},
                        {"MEDIUM", 6, 6, 5, false, -11}, {"SEAM", 6, 1, 2, false, -3}};
  for (const Case& c : cases) {
    SetUp();
    Game.OffensePlayCall = c.call;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(c.sides, c.first).ExpectRoll(c.sides, c.second);
    // A 2 just misses the 1-in-100 chance, so the first two dice stand.
    if (c.bigLossRoll) dice->ExpectRoll(100, 2);
    // The 2 on the two-sided die skips the era rolls and the 2 on the three-sided die skips the
    // swing, which leaves the plain dice total.
    dice->ExpectRoll(2, 2).ExpectRoll(3, 2);
    EXPECT_EQ(ComputeSackYards(c.call), c.expected) << c.call;
  }
  // The rare long loss of a deep call.
  SetUp();
  Game.OffensePlayCall = "BOMB";
  test::ScriptedDiceScope dice;
  // The two 15-sided dice replace the first pair and are not added to it: 10 + 9 gives -19, where
  // adding the earlier 1 + 1 would give -21.
  dice->ExpectRoll(7, 1).ExpectRoll(7, 1).ExpectRoll(100, 1).ExpectRoll(15, 10).ExpectRoll(15, 9);
  dice->ExpectRoll(2, 2).ExpectRoll(3, 2);
  EXPECT_EQ(ComputeSackYards("BOMB"), -19);
}

TEST_F(SackAndReturnTest, ThePassersEraMovesTheLossByAYard) {
  struct Case {
    int year, tenRoll, twentyRoll, expected;
  };
  // Base loss -6; a season at or after 1990 + the roll gains a yard, one at or before
  // 1970 + the roll loses one.
  const Case cases[] = {{2000, 10, 1, -5}, {1999, 10, 1, -6}, {1975, 1, 5, -7}, {1976, 1, 5, -6}};
  for (const Case& c : cases) {
    SetUp();
    QuarterbackYear(c.year);
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(6, 3).ExpectRoll(6, 3);
    // A 1 on the two-sided die turns the era adjustment on. With a ten-sided 10 the limit is 1990
    // + 10 = 2000, so 2000 gains a yard and 1999 does not. With a twenty-sided 5 it is 1975, so
    // 1975 loses a yard and 1976 does not.
    dice->ExpectRoll(2, 1).ExpectRoll(10, c.tenRoll).ExpectRoll(20, c.twentyRoll);
    dice->ExpectRoll(3, 2);
    EXPECT_EQ(ComputeSackYards("MEDIUM"), c.expected) << c.year;
  }
}

// At 95 yards to go the offence stands 5 yards from its own goal line. A loss of 6 would cross it,
// so a ten-sided roll decides: up to 7 stops the passer at the one (-4), 8 or more is a safety
// (-5). Within 3 yards of the line there is no roll, and a loss that reaches it is a safety. The
// loss is never counted past the goal line: 99 with -12 gives -1.
TEST_F(SackAndReturnTest, ASackNearTheOwnGoalLineStopsAtTheOneOrIsASafety) {
  struct Case {
    int yardsToGoal, drawnLoss;
    int tenRoll;  // 0: the roll is not made
    int expected;
    const char* safety;
  };
  const Case cases[] = {
      {95, -6, 7, -4, "N"},  {95, -6, 1, -4, "N"},  {95, -6, 8, -5, "Y"},  {95, -6, 10, -5, "Y"},
      {96, -4, 7, -3, "N"},  {96, -3, 0, -3, "N"},  {97, -4, 0, -3, "Y"},  {97, -3, 0, -3, "Y"},
      {97, -2, 0, -2, "N"},  {98, -2, 0, -2, "Y"},  {99, -12, 0, -1, "Y"}, {50, -12, 0, -12, "N"},
  };
  for (const Case& c : cases) {
    SetUp();
    Game.YardsToGoal = c.yardsToGoal;
    test::ScriptedDiceScope dice;
    // Splits the wanted loss over two six-sided dice, so it must lie between -2 and -12. For -3,
    // integer division gives 1 and the remainder is 2.
    const int first = -c.drawnLoss / 2, second = -c.drawnLoss - first;
    dice->ExpectRoll(6, first).ExpectRoll(6, second).ExpectRoll(2, 2).ExpectRoll(3, 2);
    if (c.tenRoll > 0) dice->ExpectRoll(10, c.tenRoll);
    EXPECT_EQ(ComputeSackYards("MEDIUM"), c.expected) << c.yardsToGoal << " " << c.drawnLoss;
    EXPECT_EQ(Game.SafetyScored, c.safety) << c.yardsToGoal << " " << c.drawnLoss;
  }
}

// Typed yards replace the drawn loss, even a gain of 3, so the one-yard minimum does not apply to
// them. The goal line still does: 12 yards back from 10 yards out is cut to -10. That is a safety
// only while FumbleResult is "N"; the other values tried clear the flag but keep the cut.
TEST_F(SackAndReturnTest, ManualEntryTakesTheTypedLossAndAFumbleCancelsTheSafety) {
  struct Case {
    int yardsToGoal, typed;
    const char* fumble;
    int expected;
    const char* safety;
  };
  const Case cases[] = {{50, -8, "N", -8, "N"}, {50, 3, "N", 3, "N"},  {90, -12, "N", -10, "Y"},
                        {90, -12, "O", -10, "N"}, {90, -12, "Y", -10, "N"}, {90, -12, "D", -10, "N"}};
  for (const Case& c : cases) {
    SetUp();
    ManualEntry.ManualEntryOn = 1;
    ManualEntry.ManualYardsGained = c.typed;
    Game.YardsToGoal = c.yardsToGoal;
    Game.FumbleResult = c.fumble;
    test::ScriptedDiceScope dice;
    // The usual dice are scripted although the typed value wins, and no ten-sided roll follows
    // near the goal line.
    dice->ExpectRoll(6, 1).ExpectRoll(6, 1).ExpectRoll(2, 2).ExpectRoll(3, 2);
    EXPECT_EQ(ComputeSackYards("MEDIUM"), c.expected) << c.typed << " " << c.fumble;
    EXPECT_EQ(Game.SafetyScored, c.safety) << c.typed << " " << c.fumble;
  }
}

// ---- Interception returns -------------------------------------------------------------------

// A modern cornerback with one return touchdown in five interceptions, intercepting 10 yards
// beyond the line from the offence's 40 (50 yards to his goal line): the dice lead to a
// return all the way.
class InterceptionReturnTest : public SackAndReturnTest {
 protected:
  void SetUp() override {
    // The base setup must run first, because it sets YardsToGoal to 50 and this fixture needs 60.
    SackAndReturnTest::SetUp();
    Game.InterceptorSlot = Returner;
    Game.YardsToGoal = 60;
    Game.PassAirYards = 10;
    PlayerSeasonStats& real = ReturnerLine(RealStatSet);
    // An offset of 160 is the 2010 season, modern enough for the era step that raises the return
    // average.
    real.SeasonYearOffset = 160;
    real.Interceptions = 5;
    real.InterceptionTouchdowns = 1;
    real.InterceptionLong = 60;
  }
  // Queues the complete run of rolls for one long return. The sequence suits the state this SetUp
  // leaves; another season, label or field position may take other branches and ask for other
  // dice.
  static void ScriptAllTheWay(ScriptedDice& dice) {
    dice.ExpectRoll(20, 1);                                            // against his long return
    dice.ExpectRoll(20, 20).ExpectRoll(20, 20).ExpectRoll(20, 1);       // by distance
    dice.ExpectRoll(10, 1);                                            // beyond his long return
    dice.ExpectUniform(0.5);                                           // replay touchdowns
    dice.ExpectRoll(5, 5);                                             // fewer than replayed
    dice.ExpectUniform(0);                                             // far beyond his long
    dice.ExpectRoll(20, 20).ExpectRoll(25, 1);                         // the caps: at most 20
    dice.ExpectRoll(100, 5);                                           // within the chance
    dice.ExpectRoll(15, 1).ExpectRoll(7, 1).ExpectRoll(20, 1).ExpectRoll(2, 1);  // last step
  }
};

TEST_F(InterceptionReturnTest, AReturnThatReachesTheGoalLineIsCutToItAndScores) {
  test::ScriptedDiceScope dice;
  ScriptAllTheWay(*dice);
  double average = 12;
  EXPECT_EQ(ComputeInterceptionReturnYards(average), 50);
  EXPECT_EQ(Game.TouchdownScored, "Y");
  EXPECT_EQ(League.CurrentPlayerIndex, Returner);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(Lineup.PlayerDefensePosition, "CB");
  // The average is passed by reference and comes back adjusted: 12 * 0.8 = 9.6 for a cornerback,
  // then * 1.1 + 1 = 11.56 for the modern season.
  EXPECT_DOUBLE_EQ(average, 12 * 0.8 * 1.1 + 1);
}

TEST_F(InterceptionReturnTest, NoReturnInTheLastThirtySecondsOfAHalfOrOfOvertime) {
  struct Case {
    int quarter, seconds;
    bool returned;
  };
  // Only quarters 2, 4 and later look at the clock, and exactly 30 seconds still allows a return.
  // Quarters 1 and 3 ignore it, as 5 seconds left in the third shows.
  const Case cases[] = {{1, 0, true},  {2, 29, false}, {2, 30, true},  {3, 5, true},   {4, 0, false},
                        {4, 29, false}, {4, 30, true},  {5, 29, false}, {6, 10, false}, {5, 31, true}};
  for (const Case& c : cases) {
    SetUp();
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    test::ScriptedDiceScope dice;
    ScriptAllTheWay(*dice);
    double average = 12;
    EXPECT_EQ(ComputeInterceptionReturnYards(average), c.returned ? 50 : 0) << c.quarter << " " << c.seconds;
    // SetUp does not touch TouchdownScored, so after a scoring case the "N" has to come from the
    // call itself.
    EXPECT_EQ(Game.TouchdownScored, c.returned ? "Y" : "N") << c.quarter << " " << c.seconds;
  }
  // Manual entry keeps the typed return whatever the clock.
  SetUp();
  ManualEntry.ManualEntryOn = 1;
  // 17 yards is short of the 50 needed, so the typed return does not score.
  ManualEntry.ManualYardsGained = 17;
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 3;
  test::ScriptedDiceScope dice;
  ScriptAllTheWay(*dice);
  double average = 12;
  EXPECT_EQ(ComputeInterceptionReturnYards(average), 17);
  EXPECT_EQ(Game.TouchdownScored, "N");
}

// Backs, and a blank label, keep 0.8 of the average, and a zero average gives them 8. Linebackers
// with zero get 3. Linemen stop at 5: 20 would give 16 but comes back as 5.
TEST_F(InterceptionReturnTest, TheReturnAverageDependsOnWhereTheReturnerLinesUp) {
  struct Case {
    const char* label;
    double average, expected;
  };
  // A 1990 season: no era change of the average after the first step.
  const Case cases[] = {{"DL", 20, 5},  {"DE", 5, 4},   {"DT", 6.25, 5}, {"LB", 0, 3}, {"OLB", 5, 4},
                        {"ILB", 0, 3}, {"CB", 0, 8},    {"S", 20, 16},   {"DB", 10, 8}, {"", 0, 8}};
  for (const Case& c : cases) {
    SetUp();
    ReturnerLine(RealStatSet).SeasonYearOffset = 140;
    Formations.DefenseSlotPositions[9][1] = c.label;
    SeedRandom(7);
    double average = c.average;
    ComputeInterceptionReturnYards(average);
    EXPECT_DOUBLE_EQ(average, c.expected) << c.label;
  }
}

TEST_F(InterceptionReturnTest, AReturnStaysBetweenZeroAndTheGoalLineAndScoresOnlyThere) {
  struct Case {
    int yardsToGoal, airYards, year;
    const char* label;
  };
  const Case cases[] = {{60, 10, 2010, "CB"}, {20, 25, 1930, "CB"}, {90, 5, 1930, "LB"},
                        {5, 8, 1985, "DL"},   {99, 40, 2022, "LB"}, {40, 2, 1960, "S"}};
  for (const Case& c : cases) {
    // The yards from the catch to the returner's goal line. For 60 to go and 10 in the air this is
    // 50; for 20 and 25 it is 105, since the catch is 5 yards deep in the end zone.
    const int rtd = c.airYards - c.yardsToGoal + 100;
    int touchdowns = 0;
    for (int seed = 1; seed <= 400; ++seed) {
      SetUp();
      Game.YardsToGoal = c.yardsToGoal;
      Game.PassAirYards = c.airYards;
      ReturnerLine(RealStatSet).SeasonYearOffset = static_cast<uint8_t>(c.year - 1850);
      Formations.DefenseSlotPositions[9][1] = c.label;
      SeedRandom(static_cast<uint64_t>(seed));
      double average = 15;
      const double r = ComputeInterceptionReturnYards(average);
      ASSERT_GE(r, 0) << c.yardsToGoal << " seed " << seed;
      ASSERT_LE(r, rtd) << c.yardsToGoal << " seed " << seed;
      // The function returns a double, but the value must be a whole number of yards.
      ASSERT_EQ(r, static_cast<int>(r));
      // The flag and the distance must agree both ways: a full return sets "Y", and a shorter one
      // must not.
      ASSERT_EQ(Game.TouchdownScored == "Y", r == rtd) << c.yardsToGoal << " seed " << seed;
      touchdowns += r == rtd;
    }
    EXPECT_LT(touchdowns, 400) << c.yardsToGoal;
  }
}

TEST_F(InterceptionReturnTest, ABallCaughtInTheEndZoneIsUsuallyDownedThere) {
  int downed = 0;
  const int runs = 2000;
  for (int seed = 1; seed <= runs; ++seed) {
    SetUp();
    Game.YardsToGoal = 10;
    Game.PassAirYards = 12;  // two yards deep in the end zone
    SeedRandom(static_cast<uint64_t>(seed) * 7919);
    double average = 15;
    downed += ComputeInterceptionReturnYards(average) == 0;
  }
  // 7 in 10 are downed by rule, and a few more returns come to nothing.
  EXPECT_GT(downed, runs * 0.66);
  EXPECT_LT(downed, runs * 0.95);
}

}  // namespace
}  // namespace gv

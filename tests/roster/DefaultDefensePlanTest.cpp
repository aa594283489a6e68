/*
 * Builds the computer's defensive plan for a fixture team and checks the result through plan
 * fields and at the bytes of the encoded plan. The tests first set the season, the era's run and
 * pass counts, players and ratings, then call ProgramComputerDefense, which writes into the plan
 * that Plan() returns. That plan persists between builds within a test, so order matters: the
 * first build boosts the run weights and sets a marker that stops later builds from doing so
 * again. AdjustDefenseCallWeights, the boost step, is also tested by itself on hand-filled
 * weights.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/GamePlanCells.h"
#include "league/LeagueLoad.h"
#include "platform/Numbers.h"
#include "roster/GamePlanDefaults.h"
#include "roster/PlanTeamFixture.h"

namespace gv {
namespace {

class DefaultDefensePlan : public test::PlanTeamTest {
 protected:
  void SetUp() override {
    PlanTeamTest::SetUp();
    // Equal run and pass counts give each of these seasons a run share of 50 percent unless a test
    // sets its own.
    for (int year : {1930, 1960, 1965, 1975, 1985, 1990}) SetEra(year, 500, 500);
    Plan().BaseDefenseFormation = 1;
  }
  // The index takes two steps: down and distance bucket pick one of 28 situation cells, and the
  // call picks the block of 28 that the cell lies in.
  static uint8_t Weight(int call, int down, int bucket) {
    return Plan().DefenseCallWeights[ChoiceCell(call, SituationCell(down, bucket))];
  }
};

TEST_F(DefaultDefensePlan, ThirdAndLongIsAPassCellPlayedFromTheQuarter) {
  ProgramComputerDefense();
  const auto b = PlanBytes();
  // The five offsets lie 28 apart, one block per call, and point at the same cell in each. Basic,
  // run and pass share 100 here: 2 + 0 + 98.
  EXPECT_EQ(b[1109], 2);   // Basic
  EXPECT_EQ(b[1137], 0);   // Run
  EXPECT_EQ(b[1165], 98);  // Pass
  EXPECT_EQ(b[1193], 49);  // Prevent
  EXPECT_EQ(b[1221], 0);   // goal line
  // Cell 26 again, in the five blocks of the table that starts right after the call weights.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(b[static_cast<std::size_t>(1223 + k * 28 + 26)], 10) << k;
  // Fixed settings.
  EXPECT_EQ(b[1948], 10);  // goal line inside the 10
  EXPECT_EQ(Plan().NextGameDefenseRun, 5);
  EXPECT_EQ(Plan().ApplyOverrideToHumanCoach, 1);
  EXPECT_EQ(Plan().DefenseWeightsMarker, 8);
}

TEST_F(DefaultDefensePlan, RunWeightsAreBoostedOnlyTheFirstTimeAPlanIsBuilt) {
  SetEra(1990, 44, 56);  // era run percent 44
  ProgramComputerDefense();
  // 1st and 10: 45 x (44 x 1.08 x 0.6 / 100)^1.15 = 10.63, stored 11 and doubled once.
  EXPECT_EQ(Weight(RunCall, 1, 5), 22);
  EXPECT_EQ(Weight(PassCall, 1, 5), 34);
  EXPECT_EQ(Weight(BasicCall, 1, 5), 55);
  // The marker is now set, so the run weight is built anew and left at 11. The three weights then
  // add up to 100 (11 + 34 + 55), while after the boost they came to 111.
  ProgramComputerDefense();
  EXPECT_EQ(Weight(RunCall, 1, 5), 11);
  EXPECT_EQ(Weight(PassCall, 1, 5), 34);
  EXPECT_EQ(Weight(BasicCall, 1, 5), 55);
}

TEST_F(DefaultDefensePlan, AdjustDefenseCallWeightsScalesRunWeightsBySizeAndFillsShortYardagePass) {
  // The pairs hold the edges of each band: up to 10 times 2.5, to 20 times 2, to 30 times 1.7, to
  // 40 times 1.3, to 50 times 1.2, and 1.1 above that. The factor follows the weight before
  // scaling, so results drop at an edge: 30 becomes 51 but 31 becomes 40. Zero stays zero.
  const std::vector<std::pair<int, int>> runs = {{10, 25}, {12, 24}, {21, 36}, {31, 40}, {41, 49}, {51, 56},
                                                 {11, 22}, {20, 40}, {30, 51}, {40, 52}, {50, 60}, {0, 0}};
  TeamGamePlan& plan = Plan();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    plan.DefenseCallWeights[ChoiceCell(RunCall, static_cast<int>(i))] = static_cast<uint8_t>(runs[i].first);
  }
  // A bucket 1 pass weight below 2 is replaced by 0.7 of the bucket 2 weight for the same down:
  // 0.7 x 15 = 10.5.
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(1, 1))] = 1;
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(1, 2))] = 15;
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(2, 1))] = 2;  // not below 2: kept
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(2, 2))] = 30;
  AdjustDefenseCallWeights();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(plan.DefenseCallWeights[ChoiceCell(RunCall, static_cast<int>(i))], runs[i].second) << runs[i].first;
  }
  EXPECT_EQ(Weight(PassCall, 1, 1), 10);  // 10.5, half to even
  EXPECT_EQ(Weight(PassCall, 2, 1), 2);
}

// Strength is the sum of 1.5 for each outside linebacker without pass rush and 1 for each sack.
// One of each gives 2.5, which is still level 0; level 1 starts at 3.
struct BlitzCase {
  const char* Name;
  int Season;
  int Outside0Rush;  // "OLB"s with no pass rush
  int Sacks;         // real-season sacks of one 1990 linebacker
  int Level;
};

class DefenseBlitz : public DefaultDefensePlan, public ::testing::WithParamInterface<BlitzCase> {};

TEST_P(DefenseBlitz, LevelFollowsTheBlitzStrengthBands) {
  const BlitzCase& c = GetParam();
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  int p = 1;
  // Offsets count from 1850, so 140 is 1990. The players keep that season even when the team plays
  // in 1960, so their sacks still count and the team's season changes just the level.
  for (int i = 0; i < c.Outside0Rush; ++i) AddPlayer(p++, "", "OLB").SeasonYearOffset = 140;
  if (c.Sacks > 0) {
    PlayerSeasonStats& real = AddPlayer(p, "", "ILB");
    real.SeasonYearOffset = 140;
    real.Sacks = static_cast<uint8_t>(c.Sacks);
    // The rating adds nothing to the strength of a 1990 player: case Two has 2 sacks and stays at
    // level 0.
    Ratings(p++).PassRush = 5;
  }
  // Linemen never count.
  PlayerSeasonStats& end = AddPlayer(p, "", "DE");
  end.SeasonYearOffset = 140;
  // Twenty sacks would reach level 3 by themselves, so counting this lineman would break case
  // None, which expects 0.
  end.Sacks = 20;
  ProgramComputerDefense();
  for (const SituationTable* option :
       {&Plan().Blitz1Option, &Plan().Blitz2Option, &Plan().Blitz3Option, &Plan().Blitz4PlusOption}) {
    for (uint8_t v : *option) EXPECT_EQ(v, c.Level);
  }
  // The defensive backs' setting does not follow the blitz level; it is 2 in each case.
  for (uint8_t v : Plan().DbBlitzOption) EXPECT_EQ(v, 2);
}

// The scaled level is rounded, not cut off: 4 x 0.8 = 3.2 gives 3, 2 x 0.85 = 1.7 gives 2, and 1 x
// 0.9 gives 1. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Strengths, DefenseBlitz,
    ::testing::Values(BlitzCase{"SevenOutsideLinebackers", 1990, 7, 0, 1},  // 10.5
                      BlitzCase{"None", 1990, 0, 0, 0}, BlitzCase{"Two", 1990, 0, 2, 0},
                      BlitzCase{"TwoAndAHalf", 1990, 1, 1, 0}, BlitzCase{"Three", 1990, 0, 3, 1},
                      BlitzCase{"Ten", 1990, 0, 10, 1}, BlitzCase{"Eleven", 1990, 0, 11, 2},
                      BlitzCase{"SeventeenAndAHalf", 1990, 1, 16, 2}, BlitzCase{"Eighteen", 1990, 0, 18, 3},
                      BlitzCase{"TwentyThree", 1990, 0, 23, 3}, BlitzCase{"TwentyThreeAndAHalf", 1990, 1, 22, 4},
                      // Earlier seasons scale the level: 4 x 0.8, 2 x 0.85, 1 x 0.9.
                      BlitzCase{"Level4In1960", 1960, 0, 30, 3}, BlitzCase{"Level2In1965", 1965, 0, 12, 2},
                      BlitzCase{"Level1In1975", 1975, 0, 5, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DefaultDefensePlan, PassRushCountsByThePlayersOwnSeason) {
  // PassRush 2 weighs 2.5 up to 1960, 3 to 1976, 3.5 to 1981; sacks count from 1982.
  struct Case {
    int Year, Players, Level;
  };
  // The season's factor multiplies the rating of 2: two players at 2.5 make 10, level 1; two at 3
  // make 12, level 2; three at 3.5 make 21, level 3. In 1982 the rating no longer counts and there
  // are no sacks, so the level is 0.
  for (const Case& c : {Case{1960, 2, 1}, Case{1976, 2, 2}, Case{1981, 3, 3}, Case{1982, 3, 0}}) {
    // Empties the roster slot so that linebackers of the preceding case are not counted again.
    League.SlotPlayerIds[test::kPlanSlot] = {};
    for (int p = 1; p <= c.Players; ++p) {
      AddPlayer(p, "", "LB").SeasonYearOffset = static_cast<uint8_t>(c.Year - 1850);
      Ratings(p).PassRush = 2;
    }
    ProgramComputerDefense();
    EXPECT_EQ(Plan().Blitz1Option[0], c.Level) << c.Year;
  }
}

TEST_F(DefaultDefensePlan, DraftTeamStrengthScalesWithTheEraLeagueSize) {
  Team().TeamType = "D";
  LeagueTables.EraLeagueSizePercent = 25;  // x 0.75: 12 sacks become 9
  PlayerSeasonStats& real = AddPlayer(1, "", "LB");
  real.SeasonYearOffset = 140;
  real.Sacks = 12;
  ProgramComputerDefense();
  EXPECT_EQ(Plan().Blitz1Option[0], 1);
  // The roster is unchanged, but at full league size the 12 sacks count whole and reach level 2,
  // where 9 gave level 1.
  LeagueTables.EraLeagueSizePercent = 100;
  ProgramComputerDefense();
  EXPECT_EQ(Plan().Blitz1Option[0], 2);
}

struct OverrideCase {
  int Season;
  // Base is the formation expected after the build and StoredBase the one put in before it. The
  // 1965 case turns a stored 3 into 1.
  int Base, StoredBase;
  int Expected[14];  // by offensive formation 1..13 (entry 0 unused)
};

TEST_F(DefaultDefensePlan, FormationOverridesFollowReceiversAndEra) {
  //                     formation:  1  2  3  4  5  6   7   8  9 10 11 12 13
  const OverrideCase cases[] = {{1990, 1, 1, {0, 0, 0, 0, 5, 5, 9, 10, 10, 0, 0, 0, 0, 0}},
                                {1990, 2, 2, {0, 0, 0, 0, 4, 4, 8, 10, 10, 0, 0, 0, 0, 0}},
                                {1975, 1, 1, {0, 0, 0, 0, 0, 0, 5, 9, 9, 0, 0, 0, 0, 0}},
                                {1965, 1, 3, {0, 0, 0, 0, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0}},
                                {1930, 15, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  for (const OverrideCase& c : cases) {
    Team().SeasonYear = static_cast<int16_t>(c.Season);
    Plan().BaseDefenseFormation = static_cast<uint8_t>(c.StoredBase);
    // The same plan is rebuilt for each case, so the zeros also show that old overrides are
    // cleared: formation 4 holds 4 after the second case and must be 0 after the third.
    ProgramComputerDefense();
    EXPECT_EQ(Plan().BaseDefenseFormation, c.Base) << c.Season;
    for (int f = 1; f <= 13; ++f) EXPECT_EQ(Plan().FormationOverrides[f], c.Expected[f]) << c.Season << " " << f;
  }
}

TEST_F(DefaultDefensePlan, EarlySeasonsSwapNoCornersAndPlaceTwoDeepReturners) {
  Team().SeasonYear = 1965;
  for (int p = 1; p <= 2; ++p) AddPlayer(p, "", "CB").PuntReturns = 10;
  ProgramComputerDefense();
  EXPECT_EQ(Plan().DeepPuntReturners, 2);
  EXPECT_EQ(Plan().CbMatch, 1);
  for (uint8_t v : Plan().CornerbackSwapOption) EXPECT_EQ(v, 0);
  EXPECT_EQ(Plan().DefenseFormationChoices[1], 1);
  EXPECT_EQ(Plan().DefenseFormationChoices[2], 1);
  for (int t = 0; t <= 7; ++t) {
    for (int s = 0; s <= 10; ++s) EXPECT_EQ(Plan().DefenseSpecialFormation[SpecialSituationCell(t, s)], 0);
  }

  // Same players and same plan, with just the season changed, so the second build must overwrite
  // what the 1965 build left.
  Team().SeasonYear = 1990;
  ProgramComputerDefense();
  EXPECT_EQ(Plan().DeepPuntReturners, 1);
  EXPECT_EQ(Plan().CbMatch, 0);
  for (uint8_t v : Plan().CornerbackSwapOption) EXPECT_EQ(v, 1);
  EXPECT_EQ(Plan().DefenseSpecialFormation[SpecialSituationCell(6, 8)], 8);  // must guess pass: dime
  EXPECT_EQ(Plan().DefenseSpecialFormation[SpecialSituationCell(4, 7)], 4);  // guess pass 10 %
  EXPECT_EQ(Plan().DefenseSpecialAdjust[SpecialSituationCell(5, 3)], 7);
}

TEST_F(DefaultDefensePlan, ShortYardageCellsWeighTheGoalLineFromTheRunWeight) {
  Plan().DefenseWeightsMarker = 8;  // no boost, so the stored run weights are the built ones
  SetEra(1990, 60, 40);             // era run percent 60
  ProgramComputerDefense();
  for (int down = 1; down <= 4; ++down) {
    EXPECT_EQ(Weight(PassCall, down, 1), 0) << down;
    // The expected value starts from the run weight as stored, after its own rounding. For 3rd
    // down the stored 65 gives 97.5 before the conversion to a byte.
    EXPECT_EQ(Weight(GoalLineCall, down, 1), ToByte(1.5 * Weight(RunCall, down, 1))) << down;
    EXPECT_EQ(Weight(GoalLineCall, down, 2), ToByte(0.75 * Weight(RunCall, down, 2))) << down;
  }
  // 3rd and 1 of a run-heavy era: the run weight takes all but the basic weight.
  EXPECT_EQ(Weight(RunCall, 3, 1), 65);
  EXPECT_EQ(Weight(BasicCall, 3, 1), 35);
}

}  // namespace
}  // namespace gv

/*
 * Checks how SetPlayerSalary values a single player. Each test fills that player's records in
 * League, calls the function and compares the exact value in Salaries.ComputedSalary, and in some
 * cases the whole number stored in his identity record. Other tests look at what the call changes
 * on the way, such as the overall defence, excessive blocking ratings and the era used. All of
 * this is shared program state, so the fixture resets it around each test; within a test, values
 * carry over from one call to the next unless they are set again.
 */
#include <gtest/gtest.h>

#include "draft/PlayerSalary.h"
#include "league/EraTable.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "platform/RecordCodec.h"
#include "engine/lineups/LineupWork.h"

namespace gv {
namespace {

// Both are non-zero because a 0 for either the slot or the index means that no player is selected.
// They differ so that mixing them up would reach another record.
constexpr int S = 2;
constexpr int P = 7;

class Salary : public ::testing::Test {
 protected:
  // The reset comes first, so that the era table and the selection made here are what the salary
  // calculation finds.
  void SetUp() override {
    ResetProgramState();
    LoadLeagueEraTable();
    League.CurrentTeamSlot = S;
    League.CurrentPlayerIndex = P;
    real().SeasonYearOffset = 2006 - 1850;  // a 16-game season
  }
  void TearDown() override { ResetProgramState(); }
  // These return references into League, so an assignment through them changes the very records
  // that SetPlayerSalary works on. They stay on S and P even when a test selects somebody else.
  static PlayerIdentity& id() { return League.SlotPlayerIds[S][P]; }
  static PlayerSeasonStats& real() { return League.SlotPlayerStats[RealStatSet][S][P]; }
  static PlayerRatings& ratings() { return League.SlotPlayerRatings[S][P]; }
  static PlayerTraits& traits() { return League.SlotPlayerTraits[S][P]; }
  static PlayerUsage& usage() { return League.SlotPlayerUsage[S][P]; }
};

TEST_F(Salary, APlayerWithNothingGetsTheFloor) {
  real().SeasonYearOffset = 0;
  SetPlayerSalary();
  EXPECT_DOUBLE_EQ(Salaries.ComputedSalary, 500);
  EXPECT_EQ(id().Salary, 500);
  EXPECT_EQ(League.CurrentStatSet, RealStatSet);
}

TEST_F(Salary, AGuardIsValuedByHisBlockingPenaltyLetterAndDurability) {
  id().OffensePosition = "G    ";
  ratings().RunBlocking = 8;
  ratings().PassBlocking = 8;
  traits().Durability = 3;
  id().PenaltyLetter = "+";
  SetPlayerSalary();
  // Step by step: 3900 * 1.07 = 4173 for the "+" letter, times 13 / 17 is about 3191.12, times 0.8
  // is about 2552.894. The record keeps 2552, as the fraction is cut off and not rounded.
  EXPECT_NEAR(Salaries.ComputedSalary, 3900 * 1.07 * 13 / 17 * 0.8, 1e-9);
  EXPECT_NEAR(Salaries.ComputedSalary, 2552.894, 1e-3);
  EXPECT_EQ(id().Salary, 2552);
}

TEST_F(Salary, AKickerWithALongFieldGoalGetsItsFloor) {
  id().SpecialTeamsPosition = "K";
  real().FieldGoalLong = 58;
  SetPlayerSalary();
  EXPECT_DOUBLE_EQ(Salaries.ComputedSalary, 1300);
  EXPECT_EQ(id().Salary, 1300);
}

TEST_F(Salary, TheOverallDefenseIsDerivedAndStoredForEveryPlayer) {
  struct Case {
    int run, rush, pass, expected;
  } cases[] = {
      {4, 10, 3, 8},   // the pass rush stands in for a weaker pass defence
      {10, 0, 0, 10},  // never below the run defence
      {0, 0, 9, 9},    // nor below the pass defence
      {0, 0, 0, 0},
      {5, 0, 7, 11},
  };
  for (const Case& c : cases) {
    ratings().RunDefense = static_cast<uint8_t>(c.run);
    ratings().PassRush = static_cast<uint8_t>(c.rush);
    ratings().PassDefense = static_cast<uint8_t>(c.pass);
    // An impossible old value, so that a result that was never stored cannot pass, least of all in
    // the case that expects 0.
    ratings().OverallDefense = 77;
    SetPlayerSalary();
    EXPECT_EQ(ratings().OverallDefense, c.expected) << c.run << " " << c.rush << " " << c.pass;
  }
}

TEST_F(Salary, NoSelectedPlayerChangesNothing) {
  // Every value here would change if the player were valued: blocking of 20 is above the limit and
  // would be cleared, run defence would yield an overall defence, and a salary of 42 is below the
  // floor of 500.
  id().OffensePosition = "T";
  ratings().PassBlocking = 20;
  ratings().RunDefense = 6;
  id().Salary = 42;
  Salaries.ComputedSalary = 1234.5;
  const auto before = std::make_tuple(EncodeRecord(id()), EncodeRecord(ratings()), EncodeRecord(traits()));
  // Tries a missing player index and a missing team slot separately, since either one must be
  // enough to stop the calculation.
  for (auto [slot, index] : {std::pair{S, 0}, std::pair{0, P}}) {
    League.CurrentTeamSlot = slot;
    League.CurrentPlayerIndex = index;
    SetPlayerSalary();
    EXPECT_EQ(std::make_tuple(EncodeRecord(id()), EncodeRecord(ratings()), EncodeRecord(traits())), before);
    EXPECT_DOUBLE_EQ(Salaries.ComputedSalary, 1234.5);
  }
}

TEST_F(Salary, ALinemansBlockingAboveThirteenIsClearedBeforeHeIsValued) {
  id().OffensePosition = "T";
  ratings().PassBlocking = 14;
  ratings().RunBlocking = 9;
  // The limit is inclusive: 30 is cleared while 13 stays. The base ratings are held to it
  // separately from the current ones.
  id().PassBlockingBase = 30;
  id().RunBlockingBase = 13;
  traits().Durability = 7;  // leaves the value as it is
  SetPlayerSalary();
  EXPECT_EQ(ratings().PassBlocking, 0);
  EXPECT_EQ(ratings().RunBlocking, 9);
  EXPECT_EQ(id().PassBlockingBase, 0);
  EXPECT_EQ(id().RunBlockingBase, 13);
  // The cleared rating counts as 0, so the mean is (0 + 9) / 2 = 4.5; the original 14 would have
  // given 11.5.
  EXPECT_DOUBLE_EQ(Salaries.ComputedSalary, 750 * 1.5);  // b = 4.5
}

TEST_F(Salary, ACombinedQuarterbackCodeIsValuedByHisSeasonButTheRecordKeepsIt) {
  id().OffensePosition = "QB-RB";
  real().RushAttempts = 120;
  real().PassAttempts = 150;
  SetPlayerSalary();
  EXPECT_EQ(Lineup.PlayerOffensePosition, "QB");
  // Equal numbers of rushes and passes count as a running back; with 120 against 150 he was a
  // quarterback. The choice goes to Lineup, and the combined code in his record is not
  // overwritten.
  real().RushAttempts = 150;
  SetPlayerSalary();
  EXPECT_EQ(Lineup.PlayerOffensePosition, "RB");
  EXPECT_EQ(id().OffensePosition, "QB-RB");
}

TEST_F(Salary, AKickReturnerWithSeventyYardsIsRaisedToOneTouchdownsWorth) {
  id().SpecialTeamsPosition = "KR";
  real().KickReturns = 1;
  real().KickReturnYards = 70;
  traits().Durability = 7;
  SetPlayerSalary();
  EXPECT_DOUBLE_EQ(Salaries.ComputedSalary, 750);
}

TEST_F(Salary, ASeasonOutsideTheTableIsValuedAsTwoThousandSix) {
  // Offset 40 is the year 1890. The league number 7 is replaced together with the year, by league
  // 1.
  real().SeasonYearOffset = 40;
  id().EraLeague = 7;
  SetPlayerSalary();
  EXPECT_EQ(Formulas.EraYear, 2006);
  EXPECT_EQ(Formulas.EraLeague, 1);
}

// Each case values the same player twice, first without a letter and then with it, so the ratio of
// the two is the penalty factor alone. A guard who also punts gets no factor, and neither does a
// kick returner.
TEST_F(Salary, PenaltyFactorsByPosition) {
  struct Case {
    const char* off;
    const char* def;
    const char* special;
    const char* letter;
    double factor;
  } cases[] = {
      {"G", "", "", "+", 1.07},  {"C-G", "", "", "-", 0.93}, {"OL", "", "", "+", 1.09},
      {"C-T", "", "", "-", 0.91}, {"TE", "", "", "+", 1.03}, {"", "DT", "", "x", 1.05},
      {"", "DT", "", "-", 0.95}, {"G", "", "P", "-", 1.0},   {"", "", "KR", "+", 1.0},
      {"G", "", "", " ", 1.0},
  };
  for (const Case& c : cases) {
    id().OffensePosition = c.off;
    id().DefensePosition = c.def;
    id().SpecialTeamsPosition = c.special;
    // 13 is the highest blocking that is not cleared. The values must also stay above the salary
    // floor, which would otherwise hide the factor.
    ratings().RunBlocking = ratings().PassBlocking = 13;
    ratings().RunDefense = 9;
    real().KickReturns = 20;
    real().KickReturnYards = 1000;
    traits().Durability = 7;
    id().PenaltyLetter = "";
    SetPlayerSalary();
    const double plain = Salaries.ComputedSalary;
    id().PenaltyLetter = c.letter;
    SetPlayerSalary();
    EXPECT_NEAR(Salaries.ComputedSalary, plain * c.factor, 1e-6) << c.off << "/" << c.def << "/" << c.special;
  }
}

TEST_F(Salary, AnEarlyTwoWayPlayerTakesTheEraAndRatingFactors) {
  real().SeasonYearOffset = 1943 - 1850;
  id().OffensePosition = "G";
  id().DefensePosition = "DE";
  ratings().RunBlocking = ratings().PassBlocking = 7;
  // With no run defence or pass rush, the overall defence equals the pass defence.
  ratings().PassDefense = 7;  // overall defence 7
  traits().Durability = 7;
  SetPlayerSalary();
  ASSERT_EQ(ratings().OverallDefense, 7);
  // The two positions add up to 5830; the factors 0.6 and three times 0.9 bring that to about
  // 2550.04.
  EXPECT_NEAR(Salaries.ComputedSalary, (3050.0 + 2780.0) * 0.6 * 0.9 * 0.9 * 0.9, 1e-6);
}

TEST_F(Salary, ARunningBackIsValuedByHisSeasonAgainstItsLeague) {
  id().OffensePosition = "RB";
  real().Games = 16;
  real().RushAttempts = 300;
  real().RushYards = 1500;
  real().RushTouchdowns = 12;
  real().Receptions = 40;
  real().ReceivingYards = 400;
  traits().Durability = 7;
  ratings().RunBlocking = 3;
  SetPlayerSalary();
  // Here e compares 5 yards a carry with the league's average, and m does the same for its
  // passing. Both come from the era table, so the expectation follows the table's contents.
  const double e = 5 / Era.EraAverageA[1][2006];
  const double m = 1080 / (Era.EraCompletionPercent[1][2006] * Era.EraYardsPerCompletion[1][2006]);
  double v = 1500 * (1 + e) / 2 * 2 * 1.1 + 400 * m * 2 * 0.7;
  // The 0.1 added to the carries here, and to the games below, belongs to the formula; without it
  // the result would miss the tolerance of 1e-6.
  const double t = 1500 / 300.1 * e;
  v += (300 / 16.1 - 5) * 7 * (10 * t - 30);
  v += 7 * (12 - 5);
  // Run blocking of 3 adds 125 * 3 - 125 = 250.
  v = v + 125 * 3 - 125;
  ASSERT_EQ(Era.EraGamesPerSeason[1][2006], 16);
  EXPECT_NEAR(Salaries.ComputedSalary, v, 1e-6);
}

}  // namespace
}  // namespace gv

#include "roster/RosterFixture.h"

namespace gv::test {
namespace {

class UnitRatings : public RosterFixture {
 protected:
  // Scripts each player's game ratings (run, pass) by roster slot.
  void ScriptBlockers(std::function<double(int)> run) {
    LineupHooks.CalculateBlockerGameRatings = [run] {
      Lineup.CurrentRunRating = run(League.CurrentPlayerIndex);
      Lineup.CurrentPassRating = run(League.CurrentPlayerIndex);
    };
  }
};

TEST_F(UnitRatings, TheLineSplitsItsRunBlockingBySideAndRoundsEachAddition) {
  // Game run blocking 0, 0, 4, 0, 4 in slots 7 to 11; slots 1-5 empty.
  for (int k = 7; k <= 11; ++k) {
    AddPlayer(k, "T");
    OffenseAt(1, k) = static_cast<uint8_t>(k);
  }
  ScriptBlockers([](int p) { return p == 9 || p == 11 ? 4.0 : 0.0; });
  ComputeLineupUnitRatings();
  EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 8);
  EXPECT_EQ(League.OffFormationPassBlock[Slot][1], 8);
  EXPECT_EQ(League.OffFormationInsideRunBlock[Slot][1], 1);  // 2.4 -> 2, then 2 - 0.84 -> 1
  EXPECT_EQ(League.OffFormationLeftRunBlock[Slot][1], -4);   // -1.2 -> -1, then -1 - 3.2 -> -4
  EXPECT_EQ(League.OffFormationRightRunBlock[Slot][1], 3);   // -1.2 -> -1, then -1 + 4.04 -> 3
}

// Each addition is held within the 16-bit field before the next is made, so a side that runs
// past an end and comes back ends elsewhere than the plain sum would.
TEST_F(UnitRatings, EachAdditionToALineFigureIsHeldWithinItsField) {
  for (int k = 7; k <= 11; ++k) {
    AddPlayer(k, "T");
    OffenseAt(1, k) = static_cast<uint8_t>(k);
  }
  ScriptBlockers([](int) { return 40000.0; });
  ComputeLineupUnitRatings();
  EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 32767);
  EXPECT_EQ(League.OffFormationPassBlock[Slot][1], 32767);
  EXPECT_EQ(League.OffFormationLeftRunBlock[Slot][1], -31233);  // 40400 held at 32767, ... - 32000
  EXPECT_EQ(League.OffFormationRightRunBlock[Slot][1], 27632);  // -32000, held at -32768, ... + 40400
  EXPECT_EQ(League.OffFormationInsideRunBlock[Slot][1], 7200);
}

TEST_F(UnitRatings, ANegativeGameRatingAddsNothingAndAnEmptySlotIsNotRated) {
  AddPlayer(7, "T");
  AddPlayer(2, "RB");
  OffenseAt(1, 7) = 7;
  OffenseAt(1, 1) = 2;
  int ratedEmpty = 0;
  LineupHooks.CalculateBlockerGameRatings = [&] {
    if (League.CurrentPlayerIndex == 0) ++ratedEmpty;
    Lineup.CurrentRunRating = League.CurrentPlayerIndex == 7 ? -5 : 3;
    Lineup.CurrentPassRating = -2;
  };
  ComputeLineupUnitRatings();
  EXPECT_EQ(ratedEmpty, 0);
  EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 3);  // the back's 3; the tackle's -5 counts 0
  EXPECT_EQ(League.OffFormationPassBlock[Slot][1], 0);
  EXPECT_EQ(League.OffFormationLeftRunBlock[Slot][1], 0);
}

TEST_F(UnitRatings, AQuarterbackCountsWithTheBacksOnlyInTheSeventhBackfieldSetOfAPlanThatUsesIt) {
  AddPlayer(6, "QB");
  OffenseAt(1, QuarterbackLineupSlot) = 6;
  ScriptBlockers([](int) { return 5.0; });
  struct Case {
    int PlanFlag, Set, Expected;
  };
  for (const Case& c : {Case{1, 7, 5}, Case{1, 0, 0}, Case{0, 7, 0}}) {
    League.GamePlans[Team].QbSlotIsBack = static_cast<uint8_t>(c.PlanFlag);
    Game.BackfieldSet = c.Set;
    ComputeLineupUnitRatings();
    EXPECT_EQ(League.OffFormationRunBlock[Slot][1], c.Expected) << c.PlanFlag << " " << c.Set;
  }
}

TEST_F(UnitRatings, TwoSafetiesOfTheBaseDefenceSetTheCoverageAtThreeDepthsClampedToTen) {
  for (int k = 1; k <= 11; ++k) {
    AddPlayer(k, "", "DB");
    DefenseAt(1, k) = static_cast<uint8_t>(k);
  }
  Ratings(10).PassDefense = 8;  // slots 10 and 11 of "4-3 Basic" are the safeties
  Ratings(11).PassDefense = 8;
  ComputeLineupUnitRatings();
  EXPECT_NEAR(League.DefFormationShortCoverage[Slot][1], -4.8, 1e-9);
  EXPECT_NEAR(League.DefFormationMediumCoverage[Slot][1], -1.6, 1e-9);
  EXPECT_EQ(League.DefFormationDeepCoverage[Slot][1], 10);  // 12.8 clamped
  EXPECT_EQ(League.DefFormationPassDefense[Slot][1], 16);
  EXPECT_EQ(League.DefFormationTotal[Slot][1], 16);
}

TEST_F(UnitRatings, TheFrontWeighsItsRunDefenceByLineSlot) {
  // "4-3 Basic": DE DE DT DT OLB; the fifth slot's weights belong to a four-man line. Each
  // player is at his own position, so his game rating is his stored one.
  for (int k = 1; k <= 5; ++k) {
    AddPlayer(k, "", k == 5 ? "OLB" : "DL");
    DefenseAt(1, k) = static_cast<uint8_t>(k);
    Ratings(k).RunDefense = 2;
  }
  ComputeLineupUnitRatings();
  // left: -2 + 3 - 3 + 1 + 1; right: 3 - 2 + 1 - 3 - 3; inside: -1 - 1 + 2 + 2 + 2
  EXPECT_DOUBLE_EQ(League.DefFormationVsLeftRun[Slot][1], 0);
  EXPECT_DOUBLE_EQ(League.DefFormationVsRightRun[Slot][1], -4);
  EXPECT_DOUBLE_EQ(League.DefFormationVsInsideRun[Slot][1], 4);
  EXPECT_DOUBLE_EQ(League.DefFormationRunDefense[Slot][1], 10);
}

TEST_F(UnitRatings, TheCoverageUnitIsNamedByItsGunnersWithAnEmptyNameForAnEmptyPlace) {
  AddPlayer(3, "WR");
  AddPlayer(8, "WR");
  League.PlayerLastNames[Slot][3] = "Hale";
  League.PlayerLastNames[Slot][8] = "Ross";
  Usage(3).CoverageRating = 4;
  Usage(8).CoverageRating = 2;
  League.SpecialTeamsGunners[Slot][1] = 3;
  League.SpecialTeamsGunners[Slot][3] = 8;
  ComputeLineupUnitRatings();
  EXPECT_EQ(League.SpecialTeamsCoverageNames[Slot], "Hale--Ross");
  EXPECT_EQ(League.SpecialTeamsCoverage[Slot], 6);
}

TEST_F(UnitRatings, NothingIsRatedForATeamNumberOutsideTheLeague) {
  AddPlayer(7, "T");
  OffenseAt(1, 7) = 7;
  Ratings(7).RunBlocking = 5;
  for (int team : {0, 193}) {
    League.CurrentTeamNumber = team;
    ComputeLineupUnitRatings();
    EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 0) << team;
  }
}

}  // namespace
}  // namespace gv::test

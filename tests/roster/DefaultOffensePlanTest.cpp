/*
 * Builds the computer's offensive plan for a fixture team and checks run shares, shotgun levels
 * and formation choices. Each test arranges season, city, team type and roster, calls
 * ProgramComputerOffense, and reads the outcome from Plan() or from the encoded bytes. Builds
 * within a test work on the same plan, which lets the tests check that a repeated build changes
 * nothing and that the defensive half is left alone. The last two tests also run the defensive
 * builder, to check that shared game state survives and that a slot without a team is skipped.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameState.h"
#include "league/GamePlanCells.h"
#include "roster/GamePlanDefaults.h"
#include "roster/PlanTeamFixture.h"

namespace gv {
namespace {

class DefaultOffensePlan : public test::PlanTeamTest {
 protected:
  void SetUp() override {
    PlanTeamTest::SetUp();
    for (int year : {1940, 1960, 1964, 1965, 1970, 1974, 1975, 1990, 1999, 2000, 2016}) SetEra(year, 500, 500);
  }
  // Five wide receivers of more than 19 catches each.
  static void AddDeepReceivingCorps() {
    for (int p = 1; p <= 5; ++p) AddPlayer(p, "WR").Receptions = 25;
  }
  // Collects the formation numbers from every slot of the plan, so a test can ask whether a
  // formation occurs anywhere.
  static std::set<int> FormationsUsed() {
    return {Plan().OffenseFormationSlots.begin(), Plan().OffenseFormationSlots.end()};
  }
};

TEST_F(DefaultOffensePlan, TeamWithoutAttemptsTakesTheBlendedShareAndLateDownsFollowSecondDown) {
  ProgramComputerOffense();
  const auto b = PlanBytes();
  // The bytes run through the four downs of one distance and then go on to the next, so the same
  // down comes back four bytes later.
  EXPECT_EQ(b[251], 44);  // 2nd and 0-1
  EXPECT_EQ(b[255], 42);  // 2nd and 2-3
  // Worked from the 42 of 2nd down: 0.35 x 42 = 14.7 gives 15, and 0.15 x 42 = 6.3 gives 6.
  EXPECT_EQ(b[256], 15);  // 3rd: 0.35 of 2nd
  EXPECT_EQ(b[257], 6);   // 4th: 0.15 of 2nd
  // The one-time upgrades this plan already holds, and the next-game setting.
  EXPECT_EQ(b[5033], 99);
  EXPECT_EQ(b[5042], 99);
  EXPECT_EQ(b[3807], 66);
  EXPECT_EQ(Plan().NextGameOffenseRun, 5);
  // Runs near both goal lines.
  const int adjust[11] = {1, 0, 0, 1, 1, 2, 0, 0, 0, 0, 0};
  for (int band = 0; band <= 10; ++band) EXPECT_EQ(b[614 + band], adjust[band]) << band;
}

TEST_F(DefaultOffensePlan, LeavesTheDefensiveHalfAndTheQuickDefencesAlone) {
  TeamGamePlan& plan = Plan();
  // Each weight gets its own value, so a moved entry would show as well as an overwritten one. The
  // 140 entries are five calls of 28 cells, and the values fit in a byte.
  for (int i = 0; i < 140; ++i) plan.DefenseCallWeights[i] = static_cast<uint8_t>(i);
  plan.FourthDownTable.Fill(4);
  plan.QuickDefenseNames[1] = "Mine";
  plan.Blitz1Option.Fill(3);
  ProgramComputerOffense();
  for (int i = 0; i < 140; ++i) EXPECT_EQ(plan.DefenseCallWeights[i], i);
  EXPECT_EQ(plan.FourthDownTable[48], 4);
  EXPECT_EQ(plan.QuickDefenseNames[1], "Mine");
  EXPECT_EQ(plan.Blitz1Option[27], 3);
}

struct ShotgunCase {
  int Season;
  const char* City;
  const char* Type;
  bool RunHeavy;
  int Level;
};

class OffenseShotgun : public DefaultOffensePlan, public ::testing::WithParamInterface<ShotgunCase> {};

TEST_P(OffenseShotgun, LevelFollowsSeasonCityAndRunShare) {
  const ShotgunCase& c = GetParam();
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  Team().TeamType = c.Type;
  // City names are indexed by team number, not by slot.
  League.TeamCityNames[test::kPlanTeam] = c.City;
  if (c.RunHeavy) {
    // Sixty rushes against 40 passes give a run share of 60 percent, well over the 42 from which
    // the shotgun level drops.
    AddPlayer(1, "RB").RushAttempts = 60;
    AddPlayer(2, "QB").PassAttempts = 40;
  }
  ProgramComputerOffense();
  const auto b = PlanBytes();
  for (int i = 802; i <= 829; ++i) EXPECT_EQ(b[static_cast<std::size_t>(i)], c.Level) << i;
}

// Before 1975 the city decides: from 1965 Dallas has level 1 while Chicago is still at 0 in 1970.
// In 2000 the level starts at 2: the team without attempts gains both steps and reaches 4, the "D"
// team gains one for 3, and the run-heavy team loses one for 1.
INSTANTIATE_TEST_SUITE_P(
    Seasons, OffenseShotgun,
    ::testing::Values(ShotgunCase{1964, "Dallas", "P", false, 0}, ShotgunCase{1965, "Dallas", "P", false, 1},
                      ShotgunCase{1974, "Dallas", "P", false, 1}, ShotgunCase{1970, "Chicago", "P", false, 0},
                      ShotgunCase{1975, "Chicago", "P", false, 1}, ShotgunCase{1999, "Chicago", "P", false, 1},
                      // From 2000: 2, one more at a base share up to 39 and up to 36, one less from 42.
                      ShotgunCase{2000, "Chicago", "P", false, 4}, ShotgunCase{2000, "Chicago", "D", false, 3},
                      ShotgunCase{2000, "Chicago", "P", true, 1}));

struct TightEndCase {
  const char* Name;
  int TightEndTeam;  // team number of the roster's only tight end; 0 none
  bool FormationOneUsed;
};

class OffenseTightEnds : public DefaultOffensePlan, public ::testing::WithParamInterface<TightEndCase> {};

TEST_P(OffenseTightEnds, FormationsNeedingATightEndGoWithoutOne) {
  const TightEndCase& c = GetParam();
  // A deep corps keeps the thin-receiver rule out of the way, so what changes between the cases is
  // the tight end. He goes into place 6 because the receivers fill 1 to 5.
  AddDeepReceivingCorps();
  if (c.TightEndTeam != 0) {
    AddPlayer(6, "TE");
    // Being listed in the slot is not enough: a tight end whose team number is not the plan team's
    // counts as absent, as the released case with 255 shows.
    League.SlotPlayerIds[test::kPlanSlot][6].TeamNumber = static_cast<uint8_t>(c.TightEndTeam);
  }
  ProgramComputerOffense();
  const std::set<int> used = FormationsUsed();
  if (c.TightEndTeam != test::kPlanTeam) {
    for (int f : {1, 2, 3, 4, 8, 9, 10, 12}) EXPECT_EQ(used.count(f), 0u) << f;
  }
  EXPECT_EQ(used.count(1) == 1, c.FormationOneUsed);
}

INSTANTIATE_TEST_SUITE_P(Rosters, OffenseTightEnds,
                         ::testing::Values(TightEndCase{"none", 0, false}, TightEndCase{"own", test::kPlanTeam, true},
                                           TightEndCase{"released", 255, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DefaultOffensePlan, ThinReceivingCorpsTurnsSpreadSetsIntoTwoReceivers) {
  // The tight ends keep formations such as 1 available. Formations 4 and 8 also need a tight end,
  // so their absence here comes from the missing receivers.
  for (int p = 1; p <= 3; ++p) AddPlayer(p, "TE");
  ProgramComputerOffense();
  const std::set<int> used = FormationsUsed();
  for (int f : {4, 6, 7, 8}) EXPECT_EQ(used.count(f), 0u) << f;
  for (int cell = 0; cell < SituationCount; ++cell) EXPECT_EQ(Plan().OffenseFormationSlots[ChoiceCell(3, cell)], 1);
}

struct BaseCase {
  int Season, Stored, Expected;
};

TEST_F(DefaultOffensePlan, BaseFormationNamingNoneBecomesOneAndEarlyErasTakeTheirOwn) {
  // Valid numbers run from 1 to 13, so 0 and 14 both become 1 while 13 is kept. In 1960 and 1940
  // even the valid 5 gives way, to 1 and 12.
  const BaseCase cases[] = {{1990, 0, 1}, {1990, 14, 1}, {1990, 13, 13}, {1990, 5, 5}, {1960, 5, 1}, {1940, 5, 12}};
  for (const BaseCase& c : cases) {
    Team().SeasonYear = static_cast<int16_t>(c.Season);
    Plan().BaseOffenseFormation = static_cast<uint8_t>(c.Stored);
    ProgramComputerOffense();
    EXPECT_EQ(Plan().BaseOffenseFormation, c.Expected) << c.Season << " " << c.Stored;
  }
}

TEST_F(DefaultOffensePlan, EarlySeasonsTakeTheirEraCorrectionAndTheRunCap) {
  struct Case {
    int Season, FirstAndOne, FirstAndLong;
  };
  // 1st and 1 is capped at 1.25 x the era's share up to 1935; 1st and 16+ shows the
  // correction (1.35X + 4 up to 1933, 1.15X + 4 from 1934).
  for (const Case& c : {Case{1933, 64, 27}, Case{1935, 64, 23}, Case{1936, 85, 23}}) {
    SetEra(c.Season, 500, 500);
    Team().SeasonYear = static_cast<int16_t>(c.Season);
    ProgramComputerOffense();
    // CellIndex takes yards to go, unlike SituationCell, which takes a bucket number. 16 therefore
    // lands in the longest distance.
    EXPECT_EQ(Plan().RunPercent[CellIndex(1, 1)], c.FirstAndOne) << c.Season;
    EXPECT_EQ(Plan().RunPercent[CellIndex(1, 16)], c.FirstAndLong) << c.Season;
  }
}

TEST_F(DefaultOffensePlan, RunningTwiceGivesTheSamePlan) {
  AddDeepReceivingCorps();
  AddPlayer(6, "RB").RushAttempts = 250;
  AddPlayer(7, "QB").PassAttempts = 400;
  ProgramComputerOffense();
  // The whole encoded plan is kept for the comparison, so a value that is scaled again on each
  // build would show up wherever it is stored.
  const auto first = PlanBytes();
  ProgramComputerOffense();
  EXPECT_EQ(PlanBytes(), first);
}

TEST_F(DefaultOffensePlan, EmptyEraTableStillGivesAPlan) {
  Team().SeasonYear = 2030;  // a year the test era has no plays for
  ProgramComputerOffense();
  // No exact numbers are expected without era data, but shares must stay within 100 and each slot
  // must name a formation from 1 to 13.
  for (uint8_t run : Plan().RunPercent) EXPECT_LE(run, 100);
  for (uint8_t f : Plan().OffenseFormationSlots) EXPECT_TRUE(f >= 1 && f <= 13);
}

// ---- both builders -------------------------------------------------------------------------

TEST_F(DefaultOffensePlan, BuildersKeepTheGameSituationKeys) {
  for (auto build : {&ProgramComputerOffense, &ProgramComputerDefense}) {
    // Five different values, so a key restored from the wrong one would be noticed. They are set
    // again for each builder, which keeps the two checks independent.
    Game.PlanDown = 3;
    Game.ToGoBucket = 6;
    Game.FieldZone = 2;
    Game.TimeBucket = 5;
    Game.ScoreBucket = 9;
    Plan().DefenseWeightsMarker = 0;  // the defence also runs its one-time boost
    build();
    EXPECT_EQ(Game.PlanDown, 3);
    EXPECT_EQ(Game.ToGoBucket, 6);
    EXPECT_EQ(Game.FieldZone, 2);
    EXPECT_EQ(Game.TimeBucket, 5);
    EXPECT_EQ(Game.ScoreBucket, 9);
  }
}

TEST_F(DefaultOffensePlan, NoTeamInTheSlotChangesNothing) {
  // Team number 0 marks the slot as empty. The three calls run in a row before one comparison of
  // the whole plan, so a write by any of them is caught.
  League.SlotTeamNumber[test::kPlanSlot] = 0;
  const auto before = PlanBytes();
  ProgramComputerOffense();
  ProgramComputerDefense();
  SetDefaultQuickDefenses();
  EXPECT_EQ(PlanBytes(), before);
}

}  // namespace
}  // namespace gv

/*
 * Checks the default quick defences twice, as bytes of the encoded plan and as fields of the plan
 * in memory. Both tests call SetDefaultQuickDefenses and then read the same team plan; the first
 * spoils some values beforehand, so a default that is not written would show. Quick defences and
 * blitzers count from 1, and the flag of blitzer k in defence q is at (k - 1) * 20 + (q - 1) of
 * its array.
 */
#include <gtest/gtest.h>

#include <string>

#include "roster/GamePlanDefaults.h"
#include "roster/PlanTeamFixture.h"

namespace gv {
namespace {

class QuickDefenses : public test::PlanTeamTest {};

// Byte of the blitz flag of blitzer k in quick defence q.
std::size_t BlitzByte(int k, int q) { return static_cast<std::size_t>(2726 + (k - 1) * 20 + (q - 1)); }

TEST_F(QuickDefenses, DefaultsAreWrittenAtTheirBytes) {
  ProgramComputerDefense();  // leaves the quick defences to their own routine
  // Taking the array's first byte, 2726, off again gives the index: blitzer 5 of defence 15 is 80
  // + 14 = 94. The default for it is 0, so the 1 must disappear.
  Plan().QuickDefenseBlitzers[BlitzByte(5, 15) - 2726] = 1;
  Plan().QuickDefenseNames[10] = "Something much longer than the field";
  Plan().QuickDefenseRunSupport[3] = 1;
  SetDefaultQuickDefenses();
  const auto b = PlanBytes();
  // The name field is 25 bytes wide and padded with blanks, so nothing of the longer name may
  // remain behind the default.
  EXPECT_EQ(test::GetTextAt(b, 2371, 25), "2-4 Blitz-2              ");
  // The formations take one byte for each defence from 2646 on, so defence 10 is at 2646 + 9 =
  // 2655.
  EXPECT_EQ(b[2655], 7);
  EXPECT_EQ(b[BlitzByte(1, 10)], 1);
  EXPECT_EQ(b[BlitzByte(2, 10)], 0);
  EXPECT_EQ(b[BlitzByte(3, 10)], 0);
  EXPECT_EQ(b[BlitzByte(4, 10)], 1);
  EXPECT_EQ(b[2657], 4);  // quick defence 12: 3-3 nickel
  EXPECT_EQ(b[2917], 5);  // deep zone
  EXPECT_EQ(b[BlitzByte(5, 15)], 0);
  EXPECT_EQ(b[2926 + 2], 0);
}

// One expected call. Blitzers left out of the braces are zero, so {1, 0, 1} means 1 and 3 blitz
// and the other seven do not.
struct QuickCase {
  int Q;
  const char* Name;
  int Formation, Coverage, KeyRunner, DoubleOne, DoubleTwo, Line;
  int Blitzers[9];
};

TEST_F(QuickDefenses, EachDefaultHasItsCall) {
  const QuickCase cases[] = {
      {1, "3-3 Double-1 Tight", 4, 1, 0, 1, 0, 0, {}},
      {3, "3-3 Double-1 Blitz-1", 4, 0, 0, 1, 0, 0, {1}},
      {5, "3-2 Double-2 Loose", 8, 2, 0, 1, 1, 0, {}},
      {6, "3-3 Double-1 Blitz-2", 4, 0, 0, 1, 0, 0, {1, 0, 1}},
      {8, "3-1 Double-2 Blitz-1", 10, 0, 0, 1, 1, 0, {1}},
      {9, "4-3 Blitz-3", 1, 0, 0, 0, 0, 0, {1, 1, 1}},
      {11, "3-3 Short Zone", 4, 4, 0, 0, 0, 0, {}},
      {17, "7-1 Run Key", 15, 0, 1, 0, 0, 0, {}},
      {18, "5-3 Run Tight", 12, 1, 1, 0, 0, 0, {}},
      {19, "4-3 Run Inside", 1, 0, 1, 0, 0, 1, {}},
      {20, "4-3 Run Outside", 1, 0, 1, 0, 0, 2, {}},
  };
  SetDefaultQuickDefenses();
  const TeamGamePlan& plan = Plan();
  for (const QuickCase& c : cases) {
    EXPECT_EQ(plan.QuickDefenseNames[c.Q], c.Name) << c.Q;
    EXPECT_EQ(plan.QuickDefenseFormation[c.Q], c.Formation) << c.Q;
    EXPECT_EQ(plan.QuickDefenseCoverage[c.Q], c.Coverage) << c.Q;
    EXPECT_EQ(plan.QuickDefenseKeyRunner[c.Q], c.KeyRunner) << c.Q;
    EXPECT_EQ(plan.QuickDefenseDoubleOne[c.Q], c.DoubleOne) << c.Q;
    EXPECT_EQ(plan.QuickDefenseDoubleTwo[c.Q], c.DoubleTwo) << c.Q;
    EXPECT_EQ(plan.QuickDefenseLine[c.Q], c.Line) << c.Q;
    // Comparing nine flags also proves that the blitzers not named in a case are off.
    for (int k = 1; k <= 9; ++k) {
      EXPECT_EQ(plan.QuickDefenseBlitzers[(k - 1) * 20 + (c.Q - 1)], c.Blitzers[k - 1]) << c.Q << " blitzer " << k;
    }
  }
}

}  // namespace
}  // namespace gv

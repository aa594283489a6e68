/*
 * Checks where the eleven slots of each side are placed, as a lateral position and a row counted
 * away from the line. Inputs are plain structs, so no game state has to be set up. Both sides are
 * written into one VerticalAlignment, and the offence goes first because a defender's spot can
 * depend on the receiver he covers. Negative lateral is the offence's left, and both sides share
 * this axis, so a defender opposite a receiver has the same lateral and not the opposite one.
 */
#include <gtest/gtest.h>

#include "display/field/VerticalAlignment.h"

namespace gv {
namespace {

// The base case that most offence tests alter: backs in slots 1 and 2, receivers in 3 and 4, the
// tight end in 5, the quarterback in 6 and the line in 7 to 11. Label 0 is blank because slots
// count from 1.
VerticalOffenseInput ProSet() {
  VerticalOffenseInput in;
  in.PlayboxState = "OFFENSE";
  in.Backs = 2, in.Receivers = 2, in.TightEnds = 1;
  in.OffenseTable = 3;
  for (int s = 1; s <= 11; ++s) in.SlotPlayer[s] = s;
  in.SlotLabel = {"", "RB", "RB", "WR", "WR", "TE"};
  return in;
}

VerticalAlignment Offense(const VerticalOffenseInput& in) {
  VerticalAlignment a;
  VerticalAlignOffense(in, a);
  return a;
}

// The centre alone is on row 0 and the rest of the line on row 1, with the quarterback behind on
// row 2 and the backs on row 5.
TEST(VerticalOffenseAlignment, ProSetLineQuarterbackAndBacks) {
  const VerticalAlignment a = Offense(ProSet());
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[1], -1.0);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[2], 1.0);
  EXPECT_EQ(a.VerticalOffenseRow[1], 5);
  EXPECT_EQ(a.VerticalOffenseRow[2], 5);
  EXPECT_EQ(a.VerticalOffenseRow[6], 2);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[6], 0);
  const double line[] = {-2.01, -1.0, 0, 1.0, 2.01};
  const int rows[] = {1, 1, 0, 1, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[7 + i], line[i]);
    EXPECT_EQ(a.VerticalOffenseRow[7 + i], rows[i]);
  }
  // Split ends at the sidelines, the tight end outside the right tackle.
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[3], -11);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[4], 11);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[5], 3.02);
}

// Side 1 is left and 2 is right. Both backs ask for the side the other has by default, so they
// trade places.
TEST(VerticalOffenseAlignment, PreferredSidesExchangeTheBacks) {
  VerticalOffenseInput in = ProSet();
  in.PreferredSide[1] = 2;
  in.PreferredSide[2] = 1;
  const VerticalAlignment a = Offense(in);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[1], 1.0);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[2], -1.0);
}

// One back means that the receivers start at slot 2. Three of them share lateral -11, so they are
// set three rows apart, on 1, 4 and 7, while the fourth stands alone on the right.
TEST(VerticalOffenseAlignment, TripsLeftStacksThreeReceiversDownTheLeftSideline) {
  VerticalOffenseInput in;
  in.Backs = 1, in.Receivers = 4, in.TightEnds = 0, in.OffenseTable = 5;
  in.BackfieldSet = 2;
  const VerticalAlignment a = Offense(in);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[2], -11);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[3], -11);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[4], -11);
  EXPECT_EQ(a.VerticalOffenseRow[2], 1);
  EXPECT_EQ(a.VerticalOffenseRow[3], 4);
  EXPECT_EQ(a.VerticalOffenseRow[4], 7);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[5], 11);
  EXPECT_EQ(a.VerticalOffenseRow[5], 1);
}

// The left tackle, slot 7, leaves his side for 3.0, one place beyond slot 11 at 2.0.
TEST(VerticalOffenseAlignment, UnbalancedStrongRightPutsTheLeftTackleOutsideTheRightOne) {
  VerticalOffenseInput in = ProSet();
  in.BackfieldSet = 4;
  in.StrongSide = "R";
  const VerticalAlignment a = Offense(in);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[7], 3.0);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[11], 2.0);
  // The strong-side end steps up to the line, then every receiver drops a row.
  EXPECT_EQ(a.VerticalOffenseRow[4], 1);
  EXPECT_EQ(a.VerticalOffenseRow[3], 2);
}

// Not an even trade: the back gets the quarterback's exact spot, but the quarterback goes to -2 on
// row 4, not to the back's old place at -1 on row 5.
TEST(VerticalOffenseAlignment, DirectSnapSwapsBackAndQuarterback) {
  VerticalOffenseInput in = ProSet();
  in.DirectSnapSlot = 1;
  const VerticalAlignment a = Offense(in);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[1], 0);
  EXPECT_EQ(a.VerticalOffenseRow[1], 2);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[6], -2);
  EXPECT_EQ(a.VerticalOffenseRow[6], 4);
}

// Only 1 to 11 name a player. Other values must leave the formation as it was, so the quarterback
// stays on row 2 and the first back at -1.
TEST(VerticalOffenseAlignment, DirectSnapOutsideTheElevenSlotsIsSkipped) {
  for (int slot : {0, 12, 20, 21, -3}) {
    VerticalOffenseInput in = ProSet();
    in.DirectSnapSlot = slot;
    const VerticalAlignment a = Offense(in);
    EXPECT_EQ(a.VerticalOffenseRow[6], 2) << slot;
    EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[1], -1.0) << slot;
  }
}

TEST(VerticalOffenseAlignment, ShotgunAndIFormationNearTheGoal) {
  VerticalOffenseInput in = ProSet();
  in.ShotgunFormation = "Y";
  // YardsToGoal counts to the far goal line, so 95 leaves only five yards behind the offence.
  in.YardsToGoal = 95;
  VerticalAlignment a = Offense(in);
  EXPECT_EQ(a.VerticalOffenseRow[6], 3);
  EXPECT_EQ(a.VerticalOffenseRow[1], 2);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[1], -1.5);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[2], 1.5);

  in = ProSet();
  in.BackfieldSet = 1;
  in.YardsToGoal = 97;
  a = Offense(in);
  EXPECT_EQ(a.VerticalOffenseRow[1], 4);
  EXPECT_EQ(a.VerticalOffenseRow[2], 3);
}

// Backfield sets from 17 up are played with three backs and no tight end, so the make-up changes
// along with the set.
TEST(VerticalOffenseAlignment, NoRowDeeperThanFiveNearTheGoal) {
  for (int set : {0, 1, 2, 3, 17, 18, 19}) {
    VerticalOffenseInput in = ProSet();
    in.BackfieldSet = set;
    in.Backs = set >= 17 ? 3 : 2;
    in.Receivers = 2, in.TightEnds = set >= 17 ? 0 : 1;
    in.YardsToGoal = 96;
    const VerticalAlignment a = Offense(in);
    for (int s = 1; s <= 11; ++s) EXPECT_LE(a.VerticalOffenseRow[s], 5) << set << " slot " << s;
  }
  // The limit starts at 96: trips left keeps its deepest receiver on row 7 at 95.
  VerticalOffenseInput in;
  in.Backs = 1, in.Receivers = 4, in.OffenseTable = 5, in.BackfieldSet = 2;
  in.YardsToGoal = 95;
  EXPECT_EQ(Offense(in).VerticalOffenseRow[4], 7);
  in.YardsToGoal = 96;
  EXPECT_EQ(Offense(in).VerticalOffenseRow[4], 5);
}

// The input still describes the pro set; the play-box state alone turns it into a kicking unit.
TEST(VerticalOffenseAlignment, KickUnits) {
  VerticalOffenseInput in = ProSet();
  in.PlayboxState = "FIELDGOAL";
  VerticalAlignment a = Offense(in);
  EXPECT_EQ(a.VerticalOffenseRow[1], 5);
  EXPECT_EQ(a.VerticalOffenseRow[6], 3);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[6], 1.0);

  in.PlayboxState = "KICKOFF";
  a = Offense(in);
  EXPECT_EQ(a.VerticalOffenseRow[1], 4);
  for (int s = 2; s <= 7; ++s) EXPECT_EQ(a.VerticalOffenseRow[s], 0);
  for (int s = 8; s <= 11; ++s) EXPECT_EQ(a.VerticalOffenseRow[s], 1);
  EXPECT_DOUBLE_EQ(a.VerticalOffenseLateral[11], 3.5);
}

// Four linemen, three linebackers and four backs, in slot order. Players are numbered 21 to 31, so
// they cannot be mistaken for the offence's 1 to 11 in a coverage assignment.
VerticalDefenseInput FourThreeFour() {
  VerticalDefenseInput in;
  in.PlayboxState = "DEFENSE";
  in.Linemen = 4, in.Linebackers = 3, in.DefensiveBacks = 4;
  in.SlotLabel = {"", "DE", "DE", "DT", "DT", "LB", "LB", "LB", "CB", "CB", "S", "S"};
  for (int j = 1; j <= 11; ++j) in.SlotPlayer[j] = 20 + j;
  in.OffenseBacks = 2, in.OffenseReceivers = 2;
  in.OffenseSlotLabel = {"", "RB", "RB", "WR", "WR", "TE"};
  return in;
}

// Aligns the base offence into the same result first, since the defence may read the receivers'
// places from it.
VerticalAlignment Defense(const VerticalDefenseInput& in) {
  VerticalAlignment a;
  VerticalAlignOffense(ProSet(), a);
  VerticalAlignDefense(in, a);
  return a;
}

TEST(VerticalDefenseAlignment, FourThreeFourInZone) {
  const VerticalAlignment a = Defense(FourThreeFour());
  // Entry 0 is filler so that the index equals the slot. The corners stand at 11 and -11, opposite
  // the two split ends.
  const double lats[] = {0, -1.7, 1.7, 0.5, -0.5, -1.25, 0, 1.25, 11, -11, 1.4, -1.4};
  const int rows[] = {0, 1, 1, 1, 1, 3, 3, 3, 1, 1, 6, 6};
  for (int j = 1; j <= 11; ++j) {
    EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[j], lats[j]) << j;
    EXPECT_EQ(a.VerticalDefenseRow[j], rows[j]) << j;
  }
}

// LEFT and RIGHT shift all four linemen by half a unit from NORMAL: 0.5 becomes 1.0 or 0. LEFT is
// the defence's left and so raises the lateral. OUTSIDE moves the ends out by 0.5 and the tackles
// by 0.25, while INSIDE pulls only the ends in, by 0.1.
TEST(VerticalDefenseAlignment, RunFocusMovesTheLinemen) {
  struct Case { const char* focus; double l1, l2, l3, l4; };
  const Case cases[] = {{"OUTSIDE", -2.2, 2.2, 0.75, -0.75},
                        {"INSIDE", -1.6, 1.6, 0.5, -0.5},
                        {"LEFT", -1.2, 2.2, 1.0, 0},
                        {"RIGHT", -2.2, 1.2, 0, -1.0},
                        {"NORMAL", -1.7, 1.7, 0.5, -0.5}};
  for (const Case& c : cases) {
    VerticalDefenseInput in = FourThreeFour();
    in.DefensiveRunFocus = c.focus;
    const VerticalAlignment a = Defense(in);
    EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[1], c.l1) << c.focus;
    EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[2], c.l2) << c.focus;
    EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[3], c.l3) << c.focus;
    EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[4], c.l4) << c.focus;
  }
}

// A middle guard drops slot 3 from row 1 to 2, and the linebackers step back from 3 to 4 to make
// room. With five linemen they start at slot 6.
TEST(VerticalDefenseAlignment, MiddleGuardFiveManLine) {
  VerticalDefenseInput in = FourThreeFour();
  in.Linemen = 5, in.Linebackers = 2;
  in.SlotLabel = {"", "DE", "DE", "DT", "DT", "DT", "LB", "LB", "CB", "CB", "S", "S"};
  in.MiddleGuard = true;
  VerticalAlignment a = Defense(in);
  EXPECT_EQ(a.VerticalDefenseRow[3], 2);
  EXPECT_EQ(a.VerticalDefenseRow[6], 4);
  EXPECT_EQ(a.VerticalDefenseRow[7], 4);
  in.MiddleGuard = false;
  a = Defense(in);
  EXPECT_EQ(a.VerticalDefenseRow[3], 1);
  EXPECT_EQ(a.VerticalDefenseRow[6], 3);
}

TEST(VerticalDefenseAlignment, CornerLinesUpOnTheManHeCoversAndIsStacked) {
  VerticalOffenseInput o = ProSet();
  o.Receivers = 3, o.TightEnds = 0;  // r1 + 2 = slot 5 at -3.0
  VerticalAlignment a;
  VerticalAlignOffense(o, a);
  ASSERT_DOUBLE_EQ(a.VerticalOffenseLateral[5], -3.0);
  VerticalDefenseInput in = FourThreeFour();
  in.OffenseReceivers = 3;
  // CoveredBy is indexed by the offence's slot and holds a player number, here 30, not a defensive
  // slot.
  in.CoveredBy[5] = in.SlotPlayer[10];  // the second safety covers the slot receiver
  in.SlotLabel[10] = "CB";
  VerticalAlignDefense(in, a);
  EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[10], -3.0);
  // Slot 9 (lateral -11) took left row 1, slot 10 the next one.
  EXPECT_EQ(a.VerticalDefenseRow[9], 1);
  EXPECT_EQ(a.VerticalDefenseRow[10], 3);
}

// The depth that is shown wins over the one called. The safety stands on row 5, where a plain DEEP
// call puts him on 7, and linebackers come up from 3 to 2. Linemen stay on row 1.
TEST(VerticalDefenseAlignment, ShownDepthAndRunSupport) {
  VerticalDefenseInput in = FourThreeFour();
  in.ShownCoverageDepth = 1;
  in.CoverageDepth = "DEEP";
  VerticalAlignment a = Defense(in);
  EXPECT_EQ(a.VerticalDefenseRow[5], 2);
  EXPECT_EQ(a.VerticalDefenseRow[10], 5);
  EXPECT_EQ(a.VerticalDefenseRow[1], 1);

  in = FourThreeFour();
  // Run support brings the free safety's slot down from row 6 to row 2, on the strong side: "L"
  // gives -2.0.
  in.RunSupportOn = 1;
  in.FreeSafetyFormationSlot = 11;
  in.StrongSide = "L";
  a = Defense(in);
  EXPECT_EQ(a.VerticalDefenseRow[11], 2);
  EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[11], -2.0);
}

// Rows are not held to the scrimmage range here; the deepest man on a kickoff stands on row 33.
// Two deep punt returners share row 18, one on either side of the middle.
TEST(VerticalDefenseAlignment, KickReturnUnits) {
  VerticalDefenseInput in = FourThreeFour();
  in.PlayboxState = "KICKOFF";
  VerticalAlignment a = Defense(in);
  EXPECT_EQ(a.VerticalDefenseRow[1], 7);
  EXPECT_EQ(a.VerticalDefenseRow[7], 9);
  EXPECT_EQ(a.VerticalDefenseRow[9], 15);
  EXPECT_EQ(a.VerticalDefenseRow[11], 33);

  in.PlayboxState = "PUNT";
  in.DeepPuntReturners = 2;
  a = Defense(in);
  EXPECT_EQ(a.VerticalDefenseRow[10], 18);
  EXPECT_EQ(a.VerticalDefenseRow[11], 18);
  EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[10], 1.0);
  EXPECT_DOUBLE_EQ(a.VerticalDefenseLateral[11], -1.0);
}

// With four yards or fewer to the goal, no defender stands beyond row 5. At five the limit is gone
// and the DEEP call puts the safety back on row 7.
TEST(VerticalDefenseAlignment, NoRowHigherThanFiveAtTheDefencesGoal) {
  VerticalDefenseInput in = FourThreeFour();
  in.CoverageDepth = "DEEP";
  in.YardsToGoal = 4;
  VerticalAlignment a = Defense(in);
  for (int j = 1; j <= 11; ++j) EXPECT_LE(a.VerticalDefenseRow[j], 5) << j;
  in.YardsToGoal = 5;
  a = Defense(in);
  EXPECT_EQ(a.VerticalDefenseRow[11], 7);
}

}  // namespace
}  // namespace gv

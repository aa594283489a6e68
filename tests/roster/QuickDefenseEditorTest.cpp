// The quick-defence window without a screen: names shown, the blitz list by formation, the
// boxes' dependencies, blitz flags written from the list, and the game's blitz state left
// alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "roster/GamePlanDefaults.h"
#include "roster/PlanTeamFixture.h"
#include "roster/QuickDefenseEditor.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Each test starts from the default quick defences plus one named, rated player, so the texts and
// flags it expects follow from those defaults.
class QuickDefenseEditorTest : public test::PlanTeamTest {
 protected:
  // The base set-up runs first because the lines after it write into the team's plan and roster
  // slot. Player 30 then gets a name, a pass rush of 6 and a place in the lineup, which together
  // make the list entry "OLB Butkus 6".
  void SetUp() override {
    test::PlanTeamTest::SetUp();
    SetDefaultQuickDefenses();
    League.PlayerLastNames[test::kPlanSlot][30] = "Butkus";
    League.SlotPlayerRatings[test::kPlanSlot][30].PassRush = 6;
    // Puts player 30 at position 5 of formation 1. The blitz list test finds him there as the
    // first entry and expects slot number 5.
    League.DefenseLineups[test::kPlanSlot][1][5] = 30;
  }
  // Returns a reference to the live control, so a read made after a click sees what the click
  // changed.
  static FormControl& C(const std::string& name) { return QuickDefenseEditor.Controls.At(name); }
  // Both numbers count from 1. The flags lie in runs of twenty, one run for each blitzer: blitzer
  // 2 of quick defence 9 is at 1 * 20 + 8 = 28.
  static int Flag(int k, int q) { return Plan().QuickDefenseBlitzers[(k - 1) * 20 + (q - 1)]; }
};

TEST_F(QuickDefenseEditorTest, SixThreeNamesShowAsTheDiamondAndTheFirstIsShown) {
  Plan().QuickDefenseNames[4] = "6-3 Stack";
  QuickDefenseEditorActivate();
  // List items count from 0 and plan entries from 1, so quick defence 4 is item 3. The renaming
  // must reach the stored plan as well as the list.
  EXPECT_EQ(C("CustomList").Items[3], "7-1 Diamond");
  EXPECT_EQ(Plan().QuickDefenseNames[4], "7-1 Diamond");
  EXPECT_EQ(C("CustomList").ListIndex, 0);
  EXPECT_EQ(C("DefenseNameText").Caption, "3-3 Double-1 Tight");
  EXPECT_EQ(C("DefensePlatoonList").Items.size(), 16u);
  // Quick defence 1 uses formation 4, shown as index 3.
  EXPECT_EQ(C("DefensePlatoonList").ListIndex, 3);
}

TEST_F(QuickDefenseEditorTest, BlitzListLengthFollowsTheFormationsLinemen) {
  struct Case {
    int Formation;
    size_t Entries;
  };
  // The count is the eleven players less the linemen: formation 1 is a 4-3, so 7 entries remain.
  for (const Case c : {Case{1, 7}, Case{3, 6}, Case{7, 9}}) {
    EXPECT_EQ(QuickDefenseBlitzerSlots(test::kPlanSlot, c.Formation).size(), c.Entries) << c.Formation;
  }
  QuickDefenseEditorActivate();
  // Index 0 chooses formation 1, where the set-up placed player 30; the defence shown at opening
  // uses formation 4.
  QuickDefenseEditorListClick("DefensePlatoonList", 0);
  ASSERT_EQ(C("BlitzList").Items.size(), 7u);
  EXPECT_EQ(C("BlitzList").Items[0], "OLB Butkus 6");
  EXPECT_EQ(QuickDefenseBlitzerSlots(test::kPlanSlot, 1).front(), 5);
}

TEST_F(QuickDefenseEditorTest, ZoneCoverageClearsAndDisablesTheDoubles) {
  QuickDefenseEditorActivate();
  QuickDefenseEditorListClick("CustomList", 11);  // "3-3 Deep Zone"
  EXPECT_EQ(C("DefenseNameText").Caption, "3-3 Deep Zone");
  EXPECT_FALSE(C("Double1ReceiverCheck").Checked);
  EXPECT_FALSE(C("Double2ReceiversCheck").Checked);
  EXPECT_FALSE(C("Double1ReceiverCheck").Enabled);
  EXPECT_FALSE(C("Double2ReceiversCheck").Enabled);
  // A man coverage on the same nickel front gives them back; its five backs leave no key runner.
  QuickDefenseEditorListClick("CoverageList", 0);
  EXPECT_TRUE(C("Double1ReceiverCheck").Enabled);
  EXPECT_FALSE(C("KeyRunnerCheck").Enabled);
}

TEST_F(QuickDefenseEditorTest, KeyRunnerAndDoublesExcludeEachOther) {
  QuickDefenseEditorActivate();
  QuickDefenseEditorListClick("CustomList", 12);  // "4-3 Run Key": four backs
  EXPECT_TRUE(C("KeyRunnerCheck").Checked);
  EXPECT_FALSE(C("Double1ReceiverCheck").Enabled);
  // Taking the key runner off has to give the doubles back, or the next click could not set one.
  QuickDefenseEditorCheckClick("KeyRunnerCheck", false);
  EXPECT_TRUE(C("Double1ReceiverCheck").Enabled);
  QuickDefenseEditorCheckClick("Double2ReceiversCheck", true);
  EXPECT_EQ(Plan().QuickDefenseDoubleTwo[13], 1);
  // A formation chosen with a double set clears the key runner.
  Plan().QuickDefenseKeyRunner[13] = 1;
  // Both calls are now set, a state the boxes do not allow, because the key runner was written
  // straight into the plan. Choosing a formation has to settle it.
  QuickDefenseEditorListClick("DefensePlatoonList", 0);
  EXPECT_EQ(Plan().QuickDefenseKeyRunner[13], 1);  // the key runner rule runs first
  EXPECT_EQ(Plan().QuickDefenseDoubleTwo[13], 0);
}

TEST_F(QuickDefenseEditorTest, StoredCoverageBeyondTheListKeepsThePreviousChoice) {
  QuickDefenseEditorActivate();
  QuickDefenseEditorListClick("CustomList", 1);  // loose man
  EXPECT_EQ(C("CoverageList").ListIndex, 2);
  // The default coverage of quick defence 3 is 0, so an index still at 2 can only be left over
  // from quick defence 2.
  Plan().QuickDefenseCoverage[3] = 6;
  QuickDefenseEditorListClick("CustomList", 2);
  EXPECT_EQ(C("CoverageList").ListIndex, 2);
}

TEST_F(QuickDefenseEditorTest, BlitzClicksWriteAllNineFlagsAndSurviveSwitching) {
  QuickDefenseEditorActivate();
  QuickDefenseEditorListClick("CustomList", 8);  // "4-3 Blitz-3": blitzers 1, 2, 3
  EXPECT_TRUE(QuickDefenseEditor.BlitzChosen[0] && QuickDefenseEditor.BlitzChosen[2]);
  // A click toggles its entry. Entry 1 is blitzer 2, who was on and goes off; entry 6 is blitzer
  // 7, who was off and goes on.
  QuickDefenseEditorBlitzClick(1);
  QuickDefenseEditorBlitzClick(6);  // the last entry
  EXPECT_EQ(Flag(1, 9), 1);
  EXPECT_EQ(Flag(2, 9), 0);
  EXPECT_EQ(Flag(7, 9), 1);
  // The formation lists seven entries, yet flag 8 must be 0 too, since nine are stored for each
  // defence.
  EXPECT_EQ(Flag(8, 9), 0);
  // Going to another defence and back makes the editor rebuild its choices from the stored flags.
  QuickDefenseEditorListClick("CustomList", 0);
  QuickDefenseEditorListClick("CustomList", 8);
  EXPECT_TRUE(QuickDefenseEditor.BlitzChosen[6]);
  EXPECT_FALSE(QuickDefenseEditor.BlitzChosen[1]);
  // A new formation empties the list and the stored blitzers with it.
  QuickDefenseEditorListClick("DefensePlatoonList", 6);
  EXPECT_EQ(C("BlitzList").Items.size(), 9u);
  // Blitzers 1, 3 and 7 were on before the change, so a flag carried over to the new formation
  // would show here.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(Flag(k, 9), 0) << k;
  EXPECT_EQ(Plan().QuickDefenseFormation[9], 7);
}

TEST_F(QuickDefenseEditorTest, OpeningMidGameLeavesTheGamesBlitzState) {
  // Non-zero values are planted so that clearing or recounting by the editor would be noticed.
  Game.BlitzFlags[30] = 1;
  Game.BlitzFlags[31] = 1;
  Game.BlitzerCount = 2;
  QuickDefenseEditorActivate();
  QuickDefenseEditorListClick("CustomList", 9);
  QuickDefenseEditorBlitzClick(0);
  QuickDefenseEditorListClick("DefensePlatoonList", 2);
  EXPECT_EQ(Game.BlitzFlags[30], 1);
  EXPECT_EQ(Game.BlitzFlags[31], 1);
  EXPECT_EQ(Game.BlitzerCount, 2);
}

TEST_F(QuickDefenseEditorTest, NameIsCutToItsFieldAndDefaultAllAsks) {
  QuickDefenseEditorActivate();
  QuickDefenseEditorNameChange("A name far longer than twenty-five characters");
  // The name is cut to 25 characters, which ends it inside the word "twenty".
  EXPECT_EQ(Plan().QuickDefenseNames[1], "A name far longer than tw");
  // One "No" is queued. It answers the first question, which must leave the name alone; the second
  // call finds the queue empty and goes through.
  test::Messages().answers.push_back(MsgAnswer::No);
  QuickDefenseEditorDefaultAll();
  EXPECT_EQ(Plan().QuickDefenseNames[1], "A name far longer than tw");
  QuickDefenseEditorDefaultAll();
  EXPECT_EQ(test::Messages().log.back().text, "Default All Quick Defense?");
  EXPECT_EQ(Plan().QuickDefenseNames[1], "3-3 Double-1 Tight");
}

}  // namespace
}  // namespace gv

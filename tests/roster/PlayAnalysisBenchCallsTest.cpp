// The bench's defensive calls: refusals under "Illegal Play Call!" and their fall-back, and
// what each allowed call does to the Keyed and Doubled lists, the coverage and the blitzers.
#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "roster/PlayAnalysisBench.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The tests click the bench's defensive labels and lists and read the outcome from shared state:
// the play's fields in Game, what the lists show in PlayAnalysisBoard, and the refusals in the
// message log. The fixture makes slot 3 the offence and slot 4 the defence, and fills the
// formation tables that the back-count helpers search. How many defensive backs the formation has
// decides which calls are accepted, so tests of the calls pick a formation first. Clicks within a
// test build on the state left by earlier ones, so their order matters.
class PlayAnalysisCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    // FormationWithBacks searches these tables, so they are filled before a test picks a
    // formation.
    InitFormationTables();
    Game.DefenseSide = 4;
    Game.OffenseSide = 3;
    League.SlotTeamNumber[4] = 7;
    // A test that expects exactly one message must not count refusals left over from an earlier
    // test.
    test::Messages().log.clear();
  }
  // A formation of 3..16 (no plan substitution) with `backs` defensive backs.
  static int FormationWithBacks(int backs) {
    // The first exact match wins. The result is 0 when no formation has that many backs, which
    // UseBacks turns into a failed assertion.
    for (int f = 3; f <= DefenseFormationCount; ++f)
      if (Formations.DefenseFormationBacks[f] == backs) return f;
    return 0;
  }
  // A fatal assertion leaves only this helper, not the test that called it, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop there too.
  static void UseBacks(int backs) {
    Game.DefenseFormation = FormationWithBacks(backs);
    ASSERT_GT(Game.DefenseFormation, 0) << backs;
  }
};

// Label 1 (RUN) is refused from six backs up and label 3 (PREVENT) below four, so six and three
// sit just past the two limits.
TEST_F(PlayAnalysisCalls, RefusedCallsFallBackToBasic) {
  ASSERT_NO_FATAL_FAILURE(UseBacks(6));
  EXPECT_FALSE(PlayAnalysisDefLabelClick(1));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You may not call a RUN defense with 6 or more defensive backs!");
  EXPECT_EQ(test::Messages().log[0].title, "Illegal Play Call!");
  EXPECT_EQ(Game.DefensiveCall, "BASIC");

  ASSERT_NO_FATAL_FAILURE(UseBacks(3));
  EXPECT_FALSE(PlayAnalysisDefLabelClick(3));
  // The first refusal is still in the log, so the new one is read from the back.
  EXPECT_EQ(test::Messages().log.back().text, "You may not call a PREVENT defense with fewer than 4 defensive backs!");
  EXPECT_EQ(test::Messages().log.back().title, "Illegal Play Call!");
  EXPECT_EQ(Game.DefensiveCall, "BASIC");
}

// Five backs still allow RUN, but label 5 is refused with them. Unlike a refused RUN or PREVENT,
// this refusal leaves the earlier call standing instead of falling back to BASIC.
TEST_F(PlayAnalysisCalls, RefusedModifiersKeepTheCall) {
  ASSERT_NO_FATAL_FAILURE(UseBacks(5));
  ASSERT_TRUE(PlayAnalysisDefLabelClick(1));
  EXPECT_FALSE(PlayAnalysisDefLabelClick(5));
  EXPECT_EQ(Game.DefensiveCall, "RUN");
}

// With five backs BASIC closes the key list and opens the doubled list; with three it does the
// reverse. A choice in the list being closed is dropped, which is why runner 12 and receiver 9 are
// planted before the clicks.
TEST_F(PlayAnalysisCalls, BasicSetsTheListsByBacks) {
  ASSERT_NO_FATAL_FAILURE(UseBacks(5));
  Game.KeyedRunner = 12;
  ASSERT_TRUE(PlayAnalysisDefLabelClick(0));
  EXPECT_EQ(Game.KeyedRunner, 0);
  EXPECT_FALSE(PlayAnalysisBoard.KeyEnabled);
  EXPECT_TRUE(PlayAnalysisBoard.DoubledEnabled);
  ASSERT_NO_FATAL_FAILURE(UseBacks(3));
  Game.DoubledReceivers[2] = 9;
  ASSERT_TRUE(PlayAnalysisDefLabelClick(0));
  EXPECT_TRUE(PlayAnalysisBoard.KeyEnabled);
  EXPECT_FALSE(PlayAnalysisBoard.DoubledEnabled);
  EXPECT_EQ(Game.DoubledReceivers[2], 0);
}

TEST_F(PlayAnalysisCalls, PreventPlaysDeepZoneWithNoBlitzers) {
  ASSERT_NO_FATAL_FAILURE(UseBacks(4));
  // One marked blitzer is planted with a matching count, because PREVENT has to clear the flag and
  // the count together.
  Game.BlitzFlags[20] = 1;
  Game.BlitzerCount = 1;
  ASSERT_TRUE(PlayAnalysisDefLabelClick(3));
  EXPECT_EQ(Game.DefensiveCall, "PREVENT");
  EXPECT_EQ(Game.CoverageType, "ZONE");
  EXPECT_EQ(Game.CoverageDepth, "DEEP");
  // The highlighted coverage row must follow the type and depth that the call sets; deep zone is
  // row 6.
  EXPECT_EQ(PlayAnalysisBoard.CoverageRow, 6);
  EXPECT_FALSE(PlayAnalysisBoard.DoubledEnabled);
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzFlags[20], 0);
}

// Lineup slots 1 to 6 hold players 11 to 16. Players 12 and 13 tie at 900 yards in 14 games and
// player 11 has 400, so the choice is between slots 2 and 3 and goes to slot 2: player 12, key row
// 2.
TEST_F(PlayAnalysisCalls, RunMinusKeysTheLowerSlotOnATie) {
  ASSERT_NO_FATAL_FAILURE(UseBacks(4));
  Game.OffenseFormation = 3;
  for (int k = 1; k <= 6; ++k) League.OffenseLineups[3][3][k] = static_cast<uint8_t>(10 + k);
  auto& real = League.SlotPlayerStats[RealStatSet][3];
  real[12].RushYards = 900;
  real[12].Games = 14;
  real[13].RushYards = 900;
  real[13].Games = 14;
  real[11].RushYards = 400;
  real[11].Games = 14;
  ASSERT_TRUE(PlayAnalysisDefLabelClick(5));
  EXPECT_EQ(Game.DefensiveCall, "RUN");
  EXPECT_EQ(Game.KeyedRunner, 12);
  EXPECT_EQ(PlayAnalysisBoard.KeyRow, 2);
  EXPECT_FALSE(PlayAnalysisBoard.DoubledEnabled);
}

// Labels 7 and 8 both call PASS, and the depth they set depends on the coverage type in force:
// TIGHT and LOOSE after coverage row 0, SHORT and DEEP under zone. The coverage click must
// therefore come before the label.
TEST_F(PlayAnalysisCalls, PassShortAndLongDependOnTheCoverage) {
  ASSERT_NO_FATAL_FAILURE(UseBacks(4));
  PlayAnalysisCoverageClick(0);
  ASSERT_TRUE(PlayAnalysisDefLabelClick(7));
  EXPECT_EQ(Game.CoverageDepth, "TIGHT");
  ASSERT_TRUE(PlayAnalysisDefLabelClick(8));
  EXPECT_EQ(Game.CoverageDepth, "LOOSE");
  PlayAnalysisCoverageClick(4);
  EXPECT_EQ(Game.CoverageType, "ZONE");
  ASSERT_TRUE(PlayAnalysisDefLabelClick(7));
  EXPECT_EQ(Game.CoverageDepth, "SHORT");
  ASSERT_TRUE(PlayAnalysisDefLabelClick(8));
  EXPECT_EQ(Game.CoverageDepth, "DEEP");
  EXPECT_EQ(Game.DefensiveCall, "PASS");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// Showing option 2 is refused while the real depth is NORMAL, and option 3 while it is TIGHT.
// Clicking the option already shown turns it off and still counts as accepted.
TEST_F(PlayAnalysisCalls, ShownCoverageOnlyDiffersFromTheRealDepth) {
  Game.CoverageDepth = "NORMAL";
  EXPECT_FALSE(PlayAnalysisShowCoverClick(2));
  EXPECT_TRUE(PlayAnalysisShowCoverClick(1));
  EXPECT_EQ(Game.ShownCoverageDepth, 1);
  EXPECT_TRUE(PlayAnalysisShowCoverClick(1));
  EXPECT_EQ(Game.ShownCoverageDepth, 0);
  Game.CoverageDepth = "TIGHT";
  PlayAnalysisShowCoverClick(2);
  EXPECT_EQ(Game.ShownCoverageDepth, 2);
  // A refusal also drops what was shown before: the value goes from 2 to 0.
  EXPECT_FALSE(PlayAnalysisShowCoverClick(3));
  EXPECT_EQ(Game.ShownCoverageDepth, 0);
}

TEST_F(PlayAnalysisCalls, TogglesBackToNormal) {
  PlayAnalysisSpreadClick(1);
  EXPECT_EQ(Game.RunSupport, "IN");
  PlayAnalysisSpreadClick(2);
  EXPECT_EQ(Game.RunSupport, "OUT");
  PlayAnalysisSpreadClick(2);
  EXPECT_EQ(Game.RunSupport, "NORMAL");
  PlayAnalysisStyleClick(2);
  EXPECT_EQ(Game.DefensiveStyle, "CONSERVATIVE");
  // Style click 0 is not a second click on the chosen option, so CONSERVATIVE stays.
  PlayAnalysisStyleClick(0);
  EXPECT_EQ(Game.DefensiveStyle, "CONSERVATIVE");
  PlayAnalysisLinePlayClick(4);
  EXPECT_EQ(Game.DefensiveRunFocus, "RIGHT");
  PlayAnalysisLinePlayClick(4);
  EXPECT_EQ(Game.DefensiveRunFocus, "NORMAL");
}

// Option 1 leaves the three marked blitzers alone, while option 2 clears both their flags and the
// count. A second click on option 2 switches the disguise off again.
TEST_F(PlayAnalysisCalls, ShowingABlitzUnmarksEveryBlitzer) {
  for (int p : {20, 21, 22}) Game.BlitzFlags[p] = 1;
  Game.BlitzerCount = 3;
  PlayAnalysisBlitzOptionClick(1);
  EXPECT_EQ(Game.BlitzerCount, 3);
  PlayAnalysisBlitzOptionClick(2);
  EXPECT_EQ(Game.BlitzDisguiseOption, 2);
  EXPECT_EQ(Game.BlitzerCount, 0);
  for (int p : {20, 21, 22}) EXPECT_EQ(Game.BlitzFlags[p], 0);
  PlayAnalysisBlitzOptionClick(2);
  EXPECT_EQ(Game.BlitzDisguiseOption, 0);
}

TEST_F(PlayAnalysisCalls, KeyedAndDoubledListsExcludeEachOther) {
  Game.OffenseFormation = 3;
  // Lineup slot k holds player 30 + k, so a click on row 2 must key player 32.
  for (int k = 1; k <= 6; ++k) League.OffenseLineups[3][3][k] = static_cast<uint8_t>(30 + k);
  PlayAnalysisKeyListClick(2);
  EXPECT_EQ(Game.KeyedRunner, 32);
  EXPECT_FALSE(PlayAnalysisBoard.DoubledEnabled);
  PlayAnalysisKeyListClick(0);
  EXPECT_EQ(Game.KeyedRunner, 0);
  EXPECT_TRUE(PlayAnalysisBoard.DoubledEnabled);

  // One back and no linebacker can double, so the first double below uses up the supply and the
  // one on row 4 is one too many.
  Game.DoubleCoverBacks = 1;
  Game.DoubleCoverLinebackers = 0;
  EXPECT_TRUE(PlayAnalysisDoubledListClick(3, true));
  EXPECT_EQ(Game.DoubledReceivers[3], 33);
  EXPECT_FALSE(PlayAnalysisBoard.KeyEnabled);
  // Row 0 is "None"; choosing a receiver has to deselect it.
  EXPECT_FALSE(PlayAnalysisBoard.DoubledSelected[0]);
  // A second double needs a second free defender.
  EXPECT_FALSE(PlayAnalysisDoubledListClick(4, true));
  EXPECT_FALSE(PlayAnalysisBoard.DoubledSelected[4]);
  EXPECT_EQ(Game.DoubledReceivers[4], 0);
  EXPECT_TRUE(PlayAnalysisDoubledListClick(3, false));
  EXPECT_EQ(Game.DoubledReceivers[3], 0);
  Game.DefensiveCall = "BASIC";
  // Going back to "None" reopens the key list, which the first double had closed.
  EXPECT_TRUE(PlayAnalysisDoubledListClick(0, true));
  EXPECT_TRUE(PlayAnalysisBoard.DoubledSelected[0]);
  EXPECT_TRUE(PlayAnalysisBoard.KeyEnabled);
  // The first double, made from "None", is not counted against the free defenders.
  Game.DoubleCoverBacks = 0;
  EXPECT_TRUE(PlayAnalysisDoubledListClick(5, true));
  EXPECT_EQ(Game.DoubledReceivers[5], 35);
}

// With a limit of 1 the first two labels show, and a stored choice of 5 is pulled down to 3. Zone
// hides all four and resets the choice to 0, so no hidden choice stays in force.
TEST_F(PlayAnalysisCalls, DeepLabelsHideUnderZone) {
  Game.CoverageType = "MAN";
  Game.CoverDeepDbLimit = 1;
  Game.CoverDeepChoice = 5;
  EXPECT_EQ(PlayAnalysisResetCoverDeepLabels(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Game.CoverDeepChoice, 3);
  Game.CoverageType = "ZONE";
  EXPECT_EQ(PlayAnalysisResetCoverDeepLabels(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(Game.CoverDeepChoice, 0);
}

}  // namespace
}  // namespace gv

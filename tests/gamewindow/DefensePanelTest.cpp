// The human defence's panel: refused and accepted calls by both call paths, the quick
// defence, the formation tip, and the match-up controls (zone backs, reset).
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "gamewindow/DefensePanelEvents.h"
#include "session/DefensePanelState.h"
#include "session/GameWindowState.h"
#include "gamewindow/OffensePlayLists.h"
#include "coaching/PlayCallingServices.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The team number is looked up at each call, so Snap() must have filled slot 2 first. The result
// is a reference into League, and writing through it changes the plan the handlers read.
TeamGamePlan& DefensePlan() { return League.GamePlans[League.SlotTeamNumber[2]]; }

// Offence (side 1) with roster slot 20 + s in lineup slot s of every formation; defence
// (side 2) with roster slot s in lineup slot s. Both coached by humans, the defence to call,
// every receiver with a cover preference, every formation allowed.
int g_submitted = 0;
// Counts the calls to the panel's redraw hook since the last Snap() or the last reset by hand.
int g_refills = 0;
// Only the fields named here are written. The message log, the blitz arrays, the spy and the run
// support flag keep their values, so a test that calls this twice or loops over it must put those
// right itself where they matter.
void Snap() {
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameSessionActive = "Y";
  Game.PlayboxState = "DEFENSE";
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";
  // No label gives -1, so a zone-back click on label 0 has to write the field before the test can
  // read 0 from it.
  Game.ChosenDoubleCoverageDbs = -1;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int s = 1; s <= 11; ++s) League.OffenseLineups[1][f][s] = static_cast<uint8_t>(20 + s);
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][f][s] = static_cast<uint8_t>(s);
  // Roster slots 21 to 25 stand in lineup slots 1 to 5, by the 20 + s rule above.
  for (int p = 21; p <= 25; ++p) Game.ReceiverCoverPreference[1][p] = 2;
  for (int f = 1; f <= 16; ++f) LeagueRules.DefenseFormationsAllowed[f] = 1;
  DefensePanel.DefensePanelReady = 1;
  // Marks the formation tip as already shown, so that platoon clicks in other tests are not
  // stopped by it. The tip test clears this again after Snap().
  DefensePanel.FormationTipShown = "M";
  g_submitted = 0;
  // The real submission is replaced by a counter: a test reads 1 for a call that went through and
  // 0 for one that was refused.
  PlayCalling.ProcessPlayCall = [] { ++g_submitted; };
  // The handlers are tested on their own: the panel's refill is only counted here.
  g_refills = 0;
  PlayCalling.DisplayDefensePlayCallingBox = [] { ++g_refills; };
}

// Gives the lowest-numbered formation with exactly this many backs, or 0 when there is none.
// Formations count from 1, so a caller has to rule out 0 before using the result as an index or as
// a list row plus one.
int FormationWithBacks(int backs) {
  for (int f = 1; f <= 16; ++f)
    if (Formations.DefenseFormationBacks[f] == backs) return f;
  return 0;
}

TEST(DefensePanelCalls, RunWithSixBacksIsRefusedByBothPaths) {
  Snap();
  const int dime = FormationWithBacks(6);
  ASSERT_GT(dime, 0);
  for (bool single : {true, false}) {
    // The log is emptied on each pass because exactly one message is expected per path.
    // g_submitted is not reset, so its 0 covers both passes.
    test::Messages().log.clear();
    g_refills = 0;
    Game.DefenseFormation = dime;
    // List rows count from 0 and formations from 1, hence the step down by one. The panel's list
    // and Game.DefenseFormation must name the same formation here.
    DefensePanel.DefensePlatoonList.Selected = dime - 1;
    // A call is already standing when the run is tried, so finding "BASIC" afterwards shows that
    // the refusal left the earlier call alone.
    Game.DefensiveCall = "BASIC";
    DefensePanel.DefenseList.Selected = 1;
    if (single) DefensePlayCalledFromList();
    else ApplyDefensiveListCall();
    ASSERT_EQ(test::Messages().log.size(), 1u) << single;
    EXPECT_EQ(test::Messages().log[0].text, "You may not call a RUN defense with 6 or more defensive backs!");
    EXPECT_EQ(test::Messages().log[0].title, "Illegal Play Call!");
    EXPECT_EQ(Game.DefensiveCall, "BASIC");
    EXPECT_EQ(g_submitted, 0);
    // The call path redraws the panel after a refusal.
    EXPECT_EQ(g_refills, single ? 1 : 0) << single;
  }
  // The list path leaves the call on its first row.
  EXPECT_EQ(DefensePanel.DefenseList.Selected, 0);
}

// "The Offense Is Not Running A Play": the call list's first row is called at once, in either
// click mode; with an empty list nothing is called.
TEST(DefensePanelCalls, TheNoPlayNoticeCallsTheFirstRowAtOnce) {
  for (int doubleClick : {0, 1}) {
    Snap();
    ProgramSettings.SelectDefensivePlayFromList = static_cast<uint8_t>(doubleClick);
    // Snap() does not touch this flag. Without the reset, the second pass would find the 1 left by
    // the first.
    GameWindow.NoPlayContinueClicked = 0;
    // Starting on row 3 with an empty call makes the result telling: only a handler that moves to
    // row 0 and calls it gives "BASIC".
    DefensePanel.DefenseList.Selected = 3;
    Game.DefensiveCall = "";
    OffenseNotRunningPlayLabelClick();
    EXPECT_EQ(GameWindow.NoPlayContinueClicked, 1) << doubleClick;
    EXPECT_EQ(DefensePanel.DefenseList.Selected, 0) << doubleClick;
    EXPECT_EQ(Game.DefensiveCall, "BASIC") << doubleClick;
    EXPECT_EQ(g_submitted, 1) << doubleClick;
  }
  Snap();
  DefensePanel.DefenseList.Items.clear();
  OffenseNotRunningPlayLabelClick();
  // With no rows there is nothing to select, so the index is -1 and the call hook is not reached.
  EXPECT_EQ(DefensePanel.DefenseList.Selected, -1);
  EXPECT_EQ(g_submitted, 0);
}

TEST(DefensePanelCalls, PassLongDependsOnTheCoverage) {
  // The literals decay to const char* when the pairs are deduced, so both pairs have one type and
  // can share a braced list.
  for (auto [coverage, depth] : {std::pair{"MAN", "LOOSE"}, std::pair{"ZONE", "DEEP"}}) {
    Snap();
    // Set after Snap(), which puts the coverage back to "MAN". Snap() also leaves the depth at
    // "NORMAL", which neither case expects, so the call itself must have changed it.
    Game.CoverageType = coverage;
    DefensePanel.DefenseList.Selected = 8;
    DefensePlayCalledFromList();
    EXPECT_EQ(Game.DefensiveCall, "PASS");
    EXPECT_EQ(Game.CoverageDepth, depth) << coverage;
    EXPECT_EQ(Game.ShownCoverageDepth, 0);
  }
}

TEST(DefensePanelCalls, PreventForcesDeepZoneWithoutBlitzKeysOrDoubles) {
  for (bool single : {true, false}) {
    Snap();
    // One blitz is held in several places that have to agree: a flag by roster slot, a count, and
    // a list row with its player and its mark. All are filled by hand for player 5 in row 2, and
    // the prevent call has to clear the flag, the count and the mark together.
    Game.BlitzFlags[5] = 1;
    Game.BlitzerCount = 1;
    Game.BlitzListPlayers[2] = 5;
    Game.BlitzListSelected[2] = 1;
    DefensePanel.DefenseList.Selected = 3;
    if (single) DefensePlayCalledFromList();
    else ApplyDefensiveListCall();
    EXPECT_EQ(Game.DefensiveCall, "PREVENT") << single;
    EXPECT_EQ(Game.CoverageType, "ZONE");
    EXPECT_EQ(Game.CoverageDepth, "DEEP");
    // Row 6 is the "Deep Zone" row, so the list shows the coverage that was forced on the call.
    EXPECT_EQ(DefensePanel.CoverageList.Selected, 6);
    EXPECT_EQ(Game.BlitzerCount, 0);
    EXPECT_EQ(Game.BlitzFlags[5], 0);
    EXPECT_EQ(Game.BlitzListSelected[2], 0);
    EXPECT_FALSE(DefensePanel.KeyList.Enabled);
    EXPECT_FALSE(DefensePanel.DoubledList.Enabled);
    EXPECT_FALSE(DefensePanel.BlitzList.Enabled);
  }
}

// The added game is what decides this case. With it, slot 21 has 200 / (1 + 1) = 100 and slot 22
// has 1210 / (10 + 1) = 110, so 22 is keyed. Plain averages of 200 and 121 would key 21 instead.
TEST(DefensePanelCalls, RunMinusKeysTheBestRunnerPerGame) {
  Snap();
  // 200 yards in 1 game (100 a game with the added game) against 1,210 in 10 (110).
  League.SlotPlayerStats[1][1][21].RushYards = 200;
  League.SlotPlayerStats[1][1][21].Games = 1;
  League.SlotPlayerStats[1][1][22].RushYards = 1210;
  League.SlotPlayerStats[1][1][22].Games = 10;
  DefensePanel.DefenseList.Selected = 5;
  DefensePlayCalledFromList();
  EXPECT_EQ(Game.DefensiveCall, "RUN");
  EXPECT_EQ(Game.KeyedRunner, 22);
  EXPECT_EQ(g_submitted, 1);
  // A disabled key list refuses it.
  Snap();
  // Row 5 both calls the run and keys a runner, so it depends on the key list being usable. The
  // list is disabled after Snap() and before the call.
  DefensePanel.KeyList.Enabled = false;
  DefensePanel.DefenseList.Selected = 5;
  DefensePlayCalledFromList();
  // A count of one also shows that the accepted call above logged nothing.
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You may not key a runner with this setup!");
}

TEST(DefensePanelCalls, QuickDefenseCoverageSkipsCustomMan) {
  // The stored coverage is not always the list row. In these cases 2 stays row 2, while 3 becomes
  // row 4 and 5 becomes row 6, because row 3 is passed over.
  for (auto [stored, row, depth] : {std::tuple{5, 6, "DEEP"}, std::tuple{3, 4, "NORMAL"}, std::tuple{2, 2, "LOOSE"}}) {
    Snap();
    DefensePlan().QuickDefenseFormation[1] = 1;
    DefensePlan().QuickDefenseCoverage[1] = static_cast<uint8_t>(stored);
    // Row 0 of the list is quick defence 1, the index the plan was filled at above.
    DefensePanel.QuickDefenseList.Selected = 0;
    DefensePanelQuickDefenseClick();
    EXPECT_EQ(DefensePanel.CoverageList.Selected, row) << stored;
    EXPECT_EQ(Game.CoverageDepth, depth) << stored;
    EXPECT_EQ(Game.SelectedQuickDefense, 1);
  }
}

TEST(DefensePanelFormation, TooFewBacksShowsTheTipOnceWithoutApplying) {
  Snap();
  int thin = 1, wide = 1;
  // A strict comparison keeps the first formation with the fewest backs; the loop below finds the
  // first with the most receivers in the same way. The assertion then makes sure the tables hold a
  // pair that brings up the tip.
  for (int f = 1; f <= 16; ++f)
    if (Formations.DefenseFormationBacks[f] < Formations.DefenseFormationBacks[thin]) thin = f;
  for (int f = 1; f <= 13; ++f)
    if (Formations.OffenseFormationReceivers[f] > Formations.OffenseFormationReceivers[wide]) wide = f;
  ASSERT_LT(Formations.DefenseFormationBacks[thin], Formations.OffenseFormationReceivers[wide]);
  Game.OffenseFormation = wide;
  // Must come after Snap(), which marks the tip as shown.
  DefensePanel.FormationTipShown.clear();
  test::WriteHostFile(".gridvane/readme.txt", "");  // the program folder the settings are saved in
  DefensePanel.DefensePlatoonList.Selected = thin - 1;
  DefensePanelPlatoonClick();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, "Did you know?");
  EXPECT_EQ(test::Messages().log[0].text,
            "The best pass defense typically requires at least as many DBs as your opponent has WRs!");
  // The first click only informs: formation 1 from Snap() still stands, and the mark is set so
  // that the next click gets through.
  EXPECT_EQ(Game.DefenseFormation, 1);
  EXPECT_EQ(DefensePanel.FormationTipShown, "M");
  // Chosen again, it is applied without a word.
  DefensePanelPlatoonClick();
  EXPECT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(Game.DefenseFormation, thin);
  // The formation that was replaced is remembered when the new one is applied, not when the tip
  // was shown.
  EXPECT_EQ(Game.PreviousDefenseFormation, 1);
}

TEST(DefensePanelFormation, ARuleForbiddenFormationGoesBack) {
  Snap();
  LeagueRules.DefenseFormationsAllowed[3] = 0;
  // Row 2 is formation 3, the one just forbidden. The refusal has to put the list back on row 0 as
  // well, or the list and the formation in play would disagree.
  DefensePanel.DefensePlatoonList.Selected = 2;
  DefensePanelPlatoonClick();
  EXPECT_EQ(Game.DefenseFormation, 1);
  EXPECT_EQ(DefensePanel.DefensePlatoonList.Selected, 0);
}

TEST(DefensePanelMatchups, ZoneBackClickInZoneOnlyRefuses) {
  Snap();
  Game.CoverageType = "ZONE";
  // An arbitrary starting value: still finding 7 at the end shows that the refusal came before any
  // matching was done.
  Game.CoverDeepRemainder = 7;
  DefensePanelCoverDeepClick(1);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Not available when playing ZONE!");
  EXPECT_EQ(test::Messages().log[0].title, "Not available when playing ZONE!");
  EXPECT_EQ(Game.CoverDeepRemainder, 7);
  EXPECT_FALSE(DefensePanel.MatchupPictureVisible);
}

TEST(DefensePanelMatchups, ZoneBackClickLeavesTheMatchersRemainder) {
  for (int i = 0; i <= 3; ++i) {
    Snap();
    Game.RunSupportOn = 1;
    DefensePanelCoverDeepClick(i);
    // The number of the clicked label is the number of backs taken from the limit: label 0 leaves
    // the whole limit and label 3 leaves three fewer.
    EXPECT_EQ(Game.CoverDeepRemainder, Game.CoverDeepBackLimit - i) << i;
    EXPECT_EQ(Game.ChosenDoubleCoverageDbs, i);
    EXPECT_EQ(Game.RunSupportOn, 0);
    EXPECT_TRUE(Game.CoverDeepLabels[i].On);
    EXPECT_TRUE(DefensePanel.MatchupPictureVisible);
  }
}

TEST(DefensePanelMatchups, ResetSetsTheFreeSafetyAndClearsBlitzAndRunSupport) {
  Snap();
  Game.BlitzFlags[9] = 1;
  Game.BlitzerCount = 1;
  Game.RunSupportOn = 1;
  Game.CoverDeepRemainder = 2;
  DefensePanelResetCoverClick();
  // Index 1 is the defence formation that Snap() chose.
  EXPECT_EQ(DefensePlan().FreeSafetySlots[1], 11);  // 4 linemen + 3 linebackers + 4
  EXPECT_EQ(Game.BlitzFlags[9], 0);
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.RunSupportOn, 0);
  EXPECT_EQ(Game.CoverDeepRemainder, 0);
  for (int p = 21; p <= 25; ++p) EXPECT_GE(Game.ReceiverCoverPreference[1][p], 1) << p;  // given anew
}

TEST(DefensePanelOptions, LabelsToggleAndShownDepthFollowsTheCoverage) {
  Snap();
  DefensePanelLinePlayClick(1);
  EXPECT_EQ(Game.DefensiveRunFocus, "INSIDE");
  EXPECT_TRUE(DefensePanel.DefLinePlayLabel[1].On);
  // A second click on the lit label returns the focus to "NORMAL" and puts the label out. The
  // spread labels below go back the same way.
  DefensePanelLinePlayClick(1);
  EXPECT_EQ(Game.DefensiveRunFocus, "NORMAL");
  EXPECT_FALSE(DefensePanel.DefLinePlayLabel[1].On);
  // "N" is refused in normal depth; "S" toggles.
  DefensePanelShowCoverClick(2);
  EXPECT_EQ(Game.ShownCoverageDepth, 0);
  DefensePanelShowCoverClick(1);
  EXPECT_EQ(Game.ShownCoverageDepth, 1);
  DefensePanelShowCoverClick(1);
  EXPECT_EQ(Game.ShownCoverageDepth, 0);
  DefensePanelCoverSpreadClick(2);
  EXPECT_EQ(DefensePanel.CoverageSpread, "OUT");
  DefensePanelCoverSpreadClick(2);
  EXPECT_EQ(DefensePanel.CoverageSpread, "NORMAL");
}

TEST(DefensePanelOptions, BlitzingTheSpyRemovesTheSpy) {
  Snap();
  Game.PlayCallPanels.QbSpyListPlayers = {6};
  // Row 1 takes the first entry of the spy list, here player 6. Row 0 is the one shown when there
  // is no spy.
  DefensePanel.QBspyList.Selected = 1;
  DefensePanelQbSpyClick();
  EXPECT_EQ(Game.QbSpy[2], 6);
  // The player array counts from 1 and the clicked row from 0, so the press on row 2 below reads
  // entry 3.
  Game.BlitzListPlayers[3] = 6;
  DefensePanelBlitzListMouseDown(2);
  EXPECT_EQ(Game.BlitzFlags[6], 1);
  EXPECT_EQ(Game.BlitzerCount, 1);
  EXPECT_EQ(Game.QbSpy[2], 0);
  DefensePanelBlitzListMouseDown(2);
  EXPECT_EQ(Game.BlitzFlags[6], 0);
  EXPECT_EQ(Game.BlitzerCount, 0);
}

TEST(DefensePanelOptions, BlitzingTheSpyKeepsTheOtherBlitzers) {
  Snap();
  // Fills the blitz list from the lineup. It has to run before the players are read, and the
  // assertions make sure that two rows are really filled.
  PlayCalling.DisplayBlitzerList();
  const int first = Game.BlitzListPlayers[1];
  const int second = Game.BlitzListPlayers[2];
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  DefensePanelBlitzListMouseDown(0);
  // The spy is set only after the first blitzer is chosen, so removing him happens while another
  // mark already stands. That mark has to survive in the flags, the count and the list.
  Game.QbSpy[2] = second;
  DefensePanelBlitzListMouseDown(1);
  EXPECT_EQ(Game.QbSpy[2], 0);
  EXPECT_EQ(DefensePanel.QBspyList.Selected, 0);
  EXPECT_EQ(Game.BlitzFlags[first], 1);
  EXPECT_EQ(Game.BlitzFlags[second], 1);
  EXPECT_EQ(Game.BlitzerCount, 2);
  EXPECT_TRUE(DefensePanel.BlitzList.IsChosen(0));
  EXPECT_TRUE(DefensePanel.BlitzList.IsChosen(1));
}

}  // namespace
}  // namespace gv

#include "gamewindow/DefensePanelForm.h"
#include "session/GameFormModel.h"

namespace gv {
namespace {

TEST(DefensePanelForm, TheWindowsListsShowThePanelAndPassClicksToIt) {
  Snap();
  GameForm.At("CoverageList");
  GameForm.At("DefenseList");
  GameForm.At("DoubledList");
  // Copies the panel's state to the window's lists; the checks below read the window's side and
  // not the panel's.
  DefensePanelToForm();
  EXPECT_EQ(GameForm.At("CoverageList").Items.size(), 7u);
  EXPECT_EQ(GameForm.At("CoverageList").Items[6], "Deep Zone");
  // Row 5 is the short zone. The click has to reach the game state and then come back to the
  // window's own list, whose index is checked below.
  ASSERT_TRUE(DefensePanelFormListClick("CoverageList", 0, 5));
  EXPECT_EQ(Game.CoverageType, "ZONE");
  EXPECT_EQ(Game.CoverageDepth, "SHORT");
  EXPECT_EQ(GameForm.At("CoverageList").ListIndex, 5);
  EXPECT_FALSE(GameForm.At("DoubledList").Enabled);  // no doubles in zone
  // Single-click mode: a click on "Basic" calls the play.
  ASSERT_TRUE(DefensePanelFormListClick("DefenseList", 0, 0));
  EXPECT_EQ(g_submitted, 1);
  // False tells the caller that the list is not one of this panel's, so the click was not handled
  // here.
  EXPECT_FALSE(DefensePanelFormListClick("PlayList", 0, 0));
  EXPECT_TRUE(DefensePanelFormLabelClick("DefLinePlayLabel", 2));
  EXPECT_EQ(Game.DefensiveRunFocus, "OUTSIDE");
}

}  // namespace
}  // namespace gv

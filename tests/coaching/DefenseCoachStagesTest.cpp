// The computer defensive coach stage by stage: formation rules, the main call's shares and
// checks, depth names, keys and doubles, run focus, the quarterback spy and the swaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "coaching/DefenseCoach.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// These numbers follow the order in which SetWeights lays out its five planes, so kGoalline (4)
// names both the fifth weight plane and the fifth share returned by WeighDefensiveCalls.
// Reordering them would make the share checks read the wrong call.
enum { kBasic, kRun, kPass, kPrevent, kGoalline };

// Returns slot 2's plan by reference, so a test that writes through it changes the very plan the
// coach stages read once Snap has made slot 2 the defence.
TeamGamePlan& DefensePlan() { return League.GamePlans[2]; }

// A table has 28 cells, picked by the game situation. Filling them all with one level makes the
// option independent of down and distance, so a test need not know which cell its snap reads. The
// level is narrowed to a byte.
void EveryCell(SituationTable& t, int v) {
  for (int c = 0; c < 28; ++c) t[c] = static_cast<uint8_t>(v);
}

// Offence in slot 1, defence in slot 2, both computer-coached, 1st and 10 at midfield early
// in the first quarter, every formation allowed.
void Snap() {
  // Snap writes only the fields named in its body. Scores, wind, keys, doubles, blitz flags, swap
  // flags and statistics keep their values across a second Snap in the same test, so a test that
  // loops has to reset those itself.
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  League.SlotTeam[1].SeasonYear = 1990;
  League.SlotTeam[2].SeasonYear = 1990;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 800;
  Game.GameSecondsLeft = 901;
  Game.SecondsLeftInHalf = 901;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  // The plan's down and distance bucket are set by hand beside the real down and distance, and
  // nothing here derives one from the other. A test that moves to third and 20 therefore sets
  // PlanDown to 3 and ToGoBucket to 7 as well.
  Game.PlanDown = 1;
  Game.ToGoBucket = 6;
  Game.OffenseFormation = 1;
  Game.OffenseFormationTableIndex = 1;
  Game.DefenseFormation = 1;
  Game.OffenseTempo = 0;
  Game.NoHuddleOn = "N";
  Game.BlowoutFlag = "N";
  Game.ClockStopped = "Y";
  Game.InstantGame = "Y";
  Game.AudiblesLeft[1] = 3;
  DefensePlan().NextGameDefenseRun = 5;
  for (int f = 1; f <= 16; ++f) LeagueRules.DefenseFormationsAllowed[f] = 1;
}

// Builds by hand the record that PrepareDefenseCoachEntry would otherwise deliver, so a single
// stage can run alone. It copies the clock from Game, hence Snap has to come first. The backs
// count describes the formation at entry and is not worked out from Game.DefenseFormation: dime
// tests pass 6.
DefenseCoachEntry Entry(int backs = 4) {
  DefenseCoachEntry e;
  e.BaseFormation = 1;
  e.EntryFormation = 1;
  e.EntryBacks = backs;
  e.EntryLinemen = 4;
  e.QuarterSecondsAtSnap = Game.QuarterSecondsLeft;
  e.FormationsInPlan.fill(true);
  return e;
}

// Roster slots 1..11 in slots 1..11 of a formation of either side.
void FillDefense(int f) {
  // Roster number equals lineup slot on defence, so tests can index blitz flags, ratings and depth
  // charts with the slot number directly.
  for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][f][s] = static_cast<uint8_t>(s);
}
void FillOffense(int f) {
  // Offensive roster numbers are the slot plus 20: slot 1 holds player 21 and slot 6, the
  // quarterback, player 26. Keeping them apart from the slots and from the defenders' 1 to 11
  // exposes a stage that stores a slot where a player belongs.
  for (int s = 1; s <= 11; ++s) League.OffenseLineups[1][f][s] = static_cast<uint8_t>(20 + s);
}
// The first index picks the statistics set: the tests use set 1 for totals over many games and set
// 3 for the runs of the current game. The result is a reference and is meant to be written
// through.
PlayerSeasonStats& Line(int set, int side, int p) { return League.SlotPlayerStats[set][side][p]; }

// ---------------------------------------------------------------- formation

TEST(DefenseCoachEntry, NoFormationAboveSixteenInTheFirstThreePlanes) {
  Snap();
  auto& t = DefensePlan().DefenseFormationSlots;
  // Puts the out-of-range 17 into the same cell of each plane, that is indices 9, 37, 65, 93 and
  // 121, so the planes differ only in whether they are repaired.
  for (int plane = 1; plane <= 5; ++plane) t[(plane - 1) * 28 + 9] = 17;
  // Index 31, in the second plane, holds the highest legal formation. It must survive the repair
  // and be the cell that marks formation 16 as in the plan.
  t[28 + 3] = 16;
  SeedRandom(31);
  const DefenseCoachEntry e = PrepareDefenseCoachEntry();
  for (int plane = 1; plane <= 3; ++plane) EXPECT_EQ(t[(plane - 1) * 28 + 9], 1) << plane;
  // The last two planes are neither repaired nor counted.
  EXPECT_EQ(t[3 * 28 + 9], 17);
  EXPECT_EQ(t[4 * 28 + 9], 17);
  EXPECT_EQ(t[28 + 3], 16);
  EXPECT_TRUE(e.FormationsInPlan[16]);
  EXPECT_TRUE(e.FormationsInPlan[0]);
}

// A side without a team reads an empty plan, emptied again at each reading: what one stage
// wrote into it never reaches the next.
TEST(DefenseCoachEntry, ASideWithoutATeamReadsAnEmptyPlanEachTime) {
  Snap();
  EXPECT_EQ(&DefenseGamePlan(), &DefensePlan());
  // There are two ways to have no team: no defending side at all, or a side whose team number is
  // 0. Both must lead to the scratch plan.
  for (int side : {0, 2}) {
    if (side == 0) Game.DefenseSide = 0;
    else League.SlotTeamNumber[2] = 0;
    TeamGamePlan& scratch = DefenseGamePlan();
    EXPECT_NE(&scratch, &DefensePlan()) << side;
    scratch.BaseDefenseFormation = 7;
    scratch.DefenseFormationSlots[5] = 9;
    // The second reading must come after the writes, because the emptying happens inside the call.
    // Scratch and again may name the same storage, so only again is checked from here on.
    const TeamGamePlan& again = DefenseGamePlan();
    EXPECT_EQ(again.BaseDefenseFormation, 0) << side;
    EXPECT_EQ(again.DefenseFormationSlots[5], 0) << side;
    // Restores the side and the team number, so the next pass starts from a valid defence and
    // breaks only its own condition.
    Snap();
  }
  EXPECT_NE(DefensePlan().BaseDefenseFormation, 7);
}

TEST(DefenseFormationChoice, FivePlanesOfOneFormationGiveIt) {
  Snap();
  // All 140 cells, five planes of 28, hold formation 5, so whichever plane and cell the dice lead
  // to, the answer is the same and the test does not depend on the seed.
  for (int k = 0; k < 140; ++k) DefensePlan().DefenseFormationSlots[k] = 5;
  SeedRandom(4);
  for (int i = 0; i < 100; ++i) {
    DefenseCoachEntry e = Entry();
    ChooseFormationFromPlan(e);
    ASSERT_EQ(Game.DefenseFormation, 5);
  }
}

TEST(DefenseFormationChoice, LongThirdDownTurnsNickelIntoDimeAboutOneTimeInThree) {
  Snap();
  Game.CurrentDown = 3;
  Game.YardsToGo = 20;
  Game.PlanDown = 3;
  Game.ToGoBucket = 7;
  TeamGamePlan& plan = DefensePlan();
  for (int k = 0; k < 140; ++k) plan.DefenseFormationSlots[k] = 5;
  for (int k = 0; k < 140; ++k) plan.DefenseCallWeights[k] = k < 28 ? 50 : 0;  // BASIC only
  SeedRandom(29);
  int dime = 0;
  for (int i = 0; i < 3000; ++i) {
    // The stages run in the order of a real call: formation from the plan, then the main call,
    // then the rules that may change the formation. The plan can only give 5, so a 9 at the end
    // comes from those rules.
    DefenseCoachEntry e = Entry();
    ChooseFormationFromPlan(e);
    ChooseDefensiveCall(e);
    ApplyFormationRulesAfterCall(e);
    if (Game.DefenseFormation == 9) ++dime;
  }
  // One in three of 3000 is 1000; the bounds are 840 and 1170. The fixed seed makes the count
  // repeatable, but a change in the number or order of dice rolls will shift it within this band.
  EXPECT_GE(dime, 3000 * 28 / 100);
  EXPECT_LE(dime, 3000 * 39 / 100);
}

TEST(DefenseFormationChoice, ForbiddenStacksWalkDownToAnAllowedFormation) {
  struct Case {
    std::set<int> allowed;
    int result;
  };
  // Each row allows at most one formation above 2, so each result shows one possible stop.
  // Starting from 13, the row with 13 allowed stays put, those with 12 or 11 stop there, and the
  // first row ends at 2.
  for (const Case& c : {Case{{1, 2}, 2}, Case{{1, 2, 11}, 11}, Case{{1, 2, 12}, 12}, Case{{1, 2, 13}, 13}}) {
    Snap();
    // Must follow Snap, which allows all sixteen formations again.
    for (int f = 1; f <= 16; ++f) LeagueRules.DefenseFormationsAllowed[f] = c.allowed.count(f) ? 1 : 0;
    DefenseCoachEntry e = Entry();
    // Base formation 2 replaces the helper's 1. Both are allowed in every row, so a result of 2
    // tells the base formation apart from simply ending at the lowest one.
    e.BaseFormation = 2;
    Game.DefenseFormation = 13;
    SeedRandom(1);
    ApplyFormationRulesAfterCall(e);
    EXPECT_EQ(Game.DefenseFormation, c.result) << c.result;
  }
}

TEST(DefenseFormationChoice, HurryUpKeepsTheEntryFormationEvenInABlowout) {
  for (int hurry = 0; hurry < 2; ++hurry) {
    Snap();
    Game.BlowoutFlag = "Y";
    Game.TeamScore[2] = 40;
    Game.TeamScore[1] = 0;
    if (hurry == 0) Game.OffenseTempo = 1;
    else Game.NoHuddleOn = "Y";
    // Each source has its own number so the result shows where it came from: the entry record says
    // 1, the current formation is 5, a blowout would give 16, and only PreviousDefenseFormation is
    // 4.
    Game.PreviousDefenseFormation = 4;
    Game.DefenseFormation = 5;
    DefenseCoachEntry e = Entry();
    SeedRandom(2);
    ApplyFormationRulesAfterCall(e);
    EXPECT_EQ(Game.DefenseFormation, 4) << hurry;
    DefenseCoachEntry f = Entry();
    // The first stage has already set the formation to 4. Without putting 5 back, the next check
    // would pass even if ChooseFormationFromPlan did nothing.
    Game.DefenseFormation = 5;
    ChooseFormationFromPlan(f);
    EXPECT_EQ(Game.DefenseFormation, 4) << hurry;
  }
  // Without the hurry-up the blowout formation is played.
  Snap();
  Game.BlowoutFlag = "Y";
  Game.TeamScore[2] = 40;
  DefenseCoachEntry e = Entry();
  SeedRandom(2);
  ApplyFormationRulesAfterCall(e);
  EXPECT_EQ(Game.DefenseFormation, 16);
}

// ---------------------------------------------------------------- main call

void SetWeights(int basic, int run, int pass, int prevent, int goalline) {
  // The planes lie one after another, 28 cells each, so the weights start at offsets 0, 28, 56, 84
  // and 112. The same weight goes into every cell of a plane, which makes the calls' shares
  // independent of the situation cell.
  const int w[] = {basic, run, pass, prevent, goalline};
  for (int k = 0; k < 5; ++k)
    for (int c = 0; c < 28; ++c) DefensePlan().DefenseCallWeights[k * 28 + c] = static_cast<uint8_t>(w[k]);
}

TEST(DefenseMainCall, ZeroWeightsGiveBasic) {
  Snap();
  // With every weight at zero there is no total to share out. The choice has to fall back to BASIC
  // instead of dividing by zero or leaving an earlier call standing.
  SetWeights(0, 0, 0, 0, 0);
  SeedRandom(5);
  for (int i = 0; i < 200; ++i) {
    DefenseCoachEntry e = Entry();
    ChooseDefensiveCall(e);
    ASSERT_EQ(Game.DefensiveCall, "BASIC");
  }
}

TEST(DefenseMainCall, GoallineWeightOnlyInsideThePlansDistance) {
  Snap();
  SetWeights(0, 0, 0, 0, 30);
  // The plan's distance is an exclusive limit: with 10, the weight is dropped at 40 and at exactly
  // 10 yards, and counts from 9. There it is the only weight, so 30 out of 30 becomes a share of
  // 100.
  DefensePlan().Goalline = 10;
  SeedRandom(6);
  Game.YardsToGoal = 40;
  DefenseCoachEntry e = Entry();
  EXPECT_EQ(WeighDefensiveCalls(e)[kGoalline], 0);
  Game.YardsToGoal = 10;
  EXPECT_EQ(WeighDefensiveCalls(e)[kGoalline], 0);
  Game.YardsToGoal = 9;
  EXPECT_EQ(WeighDefensiveCalls(e)[kGoalline], 100);
}

TEST(DefenseMainCall, RunAndPassWeightsNormaliseWithTheNextGameStep) {
  Snap();
  Game.YardsToGo = 25;
  Game.ToGoBucket = 7;
  SetWeights(0, 40, 40, 0, 0);
  SeedRandom(7);
  DefenseCoachEntry e = Entry();
  DefenseCallShares n = WeighDefensiveCalls(e);
  // Equal weights of 40 do not give equal shares, because the plan's next-game run step leans them
  // towards the run. Snap's step of 5 gives 51 to 49, a step of 10 gives 63 to 37, and each pair
  // still adds up to 100.
  EXPECT_EQ(n[kRun], 51);
  EXPECT_EQ(n[kPass], 49);
  DefensePlan().NextGameDefenseRun = 10;
  n = WeighDefensiveCalls(e);
  EXPECT_EQ(n[kRun], 63);
  EXPECT_EQ(n[kPass], 37);
}

TEST(DefenseMainCall, SpecialAdjustmentSevenCallsRun) {
  Snap();
  // RUN gets no weight at all, so a RUN call can only come from the special adjustment, which must
  // override the weighted draw on each of the 200 snaps.
  SetWeights(50, 0, 50, 10, 0);
  // Both buckets are set to 0 so that the lookup lands on cell 0, the one cell the test fills.
  Game.TimeBucket = 0;
  Game.ScoreBucket = 0;
  DefensePlan().DefenseSpecialAdjust[0] = 7;
  SeedRandom(8);
  for (int i = 0; i < 200; ++i) {
    DefenseCoachEntry e = Entry();
    ChooseDefensiveCall(e);
    ASSERT_EQ(Game.DefensiveCall, "RUN");
  }
}

TEST(DefenseMainCall, EntryFormationChecks) {
  // RUN on 2nd and 6 against four receivers.
  Snap();
  Game.CurrentDown = 2;
  Game.YardsToGo = 6;
  // Only the table index moves to the four-receiver set; OffenseFormation stays at 1. The check
  // has to recognise the receivers by the table index.
  Game.OffenseFormationTableIndex = 6;  // "4 WR - 1 RB"
  Game.DefensiveCall = "RUN";
  DefenseCoachEntry e = Entry(4);
  SeedRandom(9);
  CheckCallAgainstEntryFormation(e);
  EXPECT_EQ(Game.DefensiveCall, "BASIC");
  // MUST-RUN against a dime entry formation: the base formation, and no run call.
  SeedRandom(10);
  for (int i = 0; i < 100; ++i) {
    // Snap belongs inside the loop because choosing the call moves the defence from formation 9 to
    // 1, and every pass has to begin in the dime again. The seed stays outside, so the passes draw
    // different calls.
    Snap();
    Game.PlayUrgency = "MUST-RUN";
    Game.DefenseFormation = 9;
    SetWeights(20, 20, 20, 0, 0);
    // The entry record still says six backs after ChooseDefensiveCall has switched Game to the
    // base formation. The following check goes by that record, which is why the call still ends as
    // BASIC although the formation on the field is now 1.
    DefenseCoachEntry d = Entry(6);
    ChooseDefensiveCall(d);
    EXPECT_EQ(Game.DefenseFormation, 1);
    CheckCallAgainstEntryFormation(d);
    ASSERT_EQ(Game.DefensiveCall, "BASIC");
  }
}

// ---------------------------------------------------------------- coverage names and depth shown

TEST(DefenseCoverage, ManCoverageNamesItsDepths) {
  struct Case { const char* type; const char* depth; const char* named; };
  // Only the two outer depths of man coverage are renamed. The NORMAL row and the two ZONE rows
  // must pass through unchanged, so a rename that ignores the coverage type fails here.
  for (const Case& c : {Case{"MAN", "SHORT", "TIGHT"}, Case{"MAN", "DEEP", "LOOSE"}, Case{"MAN", "NORMAL", "NORMAL"},
                        Case{"ZONE", "SHORT", "SHORT"}, Case{"ZONE", "DEEP", "DEEP"}}) {
    Game.CoverageType = c.type;
    Game.CoverageDepth = c.depth;
    NameManCoverageDepth();
    EXPECT_EQ(Game.CoverageDepth, c.named) << c.type << c.depth;
  }
}

TEST(DefenseCoverage, NoAudiblesLeftShowsNothing) {
  Snap();
  Game.YardsToGo = 15;
  SeedRandom(12);
  int shown = 0;
  for (int i = 0; i < 2000; ++i) {
    Game.CoverageDepth = i % 2 ? "DEEP" : "TIGHT";
    Game.AudiblesLeft[1] = 3;
    // The first call may leave a shown depth or a disguise behind. The second, with no audibles,
    // then has to clear both fields and not merely skip writing them.
    ChooseShownDepth();
    shown += Game.ShownCoverageDepth != 0 || Game.BlitzDisguiseOption != 0;
    Game.AudiblesLeft[1] = 0;
    ChooseShownDepth();
    ASSERT_EQ(Game.ShownCoverageDepth, 0);
    ASSERT_EQ(Game.BlitzDisguiseOption, 0);
  }
  // Proves that the calls with audibles do show something; if they never did, the zero checks in
  // the loop would hold trivially.
  EXPECT_GT(shown, 0);
}

TEST(DefenseCoverage, FiveLinemenAboveFormationThreeFreeNobody) {
  Snap();
  Game.CoverageType = "MAN";
  Game.DefenseFormation = 12;  // "5-3 Stack"
  FillDefense(12);
  ClassifyDefenderPosition();
  EXPECT_EQ(Game.DoubleCoverBacks, 0);
  EXPECT_EQ(Game.DoubleCoverLinebackers, 0);
}

TEST(DefenseCoverage, DimeAgainstTwoReceiversKeepsTwoZoneBacks) {
  Snap();
  Game.CoverageType = "MAN";
  Game.DefenseFormation = 9;  // "4-1 Dime": six backs
  Game.OffenseFormation = 1;  // two receivers
  Game.BlitzingBackCount = 0;
  SetManZoneDbCount();
  // The limit and the labels have to agree: with a limit of 2, label 2 is shown and label 3 is
  // not.
  EXPECT_EQ(Game.CoverDeepDbLimit, 2);
  EXPECT_TRUE(Game.CoverDeepLabels[2].Shown);
  EXPECT_FALSE(Game.CoverDeepLabels[3].Shown);
}

// ---------------------------------------------------------------- keyed runner

// A two-back offence whose first back is a busy, sound runner; the defence calls RUN.
void KeyingSnap() {
  Snap();
  // Formation 4 is filled as well because the keying test later switches to it, and the same
  // player 21 then stands in its first slot.
  FillOffense(1);
  FillOffense(4);
  EveryCell(DefensePlan().KeyRunnersOption, 4);
  Game.DefensiveCall = "RUN";
  PlayerSeasonStats& back = Line(1, 1, 21);
  // 250 attempts in 16 games are about 15.6 a game at 4.8 yards each. The number of games matters
  // as much as the attempts, since a busy runner is judged by how often he carries.
  back.Games = 16;
  back.RushAttempts = 250;
  back.RushYards = 1200;
}

TEST(DefenseKeyedRunner, KeysTheBusyBackButNeverOneSplitWide) {
  KeyingSnap();
  SeedRandom(13);
  int keyed = 0;
  for (int i = 0; i < 500; ++i) {
    // Cleared before each try so that a key left by an earlier pass is not counted again.
    Game.KeyedRunner = 0;
    DefenseCoachEntry e = Entry();
    ChooseKeyedRunner(e);
    if (Game.KeyedRunner != 0) {
      ASSERT_EQ(Game.KeyedRunner, 21);
      ++keyed;
    }
  }
  EXPECT_GT(keyed, 50);
  // The only back of a one-back formation, split wide.
  Game.OffenseFormation = 4;
  Game.OffenseFormationTableIndex = 4;
  Game.RbWideFlags[2] = 1;
  // This is the same player who was keyed in the first half, with the same statistics. Only the
  // formation and the wide flag have changed, so these alone must rule him out.
  Game.RbWidePlayers[2] = 21;
  for (int i = 0; i < 500; ++i) {
    Game.KeyedRunner = 0;
    DefenseCoachEntry e = Entry();
    ChooseKeyedRunner(e);
    ASSERT_EQ(Game.KeyedRunner, 0);
  }
}

TEST(DefenseKeyedRunner, NoKeyWithoutTheLevelOrOnAPassCall) {
  for (int variant = 0; variant < 2; ++variant) {
    KeyingSnap();
    // Each variant removes one condition and leaves the busy back in place: first the plan's level
    // is 0, then the call is PASS.
    if (variant == 0) EveryCell(DefensePlan().KeyRunnersOption, 0);
    else Game.DefensiveCall = "PASS";
    SeedRandom(14);
    for (int i = 0; i < 300; ++i) {
      Game.KeyedRunner = 0;
      DefenseCoachEntry e = Entry();
      ChooseKeyedRunner(e);
      ASSERT_EQ(Game.KeyedRunner, 0) << variant;
    }
  }
}

TEST(DefenseKeyedRunner, QuarterbackOnlyWhenHeReallyRuns) {
  struct Case { int attempts; bool keyable; };
  // All three quarterbacks gain 7 yards a carry over 15 games, so only volume separates them: 16
  // attempts are about 1.1 a game, 24 are 1.6 and 160 are 10.7. A good average on a few carries
  // must not earn a key.
  for (const Case& c : {Case{16, false}, Case{24, false}, Case{160, true}}) {
    KeyingSnap();
    // Wipes the busy back's statistics, which KeyingSnap has just written, so that he does not
    // draw the key away from the quarterback.
    Line(1, 1, 21) = {};
    PlayerSeasonStats& qb = Line(1, 1, 26);  // slot 6
    qb.Games = 15;
    qb.RushAttempts = static_cast<int16_t>(c.attempts);
    qb.RushYards = static_cast<int16_t>(c.attempts * 7);
    SeedRandom(15);
    int keyed = 0;
    for (int i = 0; i < 1000; ++i) {
      Game.KeyedRunner = 0;
      DefenseCoachEntry e = Entry();
      ChooseKeyedRunner(e);
      keyed += Game.KeyedRunner == 26;
    }
    if (c.keyable) EXPECT_GT(keyed, 0) << c.attempts;
    else EXPECT_EQ(keyed, 0) << c.attempts;
  }
}

// ---------------------------------------------------------------- double coverage

// Five fine receivers against a dime defence in man coverage.
void DoublingSnap() {
  Snap();
  League.SlotTeam[2].SeasonYear = 2005;
  Game.OffenseFormation = 8;  // "5 WR"
  Game.OffenseFormationTableIndex = 8;
  FillOffense(8);
  Game.DefenseFormation = 9;
  FillDefense(9);
  Game.CoverageType = "MAN";
  Game.DefensiveCall = "BASIC";
  EveryCell(DefensePlan().DoubleReceiverOption, 4);
  EveryCell(DefensePlan().DoubleTwoReceiversOption, 4);
  // The five receivers, players 21 to 25, get identical ratings and lines. Each is a candidate, so
  // the limit of two is really put to the test.
  for (int s = 1; s <= 5; ++s) {
    League.SlotPlayerRatings[1][20 + s].ReceivingRating = 10;
    PlayerSeasonStats& l = Line(1, 1, 20 + s);
    l.Receptions = 60;
    l.ReceivingYards = 1300;
  }
}

TEST(DefenseDoubles, AtMostTwoDoubledAndEachByItsSlot) {
  DoublingSnap();
  SeedRandom(16);
  int doubledSnaps = 0;
  for (int i = 0; i < 1000; ++i) {
    DefenseCoachEntry e = Entry(6);
    e.ReceiverThreatCount = 1;
    ChooseDoubledReceivers(e);
    int n = 0;
    // Entry k of DoubledReceivers belongs to lineup slot k and holds that slot's roster number, 0
    // if he is not doubled. The count has to match the filled entries; later stages read it
    // separately.
    for (int k = 1; k <= 5; ++k) {
      if (Game.DoubledReceivers[k] == 0) continue;
      ++n;
      ASSERT_EQ(Game.DoubledReceivers[k], 20 + k);
    }
    ASSERT_LE(n, 2);
    ASSERT_EQ(Game.DoubledReceiverCount, n);
    doubledSnaps += n > 0;
  }
  EXPECT_GT(doubledSnaps, 100);
  // The run percentage left behind must lie within 25 and 70. It is looked at once, after the last
  // of the thousand snaps.
  EXPECT_GE(Game.RunPlayPercent, 25);
  EXPECT_LE(Game.RunPlayPercent, 70);
}

TEST(DefenseDoubles, ZoneRunAndKeyCallsNeverDouble) {
  for (int variant = 0; variant < 4; ++variant) {
    // Rebuilding the snap for each variant puts back the man coverage, the BASIC call and the
    // option levels, so every variant has exactly one reason not to double.
    DoublingSnap();
    if (variant == 0) Game.CoverageType = "ZONE";
    if (variant == 1) Game.DefensiveCall = "RUN";
    if (variant == 2) Game.DefensiveCall = "KEY";
    if (variant == 3) EveryCell(DefensePlan().DoubleReceiverOption, 0);
    SeedRandom(17);
    for (int i = 0; i < 300; ++i) {
      DefenseCoachEntry e = Entry(6);
      e.ReceiverThreatCount = 1;
      ChooseDoubledReceivers(e);
      ASSERT_EQ(Game.DoubledReceiverCount, 0) << variant;
      for (int k = 1; k <= 5; ++k) ASSERT_EQ(Game.DoubledReceivers[k], 0);
    }
  }
}

// ---------------------------------------------------------------- clean-up of keys and doubles

TEST(DefenseKeysAndDoublesCleanup, LongYardageDropsTheKey) {
  struct Case { int down, togo; };
  for (const Case& c : {Case{3, 6}, Case{4, 8}, Case{1, 11}, Case{2, 15}}) {
    Snap();
    Game.DefensiveCall = "BASIC";
    Game.CurrentDown = c.down;
    Game.YardsToGo = c.togo;
    Game.KeyedRunner = 21;
    SeedRandom(18);
    DefenseCoachEntry e = Entry();
    ClearKeysAndDoubles(e);
    EXPECT_EQ(Game.KeyedRunner, 0) << c.down << " and " << c.togo;
  }
}

TEST(DefenseKeysAndDoublesCleanup, KeyOrDoublesButNotBoth) {
  Snap();
  Game.DefensiveCall = "DOUBLE";
  Game.CurrentDown = 1;
  Game.YardsToGo = 0;  // the key stays at once
  Game.KeyedRunner = 21;
  Game.DoubledReceivers[3] = 23;
  Game.DoubledReceiverCount = 1;
  SeedRandom(19);
  DefenseCoachEntry e = Entry();
  ClearKeysAndDoubles(e);
  EXPECT_EQ(Game.KeyedRunner, 21);
  // With a key and a double both set, the key wins and the receiver's entry is emptied.
  EXPECT_EQ(Game.DoubledReceivers[3], 0);
  // The count of the choice is kept, so the DOUBLE call survives the closing checks.
  EXPECT_EQ(Game.DoubledReceiverCount, 1);
  CloseDefenseCall();
  EXPECT_EQ(Game.DefensiveCall, "DOUBLE");
  // Far behind late in the game the doubles go; a RUN call erases them too.
  for (int variant = 0; variant < 2; ++variant) {
    Snap();
    Game.DefensiveCall = variant == 0 ? "BASIC" : "RUN";
    Game.DoubledReceivers[2] = 22;
    if (variant == 0) {
      Game.GameQuarter = 4;
      Game.TeamScore[1] = 30;
      Game.TeamScore[2] = 3;
    }
    DefenseCoachEntry d = Entry();
    ClearKeysAndDoubles(d);
    EXPECT_EQ(Game.DoubledReceivers[2], 0) << variant;
  }
}

TEST(DefenseKeysAndDoublesCleanup, OnSecondAndLongEitherTheKeyOrTheDoublesGo) {
  // Seeded once, before the loop: seeding inside it would repeat the same draw 400 times and only
  // one of the two outcomes would ever appear.
  SeedRandom(20);
  [[maybe_unused]] int keys = 0;
  int doubles = 0;
  for (int i = 0; i < 400; ++i) {
    Snap();
    Game.DefensiveCall = "BASIC";
    Game.CurrentDown = 2;
    Game.YardsToGo = 8;
    Game.KeyedRunner = 21;
    Game.DoubledReceivers[3] = 23;
    DefenseCoachEntry e = Entry();
    ClearKeysAndDoubles(e);
    const bool key = Game.KeyedRunner != 0, dbl = Game.DoubledReceivers[3] != 0;
    // Comparing the two flags for inequality demands that exactly one is left; dropping both fails
    // just as keeping both does.
    ASSERT_NE(key, dbl);
    keys += key;
    doubles += dbl;
  }
  EXPECT_GT(doubles, 0);
}

// ---------------------------------------------------------------- run focus

void RunMixSnap(int dives, int sweeps) {
  Snap();
  // Every roster entry gets the offence's team number, because runs are counted only for players
  // who carry it.
  for (int p = 1; p <= 40; ++p) League.SlotPlayerIds[1][p].TeamNumber = 1;
  FillOffense(1);
  PlayerSeasonStats& g = Line(3, 1, 21);
  g.RushAttempts = static_cast<int16_t>(dives + sweeps);
  auto& runs = League.SlotPlayerStatArrays[3][1][21].StatArrayE;
  // The dives are split over entries 1 and 2, and the sweeps go into entry 5. With 13 dives the
  // entries get 6 and 7, so nothing is lost to rounding and the sum still equals the attempts set
  // above.
  runs[1] = static_cast<uint8_t>(dives / 2);
  runs[2] = static_cast<uint8_t>(dives - dives / 2);
  runs[5] = static_cast<uint8_t>(sweeps);
}

TEST(DefenseRunFocus, WithoutSlantOnlyThisGamesRunMixSetsAFocus) {
  RunMixSnap(0, 0);
  EveryCell(DefensePlan().LineSlantOption, 0);
  // The offence's call is filled in with a plain dive to the left. With the slant level at 0 it
  // must have no influence, and without any runs so far the focus stays NORMAL.
  Game.RunDirection = "L";
  Game.OffensePlayCall = "DIVE";
  Game.BackfieldSet = 4;
  Game.StrongSide = "L";
  SeedRandom(21);
  for (int i = 0; i < 300; ++i) {
    DefenseCoachEntry e = Entry();
    ChooseRunFocus(e);
    ASSERT_EQ(Game.DefensiveRunFocus, "NORMAL");
  }
  struct Case { int dives, sweeps; const char* focus; };
  for (const Case& c : {Case{12, 0, "INSIDE"}, Case{0, 14, "OUTSIDE"}}) {
    RunMixSnap(c.dives, c.sweeps);
    EveryCell(DefensePlan().LineSlantOption, 0);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
      DefenseCoachEntry e = Entry();
      ChooseRunFocus(e);
      hits += Game.DefensiveRunFocus == c.focus;
      // Some snaps may stay NORMAL, but the opposite focus must never appear when every run so far
      // was of one kind.
      ASSERT_TRUE(Game.DefensiveRunFocus == c.focus || Game.DefensiveRunFocus == "NORMAL");
    }
    EXPECT_GT(hits, 800) << c.focus;
  }
}

// The run mix counts the runs of the offence's own players only: a player of another team
// in the game set, whatever his runs, adds none.
TEST(DefenseRunFocus, OnlyTheOffencesOwnPlayersRunsCount) {
  for (const int team : {1, 2}) {
    RunMixSnap(12, 0);
    // Many sweeps by a player of the side's roster who is not on its team (or is, for team 1).
    League.SlotPlayerIds[1][30].TeamNumber = team;
    auto& runs = League.SlotPlayerStatArrays[3][1][30].StatArrayE;
    // Two entries of 40 make 80 sweeps against the other back's 12 dives. If player 30 counts, the
    // mix leans outside; if he does not, only the dives are left.
    runs[5] = 40;
    runs[6] = 40;
    EveryCell(DefensePlan().LineSlantOption, 0);
    SeedRandom(23);
    int inside = 0, outside = 0;
    for (int i = 0; i < 500; ++i) {
      DefenseCoachEntry e = Entry();
      ChooseRunFocus(e);
      inside += Game.DefensiveRunFocus == "INSIDE";
      outside += Game.DefensiveRunFocus == "OUTSIDE";
    }
    if (team == 1) {
      EXPECT_GT(outside, 0) << "his sweeps count";
    } else {
      EXPECT_GT(inside, 400) << "only the dives count";
      EXPECT_EQ(outside, 0);
    }
    // RunMixSnap rewrites only player 21's runs, so these sweeps would otherwise stay behind for
    // whatever runs next.
    runs[5] = runs[6] = 0;
    League.SlotPlayerIds[1][30].TeamNumber = 1;
  }
}

TEST(DefenseRunFocus, SlantReadsTheOffencesCall) {
  RunMixSnap(0, 0);
  EveryCell(DefensePlan().LineSlantOption, 4);
  Game.RunDirection = "L";
  Game.StrongSide = "R";
  SeedRandom(22);
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    DefenseCoachEntry e = Entry();
    ChooseRunFocus(e);
    seen.insert(Game.DefensiveRunFocus);
  }
  // The defence faces the offence, so a run to the offence's left is met by a focus on RIGHT. No
  // runs are on record here, so each focus seen comes from the slant option and not from the run
  // mix.
  EXPECT_TRUE(seen.count("RIGHT"));
  EXPECT_TRUE(seen.count("OUTSIDE"));
  EXPECT_TRUE(seen.count("INSIDE"));
}

// ---------------------------------------------------------------- quarterback spy

// A running quarterback against a nickel defence with three linebackers of spy rating r.
void SpySnap(int yardsPerCarryTimes10, int linebackerRating) {
  Snap();
  FillOffense(1);
  PlayerSeasonStats& qb = Line(1, 1, 26);
  qb.Games = 15;
  qb.RushAttempts = 99;
  // The argument is ten times the yards per carry: 80 gives 800 yards, which over 99 attempts is
  // about 8.1, and 40 gives 400 yards, about 4.0.
  qb.RushYards = static_cast<int16_t>(yardsPerCarryTimes10 * 10);  // 100 carries' worth
  Game.DefenseFormation = 4;  // "3-3 Nickel": slots 4..6 linebackers
  Game.FormationTableIndex = 4;
  FillDefense(4);
  for (int s = 4; s <= 6; ++s) League.SlotPlayerUsage[2][s].QbSpy = static_cast<uint8_t>(linebackerRating);
  EveryCell(DefensePlan().QbSpyOption, 4);
  Game.DefensiveCall = "BASIC";
  Game.BlitzerCount = 0;
}

int SpiedSnaps(int n) {
  int spied = 0;
  for (int i = 0; i < n; ++i) {
    Game.QbSpy[2] = 0;
    ChooseQbSpy();
    if (Game.QbSpy[2] != 0) {
      // The spy is stored as a roster number, which equals the slot here, so 4 to 6 means one of
      // the three linebackers. EXPECT is needed because the ASSERT macros only work in functions
      // that return void, and this one returns a count.
      EXPECT_GE(Game.QbSpy[2], 4);
      EXPECT_LE(Game.QbSpy[2], 6);
      ++spied;
    }
  }
  return spied;
}

TEST(DefenseQbSpy, OnlyARunningQuarterbackAgainstAFreeLinebacker) {
  SeedRandom(23);
  SpySnap(80, 3);
  EXPECT_GT(SpiedSnaps(500), 100);
  // From here on each case spoils one condition of the first, successful one, and calls SpySnap
  // again to restore the rest. A change made after SpySnap is kept, since only SpySnap itself
  // resets the blitzer count.
  SpySnap(40, 3);  // four yards a carry
  EXPECT_EQ(SpiedSnaps(500), 0);
  SpySnap(80, 0);  // no linebacker rated for it
  EXPECT_EQ(SpiedSnaps(500), 0);
  SpySnap(80, 3);
  Game.BlitzerCount = 4;
  EXPECT_EQ(SpiedSnaps(500), 0);
  SpySnap(80, 3);
  // SpySnap does not clear the blitz flags, so this case has to stay last; any case added after it
  // must reset them first.
  for (int s = 4; s <= 6; ++s) Game.BlitzFlags[s] = 1;  // every linebacker blitzes
  EXPECT_EQ(SpiedSnaps(500), 0);
}

// ---------------------------------------------------------------- swaps

// The defence's ends (slots 1, 2) differ a lot; the offence's left side blocks far better.
void SwapSnap(int endLevel, int linebackerLevel) {
  Snap();
  FillOffense(1);
  FillDefense(1);
  for (int s : {7, 8}) League.SlotPlayerRatings[1][20 + s].RunBlocking = 9;
  for (int s : {10, 11}) League.SlotPlayerRatings[1][20 + s].RunBlocking = 1;
  League.SlotPlayerRatings[2][1].OverallDefense = 2;
  League.SlotPlayerRatings[2][2].OverallDefense = 9;
  // Each player heads the depth chart row of his own slot. A swap therefore shows in two places,
  // the lineup and the chart, and the tests can check that both moved together.
  for (int p = 1; p <= 11; ++p) League.DefenseDepthCharts[2][p][1] = static_cast<uint8_t>(p);
  EveryCell(DefensePlan().SwapDefensiveEndsOption, endLevel);
  EveryCell(DefensePlan().SwapOutsideLinebackersOption, linebackerLevel);
}

TEST(DefenseSwaps, EndsSwapWithTheirHomeSlotsAndSwapBack) {
  SwapSnap(4, 0);
  SeedRandom(24);
  int tries = 0;
  // The swap is a matter of chance, so the test retries up to a limit. The loop has to stop at the
  // first swap, because another call could already undo it.
  while (Game.DefenseLineSwapFlags[2][1] == 0 && tries < 200) {
    ChooseLineAndLinebackerSwaps();
    ++tries;
  }
  ASSERT_EQ(Game.DefenseLineSwapFlags[2][1], 1);
  EXPECT_EQ(Game.ComputerDefenseAdjusted, 1);
  EXPECT_EQ(League.DefenseLineups[2][1][1], 2);
  EXPECT_EQ(League.DefenseLineups[2][1][2], 1);
  EXPECT_EQ(League.DefenseDepthCharts[2][1][1], 2);
  EXPECT_EQ(League.DefenseDepthCharts[2][2][1], 1);
  tries = 0;
  while (Game.DefenseLineSwapFlags[2][1] == 1 && tries < 400) {
    ChooseLineAndLinebackerSwaps();
    ++tries;
  }
  ASSERT_EQ(Game.DefenseLineSwapFlags[2][1], 0);
  EXPECT_EQ(League.DefenseLineups[2][1][1], 1);
  EXPECT_EQ(League.DefenseDepthCharts[2][1][1], 1);
}

TEST(DefenseSwaps, NeverWithoutTheLevelOrAgainstHurryUpOrInABlowout) {
  for (int variant = 0; variant < 4; ++variant) {
    SwapSnap(variant == 0 ? 0 : 4, variant == 0 ? 0 : 4);
    if (variant == 1) Game.OffenseTempo = 1;
    if (variant == 2) Game.NoHuddleOn = "Y";
    if (variant == 3) Game.BlowoutFlag = "Y";
    // An earlier swap is not undone either.
    Game.DefenseLineSwapFlags[2][1] = 1;
    SeedRandom(25);
    for (int i = 0; i < 300; ++i) ChooseLineAndLinebackerSwaps();
    EXPECT_EQ(Game.DefenseLineSwapFlags[2][1], 1) << variant;
    EXPECT_EQ(Game.LinebackerSwapFlags[2][1], 0) << variant;
    EXPECT_EQ(League.DefenseLineups[2][1][1], 1) << variant;
    EXPECT_EQ(Game.ComputerDefenseAdjusted, 0) << variant;
  }
}

TEST(DefenseSwaps, EqualEndsRarelySwap) {
  SwapSnap(4, 0);
  for (int s = 7; s <= 11; ++s) League.SlotPlayerRatings[1][20 + s].RunBlocking = 5;
  League.SlotPlayerRatings[2][1].OverallDefense = 6;
  League.SlotPlayerRatings[2][2].OverallDefense = 6;
  SeedRandom(26);
  int swaps = 0;
  for (int i = 0; i < 5000; ++i) {
    // Clearing the flag makes every pass a fresh attempt and never an undo. The players may
    // already stand exchanged from an earlier pass, which does not matter because their ratings
    // are equal.
    Game.DefenseLineSwapFlags[2][1] = 0;
    ChooseLineAndLinebackerSwaps();
    swaps += Game.DefenseLineSwapFlags[2][1];
  }
  // Eligible four snaps in ten, then 10 x 0.2 = 2 in 100.
  EXPECT_LT(swaps, 5000 * 4 / 100);
  EXPECT_GT(swaps, 0);
}

TEST(DefenseSwaps, OneLinebackerSwapsWithHimself) {
  SwapSnap(0, 4);
  // The swap flags are kept per formation, so after this change the test reads index 6 where the
  // others read 1. The new formation also needs its own lineup.
  Game.DefenseFormation = 6;  // "5-1 Nickel": slot 6 the only linebacker
  FillDefense(6);
  SeedRandom(27);
  int tries = 0;
  while (Game.LinebackerSwapFlags[2][6] == 0 && tries < 300) {
    ChooseLineAndLinebackerSwaps();
    ++tries;
  }
  ASSERT_EQ(Game.LinebackerSwapFlags[2][6], 1);
  // Left and right outside linebacker are the same man, so exchanging them leaves the lineup and
  // the chart as they were, while the flag and the adjusted mark are still set. A raised flag is
  // thus no proof that anyone moved.
  for (int s = 1; s <= 11; ++s) EXPECT_EQ(League.DefenseLineups[2][6][s], s);
  EXPECT_EQ(League.DefenseDepthCharts[2][6][6], 6);
  EXPECT_EQ(Game.ComputerDefenseAdjusted, 1);
}

TEST(DefenseSwaps, CornerbackSwapOfAnOldTeamOnlyMarksTheSnap) {
  Snap();
  League.SlotTeam[2].SeasonYear = 1985;
  EveryCell(DefensePlan().CornerbackSwapOption, 4);
  SeedRandom(28);
  int marked = 0;
  for (int i = 0; i < 200; ++i) {
    // Reset each time so that the sum counts the snaps that set the mark; without it a single mark
    // would be counted on every later pass.
    Game.ComputerDefenseAdjusted = 0;
    ChooseCoverageSwap();
    ASSERT_EQ(Game.CoverageSwap[2], 0);
    marked += Game.ComputerDefenseAdjusted;
  }
  EXPECT_GT(marked, 0);
  // 1986 is the first season tested in which the swap itself takes effect; with 1985 the same
  // option level leaves CoverageSwap at 0.
  League.SlotTeam[2].SeasonYear = 1986;
  int swapped = 0;
  for (int i = 0; i < 200; ++i) {
    ChooseCoverageSwap();
    // CoverageSwap is not reset between passes, so this adds up the snaps on which the swap is in
    // force, not the number of times it changed.
    swapped += Game.CoverageSwap[2];
  }
  EXPECT_GT(swapped, 0);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The whole call on loaded teams over many situations: every value it leaves is one the play
// and the panels can use.
TEST(ChooseComputerDefensePlay, WholeCallStaysWithinItsValues) {
  test::WriteFixtureLeague();
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  for (int slot : {1, 2}) {
    // AutofillTeamLineups takes no argument and works on the current team slot, so the slot must
    // be set before each call.
    League.CurrentTeamSlot = slot;
    AutofillTeamLineups();
  }
  ASSERT_NE(League.OffenseLineups[1][1][6], 0);
  ASSERT_NE(League.DefenseLineups[2][1][11], 0);
  // Comes after loading and autofill because it overwrites the loaded teams' numbers and seasons;
  // the two season lines below must in turn follow it, since it sets 1990.
  Snap();
  League.SlotTeam[1].SeasonYear = 2004;
  League.SlotTeam[2].SeasonYear = 2004;
  TeamGamePlan& plan = DefensePlan();
  for (SituationTable* t : {&plan.KeyRunnersOption, &plan.DoubleReceiverOption, &plan.DoubleTwoReceiversOption,
                            &plan.LineSlantOption, &plan.QbSpyOption, &plan.SwapDefensiveEndsOption,
                            &plan.SwapOutsideLinebackersOption, &plan.CornerbackSwapOption, &plan.ManCoverageOption,
                            &plan.Blitz1Option, &plan.Blitz2Option})
    EveryCell(*t, 3);
  const std::set<std::string> calls{"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE", "KEY", "DOUBLE"};
  const std::set<std::string> focus{"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
  SeedRandom(30);
  for (int i = 0; i < 1500; ++i) {
    Game.GameQuarter = 1 + i % 4;
    // Runs through values from 900 down to 1 and never reaches 0: pass 0 gives 900, pass 1 gives
    // 863.
    Game.QuarterSecondsLeft = 900 - (i * 37) % 900;
    Game.CurrentDown = 1 + i % 4;
    Game.YardsToGo = 1 + (i * 7) % 20;
    // The goal line can never be nearer than the first-down mark. On pass 8 there are 17 yards to
    // go and the second formula gives only 6, so 17 is used.
    Game.YardsToGoal = std::max<int>(Game.YardsToGo, 1 + (i * 13) % 99);
    Game.OffenseFormation = 1 + i % 12;
    Game.DefenseFormation = 1 + i % 15;
    Game.TeamScore[1] = static_cast<int16_t>((i * 3) % 35);
    Game.TeamScore[2] = static_cast<int16_t>((i * 5) % 31);
    // The stages are called here without the rest of a snap around them, so the test clears the
    // previous snap's key, blitzers and doubles. Leftovers could name players who are not in the
    // new formation's lineup.
    Game.KeyedRunner = 0;
    Game.BlitzerCount = 0;
    for (int p = 1; p <= RosterSize; ++p) Game.BlitzFlags[p] = 0;
    for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
    ChooseComputerDefensePlay();
    ASSERT_TRUE(calls.count(Game.DefensiveCall)) << Game.DefensiveCall;
    ASSERT_TRUE(focus.count(Game.DefensiveRunFocus)) << Game.DefensiveRunFocus;
    ASSERT_GE(Game.DefenseFormation, 1);
    ASSERT_LE(Game.DefenseFormation, 16);
    ASSERT_GE(Game.BlitzerCount, 0);
    if (Game.KeyedRunner != 0) {
      bool inLineup = false;
      // A keyed runner has to stand in one of the first six lineup slots of the formation being
      // played, not just somewhere on the roster.
      for (int s = 1; s <= 6; ++s) inLineup |= League.OffenseLineups[1][Game.OffenseFormation][s] == Game.KeyedRunner;
      ASSERT_TRUE(inLineup);
    }
    int doubled = 0;
    for (int k = 1; k <= 5; ++k) {
      if (Game.DoubledReceivers[k] == 0) continue;
      ++doubled;
      ASSERT_EQ(Game.DoubledReceivers[k], League.OffenseLineups[1][Game.OffenseFormation][k]);
    }
    ASSERT_LE(doubled, 2);
    // The spy is a roster number and indexes the blitz flags directly; the same man must not both
    // rush and spy.
    if (Game.QbSpy[2] != 0) { ASSERT_EQ(Game.BlitzFlags[Game.QbSpy[2]], 0); }
    // The rule runs one way only: a KEY call needs a keyed runner, but a runner may be keyed under
    // another call.
    if (Game.DefensiveCall == "KEY") { ASSERT_NE(Game.KeyedRunner, 0); }
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The first direction of a varied depth: the 1-in-4 deep draw, then the wind exchange, whose
// draws stop at the first that fails.
TEST(DefenseCoverageDepth, AFollowingWindAwayFromTheGoalLineTurnsTheVariedDepthRound) {
  struct Case {
    int windSpeed;
    std::string direction;
    int yardsToGoal;
    std::vector<std::pair<int, int>> draws;  // (n, value) in order
    const char* depth;
  };
  // In the third row, 25 draws DEEP, the 1 in ten opens the exchange, the wind of 10 meets the
  // drawn 10 and the drawn 50 is short of 80, so DEEP becomes SHORT. The 9 mph row scripts no roll
  // of 20 because the failed wind test ends the drawing.
  const std::vector<Case> cases = {
      {0, "+", 80, {{100, 25}, {10, 2}}, "DEEP"},                       // no wind draw hit
      {0, "+", 80, {{100, 26}, {10, 2}}, "SHORT"},                      //
      {10, "+", 80, {{100, 25}, {10, 1}, {7, 7}, {20, 20}}, "SHORT"},   // 10 >= 10, 50 < 80: turned
      {10, "+", 80, {{100, 26}, {10, 1}, {7, 7}, {20, 20}}, "DEEP"},    //
      {9, "+", 80, {{100, 26}, {10, 1}, {7, 7}}, "SHORT"},              // 9 < 10: the wind is too weak
      {10, "+", 50, {{100, 26}, {10, 1}, {7, 7}, {20, 20}}, "SHORT"},   // 50 is not short of 50
      {10, "-", 80, {{100, 26}, {10, 1}, {7, 7}, {20, 20}}, "SHORT"},   // wind towards the goal line
  };
  for (const Case& c : cases) {
    test::ScriptedDiceScope dice;
    // The script fixes each roll's number of sides, its value and its place in the order. Adding,
    // dropping or reordering a roll in VaryCoverageDepth breaks these cases even if the chances
    // stay the same.
    for (const auto& [n, v] : c.draws) dice->ExpectRoll(n, v);
    Game.WindSpeed = c.windSpeed;
    Game.WindDirection = c.direction;
    Game.YardsToGoal = c.yardsToGoal;
    VaryCoverageDepth();
    EXPECT_EQ(Game.CoverageDepth, c.depth) << c.windSpeed << c.direction << c.yardsToGoal;
    // Confirms that every scripted roll was used, so a row with too many draws fails even when its
    // depth is right.
    EXPECT_TRUE(dice->Finish());
  }
  // Puts the whole game state back to its defaults, since Snap does not write the wind and these
  // values would otherwise carry over.
  Game = GameState{};
}

}  // namespace
}  // namespace gv

// Man-coverage match-ups before the snap: repairs and stops, the ordinary matching, the
// blitz rotation, the quarterback spy, "By L/R", zone coverage, the rotation passes and the
// default receiver preferences.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/CoverageMatchups.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

constexpr int RB1 = 21, RB2 = 22, WR1 = 23, WR2 = 24, TE = 25;

TeamGamePlan& DefensePlan() { return League.GamePlans[League.SlotTeamNumber[2]]; }
TeamGamePlan& OffensePlan() { return League.GamePlans[League.SlotTeamNumber[1]]; }
PlayerRatings& OffenseRatings(int p) { return League.SlotPlayerRatings[1][p]; }
PlayerRatings& DefenseRatings(int p) { return League.SlotPlayerRatings[2][p]; }
int& Pref(int p) { return Game.ReceiverCoverPreference[1][p]; }
int Covering(int p) { return Game.CoveringDefender[p]; }

// Offence (side 1) in "2 WR - 2 RB" with backs 21, 22, receivers 23, 24 and tight end 25;
// defence (side 2) in "4-3 Basic" with roster slot s in lineup slot s: linemen 1..4,
// linebackers 5..7 (6 the middle one), corners 8 and 9, safeties 10 and 11. Man coverage, no
// zone-back choice, every preference set: receivers "vs CB", the tight end "vs S", the backs
// "vs LB".
void Snap() {
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  Game.CoverageType = "MAN";
  Game.CoverDeepRemainder = 0;
  Game.ChosenDoubleCoverageDbs = -1;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int s = 1; s <= 11; ++s) League.OffenseLineups[1][f][s] = static_cast<uint8_t>(20 + s);
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][f][s] = static_cast<uint8_t>(s);
  DefensePlan().RankCover = 2;
  const int ratings[] = {4, 6, 8, 9, 5};
  for (int k = 0; k < 5; ++k) OffenseRatings(RB1 + k).ReceivingRating = static_cast<uint8_t>(ratings[k]);
  Pref(RB1) = 7;
  Pref(RB2) = 7;
  Pref(WR1) = 2;
  Pref(WR2) = 2;
  Pref(TE) = 5;
  const int passDefense[] = {0, 0, 0, 0, 4, 5, 3, 7, 9, 6, 8};
  for (int p = 1; p <= 11; ++p) DefenseRatings(p).PassDefense = static_cast<uint8_t>(passDefense[p - 1]);
}

TEST(CoverageMatchups, MatchesEachReceiverFromHisPreferredList) {
  Snap();
  AssignCoverageMatchups();
  // The better receiver is served first and takes the better corner; the tight end the better
  // safety; the backs the linebackers, the middle one scored 2 lower but still best.
  EXPECT_EQ(Covering(WR2), 9);
  EXPECT_EQ(Covering(WR1), 8);
  EXPECT_EQ(Covering(TE), 11);
  EXPECT_EQ(Covering(RB2), 6);
  EXPECT_EQ(Covering(RB1), 5);
  const int order[] = {WR2, WR1, TE, RB2, RB1};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Game.ReceivingLeaderOrder[k], order[k - 1]) << k;
  EXPECT_DOUBLE_EQ(Game.ReceiverCoverPriority[1], 9 + 8000 - 2000 + 2);
  EXPECT_EQ(Game.BlitzingBackCount, 0);
  EXPECT_EQ(Game.CoverDeepBackLimit, 1);  // 4 backs - 2 receivers - 1 tight end
  EXPECT_EQ(Game.CoverDeepDbLimit, 2);
  EXPECT_EQ(Game.CoverDeepChoice, 1);  // safety 10 covers nobody
  EXPECT_EQ(Game.FormationTableIndex, 1);
  EXPECT_EQ(Game.OffenseFormationTableIndex, 1);
}

TEST(CoverageMatchups, UnsetSidesChangeNothing) {
  for (int unset : {1, 2}) {
    ResetProgramState();
    Snap();
    (unset == 1 ? Game.OffenseSide : Game.DefenseSide) = 0;
    Game.CoveringDefender[WR1] = 7;
    Game.DefenseFormation = 17;
    Game.OffenseFormation = 0;
    AssignCoverageMatchups();
    EXPECT_EQ(Covering(WR1), 7);
    EXPECT_EQ(Game.DefenseFormation, 17);
    EXPECT_EQ(Game.OffenseFormation, 0);
  }
}

TEST(CoverageMatchups, AnEmptyReceiverSlotLeavesNobodyCovered) {
  Snap();
  Game.CoveringDefender[WR2] = 9;
  League.OffenseLineups[1][1][4] = 0;
  AssignCoverageMatchups();
  for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(Covering(p), 0) << p;
  EXPECT_EQ(Game.ReceivingLeaderOrder[3], WR1);
  EXPECT_EQ(Game.ReceivingLeaderOrder[4], 0);
}

TEST(CoverageMatchups, RepairsFormationsOutOfRange) {
  Snap();
  DefensePlan().BaseDefenseFormation = 5;
  Game.DefenseFormation = 17;
  AssignCoverageMatchups();
  EXPECT_EQ(Game.DefenseFormation, 5);
  EXPECT_EQ(Game.FormationTableIndex, 5);

  // A base formation out of range itself falls back to the first formation.
  DefensePlan().BaseDefenseFormation = 0;
  Game.DefenseFormation = 0;
  AssignCoverageMatchups();
  EXPECT_EQ(Game.DefenseFormation, 1);
}

TEST(CoverageMatchups, OffenseFormationZeroBecomesOneWithItsBackfield) {
  struct Case {
    const char* name;
    int choice, olderFullHouse, expectedSet;
  };
  const Case cases[] = {
      {"two backs take the default set", 0, 0, 3},
      {"three backs with the older full-house byte", 12, 1, 8},
      {"three backs without it", 12, 0, 0},
      {"one back", 4, 1, 0},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Snap();
    OffensePlan().DefaultRbSet = 3;
    OffensePlan().OffenseFormationChoices[1] = static_cast<uint8_t>(c.choice);
    OffensePlan().OlderFullHouseFlag = static_cast<uint8_t>(c.olderFullHouse);
    Game.BackfieldSet = 6;
    Game.OffenseFormation = 0;
    AssignCoverageMatchups();
    EXPECT_EQ(Game.OffenseFormation, 1) << c.name;
    EXPECT_EQ(Game.BackfieldSet, c.expectedSet) << c.name;
  }
}

TEST(CoverageMatchups, BlitzersDropOutOfTheListsOnlyWhenTheDefenceRotates) {
  struct Case {
    int rotate;
    int tightEndCover, backCover;
  };
  // Safety 11 and middle linebacker 6 blitz.
  const Case cases[] = {{1, 10, 5}, {0, 11, 6}};
  for (const Case& c : cases) {
    ResetProgramState();
    Snap();
    Game.BlitzFlags[11] = 1;
    Game.BlitzFlags[6] = 1;
    Game.RotateCoverageOnBlitz[2] = c.rotate;
    AssignCoverageMatchups();
    EXPECT_EQ(Covering(TE), c.tightEndCover) << "rotate " << c.rotate;
    EXPECT_EQ(Covering(RB2), c.backCover) << "rotate " << c.rotate;
    EXPECT_EQ(Game.BlitzingBackCount, 1);
  }
}

TEST(CoverageMatchups, TheFirstReceiverLeavesTheCornersWhenTheFirstBackBlitzesAndTheDefenceRotates) {
  Snap();
  Game.BlitzFlags[8] = 1;
  Game.RotateCoverageOnBlitz[2] = 1;
  DefenseRatings(8).PassDefense = 10;  // the blitzing corner heads the corner list
  AssignCoverageMatchups();
  // The first receiver goes to the safeties; the second takes the other corner.
  EXPECT_EQ(Covering(WR2), 11);
  EXPECT_EQ(Covering(WR1), 9);
}

TEST(CoverageMatchups, TheQuarterbackSpyIsNeverTakenFromTheLinebackers) {
  Snap();
  Game.QbSpy[2] = 6;
  AssignCoverageMatchups();
  EXPECT_EQ(Covering(RB2), 5);
  EXPECT_EQ(Covering(RB1), 7);
  for (int p : {RB1, RB2, WR1, WR2, TE}) EXPECT_NE(Covering(p), 6);

  // A spy among the safeties may still cover a receiver.
  Game.QbSpy[2] = 11;
  AssignCoverageMatchups();
  EXPECT_EQ(Covering(TE), 11);

  // And a back who finds the linebackers gone takes the spy from the safeties.
  Game.QbSpy[2] = 10;
  Pref(TE) = 8;
  Game.ChosenDoubleCoverageDbs = 0;
  for (int p : {5, 6, 7}) Game.BlitzFlags[p] = 1;
  Game.RotateCoverageOnBlitz[2] = 1;
  AssignCoverageMatchups();
  EXPECT_EQ(Covering(RB2), 11);
  EXPECT_EQ(Covering(RB1), 10);
}

TEST(CoverageMatchups, ByLeftAndRightPairsTheFirstReceiversWithTheFirstBacks) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    int firstReceiverCover, secondReceiverCover;
  };
  const Case cases[] = {
      {"by rate", [] { DefensePlan().CbMatch = 0; }, 9, 8},
      {"by L/R", [] {}, 8, 9},
      {"first receiver wants a safety", [] { Pref(WR1) = 4; }, 11, 8},
      {"second back limited", [] { League.SlotPlayerUsage[2][9].LimitUseInCoverage = 1; }, 9, 8},
      {"first back deep as the free safety",
       [] { DefensePlan().FreeSafetySlots[1] = 8; }, 11, 9},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Snap();
    DefensePlan().CbMatch = 1;
    DefenseRatings(8).PassDefense = 9;
    DefenseRatings(9).PassDefense = 7;
    c.setup();
    AssignCoverageMatchups();
    EXPECT_EQ(Covering(WR1), c.firstReceiverCover) << c.name;
    EXPECT_EQ(Covering(WR2), c.secondReceiverCover) << c.name;
  }
}

TEST(CoverageMatchups, ZoneCoverageStillMatchesAndClearsTheRemainder) {
  Snap();
  Game.CoverageType = "ZONE";
  Game.CoverDeepRemainder = 2;
  AssignCoverageMatchups();
  EXPECT_EQ(Game.CoverDeepRemainder, 0);
  EXPECT_EQ(Covering(WR2), 9);
  EXPECT_EQ(Covering(TE), 11);
}

// Linebackers and safety 10 blitz with rotation on, two backs chosen deep: safety 11 stays
// deep and limited; the backs and the tight end find nobody in the main matching.
void RotationSnap() {
  Snap();
  Game.RotateCoverageOnBlitz[2] = 1;
  for (int p : {5, 6, 7, 10}) Game.BlitzFlags[p] = 1;
  Game.ChosenDoubleCoverageDbs = 2;
  League.SlotPlayerUsage[2][11].LimitUseInCoverage = 1;
}

TEST(CoverageMatchups, RotationPassesGiveASpareLimitedBackToTheFirstUncoveredReceiver) {
  SetGameUi(nullptr);
  RotationSnap();
  Session.CoachType[2] = "H";
  AssignCoverageMatchups();
  EXPECT_EQ(Covering(RB1), 11);  // the second pass may take a deep back
  EXPECT_EQ(Covering(RB2), 0);
  EXPECT_EQ(Covering(TE), 0);
  EXPECT_EQ(Game.CoverDeepChoice, 2);  // held at the human's choice
  ASSERT_NE(HeadlessUi(), nullptr);
  int refreshes = 0;
  for (const std::string& line : HeadlessUi()->log) refreshes += line == "SetManZoneDbCount";
  EXPECT_EQ(refreshes, 1);
}

TEST(CoverageMatchups, AnUncoveredReceiverIsNeverCoveredAndStopsTheRotation) {
  RotationSnap();
  Pref(WR1) = 8;
  AssignCoverageMatchups();
  EXPECT_EQ(Covering(WR1), 0);
  EXPECT_EQ(Covering(WR2), 9);
  EXPECT_EQ(Covering(TE), 8);  // the corner he leaves free
  // The backs stay uncovered although the limited deep safety is spare.
  EXPECT_EQ(Covering(RB1), 0);
  EXPECT_EQ(Covering(RB2), 0);

  // Without rotation a "Don't Cover" receiver is still passed over with corners to spare.
  ResetProgramState();
  Snap();
  Pref(WR2) = 8;
  AssignCoverageMatchups();
  EXPECT_EQ(Covering(WR2), 0);
  EXPECT_EQ(Covering(WR1), 9);
}

TEST(CoverageMatchups, TheTwoBackExchangeGivesTheBetterBackTheBetterDefender) {
  struct Case {
    int firstBackRating, secondBackRating;
    int firstBackCover, secondBackCover;
  };
  // Back 2 wants a safety and takes 11; safety 10 is held deep and limited; the linebackers
  // blitz away, so back 1 is left for the rotation, whose second pass gives him 10. The better
  // back then takes the better defender.
  const Case cases[] = {{9, 3, 11, 10}, {3, 9, 10, 11}};
  for (const Case& c : cases) {
    ResetProgramState();
    Snap();
    Game.RotateCoverageOnBlitz[2] = 1;
    for (int p : {5, 6, 7}) Game.BlitzFlags[p] = 1;
    Game.RunSupportOn = 1;
    Game.ChosenDoubleCoverageDbs = 1;
    League.SlotPlayerUsage[2][10].LimitUseInCoverage = 1;
    Pref(RB2) = 4;
    OffenseRatings(RB1).ReceivingRating = static_cast<uint8_t>(c.firstBackRating);
    OffenseRatings(RB2).ReceivingRating = static_cast<uint8_t>(c.secondBackRating);
    AssignCoverageMatchups();
    EXPECT_EQ(Covering(RB1), c.firstBackCover) << c.firstBackRating;
    EXPECT_EQ(Covering(RB2), c.secondBackCover) << c.firstBackRating;
    EXPECT_EQ(Covering(TE), 0);
  }
}

TEST(CoverageMatchups, EqualPrioritiesKeepTheExchangeOrderAndMovedPrioritiesAreRounded) {
  Snap();
  DefensePlan().RankCover = 1;  // by average
  auto& real = League.SlotPlayerStats[1][1];
  real[WR1].Receptions = 2;
  real[WR1].ReceivingYards = 25;  // 12.5
  real[WR2].Receptions = 1;
  real[WR2].ReceivingYards = 10;
  AssignCoverageMatchups();
  EXPECT_EQ(Game.ReceivingLeaderOrder[1], WR1);
  EXPECT_DOUBLE_EQ(Game.ReceiverCoverPriority[1], 6014);  // 6014.5, half to even
  EXPECT_EQ(Covering(WR1), 9);

  // Equal priorities: the two backs end in reverse slot order, as the exchange leaves them
  // (a stable sort would keep back 1 first).
  for (int p = RB1; p <= TE; ++p) {
    Pref(p) = 2;
    OffenseRatings(p).ReceivingRating = 5;
    real[p] = PlayerSeasonStats{};
  }
  DefensePlan().RankCover = 0;
  AssignCoverageMatchups();
  const int order[] = {WR1, WR2, TE, RB2, RB1};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Game.ReceivingLeaderOrder[k], order[k - 1]) << k;
}

TEST(CoverageMatchups, EqualDefendersEndInTheOrderOfTheExchangeOverTheWholeList) {
  // Equal scores within a candidate list: the exchange over all seven places of the list
  // (empty ones included) decides who comes first. An exchange over the added entries alone
  // would keep them in slot order and hand the first receiver of each list the lower slot.
  struct Case {
    const char* name;
    std::function<void()> setup;
    int first, firstCover, second, secondCover;
  };
  const Case cases[] = {
      {"two corners rated 9", [] { DefenseRatings(8).PassDefense = 9; }, WR2, 9, WR1, 8},
      {"two safeties rated 8", [] { DefenseRatings(10).PassDefense = 8; }, TE, 11, 0, 0},
      {"three linebackers scored 1112",
       [] {
         DefenseRatings(5).PassDefense = 4;
         DefenseRatings(6).PassDefense = 5;  // the middle one, 2 lower for his place: 3 * 5 - 2 / 2
         DefenseRatings(6).PassRush = 2;
         DefenseRatings(7).PassDefense = 4;
       },
       RB2, 6, RB1, 7},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Snap();
    c.setup();
    AssignCoverageMatchups();
    EXPECT_EQ(Covering(c.first), c.firstCover) << c.name;
    if (c.second != 0) EXPECT_EQ(Covering(c.second), c.secondCover) << c.name;
  }
}

TEST(CoverageMatchups, ARankingMethodOutsideTheTableCountsAsTheBlend) {
  Snap();
  DefensePlan().RankCover = 9;
  auto& real = League.SlotPlayerStats[1][1];
  real[WR2].Receptions = 1;
  real[WR2].ReceivingYards = 12;
  AssignCoverageMatchups();
  EXPECT_DOUBLE_EQ(Game.ReceiverCoverPriority[1], 9 + 12.0 / 3 / 2 + 6000 + 2);
}

TEST(CoverageMatchups, FreeSafetyComesFromThePlanUnlessHeBlitzesOrTheBacksAreFew) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    int expected;
  };
  const Case cases[] = {
      {"plan slot", [] {}, 10},
      {"he blitzes",
       [] {
         Game.DefenseFormation = 5;  // five backs: still four without him
         Game.BlitzFlags[10] = 1;
       },
       0},
      {"fewer than four backs", [] { Game.DefenseFormation = 14; }, 0},
      {"he is the best safety and a receiver wants one",
       [] { DefenseRatings(10).PassDefense = 9; }, 0},
      {"a plan byte naming no slot keeps the last one", [] { DefensePlan().FreeSafetySlots[1] = 40; }, 7},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Snap();
    Game.FreeSafetyFormationSlot = 7;
    DefensePlan().FreeSafetySlots[1] = 10;
    DefensePlan().FreeSafetySlots[5] = 10;
    DefensePlan().FreeSafetySlots[14] = 10;
    c.setup();
    AssignCoverageMatchups();
    EXPECT_EQ(Game.FreeSafetyFormationSlot, c.expected) << c.name;
  }
}

// ---- Default preferences ----

void PreferenceSnap() {
  Snap();
  for (int p = RB1; p <= TE; ++p) Pref(p) = -1;
}

TEST(ResetCoveragePreferences, NeverChangesAPreferenceAlreadySet) {
  PreferenceSnap();
  for (int p = RB1; p <= TE; ++p) Pref(p) = p - RB1 + 4;  // 4..8
  ScriptedDiceScope dice;  // no draw expected
  ResetCoveragePreferences();
  for (int p = RB1; p <= TE; ++p) EXPECT_EQ(Pref(p), p - RB1 + 4);
}

TEST(ResetCoveragePreferences, ReceiversByRatingAndAdjustedAverage) {
  struct Case {
    int rating, yards, catches, expected;
  };
  const Case cases[] = {
      {10, 120, 9, 1},  // adjusted average 12: "vs Best CB"
      {9, 120, 9, 1},   // above 8 with 12
      {9, 110, 9, 2},   // above 8 with 11
      {2, 72, 8, 3},    // adjusted 8: "vs Worst CB"
      {2, 90, 9, 2},    // adjusted 9 is not weak
      {5, 0, 0, 2},
  };
  for (const Case& c : cases) {
    PreferenceSnap();
    OffenseRatings(WR1).ReceivingRating = static_cast<uint8_t>(c.rating);
    League.SlotPlayerStats[1][1][WR1].ReceivingYards = static_cast<int16_t>(c.yards);
    League.SlotPlayerStats[1][1][WR1].Receptions = static_cast<uint8_t>(c.catches);
    for (int p : {RB1, RB2, WR2, TE}) Pref(p) = 2;
    ResetCoveragePreferences();
    EXPECT_EQ(Pref(WR1), c.expected) << c.rating << " " << c.yards << "/" << c.catches;
  }
}

TEST(ResetCoveragePreferences, BacksDrawInOrderAndFallBackToLinebackersOnPassingDowns) {
  PreferenceSnap();
  for (int p : {RB2, WR1, WR2, TE}) Pref(p) = 2;
  OffenseRatings(RB1).ReceivingRating = 9;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(4, 2).ExpectRoll(6, 6);  // 9 >= 8: "vs S"; 9 < 10: no uniform
    ResetCoveragePreferences();
  }
  EXPECT_EQ(Pref(RB1), 5);

  Pref(RB1) = 0;
  Game.CurrentDown = 3;
  Game.YardsToGo = 5;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(4, 2).ExpectRoll(6, 6).ExpectUniform(0.5);  // adjusted 0 < 11.5
    ResetCoveragePreferences();
  }
  EXPECT_EQ(Pref(RB1), 7);
}

TEST(ResetCoveragePreferences, TightEndsByTheDefencesThresholds) {
  struct Case {
    int rating, yards, catches, expected;
  };
  const Case cases[] = {{7, 120, 10, 2}, {6, 120, 10, 5}, {2, 40, 9, 7}};
  for (const Case& c : cases) {
    PreferenceSnap();
    for (int p : {RB1, RB2, WR1, WR2}) Pref(p) = 2;
    DefensePlan().CoverTightEndWithCbRatingMinimum = 7;
    DefensePlan().CoverTightEndWithCbAverageMinimum = 10;
    OffenseRatings(TE).ReceivingRating = static_cast<uint8_t>(c.rating);
    League.SlotPlayerStats[1][1][TE].ReceivingYards = static_cast<int16_t>(c.yards);
    League.SlotPlayerStats[1][1][TE].Receptions = static_cast<uint8_t>(c.catches);
    ResetCoveragePreferences();
    EXPECT_EQ(Pref(TE), c.expected) << c.rating;
  }
}

TEST(CoverageMatchups, UnsetPreferencesAreFilledBeforeMatching) {
  PreferenceSnap();
  DefensePlan().CoverTightEndWithCbRatingMinimum = 7;
  ScriptedDiceScope dice;
  // Two backs rated 4 and 6: each draws RandomRoll(4) and RandomRoll(6) only.
  dice->ExpectRoll(4, 4).ExpectRoll(6, 6).ExpectRoll(4, 4).ExpectRoll(6, 6);
  AssignCoverageMatchups();
  EXPECT_EQ(Pref(RB1), 7);
  EXPECT_EQ(Pref(WR2), 2);
  EXPECT_EQ(Pref(TE), 5);
  EXPECT_EQ(Covering(WR2), 9);
}

TEST(CoverageMatchups, PreferencesFilledByTheRepairDriveTheDeepBacksAndTheRanking) {
  PreferenceSnap();
  for (int p : {RB1, RB2}) Pref(p) = 7;
  for (int p : {WR1, WR2}) Pref(p) = 2;
  DefensePlan().CoverTightEndWithCbRatingMinimum = 7;
  // A weak tight end: rating 2, 40 yards on 9 catches, so the repair gives him "vs LB".
  OffenseRatings(TE).ReceivingRating = 2;
  League.SlotPlayerStats[1][1][TE].ReceivingYards = 40;
  League.SlotPlayerStats[1][1][TE].Receptions = 9;
  ScriptedDiceScope dice;  // the backs are set: no draw
  AssignCoverageMatchups();
  EXPECT_EQ(Pref(TE), 7);
  // 4 backs - 2 receivers - 1 tight end, and one more for a tight end left to the linebackers;
  // his unset preference read before the repair would leave it at 1.
  EXPECT_EQ(Game.CoverDeepBackLimit, 2);
  // Ranked by his new preference he comes after both receivers and the better back, where
  // the unset one would have put him first.
  EXPECT_EQ(Game.ReceivingLeaderOrder[1], WR2);
  EXPECT_EQ(Game.ReceivingLeaderOrder[2], WR1);
  EXPECT_EQ(Game.ReceivingLeaderOrder[3], RB2);
  EXPECT_NE(Covering(TE), 0);
}

}  // namespace
}  // namespace gv

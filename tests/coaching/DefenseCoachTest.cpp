// The computer defensive coach: entry values, man or zone, the free defenders, the zone-back
// limit, blitz limits and the defence's timeout decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "coaching/DefenseCoach.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

void TwoTeams() {
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
}

TEST(DefenseScoreBucket, DefenceViewAtEachLimit) {
  struct Case { int d, bucket; };
  for (const Case& c : {Case{0, 0}, Case{1, 6}, Case{3, 6}, Case{4, 7}, Case{7, 7}, Case{8, 8}, Case{14, 8},
                        Case{15, 9}, Case{21, 9}, Case{22, 10}, Case{99, 10}, Case{100, 4}, Case{-1, 1},
                        Case{-3, 1}, Case{-4, 2}, Case{-8, 3}, Case{-15, 4}, Case{-22, 5}, Case{-99, 5},
                        Case{-100, 4}})
    EXPECT_EQ(DefenseScoreBucket(c.d, 4), c.bucket) << c.d;
}

TEST(DefenseCoachEntry, RepairsThePlanAndCountsThisGame) {
  TwoTeams();
  TeamGamePlan& plan = League.GamePlans[2];
  auto& t = plan.DefenseFormationSlots;
  t[14] = 4;        // plane 1, 3rd and 6-8
  t[56 + 14] = 13;  // plane 3 of the same cell
  t[5] = 17;        // plane 1, another cell
  Game.TeamScore[2] = 24;
  Game.TeamScore[1] = 10;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 900;
  SeedRandom(3);
  const DefenseCoachEntry e = PrepareDefenseCoachEntry();
  EXPECT_EQ(t[56 + 14], 4);
  EXPECT_EQ(t[5], 1);
  EXPECT_EQ(Game.ScoreMargin, 14);
  EXPECT_EQ(Game.ScoreBucket, 8);
  EXPECT_EQ(e.OffensePlaysThisGame, 1);
  EXPECT_EQ(e.PassShareThisGame, 0);
  EXPECT_EQ(e.RunShareThisGame, 0);
  EXPECT_TRUE(e.FormationsInPlan[1]);
  EXPECT_TRUE(e.FormationsInPlan[4]);
  EXPECT_FALSE(e.FormationsInPlan[13]);
  // The repaired byte is what a save writes.
  const std::vector<uint8_t> bytes = EncodeRecord(plan);
  EXPECT_EQ(bytes[1293], 4);
  EXPECT_EQ(bytes[1237], 4);
}

// The entry counts the offence's runs of this game once for the whole call; a run added
// between two snaps is counted by the next call, and only the offence's own lines count.
TEST(DefenseCoachEntry, CountsTheOffencesRunsAgainAtEachCall) {
  TwoTeams();
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 900;
  auto& offence = League.SlotPlayerStats[3][1];
  auto& defence = League.SlotPlayerStats[3][2];
  offence[1].RushAttempts = 7;
  offence[100].RushAttempts = 2;
  offence[6].PassAttempts = 5;
  offence[6].TimesSacked = 1;
  defence[1].RushAttempts = 40;
  SeedRandom(3);
  DefenseCoachEntry e = PrepareDefenseCoachEntry();
  EXPECT_EQ(e.OffenseRushesThisGame, 9);
  EXPECT_EQ(e.OffensePlaysThisGame, 15);
  EXPECT_DOUBLE_EQ(e.RunShareThisGame, 9.0 / 15);
  offence[2].RushAttempts = 3;  // the next snap's run
  SeedRandom(3);
  e = PrepareDefenseCoachEntry();
  EXPECT_EQ(e.OffenseRushesThisGame, 12);
  EXPECT_EQ(e.OffensePlaysThisGame, 18);
}

// The formations a plan can give are read once and kept with the plan's bytes; every change
// that a later snap may meet must show in the next call's set, and a bad byte written after
// the set was kept is still repaired.
TEST(DefenseCoachEntry, FormationSetFollowsThePlanFromCallToCall) {
  struct Case {
    const char* what;
    void (*change)(TeamGamePlan&);
    int formation;
    bool inPlan;
  };
  const Case cases[] = {
      {"a first-plane cell", [](TeamGamePlan& p) { p.DefenseFormationSlots[7] = 9; }, 9, true},
      {"a third-plane cell", [](TeamGamePlan& p) { p.DefenseFormationSlots[56 + 27] = 12; }, 12, true},
      {"an override", [](TeamGamePlan& p) { p.FormationOverrides[13] = 15; }, 15, true},
      {"the only cell of a formation", [](TeamGamePlan& p) { p.DefenseFormationSlots[3] = 0; }, 6, false},
      {"the only override of a formation", [](TeamGamePlan& p) { p.FormationOverrides[2] = 0; }, 11, false},
      {"a fourth-plane cell, never counted", [](TeamGamePlan& p) { p.DefenseFormationSlots[84] = 14; }, 14, false},
  };
  for (const Case& c : cases) {
    TwoTeams();
    TeamGamePlan& plan = League.GamePlans[2];
    plan = TeamGamePlan{};
    plan.DefenseFormationSlots[3] = 6;
    plan.FormationOverrides[2] = 11;
    SeedRandom(3);
    const DefenseCoachEntry before = PrepareDefenseCoachEntry();
    c.change(plan);
    SeedRandom(3);
    const DefenseCoachEntry after = PrepareDefenseCoachEntry();
    EXPECT_EQ(after.FormationsInPlan[c.formation], c.inPlan) << c.what;
    EXPECT_EQ(before.FormationsInPlan[6], true) << c.what;
    EXPECT_EQ(before.FormationsInPlan[11], true) << c.what;
    // A plan that stays as it is gives the same set again.
    SeedRandom(3);
    EXPECT_EQ(PrepareDefenseCoachEntry().FormationsInPlan, after.FormationsInPlan) << c.what;
  }
}

TEST(DefenseCoachEntry, ABadCellWrittenBetweenCallsIsRepairedAgain) {
  TwoTeams();
  TeamGamePlan& plan = League.GamePlans[2];
  SeedRandom(3);
  PrepareDefenseCoachEntry();
  plan.DefenseFormationSlots[28 + 5] = 40;
  SeedRandom(3);
  const DefenseCoachEntry e = PrepareDefenseCoachEntry();
  EXPECT_EQ(plan.DefenseFormationSlots[28 + 5], 1);
  EXPECT_TRUE(e.FormationsInPlan[1]);
}

// Another team taking the defending slot, or the sides changing over, brings that team's
// plan; the set of the plan read before must not carry over.
TEST(DefenseCoachEntry, FormationSetIsTheDefendingTeamsOwn) {
  TwoTeams();
  for (int k = 0; k < 84; ++k) {
    League.GamePlans[1].DefenseFormationSlots[k] = 2;
    League.GamePlans[2].DefenseFormationSlots[k] = 5;
    League.GamePlans[3].DefenseFormationSlots[k] = 8;
  }
  auto setNow = [] {
    SeedRandom(3);
    const DefenseCoachEntry e = PrepareDefenseCoachEntry();
    std::vector<int> formations;
    for (int f = 0; f <= 16; ++f)
      if (e.FormationsInPlan[f]) formations.push_back(f);
    return formations;
  };
  EXPECT_EQ(setNow(), (std::vector<int>{1, 5}));
  League.SlotTeamNumber[2] = 3;  // a new game with another team in the slot
  EXPECT_EQ(setNow(), (std::vector<int>{1, 8}));
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  EXPECT_EQ(setNow(), (std::vector<int>{1, 2}));
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  League.SlotTeamNumber[2] = 2;
  EXPECT_EQ(setNow(), (std::vector<int>{1, 5}));
}

TEST(ChooseManOrZone, LevelsAndShortYardage) {
  TwoTeams();
  Game.PlanDown = 3;
  Game.ToGoBucket = 1;
  Game.CurrentDown = 3;
  Game.YardsToGo = 1;
  League.GamePlans[2].ManCoverageOption[DefensePlanCell()] = 0;
  for (int i = 0; i < 200; ++i) {
    ChooseManOrZone();
    EXPECT_EQ(Game.CoverageType, "ZONE");
  }
  League.GamePlans[2].ManCoverageOption[DefensePlanCell()] = 4;
  SeedRandom(7);
  for (int i = 0; i < 500; ++i) {
    ChooseManOrZone();
    ASSERT_EQ(Game.CoverageType, "MAN");
  }
}

TEST(ClassifyDefenderPosition, FreeDefendersByLabel) {
  TwoTeams();
  // Formation 1 ("4-3 Basic"): slots 5..7 linebackers, 8..11 backs.
  Game.DefenseFormation = 1;
  Game.CoverageType = "MAN";
  const int f = 1;
  for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][f][s] = static_cast<uint8_t>(s);
  ClassifyDefenderPosition();
  EXPECT_EQ(Game.DoubleCoverBacks, 2);
  EXPECT_EQ(Game.DoubleCoverLinebackers, 0);
  // Blitzing backs leave the linebackers: 3 linebackers give 2.
  for (int s = 8; s <= 11; ++s) Game.BlitzFlags[s] = 1;
  ClassifyDefenderPosition();
  EXPECT_EQ(Game.DoubleCoverBacks, 0);
  EXPECT_EQ(Game.DoubleCoverLinebackers, 2);
  Game.BlitzFlags[8] = 0;
  ClassifyDefenderPosition();
  EXPECT_EQ(Game.DoubleCoverBacks, 1);
  EXPECT_EQ(Game.DoubleCoverLinebackers, 2);
  Game.CoverageType = "ZONE";
  ClassifyDefenderPosition();
  EXPECT_EQ(Game.DoubleCoverBacks, 0);
  EXPECT_EQ(Game.DoubleCoverLinebackers, 0);
}

// The counts the plain way: every defender behind the line checked, the zone and heavy-front
// rule applied last.
std::pair<int, int> FreeDefendersCountedInFull(int f) {
  const int fi = DefensePersonnelOf(SideGamePlan(2), f);
  int backs = 0, linebackers = 0;
  for (int s = Formations.DefenseFormationLinemen[f] + 1; s <= LineupSlotCount; ++s) {
    const int p = League.DefenseLineups[2][f][s];
    if (p >= 1 && p <= RosterSize && Game.BlitzFlags[p] != 0) continue;
    bool free = true;
    for (int slot = 1; slot <= 5; ++slot) {
      const int rcv = League.OffenseLineups[1][Game.OffenseFormation][slot];
      if (p >= 1 && p <= RosterSize && rcv >= 1 && rcv <= RosterSize && Game.CoveringDefender[rcv] == p) free = false;
    }
    if (s == Game.FreeSafetyFormationSlot && Game.RunSupportOn == 1) free = false;
    if (!free) continue;
    const std::string l = Trim(Formations.DefenseSlotPositions[s][fi]);
    if (l == "CB" || l == "S" || l == "DB") ++backs;
    else if (l == "LB" || l == "OLB" || l == "ILB") ++linebackers;
  }
  backs = std::min(backs, 2);
  if (linebackers + backs > 2) --linebackers;
  if (backs == 2) linebackers = 0;
  if ((Formations.DefenseFormationLinemen[f] > 4 && f > 3) || Game.CoverageType == "ZONE") backs = linebackers = 0;
  return {backs, linebackers};
}

TEST(ClassifyDefenderPosition, EveryFormationAndCoverageAsCountedInFull) {
  TwoTeams();
  Game.OffenseFormation = 1;
  Game.RunSupportOn = 0;
  for (int s = 1; s <= 11; ++s) League.OffenseLineups[1][1][s] = static_cast<uint8_t>(40 + s);
  for (int p = 1; p <= RosterSize; ++p) Game.CoveringDefender[p] = 0;
  Game.CoveringDefender[41] = 9;  // slot 1's receiver taken by a back
  int heavyFronts = 0, counted = 0;
  for (int f = 1; f <= 16; ++f) {
    for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][f][s] = static_cast<uint8_t>(s);
    heavyFronts += Formations.DefenseFormationLinemen[f] > 4 && f > 3;
    for (const char* coverage : {"MAN", "ZONE"})
      for (int blitzers : {0, 1, 4}) {
        for (int p = 1; p <= RosterSize; ++p) Game.BlitzFlags[p] = 0;
        for (int k = 0; k < blitzers; ++k) Game.BlitzFlags[11 - k] = 1;
        Game.CoverageType = coverage;
        Game.DefenseFormation = f;
        Game.DoubleCoverBacks = 7;
        Game.DoubleCoverLinebackers = 7;
        const auto [backs, linebackers] = FreeDefendersCountedInFull(f);
        ClassifyDefenderPosition();
        EXPECT_EQ(Game.DoubleCoverBacks, backs) << f << coverage << blitzers;
        EXPECT_EQ(Game.DoubleCoverLinebackers, linebackers) << f << coverage << blitzers;
        EXPECT_EQ(Game.FormationTableIndex, DefensePersonnelOf(SideGamePlan(2), f));
        counted += backs + linebackers > 0;
      }
  }
  EXPECT_GT(heavyFronts, 0);  // the heavy-front rule is met on the way
  EXPECT_GT(counted, 0);      // and so are free defenders
}

TEST(SetManZoneDbCount, LimitAndZoneRow) {
  TwoTeams();
  Game.DefenseFormation = 9;  // "4-1 Dime"
  Game.OffenseFormation = 1;
  Game.CoverageType = "MAN";
  Game.CoverDeepChoice = 7;
  SetManZoneDbCount();
  EXPECT_EQ(Game.CoverDeepChoice, 3);
  EXPECT_EQ(Game.ZoneBackCaption, "Zone DBs");
  Game.CoverageType = "ZONE";
  SetManZoneDbCount();
  EXPECT_EQ(Game.ZoneBackCaption, "Zone DB(NA)");
  EXPECT_EQ(Game.CoverDeepChoice, 0);
  EXPECT_TRUE(Game.CoverDeepLabels[0].Shown);
  EXPECT_FALSE(Game.CoverDeepLabels[1].Shown);
}

TEST(ChooseComputerBlitzers, PreventAndGoallineNeverBlitz) {
  TwoTeams();
  for (const char* call : {"PREVENT", "GOALLINE"}) {
    Game.DefensiveCall = call;
    Game.BlitzerCount = 3;
    ChooseComputerBlitzers();
    EXPECT_EQ(Game.BlitzerCount, 0);
  }
}

TEST(ChooseComputerBlitzers, ZeroLevelsCapTheCount) {
  TwoTeams();
  League.SlotTeam[2].SeasonYear = 1990;
  Game.DefensiveCall = "BASIC";
  Game.DefenseFormation = 1;
  Game.AudiblesLeft[1] = 3;
  for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][1][s] = static_cast<uint8_t>(s);
  TeamGamePlan& plan = League.GamePlans[2];
  struct Case { int b2, b3, b4, most; };
  for (const Case& c : {Case{4, 4, 0, 3}, Case{4, 0, 0, 2}, Case{0, 0, 0, 1}}) {
    for (int cell = 0; cell < 28; ++cell) {
      plan.Blitz1Option[cell] = 4;
      plan.Blitz2Option[cell] = static_cast<uint8_t>(c.b2);
      plan.Blitz3Option[cell] = static_cast<uint8_t>(c.b3);
      plan.Blitz4PlusOption[cell] = static_cast<uint8_t>(c.b4);
      plan.DbBlitzOption[cell] = 2;
    }
    SeedRandom(11);
    int most = 0;
    for (int i = 0; i < 2000; ++i) {
      Game.CurrentDown = 1 + i % 3;
      Game.YardsToGo = 1 + i % 12;
      ChooseComputerBlitzers();
      ASSERT_GE(Game.BlitzerCount, 0);
      most = std::max(most, Game.BlitzerCount);
    }
    EXPECT_LE(most, c.most);
    EXPECT_EQ(most, c.most) << c.b2 << c.b3 << c.b4;
  }
}

// Every roster slot's flag is cleared before the choice, the first and last slots too.
TEST(ChooseComputerBlitzers, ClearsEveryFlagFirst) {
  TwoTeams();
  Game.DefensiveCall = "PREVENT";
  for (int p = 1; p <= RosterSize; ++p) Game.BlitzFlags[p] = p;
  ChooseComputerBlitzers();
  for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(Game.BlitzFlags[p], 0) << p;
}

// A defender is over-used once he has blitzed at least his limit of times (3 to 5 by his pass
// rush) and on more than his share of the team's plays; an over-used one is mostly passed
// over. Counts below, at and above the limit, and shares on either side of it, over a fixed
// run of calls.
TEST(ChooseComputerBlitzers, OverUsedAtTheLimitIsMostlyPassedOver) {
  TwoTeams();
  League.SlotTeam[2].SeasonYear = 1990;
  Game.DefensiveCall = "BASIC";
  Game.DefenseFormation = 1;
  Game.BlowoutFlag = "N";
  for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][1][s] = static_cast<uint8_t>(s);
  for (int p = 1; p <= 11; ++p) League.SlotPlayerRatings[2][p].PassRush = 4;  // limit 3, share 32%
  TeamGamePlan& plan = League.GamePlans[2];
  for (int cell = 0; cell < 28; ++cell) {
    plan.Blitz1Option[cell] = 4;
    plan.Blitz2Option[cell] = 4;
    plan.Blitz3Option[cell] = 4;
    plan.Blitz4PlusOption[cell] = 0;
    plan.DbBlitzOption[cell] = 4;
  }
  auto timesChosen = [](int blitzes, int teamPlays) {
    League.SlotPlayerTraits[2][6].Blitzes[1] = static_cast<int16_t>(blitzes);
    Game.SidePlayCount[1] = teamPlays;
    SeedRandom(23);
    int chosen = 0;
    for (int i = 0; i < 600; ++i) {
      Game.CurrentDown = 1 + i % 3;
      Game.YardsToGo = 5 + i % 8;
      ChooseComputerBlitzers();
      chosen += Game.BlitzFlags[6];
    }
    return chosen;
  };
  struct Case { int blitzes, teamPlays; bool over; };
  const int fresh = timesChosen(0, 5);
  ASSERT_GT(fresh, 40);
  for (const Case& c : {Case{2, 5, false}, Case{3, 5, true}, Case{4, 5, true}, Case{8, 26, false},
                        Case{8, 24, true}, Case{3, 0, false}}) {
    const int chosen = timesChosen(c.blitzes, c.teamPlays);
    if (c.over) EXPECT_LT(chosen * 3, fresh) << c.blitzes << "/" << c.teamPlays;
    else EXPECT_EQ(chosen, fresh) << c.blitzes << "/" << c.teamPlays;
  }
}

// The whole blitz choice over a varied run of snaps: every formation, call, down and distance,
// era, blowout, limited and over-used blitzers, empty lineup slots, a spy, covered receivers
// and doubles. The flags, counts and the next draw after each call are folded into one
// fingerprint, taken from the choice as it read every lineup slot through the lineup tables at
// each use; a choice that reads them once per call must give the same.
TEST(ChooseComputerBlitzers, VariedSnapsKeepTheirFingerprint) {
  TwoTeams();
  Game.OffenseFormation = 1;
  Game.CoverageType = "MAN";
  for (int s = 1; s <= 11; ++s) League.OffenseLineups[1][1][s] = static_cast<uint8_t>(40 + s);
  for (int f = 1; f <= 16; ++f)
    for (int s = 1; s <= 11; ++s) League.DefenseLineups[2][f][s] = static_cast<uint8_t>((f + s) % 9 == 0 ? 0 : s);
  for (int p = 1; p <= 11; ++p) {
    League.SlotPlayerRatings[2][p].PassRush = static_cast<uint8_t>(p % 10);
    PlayerSeasonStats& real = League.SlotPlayerStats[1][2][p];
    PlayerSeasonStats& replay = League.SlotPlayerStats[2][2][p];
    real.Games = static_cast<uint8_t>(10 + p);
    real.Sacks = static_cast<uint8_t>(p * 2 % 13);
    replay.Games = static_cast<uint8_t>(p % 4);
    replay.Sacks = static_cast<uint8_t>(p % 3);
    League.SlotPlayerTraits[2][p].Blitzes[1] = static_cast<int16_t>(p % 7);
  }
  for (int s = 1; s <= 5; ++s) League.SlotPlayerRatings[1][40 + s].ReceivingRating = static_cast<uint8_t>(3 + s);
  League.SlotPlayerUsage[2][8].LimitAutoBlitzing = 1;
  TeamGamePlan& plan = League.GamePlans[2];
  for (int cell = 0; cell < 28; ++cell) {
    plan.Blitz1Option[cell] = static_cast<uint8_t>(2 + cell % 3);
    plan.Blitz2Option[cell] = static_cast<uint8_t>(cell % 5);
    plan.Blitz3Option[cell] = static_cast<uint8_t>(cell % 4);
    plan.Blitz4PlusOption[cell] = static_cast<uint8_t>(cell % 3);
    plan.DbBlitzOption[cell] = static_cast<uint8_t>(1 + cell % 4);
  }
  SeedRandom(41);
  uint64_t print = 1469598103934665603ull;
  auto fold = [&print](long long v) { print = (print ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
  static const int kYears[] = {1975, 1981, 1985, 2000, 2012};
  static const char* const kCalls[] = {"BASIC", "RUN", "PASS", "BASIC", "KEY", "DOUBLE", "PREVENT"};
  int counts[6] = {};
  for (int i = 0; i < 3000; ++i) {
    // Formations 0 and 17 are outside the tables: no defender is read there.
    Game.DefenseFormation = i % 18;
    Game.DefensiveCall = kCalls[i % 7];
    Game.CurrentDown = 1 + i % 4;
    Game.YardsToGo = i * 7 % 21;
    Game.PlanDown = Game.CurrentDown;
    Game.ToGoBucket = 1 + i % 7;
    League.SlotTeam[2].SeasonYear = kYears[i / 7 % 5];
    Game.BlowoutFlag = i % 11 == 0 ? "Y" : "N";
    Game.DrivePlays = i % 5;
    Game.OffenseTempo = i % 13 == 0 ? 1 : 0;
    Game.NoHuddleOn = "N";
    Game.AudiblesLeft[1] = i % 9 == 0 ? 0 : 2;
    Game.QbSpy[2] = i % 6 == 0 ? 7 : 0;
    Game.SidePlayCount[1] = 5 + i % 30;
    for (int s = 1; s <= 5; ++s) Game.CoveringDefender[40 + s] = (s + i) % 4 == 0 ? 0 : 5 + (s + i) % 7;
    for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = (i + k) % 8 == 0 ? 40 + k : 0;
    ChooseComputerBlitzers();
    ++counts[std::clamp(Game.BlitzerCount, 0, 5)];
    fold(Game.BlitzerCount);
    fold(Game.BlitzDisguiseOption);
    fold(Game.ShownCoverageDepth);
    for (int p = 1; p <= RosterSize; ++p) fold(Game.BlitzFlags[p]);
    fold(RandomRoll(1 << 30));
  }
  // The run reaches every count, the early eras' extra blitzers too.
  for (int k = 0; k <= 5; ++k) EXPECT_GT(counts[k], 0) << k;
  EXPECT_EQ(print, 7687290066262580782ull);
}

void TimeoutSituation() {
  TwoTeams();
  Game.ClockStopped = "N";
  Game.TimeoutsLeft[2] = 3;
  Game.TimeoutWanted[1] = "N";
  Game.TimeoutWanted[2] = "N";
}

TEST(DecideComputerDefenseTimeout, LeadingLateNeverAndFirstHalfTable) {
  TimeoutSituation();
  for (int q : {4, 5}) {
    Game.GameQuarter = q;
    Game.QuarterSecondsLeft = 50;
    Game.GameSecondsLeft = 50;
    Game.TeamScore[2] = 10;
    Game.TeamScore[1] = 7;
    Game.TimeoutWanted[2] = "Y";
    DecideComputerDefenseTimeout();
    EXPECT_EQ(Game.DefenseTimeoutWanted, "N") << q;
  }
  TimeoutSituation();
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 100;
  Game.CurrentDown = 3;
  Game.YardsToGo = 1;
  Game.YardsToGoal = 92;
  Game.TeamScore[1] = 20;
  Game.TeamScore[2] = 0;
  DecideComputerDefenseTimeout();
  EXPECT_EQ(Game.DefenseTimeoutWanted, "Y");
  EXPECT_EQ(Game.ScoreMargin, 20);
  // A pending request from the window leaves everything.
  Game.TimeoutWanted[2] = "N";
  Game.DefenseTimeoutWanted = "X";
  Game.CpuCallRequested = 1;
  DecideComputerDefenseTimeout();
  EXPECT_EQ(Game.DefenseTimeoutWanted, "X");
  EXPECT_EQ(Game.TimeoutWanted[2], "N");
}

}  // namespace
}  // namespace gv

// The computer offensive coach: the frame of its call, the formation and the run percentage.
#include <gtest/gtest.h>

#include <memory>

#include "coaching/ComputerOffense.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
using test::ScriptedDiceScope;
namespace {

// These numbers differ from the side numbers 1 and 2, so a lookup that indexes a team record by
// side reads the wrong record.
constexpr int OffenseTeam = 5, DefenseTeam = 6;

// Puts side 1 on offence against side 2. Down 1 with to-go bucket 1 is the plan cell that the
// tests fill as element 0, so both values must stay as they are for the planned numbers to be
// found.
void TwoTeams() {
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  League.SlotTeamNumber[1] = OffenseTeam;
  League.SlotTeamNumber[2] = DefenseTeam;
  Game.PlanDown = 1;
  Game.ToGoBucket = 1;
}

TeamGamePlan& OffensePlan() { return League.GamePlans[OffenseTeam]; }

TEST(DefenseCallCounters, ClampedAndBlitzRateOverCountedCalls) {
  TwoTeams();
  TeamMisc& m = League.TeamMiscRecords[DefenseTeam];
  m.DefenseCallBasic[0] = 6000;
  m.ExtraDefenseCallCount[1] = -4;
  m.BlitzOtherCalls[0] = 3;
  CountDefenseCalls();
  EXPECT_EQ(m.DefenseCallBasic[0], 5000);
  EXPECT_EQ(m.ExtraDefenseCallCount[1], 0);
  // The counters are clamped before they are summed: 5000 + 0 + 3 blitzes, plus one more that the
  // count carries, make 5004. The same extra one turns 3 + 3 into 7 below.
  EXPECT_EQ(Game.DefenseCallsCounted, 5004);
  EXPECT_DOUBLE_EQ(Game.BlitzRate, 3.0 / 5004);

  // Six counted calls in all keep the total at 10: the rate plays no part.
  m = TeamMisc{};
  m.DefenseCallRun[0] = 3;
  m.BlitzRunCalls[1] = 3;
  CountDefenseCalls();
  EXPECT_EQ(Game.DefenseCallsCounted, 7);
}

// A drawn 5 stays when its slot 5 player has 5 catches, else it gives way to 4 if that formation's
// slot 4 player has 5, else to 1. A drawn 8 needs only 4 catches, then tries 6, and ends on 4 even
// though the slot 4 player there has none.
TEST(OffenseFormation, PersonnelChecksFallBackInOrder) {
  TwoTeams();
  for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
  struct Case { int drawn, catches5of5, catches4of4, catches5of8, catches5of6, expected; };
  for (const Case& c : {Case{5, 4, 4, 0, 0, 1}, Case{5, 5, 4, 0, 0, 5}, Case{5, 4, 5, 0, 0, 4},
                        Case{8, 0, 0, 3, 3, 4}, Case{8, 0, 0, 3, 4, 6}, Case{8, 0, 0, 4, 0, 8}}) {
    OffensePlan().OffenseFormationSlots[0] = static_cast<uint8_t>(c.drawn);
    auto put = [](int f, int s, int player, int catches) {
      League.OffenseLineups[1][f][s] = static_cast<uint8_t>(player);
      League.SlotPlayerStats[RealStatSet][1][player].Receptions = static_cast<uint8_t>(catches);
    };
    put(5, 5, 10, c.catches5of5);
    put(4, 4, 11, c.catches4of4);
    put(8, 5, 12, c.catches5of8);
    put(6, 5, 13, c.catches5of6);
    Game.YardsToGoal = 50;
    ScriptedDiceScope dice;
    // Both rolls come up 1, which draws entry 0 of the plan's formation slots, the one set above.
    dice->ExpectRoll(5, 1).ExpectRoll(3, 1);
    ChooseComputerOffenseFormation();
    EXPECT_EQ(Game.OffenseFormation, c.expected) << c.drawn << " " << c.catches5of5 << c.catches4of4;
  }
}

TEST(OffenseFormation, ForbiddenFormationsEndOnHighestAllowed) {
  TwoTeams();
  for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
  LeagueRules.OffenseFormationsAllowed[4] = 0;
  LeagueRules.OffenseFormationsAllowed[12] = 0;
  OffensePlan().BaseOffenseFormation = 4;
  OffensePlan().OffenseFormationSlots[0] = 4;
  League.OffenseLineups[1][4][4] = 10;
  // Forty catches satisfy the personnel check for formation 4, so only the league rule can turn it
  // down.
  League.SlotPlayerStats[RealStatSet][1][10].Receptions = 40;
  Game.YardsToGoal = 50;
  ScriptedDiceScope dice;
  dice->ExpectRoll(5, 1).ExpectRoll(3, 1);
  ChooseComputerOffenseFormation();
  // The drawn and the base formation are both 4, so neither helps. The search ends on 11, because
  // 12 is forbidden and 13 is passed over although it is allowed.
  EXPECT_EQ(Game.OffenseFormation, 11);
}

TEST(OffenseFormation, LeadingLateLinesUpInFormationOne) {
  TwoTeams();
  for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
  OffensePlan().OffenseFormationSlots[0] = 10;
  Game.TeamScore[1] = 16;
  Game.TeamScore[2] = 7;
  Game.GameSecondsLeft = 35;
  Game.YardsToGoal = 50;
  Game.OffenseTempo = 0;
  ScriptedDiceScope dice;
  dice->ExpectRoll(5, 1).ExpectRoll(3, 1);
  ChooseComputerOffenseFormation();
  EXPECT_EQ(Game.OffenseFormation, 1);
}

// A big lead in a blowout sends out formation 13 only when the computer coaches the offence;
// the coach type is read as stored, with trailing blanks and without leading ones.
TEST(OffenseFormation, BlowoutFormationOnlyForTheComputersOffence) {
  TwoTeams();
  for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
  OffensePlan().OffenseFormationSlots[0] = 10;
  Game.TeamScore[1] = 40;
  Game.TeamScore[2] = 7;
  Game.BlowoutFlag = "Y";
  Game.GameSecondsLeft = 900;
  Game.YardsToGoal = 50;
  Game.OffenseTempo = 0;
  struct Case { const char* coach; int expected; };
  for (const Case& c : {Case{"C", 13}, Case{"C  ", 13}, Case{"H", 10}, Case{"", 10}, Case{" C", 10}}) {
    Session.CoachType[1] = c.coach;
    // The defence is computer-coached in each row, so the rows that keep the drawn 10 show that
    // only the offence's coach type counts.
    Session.CoachType[2] = "C";
    ScriptedDiceScope dice;
    dice->ExpectRoll(5, 1).ExpectRoll(3, 1);
    ChooseComputerOffenseFormation();
    EXPECT_EQ(Game.OffenseFormation, c.expected) << "coach type '" << c.coach << "'";
  }
}

TEST(BackfieldSet, SingleWingTeamAlwaysSeventeenAndNobodyWide) {
  TwoTeams();
  OffensePlan().QbSlotIsBack = 1;
  Game.OffenseFormation = 3;
  Game.FormationTableIndex = 3;
  Game.YardsToGo = 1;
  ScriptedDiceScope dice;
  // The number of draws is not fixed here, so a seeded generator answers them.
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(7));
  ChooseBackfieldAndSplitWide();
  EXPECT_EQ(Game.BackfieldSet, 17);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Game.TeWideFlags[i] + Game.RbWideFlags[i], 0);
}

TEST(RunPercent, NextGameEmphasisScalesTheCell) {
  TwoTeams();
  OffensePlan().RunPercent[0] = 45;
  struct Case { int emphasis; double start; };
  // The plan cell is multiplied by 0.5 + emphasis / 10: 45 x 1.2 = 54 for 7, half for 0, unchanged
  // for 5 and 1.5 times for 10.
  for (const Case& c : {Case{7, 54}, Case{0, 22.5}, Case{5, 45}, Case{10, 67.5}}) {
    OffensePlan().NextGameOffenseRun = static_cast<int16_t>(c.emphasis);
    ScriptedDiceScope dice;  // the start draws nothing
    StartRunPercentFromPlan();
    EXPECT_DOUBLE_EQ(Game.GamePlanPercent, c.start) << c.emphasis;
  }
}

TEST(RunPercent, ReplayBalancingStaysWithinFifteenAndOneToNinetyNine) {
  TwoTeams();
  League.SlotTeam[1].Wins = 3;
  League.OffenseLineups[1][3][6] = 20;
  Game.OffenseFormation = 3;
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][20];
  PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][1][20];
  // The passer in slot 6 threw 30 times a game in the real season and throws 60 times in the
  // replay, which gives the balancing a gap to work on.
  real.PassAttempts = 300;
  real.Games = 10;
  replay.PassAttempts = 600;
  replay.Games = 10;
  for (double entry : {10.0, 50.0, 90.0}) {
    Game.GamePlanPercent = entry;
    ScriptedDiceScope dice;
    dice->ExpectRoll(3, 1).ExpectRoll(100, 1).ExpectUniform(0.5);
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(static_cast<uint64_t>(entry)));
    BalanceRunPercentForReplay();
    // The tighter of two caps applies: 10 may reach 25, 50 may reach 65, and 90 stops at 99 rather
    // than 105.
    EXPECT_LE(Game.GamePlanPercent, std::min(99.0, entry + 15));
    EXPECT_GE(Game.GamePlanPercent, 1.0);
  }
  // Team type "D" and an entry of 95 are left alone.
  Game.GamePlanPercent = 95;
  { ScriptedDiceScope dice; dice->ExpectRoll(3, 1); BalanceRunPercentForReplay(); }
  // An entry of 95 leaves after the single roll of 3. Team type "D" below leaves before any roll,
  // so its script is empty.
  EXPECT_EQ(Game.GamePlanPercent, 95);
  League.SlotTeam[1].TeamType = "D";
  Game.GamePlanPercent = 50;
  { ScriptedDiceScope dice; BalanceRunPercentForReplay(); }
  EXPECT_EQ(Game.GamePlanPercent, 50);
}

TEST(OffenseCall, TryIsPlannedAsFirstAndShort) {
  TwoTeams();
  for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
  Game.PlayboxState = "EXTRAPOINTOFFENSE";
  // The down and the time bucket start away from their expected values, so the checks below show
  // that the chooser overwrites them for a try.
  Game.PlanDown = 3;
  Game.TimeBucket = 6;
  Game.YardsToGo = 2;
  Game.YardsToGoal = 2;
  SeedRandom(3);
  ChooseComputerOffensePlay();
  EXPECT_EQ(Game.PlanDown, 1);
  EXPECT_EQ(Game.ToGoBucket, 1);
  EXPECT_EQ(Game.TimeBucket, 2);
  EXPECT_EQ(Game.ClockAtSnap, 0);
  EXPECT_FALSE(Game.OffensePlayCall.empty());
}

}  // namespace
}  // namespace gv

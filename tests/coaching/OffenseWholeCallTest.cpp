// The computer offensive coach's whole call on loaded fixture teams over many situations:
// every call it leaves is one the sequencer and the play routines can take, with the state
// and category that go with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "coaching/ComputerOffense.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Fixture teams 1 (offence) and 2 with filled lineups, both coached by the computer in an
// instant game, the first side fresh.
void SetUpTwoComputerCoachedFixtureTeams() {
  test::WriteFixtureLeague();
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  BuildShotgunPercentByYear();
  for (int slot : {1, 2}) {
    League.CurrentTeamSlot = slot;
    AutofillTeamLineups();
  }
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Session.GameSessionActive = "Y";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.InstantGame = "Y";
  Game.PlayClockLength = 40;
  Game.PreSnapRunoffMin[0] = 25;
  Game.PreSnapRunoffMin[1] = 10;
  Game.PreSnapRunoffMin[2] = 35;
  Game.PreSnapRunoffMin[3] = 38;
  Game.RunPercentFactor.Fill(1);
  for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[1][p] = 100;
}

TEST(ChooseComputerOffensePlay, WholeCallOnLoadedTeamsEndsInAPlayableCall) {
  SetUpTwoComputerCoachedFixtureTeams();
  ASSERT_NE(League.OffenseLineups[1][1][6], 0);

  const std::set<std::string> clockCalls{"TIME-OFFENSE", "NO-PLAY", "SPIKE", "QBKNEEL"};
  std::map<std::string, int> seen;
  SeedRandom(31);
  for (int i = 0; i < 1500; ++i) {
    Game.GameQuarter = 1 + i % 5;
    Game.QuarterSecondsLeft = 900 - (i * 37) % 900;
    Game.CurrentDown = 1 + i % 4;
    Game.YardsToGo = (i * 7) % 21;
    Game.YardsToGoal = std::max<int>(Game.YardsToGo, 1 + (i * 13) % 99);
    Game.TeamScore[1] = static_cast<int16_t>((i * 3) % 35);
    Game.TeamScore[2] = static_cast<int16_t>((i * 5) % 31);
    Game.TimeoutsLeft[1] = i % 4;
    Game.TimeoutsLeft[2] = (i / 4) % 4;
    Game.ClockStopped = i % 3 == 0 ? "Y" : "N";
    Game.DrivePlays = static_cast<int16_t>(i % 6);
    Game.OffenseFormation = 1 + i % 12;
    Game.BackfieldSet = 0;
    Game.OffenseTempo = 0;
    Game.OffensePlayCall.clear();
    Game.PlayboxState = "OFFENSE";
    ChooseComputerOffensePlay();
    const std::string call = Game.OffensePlayCall;
    ++seen[call];
    ASSERT_FALSE(call.empty()) << i;
    if (call == "FIELDGOAL") {
      ASSERT_EQ(Game.PlayboxState, "FIELDGOALRETURN");
      ASSERT_EQ(Game.PlayCategory, 4);
    } else if (call == "PT") {
      ASSERT_EQ(Game.PlayboxState, "PUNTRETURN");
      ASSERT_EQ(Game.PlayCategory, 3);
      ASSERT_NE(Game.CurrentDown, 3);
    } else if (call == "PUNTQUICK") {
      ASSERT_EQ(Game.PlayboxState, "DEFENSE");
      ASSERT_EQ(Game.CurrentDown, 3);
    } else {
      ASSERT_EQ(Game.PlayboxState, "OFFENSE") << call;
      if (call == "TIME-OFFENSE") { ASSERT_EQ(Game.TimeoutWanted[1], "Y"); }
      if (!clockCalls.count(call)) {
        ASSERT_TRUE(Game.PlayCategory == 1 || Game.PlayCategory == 2) << call;
        ASSERT_GE(Game.BallCarrier, 1) << call;
        ASSERT_LE(Game.BallCarrier, RosterSize);
      }
    }
    ASSERT_TRUE(Game.ShotgunFormation == "Y" || Game.ShotgunFormation == "N");
    ASSERT_TRUE(Game.PistolFormation == 0 || Game.PistolFormation == 1);
    ASSERT_FALSE(Game.PistolFormation == 1 && Game.ShotgunFormation == "Y" && Game.BackfieldSet != 17 &&
                 Game.DirectSnapSlot == 0);
    ASSERT_TRUE(Game.HardCountOn == 0 || Game.HardCountOn == 1);
    ASSERT_TRUE(Game.OffenseTempo == 0 || Game.OffenseTempo == 1 || Game.OffenseTempo == 3) << call;
  }
  // The mix of situations reaches every kind of outcome.
  for (const char* call : {"FIELDGOAL", "PT", "TIME-OFFENSE", "QBKNEEL"}) EXPECT_GT(seen[call], 0) << call;
}

// The share of runs the computer offence calls on first and 10 from the defence's `ballSpot`,
// over `calls` calls with seeded dice: two loaded demo teams, first quarter, level score.
double RunShareAt(int ballSpot, int calls, uint64_t seed) {
  int runs = 0, plays = 0;
  SeedRandom(seed);
  for (int i = 0; i < calls; ++i) {
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 800 - i % 200;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = static_cast<int16_t>(ballSpot);
    Game.TeamScore[1] = Game.TeamScore[2] = 0;
    Game.TimeoutsLeft[1] = Game.TimeoutsLeft[2] = 3;
    Game.ClockStopped = "Y";
    Game.DrivePlays = 4;
    Game.OffenseFormation = 1;
    Game.BackfieldSet = 0;
    Game.OffenseTempo = 0;
    Game.OffensePlayCall.clear();
    Game.PlayboxState = "OFFENSE";
    ChooseComputerOffensePlay();
    if (Game.PlayCategory != 1 && Game.PlayCategory != 2) continue;
    ++plays;
    if (Game.PlayCategory == 1) ++runs;
  }
  return plays > 0 ? 100.0 * runs / plays : 0;
}

// A team's plan runs more inside the defence's 20 than at midfield (the plan's field-position
// run adjustment): on the same first and 10, the computer offence of a demo team calls runs
// about ten points more often from the 15 than from the 25. Without the adjustment the two
// shares differ by the dice alone (a point or two either way over these calls).
TEST(ChooseComputerOffensePlay, AShortFieldTurnsMoreFirstDownsIntoRuns) {
  SetUpTwoComputerCoachedFixtureTeams();

  const double midfield = RunShareAt(25, 3000, 71);
  const double redZone = RunShareAt(15, 3000, 72);
  EXPECT_GT(midfield, 25);
  EXPECT_LT(midfield, 75);
  EXPECT_GE(redZone - midfield, 6) << "from the 25: " << midfield << "%, from the 15: " << redZone << "%";
  EXPECT_LE(redZone - midfield, 16) << "from the 25: " << midfield << "%, from the 15: " << redZone << "%";
}

}  // namespace
}  // namespace gv

// Every per-game tally starts at zero for each game: what the last game left in the game state
// (team punts, returns, kicks, penalties, scoring and drive lines, the play statistics' team
// totals) is cleared by the preparation every game start runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "reports/TeamStatTables.h"

namespace gv {
namespace {

struct Tally {
  const char* name;
  BySide<int32_t>* game;
};

TEST(PerGameTallies, ThePreparationClearsWhatTheLastGameLeft) {
  GameState& g = Game;
  const Tally tallies[] = {
      {"TeamScore", &g.TeamScore},
      {"TeamFirstDowns", &g.TeamFirstDowns},
      {"TeamTurnovers", &g.TeamTurnovers},
      {"TeamSackYardsLost", &g.TeamSackYardsLost},
      {"TeamPenalties", &g.TeamPenalties},
      {"TeamPenaltyYards", &g.TeamPenaltyYards},
      {"ThirdDownAttempts", &g.ThirdDownAttempts},
      {"FourthDownConversions", &g.FourthDownConversions},
      {"TeamNetOffense", &g.TeamNetOffense},
      {"SidePlayCount", &g.SidePlayCount},
      {"TeamSafeties", &g.TeamSafeties},
      {"TeamKickReturns", &g.TeamKickReturns},
      {"TeamKickReturnYards", &g.TeamKickReturnYards},
      {"TeamPunts", &g.TeamPunts},
      {"TeamPuntYards", &g.TeamPuntYards},
      {"TeamPuntReturns", &g.TeamPuntReturns},
      {"TeamPuntReturnYards", &g.TeamPuntReturnYards},
      {"TeamExtraPointAttempts", &g.TeamExtraPointAttempts},
      {"TeamExtraPointsMade", &g.TeamExtraPointsMade},
      {"TeamFieldGoalAttempts", &g.TeamFieldGoalAttempts},
      {"TeamFieldGoalsMade", &g.TeamFieldGoalsMade},
  };
  for (const Tally& t : tallies) t.game->Fill(255);
  TeamStatsState& s = TeamStats;
  for (auto* total : {&s.TeamFumbles, &s.TeamRushingYards, &s.TeamPassingYards, &s.TeamKickReturns,
                      &s.TeamReceptions, &s.TeamTackles, &s.TeamLongestRun})
    (*total)[1] = (*total)[2] = 99;
  // Team 3 of the scratch slot is no game's: its totals stay.
  s.TeamFumbles[3] = 4;
  g.QuarterScores[1][5] = 7;
  g.ScoringLineCount = 9;
  for (int n = 1; n <= 9; ++n) g.ScoringLines[n] = "stale scoring line";
  g.DriveLineCount = 12;
  g.DriveLines[12] = "stale drive line";
  g.DriveSecondsElapsed = 900;
  g.DrivePlays = 10;

  SeedRandom(3);
  PrepareGameTeams();

  for (const Tally& t : tallies) {
    EXPECT_EQ((*t.game)[1], 0) << t.name;
    EXPECT_EQ((*t.game)[2], 0) << t.name;
  }
  for (auto* total : {&s.TeamFumbles, &s.TeamRushingYards, &s.TeamPassingYards, &s.TeamKickReturns,
                      &s.TeamReceptions, &s.TeamTackles, &s.TeamLongestRun}) {
    EXPECT_EQ((*total)[1], 0);
    EXPECT_EQ((*total)[2], 0);
  }
  EXPECT_EQ(s.TeamFumbles[3], 4);
  EXPECT_EQ(g.QuarterScores[1][5], 0);
  EXPECT_EQ(g.ScoringLineCount, 1);
  for (int n = 1; n <= MaxScoringLines; ++n) EXPECT_EQ(g.ScoringLines[n], "") << n;
  EXPECT_EQ(g.DriveLineCount, 0);
  EXPECT_EQ(g.DriveLines[12], "");
  EXPECT_EQ(g.DriveSecondsElapsed, 0);
  EXPECT_EQ(g.DrivePlays, 0);
}

}  // namespace
}  // namespace gv

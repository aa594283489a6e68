// Every per-game tally starts at zero for each game: what the last game left in the game state
// (team punts, returns, kicks, penalties, scoring and drive lines, the play statistics' team
// totals) is cleared by the preparation every game start runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "platform/Dice.h"
#include "stats/TeamStatTables.h"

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

// Every film record is blank: each member as a new record has it, read through the const table.
bool FilmBlank() {
  const auto& film = std::as_const(FilmRecords);
  const FilmPlayRecord n;
  for (long k = 1; k <= MaxFilmRecords; ++k) {
    const FilmPlayRecord& r = film[k];
    if (r.Raw != n.Raw || r.TeamLocationNames != n.TeamLocationNames || r.Quarter != n.Quarter ||
        r.QuarterSecondsLeft != n.QuarterSecondsLeft || r.Scores != n.Scores || r.Down != n.Down ||
        r.YardsToGo != n.YardsToGo || r.YardsToGoal != n.YardsToGoal || r.LineCount != n.LineCount ||
        r.Lines != n.Lines || r.PlayKind != n.PlayKind || r.OffenseFormation != n.OffenseFormation ||
        r.DefenseFormation != n.DefenseFormation || r.OffensePersonnel != n.OffensePersonnel ||
        r.OffenseCallText != n.OffenseCallText || r.DefenseFormationCode != n.DefenseFormationCode ||
        r.DefenseCallText != n.DefenseCallText || r.OffenseSide != n.OffenseSide)
      return false;
  }
  return true;
}

// A game's film, written every way the plays and the film readers write it: records by number
// (the first, the last and one past a game's usual length), the current play's record through
// its pointer, and a record read whole. `round` moves the records so no two games match.
void WriteFilm(int round) {
  for (const long k : {1L, 2L, 180L + round, long{MaxFilmRecords} - 1, long{MaxFilmRecords}}) {
    FilmPlayRecord& r = FilmRecords[k];
    r.Raw[FilmPlayRecord::RecordLength - 1] = 9;
    r.TeamLocationNames[2] = "Home Town";
    r.Quarter = 4;
    r.Scores[1] = 14;
    r.Lines[FilmLineCount] = "a line of an earlier film, long enough to be on the heap";
    r.DefenseCallText = "BLITZ";
    r.OffenseSide = 2;
  }
  Game.FilmRecordCount = 300 + round;
  FilmPlayRecord* current = CurrentFilmRecord();
  current->Down = 3;
  current->OffenseCallText = "HB DIVE";
  FilmPlayRecord read;
  read.Raw[0] = 1;
  read.YardsToGoal = 42;
  read.OffensePersonnel = "2W2";
  FilmRecords[450 - round] = read;
}

// The reset and the game preparation each leave all six hundred records blank, whichever of
// them runs last and game after game, though each clears only the records written since the
// film was last emptied.
TEST(PerGameTallies, TheFilmIsBlankAfterTheResetAndAfterThePreparationWhicheverRunsLast) {
  const std::function<void()> reset = [] { ResetProgramState(); };
  const std::function<void()> prepare = [] {
    SeedRandom(3);
    PrepareGameTeams();
  };
  const std::vector<std::pair<const char*, std::vector<std::function<void()>>>> orders = {
      {"the reset", {reset}},
      {"the preparation", {prepare}},
      {"the reset, then the preparation", {reset, prepare}},
      {"the preparation, then the reset", {prepare, reset}},
      {"two resets", {reset, reset}},
  };
  for (const auto& [name, steps] : orders) {
    for (int round = 1; round <= 2; ++round) {
      WriteFilm(round);
      ASSERT_FALSE(FilmBlank()) << name << ", round " << round << ": the check does not see the film";
      for (const auto& step : steps) {
        step();
        EXPECT_TRUE(FilmBlank()) << name << ", round " << round;
      }
    }
  }
  ResetProgramState();
}

}  // namespace
}  // namespace gv

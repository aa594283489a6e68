#pragma once
// Makes the game in memory whole, as the program would have written it, before a test writes
// it as an export file: the points all in the fourth quarter and in one scoring line, the team
// lines the sums of their players', and the two possessions together the time the game ran.
// The import refuses a box whose figures do not add up, so a hand-made export needs this.

#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "reports/BoxScoreFile.h"

namespace gv::test {

inline void MakeExportedGameWhole(int visitor, int home) {
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 0;
  for (int side : {1, 2})
    for (int q = 1; q <= MaxScorePeriods; ++q) Game.QuarterScores[side][q] = q == 4 ? Game.TeamScore[side] : 0;
  Game.ScoringLineCount = 1;
  Game.ScoringLines[1] =
      "4th  0:05 Final points " + std::to_string(Game.TeamScore[1]) + "-" + std::to_string(Game.TeamScore[2]);
  for (int n = 2; n <= MaxScoringLines; ++n) Game.ScoringLines[n].clear();
  Game.DriveLineCount = 0;
  const int played = 4 * 60 * (LeagueRules.QuarterMinutes != 0 ? LeagueRules.QuarterMinutes : 15);
  League.TeamMiscRecords[visitor].TimeOfPossession[1] = played / 2 + 100;
  League.TeamMiscRecords[home].TimeOfPossession[1] = played - (played / 2 + 100);
  RepairTeamTotalsFromPlayers();
}

}  // namespace gv::test

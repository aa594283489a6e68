/*
 * Replaces the shared team grid with a new one, so columns filled earlier are lost; the league's
 * team records must be in memory before the call, and the standings are ranked after it.
 */
#include "season/TeamGrid.h"

#include "league/LeagueState.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

void FillTeamGridScoring() {
  GridData& grid = SharedScreen.TeamGrid;
  grid = GridData(1, TeamGridCols);
  grid.SetText(0, 0, "TEAM-ID");
  grid.SetText(0, 11, "PTS/Game");
  grid.SetText(0, 12, "OPP/Game");
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    const TeamRecord& r = League.LeagueTeams[t];
    // The row count before growing is the new row's index: 1 for the first team, below the
    // heading.
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    grid.SetText(row, 0, std::to_string(t));
    const int games = r.Wins + r.Losses + r.Ties;
    if (games >= 1 && games <= 39) {
      grid.SetText(row, 11, Format(static_cast<double>(r.PointsFor) / games, "####.#"));
      grid.SetText(row, 12, Format(static_cast<double>(r.PointsAgainst) / games, "####.#"));
    }
  }
}

}  // namespace gv

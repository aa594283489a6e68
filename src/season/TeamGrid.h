#pragma once
// The news page's team grid (SharedScreen.TeamGrid) as far as the standings need it.

namespace gv {

// Refills the team grid from the league's "TEAMS" records in memory (League.LeagueTeams):
// the heading row, then one row per team in use in team-number order with the team number in
// column 0 and points scored and allowed per game in columns 11 and 12 ("####.#", for a team
// with 1 to 39 games; blank otherwise). The news page's full build fills the other columns.
void FillTeamGridScoring();

}  // namespace gv

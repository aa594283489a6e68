#pragma once
// The main page's two games grids under the standings: the games played, newest week first,
// and the games still to play, in schedule order. A click on a played game shows its box
// score; a double click on a game to play previews it and, when chosen, plays it.
#include <string>

namespace gv {

// Fills both grids from the schedule (nothing in a playoff folder, or when the standings leave
// no room below them).
void GamesGridsFill();
// A recent game's grid row as the grid shows it: "Week  3" and " Boston 24 Denver 17".
std::string GamesGridWeekText(int week);
std::string GamesGridResultText(int visitor, int home, const std::string& scoreText);
// An upcoming game's pairing: "Boston (3-1-1) @ Denver (2-2)".
std::string GamesGridPairingText(int visitor, int home);
// A click on row `row` of the recent games grid.
void RecentGamesGridClick(int row);
// A double click on row `row` of the upcoming games grid.
void UpcomingGamesGridDblClick(int row);

}  // namespace gv

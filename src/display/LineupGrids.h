#pragma once
// Who is on the field, shown in three places: the lineup grids of the "Line" tab (each
// row's position, player, rating and fatigue, or the kicking roles during kicks), the inset
// lineups beside the field, and the out-of-game lists of the "Out" tab (tired, resting,
// injured and ejected players with a status). They fill Display's grids
// (session/DisplayState.h) and place them on the game window's control model. Every game
// value the rating routines borrow as working space is given back as it was.
#include <string>

namespace gv {

// The "Line" tab's two grids; nothing unless that tab is on top.
void DisplayLineupGrids();
// The inset lineups beside the field (grid 1 the defence, grid 2 the offence); ends with the
// tired-player lists.
void DisplayInsetLineups();
// The "Out" tab's two lists.
void DisplayOutOfGameLists();

// The status of roster slot `player` of team slot `side` in the out-of-game list ("87%",
// "Inj-3", "Temp", "Eject", "Out" ...).
std::string OutOfGameStatus(int side, int player);

}  // namespace gv

#pragma once
// The "Box" tab's comparison of the two teams' statistics in this game.
#include <string>

namespace gv {

// A time of possession in seconds as "m:ss", to the nearest whole second (1,798.5 reads
// "29:59").
std::string GameStatsPossessionText(double seconds);

// Prints the comparison into SidePanels.GameStats: each line's label, side 1's value ending in
// column 22 and side 2's in column 33. Stores both sides' TeamNetOffense; changes no other
// game value. Nothing while the panels are refreshed only for a play-panel option.
void DisplayGameStatsComparison();

}  // namespace gv

#pragma once
// The statistics panels of the game window: the two teams' season comparison grids and the
// texts of the live player statistics box.
#include <string>

namespace gv {

// The season panel's passer rating of attempts, completions, yards, touchdown passes and
// interceptions: 0 without attempts, each term held between 0 and 2.375, one decimal.
double SidePanelPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions);

// Fills YtdGrid(1) and (2): each side's season per-game figures against its opponents'.
// Nothing while the panels are refreshed only for a play-panel option.
void DisplaySeasonComparisonGrids();

// A touchdown or interception count as the live box appends it: "" for none, " Td" for one,
// " 2 Td" for two (`tag` "Td" or "In").
std::string LiveStatCountSuffix(int count, const std::string& tag);
// A rushing or receiving line of the live box ("9-41 Td").
std::string LiveStatCarryText(int count, int yards, int touchdowns);
// A passing line ("14-22-180 Td 2 In"), attempts first when `attemptsFirst`.
std::string LiveStatPassText(int completions, int attempts, int yards, int touchdowns, int interceptions,
                             bool attemptsFirst);

// Builds and places the live player statistics box on the field: the offence's leading
// rushers, receivers and passers of this game.
void DisplayLivePlayerStatsBox();

}  // namespace gv

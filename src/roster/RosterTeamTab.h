#pragma once
// The roster window's Team tab: the team's schedule with every played game, its score and the
// running record, then the games still to play; and the team's twelve offensive and
// defensive statistics with its rank in the league for each.
#include <string>

namespace gv {

// Fills the schedule and ranking grids for the team in the current slot. Ranking sorts the
// league's team statistics grids, which are left sorted by the last statistic (Yards/Play).
void FillTeamScheduleAndRanks();

// A click on row `row` of the schedule grid: outside a game session a played game's row
// makes its box-score file the current game file.
void ScheduleGridClick(int row);

// The box-score file of a played game.
std::string ScheduleBoxFileName(int boxNumber);

}  // namespace gv

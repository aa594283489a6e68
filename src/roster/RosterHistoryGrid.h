#pragma once
// The roster window's "History" tab: the team's past seasons from the current encyclopedia's
// team file, one row a season, in one of six views ("General", "Offense", "Defense",
// "Special", "Rushing", "Passing"), with the header click that sorts them.
#include <string>

#include "platform/Grid.h"

namespace gv {

struct TeamRecord;

struct RosterHistoryState {
  GridData HistoryGrid{1, 4};
  int HistorySortColumn = 0;
  int HistorySortDirection = 0;  // 1 ascending, 2 descending
};

extern RosterHistoryState RosterHistory;

// Builds the history grid for the team in CurrentTeamSlot, the view chosen in
// "HistoryGridList" and the current encyclopedia. Nothing while the window fills the list.
void DisplayTeamHistoryGrid();
// A row of "EncyclopediaList": that encyclopedia becomes current (the settings are saved)
// and the grid is rebuilt from it.
void RosterEncyclopediaListClick(int row);
// A click on the history grid at the grid's current cell: a header click sorts on its column.
void HistoryGridClick();
// The encyclopedia team file of the current encyclopedia; empty when the settings name none
// or a name that is not a bare file name.
std::string TeamHistoryFilePath();
// The Passing view's rating of one season: four parts each kept to 0 .. 2.375, 100 x their
// sum / 6 to tenths (a half up), never below 0; 0 without attempts.
double TeamHistoryPassingRating(double attempts, double completions, double touchdowns, double interceptions,
                                double yards);

}  // namespace gv

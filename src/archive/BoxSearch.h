#pragma once
// The box-score search (FbBoxSearch, "Box Search"): single player-game lines of the league's
// box-score files that meet every minimum typed in the 57 boxes, listed in one of twelve
// views. The files are only read. The window writes the boxes and the view here and draws
// the grids and the status.
#include <array>
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace gv {

inline constexpr int BoxSearchMinimumCount = 57;
inline constexpr int BoxSearchViewCount = 12;
// A box file this long or shorter is not a played game's file.
inline constexpr long long BoxSearchShortestFile = 199999;

struct BoxSearchBoxInfo {
  const char* Group;    // the group caption ("" for the bottom row)
  const char* Caption;  // the box's caption
};
const BoxSearchBoxInfo& BoxSearchBox(int box);
const std::vector<std::string>& BoxSearchViewNames();

struct BoxSearchState {
  std::array<std::string, BoxSearchMinimumCount> Boxes{};  // BoxSearch(0) to (56)
  int ViewIndex = 0;                                    // ViewList, "Rushing"
  // [team 1..192][roster slot 1..100] as the rosters held them at the last activation.
  std::vector<std::string> RosterNames;
  std::vector<int> RosterTeamNumbers;
  int ReturningFromReport = 0;
  GridData Grid{1, 5};
  GridData HeaderGrid{1, 5};
  std::string StatusLabel;
  int HitCount = 0;
};

extern BoxSearchState BoxSearch;

void ActivateBoxSearch();
// "Search": asks its questions, scans the box files and fills the grid.
void SearchBoxScores();
// A click on a heading sorts the result rows by that column.
void BoxSearchHeaderClick(int col);
// Shows the box score of a result row's game.
void BoxSearchDoubleClick(int row);
// "View/Print": the result list as a text report (a beep when there is none).
void BoxSearchViewPrint();
std::vector<std::string> BoxSearchReportLines();
void ClearBoxSearchBoxes();
void ExitBoxSearch();

}  // namespace gv

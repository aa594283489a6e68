#pragma once
// The edit player names window (FbEditPlayerNames) and the two player base-year windows
// (FbEditPlayerYear for the whole league, FBPLAYERBASEYEAR for one player) as plain data and
// rules.
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace gv {

// ---- Edit player names ----
struct PlayerNamesState {
  // One row per roster grid row: the roster slot, the name box's text and the grid row's
  // texts shown beside it.
  std::vector<int> RowSlots;
  std::vector<std::string> NameTexts;
  GridData Header{1, 1};             // the roster grid's header row
  std::vector<GridData> RowGrids;    // one one-row grid per row
  bool Hidden = true;
};
extern PlayerNamesState PlayerNames;

// Activation: a row for every player row of the roster window's grid, the columns that do
// not stand beside the names (1, 2, 4, empty headers, "Age") at width 0.
void PlayerNamesActivate();
// Save: full and short names of every row, the names split again, and short names with the
// first initial for players who share a last name; then the window hides.
void PlayerNamesSave();
// Cancel: "Exit without saving?"; true (window hidden) on Yes.
bool PlayerNamesCancel();
// The roster window's "&Edit Names": offered only to the program's developer
// (GRIDVANE_DEVELOPER=1); beeps on the tabs past "Spe".
void RosterEditNamesCommand();

// ---- Base years ----
inline constexpr int FirstBaseYear = 1920;
inline constexpr int LastBaseYear = 2100;
inline constexpr int LastListedBaseYear = 2025;

// "Edit League": the year typed; refusals and the confirmation as the window asks them. Sets
// every roster slot's Real-line season of every team in use and saves each team. True when the
// league was changed; false too when a team could not be saved: then no team was changed, and
// the user was told once which file and why.
bool EditYearForAllPlayers(const std::string& yearText);
// The years FBPLAYERBASEYEAR lists, 1920 to 2025.
std::vector<std::string> BaseYearListItems();
// A double-click on entry `index` of the list (-1 none): the selected player's Real-line season
// becomes that year (in memory). True when the window hides.
bool BaseYearDoubleClick(int index);

}  // namespace gv

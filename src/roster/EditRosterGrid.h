#pragma once
// The edit-roster window ("Edit Roster", FBEDITGRID) as plain data: one kind of player data at
// a time for the players the roster grid lists, row for row. Showing reads the records of team
// slot CurrentTeamSlot (statistics of the real season, set 1); saving writes the grid back into
// those records under each column's range. Nothing here writes a file: the roster window saves
// the team when the edit window has closed.
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace gv {

// The seven kinds, in the order of the window's tabs (tab index = position).
const std::vector<std::string>& EditGridKinds();
// The tab captions and the roster window's menu captions of the kinds, in the same order.
const std::vector<std::string>& EditGridTabCaptions();
const std::vector<std::string>& EditGridMenuCaptions();
// The tab of a kind, -1 for none.
int EditGridKindTab(const std::string& kind);

struct EditRosterGridState {
  std::string EditGridKind = "GENERAL";
  GridData EDITGrid{1, 2};
  int TabShown = 0;  // the tab the window shows (the first until another is chosen)
  std::string EditLabel;    // EDITLABEL
  std::string RosterLabel;  // ROSTERLABEL
  // Text1, the box laid over the cell being edited: its text, limit, place (twips) and cell.
  bool TextVisible = false;
  std::string Text1;
  int TextMaxLength = 20;
  int TextLeft = 0, TextTop = 0, TextWidth = 0, TextHeight = 0;
  int Row = 1, Col = 1;
  bool Hidden = true;
};

extern EditRosterGridState EditRoster;

// The grid's top within the window (twips): the place Text1 is measured from.
inline constexpr int EditGridTop = 720;

// Fills the grid for EditRoster.EditGridKind from the slot's records, one row per row of the
// roster window's grid.
void EditGridDisplayGrid();
// Writes every player row back under the kind's rules, then refreshes the derived ratings.
void EditGridSaveStats();
// The window's activation: labels, grid, and the tab of the kind (whose click saves and
// shows again when the tab changes).
void EditGridActivate();
// A click on tab `tab`: save under the kind shown, then show the new kind.
void EditGridTabClick(int tab);
// A click on cell (row, col) of the grid: Text1 over it with its trimmed text.
void EditGridCellClick(int row, int col);
// Text1's text changed: the trimmed text goes into the current cell.
void EditGridTextChange(const std::string& text);
// Enter in Text1: the next column, or column 1 of the next row (of the same row on the last).
void EditGridEnter();
// "&Save Changes" and "&Cancel": both hide the window; only the first saves.
void EditGridSaveCommand();
void EditGridCancelCommand();

// The roster window's "Edit Roster" entries: "General Information" and "Ratings" are refused
// while real statistics are hidden; the others open the window for their kind. The team is
// saved when the window has closed.
void RosterEditGridCommand(const std::string& kind);

}  // namespace gv

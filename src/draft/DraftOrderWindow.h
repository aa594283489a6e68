#pragma once
// The draft order window's model: a grid with one row per pick slot of the league's teams and
// one column per round, the team list, the round count, the style, and the tools that clear
// the order, draw a random order and print the grid. The window draws DraftOrderWindow.Grid and
// hands every user action to the routines below.
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace gv {

inline constexpr const char* DraftOrderCaption = "Draft Order";

struct DraftOrderWindowState {
  GridData Grid{1, 1};
  // The team list's lines (location names in ActiveTeamNumbers order).
  std::vector<std::string> TeamListItems;
  // The rounds list's chosen entry (1 to 50), 0 for none.
  int RoundsListIndex = 0;
  // The style button chosen: 1 "Loop", 2 "Standard", 0 neither.
  int StyleChoice = 0;
};

extern DraftOrderWindowState DraftOrderWindow;

// Reads the draft state of the league folder, builds the team table and the lists, chooses
// the stored round count (running its handler, so the state is written once) and the stored
// style, and fills the grid.
void DraftOrderActivate();
// Refills the grid from the draft state.
void DraftOrderDisplayGrid();
// The team list's row (0 = the first team).
void DraftOrderChooseTeam(int row);
// The rounds list: 1 to 50; fills the grid and writes the draft state.
void DraftOrderChooseRounds(int rounds);
// The style buttons: 1 "Loop", 2 "Standard".
void DraftOrderChooseStyle(int style);
// A click on grid cell (row = pick slot, col = round); headers do nothing.
void DraftOrderGridClick(int row, int col);
// Tools menu.
void DraftOrderClear();
void DraftOrderRandom();
// "View/Print Draft Grid": writes the report file and shows it.
void DraftOrderPrint();
// "Ok": writes the draft state.
void DraftOrderOk();

// Record 1 of the league folder's draft log (the state only, not the round texts), written as
// one save. False when the file could not be written: the record is as it was, memory is read
// from it again, and the user is told which file and why (by the outer save when the write is
// part of one).
void ReadDraftStateRecord();
[[nodiscard]] bool WriteDraftStateRecord();

}  // namespace gv

#pragma once
// What the game screen's side panels keep between draws: the grids they fill (the window
// paints them from here) and the marks that keep one draw per clock value.
#include "display/DisplayState.h"
#include "platform/OneBased.h"

namespace gv {

struct SidePanelState {
  // The "Use" tab's usage meters: side 1 (the visitor) and side 2 (home).
  OneBased<DisplayGrid, 2> UsageGrids;
};
extern SidePanelState SidePanels;

}  // namespace gv

#pragma once
// The second-monitor window: beside the game window, a live box score of the game, both
// teams' offensive and defensive lineups with a rating per player, their logos and records.
// Its controls are plain data (DualMonitorForm: places, fonts, captions; the four grids and
// the box text below); the window draws them. Writing the box score changes no game value
// and no report file: the box writers' side effects are made on copies that are given back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "platform/ControlModel.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr const char* DualMonitorWindowName = "FbDualMonitor";
// The window's size when none is stored, in twips.
inline constexpr int32_t DualMonitorDefaultWidth = 16000;
inline constexpr int32_t DualMonitorDefaultHeight = 11000;
// The settings byte that marks the size defaults as written, and its mark ("c").
inline constexpr int DualMonitorSizeMarkerByte = 539;
inline constexpr uint8_t DualMonitorSizeMarker = 99;

struct DualMonitorState {
  // The window's size in twips (the window reports a size changed by hand here).
  double WindowWidth = DualMonitorDefaultWidth;
  double WindowHeight = DualMonitorDefaultHeight;
  double ScaleX = 1, ScaleY = 1;
  std::string Caption;
  // The grids: index = side (1 visitors, 2 home).
  OneBased<DisplayGrid, 2> OffenseGrids, DefenseGrids;
  // The roster slot shown on each lineup row 1..11 of each grid, 0 none.
  OneBased<OneBased<int32_t, 11>, 2> OffenseRowPlayers, DefenseRowPlayers;
  // The box score's lines as printed on BoxPicture (each a blank and the report line).
  std::vector<std::string> BoxLines;
};
extern DualMonitorState DualMonitor;

// The window's controls: BoxPicture, OffenseLineupGrid(1..2), DefenseLineupGrid(1..2),
// RecordLabel(1..2), TeamImage(1..2).
extern ControlModel DualMonitorForm;

// The window's load: the size defaults are written once (marker byte 539), a stored size
// below 1000 twips is replaced by the default, and the window takes that size.
void LoadDualMonitor();
// Refreshes the whole window.
void DualDisplay();
// The rating a lineup row shows: "10+" above 10, halves as "7.5".
std::string LineupRatingText(double rating);
// A click on row `row` of a lineup grid of side `side`: opens the player's statistics
// window for that row's player (not for the header row, nor when it is not this computer's
// turn, nor in the play clock's last ten seconds).
void DualMonitorGridClick(bool offense, int side, int row);
// The game refresh's second window: shown (the window's opening fills it through DualDisplay)
// or hidden.
void ServeDualMonitor(bool show);
// How the windows layer hides the window; installed once when the windows register (it
// outlives every reset of the program's state). Default: nothing.
void SetDualMonitorHider(std::function<void()> hide);

// The window closed by the user: the setting is switched off and saved.
void CloseDualMonitor();

}  // namespace gv

#pragma once
// What the game screen's side panels keep between draws: the grids they fill (the window
// paints them from here) and the marks that keep one draw per clock value.
#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "platform/OneBased.h"

namespace gv {

// A panel printed line by line in a fixed-pitch font, one line under the other from its top:
// each line's left edge in twips and its text (character columns count from 0).
struct PanelLine {
  double Left = 0;
  std::string Text;
  bool operator==(const PanelLine&) const = default;
};
struct PrintedPanel {
  std::string FontName;
  double FontSize = 0;
  double Top = 0;  // twips: where the first line is printed
  std::vector<PanelLine> Lines;
};

struct SidePanelState {
  // The "Use" tab's usage meters: side 1 (the visitor) and side 2 (home).
  OneBased<DisplayGrid, 2> UsageGrids;
  // The "YTD" tab's season comparison grids: side 1 and side 2.
  OneBased<DisplayGrid, 2> YtdGrids;
  // The "Sct" tab's scouting grid.
  DisplayGrid ScoutGrid;
  // 1 while the previous play's video is replayed on demand.
  int32_t ReplayingPreviousPlay = 0;
  // The quarter clock (seconds left) at the highlight box's last pass.
  int32_t HighlightClockMark = 0;
  // The "Box" tab's comparison of this game's team statistics.
  PrintedPanel GameStats;
  // The recent-plays panel.
  PrintedPanel RecentPlays;
};
extern SidePanelState SidePanels;

}  // namespace gv

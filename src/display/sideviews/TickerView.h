#pragma once
// The ten-minute ticker window's list: the other games of this week as they stood at the
// moment of the current quarter this game has reached, from the snapshots the scores ticker
// last read.
#include <string>
#include <vector>

namespace gv {

struct TickerViewState {
  // The list's lines (each listed game and, after every fifth, a blank separator line).
  std::vector<std::string> Items;
  // The hidden label's text: the same games, each ended by carriage returns.
  std::string LabelText;
  // The week of the scheduled game being played, as the list last read it.
  int CurrentScheduleWeek = 0;
};
extern TickerViewState TickerView;

// Rebuilds the list (the window's activation and "Refresh").
void DisplayTicker2011();

}  // namespace gv

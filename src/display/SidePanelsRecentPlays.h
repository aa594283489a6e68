#pragma once
// The recent-plays panel beside the play box: the last play's narration, the recent play log
// or the two teams compared, printed in a fixed-pitch font.
#include <string>

namespace gv {

// "m:ss" of a time of possession in seconds (754 reads "12:34").
std::string RecentPlaysClockText(double seconds);

// Prints the panel for the settings' PlayLogPrintStyle into SidePanels.RecentPlays.
void DisplayRecentPlaysPanel();

}  // namespace gv

#pragma once
// The recent-plays panel beside the play box: the last play's narration, the recent play log
// or the two teams compared, printed in a fixed-pitch font; and the highlight box, which now
// and then refreshes the scores ticker.
#include <string>

namespace gv {

// "m:ss" of a time of possession in seconds (754 reads "12:34").
std::string RecentPlaysClockText(double seconds);

// Prints the panel for the settings' PlayLogPrintStyle into SidePanels.RecentPlays.
void DisplayRecentPlaysPanel();

// Runs at every screen refresh, at most once per clock value: one pass in ten (a presentation
// draw) refreshes the scores ticker of a scheduled league game when the league keeps one.
void DisplayHighlightBox();

}  // namespace gv

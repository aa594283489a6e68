#pragma once
// Choosing the active league folder: the league-folder window's state and commands, the main
// screen's recent-league list, clearing that list and the season folder names.
#include <string>

namespace gv {

// Fills the season folder names and the main window's hidden season list (once per run,
// from the news page).
void SetOpeningSeasonList();
// A click on entry `entry` (from 1) of the main screen's recent-league list.
void ClickMainRecentList(int entry);
// The Utilities item "Clear List Of Recent Seasons".
void ClearRecentSeasonList();

}  // namespace gv

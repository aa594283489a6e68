#pragma once
// The information tabs of the game window: their captions, which panels each tab shows, and
// the refresh of the panel on the tab now current.
#include <string>

namespace gv {

// The captions of the information tabs 0..8.
inline constexpr const char* InfoTabCaptions[9] = {"Play", "Line", "Box", "Stat", "Use", "Out", "Man", "YTD", "Sct"};

// Redraws the statistics panel of the current tab, the player markers and the meters
// (nothing while the window is hidden or the game is instant).
void RefreshInfoTabs();
// Shows the panels of information tab `tab` (0..8) and hides those of the other tabs.
void ShowInfoTabPanels(int tab);
// The caption of the information tab now current ("" none).
std::string CurrentInfoTabCaption();

}  // namespace gv

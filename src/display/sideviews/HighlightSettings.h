#pragma once
// The settings of the box score's non-scoring highlights: which long gains, losses, returns
// and turnovers count as highlights. Five pick lists store their position at once; the three
// switches are stored only by "Ok", which also saves the settings file.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* HighlightSettingsWindowName = "FbHighlightSettings";
inline constexpr const char* HighlightSettingsCaption = "Non-Scoring Play Highlight Settings";
inline constexpr int HighlightListCount = 5;
inline constexpr int HighlightCheckCount = 3;

// List `list` (1..5: rushing gains, rushing losses, pass plays, punt returns, kick returns):
// its frame caption and its items in the order of their stored positions.
std::string HighlightListCaption(int list);
const std::vector<std::string>& HighlightListItems(int list);
// Check box `check` (1..3: interceptions, lost fumbles, 4th down attempts): its caption.
std::string HighlightCheckCaption(int check);

// The stored position of a list (clamped to its items) and the stored switch of a box.
int HighlightListPosition(int list);
bool HighlightCheckValue(int check);
// A click in a list stores its position at once (in memory).
void HighlightListClick(int list, int position);
// "Ok": the switches are stored and the settings file saved.
void HighlightSettingsOk(bool interceptions, bool lostFumbles, bool fourthDownAttempts);

}  // namespace gv

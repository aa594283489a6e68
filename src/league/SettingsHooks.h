#pragma once
// Services of other parts of the program that the settings start-up calls. Each is declared
// here with the least it must do for the settings; until its owner is built, the plain
// default in SettingsHooks.cpp stands in for it. The owner replaces a default by moving the
// definition into its own area (and deleting it here); callers do not change.
#include <array>
#include <cstdint>
#include <string>

namespace gv {

// The sound table file under the data drive: "...\footballSounds" + edition year + ".dat".
// The table itself (SoundTable) and its defaults (DefaultSounds) are in league/SoundTable.h.
std::string SoundTableFilePath();

// Reads the lists fictional teams and players are made from (creating the list files when
// missing). For now the city list of leaguetools/FictionNames.h; the college and player-name
// lists join it with the fictional players.
void LoadFictionNameLists();

// Twips in one screen pixel at 96 dpi: the one conversion between the windows' design units
// and the screen.
inline constexpr double TwipsPerPixel = 15;

// The size of the screen the windows are shown on, in twips.
// The windows layer writes the real size at start-up; until then (and without a display)
// a 1920 x 1080 screen is assumed.
struct ScreenMetricsState {
  int WidthTwips = static_cast<int>(1920 * TwipsPerPixel);
  int HeightTwips = static_cast<int>(1080 * TwipsPerPixel);
};
extern ScreenMetricsState ScreenMetrics;

}  // namespace gv

#pragma once
// The sound table's file and the screen measures that the settings' start-up and the windows
// share.
#include <array>
#include <cstdint>
#include <string>

namespace gv {

// The sound table file under the data drive: "...\footballSounds" + edition year + ".dat".
// The table itself (SoundTable) and its defaults (DefaultSounds) are in league/SoundTable.h.
std::string SoundTableFilePath();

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

#pragma once
// The encyclopedia window's layout at load, in twips: the window is drawn for a design size
// of 16000 x 10620 and scaled as a whole to 0.9 of the screen's height, keeping its
// proportions. The window converts the result to pixels once; it is not laid out again.
#include <map>
#include <string>

namespace gv {

inline constexpr double EncyclopediaDesignWidth = 16000;
inline constexpr double EncyclopediaDesignHeight = 10620;

// One control's place: inside its Parent (a frame's name) or the window when Parent is empty.
struct EncyclopediaBox {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double FontSize = 0;  // points
  std::string Parent;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};

struct EncyclopediaLayoutState {
  double WidthTwips = EncyclopediaDesignWidth;
  double HeightTwips = EncyclopediaDesignHeight;
  double ScaleX = 1, ScaleY = 1;
  // By control name: "EncTab", "Grid", "Frame1", "NAMEText", "ABBREVText(3)", "RecordGrid(4)" ...
  std::map<std::string, EncyclopediaBox> Controls;
};

extern EncyclopediaLayoutState EncyclopediaLayout;

// Lays the window out for the screen of ScreenMetrics; the grid's column scale follows the
// width it gives.
void ResizeFbEncyclopedia();

}  // namespace gv

#include "league/WindowLook.h"

#include <algorithm>

#include "league/SettingsHooks.h"

namespace gv {

WindowLookState WindowLook;

namespace {

// Room kept free above and below a window sized from the screen: the title bar and border the
// desktop draws around it (40 pixels). A window that would leave less is made that much
// shorter, in its design's proportions.
constexpr double LoadSizingChromeTwips = 40 * TwipsPerPixel;

// Makes `sizing` at most `tallest` twips high, in its own proportions.
void CapHeight(WindowSizing& sizing, double designWidth, double designHeight, double tallest) {
  if (tallest <= 0 || sizing.Height <= tallest) return;
  sizing.Height = tallest;
  sizing.Width = tallest * designWidth / designHeight;
  sizing.ScaleX = sizing.Width / designWidth;
  sizing.ScaleY = sizing.Height / designHeight;
  WindowLook.LayoutScaleX = sizing.ScaleX;
  WindowLook.LayoutScaleY = sizing.ScaleY;
}

}  // namespace

WindowSizing SizeWindowAtLoad(double designWidth, double designHeight, double factor, double cap) {
  WindowSizing sizing{designWidth, designHeight, 1, 1};
  if (designWidth <= 0 || designHeight <= 0) return sizing;
  double ratio = WindowLook.ScreenAspectRatio;
  if (ratio <= 0 && ScreenMetrics.HeightTwips > 0)
    ratio = static_cast<double>(ScreenMetrics.WidthTwips) / ScreenMetrics.HeightTwips;
  if (ratio <= 0) return sizing;
  const double designRatio = designWidth / designHeight;
  sizing.Width = ScreenMetrics.WidthTwips * std::min(cap, designRatio / ratio * factor);
  sizing.Height = sizing.Width / designRatio;
  sizing.ScaleX = sizing.Width / designWidth;
  sizing.ScaleY = sizing.Height / designHeight;
  WindowLook.LayoutScaleX = sizing.ScaleX;
  WindowLook.LayoutScaleY = sizing.ScaleY;
  // A window as tall as the screen would put its title bar or its bottom row off it: keep the
  // whole window, frame included, on the screen.
  CapHeight(sizing, designWidth, designHeight, ScreenMetrics.HeightTwips - LoadSizingChromeTwips);
  return sizing;
}

WindowSizing SizeWindowWithMenuBarAtLoad(double designWidth, double designHeight, double factor, double cap,
                                        double menuBarTwips) {
  WindowSizing sizing = SizeWindowAtLoad(designWidth, designHeight, factor, cap);
  if (designWidth > 0 && designHeight > 0)
    CapHeight(sizing, designWidth, designHeight, ScreenMetrics.HeightTwips - LoadSizingChromeTwips - menuBarTwips);
  return sizing;
}

}  // namespace gv

#pragma once
// What every window sizes and colours itself by: the screen's measures, the layout scales of the
// window loading now, the main buttons' back colour that grids' headers take, and the main
// window's product picture as last laid out. The main window's layout sets them
// (mainwindow/MainLayout.h); each window reads them when it loads.
#include <cstdint>

namespace gv {

// A colour as 0xRRGGBB.
constexpr uint32_t RgbColor(int red, int green, int blue) {
  return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | static_cast<uint32_t>(blue);
}
inline constexpr uint32_t WhiteColor = RgbColor(255, 255, 255);
inline constexpr uint32_t BlackColor = RgbColor(0, 0, 0);
// The main buttons' back colour in the window's design: dark green.
inline constexpr uint32_t MainCommandDesignBackColor = RgbColor(0, 64, 0);

struct WindowLookState {
  // ---- Screen measures (every window sizes itself from the ratio when it loads) ----
  int ScreenPixelWidth = 0;
  int ScreenPixelHeight = 0;
  double ScreenAspectRatio = 0;  // width / height; 0 until the first layout

  // ---- Layout scales (the main window's, and each window's own while it loads) ----
  double LayoutScaleX = 1;
  double LayoutScaleY = 1;

  // The main buttons' normal back colour, the one their highlight returns to.
  uint32_t MainCommandBackColor = MainCommandDesignBackColor;

  // The main window's product picture as its last layout placed it, in twips; 0 before the
  // first layout.
  double ProductPictureWidth = 0;
  double ProductPictureHeight = 0;
};

extern WindowLookState WindowLook;

// The size a window takes when it loads, from its design size, its own factor and cap:
// width = screen width x min(cap, design ratio / ScreenAspectRatio x factor), height = width /
// design ratio. Sets LayoutScaleX/Y to the new size over the design size, by which the window
// multiplies its controls' lefts and widths (X) and tops, heights and font sizes (Y).
struct WindowSizing {
  double Width = 0;
  double Height = 0;
  double ScaleX = 1;
  double ScaleY = 1;
};
WindowSizing SizeWindowAtLoad(double designWidth, double designHeight, double factor, double cap);

// SizeWindowAtLoad, then made shorter (in the design's proportions) until the window with its
// menu bar of `menuBarTwips` and the desktop's frame fits the screen's height.
WindowSizing SizeWindowWithMenuBarAtLoad(double designWidth, double designHeight, double factor, double cap,
                                        double menuBarTwips);

}  // namespace gv

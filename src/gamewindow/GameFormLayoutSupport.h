#pragma once
// Small helpers shared by the game window's layout files: the window's size and scales, the
// strip and band heights, and the writes of a control's rectangle and font.
#include <string>

#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "mainwindow/MainLayout.h"

namespace gv::gameformlayout {

inline double W() { return GameWindow.GameFormWidthTwips; }
inline double H() { return GameWindow.GameFormHeightTwips; }
inline double SX() { return GameFormScaleX(); }
inline double SY() { return GameFormScaleY(); }
// The layout runs only for a window at least 1000 twips each way.
inline bool WindowLaidOut() { return W() >= 1000 && H() >= 1000; }
// The top strip's height and the band's (play-by-play, play-calling panel and tabs).
inline double StripHeight() { return 782 * SY(); }
inline double BandHeight() { return (H() - StripHeight() - 150 * SY()) / 2; }

// A control of the window; one the model does not have yet is made hidden (the layout sizes
// what exists and shows nothing new).
inline FormControl& Ctl(const std::string& name, int index = 0) {
  const bool known = GameForm.Has(name, index);
  FormControl& c = GameForm.At(name, index);
  if (!known) c.Visible = false;
  return c;
}
inline void SetRect(FormControl& c, double left, double top, double width, double height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}
inline void SetSize(FormControl& c, double width, double height) {
  c.Width = width;
  c.Height = height;
}
// A design font size in points, scaled down the window.
inline void SetFont(FormControl& c, double points) { c.FontSize = points * SY(); }
inline double RightOf(const FormControl& c) { return c.Left + c.Width; }
inline double BottomOf(const FormControl& c) { return c.Top + c.Height; }
// Centred on another control's middle height.
inline double CentredOn(const FormControl& on, double ownHeight) { return on.Top + on.Height / 2 - ownHeight / 2; }

}  // namespace gv::gameformlayout

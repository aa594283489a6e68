/*
 * Leaves the sizing to SizeWindowAtLoad and multiplies the form's stored geometry in place, so a
 * second ScaleControls call would scale it again.
 */
#include "leaguetools/WindowFit.h"

namespace gv {

WindowSizing FitWindowToScreen(double designWidth, double designHeight, double k, double cap) {
  return SizeWindowAtLoad(designWidth, designHeight, k, cap);
}

void ScaleControls(ControlModel& form, const WindowSizing& sizing, double designFontPoints) {
  for (const auto& [key, control] : form.Controls()) {
    FormControl& c = form.At(key.first, key.second);
    c.Left *= sizing.ScaleX;
    c.Width *= sizing.ScaleX;
    c.Top *= sizing.ScaleY;
    c.Height *= sizing.ScaleY;
    // Size 0 with 8 design points and ScaleY 1.5 gives 12.
    c.FontSize = (c.FontSize > 0 ? c.FontSize : designFontPoints) * sizing.ScaleY;
  }
}

}  // namespace gv

#pragma once
// How the league-tool windows fit themselves to the screen when they load: the window keeps
// its design shape at a width of the screen's width times the smaller of a cap (0.95 unless
// the window says otherwise) and k times its design shape over the screen's
// (ScreenAspectRatio); every control's left and width follow the width factor, its top,
// height and font size the height factor.
#include "league/WindowLook.h"
#include "platform/ControlModel.h"

namespace gv {

inline constexpr double WindowFitCap = 0.95;

// The window's fitted size (twips) and its two factors.
WindowSizing FitWindowToScreen(double designWidth, double designHeight, double k, double cap = WindowFitCap);

// Scales every control of `form` by the factors (fonts of size 0 take `designFontPoints`
// first, so every control ends with a font size).
void ScaleControls(ControlModel& form, const WindowSizing& sizing, double designFontPoints);

}  // namespace gv

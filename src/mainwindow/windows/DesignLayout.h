#pragma once
// Placing a window's controls from its design: each control's rectangle is given in twips of
// the design and is scaled to the window's size, with its font, when the window loads.
#include <span>

class QWidget;

namespace gv {

struct DesignRect {
  const char* name;  // the control's object name (a direct child of the window)
  int left, top, width, height;
};

// Places each named control scaled by scaleX and scaleY, in pixels, with its font at
// fontPoints x scaleY. `keepsDesign` stays at its design place, size and font; `keepsHeight`
// keeps its design height. A name with no control is skipped.
void PlaceDesignControls(QWidget& window, std::span<const DesignRect> design, double scaleX, double scaleY,
                         double fontPoints, const QWidget* keepsDesign = nullptr,
                         const QWidget* keepsHeight = nullptr);

// Sizes the window by the load-time sizing rule (SizeWindowAtLoad) and places its controls.
void SizeAndPlaceDesignControls(QWidget& window, std::span<const DesignRect> design, double designWidth,
                                double designHeight, double factor, double cap, double fontPoints);

}  // namespace gv

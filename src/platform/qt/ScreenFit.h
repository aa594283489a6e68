#pragma once
// Keeping the program's windows on the screen: every top-level window opens inside the part of
// the screen the desktop leaves free (ScreenMetrics), frame and title bar included, and a window
// larger than that part is scaled down to it.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace gv {

// The free part of the screen in pixels: its size is ScreenMetrics', its top-left corner the
// one set here (the desktop's panels may take the screen's left or top edge).
QRect ScreenArea();
void SetScreenAreaOrigin(QPoint topLeft);

// The window's outer rectangle, frame and title bar included, as the desktop has drawn it.
// QWidget::frameGeometry() keeps the frame it read when the window last moved or changed size,
// which on a busy desktop can be while the desktop's frame was still 1x1 (margins of minus the
// window's width), and stays so: the margins are read again from the window's handle.
QRect WindowFrame(const QWidget& window);

// The frame the desktop draws around `window`: room for a title bar of 32 pixels, a border of
// 4 and a bottom edge of 8, or the real frame where that is thicker. None for a frameless window.
QMargins WindowFrameMargins(const QWidget& window);

// The largest size in the proportions of `design` whose framed window takes at most `share` of
// the screen area's width and height.
QSize ScaledToScreen(QSize design, double share = 1.0);
// Sizes a window from its design size: its width is the screen's times the smaller of `cap` and
// `factor` times the ratio of the design's aspect to the screen's, and its height keeps the
// design's aspect. Never smaller than the design (nor its layout's minimum), never larger than
// the screen.
void SizeFromDesign(QWidget& window, QSize design, double factor, double cap);

// Where a window goes in `area`: its client size, shrunk in its proportions when the framed
// window would not fit, and the point to hand to QWidget::move. `frame` is the frame the
// window has or will have; `at` its corner as Qt reports it, used only when `placed` (a
// window never placed is centred). `clientCornerMoves` says that move() will place the client
// area rather than the frame: so it does for a window already created whose frame the desktop
// has not reported yet, and a desktop then draws the title bar above the point asked for.
struct WindowPlacement {
  QSize size;
  QPoint moveTo;
};
WindowPlacement PlaceWindowInArea(const QRect& area, QSize size, const QMargins& frame, bool placed, QPoint at,
                                  bool clientCornerMoves);

// Shrinks `window` (in its own proportions) when its frame does not fit the screen area, then
// moves it inside: a window not yet placed is centred on the area, one already placed is moved
// the least way in.
void FitWindowOnScreen(QWidget& window);

// From now on every top-level window is fitted as it is shown (menus, tool tips and other
// pop-ups are left to Qt). RemoveScreenFit stops it.
void InstallScreenFit();
void RemoveScreenFit();

}  // namespace gv

#pragma once
// Load-time sizing for a window that puts a menu bar of its own above the area it is sized for.
#include "mainwindow/MainLayout.h"

namespace gv {

// SizeWindowAtLoad, then made shorter (in the design's proportions) until the window with its
// menu bar of `menuBarTwips` and the desktop's frame fits the screen's height.
WindowSizing SizeWindowWithMenuBarAtLoad(double designWidth, double designHeight, double factor, double cap,
                                        double menuBarTwips);

}  // namespace gv

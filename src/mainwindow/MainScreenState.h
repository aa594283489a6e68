#pragma once
// State of the main window's news page that other parts of the program set.

namespace gv {

struct MainScreenState {
  // Set while the news page may be kept as drawn; cleared to have it rebuilt at the next paint.
  bool SkipNewsRebuild = false;
};

extern MainScreenState MainScreen;

}  // namespace gv

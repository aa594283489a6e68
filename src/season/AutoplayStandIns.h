#pragma once
// Stand-ins the unattended run calls until the subsystems behind them are built. Each keeps
// the call in its place and does only what the run needs without a display.
namespace gv {

// The box score of the game in progress, in the game window's box view (the Live tab's
// "Box"). Until that view is built the request is only recorded (OpenedWindowRequests).
void AutoplayBoxScoreView();

}  // namespace gv

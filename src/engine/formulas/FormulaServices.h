#pragma once
// Services of other parts of the game that the scrimmage-play formulas call, each declared
// with the least the formulas rely on. Until its owner is built, the plain default in
// FormulaServices.cpp stands in for it; the owner replaces a default by moving the
// definition into its own area, so the formulas do not change.

namespace gv {

// ComputeCoverageCushion: engine/SnapPreparation.h.

// Sends FatigueMeter and FatigueMeterStart of both sides (100 roster slots each) to the
// internet client, which replaces its own meters with them.
// Default until internet games send their messages: sends nothing.
void SendFatigueMeter();

}  // namespace gv

#pragma once
// Services of other parts of the game that the scrimmage-play formulas call, each declared
// with the least the formulas rely on. Until its owner is built, the plain default in
// FormulaServices.cpp stands in for it; the owner replaces a default by moving the
// definition into its own area, so the formulas do not change.

namespace gv {

// Sets Game.CoverageCushion (-5 tight .. 5 loose) and the target's coverage depth from the
// defence's coverage call.
// Default until the pre-snap match-ups are built: the cushion is 0 (normal depth).
void ComputeCoverageCushion();

// Sends FatigueMeter and FatigueMeterStart of both sides (100 roster slots each) to the
// internet client, which replaces its own meters with them.
// Default until internet play is built: sends nothing.
void SendFatigueMeter();

}  // namespace gv

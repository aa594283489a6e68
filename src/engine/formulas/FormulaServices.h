#pragma once
// Services of other parts of the game that the scrimmage-play formulas call, each declared
// with the least the formulas rely on; the owner defines it in its own area, so the formulas
// do not change.

namespace gv {

// ComputeCoverageCushion: engine/SnapPreparation.h.

}  // namespace gv

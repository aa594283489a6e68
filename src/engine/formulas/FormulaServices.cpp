// The plain defaults of the services the formulas call (see FormulaServices.h).
#include "engine/formulas/FormulaServices.h"

#include "engine/GameState.h"

namespace gv {

void ComputeCoverageCushion() { Game.CoverageCushion = 0; }

void SendFatigueMeter() {}

}  // namespace gv

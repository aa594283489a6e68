// The plain defaults of the services the formulas call (see FormulaServices.h).
#include "engine/formulas/FormulaServices.h"

#include "engine/GameState.h"

namespace gv {

void SendFatigueMeter() {}

}  // namespace gv

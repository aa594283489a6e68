// The run and receiving figures of the players of the game slots, recomputed at the end of
// every team load. Not built yet: the figures stay as they are.
#include "league/TeamLoadRules.h"

namespace gv {

void ComputeRunAndReceivingFigures() {}

}  // namespace gv

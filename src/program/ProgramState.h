#pragma once

// The composition root: the one place that knows every program-wide state of every layer.

#include "league/ProgramState.h"

namespace gv {

// Returns every program-wide state struct to its start-up value (each test starts here).
void ResetProgramState();

}  // namespace gv

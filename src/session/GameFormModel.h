#pragma once
// The game window's controls as plain data (see platform/ControlModel.h): the game window's
// routines write it, the window paints it, tests read it.
#include "platform/ControlModel.h"

namespace gv {

extern ControlModel GameForm;

}  // namespace gv

#include "gamewindow/GameFormModel.h"

namespace gv {

ControlModel GameForm;

}  // namespace gv

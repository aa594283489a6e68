#include "session/GameFormModel.h"

namespace gv {

ControlModel GameForm;

}  // namespace gv

#include "session/DisplayState.h"

namespace gv {

DisplayState Display;

}  // namespace gv

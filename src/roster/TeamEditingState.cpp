#include "roster/TeamEditingState.h"

namespace gv {

TeamEditingState TeamEditing;

}  // namespace gv

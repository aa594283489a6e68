#include "session/OffensePanelState.h"

namespace gv {

OffensePanelState OffensePanel;

}  // namespace gv

#include "gamewindow/OffensePanelState.h"

namespace gv {

OffensePanelState OffensePanel;

}  // namespace gv

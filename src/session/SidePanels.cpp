#include "session/SidePanels.h"

namespace gv {

SidePanelState SidePanels;

}  // namespace gv

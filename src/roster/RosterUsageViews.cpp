// The usage-penalty views of the roster grid: how far each ball carrier, receiver, passer,
// returner, punter and kicker stands from his next usage penalty.
#include "roster/RosterTabs.h"

namespace gv {

const RosterView* UsageViewOf(const std::string& /*caption*/) { return nullptr; }

}  // namespace gv

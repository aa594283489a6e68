// Team presentation lookups the team load calls. Not built yet.
#include "league/TeamLoadRules.h"

namespace gv {

// The home stadium of a college team without one. Not built yet: the stadium stays as read.
void AssignCollegeStadium() {}

}  // namespace gv

// The plain defaults of the services the team load calls (see TeamLoadServices.h). Each
// stands until the part of the program that owns the service is built.
#include "league/TeamLoadServices.h"

namespace gv {

void ApplyTeamHistoryRates() {}

}  // namespace gv

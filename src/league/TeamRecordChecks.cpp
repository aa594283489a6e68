// Checks of a freshly read team record. Not built yet: the record stays as read.
#include "league/TeamLoadRules.h"

namespace gv {

// Contact fields of teams never saved by the team editor, blank abbreviations, team types.
void ValidateTeamRecord() {}

}  // namespace gv

#include "stats/StandingsState.h"

namespace gv {

StandingsState Standings;

}  // namespace gv

#include "league/LineupWorkState.h"

namespace gv {

LineupWorkState Lineup;

}  // namespace gv

#include "league/LeagueState.h"

namespace gv {

LeagueState League;

}  // namespace gv

#include "stats/PlayStatsState.h"

namespace gv {

PlayStatsState PlayStats;
StatsHooks StatsServices;

StatsHooks::StatsHooks() : BuildStarPlayerNotes([] {}), UpdateNowPlayingBox([] {}) {}

}  // namespace gv

#include "stats/PlayStatsState.h"

namespace gv {

PlayStatsState PlayStats;
StatsHooks StatsServices;

StatsHooks::StatsHooks() : UpdateNowPlayingBox([] {}) {}

}  // namespace gv

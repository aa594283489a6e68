#include "stats/PlayStatsState.h"

#include "display/sideviews/NowPlayingBox.h"

namespace gv {

PlayStatsState PlayStats;
StatsHooks StatsServices;

StatsHooks::StatsHooks() : UpdateNowPlayingBox([] { gv::UpdateNowPlayingBox(); }) {}

}  // namespace gv

/*
 * Defines the shared statistics state and hooks; the default hook fetches the current game screen
 * at each call.
 */
#include "stats/PlayStatsState.h"

#include "session/GameScreen.h"

namespace gv {

PlayStatsState PlayStats;
StatsHooks StatsServices;

StatsHooks::StatsHooks() : UpdateNowPlayingBox([] { CurrentGameScreen().UpdateNowPlayingBox(); }) {}

}  // namespace gv

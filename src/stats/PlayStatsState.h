#pragma once
// What the per-play statistics keep beside the game state: the program-wide stat-check
// counters of the data-production tools, the spare statistics lines that take what is
// addressed to no player, the internet host's statistics message, and the calls to the
// parts of the program that are built elsewhere.
#include <cstdint>
#include <functional>
#include <string>

#include "league/PlayerRecords.h"

namespace gv {

struct PlayStatsState {
  // ---- Stat-check counters (across games; the data-production tools show and reset them) ----
  int32_t StatCheckPlays = 0;
  int32_t StatCheckRuns = 0;
  int32_t StatCheckPasses = 0;
  int32_t StatCheckShotgunPlays = 0;
  int32_t StatCheckShotgunRuns = 0;
  int32_t StatCheckShotgunPasses = 0;

  // ---- Spare lines ----
  // A statistic addressed to roster slot 0 (a play that names no tackler, a blocked punt's
  // fumble) lands here: it belongs to no player and is never saved or shown.
  PlayerSeasonStats SpareStatLine;
  PlayerExtraStats SpareExtraLine;
  PlayerStatArrays SpareArrayLine;
  PlayerTraits SpareTraits;

  // ---- Internet host ----
  // The snap's sides, formations and the two lineups' roster slots, one byte each, for the
  // statistics update the host sends to its peer.
  std::string UpdateMessage;
};

extern PlayStatsState PlayStats;

// The calls the play statistics make into parts of the program that are not built here.
// Defaults do nothing; tests may script them to see what was asked for.
struct StatsHooks {
  // The autoplay window's now-playing box, when it shows the game being played.
  std::function<void()> UpdateNowPlayingBox;

  StatsHooks();
};

extern StatsHooks StatsServices;

}  // namespace gv

#pragma once
// The statistics lines the play booking adds into, by side and roster slot. A side or slot
// outside the tables (roster slot 0 is "no player") gives the spare line, so a booking never
// writes past a table and never credits a real player by accident; a booking of a place no
// player of the team fills goes to its stand-in (league/StandIns.h). Adds into byte and
// 16-bit fields stop at the field's ends instead of wrapping.
#include <algorithm>
#include <cstdint>

#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "platform/Numbers.h"
#include "stats/PlayStatsState.h"

namespace gv::stats {

inline bool IsSide(int side) { return side == 1 || side == 2; }
inline bool IsPlayer(int p) { return p >= 1 && p <= RosterSize; }
inline int Other(int side) { return side == 1 ? 2 : 1; }

// The game line (set 3) of a player.
inline PlayerSeasonStats& GameLine(int side, int p) {
  p = BookedPlayer(side, p);
  if (!IsSide(side) || !IsPlayer(p)) return PlayStats.SpareStatLine;
  return League.SlotPlayerStats[GameStatSet][side][p];
}
inline PlayerExtraStats& ExtraLine(int set, int side, int p) {
  if ((set != ReplayStatSet && set != GameStatSet) || !IsSide(side) || !IsPlayer(p)) return PlayStats.SpareExtraLine;
  return League.SlotPlayerExtraStats[set][side][p];
}
inline PlayerStatArrays& ArrayLine(int set, int side, int p) {
  if ((set != ReplayStatSet && set != GameStatSet) || !IsSide(side) || !IsPlayer(p)) return PlayStats.SpareArrayLine;
  return League.SlotPlayerStatArrays[set][side][p];
}
inline PlayerTraits& TraitsOf(int side, int p) {
  if (!IsSide(side) || !IsPlayer(p)) return PlayStats.SpareTraits;
  return League.SlotPlayerTraits[side][p];
}

inline void Add(uint8_t& field, long long v) { field = ToByte(static_cast<long long>(field) + v); }
inline void Add(int16_t& field, long long v) { field = ToInt16(static_cast<long long>(field) + v); }
// A long raised to the gain when the gain is greater.
inline void Raise(int16_t& field, long long v) { if (v > field) field = ToInt16(v); }
// Tackles stop at 250.
inline void AddTackle(uint8_t& tackles) { tackles = static_cast<uint8_t>(std::min(250, tackles + 1)); }

}  // namespace gv::stats

#pragma once
// The small readings every formula shares: the two sides of the snap, a roster slot that may
// be empty, a player's statistics line, and the league's tables for reading.
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"

namespace gv {

// A side number outside 1..SideCount (0 before the game's sides are set) reads as the
// fallback; the play-analysis bench plays its offence and defence as sides 3 and 4.
inline int SideOr(int side, int fallback) { return side >= 1 && side <= SideCount ? side : fallback; }
inline int OffSide() { return SideOr(Game.OffenseSide, 1); }
inline int DefSide() { return SideOr(Game.DefenseSide, 2); }
inline bool SessionActive() { return Session.GameSessionActive == "Y"; }
// A roster slot outside 1..RosterSize reads as no player (0).
inline int InRoster(int p) { return p >= 1 && p <= RosterSize ? p : 0; }
// The statistics line of a set; no player (0) reads as an empty line.
inline const PlayerSeasonStats& LineOf(int set, int side, int p) {
  static const PlayerSeasonStats none{};
  return p == 0 ? none : League.SlotPlayerStats[set][side][p];
}

}  // namespace gv

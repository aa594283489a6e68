#pragma once
// Small readings every kick play and its injury checks share: a one-in-n draw, the speed and
// manual-entry switches, a seam called only when installed, the game line of a player and the
// texts of the injury report lines.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameState.h"
#include "gamewindow/GameWindowState.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv::kick {

inline bool OneIn(int32_t n) { return RandomRoll(n) == 1; }
inline bool Instant() { return Game.InstantGame == "Y"; }
inline bool ManualOn() { return ManualEntry.ManualEntryOn == 1; }
inline void Call(const std::function<void()>& hook) {
  if (hook) hook();
}
inline PlayerSeasonStats& GameLine(int side, int p) { return League.SlotPlayerStats[GameStatSet][side][p]; }
inline std::string Abbreviation(int side) { return PadField(League.SlotTeam[side].Abbreviation, 3); }
inline std::string Quarter() { return Trim(Str(static_cast<long long>(Game.GameQuarter))); }
// The clock of the report lines: the last 6 characters of PlayTimeText, blanks before it.
inline std::string Clock6() { return Right(Space(6) + Game.PlayTimeText, 6); }

}  // namespace gv::kick

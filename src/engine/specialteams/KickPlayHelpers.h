#pragma once
// Small readings every kick play and its injury checks share: a one-in-n draw, the speed and
// manual-entry switches, a seam called only when installed, the game line of a player and the
// texts of the injury report lines.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "session/GameWindowState.h"
#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv::kick {

inline bool OneIn(int32_t n) { return RandomRoll(n) == 1; }
inline bool Instant() { return Game.InstantGame == "Y"; }
inline void Call(const std::function<void()>& hook) {
  if (hook) hook();
}
inline PlayerSeasonStats& GameLine(int side, int p) {
  return League.SlotPlayerStats[GameStatSet][side][BookedPlayer(side, p)];
}
inline std::string Abbreviation(int side) { return PadField(League.SlotTeam[side].Abbreviation, 3); }
inline std::string Quarter() { return Trim(Str(static_cast<long long>(Game.GameQuarter))); }
// A player who took part in the play has played the game.
inline void MarkPlayed(int side, int p) {
  if (InRoster(p)) GameLine(side, p).Games = 1;
}
// The side's time of possession this game (a scratch value for a slot without a team).
inline double& PossessionSeconds(int side) {
  static double none = 0;
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return none = 0;
  return League.TeamMiscRecords[team].TimeOfPossession[1];
}
// The clock of the report lines: the last 6 characters of PlayTimeText, blanks before it.
inline std::string Clock6() { return Right(Space(6) + Game.PlayTimeText, 6); }

}  // namespace gv::kick

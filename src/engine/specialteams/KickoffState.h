#pragma once
// The kickoff's own values: the kick, who fielded it and how, and the analysis figures of
// the kick formulas. They are set by the kickoff play and kept between its two calls (a
// human receiving coach answers "return it?" in between); everything else a kickoff reads
// and writes lives in the game state.
#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "engine/specialteams/KickoffMessages.h"

namespace gv {

struct KickoffState {
  // ---- The kick ----
  int32_t KickoffLength = 0;                // yards, every kind
  std::string KickoffOutOfBounds = "N";     // "Y" when the kick goes out of bounds
  int32_t KickoffBounced = 0;               // 1: the ball bounced or rolled before it was fielded
  int32_t KickoffOutOfBoundsFlag = 0;       // 1: the kick heads for a sideline
  int32_t KickoffRunningCatch = 0;          // 1: fielded on the run
  int32_t KickoffRolledIntoEndZone = 0;     // 1: the narration said it rolled into the end zone
  std::string OnsideKickRecovered = "N";    // "Y" when the kicking team keeps its onside kick
  int32_t KickoffReturnerIndex = 0;         // 1..3 the returner, 1..7 an up-man or recoverer
  std::string KickerLastName;               // the kicker as the narration names him

  // ---- The players of the internet host's update message, noted during the play ----
  MessagePlayer HostTackler, HostKicker, HostReturner, HostRecoverer;
  int32_t HostInjuredSlot = 0, HostInjuredSide = 0;
};

extern KickoffState Kickoff;

}  // namespace gv

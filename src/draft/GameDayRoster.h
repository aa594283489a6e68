#pragma once
// The general manager's game-day services the snap sequencer uses before the kickoff: the
// roster count of a team slot and the computer's choice of the game's active players. Until
// the general manager is built these are plain stand-ins with the same results a user sees:
// a count of the roster and of its active players, and the healthy players made active in
// roster order up to the league's active-roster limit.
#include <cstdint>

#include "platform/OneBased.h"

namespace gv {

struct RosterTallyState {
  // Per team slot 1..4: players on the roster and those of them active (not marked 99).
  OneBased<int32_t, 4> RosterPlayerCount;
  OneBased<int32_t, 4> ActivePlayerCount;
};

extern RosterTallyState RosterTally;

// Counts the roster of team slot CurrentTeamSlot and its active players.
void TallyTeamRoster();
// Makes the healthy players of team slot CurrentTeamSlot active (PlayerIdentity.Active 0)
// in roster order up to RulesDerived.ActiveRosterLimit; every other player of the team is
// left inactive (99). Players of other teams kept in the roster file are not touched.
void SetGameDayActiveRoster();

}  // namespace gv

#pragma once
// The injuries of a punt (the punter, then one coverage gunner, then the returner; at most one
// player is hurt), applying the injury found once the play is over, and the internet host's
// messages after a punt.
#include "engine/specialteams/KickoffMessages.h"

namespace gv {

// Rolls the three injuries in order for the punt just played (kicking side Game.SnapOffenseSide).
// Nothing is drawn for the free kick's punter check beyond what the rules ask.
void RollPuntInjuries(bool freeKick);

// Applies the injury found (Game.InjuredSide, Game.InjuredSlot): the player leaves, his side's
// special teams are filled again and the lineup is sent.
void ApplyPuntInjury();

// While the internet host is active: the special-teams update and, after an injury, the
// injury message.
void SendPuntHostMessages(const MessagePlayer& recoverer);

}  // namespace gv

#pragma once
// The human's pick from the play list, turned into a complete offensive call.
namespace gv {

// Turns the basic play word in Game.OffensePlayCall ("INSIDE RUN", "RUN LEFT", "SHORT", …)
// into a concrete call, pass route (PassRoute) and side (RunDirection), with the game's dice.
// Sets TrackerExempt to 1 always (a generic call counts for no player's usage); a word it
// does not know leaves the call as it stands.
void ExpandBasicPlayCall();

}  // namespace gv

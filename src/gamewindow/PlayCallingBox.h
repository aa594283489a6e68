#pragma once
// The play-calling box between two snaps: which panel the side that must act sees, the
// kicking-game panel's choices, and the computer's call for one snap.

namespace gv {

// Shows the box the current play-box state needs for the human side.
void SetFbPlayCallingBox();
// Submits the kicking-game panel's choice (SpecialTeamsChoice) or the defence's call.
void FbPlayCallingBoxCommand();
// Lets the computer coach call this one snap for the human side.
void ComputerCall();

}  // namespace gv

#pragma once
// One kickoff, from the kick to the next play-box state. The receiving team is the offence,
// the kicking team the defence. Called with PlayboxState "KICKOFF" (or "KICKRETURN") for the
// kick, and again with "KICKRETURN-2" after a human receiving coach has answered "return
// it?" (Game.KickReturnDecision "R" or "D"); the kick's values are kept in Kickoff between
// the two calls. Leaves PlayboxState "OFFENSE", "EXTRAPOINT", "KICKOFF" (kick again) or
// "KICKRETURN-2" (waiting for the answer).
#include <string>

namespace gv {

void RunKickoffPlay(const std::string& passThrough = "");

// The kick kind texts of the play log and the analysis ("KO-Deep(GL)", "Kick-10" ...).
std::string KickoffLogText(const std::string& call, bool aimedAtGoalLine);
std::string KickoffAnalysisText(const std::string& call, bool aimedAtGoalLine);

}  // namespace gv

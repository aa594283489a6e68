#pragma once
// The team-data check "Verify Team Data": before an internet game both sides must play with
// the same teams. The two teams of the game (slots 1 and 2) are compared with the league
// files of a chosen folder: three team ratings, and for every roster place the player's
// name, ratings and real-life season line. The folder is only read.
#include <string>

namespace gv {

// Every opening: the label names both teams; the folder starts at the league folder.
void ActivateTeamDataCheck();
// The first difference between the teams in slots 1 and 2 and the files of `folder`, as the
// check words it; empty when both teams match.
std::string FirstTeamDataDifference(const std::string& folder);
// "Verify": the result is shown, titled "Teams DO NOT match!" or "Teams match.".
void VerifyTeamDataCommand(const std::string& folder);

}  // namespace gv

#pragma once
// The team board: the league's teams by division.

namespace gv {

// Rebuilds the board from the league's teams.
void BuildTeamList();

}  // namespace gv

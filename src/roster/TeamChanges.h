#pragma once
// Creating, deleting, moving and importing teams of the current league.

namespace gv {

// Creates one team at NewTeamNumber named NewTeamName and writes it to the league files.
void CreateNewTeam();
// The board's "Single Teams" actions on the team number last pressed (CurrentTeamNumber).
void CreateSingleTeam();
void DeleteSingleTeam();
void MoveSingleTeam();
void ImportSingleTeam();

}  // namespace gv

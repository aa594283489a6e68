#include "roster/TeamChanges.h"

namespace gv {

// Stand-ins until team creation, deletion, moves and imports are built: nothing changes.
void CreateNewTeam() {}
void CreateSingleTeam() {}
void DeleteSingleTeam() {}
void MoveSingleTeam() {}
void ImportSingleTeam() {}

}  // namespace gv

#pragma once
// The roster's routines behind the team load's service table (league/TeamLoadServices.h).

namespace gv {

// Installs the rating conversion, the catch rating and the missing-ratings step into the team
// load's service table. Done as the program loads and by the composition root
// (InstallCoreServices).
void InstallRosterLoadRoutines();

}  // namespace gv

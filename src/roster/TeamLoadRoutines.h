#pragma once
// The roster's routines behind the team load's service table (league/TeamLoadServices.h).

namespace gv {

// Installs the rating conversion, the catch rating, the missing-ratings step and the computer
// coach's default game plan into the team load's service table. Done as the program loads and by the composition root
// (InstallCoreServices).
void InstallRosterLoadRoutines();

}  // namespace gv

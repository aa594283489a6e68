#pragma once
// The game's routines behind the team load's service table (league/TeamLoadServices.h).

namespace gv {

// Installs the lineup fills, the usage levels, the fatigue meters and the injury's body part
// into the team load's service table. Done as the program loads and by the composition root
// (InstallCoreServices).
void InstallGameLoadRoutines();

}  // namespace gv

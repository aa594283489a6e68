#pragma once
// The draft's routines behind the load's service table (league/TeamLoadServices.h).

namespace gv {

// Installs the salary of a loaded player and the free-agent pool's reset into the load's
// service table. Done as the program loads and by the composition root (InstallCoreServices).
void InstallDraftLoadRoutines();

}  // namespace gv

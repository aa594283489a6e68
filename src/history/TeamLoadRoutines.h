#pragma once
// The history corrections behind the team load's service table (league/TeamLoadServices.h).

namespace gv {

// Installs the player data corrections, the college names' normal form and the 1955 season's
// corrections into the team load's service table. Done as the program loads and by the
// composition root (InstallCoreServices).
void InstallHistoryLoadRoutines();

}  // namespace gv

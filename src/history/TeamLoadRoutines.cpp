#include "history/TeamLoadRoutines.h"

#include "history/HistoryCorrections.h"
#include "league/TeamLoadServices.h"

namespace gv {

void InstallHistoryLoadRoutines() {
  TeamLoadServiceTable& t = TeamLoadServices;
  t.ApplyPlayerDataCorrections.Routine = ApplyPlayerDataCorrections;
  t.NormalizeCollegeName.Routine = NormalizeCollegeName;
  t.ApplySeason1955Corrections.Routine = ApplySeason1955Corrections;
}

namespace {
// Installed as the program loads too, so a process that loads teams without ResetProgramState
// (a tool, a test's fresh child process) loads them as the whole program does.
const bool InstalledAtLoad = (InstallHistoryLoadRoutines(), true);
}  // namespace

}  // namespace gv

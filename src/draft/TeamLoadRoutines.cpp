#include "draft/TeamLoadRoutines.h"

#include "draft/AgentPool.h"
#include "draft/PlayerSalary.h"
#include "league/TeamLoadServices.h"

namespace gv {

void InstallDraftLoadRoutines() {
  TeamLoadServiceTable& t = TeamLoadServices;
  t.SetPlayerSalary.Routine = SetPlayerSalary;
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  t.ForgetFreeAgentPool.Routine = [] { AgentPool.AgentsLoaded.assign(1, 'N'); };
}

namespace {
// Installed as the program loads too, so a process that loads a league without
// ResetProgramState (a tool, a test's fresh child process) loads it as the whole program does.
const bool InstalledAtLoad = (InstallDraftLoadRoutines(), true);
}  // namespace

}  // namespace gv

/*
 * Keeps the one table of routines that loading a team calls through; each call tests its entry
 * first, because the owners fill the table at run time.
 */
#include "league/TeamLoadServices.h"

#include <string>

#include "platform/InstalledService.h"

namespace gv {

constinit TeamLoadServiceTable TeamLoadServices;

void TeamLoadRoutine::operator()() const {
  if (Routine == nullptr) {
    StopForMissingService((std::string("The load's routine ") + Name +
                           " is not installed: the program must install the load services at its start "
                           "(InstallCoreServices).")
                              .c_str());
  }
  Routine();
}

void ApplyTeamHistoryRates() {}

}  // namespace gv

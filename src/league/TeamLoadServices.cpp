#include "league/TeamLoadServices.h"

#include <cstdio>
#include <cstdlib>

namespace gv {

constinit TeamLoadServiceTable TeamLoadServices;

void TeamLoadRoutine::operator()() const {
  if (Routine == nullptr) {
    std::fprintf(stderr,
                 "The load's routine %s is not installed: the program must install the load "
                 "services at its start (InstallCoreServices).\n",
                 Name);
    std::abort();
  }
  Routine();
}

void ApplyTeamHistoryRates() {}

}  // namespace gv

#include "session/GameEndServices.h"

#include <cstdio>
#include <cstdlib>

namespace gv {

namespace {
std::shared_ptr<GameEndServices>& InstalledServices() {
  static std::shared_ptr<GameEndServices> services;
  return services;
}
}  // namespace

GameEndServices& CurrentGameEndServices() {
  if (!InstalledServices()) {
    std::fputs("No box-score file and report routines are installed: the program must install them at its "
               "start (InstallCoreServices).\n",
               stderr);
    std::abort();
  }
  return *InstalledServices();
}

void SetGameEndServices(std::shared_ptr<GameEndServices> services) { InstalledServices() = std::move(services); }

}  // namespace gv

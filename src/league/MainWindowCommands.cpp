#include "league/MainWindowCommands.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace gv {

namespace {
std::shared_ptr<MainWindowCommands>& Installed() {
  static std::shared_ptr<MainWindowCommands> commands;
  return commands;
}
}  // namespace

MainWindowCommands& CurrentMainWindowCommands() {
  if (!Installed()) {
    std::fputs("No main-window commands are installed: the program must install them at its start "
               "(InstallCoreServices).\n",
               stderr);
    std::abort();
  }
  return *Installed();
}

void SetMainWindowCommands(std::shared_ptr<MainWindowCommands> commands) { Installed() = std::move(commands); }

}  // namespace gv

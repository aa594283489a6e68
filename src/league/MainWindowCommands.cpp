/*
 * Holds the one shared command object: SetMainWindowCommands stores it and
 * CurrentMainWindowCommands hands it out by reference, so the setter must have run before a caller
 * asks.
 */
#include "league/MainWindowCommands.h"

#include <utility>

#include "platform/InstalledService.h"

namespace gv {

namespace {
constinit InstalledService<MainWindowCommands> MainWindowCommandsInstalled{
    "No main-window commands are installed: the program must install them at its start "
    "(InstallCoreServices)."};
}  // namespace

MainWindowCommands& CurrentMainWindowCommands() { return MainWindowCommandsInstalled.Get(); }

void SetMainWindowCommands(std::shared_ptr<MainWindowCommands> commands) { MainWindowCommandsInstalled.Set(std::move(commands)); }

}  // namespace gv

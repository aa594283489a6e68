/*
 * Holds the single installed set of game-end routines: the setter fills the slot, the getter hands
 * out a reference to what it holds.
 */
#include "session/GameEndServices.h"

#include <utility>

#include "platform/InstalledService.h"

namespace gv {

namespace {
// constinit has the slot ready before dynamic initialisers run, so routines can be installed while
// the program loads.
constinit InstalledService<GameEndServices> GameEndServicesInstalled{
    "No box-score file and report routines are installed: the program must install them at its "
    "start (InstallCoreServices)."};
}  // namespace

GameEndServices& CurrentGameEndServices() { return GameEndServicesInstalled.Get(); }

void SetGameEndServices(std::shared_ptr<GameEndServices> services) { GameEndServicesInstalled.Set(std::move(services)); }

}  // namespace gv

#include "league/GameStateHooks.h"

#include <string>

#include "platform/InstalledService.h"

namespace gv {

constinit GameStateHookTable GameStateHooks;

namespace {

// The hook, or the program stops naming it: nothing of the store may go on as if a game state
// it cannot reach read "no game".
template <class Hook>
Hook Installed(Hook hook, const char* name) {
  if (hook == nullptr) {
    StopForMissingService((std::string("The game-state hook ") + name +
                           " is not installed: the program must install the game's hooks at its start "
                           "(InstallCoreServices).")
                              .c_str());
  }
  return hook;
}

}  // namespace

bool GameInternetClientActive() {
  return Installed(GameStateHooks.InternetClientActive, "InternetClientActive")();
}

bool GameInternetHostActive() { return Installed(GameStateHooks.InternetHostActive, "InternetHostActive")(); }

void SetGameComputedStatValue(double value) {
  Installed(GameStateHooks.SetComputedStatValue, "SetComputedStatValue")(value);
}

void SetGameInjuredPlayer(int gamesOut, int slot, int side) {
  Installed(GameStateHooks.SetInjuredPlayer, "SetInjuredPlayer")(gamesOut, slot, side);
}

void SetGameSituationLevel(int level) { Installed(GameStateHooks.SetSituationLevel, "SetSituationLevel")(level); }

}  // namespace gv

/*
 * Keeps the game screen's implementation in one slot, which must be set before the getter is first
 * called.
 */
#include "session/GameScreen.h"

#include <utility>

#include "platform/InstalledService.h"

namespace gv {

namespace {
// Initialised at compile time, so no other file's start-up code can reach it too early.
constinit InstalledService<GameScreen> GameScreenInstalled{
    "No game screen routines are installed: the program must install them at its start "
    "(InstallCoreServices)."};
}  // namespace

GameScreen& CurrentGameScreen() { return GameScreenInstalled.Get(); }

void SetGameScreen(std::shared_ptr<GameScreen> screen) { GameScreenInstalled.Set(std::move(screen)); }

}  // namespace gv

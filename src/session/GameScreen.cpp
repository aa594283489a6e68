#include "session/GameScreen.h"

#include <cstdio>
#include <cstdlib>

namespace gv {

namespace {
std::shared_ptr<GameScreen>& Installed() {
  static std::shared_ptr<GameScreen> screen;
  return screen;
}
}  // namespace

GameScreen& CurrentGameScreen() {
  if (!Installed()) {
    std::fputs("No game screen routines are installed: the program must install them at its start "
               "(InstallCoreServices).\n",
               stderr);
    std::abort();
  }
  return *Installed();
}

void SetGameScreen(std::shared_ptr<GameScreen> screen) { Installed() = std::move(screen); }

}  // namespace gv

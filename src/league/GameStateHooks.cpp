#include "league/GameStateHooks.h"

namespace gv {

constinit GameStateHookTable GameStateHooks;

bool GameInternetClientActive() {
  return GameStateHooks.InternetClientActive != nullptr && GameStateHooks.InternetClientActive();
}

bool GameInternetHostActive() {
  return GameStateHooks.InternetHostActive != nullptr && GameStateHooks.InternetHostActive();
}

void SetGameComputedStatValue(double value) {
  if (GameStateHooks.SetComputedStatValue != nullptr) GameStateHooks.SetComputedStatValue(value);
}

void SetGameInjuredPlayer(int gamesOut, int slot, int side) {
  if (GameStateHooks.SetInjuredPlayer != nullptr) GameStateHooks.SetInjuredPlayer(gamesOut, slot, side);
}

void SetGameSituationLevel(int level) {
  if (GameStateHooks.SetSituationLevel != nullptr) GameStateHooks.SetSituationLevel(level);
}

}  // namespace gv

#pragma once
// The game-state values the store's loads and rules read and set. The game state is a layer
// above the store (engine/GameState.h); the game installs these as the program loads
// (InstallGameStateHooks, engine/GameState.h) and the composition root again at every reset.
// Plain pointers, constant-initialized, so they are set before any start-up code can use them.
// Every one is required: reading or setting through one that nothing installed stops the
// program with a message naming it, rather than answering for a game state it cannot see.
namespace gv {

struct GameStateHookTable {
  // The internet session flags: this program is the client, or the host, of an internet game.
  bool (*InternetClientActive)() = nullptr;
  bool (*InternetHostActive)() = nullptr;
  // The game's working stat value (Game.ComputedStatValue), which a player's derived ratings
  // leave as last computed.
  void (*SetComputedStatValue)(double value) = nullptr;
  // The injured player whose injury is named next (Game.InjuryGamesOut, InjuredSlot,
  // InjuredSide), as PickInjuryTypeForShow reads him.
  void (*SetInjuredPlayer)(int gamesOut, int slot, int side) = nullptr;
  // The game's situation level (Game.SituationLevel), 1..5.
  void (*SetSituationLevel)(int level) = nullptr;
};

extern constinit GameStateHookTable GameStateHooks;

// The installed hooks; each stops the program when its hook is not installed.
bool GameInternetClientActive();
bool GameInternetHostActive();
void SetGameComputedStatValue(double value);
void SetGameInjuredPlayer(int gamesOut, int slot, int side);
void SetGameSituationLevel(int level);

}  // namespace gv

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameState.h"
#include "league/GameStateHooks.h"
#include "league/RulesHooks.h"

namespace gv {
namespace {

// The store reaches the game state only through GameStateHooks, which the game installs as the
// program loads and the composition root at every reset (as before each test here): the rules
// read the game's internet flags, and the loads' values land in the game state.
TEST(GameStateHooks, InstalledAtLoadSoTheStoreReadsAndSetsTheGameState) {
  const auto saved = std::make_unique<GameState>(Game);
  const RulesServices defaults;

  for (const char* flag : {"Y", "N"}) {
    Game.InternetClientActive = flag;
    Game.InternetHostActive = flag;
    EXPECT_EQ(defaults.InternetClientActive(), std::string(flag) == "Y") << flag;
    EXPECT_EQ(defaults.InternetHostActive(), std::string(flag) == "Y") << flag;
  }

  SetGameComputedStatValue(4.25);
  SetGameInjuredPlayer(10, 7, 2);
  SetGameSituationLevel(5);
  EXPECT_DOUBLE_EQ(Game.ComputedStatValue, 4.25);
  EXPECT_EQ(Game.InjuryGamesOut, 10);
  EXPECT_EQ(Game.InjuredSlot, 7);
  EXPECT_EQ(Game.InjuredSide, 2);
  EXPECT_EQ(Game.SituationLevel, 5);

  Game = *saved;
}

// A hook nothing installed is a fault of the program: the store stops, naming it, instead of
// reading "no internet game" or dropping the value it sets.
TEST(GameStateHooks, OneNothingInstalledStopsTheProgramNamingIt) {
  struct Case {
    const char* name;
    void (*clear)();
    void (*use)();
  };
  const Case cases[] = {
      {"InternetClientActive", [] { GameStateHooks.InternetClientActive = nullptr; },
       [] { (void)GameInternetClientActive(); }},
      {"InternetHostActive", [] { GameStateHooks.InternetHostActive = nullptr; },
       [] { (void)GameInternetHostActive(); }},
      {"SetComputedStatValue", [] { GameStateHooks.SetComputedStatValue = nullptr; },
       [] { SetGameComputedStatValue(1); }},
      {"SetInjuredPlayer", [] { GameStateHooks.SetInjuredPlayer = nullptr; }, [] { SetGameInjuredPlayer(1, 1, 1); }},
      {"SetSituationLevel", [] { GameStateHooks.SetSituationLevel = nullptr; }, [] { SetGameSituationLevel(3); }},
  };
  for (const Case& c : cases) {
    c.clear();
    EXPECT_DEATH(c.use(), std::string("hook ") + c.name + " is not installed");
    InstallGameStateHooks();
  }
}

}  // namespace
}  // namespace gv

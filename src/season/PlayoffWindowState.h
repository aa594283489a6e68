#pragma once
// What the playoff brackets window keeps between its events: the seed lists' entries and
// choices, the two check boxes, each game's labels and button, and whether a launch hid the
// window. The window draws from here and writes the user's choices here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int PlayoffSeedLists = 16;
inline constexpr int NoSeedEntry = -1;  // a seed list with no entry chosen

struct PlayoffGameView {
  std::string VisitorLabel, HomeLabel;
  int32_t VisitorBack = 0xFFFFFF, VisitorFore = 0, HomeBack = 0xFFFFFF, HomeFore = 0;
  std::string Caption = "Game";
  bool Enabled = true;
};

struct PlayoffWindowState {
  // Every seed list holds the same entries: a blank entry 0, then the teams in use by name.
  std::vector<std::string> SeedListNames = std::vector<std::string>(1);
  // The team of each list entry, by list index (the blank entry: 0).
  std::vector<int> SeedEntryTeam = std::vector<int>(1, 0);
  // The list index chosen in each seed list (NoSeedEntry: none).
  OneBased<int, PlayoffSeedLists> SeedChoice = [] {
    OneBased<int, PlayoffSeedLists> none{};
    none.Fill(NoSeedEntry);
    return none;
  }();
  bool ReSeedChecked = false;   // "Re-Seed Between Rounds"
  bool UpdateChecked = false;   // "Update Stats"
  OneBased<PlayoffGameView, 15> Games;
  // Set when a game's launch hid the window (the game goes on in the game window).
  bool WindowHidden = false;
};

}  // namespace gv

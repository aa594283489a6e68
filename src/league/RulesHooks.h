#pragma once
// What the rules load needs from parts of the program that are built elsewhere: the game
// session flags, the team in slot 1 and the main window's league caption. Each entry has a
// plain default that stands until the owning service is built (a default that answers as
// when no game is running and slot 1 holds no team); the owners install their own, and tests
// script them.
#include <functional>
#include <string>

namespace gv {

struct RulesServices {
  // A game, or a run of scheduled games, is in progress ("Y").
  std::function<bool()> GameSessionActive = [] { return false; };
  // This program is the client of an internet game.
  std::function<bool()> InternetClientActive = [] { return false; };
  // Loads team 1 into team slot 1 (LoadTeam with the slot selectors set).
  std::function<void()> LoadTeamOneIntoSlotOne = [] {};
  // The season year of the team in slot 1; 0 when the slot holds no team.
  std::function<int()> SlotOneSeasonYear = [] { return 0; };
  // The team type letter of the team in slot 1 ("P", "C", "D", "A" ...); empty when none.
  std::function<std::string()> SlotOneTeamType = [] { return std::string(); };
  // The caption of the main window's "Current League" label.
  std::function<std::string()> CurrentLeagueCaption = [] { return std::string(); };
};

extern RulesServices RulesHooks;

}  // namespace gv

#pragma once
// What the rules load needs from parts of the program that are built elsewhere: the game
// session flags, the team in slot 1 and the main window's league caption. Each entry has a
// default: the session flags and slot 1 answer from the program state, team 1 is loaded with
// LoadTeam, and the services not built yet answer as when no game is running; the owners
// install their own, and tests script them.
#include <functional>
#include <string>

namespace gv {

// The answers from the program state: the session flags and the team record of slot 1.
bool DefaultGameSessionActive();
// The internet session flags of the game state ("Y"), through league/GameStateHooks.h.
bool DefaultInternetClientActive();
bool DefaultInternetHostActive();
int DefaultSlotOneSeasonYear();
std::string DefaultSlotOneTeamType();
// Loads team 1 into team slot 1 with LoadTeam.
void DefaultLoadTeamOneIntoSlotOne();

struct RulesServices {
  // A game, or a run of scheduled games, is in progress ("Y").
  std::function<bool()> GameSessionActive = DefaultGameSessionActive;
  // This program is the client of an internet game.
  std::function<bool()> InternetClientActive = DefaultInternetClientActive;
  // This program is the host of an internet game.
  std::function<bool()> InternetHostActive = DefaultInternetHostActive;
  // Loads team 1 into team slot 1 (LoadTeam with the slot selectors set).
  std::function<void()> LoadTeamOneIntoSlotOne = DefaultLoadTeamOneIntoSlotOne;
  // The season year of the team in slot 1; 0 when the slot holds no team.
  std::function<int()> SlotOneSeasonYear = DefaultSlotOneSeasonYear;
  // The team type letter of the team in slot 1 ("P", "C", "D", "A" ...); empty when none.
  std::function<std::string()> SlotOneTeamType = DefaultSlotOneTeamType;
  // The caption of the main window's "Current League" label.
  std::function<std::string()> CurrentLeagueCaption = [] { return std::string(); };
};

extern RulesServices RulesHooks;

// The rules load reads team 1 through slot 1 the first time a league folder's rules are loaded
// (the one-time roster-limit default). A reload in the middle of work on another team in
// slot 1 keeps that team: KeepSlotOneWork before the load, PutBackSlotOneWork after it.
struct SlotOneWork {
  int SlotTeam = 0;
  int CurrentTeam = 0;
  int CurrentSlot = 0;
};
SlotOneWork KeepSlotOneWork();
// When slot 1 held another team than team 1 and the load replaced it, that team is loaded back
// into slot 1 (outside a game its changes are in the league files already); the team selectors
// are put back in any case of such a team.
void PutBackSlotOneWork(const SlotOneWork& work);

}  // namespace gv

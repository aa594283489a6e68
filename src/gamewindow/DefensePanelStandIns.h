#pragma once
// What the defence's panel and the game-day windows need of parts of the program that are
// built elsewhere, each with a plain default that shows nothing and marks no step as done:
// the lineup window opened on the defence and the messages to the internet peer (nothing
// leaves the program until internet play is built). Tests script the entries.
#include <functional>

namespace gv {

struct DefensePanelServicesState {
  // The lineup window, modal, on its defence tab (LineupDefenseFormation set by the caller).
  // Default: nothing.
  std::function<void(int defenseFormation)> ShowDefenseLineupWindow;
  // Internet messages of the decision windows: the REFEREE message of the host, the PENALTY
  // answer, the statistics update, the play box after the host's toss choice. Defaults:
  // nothing.
  std::function<void()> SendRefereeDecision;
  std::function<void()> SendPenaltyDecision;
  std::function<void()> SendStatsUpdate;
  std::function<void()> SendPlaybox;

  DefensePanelServicesState();
};

extern DefensePanelServicesState DefensePanelServices;

}  // namespace gv

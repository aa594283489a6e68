#pragma once
// What the game-day windows need of internet play, which is built elsewhere, each with a
// plain default that sends nothing and marks no step as done (nothing leaves the program
// until internet games send their messages). Tests script the entries.
#include <functional>

namespace gv {

struct DefensePanelServicesState {
  // Internet messages of the decision windows: the REFEREE message of the host, the PENALTY
  // answer, the statistics update, the play box after the host's toss choice. Defaults:
  // nothing is sent until internet games send their messages.
  std::function<void()> SendRefereeDecision;
  std::function<void()> SendPenaltyDecision;
  std::function<void()> SendStatsUpdate;
  std::function<void()> SendPlaybox;

  DefensePanelServicesState();
};

extern DefensePanelServicesState DefensePanelServices;

}  // namespace gv

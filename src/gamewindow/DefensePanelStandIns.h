#pragma once
// What the game-day windows need of internet play, which is built elsewhere, each with a
// plain default that sends nothing and marks no step as done (nothing leaves the program
// until internet games send their messages). Tests script the entries.
#include <functional>

namespace gv {

struct DefensePanelServicesState {
  // The statistics update of the decision windows. Default: nothing is sent until internet
  // games send their messages.
  std::function<void()> SendStatsUpdate;

  DefensePanelServicesState();
};

extern DefensePanelServicesState DefensePanelServices;

}  // namespace gv

#pragma once
// What the play-calling box needs of the parts of the program built elsewhere: the human
// call path, the fillers of the offensive and defensive panels, the play list box's punt and
// field-goal choices, the mouse-over box and the lineup sent to the peer. Each entry has a plain
// default (nothing is shown, nothing is run) that never
// marks a step as done; tests script the entries to see what the box asks for.
#include <functional>
#include <string>
#include <vector>

namespace gv {

struct PlayCallingServices {
  // ---- The human call path ----
  // Takes the submitted call for the current play-box state, runs it and continues the game.
  // Default: nothing.
  std::function<void()> ProcessPlayCall;

  // ---- Panel fillers (defaults: nothing) ----
  std::function<void()> DisplayOffensePlayCallingBox;
  std::function<void()> DisplayDefensePlayCallingBox;
  // The punt and field-goal choices in the play list box.
  std::function<void()> DisplayPuntOptions;
  std::function<void()> DisplayFieldGoalOptions;
  // Closes the player mouse-over box.
  std::function<void()> HideMouseOverBox;

  // ---- Internet play ----
  // Sends this side's lineup (CurrentTeamSlot) to the other program. Default: nothing.
  std::function<void()> SendLineup;

  PlayCallingServices();
};

extern PlayCallingServices PlayCalling;

}  // namespace gv

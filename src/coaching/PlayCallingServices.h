#pragma once
// The routines the play-calling box calls through one table: the human call path, the
// fillers of the offensive and defensive panels, the play list box's punt and field-goal
// choices, the game window's handlers and the mouse-over box. Each entry defaults to its real
// routine: the coaching's own directly, the game window's and the display's through the game
// screen's routines (session/GameScreen.h). Tests script the entries to see what the box asks
// for.
#include <functional>
#include <string>
#include <vector>

namespace gv {

struct PlayCallingServices {
  // ---- The human call path ----
  // Takes the submitted call for the current play-box state, runs it and continues the game.
  // Default: the human call path (coaching/HumanPlayCall.h); tests script it.
  std::function<void()> ProcessPlayCall;

  // ---- Panel fillers ----
  // The offence's panel and the punt and field-goal boxes (defaults: the human offence's
  // routines, coaching/OffensePlayBox.h); the defence's panel (default: the human defence's
  // panel, coaching/DefenseCallingBox.h).
  std::function<void()> DisplayOffensePlayCallingBox;
  std::function<void()> DisplayDefensePlayCallingBox;
  std::function<void()> DisplayPuntOptions;
  std::function<void()> DisplayFieldGoalOptions;
  // What the offence's panel needs of the game window's own handlers: the backfield list's
  // choice applied (the panel selects an entry anew each snap) and the combination pass's
  // routes shown (defaults: the game window's handlers, gamewindow/OffensePlayLists.h).
  std::function<void()> SpecialFormationsListClick;
  std::function<void()> DisplayComboRoutes;
  // Closes the player mouse-over box.
  std::function<void()> HideMouseOverBox;

  // ---- What the human call path needs of the internet play and the game screen ----
  // (The client's calls go to the host directly: internet/InternetPlay.h.)
  // Fills the internet cover with the recent plays (display/SidePanelsRecentPlays.h).
  std::function<void()> DisplayRecentPlaysPanel;

  // ---- What the defence's panel fills (built with the defence's panel) ----
  // The blitz list of the defence's lineup, and the key and double-coverage lists with their
  // estimates. Defaults: the defence panel's routines (coaching/DefenseCallingBox.h).
  std::function<void()> DisplayBlitzerList;
  std::function<void()> DisplayDefenseMatchupGrid;
  // The team's roster menu of a team logo (CurrentTeamSlot). Default: the game window's menu
  // (nothing while no window shows it).
  std::function<void()> ShowGameFormRosterMenu;

  PlayCallingServices();
};

extern PlayCallingServices PlayCalling;

}  // namespace gv

#pragma once

// The composition root: the one place that knows every program-wide state of every layer.

#include "league/ProgramState.h"

namespace gv {

// Returns every program-wide state struct to its start-up value (each test starts here), and
// installs the core's services (InstallCoreServices).
void ResetProgramState();

// Installs the routines of the upper core layers behind the interfaces the lower layers call
// them through: the display's and the game window's routines behind the game's GameScreen, the
// reports' box-score file and report dispatch behind its GameEndServices, the internet play's
// behind its PeerMessages, the main window's behind the features' MainWindowCommands, the game
// state behind the store's GameStateHooks, and the game's, the roster's, the history's and the
// draft's routines behind the load's TeamLoadServices.
// Every program runs it at its start (ResetProgramState runs it too).
void InstallCoreServices();

}  // namespace gv

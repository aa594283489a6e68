#pragma once
// The routines of the display and the game window's logic behind the game's GameScreen
// interface (session/GameScreen.h). The composition root installs them.

namespace gv {

// Installs the display's and the game window's routines as the game's GameScreen.
void InstallGameScreenRoutines();

}  // namespace gv

#pragma once
// The routines of the display and the game window's logic behind the game's GameScreen
// interface (session/GameScreen.h). They install themselves as the program loads; the
// composition root installs them again at every reset (a test may have installed others).

namespace gv {

// Installs the display's and the game window's routines as the game's GameScreen.
void InstallGameScreenRoutines();

}  // namespace gv

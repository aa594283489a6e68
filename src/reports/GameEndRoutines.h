#pragma once
// The reports' routines behind the game's GameEndServices interface
// (session/GameEndServices.h): the box-score file and the report file shown. They install
// themselves as the program loads; the composition root installs them again at every reset
// (a test may have installed others).

namespace gv {

// Installs the box-score file's and the report dispatch's routines as the game's
// GameEndServices.
void InstallGameEndRoutines();

}  // namespace gv

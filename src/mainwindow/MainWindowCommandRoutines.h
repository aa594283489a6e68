#pragma once
// The main window's routines behind the features' MainWindowCommands interface
// (league/MainWindowCommands.h). They install themselves as the program loads; the composition
// root installs them again at every reset (a test may have installed others).

namespace gv {

// Installs the main window's routines as the features' MainWindowCommands.
void InstallMainWindowCommandRoutines();

}  // namespace gv

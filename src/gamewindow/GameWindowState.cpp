/*
 * Defines the single program-wide window and manual-entry state that other routines share.
 */
#include "gamewindow/GameWindowState.h"

namespace gv {

GameWindowState GameWindow;
ManualEntryState ManualEntry;

}  // namespace gv

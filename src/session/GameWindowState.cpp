/*
 * Defines the shared window, manual-entry and now-playing values, starting from their in-class
 * defaults.
 */
#include "session/GameWindowState.h"

namespace gv {

GameWindowState GameWindow;
ManualEntryState ManualEntry;
NowPlayingState NowPlaying;

}  // namespace gv

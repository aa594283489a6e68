#pragma once
// The internet play's routines behind the game's PeerMessages interface
// (session/PeerMessages.h). They install themselves as the program loads; the composition root
// installs them again at every reset (a test may have installed others).

namespace gv {

// Installs the internet play's routines as the game's PeerMessages.
void InstallPeerMessageRoutines();

}  // namespace gv

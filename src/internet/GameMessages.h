#pragma once
// What each side of an internet game does with the game's messages once the session has cut
// them out of the stream. The host runs every play: a client's call is taken only while the
// decision is open and the client's (the turn the play box names, or the open window that
// waits for the client's side), and then the host's own routines run the step. The client
// applies what the host sends and opens its decision windows. A message that is not taken is
// dropped with the user's note and changes nothing.
#include <string>

namespace gv {

// The host's receiver of a game message (kind without trailing blanks, the whole message).
void HandleHostDataArrival(const std::string& kind, const std::string& message);
// The client's receiver.
void HandleClientDataArrival(const std::string& kind, const std::string& message);

// Messages the client held back while the play video ran, handled now that it has ended (or
// at the next arrival, whichever comes first).
void ReleaseHeldPeerMessages();

// The side whose user acts in a play-box state (0: none named).
int ActingSideOf(const std::string& playboxState);

}  // namespace gv

#pragma once
// The first play box of a new game and the play clock of each decision.

#include <string>

namespace gv {

// Puts a new game into "GAMESTART-1": counts both rosters, gives the ball to the home side
// (to the host's side while this program hosts an internet game). A scenario game keeps the
// state and sides its scenario set up.
void StartGamePlaybox();

// Decides whether the play clock runs for the coming decision and from how many seconds:
// only in "OFFENSE" and "DEFENSE" of a shown game with the clock in use, never after a
// touchdown or a timeout. The offence's clock keeps counting when it is re-armed within its
// limit; the defence's always restarts. Sets PlayClockSeconds (999: no clock), the label's
// visibility and caption.
void SetupPlayClock();

// The play clock's caption for a number of seconds: " :25 ", " :08 ", " :180 ".
std::string PlayClockCaptionOf(int seconds);

}  // namespace gv

#pragma once
// The per-snap sequencer of a game: it reads the play-box state, lets the computer coach
// decide for every computer side, runs the play routine, tests for the end of the game and
// starts the next snap. It returns when a human must decide, a dialog must be answered, a
// computer-only game shown at "REGULAR" speed has advanced one snap, the internet client
// has sent its call, or the game has been finished; an instant game runs whole inside one
// call. It may be called again from inside the play routines it runs.

namespace gv {

void SetPlaybox();

// Whether the side decides by computer: its coach is "C", or the set-up's "Computer Coach
// Both Offenses" ("... Defenses") option is on for an offensive (defensive) decision.
bool ComputerDecides(int side, bool offensiveDecision);

// Passes one call may run before it gives up: a play routine that never moves the game on
// would otherwise keep an instant game looping forever.
inline constexpr int MaxSequencerPasses = 20000;

}  // namespace gv

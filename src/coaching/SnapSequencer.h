#pragma once
// The per-snap sequencer of a game: it reads the play-box state, lets the computer coach
// decide for every computer side, runs the play routine, tests for the end of the game and
// starts the next snap. It returns when a human must decide, a dialog must be answered, a
// computer-only game shown at "REGULAR" speed has advanced one snap, the internet client
// has sent its call, or the game has been finished; an instant game runs whole inside one
// call. It may be called again from inside the play routines it runs.

#include <string_view>

namespace gv {

void SetPlaybox();

// Whether the side decides by computer: its coach is "C", or the set-up's "Computer Coach
// Both Offenses" ("... Defenses") option is on for an offensive (defensive) decision.
bool ComputerDecides(int side, bool offensiveDecision);

// Passes one call may run before it gives up: a play routine that never moves the game on
// would otherwise keep an instant game looping forever.
inline constexpr int MaxSequencerPasses = 20000;

// How the step after a play treats the play-box state it finds, from the narrowest group:
// 3 for the states before the first snap (GAMESTART-1, GAMESTART-2, COINTOSS), 2 for the
// kickoff states (KICK, KICKOFF, KICKRETURN), 1 for the other kicking states (KICKRETURN-2,
// PUNT, PUNTRETURN, PUNTRETURN-2, FIELDGOAL, FIELDGOALRETURN, EXTRAPOINT), 0 for any other.
// Each group includes the ones above it: a state of group 2 or 3 also belongs to group 1.
int PostPlayBoxGroup(std::string_view state);
// Whether a coach type is the one-letter kind ('C' computer, 'H' human) once its trailing
// blanks are dropped: the test the sequencer makes several times a snap, without trimming.
bool CoachTypeIs(std::string_view type, char kind);

}  // namespace gv

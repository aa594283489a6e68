#pragma once
// How a pass looked once its result is known: pressure and a hurry, a contested catch, a bad
// throw, a drop and a tip at the line; and the choice of a second target when the first is
// covered. The flags change no yardage, except that a completion batted down at the line
// becomes an incompletion.

namespace gv {

// The flags of an interception (before the return is run).
void SetInterceptionPassFlags(int passer);
// The flags of a completion.
void SetCompletionPassFlags(int passer);
// The flags of an incompletion.
void SetIncompletionPassFlags(int passer);
// The step every interception, completion, incompletion and sack ends with: pressure by
// route and call, tips and batted passes, the fumble rolls after a sack or a completion, the
// hurry, and the contest credited to a defender.
void FinishPassFlags(int passer);

// Picks the second target among lineup positions 1 to 6 by weight (never the first target,
// never the passer, never an empty position while another is filled), makes him the ball
// carrier with the call "SECONDARY" (now and then an "ODDPASS" to a lineman), and draws the
// pressure of the second throw.
void PickSecondaryReceiver(int passer);

}  // namespace gv

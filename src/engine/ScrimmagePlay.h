#pragma once
// One scrimmage snap, from the coaches' calls to the next play-box state: a run or a pass, a
// fake kick or bad snap handed over by the kicking routines, or a clock event in place of a
// snap (a called timeout, "NO-PLAY", the two-minute warning or the end of a quarter reached
// before the ball is snapped).

namespace gv {

// Plays one snap on the game state. Returns at once while the host waits for the peer's
// defensive audible, when a drive zoom ends, when an internet host's call is refused, and
// when the sides of the snap are not 1 and 2. Every second run off the clock is charged to
// the offence's time of possession and to the drive.
void RunScrimmagePlay();

// The call set-up of the snap (clamps, drive and red-zone bookkeeping, the computer line
// audible, option, combo, trick and rare plays, audibles used, the defensive clean-up and
// the per-snap resets). False when the internet host's call was refused and the snap must
// not be played.
bool SetUpPlayCall();

// Checks the ball carrier of an internet host's call: valid when he plays one of lineup
// positions 1 to 6 of the offence's formation, or is its punter, holder or kicking choice;
// otherwise the peer's carrier is tried. Sets HostCallValid; a refused call puts the play box
// back to "OFFENSE" and asks for the call again.
void ValidateHostBallCarrier();

// Turns a triple option into a "PITCH", "DIVE" or "SWEEP" run by the quarterback's read.
void ResolveOptionRun();

// Turns a combo pass into a pass to one of the combo receivers. With no lineup slot 1..5
// that holds both a combo route and a player, ComboPassOn becomes 0 and the call stands;
// after 1000 draws without a taken receiver the lowest eligible slot is taken.
void ResolveComboPass();

}  // namespace gv

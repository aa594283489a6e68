#pragma once
// The clearing points of the play-call record (the calls of both sides in GameState) that
// belong to play calling. The record keeps every field from snap to snap until one of these,
// or the per-play reset after every play (ResetPlayState), clears it.

namespace gv {

// The offence's turn begins ("OFFENSE", "EXTRAPOINTOFFENSE"): the call and the per-call
// options are cleared; at the start of a drive also the drive options.
void BeginOffenseTurn();
// The defence's turn begins ("DEFENSE", "EXTRAPOINTDEFENSE"): the offence's blocker and
// wide flags are kept aside for the defence's list, and the defensive call's keys, doubles,
// blitzers and options are cleared; at the start of a drive also the defensive style.
void BeginDefenseTurn();
// A timeout is called instead of a play: the defensive call, its key, doubles and blitzers
// are cleared.
void ClearDefenseForTimeout();

}  // namespace gv

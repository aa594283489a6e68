#pragma once
// What becomes of a loose ball once a side has it: how far the recoverer runs it back and
// whether that scores.
#include <cstdint>

namespace gv {

// The return of the player named by Game.FumbleRecovererSide and Game.FumbleRecovererSlot,
// in whole yards rounded down (0 or more; manual entry: the typed return of the panel).
// Game.FumbleResult "O" or "D" says which side holds the ball. Returns are 0 on kick plays,
// after an interception, in the last 30 seconds of a period, in the 1st and 3rd quarters and
// in the overtime cases of the rules.
int32_t ComputeFumbleReturnYards();

// Settles a loose ball: after an incomplete pass ("X") only Game.FumbleResult becomes "N".
// Otherwise decides the side ("O" offence, "D" defence, or "N" in manual entry without a
// fumble) and the player who recovers (FumbleRecovererSide, FumbleRecovererSlot,
// FumbleRecoverySlot), then the return and its score (SettleFumbleReturn) and the play box
// that follows ("EXTRAPOINT" after a touchdown, else "OFFENSE").
void ResolveFumble();

// Decides which side recovers: Game.FumbleResult "O" or "D".
void DrawFumbleRecoverySide();
// Names the recovering player; in manual entry the typed side and slot decide, and a typed
// "no fumble" leaves FumbleResult "N". The draw is tried at most 1,000 times and keeps the
// last player drawn.
void DrawFumbleRecoverer();

// Runs the return (Game.FumbleReturnYards, 0 when the fumble mark was unset) and decides the
// score: an offence recovery carried past the goal line is a touchdown with the return cut
// to the goal line, one left behind its own goal line a safety; a defence return that
// reaches the goal line is a touchdown, cut likewise. Sets Game.BlockedKickLooseBall.
void SettleFumbleReturn();

}  // namespace gv

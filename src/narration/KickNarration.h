#pragma once
// The narration of punts, place kicks and kickoff returns. Besides wording the play these
// routines settle a few of its values (see each routine); the kicking routines apply them
// after the narration. Every choice is a game draw (RandomRoll), alike at every speed.
//
// DescribePlaceKick, DescribeKickReturn and AddWindComment are declared in
// narration/PlayNarration.h with the rest of the play's routines.
#include <string>

namespace gv {

// The punt from the snap to its flight: snap, bad snap, rush, the kick, a tip, a pooch,
// the flight, hang time, an outkicked returner and the direction. Sets PlayStartLine. With
// the short play-by-play setting the current line becomes "<punter> kicks" and nothing else
// is told. For the free kick after a safety (SafetyScored "Y") the snap and rush are skipped.
void DescribePunt();

// The receiving end of a punt: fair catch, let roll, out of bounds, downed, touchback,
// muff, return, block or fumbled snap, and the tackle and the return yards. It may:
// turn a fair catch into a ball let roll (PuntReturnCall "LETROLL", KickResultCode "RD",
// FumbleResult "N"); have the rolling ball strike a receiver (PuntHitReceiver, PuntHitPlayer,
// FumbleResult "Y"); pull a downed punt that reached the goal line back 1 to 4 yards
// (KickDistance); make a muffed or bobbled catch a fumble (KickReturnYards 0 and the tackler
// on a bobble); name the blocker of a blocked punt (KickBlockerPlayer, KickBlockerName; the
// punt routine credits him with CreditKickBlock once the block stands).
void DescribePuntCatch();

// The rare return that ends with the officials saying the returner stepped out.
void DescribeSteppedOutReturn();

// Draws the receiving side's player who blocked a kick and sets KickBlockerPlayer and
// KickBlockerName. Kick-blocking specialists are preferred. After 1,000 draws without a
// taker it takes the player of the lowest non-empty slot of that side's defensive formation
// 1; with nobody there it names nobody (KickBlockerPlayer 0).
void DrawKickBlocker(int receivingSide);

// Credits KickBlockerPlayer of `receivingSide` with a blocked kick in the replay season
// (set 2) and the game (set 3). The punt and field-goal routines call it once the blocked
// kick's result stands (after their penalty step). Nothing for no blocker.
void CreditKickBlock(int receivingSide);

// The yard line of a spot given as the distance to a goal: spots beyond midfield fold
// (100 minus the distance).
int FoldedYardLine(int distance);

}  // namespace gv

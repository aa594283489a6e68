#pragma once
// Taking an injured, scratched or ejected player off the field and putting a rested player
// back. A player taken off by RemoveInjuredPlayer leaves every lineup, depth chart and
// special-team role of his side; his places are remembered (home slots and held roles) so
// that AnnouncePlayerAvailable can restore them, unless he was ejected.

namespace gv {

// Takes player League.CurrentPlayerIndex of side League.CurrentTeamSlot off for
// Game.InjuryGamesOut games (0: some plays only), remembering his places; the caller refills
// the side's lineups (it is marked in Game.RefillLineupsAfterInjury). Counts him in
// Game.InjuriesThisPlay; does nothing more for a side outside 1..2 or a roster slot outside
// 1..100.
void RemoveInjuredPlayer();
// The kick plays' form: takes player Game.InjuredSlot of side Game.InjuredSide off without
// remembering his places and refills the side's lineups at once. Does nothing for a side
// outside 1..2 or a roster slot outside 1..100.
void ApplyPlayerInjury();
// After a play: counts down the rest of the players sitting out and returns those whose rest
// has run out (nothing on a play where someone was hurt, nothing in a no-huddle series).
void ReturnTemporarilyInjuredPlayers();
// Returns player Game.ReturnLoopPlayer of side Game.ReturnLoopSide: tells the play-by-play,
// clears his rest and puts him back into his home slots and held roles. Nothing for a player
// with a current injury, not on the side's team or without a play in this game.
void AnnouncePlayerAvailable();
// The first roster slot from p on of side s whose rest count is above 0 (owingOnly) or not 0,
// past the roster when none. Most counts are 0 at every look after a snap, so they are passed
// over eight at a time and looked at one by one only in a group that holds another count,
// and in the last few slots.
int NextSlotWithRest(int s, int p, bool owingOnly);

}  // namespace gv

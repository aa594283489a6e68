#pragma once
// The injuries of a returned kickoff: the kicker, then one of the three coverage gunners,
// then the returner; at most one player is hurt. The hurt player is noted in the game's
// injury values (InjuredSide, InjuredSlot, ScratchIndex, InjuryGamesOut), told in the
// narration and entered in the injury list and his team's injury report; the kickoff applies
// the injury when the play is over.
namespace gv {

// Rolls the three injuries in order for the kick just returned (receiving side Game.OffenseSide,
// returner Game.BallCarrier). Draws nothing for the gunner and the returner while partial-game
// injuries are off.
void RollKickoffInjuries();

// True when a kicker of `side` may not be hurt now: another kicker of his team (a player with
// real field goals or extra points) is hurt or resting, or the roster has no kicker at all,
// so nobody could take his place. `ownTeamOnly` leaves out players of another team number.
bool KickerCannotBeSpared(int side, int kicker, bool ownTeamOnly = false);

}  // namespace gv

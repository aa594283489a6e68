#pragma once
// The flag of a snap and the fights after it: the foul rates of both sides, the flags kept
// down by the situation, the fouls only the narration reveals (grounding, interference, a
// late hit, a facemask), the side the flag is against, who took part in the play, and a
// fight with the player who started it. Choosing and enforcing the foul is the penalty
// step's, called from the closing phase.

namespace gv {

// The foul rates of the snap (OffensePenaltyOdds, DefensePenaltyOdds as the total) and the
// first roll of the flag, with the situations that keep it down. In manual entry the flag
// comes from the typed foul list instead.
void DecidePlayFlag();

// Play counts of every player on the field (runs and passes without a kick or pre-snap
// foul) and the blitz counts of the defenders sent.
void CountPlayParticipation();

// The fouls the narration reveals, the second pass of situations that keep a flag down, and
// the side the flag is against (OFF or DEF in PreSnapFoul). A flag after a change of
// possession (PenaltyAllowed 0) is dropped.
void DecideRevealedFoulsAndFlagSide();

// A fight after the play (ejection rule on, never on 4th down, in the last 90 seconds, in
// overtime or in manual entry): FightFoulOnPlay 1 with the fighter, then the ejection rolls.
void RollPlayFight();

// Picks the player who started a fight: the defence three times in four, a player of a
// filled lineup position, a clean player ("+") seldom. After 100 draws the last player drawn
// stays; with nobody on the field FightSide and FightPlayer stay 0 (no fight).
void PickFightParticipant();

}  // namespace gv

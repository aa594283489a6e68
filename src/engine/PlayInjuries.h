#pragma once
// Injuries on a scrimmage play: whether one of the 22 players on the field was hurt, how long
// he is out (a few plays, the rest of the game, or more games), what the play-by-play says,
// and taking him off the field.

#include <string>

namespace gv {

// Examines the players of the play just run (after its result, fumble and narration) and
// injures none, one or a few. A play with a flag, a turnover, a score, a fourth down, a
// kneel, a try or field-goal state, or late in a half never injures; manual entry never does.
void CheckPlayInjuries();

// Sets the injury's body part (PlayerIdentity.InjuryBodyPart) of player Game.InjuredSlot of
// side Game.InjuredSide unless he has one already; a long injury (Game.InjuryGamesOut) picks
// a serious one.
void PickInjuryType();
// The same choice made with the display's dice: for an injury a player brings into a team
// load, whose body part only names it on screens and in lines, so loading a team never takes
// a draw from the game's dice.
void PickInjuryTypeForShow();

// Records League.CurrentTeamSlot / CurrentPlayerIndex as the injured player, fixes his body
// part and writes the lines saying he was hurt (with pauses by InjuryGamesOut and his rest).
void AnnouncePlayInjury();
// The concern line of a long injury and the line of the player leaving the field.
void AddSeriousInjuryComment();
// The all-clear line of a scare.
void AnnounceMinorKnock();

// Plays still to come in the game as the injury check estimates them: 90, 60, 30 in quarters
// 1..3 (0 later) plus one for every 30 seconds left in the quarter; at least 10.
int InjuryPlaysLeftEstimate(int quarter, int secondsLeft);
// The plays a probable (1), questionable (2) or doubtful (3) player rests: 0.3, 0.7 or 1.2 of
// the estimate, to the nearest whole number.
int PartialInjuryRestPlays(int severity, int quarter, int secondsLeft);

// "M:SS" right-justified in 5 from the quarter's seconds left.
std::string InjuryPlayTimeText(int secondsLeft);

}  // namespace gv

#pragma once
// The computer's calls of the kicking game and the audible decision: return set-ups, the
// kickoff call and the onside watch, the punt kinds, the fake punt, the punt-return call and
// the try choice. The snap sequencer calls them for computer-coached sides; each leaves its
// result in the play-call record.

namespace gv {

// How readable the defence's look is to the offence, in percent (AudibleChance).
void ComputeAudibleChance();
// The audible decision after a computer defence has called: AudibleCalled, true when an
// audible is called. A computer offence never audibles.
bool DecideAudibleAfterComputerDefense();
// The audible decision after a human defence has called (a computer offence never
// audibles; a human one may get a free play from an offside defence).
bool DecideAudibleAfterHumanDefense();

// Re-pick the receiving side's kickoff returners (receiving side OffenseSide).
void ChooseComputerKickReturnSetup();
// Re-pick the receiving side's punt returners (receiving side DefenseSide).
void ChooseComputerPuntReturnSetup();

// Kickoff call of a computer kicking side (DefenseSide kicks): OffensePlayCall and
// KickoffToGoalLine; the state becomes "KICKRETURN".
void ChooseComputerKickoffCall();
// Whether a computer receiving side (OffenseSide) watches for an onside kick.
void ChooseComputerOnsideWatch();
// The punt kind in "PUNT" (no scrimmage call before it); the state becomes "PUNTRETURN".
void ChooseComputerPuntCall();
// The punt kind and a possible fake after a computer "PT" call; state "PUNTRETURN".
void ChooseComputerFakePuntCall();
// The receiving side's punt-return call (PuntReturnCall) and fake watch.
void ChooseComputerPuntReturnCall();
// The try choice of a computer scoring side: SpecialTeamsChoice 1 kick or 2 two-point try.
void ChooseComputerTryChoice();

}  // namespace gv

#pragma once
// The replay-challenge window (FBReplayChallenge) as plain data and rules: the question put
// to the challenger, the one roll that settles a challenge, and what a won or lost challenge
// changes in the play, the challenges and the timeouts. ChallengeWin and ChallengeLose
// apply the outcome at every speed (the engine's closing phase reaches them through
// session/GameScreen.h); only their announcements, the
// label and the closing pause need a shown window. The roll and the play's changes take the
// game's dice; the clips' variants take the display's.
#include <cstdint>
#include <string>

#include "session/DecisionWindows.h"

namespace gv {

// The question (or the computer's statement) for the pending review; the booth's text for a
// booth review.
std::string ChallengeQuestionText();
// Wins when a roll of RandomRoll(100) is at most ChallengeSuccessChance.
bool ChallengeRollWins(int roll);

// The window's activation: caption, buttons, the question; a booth review or a computer
// challenger is settled at once after the 3000 ms pause.
void ChallengeActivate();
// "Challenge!": one roll settles it (the internet client asks its host instead).
void ChallengeCommandClick();
// "Cancel": the ruling stands, nothing is charged.
void ChallengeCancelClick();
// The close box: refused while Cancel is disabled.
bool ChallengeQueryUnload();
// The internet client's "CHALLENGE-YES" and "CHALLENGE-CANCEL" on the host: counted only
// while the host's window waits for a challenger at the client.
void ChallengePeerChallenge();
void ChallengePeerCancel();

// The replay review's verdicts: a win reverses the ruling on the field and costs a coach's
// challenge; a loss lets the ruling stand and costs a coach a challenge and a timeout. Outside
// a game between two computer coaches both stop the clock and end a no-huddle series.
void ChallengeWin();
void ChallengeLose();

}  // namespace gv

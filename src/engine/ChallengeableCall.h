#pragma once
// Whether the officials' ruling on the play just run is one a coach could challenge: its
// kind (ChallengeableCall, empty when none), the side entitled to challenge
// (ChallengingSide), the chance the challenge wins (ChallengeSuccessChance, 1..99) and
// BoothReview "N" (the play may set it afterwards).

namespace gv {

// Never on fourth down, late in a half (180 seconds or less in the second or fourth quarter
// or overtime), in a hurry-up, after an interception with a return fumble or a leaping
// interception, after a safety, with any flag or pre-snap foul, when the play does not
// stand, or when the side has no challenge or no timeout left.
void SetChallengeableCall();

}  // namespace gv

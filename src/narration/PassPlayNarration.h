#pragma once
// The steps of a pass play's narration. DescribePassPlay (narration/PlayNarration.h) runs
// them in this order; each is a routine of its own so that its decision can be checked alone.
// Every choice is a game draw (RandomRoll), made only when its term is reached.
#include <string>

namespace gv {

// ---- Decisions before any line is written ----
// For a throw to a secondary receiver: his lineup slot, the depth of the throw by his
// position and the passer's scramble, the target depth and the air yards.
void ChooseSecondaryPassDepth();
// The final depth of a completion (the target depth rounded, halves to even) or of an
// interception (its air yards).
void SettleCaughtPassDepth();
// CatchStyle: "LEAP", "DIVE" or "GREAT"; never "GREAT" on a pass that is not complete.
void DecideCatchStyle();
// Clears the per-play flags the pass narration and its pieces share.
void ResetPassNarrationFlags();
// AcrobaticCatchAttempt: whether the target is told making a diving or leaping try.
void DecideAcrobaticCatchAttempt();
// The calls whose route is not told lose it (a flea flicker keeps its "Flicker" mark).
void ClearTrickPlayRoute();
// On the "LADDER" route, the player the catch is pitched to (gives up after 100 draws,
// leaving LateralReceiver 0).
void PickLateralReceiver();
// ReceiverHitNarrated: whether the receiver is told hit hard.
void DecideReceiverHit();
// CoverDefenderName and the defensive lineup slots of the cover man and of the hurrier.
void NameCoverDefender();
// FumbleResult "N" on an incompletion, and the depth of a fade.
void SettleFadeAndIncompletion();
// PlayEndYardLine, BallSpotYardLine and BallSpotText.
void SetPassCatchSpot();

// ---- Before the throw ----
// Whether the passer is told having all day in the pocket (a flag of this play only).
bool DecidePocketTime();
// PasserScrambled, "Y" or "N".
void DecidePasserScrambled();

// ---- The throw ----
// The passer's name, or "he" when the line before the current one begins with his name or,
// trimmed, ends with it. `lineBefore` is the number of that line.
std::string PassSubject(int lineBefore);
// A hurried passer may be hit as he throws: PasserHit, PasserHitsThisGame, and the hit line
// now (PasserHitNarrated) or after the throw (PasserHitUnnarrated).
void DecidePasserHit(bool pocketTime);
// Appends the throw line by call and route.
void WriteThrowLine();
// The back-shoulder rewrite of the throw line.
void TellBackShoulderThrow();
// The catch spot added to a short throw line that named the target.
void AddCatchSpotToThrowLine();
// The three rewrites of the throw line: the bullet, the short pass and the throw off the back
// foot, with the "caught by" line between the last two.
void TellBulletPass();
void TellShortPass();
void TellCaughtBy();
void TellBackFootThrow();
// A hit passer's wobbly pass.
void TellWobblyPass();
// ReceiverCoverageLevel: 0 nothing to tell, 1 open, 2 covered, 3 double, 4 triple covered.
void DecideReceiverCoverageLevel();

// ---- After the throw ----
// A tight cover man after a drop, a line of its own.
void TellTightCoverageAfterDrop();
// The result: interception and return, incompletion with its intended receiver or tight
// coverage, or the catch, with the first-down line and the ladder pitch.
void TellPassResult();
// An early hit on a pass called caught and then lost.
void TellEarlyHit();
// The hit on the passer that was not told as he threw.
void TellHitAfterThrow();
// A passer sacked and hit often in this game.
void TellHitsAddingUp();

}  // namespace gv

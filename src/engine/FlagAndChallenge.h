#pragma once
#include <cstdint>

// The officials' side of a play as the broadcast shows it: where the flag marker goes in the
// narration (and whether the play was a big one, which lets a celebration foul be called),
// and the result of a challenge or booth review in the log, the narration and the drive text.

namespace gv {

// On a flagged run or pass: sets BigPlayMark by chance and by the play (touchdown, long gain,
// loss, sack, deep contested incompletion) and FlagNarrationLine (0: no marker; never on a
// try or without a flag).
void MarkBigPlayAndFlagLine();
// Places the flag marker of a flagged play that has none yet a few lines before the end of its
// narration (never on its first two lines). `roll` is the dice it draws from: the game's where
// the play places it at every speed, the display's where only a shown play does.
void PlaceFlagLineNearEnd(int32_t (*roll)(int32_t));
// After a challenged or reviewed ruling: counts the opportunity and, for "WON" or "LOST",
// sets the touchdown drive text, logs the outcome and tells it in the narration (a lost booth
// review leaves no trace).
void RecordChallengeOutcome();

}  // namespace gv

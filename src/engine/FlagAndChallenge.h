#pragma once
// The officials' side of a play as the broadcast shows it: where the flag marker goes in the
// narration (and whether the play was a big one, which lets a celebration foul be called),
// and the result of a challenge or booth review in the log, the narration and the drive text.

namespace gv {

// On a flagged run or pass: sets BigPlayMark by chance and by the play (touchdown, long gain,
// loss, sack, deep contested incompletion) and FlagNarrationLine (0: no marker; never on a
// try or without a flag).
void MarkBigPlayAndFlagLine();
// After a challenged or reviewed ruling: counts the opportunity and, for "WON" or "LOST",
// sets the touchdown drive text, logs the outcome and tells it in the narration (a lost booth
// review leaves no trace).
void RecordChallengeOutcome();

}  // namespace gv

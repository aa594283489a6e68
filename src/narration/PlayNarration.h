#pragma once
// The composition of a play's narration: BuildPlayNarration writes the play's lines into the
// line buffer (narration/NarrationLines.h) in a fixed order, from the game state, the calls,
// the lineups and the play's phrase choices, after the play's result is known and before the
// clock, the penalties and the presentation. Every choice of wording is a game draw
// (RandomRoll), alike in shown and instant games.
#include "narration/GameSounds.h"
#include "narration/PassNarration.h"

namespace gv {

// Composes the current play's lines from the current count on: the cast names, the phrase
// draw, then the try, or the pre-snap section, the play, its result and the rare waved-off
// fumble, and the player-form comment. A spike writes only its two lines; a pre-snap foul
// ends the composition after its foul lines (PlayStartLine stays as it was).
void BuildPlayNarration();
// A try: starts the lines again at line 1 and, for a two-point play, tells it and its result
// (TryChoice becomes "2YES" or "2NO").
void NarrateTry();

// The lines before the snap: the huddle, a coach's remark, the score, the down and distance,
// the time left and a confused defence. Nothing with the short play-by-play setting on.
void DescribePreSnap();
// Fills the line the caller has just opened with the offence hurrying.
void DescribeHurryUp();
// The end of a run or pass play: the goal-line finish, the touchdown call, the gain, loss or
// "no gain" line with the first-down call, and a coming third or fourth down.
void DescribePlayResult();

// The routines of the play's body and comments. Each appends its own lines from the current
// count; they are filled in as the run, pass, kick, tackle and comment narration is built.
void DescribeRunPlay();
void DescribePassPlay();
void DescribeTackleSpot();
void DescribeKickReturn();
void DescribePlaceKick();
void AddCriticalPlayComment();
void AddWeatherComment();
void AddPlayerFormComment();
// CueCrowdReaction (the crowd cue of the current last line) is in narration/GameSounds.h.

// ---- Runs and the end of a run ----
// Tells a run play (and every snap that ends as a run) from the hand-off to the tackle: the
// run-start event line, the hand-off and run-type lines, the run itself and, unless the
// play scored or an early end applies, how the carrier went down.
// (DescribeRunPlay is declared above.)
// Appends the line of a defender who misses the ball carrier, never the play's tackler nor
// the defender named just before, and records him in NarratedTacklerSlots. Tells nothing
// after a breakaway call, or when no acceptable defender turns up in 50 draws.
void DescribeMissedTackle();
// Closes a run that ended in the field of play: a slide, a dive for the marker, the tackle
// and its spot, a rare waved-off fumble. Writes nothing on a scoring play, a run that reached
// the goal, a play without a tackler, a kneel-down, a bad snap or a successful two-point run.
void DescribeBallCarrierDown();

// Lines of neighbouring narration that a run uses; each appends its own lines.
void AddWindComment();

// The one home city whose scorers leap into the stands more often.
inline constexpr const char* LeapingCity = "Green Bay";

}  // namespace gv

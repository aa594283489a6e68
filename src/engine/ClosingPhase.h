#pragma once
// The end of every scrimmage-play path (a snap, a timeout, a no-play call, a clock event or a
// pre-snap foul): the end-of-period lines, the presentation, the clock, the penalty step, the
// replay review, the statistics, the down and distance, the next play-box state and the
// wrap-up; with the small note writers the kicking routines use too.

namespace gv {

// The three entry points; each runs from its step to the end of the phase.
void RunClosingFromStart();
void RunClosingFromClockAndPenalty();
void RunClosingFromNextState();

// The last step of every scrimmage play except an overtime safety: the play-box state after a
// fake kick, OffenseSide derived again, the defence's timeout offer, the per-play reset, the
// snapshot on screen, and the overtime starts of college and high-school rules.
void WrapUpScrimmagePlay();

// " , end of the first quarter" (half, third quarter) once per play, then AppendScoreLine.
// Nothing on a try, with more than 20 characters of notes, or when already added.
void AddPeriodEndNote();
// " , <leader> <points>, <other> <points>" once per play; nothing more with notes longer
// than 30 characters. The visitor leads unless the home team has more points.
void AppendScoreLine();
// "they'll pick up the flag, no penalty" (code 99) on a drawn line number.
void AddPickedUpFlagLine();
// Writes "<visitor>-<home>" into the play log: the current entry, or the one before when the
// quarter clock is full (at least entry 1).
void StampPlayScore();

}  // namespace gv

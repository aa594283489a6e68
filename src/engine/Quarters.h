#pragma once
// The end of a period and the start of the next: the breaks between quarters, the second
// half's kickoff, the start of overtime with its question, toss and ball, and the overtime
// rules that end a game.

#include <string>

namespace gv {

// After a play: a computer offence's touchdown at 0:00 of quarter 2 keeps 1 second for the
// try; at 0:00 the period ends (fatigue recovery, rest, drive line, time of possession, play
// log) and the next one starts (second half, overtime or the end of the game); in an
// overtime with the scores apart it keeps the scoring line's time and the college possession
// state; otherwise the ticker snapshot of a scheduled game.
void AdvanceQuarter();

// Decides after an overtime play whether the game is over under the league's overtime rule
// (sudden death, the 2010 rule, the 2022 rule, or college-style possessions), and finishes
// the scoring line of a game ended by a touchdown whose try is not played.
void CheckOvertimeGameOver();

// True when the regular-season overtime rule applies: not a playoff game, and the home team
// has decided fewer games than its era's season holds.
bool RegularSeasonOvertime();

// Whether a scoring line begins with the time it was made at: a period number, blanks and a
// clock "m:ss" (as the period's clock text writes it).
bool StartsWithPeriodClock(const std::string& line);

}  // namespace gv

#pragma once
// The time a snap takes and what the clock does after it: the play's elapsed seconds, the
// out-of-bounds decision that feeds the clock rule, and the clock step that runs the play off
// the period clock, decides whether the clock stops, and prepares the run-off before the next
// snap.

#include <string>

namespace gv {

// Sets PlaySeconds for the play just resolved (the caller sets the play's result values
// first). Never more than the period has left; 0 for a pre-snap foul, a spike and a called
// timeout; in manual entry a typed time of 0 or more stands and empties the run-off table.
void ComputePlayElapsedTime();

// Runs PlaySeconds off the period clock, decides ClockStopped, fills the run-off table for the
// next snap (all 0 after a stop), keeps the pass-depth tallies, writes the clock into the play
// log entry and derives OffenseSide again. Does nothing for a canceled snap or a pre-snap
// foul.
void DecideClockStoppage();

// Decides whether the ball carrier went out of bounds (EndedOutOfBounds) or finished at the
// sideline in bounds (SidelineFinish); may clear FumbleResult.
void DecideOutOfBounds();

// The run-off of the next snap for each tempo; empties the tables when the clock stopped.
void PrepareRunoffTables(bool clockStopped);

// "m:ss" of a number of seconds.
std::string ClockText(int seconds);

// The period and seconds the game shows. While a game runs, the game's own; once it is over at
// the end of a period (the game's count has then moved on to a period never played, with its
// clock full), the last period played with its clock run out.
struct ScoreboardPeriod {
  int Quarter = 1;
  int SecondsLeft = 0;
};
ScoreboardPeriod ShownScoreboardPeriod();
// The clock as the scoreboard shows it ("2:21"): every panel that shows the game clock beside
// the scoreboard (the play-calling boxes, the defence's timeout question) takes it from here, so
// the two never tell different times.
std::string ShownGameClock();

}  // namespace gv

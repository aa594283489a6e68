#pragma once
// The team passer rating of the team comparisons, also shown in the main window's hidden
// team-statistics grid.

namespace gv {

// The passer rating of a team's passing line: 0 without attempts; otherwise the four terms
// (completion rate, touchdown rate, interception rate, yards per attempt) on the 0..2.375
// scale, each held within 0..2.375, their sum x 16.666 rounded half up to one decimal. The
// factor is 16.666, not 100/6, so the best rating is 158.3; the team reports' totals line and
// the player passer rating keep 100/6 and must not be merged with this one.
double TeamPassRate(int attempts, int completions, int interceptions, int touchdowns, int passingYards);

}  // namespace gv

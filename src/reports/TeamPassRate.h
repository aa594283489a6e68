#pragma once
// The team passer rating of the team comparisons, also shown in the main window's hidden
// team-statistics grid.

namespace gv {

// The passer rating of a team's passing line: 0 without attempts; otherwise the four terms
// (completion rate, touchdown rate, interception rate, yards per attempt) on the 0..2.375
// scale, their sum x 16.666 rounded to one decimal, never below 0. The completion term is
// only capped from above, so a completion rate under 30% pulls the rating down.
double TeamPassRate(int attempts, int completions, int interceptions, int touchdowns, int passingYards);

}  // namespace gv

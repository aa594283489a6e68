#pragma once
// The "Line" tab's school grades of the units on the field and the "Use" tab's usage meters.
#include <string>

namespace gv {

// The school grade of a grade value: "A+" from 9, "A" from 8, then a step every half point
// down to "D-" from 3; below 3 "F".
std::string TeamGradeLetter(double value);

// Grades the offence's line (run and pass) and the defence's units (run, sack, pass,
// overall) of the current formations into TeamRatingLabel(1..4). Leaves the last grade
// value in Game.ComputedStatValue; the working player values are given back.
void DisplayTeamGrades();

// What a usage meter cell shows, before the league's exemptions: the stars of a level in
// force, or "Ok" with what is left before the next level.
std::string UsageMeterCell(int levelInForce, int trigger1, int trigger2, int trigger3);

// Fills UsageGrid(1) and (2) of the "Use" tab for the six skill slots of each side, and
// shows the lineup grids and their grade labels only on the "Line" tab. Nothing before the
// kickoff.
void DisplayUsageMeters();

}  // namespace gv

#pragma once
// Applying a finished play to the ball spot, the down and the distance, and the first-down
// measurement of a play that ends exactly at the line to gain.

namespace gv {

// Applies the play: gain and penalty yards, first downs and goal to go, the measurement,
// changes of possession by interception, lost fumble or turnover on downs (touchbacks at
// spot 80), third- and fourth-down tallies, first-down statistics and the college-style
// overtime possessions. Applies a play once only while the now-playing view is up.
void UpdateDownAndDistance();

// For a play that ends exactly at the line to gain: tells whether the first down is clear
// ("AUTOMATIC") or measured ("GOOD" or "SHORT") and appends the lines. In manual entry the
// visible measurement box decides.
void NarrateFirstDownMeasurement();

}  // namespace gv

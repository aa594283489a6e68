#pragma once
// The demo league's schedule: one game per team per week, opponents in a round-robin
// rotation, home and away alternating.
#include <vector>

namespace gv {

struct DemoScheduledGame {
  int Week = 0;
  int Visitor = 0;
  int Home = 0;
};

// The games of teams 1 to `teams` over weeks 1 to `weeks`, in week order. Every team plays
// once a week (with an odd count, one team is idle each week, a different one each week).
// Within a full turn of the rotation every team meets every other once; the next turn plays
// the same meetings with home and away swapped.
std::vector<DemoScheduledGame> DemoScheduleGames(int teams, int weeks);

// Writes those games, unplayed and with computer coaches on both sides, as the schedule of
// the league folder (SKED and SKED2, any earlier schedule there replaced), leaving them in
// the schedule in memory. The team names in memory must be the league's. False when the
// files could not be written.
bool WriteDemoSchedule(int teams, int weeks);

}  // namespace gv

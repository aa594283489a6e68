#pragma once
// The breakdown of each play by kind: the play tracker of this game (which the play-tendency
// penalty of the formulas reads), the program-wide stat-check counters, and the passers',
// receivers' and runners' analysis rows of the replay season and the game.
//
// Pass rows: 1 screen, 2 short, 3 medium, 4 long, 5 bomb, 6 any other pass call, 7 third
// down, 8 fourth quarter. Run rows: 1 dive, 2 draw, 3 trap, 4 off tackle, 5 sweep, 6 pitch,
// 7 any other run call (and pass plays that end as a run).

#include <string>

namespace gv {

inline constexpr int PassRowThirdDown = 7;
inline constexpr int PassRowFourthQuarter = 8;
inline constexpr int RunRowOther = 7;

// Counts the snap in the offence's tracker and in the stat-check counters. Runs for every
// snap, even one found afterwards not to count (a timeout still counts as a play).
void CountSnapInTracker();

// Books the play in the analysis rows of sets 2 and 3 (counted plays only).
void BookAnalysisRows();

// The row of a run call (1..7) and of a pass call (1..6).
int RunAnalysisRow(const std::string& call);
int PassAnalysisRow(const std::string& call);

}  // namespace gv

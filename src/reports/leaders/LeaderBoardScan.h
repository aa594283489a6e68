#pragma once
// The leader boards' data: a scan of every team of the league into the hidden data grids of
// the leader boards window and its board entries, for the Real and the Replay statistics
// sets. Nothing is written to disk and nothing is shown.
#include <string>

namespace gv::boards {

// Loads every team number 1..192 with a location name into the scratch team slot 3 (so a
// team of a game in slots 1 and 2 is never touched) and rebuilds the eight data grids, the
// board entries and the "no games" flags. The shared selectors (team slot, team number,
// statistics set, roster slot) are as they were before the call. Shows the busy pointer.
void LoadLeaderBoards();

// The data grids emptied to their heading rows, no board entries, both "no games" flags 1.
void ResetLeaderBoardData();

// Adds the board entries and data-grid rows of the team loaded in slot CurrentTeamSlot, for
// sets 1 and 2 (steps a to c of the scan for one team).
void ScanLoadedTeam();

// The passing-attempt threshold per team game for a real season year.
int PassingThreshold(int seasonYear);

}  // namespace gv::boards

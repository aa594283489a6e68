#pragma once
// Books one resolved scrimmage snap: the play tracker, the players' game statistics and
// analysis rows, the blockers' and defenders' counters, the team totals, touchdowns and
// safeties with their scoring lines, the drive line and the play-log summary, and the score
// and quarter of the play's film record.
//
// The scrimmage-play routine calls it once for each snap whose result stands, just before
// the down and distance are applied; the kicking routines book their own statistics. Fake
// kicks that become a run or a pass and kicks blocked at the line come here.

namespace gv {

// Reads the result values of the snap left in Game and books them. Snaps that do not count
// (offsetting penalties, a canceled play, a two-minute warning or clock event before the
// snap, timeouts and "NO-PLAY") only reach the tracker and the stat-check counters. After a
// defensive fumble-return touchdown the scoring side is on offence for the try, with a
// fresh drive. Leaves FirstDownGained, FumbleResult and TouchdownScored for the down and
// distance step. Reports nothing.
void UpdatePlayStats();

// Clears both sides' play trackers. The game preparation calls it before each game (the team
// totals the booking keeps are per-game tallies: ResetGameTallies clears them).
void ClearGamePlayTallies();

}  // namespace gv

#pragma once
// Placing a pool player on the roster of the team on the clock: the only way the draft changes
// a roster.
#include <functional>

namespace gv {

// Roster message when no slot is free.
inline constexpr const char* FullRosterMessage =
    "This team is full or all 100 roster slots have been used during the season!";
inline constexpr const char* FullRosterTitle = "Full Roster!:";

// Moves pool player DraftRun.SelectedPlayerSlot onto team DraftRun.DraftPickTeam: in a
// round-by-round draft the current pick (CurrentPickSlot, CurrentDraftRound) becomes that
// team's; the team is loaded into team slot 2, the player takes its lowest free roster slot
// (an empty one, or one of a released player without replay games), his records are cleared
// of his old roles and lineup places, the team is saved and the pool entry is marked gone in
// memory and in the pool files. `recordPick`, when given, marks the pick in the draft log in
// memory, and the draft log's files are written too: the team, the pool and the draft log
// are one save, all holding the pick or none.
//
// Returns whether he was placed. Nothing is selected: false, nothing changes. A full roster
// says so (unless `tellFullRoster` is false), leaves DraftRun.SavedPlayerIndex 0, puts the
// pick's owner back and leaves the entry in the pool. A save that fails is
// told once ("The pick was not made", naming the files and why) and leaves the files, the
// pool entry and the draft log in memory as they were before the pick, so the draft goes on
// from the same pick once there is room.
bool PutPlayerOnTeam(const std::function<void()>& recordPick = {}, bool tellFullRoster = true);

}  // namespace gv

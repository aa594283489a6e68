#pragma once
// Placing a pool player on the roster of the team on the clock: the only way the draft changes
// a roster.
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
// memory and in the pool files, all as one save.
//
// Returns whether he was placed. Nothing is selected: false, nothing changes. A full roster
// says so, puts the pick's owner back and leaves the entry in the pool. A failed save leaves
// the files as they were and the entry in the pool.
bool PutPlayerOnTeam();

}  // namespace gv

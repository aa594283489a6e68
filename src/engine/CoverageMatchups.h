#pragma once
// Who covers whom before every snap. The play routine, the computer defence, the internet
// host, the play-analysis bench and the user's defensive controls run the assignment; the
// match-up panel and the field drawing only read what it leaves in the game state.

namespace gv {

// Man-coverage match-ups of the snap: rebuilds CoveringDefender (by the offence's roster
// slot, 0 uncovered), ReceivingLeaderOrder and ReceiverCoverPriority, and sets
// BlitzingBackCount, CoverDeepBackLimit, CoverDeepDbLimit, CoverDeepChoice and the free-safety
// slot. Does nothing while either side is unset. Repairs a defensive formation outside 1..16
// (the defence's base formation) and an offensive formation below 1 (formation 1, with the
// offence's backfield set for it) before any table is read. An empty receiver slot among
// offensive lineup slots 1..5 leaves nobody covered. Runs ResetCoveragePreferences when a
// receiver has no preference yet, and may draw the game's dice only there.
void AssignCoverageMatchups();

// Gives each of the offence's five receivers whose cover preference is outside 1..8 a
// default preference by his slot label, ratings and real-season receiving; a preference
// within 1..8 is never changed. Draws the game's dice for backs only.
void ResetCoveragePreferences();

}  // namespace gv

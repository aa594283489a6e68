#pragma once
// The colour of a broadcast added to a run or pass: milestone lines in the play-by-play,
// the one-line synopsis the announcer speaks, and a short note for one offensive and one
// defensive player of the play. All read this game's lines (and, for season milestones, the
// replay season) as they stand before the play is added, and count the play themselves.

namespace gv {

// Appends the milestone lines of the play (nothing once the play has more than 20 lines):
// 100 and 200 yards today, carries, 1000-yard seasons, touchdown numbers, sacks and picks
// today, a passer's pace or terrible day. Draws the game's dice, as the narration does.
void AddMilestoneLines();
// Builds NarratorSynopsis (appended to what it holds). Display only: presentation dice.
void BuildNarratorSynopsis();
// Sets the offensive and defensive note of play PlayCount + 1 (cleared for a canceled snap,
// a pre-snap foul or a timeout). Display only: presentation dice.
void BuildPlayPlayerNotes();

}  // namespace gv

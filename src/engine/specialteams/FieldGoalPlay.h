#pragma once
// One field-goal snap, from both sides' calls to the next play-box state. Called with
// OffenseSide the kicking side, OffensePlayCall "FG", "FIELDGOAL" or a fake
// ("FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER") and KickDefenseCall "BLOCK" or
// "WATCHFAKES". A fake, or a broken play the snap turns into, is handed to the scrimmage
// driver. On return PlayboxState is "KICKOFF" after a make (the other side receiving),
// "OFFENSE" after a miss, block, fumble, foul or no-snap ending, "PUNT" (a free kick) after
// a safety on a loose ball, or "EXTRAPOINT" when the play ended in a touchdown.
#include <string>

namespace gv {

void RunFieldGoalPlay();

// The length of an attempt from `yardsToGoal` under the league's goalposts and rules year:
// the snap and hold behind the line, 1 more after 2007.
int FieldGoalLength(int yardsToGoal);

// Where the side taking over after a miss from `yardsToGoal` gets the ball, as its distance
// to the goal, by the league's missed-kick rule ("LINE+7", "LINE" or "20").
int MissedFieldGoalSpot(int yardsToGoal);

}  // namespace gv

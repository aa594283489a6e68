#pragma once
// The game situation of the coming snap from the offence's view: score margin, the
// game-plan keys (down, to-go bucket, field zone), the time and score buckets, the play
// urgency with its situation level, and the blowout, close-game and crunch-time flags. The
// computer coaches, the per-snap substitution and the lineup fills read it.

#include "league/GamePlanCells.h"

namespace gv {

// Writes ScoreMargin, PlanDown, ToGoBucket (kept for a negative distance), GameSecondsLeft,
// SecondsLeftInHalf, FieldZone, TimeBucket, ScoreBucket (kept for a margin beyond 99),
// PlayUrgency, SituationLevel, BlowoutFlag, CloseGameLate and CrunchTime. Draws from the
// game's dice, each draw only where its rule is reached.
void SetGameSituation();

// ToGoBucketOf: league/GamePlanCells.h.
// The field zone of a spot: 1 beyond the 29, 2 from the 29 to the 10, 3 inside the 10.
int FieldZoneOf(int yardsToGoal);

}  // namespace gv

#pragma once
// The place-kick formulas: the chance of a field goal and of a try kick, and the draw of
// their result ("G" good, "M" missed, "BK" blocked, "F" the snap or the hold fumbled).
#include <string>

namespace gv {

// Decides a field-goal attempt by the kicking side's FieldGoalKicker. `rate` enters as the
// kicker's real made / attempted (0.2 with too few real attempts) and `longest` as his real
// longest kick; both are worked on and left changed. Publishes Game.FieldGoalChance (0 to
// 0.995, before the attempt-only adjustments), recomputes Game.FieldGoalDistance, the kicking
// side's UsagePaceFactor and the play's analysis figures, and leaves BallCarrier and
// CurrentPlayerIndex on the kicker. The caller sets FieldGoalDistance before the call: the
// wind and cold adjustments read it as left. Estimators (PlayAnalysisActive 1) skip the
// long-kick reduction. In manual entry the result is the panel's ManualKickResult.
std::string ComputeFieldGoalResult(double& rate, double& longest);

// Decides the kick of a try by the kicking side's ExtraPointKicker. `rate` enters as his real
// extra points made / attempted (0 without a real attempt) and leaves as the final chance.
// Also left in Game.PlayDecisionCode and the play's "XP%" analysis figure.
std::string ComputeExtraPointResult(double& rate);

// The snap-and-hold risk count of the kicking side's holder and long snapper (1 upward):
// an unflagged holder or snapper of a later season, a holder who is neither a quarterback
// nor a kicker, a snapper who is no centre or a poor blocker each add to it. With
// `countEmptySlots` an empty role counts as a player without positions or flags.
int SnapAndHoldRisk(int side, bool countEmptySlots);

// The kicker's range in yards by his season year (before any adjustment for his longest).
int KickerRangeForYear(int seasonYear);

}  // namespace gv

#pragma once
// The ratings a player brings to the lineup slot he actually fills: lower while he still owes
// rest, lower out of position, and shaped by the kind of slot. Neither routine draws or
// changes stored data.

namespace gv {

// Half rounds up: the whole part of x + 0.5.
long long RoundHalfUp(double x);

// The run defence, pass defence, pass rush and overall grade of the defender in roster slot
// League.CurrentPlayerIndex of team slot League.CurrentTeamSlot, in defensive lineup slot
// Lineup.CurrentLineupSlot of formation-table entry Game.FormationTableIndex (the slot
// check reads Lineup.LineupFormationShown). Results in Lineup.CurrentRunRating,
// CurrentPassRating, CurrentPassRushRating and CurrentOverallGrade; also sets
// Lineup.PlayerDefensePosition, League.CurrentTeamNumber and Lineup.PlayingOwnPosition.
void CalculateDefenderGameRatings();

// The run and pass blocking of the offensive player of League.CurrentTeamSlot /
// CurrentPlayerIndex in slot Lineup.CurrentLineupSlot of offensive formation
// Lineup.LineupFormationShown, in Lineup.CurrentRunRating and CurrentPassRating.
void CalculateBlockerGameRatings();

}  // namespace gv

#pragma once
// Yards lost on a sack and yards of an interception return, both drawn from the game's dice
// and both giving way to the yards typed in manual entry (ManualEntry.ManualYardsGained).
#include <cstdint>
#include <string>

namespace gv {

// The yards lost when the pass ends in a sack: -1 or less (manual entry: as typed). Reads
// Game.OffensePlayCall (the argument is the same call), the quarterback of lineup slot 6 and
// YardsToGoal. A sack that reaches the offence's own end zone is a safety
// (Game.SafetyScored "Y") with the ball at the goal line; from further out than the 4-yard
// line the quarterback is usually brought down at the 1 instead. Leaves
// League.CurrentStatSet at the real set and League.CurrentPlayerIndex at the quarterback.
int16_t ComputeSackYards(const std::string& call);

// The return of Game.InterceptorSlot (a roster slot of the defence) after an interception at
// Game.PassAirYards beyond the line: a whole number from 0 to the distance to the goal line
// (PassAirYards - YardsToGoal + 100); reaching it sets Game.TouchdownScored "Y", else it is
// "N". `returnAverage` is the returner's real yards per interception (0 without
// interceptions); it is adjusted in place. Leaves League.CurrentPlayerIndex at the returner,
// League.CurrentTeamSlot at the defence and Lineup.PlayerDefensePosition at his slot label.
double ComputeInterceptionReturnYards(double& returnAverage);

}  // namespace gv

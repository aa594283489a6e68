#pragma once
// The default game plan of a team: the offensive tables built from the team's own season,
// the defensive tables built from its era and its pass rushers, the fourth-down table, the
// one-time boost of the run-defence weights, and the 20 quick defences.
//
// Every routine works in memory on the plan of the team in CurrentTeamSlot (the entry of
// GamePlans at the team number SlotTeamNumber holds for that slot; callers keep
// CurrentTeamNumber equal to it) and does nothing when the slot holds no team. None writes a
// file: the caller saves the team.

namespace gv {

// Rewrites every offensive table of the plan: run percentages, run and pass kind weights,
// formation choices, the base formation when it names none, the per-situation options, the
// field-position and special-situation adjustments. It also sets the markers of the
// one-time plan upgrades it already includes (shotgun raise, late-down screens, the run
// percentage raise), so a load does not apply them again. The five game-situation keys
// (PlanDown, ToGoBucket, FieldZone, TimeBucket, ScoreBucket) are the same afterwards.
void ProgramComputerOffense();

// Rewrites the defensive half of the plan: call weights, formation choices, blitz levels
// and options, formation overrides, the special situations and the special-teams choices.
// The first time a plan is built the run-defence weights get their one-time boost
// (AdjustDefenseCallWeights, guarded by DefenseWeightsMarker). The five game-situation keys
// are the same afterwards.
void ProgramComputerDefense();

// Sets all 49 cells of the plan's fourth-down go-for-it table to 2 ("Average").
void ResetFourthDownTable();

// Rescales the "Run" defensive call weight of every situation by its size, then gives a
// "Pass" weight below 2 of to-go bucket 1 0.7 times the "Pass" weight of bucket 2.
void AdjustDefenseCallWeights();

// Rewrites the plan's 20 quick defences with the default set.
void SetDefaultQuickDefenses();

}  // namespace gv

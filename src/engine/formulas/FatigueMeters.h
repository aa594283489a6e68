#pragma once
// Fatigue meters: with the league rule "Game Fatigue Meter" on, every player of the two teams
// in a game carries a meter from 0 to 100 (League.FatigueMeter). It starts the game at 100,
// or lower when the replay season has used him beyond his real workload, drains while he is
// on the field and refills while he rests. With the rule off every meter stays at 100.
//
// A grade letter (PlayerTraits.DurabilityTrend) other than "e", "d" and "c" drains and
// recovers as the average grade "d".

namespace gv {

// Sets FatigueMeter and FatigueMeterStart of every roster slot of team slot CurrentTeamSlot
// (nothing unless it is 1 or 2): 100 for all with the rule off or for a slot not holding a
// player of the team, otherwise the start meter (85..100) from the player's replay workload.
void InitFatigueMeters();

// One fatigue step for every player of both sides who belongs to his slot's team: players in
// the lineups of the snap just played drain, the others rest. With Game.FatigueBreakUpdate 1,
// or after a kick play, everybody rests. Nothing changes with the rule off. While this
// program hosts an internet game the meters are then sent to the client.
void UpdateFatigueMeters();

}  // namespace gv

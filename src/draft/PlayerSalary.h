#pragma once
// A player's salary worth: one deterministic formula over his ratings and his real-life
// season line (statistics set 1), measured against the league averages of his season. Along
// the way the player's overall defensive rating is derived and stored. Nothing is loaded or
// saved: the caller decides whether the changed records reach the disk.
#include "league/PlayerRecords.h"

namespace gv {

struct SalaryState {
  // The salary worth of the player last valued, at least 500 (thousands); its whole part is
  // PlayerIdentity.Salary.
  double ComputedSalary = 0;
};

extern SalaryState Salaries;

// One player's record group as the salary formula reads and writes it. The formula writes
// Ratings.OverallDefense and Id.Salary, and zeroes a lineman's blocking ratings (current and
// older set) above 13.
struct SalaryPlayer {
  PlayerIdentity& Id;
  const PlayerSeasonStats& Real;
  PlayerRatings& Ratings;
  const PlayerTraits& Traits;
  const PlayerUsage& Usage;
  bool CollegeTeam = false;  // the passer rating takes the college formula
};

// Values the player of the group: sets OverallDefense, Salary and Salaries.ComputedSalary,
// and leaves the working values (Formulas.EraYear and EraLeague, the trimmed position codes
// in Lineup, PlayerSummary.ComputedStatValue) as last set.
void SetPlayerSalaryOf(const SalaryPlayer& player);

// The same for the player in team slot CurrentTeamSlot, roster slot CurrentPlayerIndex;
// leaves CurrentStatSet at 1. A slot or index of 0 (or out of range) changes nothing.
void SetPlayerSalary();

}  // namespace gv

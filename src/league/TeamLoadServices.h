#pragma once
// The routines of the layers above the store that loading a team (and the league) runs: the
// lineup fills, the usage levels and fatigue meters of the game, the rating conversion, the
// computer coach's default game plan, the history corrections, the salary and the free-agent
// pool of the features. The store declares what it calls; each
// owner installs its routines as the program loads and the composition root again at every
// reset (InstallCoreServices, program/ProgramState.h), so every program that loads a team,
// windowed or not, runs the same routines.
//
// A routine nothing installed is a fault of the program, not a choice: calling it stops the
// program with a message naming it, instead of loading a team with a step left out.
//
// Like the load itself they take no arguments: they work on the team slot CurrentTeamSlot,
// the roster slot CurrentPlayerIndex and the team CurrentTeamNumber, which the caller sets.
//
// The other services the load calls are the store's own: AssignPlayerNicknames
// (league/PlayerNicknames.h), SetPlayerCoachSettings and SetPlayerUsageTargets
// (league/PlayerCoachSettings.h), BuildAlternateRealityRatings (league/AlternateReality.h),
// and ApplyHistoricalPlayerSides (league/PreferredSides.h).

#include "league/AlternateReality.h"
#include "league/PlayerCoachSettings.h"
#include "league/PlayerNicknames.h"

namespace gv {

// One routine of the table: its name, for the message when it is missing, and the routine.
struct TeamLoadRoutine {
  const char* Name;
  void (*Routine)() = nullptr;
  // Runs the routine; stops the program, naming it, when none is installed.
  void operator()() const;
};

// Constant-initialized, so an owner may install its routines while the program loads, before
// or after this file's own start-up code.
struct TeamLoadServiceTable {
  // ---- The lineups (engine/lineups/LineupServices.h) ----
  TeamLoadRoutine ClearDepthCharts{"ClearDepthCharts"};
  TeamLoadRoutine ClearLineups{"ClearLineups"};
  TeamLoadRoutine GenerateDefaultDepthCharts{"GenerateDefaultDepthCharts"};
  TeamLoadRoutine AutofillOffenseLineups{"AutofillOffenseLineups"};
  TeamLoadRoutine AutofillDefenseLineups{"AutofillDefenseLineups"};
  TeamLoadRoutine AutofillSpecialTeams{"AutofillSpecialTeams"};
  TeamLoadRoutine AutofillTeamLineups{"AutofillTeamLineups"};

  // ---- The game's formulas ----
  // engine/formulas/UsageLevels.h
  TeamLoadRoutine ComputeUsageTriggerLevels{"ComputeUsageTriggerLevels"};
  // engine/formulas/FatigueMeters.h
  TeamLoadRoutine InitFatigueMeters{"InitFatigueMeters"};
  // engine/PlayInjuries.h: the body part of the injury of a player who comes to the load
  // injured without one, drawn with the display's dice (a load takes no draw from the game's).
  TeamLoadRoutine PickInjuryTypeForShow{"PickInjuryTypeForShow"};

  // ---- Ratings (roster/RatingConversion.h) ----
  TeamLoadRoutine ConvertPlayerRatings{"ConvertPlayerRatings"};
  TeamLoadRoutine CalculateCatchRating{"CalculateCatchRating"};
  TeamLoadRoutine FillMissingPlayerRatings{"FillMissingPlayerRatings"};

  // ---- The default game plan (roster/GamePlanDefaults.h) ----
  TeamLoadRoutine ProgramComputerOffense{"ProgramComputerOffense"};
  TeamLoadRoutine ProgramComputerDefense{"ProgramComputerDefense"};
  TeamLoadRoutine ResetFourthDownTable{"ResetFourthDownTable"};
  TeamLoadRoutine AdjustDefenseCallWeights{"AdjustDefenseCallWeights"};
  TeamLoadRoutine SetDefaultQuickDefenses{"SetDefaultQuickDefenses"};

  // ---- History corrections (history/HistoryCorrections.h) ----
  TeamLoadRoutine ApplyPlayerDataCorrections{"ApplyPlayerDataCorrections"};
  TeamLoadRoutine NormalizeCollegeName{"NormalizeCollegeName"};
  TeamLoadRoutine ApplySeason1955Corrections{"ApplySeason1955Corrections"};

  // ---- Salaries (draft/PlayerSalary.h) ----
  TeamLoadRoutine SetPlayerSalary{"SetPlayerSalary"};

  // ---- The league load: the free-agent pool (draft/AgentPool.h) ----
  // Marks the pool's tables as belonging to the league open before: the draft reads them again.
  TeamLoadRoutine ForgetFreeAgentPool{"ForgetFreeAgentPool"};
};

extern constinit TeamLoadServiceTable TeamLoadServices;

// ---- Team history -------------------------------------------------------------------------

// Sets TeamHistoryRate1 to TeamHistoryRate5 of the slot from the team-history tables. It does
// nothing, and is the store's own: the program has no team-history tables and nothing reads
// the rates, which the load has zeroed.
void ApplyTeamHistoryRates();

}  // namespace gv

#include "engine/TeamLoadRoutines.h"

#include "engine/PlayInjuries.h"
#include "engine/formulas/FatigueMeters.h"
#include "engine/formulas/UsageLevels.h"
#include "engine/lineups/LineupServices.h"
#include "league/TeamLoadServices.h"

namespace gv {

void InstallGameLoadRoutines() {
  TeamLoadServiceTable& t = TeamLoadServices;
  t.ClearDepthCharts.Routine = ClearDepthCharts;
  t.ClearLineups.Routine = ClearLineups;
  t.GenerateDefaultDepthCharts.Routine = GenerateDefaultDepthCharts;
  t.AutofillOffenseLineups.Routine = AutofillOffenseLineups;
  t.AutofillDefenseLineups.Routine = AutofillDefenseLineups;
  t.AutofillSpecialTeams.Routine = AutofillSpecialTeams;
  t.AutofillTeamLineups.Routine = AutofillTeamLineups;
  t.ComputeUsageTriggerLevels.Routine = ComputeUsageTriggerLevels;
  t.InitFatigueMeters.Routine = InitFatigueMeters;
  t.PickInjuryTypeForShow.Routine = PickInjuryTypeForShow;
}

namespace {
// Installed as the program loads too, so a process that loads teams without ResetProgramState
// (a tool, a test's fresh child process) loads them as the whole program does.
const bool InstalledAtLoad = (InstallGameLoadRoutines(), true);
}  // namespace

}  // namespace gv

#include "roster/TeamLoadRoutines.h"

#include "league/TeamLoadServices.h"
#include "roster/GamePlanDefaults.h"
#include "roster/RatingConversion.h"

namespace gv {

void InstallRosterLoadRoutines() {
  TeamLoadServiceTable& t = TeamLoadServices;
  t.ConvertPlayerRatings.Routine = ConvertPlayerRatings;
  t.CalculateCatchRating.Routine = CalculateCatchRating;
  t.FillMissingPlayerRatings.Routine = FillMissingPlayerRatings;
  t.ProgramComputerOffense.Routine = ProgramComputerOffense;
  t.ProgramComputerDefense.Routine = ProgramComputerDefense;
  t.ResetFourthDownTable.Routine = ResetFourthDownTable;
  t.AdjustDefenseCallWeights.Routine = AdjustDefenseCallWeights;
  t.SetDefaultQuickDefenses.Routine = SetDefaultQuickDefenses;
}

namespace {
// Installed as the program loads too, so a process that loads teams without ResetProgramState
// (a tool, a test's fresh child process) loads them as the whole program does.
const bool InstalledAtLoad = (InstallRosterLoadRoutines(), true);
}  // namespace

}  // namespace gv

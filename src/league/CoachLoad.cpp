#include "league/CoachLoad.h"

#include "league/CoachFiles.h"
#include "league/LeagueState.h"

namespace gv {

// Reads the two records; the one-time upgrades are applied by the full routine.
void LoadTeamCoachAndGamePlan() {
  const int t = League.CurrentTeamNumber;
  ReadCoachRecord(t, League.CoachRecords[t]);
  ReadGamePlan(t, League.GamePlans[t]);
}

void AssignDefaultTeamNickname() {}
void ApplyTeamFont() {}
void ValidateGamePlanPlayerSlots() {}
void UpgradeTeamGamePlan() {}

}  // namespace gv

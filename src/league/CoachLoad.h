#pragma once
// Reading a team's coach record and game plan while the team loads, and bringing them up
// to date. All work on the team CurrentTeamNumber in slot CurrentTeamSlot.

namespace gv {

void LoadTeamCoachAndGamePlan();
void AssignDefaultTeamNickname();
void ApplyTeamFont();
void ValidateGamePlanPlayerSlots();
void UpgradeTeamGamePlan();

}  // namespace gv

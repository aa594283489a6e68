#include "roster/LineupServices.h"

namespace gv {

void AutofillTeamLineups() {}
void GenerateDefaultDepthCharts() {}
void ClearDepthCharts() {}
void ClearLineups() {}
void AutofillOffenseLineups() {}
void AutofillDefenseLineups() {}
void AutofillSpecialTeams() {}
void SubstituteDefenseForSnap() {}

SlotPositionCheckState SlotCheck;

void CheckOffenseSlotPosition() { SlotCheck.PlayingOwnPosition = "Y"; }

}  // namespace gv

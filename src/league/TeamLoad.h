#pragma once
// Loading one team from the league files into a team slot, and saving it back. Both work on
// the selectors: CurrentTeamNumber, CurrentTeamSlot and SlotTeamNumber of the slot.

namespace gv {

void LoadTeam();
void SaveTeam();

}  // namespace gv

/*
 * Gives the lineup and depth-chart services empty bodies that change nothing, while the slot
 * position check only copies the shown formation into the game state, turning 15 and above into 1.
 */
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

}  // namespace gv

#include "engine/GameState.h"

namespace gv {

SlotPositionCheckState SlotPositionCheck;

void CheckOffenseSlotPosition() {
  const int32_t shown = SlotPositionCheck.LineupFormationShown;
  Game.OffenseFormationTableIndex = shown > 14 ? 1 : shown;
}

}  // namespace gv

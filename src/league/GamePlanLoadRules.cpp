// Game-plan and lineup steps while a team loads (rules G). Each function is the place of its
// step in the load's order; the steps are not built yet, so each function is empty.
#include "league/TeamLoadRules.h"

namespace gv {

// G1 usage limits in the lineup of a computer-coached team.
void GamePlanRuleG1() {}
// G2 formation renumbering of old plans.
void GamePlanRuleG2() {}
// G3 receiver check of the formation choices.
void GamePlanRuleG3() {}
// G4 team font.
void GamePlanRuleG4() {}
// G5 sides and lineups of old historical teams.
void GamePlanRuleG5() {}
// G6 starting-quarterback list.
void GamePlanRuleG6() {}
// G7 starting quarterback of the coming game.
void GamePlanRuleG7() {}
// G8 lineup rebuild on request.
void GamePlanRuleG8() {}

}  // namespace gv

#include "league/RulesHooks.h"

#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"

namespace gv {

RulesServices RulesHooks;

bool DefaultGameSessionActive() { return Session.GameSessionActive == "Y"; }
int DefaultSlotOneSeasonYear() { return League.SlotTeam[1].SeasonYear; }
std::string DefaultSlotOneTeamType() { return League.SlotTeam[1].TeamType; }

void DefaultLoadTeamOneIntoSlotOne() {
  League.CurrentTeamNumber = 1;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = 1;
  LoadTeam();
}

}  // namespace gv

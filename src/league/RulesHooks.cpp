#include "league/RulesHooks.h"

#include "league/LeagueState.h"
#include "league/SessionFlags.h"

namespace gv {

RulesServices RulesHooks;

bool DefaultGameSessionActive() { return Session.GameSessionActive == "Y"; }
int DefaultSlotOneSeasonYear() { return League.SlotTeam[1].SeasonYear; }
std::string DefaultSlotOneTeamType() { return League.SlotTeam[1].TeamType; }

}  // namespace gv

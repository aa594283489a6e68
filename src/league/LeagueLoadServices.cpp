#include "league/LeagueLoadServices.h"

#include "league/TeamLoad.h"

namespace gv {

LeagueLoadServices LeagueLoadHooks;


LeagueLoadServices::LeagueLoadServices() : LoadTeam(gv::LoadTeam), SaveTeam(gv::SaveTeam) {}

}  // namespace gv

/*
 * Fills the league load's shared hook table with its defaults.
 */
#include "league/LeagueLoadServices.h"

#include "league/TeamLoad.h"
#include "league/TeamLoadServices.h"

namespace gv {

LeagueLoadServices LeagueLoadHooks;


// The conversion is looked up at each call, so one installed later still runs.
LeagueLoadServices::LeagueLoadServices()
    : ConvertPlayerRatings([] { TeamLoadServices.ConvertPlayerRatings(); }), LoadTeam(gv::LoadTeam), SaveTeam([] { return gv::SaveTeam(); }) {}

}  // namespace gv

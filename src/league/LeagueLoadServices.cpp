#include "league/LeagueLoadServices.h"

#include "league/TeamLoad.h"
#include "roster/RatingConversion.h"

namespace gv {

LeagueLoadServices LeagueLoadHooks;


LeagueLoadServices::LeagueLoadServices()
    : ConvertPlayerRatings(gv::ConvertPlayerRatings), LoadTeam(gv::LoadTeam), SaveTeam(gv::SaveTeam) {}

}  // namespace gv

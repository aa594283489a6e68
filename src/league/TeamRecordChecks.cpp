// Checks of a freshly read team record.
#include "league/LeagueState.h"
#include "league/TeamLoadRules.h"
#include "platform/Texts.h"

namespace gv {

// Contact fields of a team the team editor never saved are blanked, a blank abbreviation
// takes the first three letters of the team's city, and an unknown team type becomes pro.
void ValidateTeamRecord() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount || L.SlotTeamNumber[s] > MaxTeamNumber) return;
  TeamRecord& team = L.SlotTeam[s];
  if (team.ContactDataMarker != 1) {
    team.Address.clear();
    team.CityAddress.clear();
    team.State.clear();
    team.Zip.clear();
    team.Phone.clear();
    team.Email.clear();
  }
  const int t = L.CurrentTeamNumber;
  if (Trim(team.Abbreviation).empty() && t >= 1 && t <= MaxTeamNumber)
    team.Abbreviation = PadField(Left(L.TeamCityNames[t], 3), 3);
  const std::string type = Trim(team.TeamType);
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  if (!(type == "D" || type == "P" || type == "C")) team.TeamType.assign(1, 'P');
}

}  // namespace gv

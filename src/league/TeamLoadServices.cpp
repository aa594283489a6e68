// The plain defaults of the services the team load calls (see TeamLoadServices.h). Each
// stands until the part of the program that owns the service is built.
#include "league/TeamLoadServices.h"

#include "league/LeagueState.h"

namespace gv {

void AssignPlayerNicknames() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  if (s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  L.PlayerNicknames[s][p].clear();
  // Not the table's answer: the marker saying the nickname was assigned stays unset.
  L.NicknameAwaitingTable[s][p] = 1;
}

void ApplyTeamHistoryRates() {}

}  // namespace gv

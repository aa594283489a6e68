/*
 * Scans the set of known nicknames for the selected player's full name and stores the first match
 * in the league state, changing nothing when either selector is out of range.
 */
#include "league/PlayerNicknames.h"

#include "league/LeagueState.h"

namespace gv {

NicknameSetState NicknameSet;

void AssignPlayerNicknames() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  if (s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  const std::string key = L.PlayerFirstNames[s][p] + " " + L.PlayerLastNames[s][p];
  for (const KnownNickname& entry : NicknameSet.KnownNicknames) {
    if (entry.FullName != key) continue;
    L.PlayerNicknames[s][p] = entry.Nickname.substr(0, NicknameWidth);
    return;
  }
}

}  // namespace gv

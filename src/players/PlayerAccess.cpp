/*
 * Hands out one player's records as a bundle of references, so a caller's changes land in League
 * itself and nothing has to be copied back. PlayerAt does no range test of its own before
 * indexing; it picks the slot's spare group for the spare index and the parallel roster arrays for
 * the rest.
 */
#include "players/PlayerAccess.h"

namespace gv {

bool PlayerInRange(int slot, int index) {
  return slot >= 1 && slot <= TeamSlotCount && index >= 1 && index <= SparePlayerIndex;
}

PlayerRef PlayerAt(int s, int p) {
  LeagueState& L = League;
  if (p == SparePlayerIndex) {
    SparePlayerGroup& g = L.SparePlayers[s];
    // The initialisers are positional, so both lists must follow the member order of PlayerRef.
    // The three statistics sets share one type, and a swap among them would still compile.
    return PlayerRef{g.Id,        g.Stats[RealStatSet], g.Stats[ReplayStatSet], g.Stats[GameStatSet],
                     g.Ratings,   g.Traits,             g.Usage,                 g.Nickname,
                     g.FirstName, g.LastName,           g.DepthCharts,           g.DefenseDepthCharts,
                     g.WorkhorseBonus, g.KeyedCorrectlyRating, g.DoubleCoveredPercent, g.ReceivingRacRating,
                     g.ReceiverRouteRange};
  }
  return PlayerRef{L.SlotPlayerIds[s][p],
                   L.SlotPlayerStats[RealStatSet][s][p],
                   L.SlotPlayerStats[ReplayStatSet][s][p],
                   L.SlotPlayerStats[GameStatSet][s][p],
                   L.SlotPlayerRatings[s][p],
                   L.SlotPlayerTraits[s][p],
                   L.SlotPlayerUsage[s][p],
                   L.PlayerNicknames[s][p],
                   L.PlayerFirstNames[s][p],
                   L.PlayerLastNames[s][p],
                   L.DepthCharts[s][p],
                   L.DefenseDepthCharts[s][p],
                   L.WorkhorseBonus[s][p],
                   L.KeyedCorrectlyRating[s][p],
                   L.DoubleCoveredPercent[s][p],
                   L.ReceivingRacRating[s][p],
                   L.ReceiverRouteRange[s][p]};
}

}  // namespace gv

#pragma once
// One player's records in a team slot, whether he stands in a roster position (1..100) or in
// the slot's spare position (SparePlayerIndex, a pool or database player): the player window
// reads and edits every player through this one accessor.
#include <cstdint>
#include <string>

#include "league/LeagueState.h"

namespace gv {

struct PlayerRef {
  PlayerIdentity& Id;
  PlayerSeasonStats& Real;      // statistics set 1
  PlayerSeasonStats& Replay;    // set 2
  PlayerSeasonStats& GameLine;  // set 3
  PlayerRatings& Ratings;
  PlayerTraits& Traits;
  PlayerUsage& Usage;
  std::string& Nickname;
  std::string& FirstName;
  std::string& LastName;
  OneBased<uint8_t, OffenseFormationCount>& DepthCharts;
  OneBased<uint8_t, DefenseFormationCount>& DefenseDepthCharts;
  double& WorkhorseBonus;
  double& KeyedCorrectlyRating;
  int32_t& DoubleCoveredPercent;
  uint8_t& ReceivingRacRating;
  int16_t& ReceiverRouteRange;
};

// Slot 1..4 and index 1..SparePlayerIndex.
bool PlayerInRange(int slot, int index);
// The player's records; the caller checks PlayerInRange first.
PlayerRef PlayerAt(int slot, int index);
// A player of a loaded roster (index 1..100), as opposed to the spare position.
inline bool RosterIndex(int index) { return index >= 1 && index <= RosterSize; }

}  // namespace gv

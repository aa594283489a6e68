#pragma once
// The preferred sides of historical players with a known side.
#include <map>
#include <string>

namespace gv {

// The two lists as read, keyed "Last,First": 1 left, 2 right. Read once from the program
// folder; a new program state reads them again.
struct HistoricalSideLists {
  bool HistoricalSidesLoaded = false;
  std::map<std::string, int> DefensiveSideList;
  std::map<std::string, int> OffensiveSideList;
};

extern HistoricalSideLists HistoricalSides;

// The file of the two historical side lists in the program folder: one line a player,
// "Last,First", the list ("D" defensive or "O" offensive) and the side (1 left, 2 right).
// A missing or empty file is an empty list.
inline constexpr const char* HistoricalSidesFileName = "Historical Sides.txt";

// Sets PlayerUsage.DefensePreferredSide and OffensePreferredSide of roster slot
// League.CurrentPlayerIndex of team slot League.CurrentTeamSlot from the lists, keyed by
// "Last,First" (exact, no blank): the listed side, or 0 when he is not listed, on each side
// of the ball where he has a position code; a side where he has none keeps its value.
void ApplyHistoricalPlayerSides();

// Reads the lists from the program folder (once; later calls keep what was read).
void LoadHistoricalSideLists();

}  // namespace gv

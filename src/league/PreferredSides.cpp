/*
 * Looks up a player's preferred sides by name and stores them in his usage record. The lists load
 * on the first lookup that has a valid slot and player, and stay in HistoricalSides from then on.
 */
#include "league/PreferredSides.h"

#include "league/LeagueState.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/Texts.h"

namespace gv {

HistoricalSideLists HistoricalSides;

void LoadHistoricalSideLists() {
  HistoricalSideLists& F = HistoricalSides;
  if (F.HistoricalSidesLoaded) return;
  // Set before the read, so a missing file is not looked for again at each player.
  F.HistoricalSidesLoaded = true;
  const std::string path = DefaultProgramFolder() + "\\" + HistoricalSidesFileName;
  for (const std::vector<std::string>& line : ReadQuotedLines(path)) {
    if (line.size() < 3) continue;
    const std::string& key = line[0];
    const std::string list = Trim(line[1]);
    const std::string sideText = Trim(line[2]);
    const int side = sideText == "1" ? 1 : sideText == "2" ? 2 : 0;
    // A line that is not a player and a side of one of the two lists is passed over.
    if (key.empty() || side == 0) continue;
    // A name may stand in both lists; a name repeated within one list takes the side of its last
    // line.
    if (list == "D") F.DefensiveSideList[key] = side;
    else if (list == "O") F.OffensiveSideList[key] = side;
  }
}

void ApplyHistoricalPlayerSides() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  LoadHistoricalSideLists();
  // The key must match the file's character for character; trimming turns "Smith " and " John"
  // into "Smith,John".
  const std::string key = Trim(League.PlayerLastNames[s][p]) + "," + Trim(League.PlayerFirstNames[s][p]);
  auto sideIn = [&key](const std::map<std::string, int>& list) {
    const auto it = list.find(key);
    return it == list.end() ? 0 : it->second;
  };
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  if (!Trim(id.DefensePosition).empty()) usage.DefensePreferredSide = static_cast<uint8_t>(sideIn(HistoricalSides.DefensiveSideList));
  if (!Trim(id.OffensePosition).empty()) usage.OffensePreferredSide = static_cast<uint8_t>(sideIn(HistoricalSides.OffensiveSideList));
}

}  // namespace gv

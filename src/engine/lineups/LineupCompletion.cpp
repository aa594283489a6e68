// A team's lineups made whole outside a game: the places and roles a move of players left empty
// are filled, the places still held stay as their coach set them.
#include "engine/lineups/Lineups.h"
#include "engine/lineups/LineupServices.h"
#include "league/LeagueState.h"

namespace gv {

int EmptyLineupPlaces(int s) {
  if (s < 1 || s > TeamSlotCount) return 0;
  const int t = League.SlotTeamNumber[s];
  bool offense[OffenseFormationCount + 1][LineupSlotCount + 1] = {};
  bool defense[DefenseFormationCount + 1][LineupSlotCount + 1] = {};
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[s][p].TeamNumber != t) continue;
    for (int f = 1; f <= OffenseFormationCount; ++f)
      if (const int k = League.DepthCharts[s][p][f]; k >= 1 && k <= LineupSlotCount) offense[f][k] = true;
    for (int f = 1; f <= DefenseFormationCount; ++f)
      if (const int k = League.DefenseDepthCharts[s][p][f]; k >= 1 && k <= LineupSlotCount) defense[f][k] = true;
  }
  int empty = 0;
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k) empty += !offense[f][k];
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k) empty += !defense[f][k];
  return empty;
}

bool CompleteTeamLineups() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return false;
  const int empty = EmptyLineupPlaces(s);
  if (empty == 0 && League.FieldGoalKicker[s] != 0 && League.Punter[s] != 0) return false;
  if (empty == (OffenseFormationCount + DefenseFormationCount) * LineupSlotCount) {
    // Nobody has set this team's lineups: the depth charts its players brought from elsewhere
    // give way to the team's own.
    ClearDepthCharts();
    ClearLineups();
    GenerateDefaultDepthCharts();
  } else {
    BuildTeamLineups();
  }
  League.CurrentTeamSlot = s;
  AutofillTeamLineups();
  League.CurrentTeamSlot = s;
  return true;
}

bool LineupsDifferFromRecords(int s) {
  if (s < 1 || s > TeamSlotCount) return false;
  const int t = League.SlotTeamNumber[s];
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[s][p].TeamNumber != t) continue;
    const PlayerRatings& r = League.SlotPlayerRatings[s][p];
    const auto& offense = League.DepthCharts[s][p];
    const auto& defense = League.DefenseDepthCharts[s][p];
    for (int f = 1; f <= 12; ++f)
      if (offense[f] != r.OffenseFormationPositions[f]) return true;
    for (int f = 1; f <= 15; ++f)
      if (defense[f] != r.DefenseFormationPositions[f]) return true;
    if (offense[13] != r.OffenseFormation13Position || defense[16] != r.DefenseFormation16Position) return true;
  }
  return false;
}

}  // namespace gv

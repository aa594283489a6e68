/*
 * Counts a team's able players, picks the player who takes bookings for unfilled places, and words
 * the warning about short teams. The functions taking a side work on the two game slots loaded in
 * League, while those taking team numbers read the league folder's files. Both message functions
 * collect name and count pairs and share ShortTeamsText.
 */
#include "league/StandIns.h"

#include <utility>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

namespace {

bool Side(int side) { return side >= 1 && side <= 2; }

// Tests p before it is used as an index, but not side, so callers check Side first. Requiring a
// team number of at least 1 keeps a side numbered 0 from matching records that also hold 0.
bool TeamPlayer(int side, int p) {
  return p >= 1 && p <= RosterSize && League.SlotTeamNumber[side] >= 1 &&
         League.SlotPlayerIds[side][p].TeamNumber == League.SlotTeamNumber[side];
}

}  // namespace

int AblePlayerCount(int side) {
  if (!Side(side)) return 0;
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (TeamPlayer(side, p) && League.SlotPlayerIds[side][p].CurrentInjury == 0) ++n;
  return n;
}

// Without the Side test an invalid side, which counts 0 players, would pass for a short team.
bool SideTooShort(int side) { return Side(side) && AblePlayerCount(side) < LineupSlotCount; }

int BookedPlayer(int side, int p) {
  // Any place no player of the team fills: a team of eleven able players or more has such
  // places too, where its players cannot fill a formation's positions or a hurt player left one.
  if (!Side(side) || TeamPlayer(side, p)) return p;
  // Holds the first team player found until an able one replaces him: with slot 3 hurt and slot 5
  // able it goes from 3 to 5.
  int first = 0;
  for (int q = 1; q <= RosterSize; ++q) {
    if (!TeamPlayer(side, q)) continue;
    if (first == 0) first = q;
    if (League.SlotPlayerIds[side][q].CurrentInjury == 0) {
      first = q;
      break;
    }
  }
  if (first == 0) return p;
  // Set rather than added to, so repeated bookings in a game still leave one game.
  League.SlotPlayerStats[GameStatSet][side][first].Games = 1;
  return first;
}

namespace {

// "A (6 able players) and B (3 able players) have fewer players than a lineup needs (11): ..."
std::string ShortTeamsText(const std::vector<std::pair<std::string, int>>& teams) {
  if (teams.empty()) return {};
  std::string names;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    if (i > 0) names += i + 1 == teams.size() ? " and " : ", ";
    names += teams[i].first + " (" + std::to_string(teams[i].second) +
             (teams[i].second == 1 ? " able player)" : " able players)");
  }
  return names + (teams.size() == 1 ? " has" : " have") + " fewer players than a lineup needs (" +
         std::to_string(LineupSlotCount) + "): the places no player fills are played by a stand-in.";
}

}  // namespace

std::string TooShortTeamsMessage() {
  std::vector<std::pair<std::string, int>> shortTeams;
  for (int side = 1; side <= 2; ++side)
    if (SideTooShort(side)) shortTeams.emplace_back(Trim(League.SlotTeam[side].LocationName), AblePlayerCount(side));
  return ShortTeamsText(shortTeams);
}

int StoredAblePlayerCount(int t) {
  if (t < 1 || t > MaxTeamNumber) return 0;
  TeamRecord team;
  {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    teams.ReadRecord(t, team);
  }
  RecordFile roster(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    const int64_t at = RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::Identity);
    // The roster layout given by FormatWord may store no record for this roster slot.
    if (at <= 0) continue;
    PlayerIdentity id;
    roster.ReadRecord(at, id);
    if (id.TeamNumber == t && id.CurrentInjury == 0) ++n;
  }
  return n;
}

std::string TooShortTeamsMessage(const std::vector<int>& teams) {
  std::vector<std::pair<std::string, int>> shortTeams;
  for (const int t : teams) {
    // Skipped here because a count of 0 would list the number as a short team and index the city
    // names with it.
    if (t < 1 || t > MaxTeamNumber) continue;
    const int able = StoredAblePlayerCount(t);
    if (able < LineupSlotCount) shortTeams.emplace_back(Trim(League.TeamCityNames[t]), able);
  }
  return ShortTeamsText(shortTeams);
}

}  // namespace gv

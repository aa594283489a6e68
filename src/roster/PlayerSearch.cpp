// Finding players: the search over the active league, and the research window's browse of
// any season folder on disk.
#include <algorithm>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/RosterTools.h"
#include "roster/TeamBoardState.h"

namespace gv {

namespace {

// The field begins with the filter (trailing blanks of the filter removed; leading blanks
// count), both compared in capitals. An empty filter passes everything.
bool PassesFilter(const std::string& field, const std::string& filter) {
  const std::string f = RTrim(filter);
  if (f.empty()) return true;
  return UCase(Left(field, static_cast<long>(f.size()))) == UCase(f);
}

std::string PositionText(const PlayerIdentity& id) {
  std::string text;
  for (const std::string& code : {Trim(id.OffensePosition), Trim(id.DefensePosition), Trim(id.SpecialTeamsPosition)}) {
    if (code.empty()) continue;
    if (!text.empty()) text += ' ';
    text += code;
  }
  return text;
}

}  // namespace

void PlayerSearchRun() {
  PlayerSearchState& w = RosterTools.Search;
  w.Lines.clear();
  w.LineTeams.clear();
  w.LineSlots.clear();
  int count = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    LoadTeamIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      const std::string& college = League.SlotPlayerUsage[1][p].College;
      if (id.TeamNumber != t) continue;
      // The fields are compared as stored, blank-padded to their widths.
      if (!PassesFilter(PadField(id.FullName, 20), w.NameFilter) ||
          !PassesFilter(PadField(id.OffensePosition, 5), w.OffenseFilter) ||
          !PassesFilter(PadField(id.DefensePosition, 5), w.DefenseFilter) ||
          !PassesFilter(PadField(id.SpecialTeamsPosition, 5), w.SpecialFilter) ||
          !PassesFilter(PadField(college, 30), w.CollegeFilter))
        continue;
      ++count;
      w.Lines.push_back(PadField(League.SlotTeam[1].Abbreviation, 3) + " " + PadField(id.FullName, 20) + " " +
                        PadField(PositionText(id), 18) + " " + PadField(college, 30));
      w.LineTeams.push_back(t);
      w.LineSlots.push_back(p);
    }
  }
  w.FoundCaption = std::to_string(count) + " Players Found";
}

bool PlayerSearchChoose(int line) {
  const PlayerSearchState& w = RosterTools.Search;
  if (line < 0 || line >= static_cast<int>(w.LineTeams.size())) return false;
  const int team = w.LineTeams[static_cast<std::size_t>(line)], slot = w.LineSlots[static_cast<std::size_t>(line)];
  TeamBoard.SelectedPlayerSlot = slot;
  LoadTeamIntoSlotOne(team);
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = slot;
  return true;
}

// ---- Research ----

void PlayerResearchSetFolder(const std::string& folder) {
  PlayerResearchState& w = RosterTools.Research;
  w.TeamLines.clear();
  w.TeamNumbers.clear();
  w.PlayerLines.clear();
  w.PlayerSlots.clear();
  w.PlayerListCount = 0;
  w.TeamChosen = 0;
  w.Folder = folder;
  if (!w.Folder.empty() && w.Folder.back() != '\\') w.Folder += '\\';
  // The folder's team names, read without loading its league (a league load upgrades and
  // writes its files).
  struct Entry {
    int team;
    std::string name;
  };
  std::vector<Entry> teams;
  if (FileExists(w.Folder + CityFileName)) {
    RecordFile city(w.Folder + CityFileName, CityRecord::RecordLength);
    const int64_t records = std::min<int64_t>(city.CountRecords(), MaxTeamNumber);
    for (int t = 1; t <= records; ++t) {
      CityRecord r;
      city.ReadRecord(t, r);
      if (!Trim(r.LocationName).empty()) teams.push_back({t, r.LocationName});
    }
  }
  // The exchange sort by the name as stored.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i + 1; j < teams.size(); ++j)
      if (teams[i].name > teams[j].name) std::swap(teams[i], teams[j]);
  for (const Entry& e : teams) {
    w.TeamLines.push_back(RTrim(e.name));
    w.TeamNumbers.push_back(e.team);
  }
}

void PlayerResearchTeamClick(int line) {
  PlayerResearchState& w = RosterTools.Research;
  if (line < 0 || line >= static_cast<int>(w.TeamNumbers.size())) return;
  const int team = w.TeamNumbers[static_cast<std::size_t>(line)];
  // The team is read from the browsed folder; whatever its load would write there is rolled
  // back, so the browsed league stays exactly as it was on disk.
  const std::string active = Folders.LeagueFolder;
  Folders.LeagueFolder = w.Folder;
  {
    SaveTransaction untouched(w.Folder);
    LoadTeamIntoSlotOne(team);
    untouched.Rollback();
  }
  Folders.LeagueFolder = active;
  w.TeamChosen = team;
  std::vector<int> slots;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == team) slots.push_back(p);
  w.PlayerListCount = static_cast<int>(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i)
    for (std::size_t j = i + 1; j < slots.size(); ++j)
      if (PadField(League.SlotPlayerIds[1][slots[i]].ShortName, 10) > PadField(League.SlotPlayerIds[1][slots[j]].ShortName, 10))
        std::swap(slots[i], slots[j]);
  w.PlayerLines.clear();
  w.PlayerSlots.clear();
  for (int p : slots) {
    const PlayerIdentity& id = League.SlotPlayerIds[1][p];
    w.PlayerLines.push_back(League.PlayerLastNames[1][p] + " " + Trim(id.OffensePosition) + " " +
                            Trim(id.DefensePosition) + " " + Trim(id.SpecialTeamsPosition));
    w.PlayerSlots.push_back(p);
  }
}

bool PlayerResearchChoose(int line) {
  const PlayerResearchState& w = RosterTools.Research;
  if (line < 0 || line >= static_cast<int>(w.PlayerSlots.size()) || w.TeamChosen == 0) return false;
  const int p = w.PlayerSlots[static_cast<std::size_t>(line)];
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = p;
  TeamBoard.SelectedPlayerSlot = p;
  return true;
}

}  // namespace gv

// The SIS season player import: every roster of the open league rebuilt from the provider's
// season player file, the season totals of traded players put in the free-agent pool.
#include <map>

#include "datatools/DataTools.h"
#include "datatools/SisColumns.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// One player of the previous season's rosters, as the carry-over reads him.
struct PreviousPlayer {
  std::string FullName;  // trimmed
  std::string OffensePosition;
  std::string DefensePosition;
  int16_t DraftYear = 0;
  uint8_t DraftRound = 0;
  uint8_t DraftSlot = 0;
};

// A file row turned into its player, ready to be written.
struct ImportedPlayer {
  int Team = 0;  // 1..80, or 255 for the pool
  SisPlayerRecords Records;
};

// Reads every roster slot of every team in use of the season folder. False (the user told
// which file) when the folder has no city file.
bool ReadPreviousSeason(const std::string& folder, std::vector<PreviousPlayer>& players) {
  const std::string cityPath = folder + CityFileName;
  if (!FileExists(cityPath)) {
    ShowMessage("The previous season could not be read: " + cityPath + " is missing.", "", MsgButtons::Ok,
                MsgIcon::Exclamation);
    return false;
  }
  RecordFile city(cityPath, CityRecord::RecordLength);
  RecordFile teams(folder + "TEAMS", TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    CityRecord name;
    city.ReadRecord(t, name);
    if (Trim(name.LocationName).empty()) continue;
    TeamRecord team;
    teams.ReadRecord(t, team);
    RecordFile roster(folder + RosterFileName(t), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity id;
      const int64_t idRecord = RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::Identity);
      if (idRecord != 0) roster.ReadRecord(idRecord, id);
      PlayerUsage usage;
      const int64_t usageRecord = RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::Usage);
      if (id.TeamNumber == t && usageRecord != 0) roster.ReadRecord(usageRecord, usage);
      players.push_back({Trim(id.FullName), id.OffensePosition, id.DefensePosition, usage.DraftYear,
                         usage.DraftRound, usage.DraftSlot});
    }
  }
  return true;
}

void StopWith(const std::string& text) { ShowMessage(text, "", MsgButtons::Ok, MsgIcon::Exclamation); }

// The position column: false for a code the import does not know.
bool ApplyPosition(const std::string& code, PlayerIdentity& id) {
  if (code == "LS") {
    id.OffensePosition = "C";
    id.LongSnapper = 1;
  } else if (IsOneOf(code, {"QB", "WR", "RB", "TE", "C", "G", "T", "FB"})) {
    id.OffensePosition = code == "FB" ? "RB" : code;
  } else if (IsOneOf(code, {"DE", "DT", "DL", "OLB", "ILB", "LB", "S", "CB"})) {
    id.DefensePosition = code;
  } else if (IsOneOf(code, {"K", "P"})) {
    id.SpecialTeamsPosition = code;
  } else {
    return false;
  }
  return true;
}

void CarryOver(const std::vector<PreviousPlayer>& previous, SisPlayerRecords& p) {
  const std::string name = Trim(p.Id.FullName);
  for (const PreviousPlayer& before : previous) {
    if (before.FullName != name) continue;
    if (Trim(p.Id.DefensePosition) == "LB" && Trim(before.DefensePosition).size() > 2)
      p.Id.DefensePosition = before.DefensePosition;
    const std::string offense = Trim(p.Id.OffensePosition);
    if (Trim(before.OffensePosition) == "RB-WR" && (offense == "RB" || offense == "WR") &&
        p.Real.RushAttempts > 9 && p.Real.Receptions > 9)
      p.Id.OffensePosition = "RB-WR";
    if (p.Usage.DraftYear > 2100 || p.Usage.DraftYear < 1900) p.Usage.DraftYear = before.DraftYear;
    if (p.Usage.DraftRound > 50 || p.Usage.DraftRound == 0) p.Usage.DraftRound = before.DraftRound;
    if (p.Usage.DraftSlot > 50 || p.Usage.DraftSlot == 0) p.Usage.DraftSlot = before.DraftSlot;
  }
}

void SetSpecialTeamsRoles(SisPlayerRecords& p) {
  const PlayerSeasonStats& r = p.Real;
  std::string& code = p.Id.SpecialTeamsPosition;
  if (r.KickReturns != 0) code = "KR";
  if (r.PuntReturns > 0) code = "PR";
  if (r.KickReturns != 0 && r.PuntReturns > 0) code = "RET";
  if (r.FieldGoalsAttempted != 0 || r.ExtraPointsAttempted != 0) code = "K";
  if (r.Punts != 0) code = "P";
  if (r.FieldGoalsAttempted != 0 && r.Punts != 0) code = "K-P";
}

// The fields every imported player has besides the file's columns.
void SetLoadMarkers(SisPlayerRecords& p) {
  p.Usage.BiographyMarker = 123;
  p.Usage.CoverageMarker = 99;
  p.Usage.PlaysMarker = 99;
  p.Usage.StatsExtraMarker = 199;
  p.Usage.DurabilityMarker = 99;
  // Zero, so that the per-player coach settings get their defaults at the next load.
  p.Usage.CoachSettingsMarker = 0;
}

// Builds every row's player and checks the whole file; false (the user told what is wrong)
// when the import must not start.
bool BuildPlayers(const std::string& path, int seasonYear, const std::vector<PreviousPlayer>& previous,
                  std::vector<ImportedPlayer>& players) {
  const std::vector<std::vector<std::string>>& table = DataTools.ImportTable;
  const std::vector<std::string>& headings = table[0];
  std::map<int, int> rowsOfTeam;
  for (std::size_t r = 1; r < table.size(); ++r) {
    const std::vector<std::string>& row = table[r];
    ImportedPlayer player;
    const std::string teamText = SisRenamedTeam(row[2]);
    player.Team = SisRowTeam(teamText);
    if (player.Team == 0) {
      StopWith("Missing SIS TEAM:  PlayerRow#" + Str(static_cast<long long>(r)) + row[3] + " " + teamText);
      return false;
    }
    if (player.Team != SisTotalRowTeam && ++rowsOfTeam[player.Team] > SisRowsPerTeam) {
      StopWith("SIS file " + path + ": team " + teamText + " has more than " + std::to_string(SisRowsPerTeam) +
               " rows (row " + std::to_string(r) + ").");
      return false;
    }
    SisPlayerRecords& p = player.Records;
    p.Id.TeamNumber = static_cast<uint8_t>(player.Team);
    SetLoadMarkers(p);
    for (int c = 1; c <= SisPlayerFields; ++c) {
      const std::string& heading = headings[static_cast<std::size_t>(c)];
      const std::string& field = row[static_cast<std::size_t>(c)];
      std::string error;
      if (!ApplySisColumn(heading, field, SisColumnSet::Import, seasonYear - 1850, p, error)) {
        StopWith("SIS file " + path + ": row " + std::to_string(r) + ", " + error + ".");
        return false;
      }
      if (heading == "Position" && !ApplyPosition(field, p.Id)) {
        StopWith("Missing Position:" + field);
        return false;
      }
    }
    CarryOver(previous, p);
    SetSpecialTeamsRoles(p);
    if (Trim(p.Id.OffensePosition) == "WR" && p.Real.RushAttempts > 19) p.Id.OffensePosition = "RB-WR";
    p.Usage.CoverageRating = static_cast<uint8_t>(
        SisCoverageRating(p.Traits.SpecialTeamsPlays, p.Usage.OffensivePlays + p.Usage.DefensivePlays,
                          p.Real.Tackles, p.Id.GamesStarted, p.Id.DefensePosition));
    players.push_back(std::move(player));
  }
  return true;
}

// Puts an imported player in roster slot p of slot 1: his records reset and replaced, the
// ratings record kept but for its converted marker.
void PlaceInSlotOne(int p, const SisPlayerRecords& player) {
  LeagueState& L = League;
  L.SlotPlayerIds[1][p] = player.Id;
  L.SlotPlayerStats[RealStatSet][1][p] = player.Real;
  L.SlotPlayerStats[ReplayStatSet][1][p] = PlayerSeasonStats{};
  L.SlotPlayerExtraStats[ReplayStatSet][1][p] = PlayerExtraStats{};
  L.SlotPlayerStatArrays[ReplayStatSet][1][p] = PlayerStatArrays{};
  L.SlotPlayerTraits[1][p] = player.Traits;
  L.SlotPlayerUsage[1][p] = player.Usage;
  L.SlotPlayerRatings[1][p].RatingsConvertedMarker = RatingsConvertedValue;
  L.RosterSlotKeptRecords[1][p] = 0;
  const std::string& name = player.Id.FullName;
  const std::size_t comma = name.find(',');
  L.PlayerLastNames[1][p] = Trim(name.substr(0, comma));
  L.PlayerFirstNames[1][p] = comma == std::string::npos ? "" : Trim(name.substr(comma + 1));
  L.PlayerShortNames[1][p] = L.PlayerLastNames[1][p];
}

FreeAgentRecords PoolPlayer(const SisPlayerRecords& player) {
  FreeAgentRecords a;
  a.Id = player.Id;
  a.Real = player.Real;
  a.Traits = player.Traits;
  a.Usage = player.Usage;
  a.Ratings.RatingsConvertedMarker = RatingsConvertedValue;
  return a;
}

bool EmptyLeagueFile(const char* name) {
  RecordFile file(LeagueFilePath(name), PlayerRecordLength);
  return file.Truncate(0) && file.Flush();
}

// Writes the import: the schedule and the pool emptied, every roster emptied and refilled,
// the pool players appended. One save: false (every file as it was) when a write failed.
bool WriteImport(int seasonYear, const std::vector<ImportedPlayer>& players) {
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = EmptyLeagueFile("SKED") && EmptyLeagueFile(AgentsFileName) && EmptyLeagueFile(AgentsUsageFileName);
  for (int t = 1; ok && t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    League.TeamMiscRecords[t].RealWins = 0;
    League.TeamMiscRecords[t].RealLosses = 0;
    for (int w = 1; w <= 20; ++w) League.GamePlans[t].StartingQuarterbacks[w] = 0;
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(seasonYear);
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p].TeamNumber = 0;
    int next = 1;
    for (const ImportedPlayer& player : players)
      if (player.Team == t) PlaceInSlotOne(next++, player.Records);
    ok = SaveSlotOneTeam();
  }
  for (const ImportedPlayer& player : players)
    if (ok && player.Team == SisTotalRowTeam) ok = AppendFreeAgent(PoolPlayer(player.Records)) != 0;
  if (!ok) {
    save.Rollback();
    return false;
  }
  return save.Commit();
}

}  // namespace

int SisCoverageRating(int specialTeamsPlays, int otherPlays, int tackles, int gamesStarted,
                      const std::string& defensePosition) {
  const double s = specialTeamsPlays;
  const double plays = otherPlays + s + 1;
  if (!(((s / plays > 0.3 && s > 149) || s > 249) && tackles > 9)) return 0;
  int rating = 1;
  const std::string code = Trim(defensePosition);
  if (IsOneOf(code, {"DT", "DL", "DE"}) || (IsOneOf(code, {"LB", "OLB", "ILB"}) && s < 200 && gamesStarted > 2))
    rating = 0;
  if (s > 0.6 * plays && rating == 1 && s > 149 && tackles > 9) rating = 2;
  return rating;
}

// Reads the SIS player file of `path` into the import table, 97 fields a row; false (the
// user told why) when the file is missing or a row is not one whole line of 97 fields.
bool ReadSisPlayerFile(const std::string& path) {
  DataTools.ImportTable.clear();
  DataTools.ImportRowCount = 0;
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    StopWith("The SIS player file " + path + " could not be read" + WhyNotRead(path) + ".");
    return false;
  }
  ProviderFile file = ReadProviderText(*text, SisPlayerFields);
  if (file.Rows.empty()) {
    StopWith("The SIS player file " + path + " holds no heading row.");
    return false;
  }
  if (static_cast<int>(file.Rows.size()) > ImportTableRows) {
    StopWith("The SIS player file " + path + " holds more than " + std::to_string(ImportTableRows - 1) +
             " player rows.");
    return false;
  }
  for (std::size_t r = 0; r < file.Rows.size(); ++r) {
    const ProviderRow& row = file.Rows[r];
    if (!row.EndsItsLine || !row.WithinOneLine || (file.EndsWithinRow && r + 1 == file.Rows.size())) {
      StopWith("The SIS player file " + path + ": row " + std::to_string(r) + " (line " + std::to_string(row.Line) +
               ") does not hold " + std::to_string(SisPlayerFields) + " fields.");
      return false;
    }
    std::vector<std::string> cells(1);  // column 0 is not used
    cells.insert(cells.end(), row.Fields.begin(), row.Fields.end());
    DataTools.ImportTable.push_back(std::move(cells));
  }
  DataTools.ImportRowCount = static_cast<int>(file.Rows.size());
  return true;
}

void ImportSisPlayerData() {
  if (!AskDataTool("Import SIS Data?", true)) return;
  BusyPointerScope busy;
  const int seasonYear = EditionYear - 1;
  const std::string path = SisProviderFolder() + "NFL_PlayerStats_" + std::to_string(seasonYear) + ".csv";
  if (!ReadSisPlayerFile(path)) return;
  std::vector<PreviousPlayer> previous;
  if (!ReadPreviousSeason(SeasonFolderOfYear(seasonYear), previous)) return;
  std::vector<ImportedPlayer> players;
  if (!BuildPlayers(path, seasonYear, previous, players)) return;
  if (!WriteImport(seasonYear, players)) return;
  ShowMessage("DONE!");
}

}  // namespace gv

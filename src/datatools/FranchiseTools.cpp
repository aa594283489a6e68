// The franchise league brought up to date from the player catalog: franchise names settled,
// every catalog player-season mapped to its franchise, and each franchise player given the
// records of his best catalog season with that franchise. Players it cannot place are listed.
#include <algorithm>
#include <optional>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "roster/GamePlanDefaults.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

namespace {

// The franchise names the league's teams are given before the catalog is mapped.
std::string FranchiseRenamed(const std::string& location) {
  // Names are compared exactly, so the caller trims the location first. A name outside the table
  // comes back unchanged.
  static const std::pair<const char*, const char*> renames[] = {{"LA-St. Louis", "Los Angeles (N)"},
                                                                 {"San Diego", "SD-Los Angeles"},
                                                                 {"Ba-Indianapolis", "Balt-Indy"},
                                                                 {"LA-Oakland", "Oakland"}};
  for (const auto& [from, to] : renames)
    if (location == from) return to;
  return location;
}

// One catalog season, filled in two passes: the year, league and franchise come from the team list
// before any team is renamed, the name and salary from the catalog afterwards. An entry's index is
// also its season's place in the catalog, so the entries must not be sorted or filtered.
struct FranchiseCatalogEntry {
  std::string Franchise;  // the mapped location
  int Year = 0;
  std::string League;
  std::string FullName;  // trimmed, upper case
  int32_t Salary = 0;
};

}  // namespace

// Maps a catalog location to a franchise name by the first rule that fits, so the order of the
// rules matters. `inUse` holds the league's team names as they will be after renaming. Year and
// league settle the cities that more than one franchise has used.
std::string FranchiseOfLocation(const std::string& location, int year, const std::string& league,
                                const std::vector<std::string>& inUse) {
  std::string l = location;
  if (l.rfind("z-", 0) == 0) l = l.substr(2);
  const bool named = std::find(inUse.begin(), inUse.end(), l) != inUse.end();
  // A name the league already uses is its own franchise, except for these seven cities, which go
  // on to the rules below even when in use. With a team called Houston, a 1990 Houston season
  // still becomes Hou-Tennessee, while a 2005 one stays Houston.
  if (named && !IsOneOf(l, {"Cleveland", "St. Louis", "Houston", "Los Angeles", "Baltimore", "Chicago", "New York"}))
    return l;
  // These two keep their names although they may belong to no team; the caller lets exactly these
  // two pass its check.
  if (IsOneOf(l, {"Brooklyn", "New York Y"})) return l;
  if (IsOneOf(l, {"Phil-Pitt", "Chicago-Pittsbu"})) return "Pittsburgh";
  if (l == "New York B") return "New York (N)";
  // League A from 1960 on gives SD-Los Angeles; every other Los Angeles season gives Los Angeles
  // (N).
  if (l == "Los Angeles") return league == "A" && year >= 1960 ? "SD-Los Angeles" : "Los Angeles (N)";
  if (IsOneOf(l, {"Los Angeles (N", "Los Angeles  (N", "LosAngeles (N"})) return "Los Angeles (N)";
  if (IsOneOf(l, {"Los Angeles (A)", "Los Ageles (A", "Los Angeles  (A", "LosAngeles (A"})) return "Oakland";
  if (l == "Indianapolis") return "Balt-Indy";
  if (l == "Tennessee") return "Hou-Tennessee";
  if (IsOneOf(l, {"New York G", "New York (G)", "New York  (G)", "New York(G)", "New York(N)", "New York  (N)",
                  "N.Y. Giants"}))
    return "New York (N)";
  if (IsOneOf(l, {"New York A", "New York (J)", "New York(J)", "New York  (J)", "New York(A)", "New York  (A)",
                  "N.Y. Jets"}))
    return "New York (A)";
  if (l == "New York") return league == "A" ? "New York (A)" : "New York (N)";
  if (IsOneOf(l, {"Chicago B", "Chicago (B)", "Chicago  (B)"})) return "Chicago";
  if (IsOneOf(l, {"Chicago C", "Chicago (C)", "Chicago  (C)", "Phoenix"})) return "StL-Arizona";
  if (l == "Baltimore") return year <= 1995 ? "Balt-Indy" : l;
  if (l == "Houston") return year <= 1998 ? "Hou-Tennessee" : l;
  // A 1945 season goes to Los Angeles (N), a 1946 one stays Cleveland, and an AAFC season stays
  // Cleveland whatever its year.
  if (l == "Cleveland") return year <= 1945 && league != "AAFC" ? "Los Angeles (N)" : l;
  if (l == "Boston") return "New England";
  if (l == "San Diego") return "SD-Los Angeles";
  // The split falls between 1987, which gives StL-Arizona, and 1988, which gives Los Angeles (N).
  if (IsOneOf(l, {"St. Louis", "St.Louis"})) return year <= 1987 ? "StL-Arizona" : "Los Angeles (N)";
  if (l == "Arizona") return "StL-Arizona";
  // An unknown location is returned as it is, and the caller stops the tool when it is not among
  // the team names.
  return l;
}

namespace {

// Progress is shown as the caption of the tool's own button.
void FranchiseCaption(const std::string& caption) {
  ShowDataToolProgress("CorrectFbFranchisePlayerAndTeamYearsCommand", caption);
}

// Gives roster slot p of slot 1 (team n) his best catalog season with the franchise, or the
// table's biography, or lists him.
void FranchisePlacePlayer(int n, int p, const std::vector<FranchiseCatalogEntry>& entries, RecordFile& catalog,
                          int& listed, std::string& report) {
  // Both are references into slot 1, so assigning to them changes the roster that is saved with
  // the team.
  PlayerIdentity& id = League.SlotPlayerIds[1][p];
  PlayerRatings& ratings = League.SlotPlayerRatings[1][p];
  const std::string franchise = Trim(League.TeamCityNames[n]);
  for (const FranchiseNameCorrection& c : DataRosterTables.FranchiseNameCorrections) {
    // The loop does not stop at a match, so a later entry can apply to a name an earlier one has
    // just given.
    if (c.Franchise != franchise || Trim(id.FullName) != c.FullName) continue;
    // An entry marked this way applies only to a player whose two blocking ratings add up to 16 or
    // more.
    if (c.NeedsBlocking && ratings.RunBlocking + ratings.PassBlocking <= 15) continue;
    id.FullName = c.NewFullName;
  }
  // Run defense 40, pass defense 30 and pass rush 80 give 34 + max(30, 36) + 0.5 = 70.5, cut to
  // 70. The result lasts only for a player without a catalog season, since a season found below
  // replaces all the ratings.
  ratings.OverallDefense = ToByte(static_cast<long long>(
      Int(0.85 * ratings.RunDefense + std::max<double>(ratings.PassDefense, 0.45 * ratings.PassRush) + 0.5)));
  // The total may not fall below either part: run defense 60 with no pass defense or rush gives 51
  // and is raised to 60.
  if (ratings.OverallDefense < ratings.RunDefense) ratings.OverallDefense = ratings.RunDefense;
  if (ratings.OverallDefense < ratings.PassDefense) ratings.OverallDefense = ratings.PassDefense;

  const std::string name = UCase(Trim(id.FullName));
  // An index equal to the size means that no season has been found yet.
  std::size_t best = entries.size();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const FranchiseCatalogEntry& e = entries[k];
    // Seasons without a salary and those of 1982 and 1987 are never chosen. The name is compared
    // in upper case, after the corrections above.
    if (e.Salary <= 0 || e.FullName != name || e.Franchise != franchise || e.Year == 1982 || e.Year == 1987) continue;
    // The highest salary marks the best season; on a tie the earlier catalog entry stays.
    if (best == entries.size() || e.Salary > entries[best].Salary) best = k;
  }
  if (best < entries.size()) {
    CatalogPlayerRecords r;
    // Entries count from 0 and catalog seasons from 1, hence the added 1.
    ReadCatalogSeason(catalog, static_cast<int64_t>(best) + 1, r);
    id = r.Id;
    // The catalog identity carries its own team number, so the league's number must be put back or
    // the player would no longer count as one of team n.
    id.TeamNumber = static_cast<uint8_t>(n);
    League.SlotPlayerStats[RealStatSet][1][p] = r.Real;
    ratings = r.Ratings;
    League.SlotPlayerTraits[1][p] = r.Traits;
    League.SlotPlayerUsage[1][p] = r.Usage;
    return;
  }
  for (const FranchiseAbsentPlayer& a : DataRosterTables.FranchiseAbsentPlayers) {
    // This comparison is case-sensitive, unlike the catalog search above.
    if (a.FullName != Trim(id.FullName)) continue;
    PlayerUsage& u = League.SlotPlayerUsage[1][p];
    // Seasons are stored as years after 1850, so 2006 is kept as 156. A year of 0 in the table
    // leaves the player's season alone.
    if (a.Year != 0) League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = static_cast<uint8_t>(a.Year - 1850);
    id.Age = static_cast<uint8_t>(a.Age);
    u.College = a.College;
    u.HeightFeet = static_cast<uint8_t>(a.HeightFeet);
    u.HeightInches = static_cast<uint8_t>(a.HeightInches);
    u.Weight = static_cast<int16_t>(a.Weight);
    // The blocking ratings are set only together with a position; an empty position leaves both as
    // they were.
    if (!a.OffensePosition.empty()) {
      id.OffensePosition = a.OffensePosition;
      ratings.RunBlocking = 9;
      ratings.PassBlocking = 9;
    }
    return;
  }
  const int year = League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset + 1850;
  // The counter is shared by all teams, so the numbering runs on through the whole report. Players
  // whose season is 2006 are marked with stars.
  report += RightJustify(std::to_string(++listed), 4) + " " + PadField(League.SlotTeam[1].Abbreviation, 3) + " " +
            PadField(id.FullName, 20) + " " + Str(static_cast<long long>(year)) + (year == 2006 ? " ***" : "") +
            "\r\n";
}

}  // namespace

// Works in two separate saves, first the team names and then the players. A failure in the second
// leaves the new names in place, because they are already committed.
void CorrectFranchisePlayers() {
  if (UCase(Right(Folders.LeagueFolder, 12)) != "FBFRANCHISE\\") {
    ShowMessage("Must Be The FbFranchise Folder!");
    return;
  }
  if (ShowMessage("Update Franchise Players With Correct Year From FbCatalog?", "", MsgButtons::YesNo) !=
      MsgAnswer::Yes)
    return;

  // The catalog and its team list, read whole before anything changes.
  const std::string catalogPath = CatalogFilePath();
  const std::string teamListPath = CatalogFolder() + CatalogTeamListFileName;
  std::optional<std::string> teamList;
  if (FileExists(catalogPath) && !FolderExists(teamListPath)) teamList = ReadFileBytes(teamListPath);
  if (!teamList) {
    TellDataTool("The player catalog " + catalogPath + " or its team list " + teamListPath +
                 " could not be read; nothing was changed.");
    return;
  }
  RecordFile catalog(catalogPath, PlayerRecordLength);
  const int64_t count = CatalogSeasonCount(catalog.LengthBytes());
  const ProviderFile lines = ReadProviderText(*teamList, 3);
  // Line k of the team list describes season k of the catalog, so a shorter list would leave
  // seasons without a location. Extra lines are ignored.
  if (static_cast<int64_t>(lines.Rows.size()) < count) {
    TellDataTool("The team list " + teamListPath + " holds fewer lines than the catalog has players; nothing was changed.");
    return;
  }

  // The team names as they will be once renamed; every catalog season must find its franchise
  // among them before any team is renamed.
  std::vector<std::string> renamed;
  // Runs parallel to `renamed`: the same index gives a team's number and its new name.
  std::vector<int> teams;
  {
    RecordFile teamFile(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!DataTeamInUse(t)) continue;
      TeamRecord team;
      teamFile.ReadRecord(t, team);
      teams.push_back(t);
      renamed.push_back(FranchiseRenamed(Trim(team.LocationName)));
    }
  }
  std::vector<FranchiseCatalogEntry> entries(static_cast<std::size_t>(count));
  for (int64_t k = 0; k < count; ++k) {
    const std::vector<std::string>& f = lines.Rows[static_cast<std::size_t>(k)].Fields;
    FranchiseCatalogEntry& e = entries[static_cast<std::size_t>(k)];
    e.Year = static_cast<int>(Val(f[1]));
    e.League = Trim(f[2]);
    const std::string location = Trim(f[0]);
    e.Franchise = FranchiseOfLocation(location, e.Year, e.League, renamed);
    // One unplaced season ends the tool here, while the league is still untouched.
    const bool placed = std::find(renamed.begin(), renamed.end(), e.Franchise) != renamed.end();
    if (!placed && !IsOneOf(e.Franchise, {"Brooklyn", "New York Y"})) {
      TellDataTool("Missing: " + e.Franchise + " - " + e.League + " - " + Str(static_cast<long long>(e.Year)));
      return;
    }
  }

  // Team names first, saved on their own: each team takes its franchise name as location and
  // nickname.
  {
    SaveTransaction names(Folders.LeagueFolder);
    bool named = true;
    for (std::size_t i = 0; i < teams.size() && named; ++i) {
      LoadTeamIntoSlotOne(teams[i]);
      League.SlotTeam[1].LocationName = renamed[i];
      League.SlotTeam[1].Nickname = renamed[i];
      League.TeamCityNames[teams[i]] = renamed[i];
      // The first failed save ends the loop through `named`, which also skips the city file and
      // the commit.
      named = SaveSlotOneTeam();
    }
    named = named && SaveCityFile();
    if (!named) names.Rollback();
    if (!named || !names.Commit()) {
      // The names in memory were changed along the way, so the league is read again to match the
      // files.
      LoadLeague();
      TellDataTool("The team names of " + Folders.LeagueFolder + " could not be written; nothing was changed.");
      return;
    }
  }
  LoadLeague();
  MainWindowHooks.SetNews();
  MainWindowHooks.PaintNews();

  BusyPointerScope busy;
  for (int64_t k = 0; k < count; ++k) {
    PlayerIdentity id;
    // A season spans several records and its identity is the first of them, so season 0 starts at
    // record 1.
    catalog.ReadRecord(CatalogRecordsPerSeason * k + 1, id);
    entries[static_cast<std::size_t>(k)].FullName = UCase(Trim(id.FullName));
    entries[static_cast<std::size_t>(k)].Salary = id.Salary;
  }
  std::string report;
  int listed = 0;
  SaveTransaction save(Folders.LeagueFolder);
  const bool saved = ForEachDataTeam(MaxTeamNumber, [&](int n) {
    FranchiseCaption("Creating: " + League.TeamCityNames[n]);
    League.SlotTeam[1].SeasonYear = 2017;
    // Only roster slots carrying this team's number are handled; the others are left as loaded.
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == n) FranchisePlacePlayer(n, p, entries, catalog, listed, report);
    // Comes after the whole roster is done, so the plans are built from the replaced players.
    RebuildSlotOnePlans();
  });
  const std::string reportPath = LeagueFilePath(ReportFileName);
  // The report is written before the commit, so failing to write it undoes the player changes too.
  if (!saved || !WriteFileBytes(reportPath, report)) {
    save.Rollback();
    LoadLeague();
    TellDataTool("The franchise players of " + Folders.LeagueFolder + " could not be written; they were not changed.");
    return;
  }
  if (!save.Commit()) {
    LoadLeague();
    TellDataTool("The franchise players of " + Folders.LeagueFolder + " could not be written; they were not changed.");
    return;
  }
  Report.ReportKind = "DATA";
  StatReportXXX();
}

}  // namespace gv

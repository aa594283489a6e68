#include "draft/NewDraftLeague.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draft/AgentPool.h"
#include "league/CoachLoad.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueFolders.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/NewLeagueFolder.h"
#include "league/SeasonFolderList.h"
#include "league/SharedScreenState.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Journal.h"

namespace gv {

NewDraftLeagueState NewDraftLeague;

namespace {

constexpr int NoColorCode = 255;
// The parts of a new draft league the progress window counts, a team's worth each: the teams,
// the players taken from their teams, the statistics reset.
constexpr int DraftLeagueParts = 3;

std::string NoFolderLine() { return std::string(99, '-'); }

bool UnsafeName(const std::string& name) {
  return name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos;
}

// The chosen source folder of a list index, with a final backslash; empty for none.
std::string SourceFolder(int index) {
  const auto& list = NewDraftLeague.SourceFolders;
  if (index <= 0 || index >= static_cast<int>(list.size())) return {};
  std::string folder = SeasonsFolder() + list[static_cast<std::size_t>(index)];
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder;
}

bool HoldsFiles(const std::string& folder) { return FolderExists(folder) && !ListFiles(folder).empty(); }

// Copies a file of the source league into the new league; a missing source is reported.
bool CopySourceFile(const std::string& source, const std::string& name) {
  if (!FileExists(source + name)) {
    ShowMessage("The file " + source + name + " is missing; it was not copied.", "Missing File!");
    return false;
  }
  ForgetFailedWrite();
  if (!CopyFile(source + name, Folders.LeagueFolder + name)) {
    ShowMessage("The file " + source + name + " could not be copied" + WhyNotWritten() + ".", "Missing File!");
    return false;
  }
  return true;
}

// The source league's 192 location names, trailing blanks removed.
std::vector<std::string> SourceCityNames(const std::string& source) {
  std::vector<std::string> names(MaxTeamNumber + 1);
  if (!FileExists(source + "CITY")) {
    ShowMessage("The file " + source + "CITY is missing; its teams were not read.", "Missing File!");
    return names;
  }
  RecordFile city(source + "CITY", CityRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    CityRecord r;
    city.ReadRecord(t, r);
    names[static_cast<std::size_t>(t)] = RTrim(r.LocationName);
  }
  return names;
}

void LoadSlotOne(int t) {
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = t;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

// False when the location names could not be written.
bool ImportTeams(const std::string& source, int year) {
  CopySourceFile(source, TeamsFileName);
  CopySourceFile(source, "TEAMMISC");
  const std::vector<std::string> names = SourceCityNames(source);
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = names[static_cast<std::size_t>(t)];
  if (!SaveCityFile()) return false;
  LoadLeague();
  int teams = 0, done = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) teams += League.TeamCityNames[t].empty() ? 0 : 1;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (League.TeamCityNames[t].empty()) continue;
    ++done;
    ProgressStep("Copying team " + std::to_string(done) + " of " + std::to_string(teams) + ": " +
                     Trim(League.TeamCityNames[t]),
                 done - 1, teams * DraftLeagueParts);
    // The coach plan's era defaults follow the season year the load reads: the new league's.
    {
      RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
      TeamRecord record;
      teams.ReadRecord(t, record);
      record.SeasonYear = static_cast<int16_t>(year);
      teams.WriteRecord(t, record);
    }
    LoadSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p].TeamNumber = 0;
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year);
    if (!SaveTeam()) return false;
  }
  return true;
}

// False when the location names could not be written.
bool CreateTeams(int divisions, int perDivision, int year) {
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
  int n = 0;
  for (int i = 1; i <= divisions; ++i) {
    for (int j = 1; j <= perDivision; ++j) {
      ++n;
      const int t = DraftLeagueDivisionFirstTeam(i) + j - 1;
      const std::string name = "Team" + std::to_string(n);
      ProgressStep("Creating team " + std::to_string(n) + " of " + std::to_string(divisions * perDivision) + ": " + name,
                   n - 1, divisions * perDivision * DraftLeagueParts);
      League.TeamCityNames[t] = name;
      // Each created team starts from cleared records, not from what the folder or a team
      // loaded before held. The load reads its season year and colours from them: the coach
      // plan's era defaults follow that year once and for good, and the colours are kept.
      {
        // The team load takes the team's name from its record.
        TeamRecord fresh;
        fresh.LocationName = name;
        fresh.SeasonYear = static_cast<int16_t>(year);
        fresh.OldTextColorCode = 15;
        fresh.OldBackColorCode = NoColorCode;
        RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
        teams.WriteFreshRecord(t, fresh);
        TeamMisc colours;
        SetNewTeamColours(colours);
        League.TeamMiscRecords[t] = colours;
        RecordFile misc(LeagueFilePath("TEAMMISC"), TeamMisc::RecordLength);
        misc.WriteFreshRecord(t, colours);
      }
      LoadSlotOne(t);
      TeamRecord& team = League.SlotTeam[1];
      team.LocationName = name;
      team.Nickname = name;
      team.Abbreviation = "T" + std::to_string(n);
      team.SeasonYear = static_cast<int16_t>(year);
      team.OldTextColorCode = 15;
      team.OldBackColorCode = NoColorCode;
      for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p].TeamNumber = 0;
      if (!SaveTeam()) return false;
    }
  }
  if (!SaveCityFile()) return false;
  LoadLeague();
  return true;
}

// A rostered player made ready for the pool: available, no roles, lineups or depth orders
// (the line's depth orders stay).
void PrepareForPool(FreeAgentRecords& r) {
  r.Id.TeamNumber = AvailableAgentTeam;
  r.Id.KickoffRole = 0;
  r.Id.LongSnapperRole = 0;
  r.Id.HolderRole = 0;
  r.Id.KickReturnerRole = 0;
  r.Id.PuntReturnerRole = 0;
  r.Id.PunterRole = 0;
  r.Id.PlaceKickerRole = 0;
  r.Id.Raw[91] = r.Id.Raw[92] = r.Id.Raw[93] = 3;  // running back, receiver, quarterback settings
  r.Ratings.OffenseFormation13Position = 0;
  r.Ratings.DefenseFormation16Position = 0;
  for (int f = 1; f <= 12; ++f) r.Ratings.OffenseFormationPositions[f] = 0;
  for (int f = 1; f <= 15; ++f) r.Ratings.DefenseFormationPositions[f] = 0;
  for (int k = 1; k <= 5; ++k) r.Traits.DepthRanks[k] = 0;
  for (int k = 4; k <= 9; ++k) r.Traits.DepthRanks2[k] = 0;
  r.Traits.SecondPuntReturnerRole = 0;
}

void ImportPlayers(const std::string& source) {
  CopySourceFile(source, "AGENTS");
  CopySourceFile(source, "AGENTS-II");
  const std::vector<std::string> names = SourceCityNames(source);
  int teams = 0, done = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) teams += names[static_cast<std::size_t>(t)].empty() ? 0 : 1;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (names[static_cast<std::size_t>(t)].empty()) continue;
    ProgressStep("Adding the players of " + names[static_cast<std::size_t>(t)], teams + done++, teams * DraftLeagueParts);
    const std::string rosterPath = source + RosterFileName(t);
    if (!FileExists(rosterPath)) {
      ShowMessage("The file " + rosterPath + " is missing; its players were not added.", "Missing File!");
      continue;
    }
    RecordFile roster(rosterPath, PlayerRecordLength);
    const auto at = [](int p, PlayerRecordKind kind) { return RosterRecordNumber(RosterFormat2004, p, kind); };
    for (int p = 1; p <= RosterSize; ++p) {
      FreeAgentRecords r;
      roster.ReadRecord(at(p, PlayerRecordKind::Identity), r.Id);
      if (r.Id.TeamNumber != t) continue;
      roster.ReadRecord(at(p, PlayerRecordKind::RealStats), r.Real);
      roster.ReadRecord(at(p, PlayerRecordKind::ReplayStats), r.Replay);
      roster.ReadRecord(at(p, PlayerRecordKind::ExtraStats), r.Extra);
      roster.ReadRecord(at(p, PlayerRecordKind::StatArrays), r.Arrays);
      roster.ReadRecord(at(p, PlayerRecordKind::Ratings), r.Ratings);
      roster.ReadRecord(at(p, PlayerRecordKind::Traits), r.Traits);
      roster.ReadRecord(at(p, PlayerRecordKind::Usage), r.Usage);
      PrepareForPool(r);
      if (AppendFreeAgent(r) == 0) return;  // the user has been told which file failed
    }
  }
}

}  // namespace

int DraftLeagueDivisionFirstTeam(int i) {
  static constexpr int first[] = {1, 17, 33, 49, 9, 25, 41, 61};
  return i >= 1 && i <= 8 ? first[i - 1] : 0;
}

void BeginNewDraftLeague() {
  NewDraftLeague.FolderName.clear();
  SetOpeningSeasonList();
  NewDraftLeague.SourceFolders = {NoFolderLine()};
  for (long n = 1; n <= SeasonFolderNameCount; ++n) {
    const std::string& name = SeasonFolderList.SeasonFolderNames[n];
    if (name.empty()) break;
    if (name.size() > 2) NewDraftLeague.SourceFolders.push_back(name);
  }
  NewDraftLeague.TeamFolderIndex = 0;
  NewDraftLeague.PlayerFolderIndex = 0;
  if (NewDraftLeague.Year == 0) NewDraftLeague.Year = EditionYear;
}

bool CreateNewDraftLeague() {
  NewDraftLeagueState& D = NewDraftLeague;
  const std::string name = Trim(D.FolderName);
  // Step 1.
  if (name.empty()) {
    ShowMessage("You must enter a new folder name!", "Invalid Selection!");
    return false;
  }
  if (UnsafeName(name)) {
    ShowMessage("A league folder name can't hold \\, /, : or ..!", "Invalid Selection!");
    return false;
  }
  if (D.TeamOption == 1 && SourceFolder(D.TeamFolderIndex).empty()) {
    ShowMessage("You must select a TEAM folder!", "Missing Selection!");
    return false;
  }
  if (D.PlayerOption == 1 && SourceFolder(D.PlayerFolderIndex).empty()) {
    ShowMessage("You must select a PLAYER folder!", "Missing Selection!");
    return false;
  }
  // Steps 2 and 3.
  BusyPointerScope busy;
  const std::string folder = SeasonsFolder() + name + "\\";
  if (HoldsFiles(folder)) {
    ShowMessage(folder + " already exists!", "Folder already exists!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  const std::string teamSource = SourceFolder(D.TeamFolderIndex);
  const std::string playerSource = SourceFolder(D.PlayerFolderIndex);
  // Steps 4 to 7 build the league beside its folder; it takes its name, and becomes the active
  // league, only when it is whole.
  std::optional<ProgressScope> progress(std::in_place, "Create New Draft League");
  const bool made = BuildNewLeagueFolder(folder, false, [&](const std::string&) {
    // Step 4: default rules and division names.
    LoadLeagueRules();
    LeagueRules.LeagueName.clear();
    if (!SaveLeagueRules()) return false;
    EnsureDivisionFile();
    LoadLeague();
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
    // Step 5.
    const int year = D.Year != 0 ? D.Year : EditionYear;
    if (D.TeamOption == 1 && !ImportTeams(teamSource, year)) return false;
    if (D.TeamOption == 2 && !CreateTeams(std::clamp(D.Divisions, 1, 8), std::clamp(D.TeamsPerDivision, 1, 8), year))
      return false;
    // Step 6.
    if (D.PlayerOption == 1) ImportPlayers(playerSource);
    // Step 7.
    int teams = 0;
    for (int t = 1; t <= MaxTeamNumber; ++t) teams += League.TeamCityNames[t].empty() ? 0 : 1;
    ProgressStep("Setting every statistic to zero", 2 * teams, DraftLeagueParts * teams);
    League.CurrentStatSet = ReplayStatSet;
    ResetStats();
    ProgressStep("Healing every injury", DraftLeagueParts * teams, DraftLeagueParts * teams);
    LeagueTools.DeleteAllInjuries = true;
    WEEKSOFF();
    return true;
  });
  progress.reset();
  if (!made) return false;
  if (!MakeNewLeagueActive(folder)) return false;
  League.CurrentStatSet = ReplayStatSet;
  SharedScreen.SkipNewsRebuild = false;
  // Step 8.
  ShowMessage(folder + " Created!", folder + " Created!");
  return true;
}

}  // namespace gv

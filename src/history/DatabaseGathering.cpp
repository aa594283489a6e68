#include "history/DatabaseGathering.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draft/AgentPool.h"
#include "draft/PlayerSalary.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/leaders/LeaderBoardScan.h"

namespace gv {

DatabasePlayersState DatabasePlayers;

namespace {

constexpr int SmallestSalary = 500;
constexpr int AutoSalaryMarker = 123;
constexpr int AgentTeamNumber = 255;

bool InUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// One player's records while he is gathered.
struct Gathered {
  PlayerIdentity Id;
  PlayerSeasonStats Real, Replay;
  PlayerExtraStats Extra;
  PlayerStatArrays Arrays;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
};

template <class Number>
void ReadGroup(RecordFile& file, Number&& number, Gathered& g) {
  file.ReadRecord(number(PlayerRecordKind::Identity), g.Id);
  file.ReadRecord(number(PlayerRecordKind::RealStats), g.Real);
  file.ReadRecord(number(PlayerRecordKind::ReplayStats), g.Replay);
  file.ReadRecord(number(PlayerRecordKind::ExtraStats), g.Extra);
  file.ReadRecord(number(PlayerRecordKind::StatArrays), g.Arrays);
  file.ReadRecord(number(PlayerRecordKind::Ratings), g.Ratings);
  file.ReadRecord(number(PlayerRecordKind::Traits), g.Traits);
}

// The player's worth from his records in memory, at least 500.
void GiveComputedSalary(Gathered& g) {
  SetPlayerSalaryOf(SalaryPlayer{g.Id, g.Real, g.Ratings, g.Traits, g.Usage, LeagueRules.LeagueType == "C"});
  g.Id.Salary = static_cast<decltype(g.Id.Salary)>(std::max<double>(SmallestSalary, std::floor(Salaries.ComputedSalary)));
}

void Append(Gathered& g, const std::string& abbreviation, int team) {
  DatabasePlayersState& d = DatabasePlayers;
  d.LeaguePlayerIds.push_back(g.Id);
  d.RealStats.push_back(g.Real);
  d.ReplayStats.push_back(g.Replay);
  d.LeaguePlayerExtraStats.push_back(g.Extra);
  d.LeaguePlayerStatArrays.push_back(g.Arrays);
  d.LeaguePlayerRatings.push_back(g.Ratings);
  d.LeaguePlayerTraits.push_back(g.Traits);
  d.DatabasePlayerUsage.push_back(g.Usage);
  d.PlayerTeamAbbreviations.push_back(abbreviation);
  d.LeaguePlayerTeam.push_back(team);
}

// Loads and saves every team in use again, which writes its files in the current layout. Every
// team takes it or none does (told once); a team left in its old layout is read below as well.
void ResaveAllTeams() {
  (void)SaveTeamsTogether(
      [] {
        for (int t = 1; t <= MaxTeamNumber; ++t) {
          if (!InUse(t)) continue;
          League.CurrentTeamNumber = t;
          League.CurrentTeamSlot = 1;
          League.SlotTeamNumber[1] = static_cast<int16_t>(t);
          LoadTeam();
          if (!SaveTeam()) return false;
        }
        return true;
      },
      "The teams could not be brought to the current layout: ", "Database");
}

// Whether the league folder still has the city and team files of the teams named in memory;
// when it has not, the user is told which is missing and the names, no longer the folder's,
// are forgotten.
bool FolderHoldsTheNamedTeams() {
  bool named = false;
  for (int t = 1; t <= MaxTeamNumber && !named; ++t) named = InUse(t);
  if (!named) return true;
  for (const char* name : {CityFileName, TeamsFileName}) {
    const std::string path = LeagueFilePath(name);
    if (FileExists(path) && !FolderExists(path)) continue;
    ShowMessage("The league file " + path + " is missing.\r\nNothing was gathered and nothing of the league was "
                "written. Restore the league's files from a backup, or choose another league.",
                "League Files Missing", MsgButtons::Ok, MsgIcon::Exclamation);
    ForgetLeagueTeams();
    return false;
  }
  return true;
}

void BringTeamFilesUpToDate() {
  bool old = false;
  for (int t = 1; t <= MaxTeamNumber && !old; t += 8) {
    if (!InUse(t)) continue;
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    old = League.SlotTeam[1].FormatWord != RosterFormat2004;
  }
  if (old) ResaveAllTeams();
}

void GatherTeams() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    TeamRecord team;
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    teams.ReadRecord(TeamFileRecordNumber(t), team);
    League.SlotTeam[1] = team;
    const std::string roster = LeagueFilePath(RosterFileName(t));
    if (!FileExists(roster) || FolderExists(roster)) continue;
    RecordFile file(roster, PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      Gathered g;
      ReadGroup(file, [&](PlayerRecordKind k) { return RosterRecordNumber(RosterFormat2004, p, k); }, g);
      // A slot left behind by a move names another team: not his team's player.
      if (g.Id.TeamNumber != t) continue;
      file.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Usage), g.Usage);
      if (g.Id.Salary < SmallestSalary) GiveComputedSalary(g);
      Append(g, team.Abbreviation, t);
    }
  }
}

bool OffensiveLineman(const std::string& position) {
  const std::string p = Trim(position);
  return p == "G" || p == "T" || p == "C" || p == "C-G" || p == "C-T" || p == "G-T" || p == "OL";
}

void GatherFreeAgents() {
  const std::string agentsPath = LeagueFilePath(AgentsFileName);
  if (!FileExists(agentsPath) || FolderExists(agentsPath)) return;
  const int64_t length = FileLength(agentsPath);
  const int count = static_cast<int>(std::floor(static_cast<double>(length) / 700 + 0.5));
  RecordFile agents(agentsPath, PlayerRecordLength);
  RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  for (int k = 1; k <= count; ++k) {
    Gathered g;
    ReadGroup(agents, [&](PlayerRecordKind kind) { return AgentRecordNumber(k, kind); }, g);
    if (g.Id.TeamNumber != AgentTeamNumber) continue;
    if (OffensiveLineman(g.Id.OffensePosition)) {
      g.Ratings.RunBlocking = std::max<uint8_t>(g.Ratings.RunBlocking, 3);
      g.Ratings.PassBlocking = std::max<uint8_t>(g.Ratings.PassBlocking, 3);
    }
    const std::string original = Trim(g.Ratings.OriginalTeam);
    const std::string abbreviation = original == "FA" ? " * " : original + "*";
    usage.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Usage), g.Usage);
    const bool automatic = LeagueRules.AutoCreateSalary == 1 && g.Usage.SalaryMarker != AutoSalaryMarker;
    if (automatic) g.Usage.SalaryMarker = AutoSalaryMarker;  // in memory only
    if (automatic || g.Id.Salary < SmallestSalary) GiveComputedSalary(g);
    Append(g, abbreviation, DatabaseFreeAgentTeam);
  }
}

}  // namespace

bool LoadDataForDatabaseReports() {
  SharedScreen.SkipNewsRebuild = true;
  BusyPointerScope busy;
  if (Session.RequestedDatabaseReport > 0) {
    ProgramSettings.DatabaseReportChoice = static_cast<uint8_t>(Session.RequestedDatabaseReport);
    SaveProgramSettings();
  }
  if (Session.DatabaseDataLoaded != 1) {
    // The team names in memory are gathered, and their team files brought up to date, only
    // from a folder that still holds their league: over a folder emptied while the league was
    // open the update would write a league of those names into it. A refusal of the folder's
    // opening that still holds was told by the opening; a damaged file is named by the check.
    if (!NoLeagueOpen() && (LeagueRefusalStillHolds() || !LeagueFilesUsable() || !FolderHoldsTheNamedTeams())) {
      DatabasePlayers = DatabasePlayersState{};
      Session.RequestedDatabaseReport = 0;
      SharedScreen.DatabaseViewState = 0;
      return false;
    }
    BringTeamFilesUpToDate();
    DatabasePlayers = DatabasePlayersState{};
    GatherTeams();
    GatherFreeAgents();
    LoadLeague();
  }
  Session.DatabaseDataLoaded = 1;
  Session.RequestedDatabaseReport = 0;
  SharedScreen.DatabaseViewState = 0;
  return true;
}

void PlayerReportsSubMenuClick(const std::string& caption) {
  if (Session.GameSessionActive == "Y") return;
  BusyPointerScope busy;
  if (caption == "Leaders" || caption == "Leader Board") {
    boards::LoadLeaderBoards();
    OpenWindowByName("FbLeaders2023");
    return;
  }
  if (caption == "Game Logs") {
    OpenWindowByName("FBGAMELOG");
    return;
  }
  struct Entry {
    const char* caption;
    int report;
  };
  static constexpr Entry Reports[] = {{"Rushing", 17},      {"Receiving", 18}, {"Passing", 19},
                                      {"Punt Returns", 4},  {"Kick Returns", 5}, {"Punting", 6},
                                      {"Kicking", 7},       {"Scoring", 11},   {"Interceptions", 8},
                                      {"Sacks", 9},         {"Defense", 12}};
  Session.RequestedDatabaseReport = 0;
  for (const Entry& e : Reports)
    if (caption == e.caption) Session.RequestedDatabaseReport = e.report;
  if (!LoadDataForDatabaseReports()) return;
  OpenWindowByName("FBDATABASE");
}

}  // namespace gv

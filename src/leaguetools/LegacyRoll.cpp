#include "leaguetools/LegacyRoll.h"

#include <algorithm>
#include <cctype>

#include "draft/AgentPool.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "draft/DraftSettings.h"
#include "league/DraftLog.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueTools.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "season/ScheduleGenerator.h"

namespace gv {

LegacyRollState LegacyRoll;

namespace {

constexpr int RolledMark = 123;
constexpr int RebuildPendingMark = 123;
constexpr int FullRosterPlayers = 40;
constexpr int PlayoffWinBonus = 500;
constexpr const char* DashboardWindowName = "FBGeneralManagerDashboard";

std::string ThreeDigits(int n) {
  std::string s = std::to_string(n);
  while (s.size() < 3) s.insert(s.begin(), '0');
  return s;
}

// Length of a "-ddd" ending of `s` (4), or 0.
bool HasSeasonSuffix(const std::string& s) {
  if (s.size() < 4 || s[s.size() - 4] != '-') return false;
  for (std::size_t i = s.size() - 3; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

std::string WithSeason(const std::string& base, int n, bool overwrite) {
  const bool replace = (n >= 3 || overwrite) && HasSeasonSuffix(base);
  return (replace ? base.substr(0, base.size() - 4) : base) + "-" + ThreeDigits(n);
}

bool TeamInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

void LoadIntoSlotOne(int t) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

bool SaveSlotOne() {
  League.CurrentTeamSlot = 1;
  return SaveTeamFiles();
}

int RosteredPlayers(int t) {
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == t) ++n;
  return n;
}

// Loads the league in `folder` (names and team records) and makes it the league folder.
void UseLeague(const std::string& folder) {
  Folders.LeagueFolder = folder;
  LoadLeague();
}

bool Ask(const std::string& text, const std::string& title) {
  return ShowMessage(text, title, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes;
}

// ---- Step 9 ----
bool CopyLeagueFiles(const std::string& from, const std::string& to) {
  std::vector<std::string> names = {"City", "Division", "Teams", "TeamMisc", "FBGameplan", "FBRules",
                                    "FBADDRESSBOOK", "FbCoaches", "FBNicknames", "FBAlternate"};
  if (FileLength(from + "SKED") > 0) names.push_back("SKED");
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (TeamInUse(t)) names.push_back(RosterFileName(t));
  const std::vector<std::string> present = ListFiles(from);
  for (const std::string& wanted : names) {
    // The file under the name it has on disk; a missing league file is skipped.
    const auto found = std::find_if(present.begin(), present.end(),
                                    [&](const std::string& n) { return EqualNoCase(n, wanted); });
    if (found == present.end()) continue;
    const std::string& name = *found;
    if (!CopyFile(from + name, to + name)) {
      ShowMessage("The file " + to + name + " could not be written.", "Roll Stopped!", MsgButtons::Ok,
                  MsgIcon::Critical);
      return false;
    }
  }
  return true;
}

// ---- Step 10 ----

// Adds the playoff bonus of bracket 1 of the old league's playoff folder to `score`.
void AddPlayoffBonus(const std::string& oldFolder, std::vector<int>& score) {
  const std::string playoffFolder = PlayoffFolderOf(oldFolder) + "\\";
  if (!FileExists(playoffFolder + PlayoffsFileName)) return;
  const std::string active = Folders.LeagueFolder;
  const PlayoffState kept = Playoffs;
  Folders.LeagueFolder = playoffFolder;
  LoadPlayoffs();
  Folders.LeagueFolder = active;
  const PlayoffBracket b = Playoffs.PlayoffBrackets[1];
  Playoffs = kept;
  for (int g = 1; g <= 15; ++g) {
    const int home = b.HomeTeams[g], visitor = b.VisitingTeams[g];
    if (visitor > 0 && visitor <= MaxTeamNumber) {
      score[visitor] += PlayoffWinBonus;
      if (b.HomeScores[g] < b.VisitorScores[g]) score[visitor] += PlayoffWinBonus;
    }
    if (home > 0 && home <= MaxTeamNumber) {
      score[home] += PlayoffWinBonus;
      if (b.VisitorScores[g] < b.HomeScores[g]) score[home] += PlayoffWinBonus;
    }
  }
}

bool SetUpRookieDraft(const std::string& oldFolder, bool playoffFolderExists) {
  const int rounds = LegacyRoll.DraftRounds;
  if (rounds < 1 || rounds > DraftRoundLimit) return true;
  WriteFileBytes(LegacyRoll.NewLeagueFolder + "DraftLog", "");
  WriteFileBytes(LegacyRoll.NewLeagueFolder + "Draft.Txt", "");
  std::vector<int> teams;
  std::vector<int> score(MaxTeamNumber + 1, 0);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    teams.push_back(t);
    score[t] = 2 * League.LeagueTeams[t].Wins + League.LeagueTeams[t].Ties;
  }
  if (playoffFolderExists) AddPlayoffBonus(oldFolder, score);
  // The exchange sort of the draft order: lowest score picks first.
  const std::size_t n = teams.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (score[teams[i]] < score[teams[j]]) std::swap(teams[i], teams[j]);
  const std::string active = Folders.LeagueFolder;
  Folders.LeagueFolder = LegacyRoll.NewLeagueFolder;
  DraftLog.DraftSettings.Image.fill(0);
  for (int r = 1; r <= DraftRounds; ++r) DraftLog.DraftPickTexts[r].Image.fill(0);
  DraftLog.DraftSettings.Image[DraftGmTypesMarkerByte] = DraftGmTypesMarkerDone;
  DraftFields::DraftMode() = RoundByRoundDraftMode;
  DraftFields::Rounds() = static_cast<uint8_t>(rounds);
  DraftFields::DraftStyle() = StandardDraftStyle;
  for (int r = 1; r <= rounds; ++r)
    for (std::size_t k = 0; k < n && k < static_cast<std::size_t>(DraftSlotLimit); ++k)
      DraftFields::DraftPickOwners(static_cast<int>(k) + 1, r) = static_cast<uint8_t>(teams[k]);
  const bool saved = SaveDraftLog();
  Folders.LeagueFolder = active;
  return saved;
}

// ---- Step 11 ----
struct DuplicateEntry {
  std::string Key;
  int Games = 0;
  int Team = 0;
};

std::string PlayerKey(const PlayerIdentity& id) { return PadField(id.FullName, 20) + Str(static_cast<long long>(id.Age)); }

std::vector<DuplicateEntry> DuplicateList() {
  std::vector<DuplicateEntry> list;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      list.push_back({PlayerKey(id), League.SlotPlayerStats[RealStatSet][1][p].Games, t});
    }
  }
  return list;
}

// ---- Step 12 ----
bool SettleNewTeams(const std::vector<DuplicateEntry>& duplicates) {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      const std::string key = PlayerKey(id);
      const int games = League.SlotPlayerStats[RealStatSet][1][p].Games;
      for (const DuplicateEntry& e : duplicates)
        if (e.Key == key && e.Team != t && e.Games > games) {
          id.TeamNumber = 0;
          break;
        }
    }
    TeamRecord& team = League.SlotTeam[1];
    team.Wins = team.Losses = team.Ties = 0;
    TeamMisc& misc = League.TeamMiscRecords[t];
    misc.RealWins = misc.RealLosses = misc.RealTies = 0;
    if (League.GamePlans[t].ComputerGeneralManager == 1) League.GamePlans[t].RebuildLineupsPending = RebuildPendingMark;
    if (!SaveSlotOne()) return false;
  }
  return true;
}

// ---- Step 18 ----
bool SetNewSeasonOnTeams() {
  const uint8_t offset = static_cast<uint8_t>(LegacyRoll.NewSeasonYear - 1850);
  LoadDraftLog();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(LegacyRoll.NewSeasonYear);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerSeasonStats& s = League.SlotPlayerStats[RealStatSet][1][p];
      s.SeasonYearOffset = offset;
      if (League.RosterSlotKeptRecords[1][p] != 0) {
        // A slot written back as read: the year goes into its kept image too.
        PlayerSeasonStats image;
        DecodeRecord(s.Raw.data(), image);
        image.SeasonYearOffset = offset;
        const std::vector<uint8_t> bytes = EncodeRecord(image);
        std::copy(bytes.begin(), bytes.end(), s.Raw.begin());
      }
    }
    League.CurrentTeamSlot = 1;
    ClearDepthCharts();
    ClearLineups();
    if (RosteredPlayers(t) >= FullRosterPlayers) {
      GenerateDefaultDepthCharts();
      AutofillTeamLineups();
    }
    DraftFields::DraftGmTypes(t) = League.GamePlans[t].ComputerGeneralManager == 1 ? 1 : 0;
    if (!SaveSlotOne()) return false;
  }
  return SaveDraftLog();
}

int FirstTeamInUse() {
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (TeamInUse(t)) return t;
  return 0;
}

}  // namespace

int LegacyTargetSeason(int storedSeason, bool overwrite) {
  const int s = storedSeason == 0 ? 1 : storedSeason;
  return std::max(2, overwrite ? s : s + 1);
}

std::string LegacyFolderFor(const std::string& oldFolder, int n, bool overwrite) {
  std::string base = oldFolder;
  if (EndsWith(base, "\\")) base.pop_back();
  return WithSeason(base, n, overwrite) + "\\";
}

std::string LegacyNameFor(const std::string& oldName, int n, bool overwrite) {
  return WithSeason(Trim(oldName), n, overwrite);
}

std::string LegacyCatalogPath() { return Folders.ProgramFolder + "\\" + LegacyCatalogFileName; }

bool LegacyCatalogUsable() {
  const int64_t entries = FileLength(LegacyCatalogPath()) / LegacyCatalogEntryBytes;
  if (entries >= LegacyCatalogLeastEntries) return true;
  ShowMessage(std::string("'") + LegacyCatalogFileName + "' file is missing from " + Folders.ProgramFolder + "!",
              std::string("'") + LegacyCatalogFileName + "'file missing!", MsgButtons::Ok, MsgIcon::Critical);
  return false;
}

std::vector<LegacyCatalogEntry> ReadLegacyCatalog() {
  std::vector<LegacyCatalogEntry> entries;
  RecordFile f(LegacyCatalogPath(), PlayerRecordLength);
  const int64_t count = RecordsInLength(f.LengthBytes(), LegacyCatalogEntryBytes, 0.5);
  entries.resize(static_cast<std::size_t>(std::max<int64_t>(count, 0)));
  for (int64_t i = 0; i < count; ++i) {
    LegacyCatalogEntry& e = entries[static_cast<std::size_t>(i)];
    f.ReadRecord(5 * i + 1, e.Id);
    f.ReadRecord(5 * i + 2, e.Season);
    f.ReadRecord(5 * i + 3, e.Ratings);
    f.ReadRecord(5 * i + 4, e.Traits);
    f.ReadRecord(5 * i + 5, e.Usage);
  }
  return entries;
}

bool WriteLegacyCatalog(const std::string& path, const std::vector<LegacyCatalogEntry>& entries) {
  DeleteFile(path);
  RecordFile f(path, PlayerRecordLength);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int64_t first = 5 * static_cast<int64_t>(i);
    f.WriteRecord(first + 1, entries[i].Id);
    f.WriteRecord(first + 2, entries[i].Season);
    f.WriteRecord(first + 3, entries[i].Ratings);
    f.WriteRecord(first + 4, entries[i].Traits);
    f.WriteRecord(first + 5, entries[i].Usage);
  }
  return f.Flush();
}

bool ActivateLegacyRoll(bool& realRookiesAvailable, std::string& realRookiesTip) {
  if (LeagueRules.PlayoffModule != 0)
    ShowMessage("Switch to regular season folder before rolling!", "Switch to regular season folder!");
  LoadLeague();
  const int first = FirstTeamInUse();
  const int firstYear = first > 0 ? League.LeagueTeams[first].SeasonYear : 0;
  bool mixed = false;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (TeamInUse(t) && League.LeagueTeams[t].SeasonYear != firstYear) mixed = true;
  realRookiesAvailable = !mixed && firstYear < EditionYear - 1;
  realRookiesTip = mixed ? " Real Rookies Not Available For Mixed Era Leagues "
                         : (realRookiesAvailable ? " Real Rookies Available " : " Real Rookies Not Available ");
  LegacyRoll.FictionalRookies = !realRookiesAvailable;
  if (!LegacyCatalogUsable()) return false;
  LegacyRoll.LegacyNewSeasonYear = firstYear + 1;
  LoadSchedule();
  LegacyRoll.SeasonNotFinished = false;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
    if (Schedule.ScheduleGames[g].Status == "U") LegacyRoll.SeasonNotFinished = true;
  return true;
}

bool RollToNewYear() {
  if (!LegacyCatalogUsable()) return false;
  if (LegacyRoll.SeasonNotFinished) {
    const std::string text = "This season has not been completed! Retirements will be limited.\r\n\r\nContinue?";
    if (!Ask(text, text)) return false;
  }
  bool overwrite = false;
  if (LeagueRules.LegacyRolled == RolledMark) {
    const std::string text = std::string(AlreadyRolledText) + "\r\n\r\nOverwrite existing league?";
    if (!Ask(text, text)) return false;
    overwrite = true;
  }
  const int n = LegacyTargetSeason(LeagueRules.LegacySeason, overwrite);
  const std::string oldFolder = Folders.LeagueFolder;
  const std::string newFolder = LegacyFolderFor(oldFolder, n, overwrite);
  if (!Ask("Create Season " + std::to_string(n) + " for this league?", "Please Confirm!")) {
    LoadLeagueRules();
    return false;
  }
  // A folder that already holds files is only written over with the user's Yes.
  if (!overwrite && !ListFiles(newFolder).empty()) {
    const std::string text = newFolder + " already exists!\r\n\r\nOverwrite existing league?";
    if (!Ask(text, text)) {
      LoadLeagueRules();
      return false;
    }
  }
  BusyPointerScope busy;
  if (!SaveLeagueRules()) return false;
  const bool playoffFolderExists = LeagueRules.PlayoffFolderExists != 0;
  LoadLeague();
  const int first = FirstTeamInUse();
  LegacyRoll.NewSeasonYear = (first > 0 ? League.LeagueTeams[first].SeasonYear : 0) + 1;
  LegacyRoll.LegacyNewSeasonYear = LegacyRoll.NewSeasonYear;
  LegacyRoll.NewLeagueFolder = newFolder;
  LegacyRoll.NewLeagueName = LegacyNameFor(LeagueRules.LeagueName, n, overwrite);
  for (int t = 1; t <= MaxTeamNumber; ++t)
    LegacyRoll.OldTeamGames[static_cast<std::size_t>(t)] =
        League.LeagueTeams[t].Wins + League.LeagueTeams[t].Losses + League.LeagueTeams[t].Ties;

  if (!FolderExists(newFolder) && !MakeFolder(newFolder)) {
    ShowMessage(newFolder + " is not available!", newFolder + " is not available!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  if (!CopyLeagueFiles(oldFolder, newFolder)) return false;
  if (!SetUpRookieDraft(oldFolder, playoffFolderExists)) return false;
  const std::vector<DuplicateEntry> duplicates = DuplicateList();

  UseLeague(newFolder);
  if (!SettleNewTeams(duplicates)) return false;
  for (const std::string& name : ListFiles(oldFolder, "*.SKD*")) CopyFile(oldFolder + name, newFolder + name);
  if (!LegacyRetirePlayers()) return false;
  if (!(LegacyRoll.FictionalRookies ? LegacyRookiesFICTION() : LegacyRookiesREAL())) return false;
  League.CurrentStatSet = RealStatSet;
  LeagueTools.ResettingForPlayoffs = 0;
  if (!ResetStats() || !ResetUsage() || !RESETACTIVE()) return false;
  const LeagueToolsState keptChoices = LeagueTools;
  LeagueTools.WeeksListIndex = DeleteAllInjuriesWeeksIndex;
  LeagueTools.DeleteAllInjuries = true;
  const bool rested = WEEKSOFF();
  LeagueTools = keptChoices;
  if (!rested) return false;
  LegacyAging();
  if (!SetNewSeasonOnTeams()) return false;
  LoadSchedule();
  ShuffleSchedule();
  if (!SaveSchedule()) return false;
  if (!LegacyPrintRookies()) return false;

  // The new league's rules.
  Folders.LeagueFolder = newFolder;
  LoadLeagueRules();
  LeagueRules.LeagueName = LegacyRoll.NewLeagueName;
  Session.GameSessionActive = "N";
  Game.InstantGame = "N";
  SharedScreen.SkipNewsRebuild = false;
  Session.RatingsConversionRunning = 0;
  if (!FolderExists(newFolder)) {
    ShowMessage(newFolder + " is not available!", newFolder + " is not available!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  // Old league: the marks that it was rolled.
  Folders.LeagueFolder = oldFolder;
  LoadLeagueRules();
  LeagueRules.LegacySeason = static_cast<int16_t>(n);
  LeagueRules.LegacyRolled = RolledMark;
  LeagueRules.LegacyRostersConfirmed = 0;
  if (!SaveLeagueRules()) return false;
  Folders.LeagueFolder = newFolder;
  LoadLeagueRules();
  LeagueRules.LeagueName = LegacyRoll.NewLeagueName;
  LeagueRules.RequireRosterBelowComplete = 1;
  LeagueRules.LegacySeason = static_cast<int16_t>(n);
  LeagueRules.LegacyRolled = 0;
  LeagueRules.LegacyRostersConfirmed = 0;
  LeagueRules.PlayoffFolderExists = 0;  // no playoff module was made from the new season
  if (!SaveLeagueRules()) return false;

  if (!PromoteRecentFolder(newFolder)) {
    ShowMessage(newFolder + " is not available!", newFolder + " is not available!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  UseLeague(newFolder);
  SaveCityFile();
  LoadLeagueRules();
  LoadSchedule();
  LoadRecordBook();
  EnsureDivisionFile();
  SetPlayerPhotoFolder();
  AgentPool.AgentsLoaded = "N";
  ShowMessage("Your New Season Is Ready! \r\n\r\n" + newFolder, "Your New Season Is Ready! ");
  OpenWindowByName(DashboardWindowName);
  return true;
}

}  // namespace gv

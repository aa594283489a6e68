#include "leaguetools/LegacyRoll.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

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
#include "platform/FolderMappings.h"
#include "platform/FolderSwap.h"
#include "platform/HeldMessages.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "season/ScheduleGenerator.h"

namespace gv {

LegacyRollState LegacyRoll;

namespace fs = std::filesystem;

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

// The parts of a roll its progress window counts.
constexpr int RollParts = 10;
void RollPart(const std::string& text, int done) { ProgressStep(text, done, RollParts); }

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
    ForgetFailedWrite();
    if (!CopyFile(from + name, to + name)) {
      ShowMessage("The file " + to + name + " could not be written" + WhyNotWritten() + ".", "Roll Stopped!", MsgButtons::Ok,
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
    ProgressDetail("Setting up the new season's " + Trim(League.TeamCityNames[t]));
    LoadIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      const std::string key = PlayerKey(id);
      const int games = League.SlotPlayerStats[RealStatSet][1][p].Games;
      for (const DuplicateEntry& e : duplicates)
        if (e.Key == key && e.Team != t && e.Games > games) {
          // Told, never in silence: the line names the team that keeps him.
          std::string line = LegacyRemovedPlayerLine(League.TeamCityNames[t], id);
          line.insert(line.size() - 2, "  kept by " + Trim(League.TeamCityNames[e.Team]));
          LegacyRoll.DuplicateLines.push_back(line);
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
    ProgressDetail("Setting up the depth charts and lineups of " + Trim(League.TeamCityNames[t]));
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
  if (EnsureLegacyCatalog() == LegacyCatalogMade::NotWritten) {
    ShowMessage("The rookie catalog " + LegacyCatalogPath() + " could not be written: the program folder " +
                    Folders.ProgramFolder + " cannot be written to or is full.",
                std::string("'") + LegacyCatalogFileName + "'file missing!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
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
  // The program's own catalog is written first when there is none, so that what it holds
  // decides whether real rookies can be offered.
  const bool usable = LegacyCatalogUsable();
  const bool fictionalCatalog = LegacyCatalogIsFictional();
  realRookiesAvailable = !mixed && !fictionalCatalog && firstYear < EditionYear - 1;
  realRookiesTip = mixed              ? " Real Rookies Not Available For Mixed Era Leagues "
                   : fictionalCatalog ? FictionalCatalogTip
                                      : (realRookiesAvailable ? " Real Rookies Available " : " Real Rookies Not Available ");
  LegacyRoll.FictionalRookies = !realRookiesAvailable;
  if (!usable) return false;
  LegacyRoll.LegacyNewSeasonYear = firstYear + 1;
  LoadSchedule();
  LegacyRoll.SeasonNotFinished = false;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
    if (Schedule.ScheduleGames[g].Status == "U") LegacyRoll.SeasonNotFinished = true;
  return true;
}

namespace {

constexpr const char* RollStoppedTitle = "Roll Stopped!";
constexpr const char* UnfinishedRollHead = "GVROLL1";

std::string RollTrimmed(std::string folder) {
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

// The folder's name in its parent (the last part of a program path).
std::string RollFolderName(const std::string& folder) {
  const std::string trimmed = RollTrimmed(folder);
  const std::size_t cut = trimmed.find_last_of('\\');
  return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

std::string RollParentFolder(const std::string& folder) {
  const std::string trimmed = RollTrimmed(folder);
  const std::size_t cut = trimmed.find_last_of('\\');
  return cut == std::string::npos ? std::string() : trimmed.substr(0, cut + 1);
}

void RollSyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}


bool RollRename(const fs::path& from, const fs::path& to) {
  CountLowLevelWrite();
  if (RenameFolder(from.native(), to.native())) return true;
  // Named by the folder the user knows: the one that was to take the other name.
  NoteFailedWrite(from.native(), errno, FailedWrite::Kind::FolderRename);
  return false;
}

// The marker of a roll not finished yet: it lies in the new season's folder from the moment
// the folder takes its place until the old league holds its marks, and names the old league
// (a folder beside it) and the bytes of its rules file before the roll.
std::string UnfinishedRollBytes(const std::string& oldFolder, const std::optional<std::string>& oldRules) {
  return std::string(UnfinishedRollHead) + "\n" + RollFolderName(oldFolder) + "\n" + (oldRules ? "1" : "0") + "\n" +
         oldRules.value_or("");
}

// Puts the old league's rules file back as the marker of an unfinished roll in `seasonFolder`
// (a program path with a final backslash) keeps it. False when it could not be written.
bool RollPutOldRulesBack(const std::string& seasonFolder) {
  const std::optional<std::string> marker = ReadFileBytes(seasonFolder + UnfinishedRollFileName);
  if (!marker) return true;
  const std::size_t a = marker->find('\n');
  const std::size_t b = a == std::string::npos ? a : marker->find('\n', a + 1);
  const std::size_t c = b == std::string::npos ? b : marker->find('\n', b + 1);
  if (c == std::string::npos || marker->substr(0, a) != UnfinishedRollHead) return true;
  const std::string oldName = marker->substr(a + 1, b - a - 1);
  const bool existed = marker->substr(b + 1, c - b - 1) == "1";
  // Only a league beside the season, by a plain name.
  if (oldName.empty() || oldName.find_first_of("\\/:") != std::string::npos || oldName.find("..") != std::string::npos)
    return true;
  const std::string oldFolder = RollParentFolder(seasonFolder) + oldName + "\\";
  if (!FolderExists(oldFolder)) return true;
  // A save of the old league killed part-way is finished first.
  RecoverFolder(oldFolder);
  const std::string rules = oldFolder + "FbRules";
  if (!existed) return !FileExists(rules) || DeleteFile(rules);
  const std::string bytes = marker->substr(c + 1);
  if (ReadFileBytes(rules) == bytes) return true;
  return WriteFileBytes(rules, bytes);
}

// Takes back a roll whose new season is in place but not final: the old league's rules as
// before, the new season's folder gone, and a season folder it replaced back in its place.
bool UndoUnfinishedRoll(const std::string& seasonFolder) {
  const auto target = MapPath(RollTrimmed(seasonFolder));
  const auto build = MapPath(RollTrimmed(FolderBuildPath(seasonFolder)));
  const auto aside = MapPath(RollTrimmed(seasonFolder) + ".gvold");
  if (!target || !build || !aside) return false;
  if (!RollPutOldRulesBack(seasonFolder)) return false;
  std::error_code ec;
  fs::remove_all(*build, ec);
  // The unfinished season becomes a build (a kill from here on leaves it to the start's clearing
  // of builds, which also puts the replaced folder back), then the replaced folder returns.
  if (!RollRename(*target, *build)) return false;
  // A replaced folder that cannot come back stays aside, whole, for the next start: the league
  // is not as before until it is back.
  const bool putBack = !fs::is_directory(*aside, ec) || RollRename(*aside, *target);
  fs::remove_all(*build, ec);
  if (!putBack) return false;
  RollSyncFolder(target->parent_path());
  return true;
}


// What the new season is built from, and into.
struct RollPlan {
  int Season = 0;
  std::string OldFolder, NewFolder, Build;
  LeagueRulesRecord RulesAtStart;
  bool PlayoffFolderExists = false;
};

// Steps 8 to 20, and the new league's rules, in the build folder beside the new season's. False
// at the first step that failed.
bool BuildNewSeason(const RollPlan& plan) {
  const auto build = MapPath(RollTrimmed(plan.Build));
  if (!build) return false;
  std::error_code ec;
  fs::remove_all(*build, ec);
  CountLowLevelWrite();
  if (!fs::create_directory(*build, ec)) {
    NoteFailedWrite(build->native(), ec ? ec.value() : EEXIST, FailedWrite::Kind::FolderMade);
    return false;
  }
  ForgetFolderMappings();
  // The build starts empty, also over a season folder that is there: the new season holds what
  // a roll into an empty folder writes, and nothing of the games, films, record book or other
  // files of the season it replaces (that one stays whole aside until the new one is final).
  RollPart("Copying the league's files", 0);
  if (!CopyLeagueFiles(plan.OldFolder, plan.Build)) return false;
  // The rules as the user had them when the roll started.
  Folders.LeagueFolder = plan.Build;
  LeagueRules = plan.RulesAtStart;
  const bool rulesSaved = SaveLeagueRules();
  Folders.LeagueFolder = plan.OldFolder;
  if (!rulesSaved) return false;
  if (!SetUpRookieDraft(plan.OldFolder, plan.PlayoffFolderExists)) return false;
  RollPart("Looking for players listed twice", 1);
  const std::vector<DuplicateEntry> duplicates = DuplicateList();

  UseLeague(plan.Build);
  RollPart("Setting up the new season's teams", 2);
  if (!SettleNewTeams(duplicates)) return false;
  for (const std::string& name : ListFiles(plan.OldFolder, "*.SKD*"))
    if (!CopyFile(plan.OldFolder + name, plan.Build + name)) return false;
  RollPart("Retiring players", 3);
  if (!LegacyRetirePlayers()) return false;
  if (!LegacyRoll.DuplicateLines.empty()) {
    std::string part = std::string("\r\n") + DuplicatesHeading + "\r\n";
    for (const std::string& line : LegacyRoll.DuplicateLines) part += line;
    if (!AppendFileBytes(LegacyRoll.NewLeagueFolder + RetirementsFileName, part)) return false;
  }
  // The program's own catalog only ever gives fictional rookies.
  const bool fictional = LegacyRoll.FictionalRookies || LegacyCatalogIsFictional();
  RollPart("Adding the rookies", 4);
  if (!(fictional ? LegacyRookiesFICTION() : LegacyRookiesREAL())) return false;
  League.CurrentStatSet = RealStatSet;
  LeagueTools.ResettingForPlayoffs = 0;
  RollPart("Setting every statistic to zero", 5);
  if (!ResetStats() || !ResetUsage() || !RESETACTIVE()) return false;
  const LeagueToolsState keptChoices = LeagueTools;
  LeagueTools.WeeksListIndex = DeleteAllInjuriesWeeksIndex;
  LeagueTools.DeleteAllInjuries = true;
  const bool rested = WEEKSOFF();
  LeagueTools = keptChoices;
  if (!rested) return false;
  RollPart("Aging the players", 6);
  if (!LegacyAging()) return false;
  RollPart("Setting up depth charts and lineups", 7);
  if (!SetNewSeasonOnTeams()) return false;
  RollPart("Setting up the schedule and the rookie list", 8);
  LoadSchedule();
  ShuffleSchedule();
  if (!SaveSchedule()) return false;
  if (!LegacyPrintRookies()) return false;

  // The new league's rules.
  Folders.LeagueFolder = plan.Build;
  LoadLeagueRules();
  LeagueRules.LeagueName = LegacyRoll.NewLeagueName;
  LeagueRules.RequireRosterBelowComplete = 1;
  LeagueRules.LegacySeason = static_cast<int16_t>(plan.Season);
  LeagueRules.LegacyRolled = 0;
  LeagueRules.LegacyRostersConfirmed = 0;
  LeagueRules.PlayoffFolderExists = 0;  // no playoff module was made from the new season
  return SaveLeagueRules();
}

// Puts the built season in its place and gives the old league its marks, as one step: until
// the marker in the new season's folder goes, the roll can be taken back (here, or at the next
// start after a kill). `undone` tells whether a failure left everything as before.
bool PutNewSeasonInPlace(const RollPlan& plan, const std::optional<std::string>& oldRulesBytes, bool& undone) {
  undone = true;
  if (!WriteFileBytes(plan.Build + UnfinishedRollFileName, UnfinishedRollBytes(plan.OldFolder, oldRulesBytes)))
    return false;
  const auto build = MapPath(RollTrimmed(plan.Build));
  const auto target = MapPath(RollTrimmed(plan.NewFolder));
  const auto aside = MapPath(RollTrimmed(plan.NewFolder) + ".gvold");
  if (!build || !target || !aside) return false;
  // A build that may not all be on the disk does not take the season's place.
  std::string unsynced;
  int syncError = 0;
  if (!SyncFolderBuild(build->native(), unsynced, syncError)) {
    NoteFailedWrite(unsynced, syncError);
    return false;
  }
  std::error_code ec;
  // A folder written over steps aside first; it comes back if the roll does not finish. What
  // an earlier run left aside is only deleted beside its folder (the roll put it back first).
  const bool replacing = fs::exists(*target, ec);
  if (replacing) fs::remove_all(*aside, ec);
  else if (fs::exists(fs::symlink_status(*aside, ec))) return false;
  if (replacing && !RollRename(*target, *aside)) return false;
  if (!RollRename(*build, *target)) {
    // Not back, the replaced season stays aside whole and the next start puts it back.
    if (replacing && !RollRename(*aside, *target)) undone = false;
    return false;
  }
  RollSyncFolder(target->parent_path());
  ForgetFolderMappings();

  // The old league's marks that it was rolled.
  Folders.LeagueFolder = plan.OldFolder;
  LeagueRules = plan.RulesAtStart;
  LeagueRules.LegacySeason = static_cast<int16_t>(plan.Season);
  LeagueRules.LegacyRolled = RolledMark;
  LeagueRules.LegacyRostersConfirmed = 0;
  bool madeFinal = SaveLeagueRules();
  if (madeFinal) {
    // The marker's going is the moment the roll is final.
    CountLowLevelWrite();
    const fs::path marker = *target / UnfinishedRollFileName;
    madeFinal = ::unlink(marker.c_str()) == 0;
    if (!madeFinal) NoteFailedWrite(marker.native(), errno);
    else RollSyncFolder(*target);
  }
  if (!madeFinal) {
    undone = UndoUnfinishedRoll(plan.NewFolder);
    ForgetFolderMappings();
    return false;
  }
  fs::remove_all(*aside, ec);
  return true;
}

}  // namespace

namespace {
std::string RollRemovalsText() {
  return "Players retired: " + std::to_string(LegacyRoll.RetiredPlayers) +
         ". Players removed as duplicates: " + std::to_string(LegacyRoll.DuplicateLines.size()) + ". " +
         RetirementsFileName + " (Legacy League, Retirements on the dashboard) names them.";
}
}  // namespace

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
  // A season folder an earlier run left set aside comes back before the roll looks at it.
  if (std::string aside; !PutSetAsideFolderBack(newFolder, aside)) {
    ShowMessage("The roll to season " + std::to_string(n) + " stopped: " + aside +
                    "\r\n\r\nNothing of the new season was made: the league is as it was before the roll.",
                RollStoppedTitle, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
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
  // The roll is all or nothing: the new season is built beside its folder and takes its place
  // at the end, together with the old league's marks; until then the old league is only read.
  RollPlan plan;
  plan.Season = n;
  plan.OldFolder = oldFolder;
  plan.NewFolder = newFolder;
  plan.Build = FolderBuildPath(newFolder);
  plan.RulesAtStart = LeagueRules;
  plan.PlayoffFolderExists = LeagueRules.PlayoffFolderExists != 0;
  const std::optional<std::string> oldRulesBytes = ReadFileBytes(LeagueRulesPath());
  LoadLeague();
  const int first = FirstTeamInUse();
  LegacyRoll.NewSeasonYear = (first > 0 ? League.LeagueTeams[first].SeasonYear : 0) + 1;
  LegacyRoll.LegacyNewSeasonYear = LegacyRoll.NewSeasonYear;
  LegacyRoll.NewLeagueFolder = plan.Build;
  LegacyRoll.ListedLeagueFolder = newFolder;
  LegacyRoll.NewLeagueName = LegacyNameFor(plan.RulesAtStart.LeagueName, n, overwrite);
  for (int t = 1; t <= MaxTeamNumber; ++t)
    LegacyRoll.OldTeamGames[static_cast<std::size_t>(t)] =
        League.LeagueTeams[t].Wins + League.LeagueTeams[t].Losses + League.LeagueTeams[t].Ties;

  LegacyRoll.RetiredPlayers = 0;
  LegacyRoll.DuplicateLines.clear();
  ForgetFailedWrite();
  bool rolled = false, undone = true;
  std::string stepSaid;
  {
    // The steps that build the new season tell nothing themselves: a failure is told once,
    // by the roll, and nothing is shown about files of a season that is not kept.
    MessagesHeld held;
    ProgressScope progress("Roll To Season " + std::to_string(n));
    rolled = BuildNewSeason(plan) && (RollPart("Putting the new season in place", 9), true) &&
             PutNewSeasonInPlace(plan, oldRulesBytes, undone);
    held.Release();
    if (rolled) {
      held.Held().ShowHeld();
    } else {
      stepSaid = held.Held().LastWarning();
    }
  }
  LegacyRoll.NewLeagueFolder = newFolder;
  LegacyRoll.ListedLeagueFolder.clear();
  if (!rolled) {
    const FailedWrite failure = FirstFailedWrite();
    std::error_code ec;
    if (const auto build = MapPath(RollTrimmed(plan.Build))) fs::remove_all(*build, ec);
    ForgetFolderMappings();
    // Memory follows the files: the old league as it was.
    UseLeague(oldFolder);
    LeagueRules = plan.RulesAtStart;
    LoadSchedule();
    LoadDraftLog();
    AgentPool.AgentsLoaded = "N";
    std::string what;
    if (!failure.hostPath.empty()) {
      what = "the " + FailedWriteWords(failure, ShownBuildFilePath(failure.hostPath, {{plan.Build, newFolder}, {newFolder, newFolder}, {oldFolder, oldFolder}})) + " (" +
             SaveErrorText(failure.error) + ").";
    } else if (!stepSaid.empty()) {
      what = stepSaid;
    } else {
      what = "the new season could not be made in " + newFolder + ".";
    }
    ShowMessage("The roll to season " + std::to_string(n) + " stopped: " + what + "\r\n\r\n" +
                    (undone ? "Nothing of the new season was kept: the league is as it was before the roll."
                            : "The league is put back as it was before the roll when the program next starts."),
                RollStoppedTitle, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }

  Session.GameSessionActive = "N";
  Game.InstantGame = "N";
  SharedScreen.SkipNewsRebuild = false;
  Session.RatingsConversionRunning = 0;
  if (!PromoteRecentFolder(newFolder)) {
    ShowMessage(newFolder + " is not available!", newFolder + " is not available!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  UseLeague(newFolder);
  RewriteOpenedCityFile();
  LoadLeagueRules();
  LoadSchedule();
  LoadRecordBook();
  EnsureDivisionFile();
  SetPlayerPhotoFolder();
  AgentPool.AgentsLoaded = "N";
  // Every player the roll took off a roster is counted here and named in the list.
  ShowMessage("Your New Season Is Ready! \r\n\r\n" + newFolder + "\r\n\r\n" + RollRemovalsText(),
              "Your New Season Is Ready! ");
  OpenWindowByName(DashboardWindowName);
  return true;
}

void RemoveUnfinishedRolls(const std::string& parentWinPath) {
  std::string parent = parentWinPath;
  if (!EndsWith(parent, "\\")) parent += "\\";
  for (const std::string& name : ListFolders(parent)) {
    if (EndsWith(name, ".gvnew") || EndsWith(name, ".gvold")) continue;
    const std::string folder = parent + name + "\\";
    if (FileExists(folder + UnfinishedRollFileName)) UndoUnfinishedRoll(folder);
  }
  ForgetFolderMappings();
}


// ---- The program's own catalog ----
// The data tools build the catalog from the real seasons a user has; without it no league
// could roll with rookies, so the program makes a catalog of fictional players, one team
// season of each year the roll can draw its fictional rookies from, built as the demo
// league's rosters are. Its entries carry a mark of their own, so that no reader takes them
// for real players.


namespace {

// Byte 65 of the identity record: the kind of value in MarketValue. The data tools write "c"
// (a career value); the program's own catalog writes "f" (fictional, no value).
constexpr std::size_t CatalogValueLetterOffset = 65;
constexpr uint8_t FictionalCatalogLetter = 'f';
// The first season year the roll draws fictional rookies from.
constexpr int FirstCatalogYear = 1950;
constexpr uint64_t CatalogSeedBase = 0xCA7A100000ULL;

}  // namespace

LegacyRollServicesState LegacyRollServices;

std::vector<LegacyCatalogEntry> FictionalLegacyCatalog() {
  std::vector<LegacyCatalogEntry> entries;
  if (!LegacyRollServices.FictionalSeasonPlayers) return entries;
  for (int year = FirstCatalogYear; year <= EditionYear - 1; ++year) {
    for (const FreeAgentRecords& p :
         LegacyRollServices.FictionalSeasonPlayers(year, CatalogSeedBase + static_cast<uint64_t>(year))) {
      LegacyCatalogEntry e;
      e.Id = p.Id;
      e.Season = p.Real;
      e.Ratings = p.Ratings;
      e.Traits = p.Traits;
      e.Usage = p.Usage;
      if (e.Id.Age < 18) e.Id.Age = 18;
      e.Id.MarketValue = 0;
      e.Id.Raw[CatalogValueLetterOffset] = FictionalCatalogLetter;
      // Every season is its player's first: a fictional player has no career to follow.
      e.Ratings.OriginalTeam = "R";
      e.Ratings.OriginalTeamMarker = 22;
      entries.push_back(e);
    }
  }
  return entries;
}

bool LegacyCatalogIsFictional() {
  if (!FileExists(LegacyCatalogPath())) return false;
  RecordFile f(LegacyCatalogPath(), PlayerRecordLength);
  if (!f.IsOpen() || f.LengthBytes() < PlayerRecordLength) return false;
  PlayerIdentity first;
  f.ReadRecord(1, first);
  return first.Raw[CatalogValueLetterOffset] == FictionalCatalogLetter;
}

LegacyCatalogMade EnsureLegacyCatalog() {
  const std::string path = LegacyCatalogPath();
  if (FileExists(path)) return LegacyCatalogMade::AlreadyThere;
  // Written beside its place and moved in whole: a write cut short leaves no catalog that a
  // later start would take for the user's own.
  const std::string part = path + ".part";
  if (!WriteLegacyCatalog(part, FictionalLegacyCatalog()) || !RenameFile(part, path)) {
    DeleteFile(part);
    return LegacyCatalogMade::NotWritten;
  }
  return LegacyCatalogMade::Written;
}

}  // namespace gv

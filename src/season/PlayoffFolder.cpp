#include "season/PlayoffFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/NewLeagueFolder.h"
#include "league/MainWindowCommands.h"
#include "league/SharedScreenState.h"
#include "season/TeamGrid.h"
#include "platform/WindowOpener.h"
#include "platform/FolderSwap.h"
#include "platform/HeldMessages.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "season/Standings.h"

namespace gv {

namespace {

// The progress of a playoff folder's creation, shown in the season-mode label; empty otherwise.
std::string CreationProgress;

struct ProgressScope {
  ~ProgressScope() { CreationProgress.clear(); }
};

bool InternetClientGame() { return Game.InternetClientActive == "Y"; }
bool TeamInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

std::string WithBackslash(std::string folder) {
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder;
}

void Tell(const std::string& text) { ShowMessage(text, text); }

bool Asked(const std::string& question, MsgIcon icon = MsgIcon::None) {
  return ShowMessage(question, question, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
}

void ReloadMainWindow() {
  MainWindowHooks.SetNews();
  MainWindowHooks.PaintNews();
}

// The questions in front of a move to the playoffs: unplayed games, then (when the league has
// no playoff folder yet) whether to create one. False when either is answered No.
bool PlayoffQuestionsAnswered() {
  LoadSchedule();
  bool unplayed = false;
  for (long i = 1; i <= Schedule.ScheduleLoadedCount && !unplayed; ++i)
    unplayed = Schedule.ScheduleGames[i].Status == "U";
  if (unplayed && !Asked(UnplayedGamesQuestion, MsgIcon::Critical)) return false;
  if (LeagueRules.PlayoffFolderExists == 0 && !Asked(CreatePlayoffModuleQuestion)) return false;
  return true;
}

void LoadIntoSlotOne(int t) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

// Each club keeps its regular-season usage in its game plan, in the regular-season folder.
bool StoreUsageSnapshots() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    League.GamePlans[t].CarryOverMarker = 99;
    StoreRegularSeasonSnapshot(t);
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    if (!SaveTeamFiles()) return false;
  }
  return true;
}

// The current bracket takes every team's regular-season record and the seeds of a fresh
// ranking of the regular season.
bool FreezeRegularSeasonInBracket(const ByTeam<TeamRecord>& records) {
  LoadPlayoffs();
  int& index = Playoffs.CurrentPlayoffIndex;
  if (index < 1 || index > PlayoffBracketCount) index = 1;
  {
    PlayoffBracket& b = Playoffs.PlayoffBrackets[index];
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      const bool used = TeamInUse(t);
      b.SeasonWins[t] = used ? records[t].Wins : 0;
      b.SeasonLosses[t] = used ? records[t].Losses : 0;
      b.SeasonTies[t] = used ? records[t].Ties : 0;
    }
  }
  if (!SavePlayoffs()) return false;
  LoadPlayoffs();
  FillTeamGridScoring();
  RankTeamsWithTiebreakers();
  PlayoffBracket& b = Playoffs.PlayoffBrackets[index];
  for (int s = 1; s <= ConferenceSeedCount; ++s)
    for (int c = 1; c <= 2; ++c) {
      b.DivisionWinnerSeeds[(s - 1) * 2 + (c - 1)] = static_cast<uint8_t>(Standings.DivisionWinnerSeeds[s][c]);
      b.WildCardSeeds[(s - 1) * 2 + (c - 1)] = static_cast<uint8_t>(Standings.WildCardSeeds[s][c]);
    }
  return SavePlayoffs();
}

bool EndsWithNoCaseAny(const std::string& name, std::initializer_list<const char*> endings) {
  for (const char* e : endings)
    if (EndsWithNoCase(name, e)) return true;
  return false;
}

// Deletes a playoff folder this creation made (its files, then the folder); a link in its place
// is never followed into what it points at.
void RemoveFolder(const std::string& folder) {
  const auto host = MapPath(folder);
  std::error_code ec;
  if (!host || std::filesystem::is_symlink(*host, ec) || !std::filesystem::is_directory(*host, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(*host, ec))
    if (entry.is_symlink(ec) || entry.is_regular_file(ec)) std::filesystem::remove(entry.path(), ec);
  std::filesystem::remove(*host, ec);
}

// The mark a playoff folder carries from the moment it takes its name until its regular season
// records it: a kill between the two leaves a folder its regular season does not know, which
// the next start removes (or keeps, without its mark, once the regular season records it).
constexpr const char* UnfinishedPlayoffFolderMark = "gridvane-playoffs.unfinished";

// The byte of the regular season's rules that records its playoff folder, read from the file
// (the regular season need not be the league that is open).
bool RegularSeasonRecordsPlayoffFolder(const std::string& regular) {
  const std::optional<std::string> rules = ReadFileBytes(regular + "FbRules");
  return rules && rules->size() > 376 && (*rules)[376] == 1;
}

}  // namespace

void RemoveUnfinishedPlayoffFolders(const std::string& parentWinPath) {
  const auto parent = MapPath(parentWinPath);
  std::error_code ec;
  if (!parent || !std::filesystem::is_directory(*parent, ec)) return;
  std::string parentPath = parentWinPath;
  if (!EndsWith(parentPath, "\\")) parentPath += "\\";
  std::vector<std::string> marked;
  for (const auto& entry : std::filesystem::directory_iterator(*parent, ec)) {
    if (entry.is_symlink(ec) || !entry.is_directory(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (!EndsWithNoCase(name, PlayoffFolderSuffix)) continue;
    if (std::filesystem::is_regular_file(entry.path() / UnfinishedPlayoffFolderMark, ec)) marked.push_back(name);
  }
  for (const std::string& name : marked) {
    const std::string folder = parentPath + name + "\\";
    const std::string regular = RegularSeasonFolderName(folder, "");
    // A save of the regular season a kill left unfinished is settled first: what it records of
    // its playoff folder is what it holds once rolled back. A journal that stays decides nothing.
    if (FileExists(regular + JournalFileName) && !SettleSaveJournal(regular)) continue;
    if (FolderExists(regular) && RegularSeasonRecordsPlayoffFolder(regular)) {
      DeleteFile(folder + UnfinishedPlayoffFolderMark);
    } else {
      RemoveFolder(folder);
    }
  }
}

std::string SeasonModeCaption() {
  if (!CreationProgress.empty()) return CreationProgress;
  return LeagueRules.PlayoffModule == 1 ? "Playoffs" : "Regular Season";
}

std::string PlayoffFolderName(const std::string& folder) {
  std::string f = folder;
  if (EndsWith(f, "\\")) f.pop_back();
  return f + PlayoffFolderSuffix + "\\";
}

std::string RegularSeasonFolderName(const std::string& folder, const std::string& recorded) {
  std::string f = folder;
  if (EndsWith(f, "\\")) f.pop_back();
  if (EndsWithNoCase(f, PlayoffFolderSuffix)) return WithBackslash(f.substr(0, f.size() - 9));
  return WithBackslash(Trim(recorded));
}

bool SwitchLeagueFolder(const std::string& folder) {
  const std::string target = WithBackslash(folder);
  if (!FolderExists(target)) {
    const std::string text = target + " is not available!";
    ShowMessage(text, text, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  ProgramSettings.SavedLeagueFolder = target;
  if (!PromoteRecentFolder(target)) return false;
  SaveProgramSettings();
  InitializeProgramSettings();
  LoadLeague();
  return true;
}

bool CreatePlayoffModule() {
  if (InternetClientGame()) return false;
  BusyPointerScope busy;
  ProgressScope progress;
  const std::string source = WithBackslash(Folders.LeagueFolder);
  const std::string target = PlayoffFolderName(source);

  // A file where the playoff folder would go: nothing can be made there, and nothing is written.
  {
    std::string blocked = target;
    blocked.pop_back();
    if (!FolderExists(target) && FileExists(blocked)) {
      Tell("The folder " + target + " could not be created!");
      return false;
    }
  }

  // The regular season's team records, before anything is reset.
  ByTeam<TeamRecord> records;
  {
    RecordFile teams(source + TeamsFileName, TeamRecord::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t)
      if (TeamInUse(t)) teams.ReadRecord(TeamFileRecordNumber(t), records[t]);
  }

  // The playoff folder is built beside its place and takes its name only once every file of it
  // is written: a failure leaves no half-made playoff folder. The regular season's usage
  // snapshots and its frozen bracket are made in the copy first, from the regular season's own
  // files, and written into the regular season only once the folder is in its place, in one
  // save with the record that its playoff folder exists: a failure leaves the regular season
  // as it was. An existing playoff folder is written over.
  const bool made = BuildNewLeagueFolder(target, false, [&](const std::string& build) {
    CreationProgress = "Creating Playoffs.";
    std::string failed;
    if (!CopyFolderFiles(source, build, failed)) return false;
    if (!StoreUsageSnapshots() || !FreezeRegularSeasonInBracket(records)) return false;
    for (const char* name : {"SKED", "SKED2"})
      if (!WriteFileBytes(build + name, "")) return false;
    // Saved games and game films belong to the regular season.
    for (const std::string& name : ListFiles(build))
      if (EndsWithNoCaseAny(name, {".HAL", ".flm"})) DeleteFile(build + name);
    LoadLeague();
    if (!LoadLeagueRules()) return false;

    CreationProgress = "Creating Playoffs...";
    LeagueTools.ResettingForPlayoffs = 1;
    const bool reset = ResetStats();
    LeagueTools.ResettingForPlayoffs = 0;
    if (!reset) return false;

    CreationProgress = "Creating Playoffs....";
    if (!LoadLeagueRules()) return false;
    LeagueRules.RegularSeasonFolder = source;
    LeagueRules.PlayoffFolderExists = 1;
    LeagueRules.PlayoffModule = 1;
    EnsureDivisionFile();
    LoadSchedule();
    Schedule.ScheduleGameCount = 0;
    return SaveLeagueRules() && SaveSchedule() && WriteFileBytes(build + UnfinishedPlayoffFolderMark, source);
  });
  CreationProgress.clear();
  if (!made) {
    ReloadMainWindow();
    return false;
  }

  // The folder is complete: the regular season now takes its snapshots and frozen bracket and
  // knows of its playoff folder, all in one save. When that cannot be written, the new folder
  // goes again and the regular season is as it was.
  Folders.LeagueFolder = source;
  ForgetFailedWrite();
  // Memory follows the regular season again: the build read and reset the copy.
  LoadLeague();
  bool recorded = LoadLeagueRules();
  LoadSchedule();
  bool asBefore = true;
  {
    // The saves inside tell nothing themselves: the one message below says it all.
    MessagesHeld held;
    SaveTransaction save(source);
    recorded = recorded && StoreUsageSnapshots() && FreezeRegularSeasonInBracket(records) && LoadLeagueRules();
    if (recorded) {
      LeagueRules.PlayoffFolderExists = 1;
      recorded = SaveLeagueRules();
    }
    if (recorded) {
      recorded = save.Commit();
    } else {
      save.Rollback();
    }
    asBefore = save.LeftAsBefore();
    held.Release();
    if (recorded) held.Held().ShowHeld();
  }
  if (!recorded) {
    std::string what = FailedWriteText(source);
    if (what.empty()) what = "the file " + source + "FbRules could not be written";
    RemoveFolder(target);
    (void)LoadLeagueRules();
    LoadLeague();
    Tell("The playoff folder " + target + " was not created: " + what + ". " + source +
         (asBefore ? " is still the active league, as it was."
                   : " is still the active league; its files could not all be put back yet: that is done at the "
                     "next save that finds room, or when the league is next opened."));
    ReloadMainWindow();
    return false;
  }
  // Recorded by its regular season, the playoff folder is finished.
  DeleteFile(target + UnfinishedPlayoffFolderMark);
  if (!SwitchLeagueFolder(target)) return false;
  LoadLeagueRules();
  // The playoff folder's own (empty) schedule, not the regular season's read above.
  LoadSchedule();
  EnsureDivisionFile();
  ReloadMainWindow();
  return true;
}

void SeasonModeLabelClick() {
  if (InternetClientGame()) return;
  // A league whose opening refused a damaged file gets no playoff folder and no switch: both
  // would start from its rules and write into it.
  if (RefusedInDamagedLeague()) return;
  if (LeagueRules.PlayoffModule == 0) {
    if (!PlayoffQuestionsAnswered()) return;
    if (LeagueRules.PlayoffFolderExists == 1) {
      if (!SwitchLeagueFolder(PlayoffFolderName(Folders.LeagueFolder))) return;
      LoadLeagueRules();
      EnsureDivisionFile();
      ReloadMainWindow();
    } else {
      CreatePlayoffModule();
    }
    return;
  }
  if (!SwitchLeagueFolder(RegularSeasonFolderName(Folders.LeagueFolder, LeagueRules.RegularSeasonFolder))) return;
  EnsureDivisionFile();
  LoadLeagueRules();
  ReloadMainWindow();
  ChDir(Folders.ProgramFolder);
}

void CreatePlayoffFolderMenuClick() {
  if (LeagueRules.PlayoffModule == 1) {
    Tell(IsPlayoffModuleMessage);
    return;
  }
  if (LeagueRules.PlayoffFolderExists == 1) {
    Tell(PlayoffModuleExistsMessage);
    return;
  }
  if (!PlayoffQuestionsAnswered()) return;
  CreatePlayoffModule();
}

void UnscheduledPlayoffGamesMenuClick() {
  const std::string folder = UCase(Folders.LeagueFolder);
  if (!EndsWith(folder, "PLAYOFFS") && !EndsWith(folder, "PLAYOFFS\\")) {
    Tell(NotPlayoffFolderMessage);
    return;
  }
  if (Trim(SeasonModeCaption()) != "Playoffs") {
    Tell(SwitchToPlayoffModeMessage);
    return;
  }
  for (int s = 1; s <= TeamSlotCount; ++s) ClearSlotPlayerRecords(s);
  Session.SecondWindowShown = 0;
  Session.GameSessionActive = "Y";
  Session.SavingGameSnapshot = "N";
  Game.ScheduledGame = "N";
  Game.WindowCallerContext = "GAME";
  Session.GameType = "L";
  Game.ScenarioGameActive = "N";
  Game.QuickAutoGame = "N";
  Session.PlayoffGame = "Y";
  Game.PlayoffGameNumber = 0;
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Game.AutoplayDelayDone = "N";
  for (int s = 1; s <= TeamSlotCount; ++s) League.SlotTeamNumber[s] = 0;
  Game.GameAbandoned = 0;
  OpenWindowByName("FbGameTeams");
}

void ScheduledPlayoffGamesMenuClick() {
  if (LeagueRules.PlayoffModule != 1) {
    Tell(NotPlayoffFolderMessage);
    return;
  }
  Game.AutoplayDelayDone = "N";
  CurrentMainWindowCommands().ScheduledLeagueGamesCommand();
}

void PlayoffBracketMenuClick() {
  if (LeagueRules.PlayoffModule != 1) {
    Tell(NotPlayoffFolderMessage);
    return;
  }
  CurrentMainWindowCommands().PlayoffPlayCommand();
}

void PlayoffPictureMenuClick() { OpenWindowByName("FbPlayoffPicture"); }

void ReportsPlayoffPictureMenuClick() {
  if (LeagueRules.LeagueType == "C") {
    Beep();
    return;
  }
  OpenWindowByName("FbPlayoffPicture");
}

}  // namespace gv

#include "mainwindow/LeagueFolderChoice.h"

#include "draft/AgentPool.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SeasonFolderList.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

LeagueFolderChoiceState LeagueFolderChoice;

namespace {

constexpr uint8_t OpeningScreenSetupForm = 7;

LeagueFolderChoiceState& Choice() { return LeagueFolderChoice; }

// The folder list keeps its folder without a final backslash, except a drive's root ("C:\").
std::string FolderListForm(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 3 && EndsWith(folder, "\\")) folder.pop_back();
  if (folder.size() == 2 && EndsWith(folder, ":")) folder += "\\";
  return folder;
}

void FillSetupRecentList() {
  auto& list = Choice().RecentList;
  list.clear();
  for (const std::string& entry : Folders.RecentLeagueFolders) {
    if (Trim(entry).size() > 3) list.push_back(entry);
  }
}

void ReportUnavailable(const std::string& folder) {
  const std::string text = folder + " is not available!";
  ShowMessage(text, text, MsgButtons::Ok, MsgIcon::Critical);
}

// Whether the folder is the bare seasons folder, written with or without its final backslash.
// Only the last name counts, so a league named, say, "Old Seasons" is still accepted.
bool IsBareSeasonsFolder(const std::string& folder) {
  std::string upper = UCase(folder);
  if (EndsWith(upper, "\\")) upper.pop_back();
  return EndsWith(upper, "\\SEASONS");
}

// Entry 50 falls off, the folder becomes entry 1 and the active league.
void PutFirstInRecentList(const std::string& folder) {
  auto& list = Folders.RecentLeagueFolders;
  for (long k = RecentListSize; k >= 2; --k) list[k] = list[k - 1];
  list[1] = folder;
  Folders.LeagueFolder = folder;
}

// The league files the main screen and the windows read, loaded again for the new folder.
void ReloadLeagueFiles() {
  LoadLeague();
  RewriteOpenedCityFile();
  LoadLeagueRules();
  LoadSchedule();
  LoadRecordBook();
}

void EndGameSessionFlags() {
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  Session.GameSessionActive.assign(1, 'N');
  Game.InstantGame = "N";
  SharedScreen.SkipNewsRebuild = false;
  Session.RatingsConversionRunning = 0;
}

}  // namespace

std::vector<std::string> ReadyDrives() {
  std::vector<std::string> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive{letter, ':'};
    if (DriveReady(drive)) drives.push_back(drive);
  }
  return drives;
}

// ---- The league-folder window ----

void ActivateSetupForm() {
  auto& c = Choice();
  if (!c.Loaded) {
    // Loading the window: its drive list starts on the current drive and its folder list on
    // the current folder.
    c.Loaded = true;
    c.ChosenDrive = Left(CurDir(), 2);
    c.FolderListPath = FolderListForm(CurDir());
  }
  AgentPool.AgentsLoaded = "N";
  SharedScreen.SkipNewsRebuild = false;
  // The box follows the setting, so clearing it later always means "the main screen".
  SetOpeningCheck(ProgramSettings.OpeningScreen == OpeningScreenSetupForm);
  Choice().PLAYERDIRLABEL = Folders.LeagueFolder;
  SetSetupFolderList(SeasonsFolderOf(Folders.DataDrive));
  Choice().PlayerDirLabel2 = " " + Folders.LeagueFolder + " ";
  FillSetupRecentList();
  SetSetupDrive(Folders.DataDrive);
}

void SetSetupFolderList(const std::string& path) {
  const std::string folder = FolderListForm(path);
  if (folder == Choice().FolderListPath) return;
  Choice().FolderListPath = folder;
  Choice().PLAYERDIRLABEL = folder;
}

void SetSetupDrive(const std::string& drive) {
  const std::string chosen = Left(drive, 2);
  if (EqualNoCase(chosen, Choice().ChosenDrive)) return;
  Choice().ChosenDrive = chosen;
  Folders.DataDrive = chosen;
  SaveDataDriveFile();
  LoadDataDrive();
  CreateDataFolders();
  SaveRecentFolderList();
  // A drive that turned out not to be ready was replaced by the program's drive.
  Choice().ChosenDrive = Folders.DataDrive;
  SetSetupFolderList(SeasonsFolderOf(Folders.DataDrive));
  FillSetupRecentList();
}

bool SaveSetupForm() {
  AgentPool.AgentsLoaded = "N";
  SharedScreen.SkipNewsRebuild = false;
  const std::string folder = Choice().PLAYERDIRLABEL;
  if (IsBareSeasonsFolder(folder)) {
    const std::string text = "Please select a season or hit cancel.";
    ShowMessage(text, text, MsgButtons::OkCancel, MsgIcon::Critical);
    return false;
  }
  PutFirstInRecentList(folder);
  SaveRecentFolderList();
  SaveProgramSettings();
  // The chosen league is opened as no game's: a load during a game's session reads nothing,
  // and the tables would go on holding the league before it under the new folder's name.
  EndGameSessionFlags();
  ReloadLeagueFiles();
  EnsureDivisionFile();
  SaveRecentFolderList();
  SetPlayerPhotoFolder();
  EndGameSessionFlags();
  return true;
}

bool DoubleClickSetupRecentList(int index) {
  EndGameSessionFlags();
  const auto& shown = Choice().RecentList;
  if (index < 1 || index > static_cast<int>(shown.size())) return false;
  const std::string folder = shown[static_cast<std::size_t>(index - 1)];
  if (!PromoteRecentFolder(folder)) {
    ReportUnavailable(folder);
    return false;
  }
  ReloadLeagueFiles();
  EnsureDivisionFile();
  SetPlayerPhotoFolder();
  EndGameSessionFlags();
  return true;
}

void CancelSetupForm() { SharedScreen.SkipNewsRebuild = false; }

void SetOpeningCheck(bool checked) {
  if (checked == Choice().OpeningCheck) return;
  Choice().OpeningCheck = checked;
  uint8_t& opening = ProgramSettings.OpeningScreen;
  if (checked && opening != OpeningScreenSetupForm) {
    opening = OpeningScreenSetupForm;
    SaveProgramSettings();
  } else if (!checked && opening == OpeningScreenSetupForm) {
    opening = 0;
    SaveProgramSettings();
  }
}

// ---- The main screen ----

void ClickMainRecentList(int entry) {
  if (entry < 1 || entry > RecentListSize) return;
  AgentPool.AgentsLoaded = "N";
  const std::string folder = Folders.RecentLeagueFolders[entry];
  if (Trim(folder).empty()) return;
  BusyPointerScope busy;
  if (!PromoteRecentFolder(folder)) {
    ReportUnavailable(folder);
    return;
  }
  Session.ReturnLeagueFolder = folder;
  NormalizeLeagueFolderPath();
  ReloadLeagueFiles();
  SharedScreen.SkipNewsRebuild = false;
  SetPlayerPhotoFolder();
  MainWindowHooks.SetNews();
}

void ClearRecentSeasonList() {
  // Only the list goes: the league that is open stays open, and nothing else is written. A
  // list whose file could not be emptied stays as the file holds it.
  ForgetFailedWrite();
  if (!WriteFileBytes(RecentListPath(), "")) {
    ShowMessage("The list of recent seasons was not cleared: the file " + RecentListPath() + " could not be written" +
                    WhyNotWritten() + ". The list is as it was.",
                "List Not Cleared", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  for (auto& entry : Folders.RecentLeagueFolders) entry.clear();
  ShowMessage("List Cleared!", "", MsgButtons::Ok, MsgIcon::None);
}

}  // namespace gv

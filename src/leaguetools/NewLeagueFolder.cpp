#include "leaguetools/NewLeagueFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "platform/FolderMappings.h"
#include "platform/FolderSwap.h"
#include "platform/HeldMessages.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr const char* NoLeagueMadeTitle = "No League Made!";

}  // namespace

bool BuildNewLeagueFolder(const std::string& finalFolder, bool keepFiles,
                          const std::function<bool(const std::string& buildFolder)>& build) {
  // What the league that is open has in memory, for a build that fails.
  const FolderState folders = Folders;
  const ProgramSettingsRecord settings = ProgramSettings;
  const LeagueRulesRecord rules = LeagueRules;
  const std::string buildFolder = FolderBuildPath(finalFolder);

  ForgetFailedWrite();
  const int64_t failedBefore = FailedWritesNoted();
  bool made = false;
  std::string error, stepSaid;
  bool leftAside = false;
  {
    // The build tells nothing itself: a failure is told once, here, and nothing is said about
    // files of a league that is not kept.
    MessagesHeld held;
    made = ReplaceFolderContents(
        finalFolder, keepFiles,
        [&](const std::string& buildPath) {
          Folders.LeagueFolder = buildPath;
          if (!build(buildPath)) return false;
          // The league opened once as it is built, so what its opening repairs or fills in is
          // written here, not into the league after it took its name.
          Folders.LeagueFolder = buildPath;
          LoadLeague();
          LoadLeagueRules();
          // A write that failed fails the league, whether or not its step stopped there, and
          // whatever later saves of the build said of their own writes.
          return FailedWritesNoted() == failedBefore;
        },
        error, &leftAside);
    held.Release();
    if (made) held.Held().ShowHeld();
    else stepSaid = held.Held().LastWarning();
  }
  ForgetFolderMappings();
  if (made) {
    Folders.LeagueFolder = finalFolder;
    return true;
  }

  FailedWrite failure = FirstFailedWrite();
  if (failure.hostPath.empty() && FailedWritesNoted() != failedBefore) failure = LatestFailedWrite();
  // Memory follows the files: the league that was open, as it was.
  Folders = folders;
  ProgramSettings = settings;
  LoadLeague();
  LeagueRules = rules;
  AgentPool.AgentsLoaded = "N";
  std::string what;
  if (!failure.hostPath.empty()) {
    what = "the " + FailedWriteWords(failure, ShownBuildFilePath(failure.hostPath, {{buildFolder, finalFolder}, {finalFolder, finalFolder}})) + " (" +
           SaveErrorText(failure.error) + ").";
  } else if (!stepSaid.empty()) {
    what = stepSaid;
  } else if (!error.empty()) {
    what = error;
  } else {
    what = "it could not be written.";
  }
  if (leftAside) {
    std::string shown = finalFolder;
    while (shown.size() > 3 && shown.back() == '\\') shown.pop_back();
    what += " Its old contents are kept as " + shown + ".gvold and are put back when the program next starts.";
  }
  ShowMessage("The league " + finalFolder + " was not made: " + what + "\r\n\r\nNo league was made: " +
                  Folders.LeagueFolder + " is still the active league.",
              NoLeagueMadeTitle, MsgButtons::Ok, MsgIcon::Critical);
  return false;
}

bool MakeNewLeagueActive(const std::string& folder) {
  // What the league that is open has in memory, for an activation that is not kept.
  const FolderState folders = Folders;
  const ProgramSettingsRecord settings = ProgramSettings;
  const bool settingsFailureTold = SettingsSave.FailureReported;
  bool saved = false, leftAsBefore = true;
  std::string failedFiles;
  {
    // The recent list (in the data tree) and the settings (in the program folder) name the new
    // league together or not at all: a failure, or a kill, between the two would leave the
    // next start on the league that was open while the list names the new one first.
    MessagesHeld held;
    ForgetFailedWrite();
    const int64_t failedBefore = FailedWritesNoted();
    SaveTransaction save(Folders.DataDrive + DataTreeRoot + "\\");
    save.Include(Folders.ProgramFolder);
    Folders.LeagueFolder = folder;
    PromoteRecentFolder(folder);
    ProgramSettings.SavedLeagueFolder = folder;
    SaveProgramSettings();
    // The settings read again, as at start, for the league they now name: what that start
    // repairs in them is saved with the rest.
    InitializeProgramSettings();
    saved = FailedWritesNoted() == failedBefore ? save.Commit() : (save.Rollback(), false);
    if (!saved) {
      leftAsBefore = save.LeftAsBefore();
      failedFiles = save.FailedFiles();
      if (failedFiles.empty()) failedFiles = FailedWriteText(Folders.ProgramFolder);
    }
    held.Release();
    if (saved) held.Held().ShowHeld();
  }
  if (!saved) {
    // The list and the settings are as they were: so is memory, on the league that was open
    // (the one the list still names first).
    Folders = folders;
    Folders.LeagueFolder = folders.RecentLeagueFolders[1];
    ProgramSettings = settings;
    SettingsSave.FailureReported = settingsFailureTold;
    LoadLeague();
    LoadLeagueRules();
    AgentPool.AgentsLoaded = "N";
    ShowMessage("The league " + folder + " was made, but it could not be made the active league: " +
                    FailedSaveTale(failedFiles, leftAsBefore, "",
                                   "The list of recent seasons and the settings are as they were: " +
                                       Folders.LeagueFolder +
                                       " is still the active league. Open the new league with the Season button.",
                                   "The list of recent seasons and the settings"),
                "League Not Opened", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  Folders.LeagueFolder = folder;
  LoadLeague();
  LoadLeagueRules();
  AgentPool.AgentsLoaded = "N";
  return true;
}

}  // namespace gv

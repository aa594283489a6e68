#include "leaguetools/SeasonInstall.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "leaguetools/LeagueZip.h"
#include "platform/FolderSwap.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

SeasonInstallState SeasonInstall;

namespace {

bool IsArchiveName(const std::string& name) {
  return MatchesPattern(name, "*.zip*") || MatchesPattern(name, "*.exe*");
}

bool FolderHoldsFiles(const std::string& folder) { return FolderExists(folder) && !ListFiles(folder, "*").empty(); }

void Complain(const std::string& text, const std::string& title) {
  ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
}

// What the unpacking said, with the files and folders it names as the user knows them: the
// archive by its program path, the folder it was unpacked into by the season's own folder.
std::string ShownUnpackError(std::string said, const std::string& archive, const std::string& build,
                             const std::string& target) {
  const auto replaceAll = [&said](const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = said.find(from); at != std::string::npos; at = said.find(from, at + to.size()))
      said.replace(at, from.size(), to);
  };
  const std::string buildTrimmed = build.substr(0, build.find_last_not_of('\\') + 1);
  const std::string targetTrimmed = target.substr(0, target.find_last_not_of('\\') + 1);
  if (const auto host = MapPath(archive)) replaceAll(host->string(), archive);
  if (const auto host = MapPath(buildTrimmed)) replaceAll(host->string(), targetTrimmed);
  replaceAll(buildTrimmed, targetTrimmed);
  // Within the season's folder the unpacking names files by host separators.
  std::replace(said.begin(), said.end(), '/', '\\');
  while (!said.empty() && (said.back() == '.' || said.back() == ' ')) said.pop_back();
  // It goes on the message's sentence.
  if (said.size() > 1 && std::isupper(static_cast<unsigned char>(said[0])) && std::islower(static_cast<unsigned char>(said[1])))
    said[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(said[0])));
  return said;
}

// Sets the roster warning of the league in `folder` to come again, in its rules file, as one
// save. Empty when done (or nothing to change); else why not, with `asItWas` false when the
// rollback could not finish on the full disk.
std::string RearmRosterWarning(const std::string& folder, bool& asItWas) {
  const std::string path = folder + "FbRules";
  LeagueRulesRecord rules;
  {
    RecordFile file(path, LeagueRulesRecord::RecordLength);
    if (!file.IsOpen()) return "its file FbRules could not be opened";
    file.ReadRecord(1, rules);
  }
  if (rules.RosterWarningEdition == 0) return {};
  rules.RosterWarningEdition = 0;
  ForgetFailedWrite();
  SaveTransaction save(folder);
  bool written = false;
  {
    RecordFile file(path, LeagueRulesRecord::RecordLength);
    written = file.IsOpen() && file.WriteRecord(1, rules) && !file.WriteFailed() && file.Flush();
  }
  if (written) {
    if (save.Commit()) return {};
  } else {
    save.Rollback();
  }
  asItWas = save.LeftAsBefore();
  if (const FailedWrite failure = FirstFailedWrite(); !failure.hostPath.empty()) return SaveErrorText(failure.error);
  return "its file FbRules could not be written";
}

}  // namespace

std::string SeasonsFolderOn(const std::string& drive) { return Left(drive, 2) + "\\tolvenmark-data\\football\\Seasons\\"; }

std::string LoginName() {
  for (const char* name : {"username", "USERNAME", "USER", "LOGNAME"}) {
    if (const char* v = std::getenv(name); v != nullptr && *v != 0) return v;
  }
  return {};
}

std::string DownloadsFolder() {
  const std::string drive = Left(Folders.ProgramFolder, 2);
  if (!PackageFolders.DesktopDownloadFolder.empty()) return PackageFolders.DesktopDownloadFolder;
  const std::string user = LoginName();
  return user.empty() ? drive + "\\Users\\" : drive + "\\Users\\" + user + "\\Downloads";
}

bool SeasonArchiveOffered(const std::string& fileName, bool displayAll) {
  if (!IsArchiveName(fileName)) return false;
  return displayAll || UCase(Left(fileName, 2)) == "FB";
}

void BuildSeasonZipFileList(bool displayAll) {
  SeasonInstall.ZipFileList.clear();
  for (const std::string& name : SortedFileNames(SeasonInstall.FolderPath)) {
    if (SeasonArchiveOffered(name, displayAll)) SeasonInstall.ZipFileList.push_back(name);
  }
}

std::string ProposedSeasonFolderName(const std::string& archiveName) {
  return Left(archiveName, static_cast<long>(archiveName.size()) - 4);
}

std::string RemoveDate(const std::string& original) {
  std::string name = Trim(original);
  long n = static_cast<long>(name.size());
  if (n < 7) return name;
  // Positions count from 1 as the rule states them.
  auto at = [&name](long position) { return name[static_cast<std::size_t>(position - 1)]; };
  if (n > 11 && at(n - 4) == '-' && at(n - 7) == '-' && (at(n - 10) == '-' || at(n - 10) == ' ')) {
    name = Left(name, n - 10);
    n = static_cast<long>(name.size());
  }
  if (n >= 4 && name[static_cast<std::size_t>(n - 3)] == '(' && name[static_cast<std::size_t>(n - 1)] == ')' &&
      name[static_cast<std::size_t>(n - 2)] >= '1' && name[static_cast<std::size_t>(n - 2)] <= '9') {
    name = Left(name, n - 3);
  }
  return name;
}

std::string ApplySeasonNameRules(const std::string& text, bool removeDateSuffix) {
  std::string name = text;
  for (;;) {
    std::string next = name;
    if (!next.empty() && std::string_view(" /\\*-=%#").find(next.front()) != std::string_view::npos) {
      next.erase(0, 1);
    } else if (removeDateSuffix) {
      next = RemoveDate(next);
    }
    if (next == name) return name;
    name = next;
  }
}

bool SeasonFolderNameUsable(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name) {
    if (c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
        c == '|')
      return false;
  }
  return true;
}

bool InstallSeason(const std::string& archiveName) {
  AgentPool.AgentsLoaded = "N";
  std::string name = Trim(SeasonInstall.NewFolderText);
  if (name.empty()) {
    ShowMessage("You must select a season to install!", "You must select a season to install!", MsgButtons::Ok);
    return false;
  }
  if (EndsWith(name, "-")) name.pop_back();
  SeasonInstall.NewFolderText = name;
  if (!SeasonFolderNameUsable(name)) {
    Complain("The folder name " + name + " cannot be used: it may not hold a path or \"..\".", "Season Not Installed!");
    return false;
  }
  if (!archiveName.empty() && !SeasonArchiveOffered(archiveName, true)) {
    Complain("The file " + archiveName + " is not a season archive.", "Season Not Installed!");
    return false;
  }
  const std::string seasons = SeasonsFolderOn(Folders.DataDrive.empty() ? "C:" : Folders.DataDrive);
  const std::string target = seasons + name + "\\";
  if (FolderHoldsFiles(target)) {
    if (ShowMessage("Folder already exists, overwrite existing league and stats?", "Warning! Please confirm!",
                    MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
      return false;
    if (ShowMessage("Please confirm you want to overwrite the existing league and stats?", "WARNING! Please confirm!",
                    MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
      return false;
  }
  // Only the seasons folder is made here: the league's own folder is the unpacked archive
  // itself, which takes its name whole or not at all, so a failure leaves no folder of it.
  if (!FolderExists(seasons)) MakeFolderTree(seasons);
  const bool targetExisted = FolderExists(target);
  // A failure names the season as the user named it, and why, never the folder it was built
  // in: "The season <name> was not installed: <why>. <what is left>."
  const auto notInstalled = [&](const std::string& why, bool asItWas = true) {
    Complain("The season " + name + " was not installed: " + why + ". " +
                 (!asItWas ? "The folder " + target +
                                 " could not all be put back yet: that is done when the league is next opened. The "
                                 "active league was not changed."
                  : targetExisted ? "The folder " + target + " is as it was, and the active league was not changed."
                                  : "No folder was made for it, and the active league was not changed."),
             "Season Not Installed!");
    return false;
  };
  {
    BusyPointerScope busy;
    AgentPool.AgentsLoaded = "N";
    if (!archiveName.empty()) {
      // The archive is unpacked beside the target, over a copy of what it holds, and takes
      // its place only whole: a damaged archive leaves the league there as it was.
      const std::string archive = RTrim(SeasonInstall.FolderPath) + "\\" + archiveName;
      std::string error, missing;
      ForgetFailedWrite();
      const auto unpack = [&](const std::string& build) {
        if (!UnpackArchiveFlat(archive, build, error)) {
          error = ShownUnpackError(error, archive, build, target);
          return false;
        }
        for (const char* needed : {"CITY", "TEAMS", "FbRules"}) {
          if (!FileExists(build + needed)) {
            missing = needed;
            return false;
          }
        }
        // The roster-change warning comes again in the new season: its rules take that with
        // the unpacked files, so the season is installed with it whole or not at all.
        LeagueRulesRecord rules;
        RecordFile file(build + "FbRules", LeagueRulesRecord::RecordLength);
        if (!file.IsOpen()) return false;
        file.ReadRecord(1, rules);
        rules.RosterWarningEdition = 0;
        return file.WriteRecord(1, rules) && !file.WriteFailed() && file.Flush();
      };
      std::string swapError;
      if (!ReplaceFolderContents(target, true, unpack, swapError)) {
        // A write that failed says why (a full disk); else what the archive lacks or what
        // stopped its unpacking.
        if (const FailedWrite failure = FirstFailedWrite(); !failure.hostPath.empty())
          return notInstalled(SaveErrorText(failure.error));
        if (!missing.empty()) return notInstalled("the archive holds no league: its file " + missing + " is missing");
        return notInstalled(error.empty() ? "it could not be unpacked" : error);
      }
    }
  }
  for (const char* needed : {"CITY", "TEAMS", "FbRules"}) {
    if (!FileExists(target + needed))
      return notInstalled("the folder " + target + " holds no league: its file " + std::string(needed) + " is missing");
  }
  // A folder installed as it is takes its re-armed roster warning before the league is
  // switched to it: its rules are written whole or left as they were, and a failure is told
  // as the season not installed, with the active league unchanged.
  if (archiveName.empty()) {
    bool asItWas = true;
    if (const std::string why = RearmRosterWarning(target, asItWas); !why.empty()) return notInstalled(why, asItWas);
  }
  Folders.LeagueFolder = target;
  NormalizeLeagueFolderPath();
  if (!PromoteRecentFolder(Folders.LeagueFolder)) {
    Complain("The folder " + Folders.LeagueFolder + " could not be opened.", "Season Not Installed!");
    return false;
  }
  ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
  SaveProgramSettings();
  InitializeProgramSettings();
  LoadLeague();
  LoadLeagueRules();
  LoadLeagueRules();
  EnsureDivisionFile();
  ShowMessage("Installation Complete!", "Season Installed", MsgButtons::Ok);
  SeasonInstall.NewFolderText.clear();
  return true;
}

}  // namespace gv

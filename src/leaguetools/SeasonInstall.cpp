#include "leaguetools/SeasonInstall.h"

#include <algorithm>
#include <cstdlib>

#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "leaguetools/LeagueZip.h"
#include "platform/FolderSwap.h"
#include "platform/Paths.h"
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

}  // namespace

std::string SeasonsFolderOn(const std::string& drive) { return Left(drive, 2) + "\\tolvenmark-data\\football\\seasons\\"; }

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
  if (!FolderExists(seasons)) MakeFolderTree(seasons);
  if (!FolderExists(target)) MakeFolder(target);
  if (!FolderExists(target)) {
    Complain("The folder " + target + " could not be made.", "Season Not Installed!");
    return false;
  }
  {
    BusyPointerScope busy;
    AgentPool.AgentsLoaded = "N";
    if (!archiveName.empty()) {
      // The archive is unpacked beside the target, over a copy of what it holds, and takes
      // its place only whole: a damaged archive leaves the league there as it was.
      const std::string archive = RTrim(SeasonInstall.FolderPath) + "\\" + archiveName;
      std::string error;
      const auto unpack = [&](const std::string& build) {
        if (!UnpackArchiveFlat(archive, build, error)) return false;
        for (const char* needed : {"CITY", "TEAMS", "FbRules"}) {
          if (!FileExists(build + needed)) {
            error = "The folder " + target + " holds no league: its file " + needed +
                    " is missing. The active league was not changed.";
            return false;
          }
        }
        return true;
      };
      std::string swapError;
      if (!ReplaceFolderContents(target, true, unpack, swapError)) {
        Complain(error.empty() ? swapError : error, "Season Not Installed!");
        return false;
      }
    }
  }
  for (const char* needed : {"CITY", "TEAMS", "FbRules"}) {
    if (!FileExists(target + needed)) {
      Complain("The folder " + target + " holds no league: its file " + needed +
                   " is missing. The active league was not changed.",
               "Season Not Installed!");
      return false;
    }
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
  LeagueRules.RosterWarningEdition = 0;
  SaveLeagueRules();
  LoadLeagueRules();
  EnsureDivisionFile();
  ShowMessage("Installation Complete!", "Season Installed", MsgButtons::Ok);
  SeasonInstall.NewFolderText.clear();
  return true;
}

}  // namespace gv

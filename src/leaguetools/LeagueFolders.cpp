#include "leaguetools/LeagueFolders.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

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
#include "league/FictionNames.h"
#include "leaguetools/NewLeagueFolder.h"
#include "leaguetools/ToolMessages.h"
#include "platform/Dice.h"
#include "platform/FolderSwap.h"
#include "platform/FolderMappings.h"
#include "platform/HeldMessages.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

BlankLeagueState BlankLeague;

namespace fs = std::filesystem;

namespace {

constexpr const char* SeasonsPath = "\\tolvenmark-data\\football\\Seasons\\";
constexpr const char* InvalidSelectionTitle = "Invalid Selection!";
constexpr const char* InvalidChoiceTitle = "Invalid Choice!";
constexpr const char* FolderExistsTitle = "Folder already exists!";
constexpr const char* NoFilesText = "There are no files to install!";
constexpr int CityNameLength = 15;
constexpr int LeagueNameLength = 50;
constexpr int White = 0xFFFFFF;
constexpr int LastBlankTeamNumber = 80;

std::string WithFinalBackslash(std::string folder) {
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder;
}

// A folder's host path with every link resolved, as one text compared without regard to case.
std::optional<std::string> CanonicalText(const std::string& winPath) {
  const auto host = MapPath(winPath);
  if (!host) return std::nullopt;
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(*host, ec);
  if (ec) return std::nullopt;
  std::string text = canonical.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return UCase(text);
}

bool SameFolder(const std::string& a, const std::string& b) {
  const auto x = CanonicalText(a);
  const auto y = CanonicalText(b);
  return x && y && *x == *y;
}

bool FolderHoldsFiles(const std::string& folder) { return FolderExists(folder) && !ListFiles(folder).empty(); }

// The folder a folder path (with or without its final backslash) lies in, with a final
// backslash; empty for a drive's root.
std::string ParentFolder(const std::string& folder) {
  std::string trimmed = folder;
  while (EndsWith(trimmed, "\\")) trimmed.pop_back();
  const std::size_t cut = trimmed.find_last_of('\\');
  return cut == std::string::npos ? std::string() : trimmed.substr(0, cut + 1);
}

// A copy of a league folder is built beside its target; a note in the data tree names the
// folder it is built in while it runs, so a copy killed part-way leaves nothing half-made
// after the next start, wherever the user put its target.
constexpr const char* UnfinishedCopyFileName = "gridvane-copy.unfinished";

std::string UnfinishedCopyNotePath() { return Folders.DataDrive + DataTreeRoot + "\\" + UnfinishedCopyFileName; }

class UnfinishedCopyNote {
 public:
  explicit UnfinishedCopyNote(const std::string& target) {
    // Without the note the copy is still whole or not made; only a kill's leftover would
    // wait for the next copy into the same folder.
    WriteFileBytes(UnfinishedCopyNotePath(), ParentFolder(target) + "\r\n");
  }
  ~UnfinishedCopyNote() {
    if (!kept_) DeleteFile(UnfinishedCopyNotePath());
  }
  // The note stays for the next start: the target's old contents are set aside beside it.
  void Keep() { kept_ = true; }
  UnfinishedCopyNote(const UnfinishedCopyNote&) = delete;
  UnfinishedCopyNote& operator=(const UnfinishedCopyNote&) = delete;

 private:
  bool kept_ = false;
};

// The league's files copied over the folder `to`: the copy is made beside it, with the files
// `to` already holds, and takes its place only when every file is there at its full size, so
// a failed or killed copy leaves the folder (an older backup, say) as it was, or not there at
// all when it was not there before. A failure is told once: which file, why, and that nothing
// changed.
bool ReplaceWithLeagueCopy(const std::string& from, const std::string& to) {
  std::string failed, error;
  const bool existed = FolderExists(to);
  UnfinishedCopyNote note(to);
  ForgetFailedWrite();
  bool leftAside = false;
  if (ReplaceFolderContents(
          to, true, [&](const std::string& build) { return CopyFolderFiles(from, build, failed); }, error,
          &leftAside))
    return true;
  if (leftAside) note.Keep();
  std::string what = error;
  if (!failed.empty()) {
    const FailedWrite write = FirstFailedWrite();
    what = "The file " + failed + " could not be copied to " + to + " (" +
           (write.hostPath.empty() ? std::string("the copy was not whole") : SaveErrorText(write.error)) + ").";
  }
  ForgetFailedWrite();
  const std::string left = leftAside ? "the league is as it was."
                           : existed ? "the league and the folder " + to + " are as they were."
                                   : "the league is as it was, and the folder " + to + " was not made.";
  ShowMessage(what + " The copy stopped here: " + left, "Copy Failed!", MsgButtons::Ok, MsgIcon::Critical);
  return false;
}

// A typed folder name that would reach outside the seasons folder (or name no folder at all).
bool UnsafeFolderName(const std::string& name) {
  return name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos ||
         Trim(name) == ".";
}

// The created teams' names, in the order of the counter.
std::vector<std::string> BlankTeamNames(int count) {
  std::vector<std::string> names;
  std::vector<std::string> unused;
  if (BlankLeague.TeamNamesIndex == 1) unused = FictionNames.FictionalCities;
  for (int counter = 1; counter <= count; ++counter) {
    if (unused.empty()) {
      names.push_back("Team " + std::to_string(counter));
      continue;
    }
    const int pick = RandomRoll(static_cast<int32_t>(unused.size()));
    names.push_back(RTrim(Left(unused[static_cast<std::size_t>(pick - 1)], CityNameLength)));
    unused.erase(unused.begin() + (pick - 1));
  }
  return names;
}

}  // namespace

std::string SeasonsFolder() { return Left(Folders.ProgramFolder, 2) + SeasonsPath; }

// ---- Backup ----

bool BackupLeague(const std::string& targetFolder) {
  const std::string source = WithFinalBackslash(Folders.LeagueFolder);
  const std::string target = WithFinalBackslash(targetFolder);
  // A backup an earlier run left set aside comes back before the folder is looked at.
  if (std::string aside; !PutSetAsideFolderBack(target, aside)) {
    ShowMessage(aside + " The backup was not made: the league is as it was.", "Backup League", MsgButtons::Ok,
                MsgIcon::Critical);
    return false;
  }
  if (!FolderExists(target)) {
    ShowMessage("The folder " + target + " could not be found.", "Backup League", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  if (SameFolder(source, target)) {
    ShowMessage("Choose a folder other than the league folder itself.", "Backup League", MsgButtons::Ok,
                MsgIcon::Critical);
    return false;
  }
  {
    BusyPointerScope busy;
    if (!ReplaceWithLeagueCopy(source, target)) return false;
  }
  ReportDone("Backup Complete!");
  return true;
}

void RemoveUnfinishedFolderCopies() {
  const std::string note = UnfinishedCopyNotePath();
  const std::optional<std::string> text = ReadFileBytes(note);
  if (!text) return;
  const std::string parent = Trim(text->substr(0, text->find_first_of("\r\n")));
  if (!parent.empty()) RemoveLeftoverFolderBuilds(parent);
  DeleteFile(note);
}

// ---- Copy ----

std::string ProposedCopyFolder() {
  const std::string folder = RTrim(Folders.LeagueFolder);
  return Left(folder, static_cast<long>(folder.size()) - 1) + "Backup\\";
}

bool CopyDataBase(const std::string& typedFolder) {
  std::string target = RTrim(typedFolder);
  const bool typedAsFolder = EndsWith(target, "\\");
  if (std::string aside; !PutSetAsideFolderBack(target, aside)) {
    ShowMessage(aside + " The copy was not made: the league is as it was.", "Copy Failed!", MsgButtons::Ok,
                MsgIcon::Critical);
    return false;
  }
  if ((typedAsFolder && FolderHoldsFiles(target)) || (!typedAsFolder && FileExists(target))) {
    ShowMessage(target + " already exists!", FolderExistsTitle, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  target = WithFinalBackslash(target);
  const std::string source = WithFinalBackslash(Folders.LeagueFolder);
  const std::vector<std::string> files = ListFiles(source);
  if (files.empty()) {
    // Nothing to copy: no empty league is made the active one.
    ShowMessage(NoFilesText, NoFilesText);
    return false;
  }
  if (FolderExists(target) && SameFolder(source, target)) {
    ShowMessage(target + " already exists!", FolderExistsTitle, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  if (FolderHoldsFiles(target)) {
    if (ShowMessage("Folder already exists, overwrite?", FolderExistsTitle, MsgButtons::YesNo, MsgIcon::Critical) !=
        MsgAnswer::Yes)
      return false;
  } else if (!FolderExists(target) && !FolderExists(ParentFolder(target))) {
    // The copy is made beside its folder, which takes its name only when the copy is whole.
    ShowMessage("The folder " + target + " could not be created.", "Copy Failed!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  AgentPool.AgentsLoaded = "N";
  {
    BusyPointerScope busy;
    if (!ReplaceWithLeagueCopy(source, target)) return false;
  }
  // Only a whole copy becomes the active league.
  auto& list = Folders.RecentLeagueFolders;
  for (long k = RecentListSize; k >= 2; --k) list[k] = list[k - 1];
  list[1] = target;
  SaveRecentFolderList();
  return true;
}

// ---- Delete ----

std::vector<std::string> SeasonFolderNames() { return ListFolders(SeasonsFolder()); }

bool DeleteLeagueFolder(const std::string& folder) {
  const auto invalid = [] {
    ShowMessage("Double-Click A Valid Season Folder!", InvalidSelectionTitle);
    return false;
  };
  if (!StartsWithNoCase(Mid(folder, 3), SeasonsPath)) return invalid();
  const auto host = MapPath(folder);
  const auto seasons = MapPath(SeasonsFolder());
  std::error_code ec;
  // Only a real folder directly in the seasons folder: a link is never followed elsewhere.
  if (!host || !seasons || fs::is_symlink(*host, ec) || !fs::is_directory(*host, ec)) return invalid();
  const auto folderText = CanonicalText(folder);
  const auto seasonsText = CanonicalText(SeasonsFolder());
  if (!folderText || !seasonsText || *folderText == *seasonsText) return invalid();
  const std::size_t cut = folderText->find_last_of('/');
  if (cut == std::string::npos || folderText->substr(0, cut) != *seasonsText) return invalid();
  if (SameFolder(folder, Folders.LeagueFolder)) {
    ShowMessage("You Can't Delete The Active League Folder!", InvalidSelectionTitle);
    return false;
  }
  const std::string question = "Delete?\r" + folder;
  constexpr const char* title = "Delete Season Folder?";
  if (ShowMessage(question, title, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  if (ShowMessage("Please Confirm!\r" + question, title, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
    return false;
  // A folder that cannot be deleted whole is named before anything of it goes: every folder
  // whose entries the deletion removes (the season folder, its subfolders, and the seasons
  // folder for the season folder itself) must let them go.
  std::vector<fs::path> folders = {host->parent_path(), *host};
  for (auto it = fs::recursive_directory_iterator(*host, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_symlink(entryError) && it->is_directory(entryError)) folders.push_back(it->path());
  }
  const auto shown = [&](const fs::path& p) {
    if (p == host->parent_path()) return SeasonsFolder();
    std::error_code relativeError;
    std::string relative = fs::relative(p, *host, relativeError).string();
    std::replace(relative.begin(), relative.end(), '/', '\\');
    return relative == "." ? folder : WithFinalBackslash(folder) + relative;
  };
  constexpr const char* notDeleted = "Folder Not Deleted!";
  if (ec) {
    ShowMessage("The folder " + folder + " could not be read (" + SaveErrorText(ec.value()) +
                    "). Nothing was deleted.",
                notDeleted, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  for (const fs::path& p : folders) {
    if (::access(p.c_str(), W_OK | X_OK) == 0) continue;
    const int why = errno;
    ShowMessage("The folder " + folder + " cannot be deleted: " + shown(p) + " cannot be changed (" +
                    SaveErrorText(why) + "). Nothing was deleted.",
                notDeleted, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  // Deepest first, so each folder is empty when its turn comes; links go as links.
  std::vector<fs::path> entries;
  for (auto it = fs::recursive_directory_iterator(*host, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    entries.push_back(it->path());
  std::reverse(entries.begin(), entries.end());
  entries.push_back(*host);
  for (const fs::path& p : entries) {
    std::error_code removeError;
    fs::remove(p, removeError);
    if (!removeError) continue;
    ShowMessage("The folder " + folder + " was only partly deleted: " + shown(p) + " could not be deleted (" +
                    SaveErrorText(removeError.value()) + ").",
                notDeleted, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  return true;
}

// ---- Blank league ----

int BlankDivisionFirstTeam(int division) {
  static constexpr int First[] = {1, 17, 33, 9, 25, 41, 49, 61};
  return division >= 1 && division <= 8 ? First[division - 1] : 0;
}

bool CreateBlankLeague() {
  const BlankLeagueState& B = BlankLeague;
  if (Trim(B.FolderName).empty()) {
    ShowMessage("You Must Specify A Folder Name!", InvalidChoiceTitle);
    return false;
  }
  if (UnsafeFolderName(B.FolderName)) {
    ShowMessage("A League Folder Name Can't Hold \\, /, : Or ..!", InvalidChoiceTitle);
    return false;
  }
  const std::string path = SeasonsFolder() + B.FolderName;
  if (std::string aside; !PutSetAsideFolderBack(path, aside)) {
    ShowMessage(aside + " No league was made.", InvalidChoiceTitle, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  const auto host = MapPath(path);
  std::error_code ec;
  if (!host || fs::exists(fs::symlink_status(*host, ec))) {
    ShowMessage("'" + path + "' Already Exists!", InvalidChoiceTitle);
    return false;
  }
  // The league is made beside its folder and takes its name only when it is whole; until then
  // the league that is open stays the active one.
  const std::string folder = path + "\\";
  // The fictional cities as the program folder lists them now.
  if (B.TeamNamesIndex == 1) LoadFictionNameLists();
  const bool made = BuildNewLeagueFolder(folder, false, [&](const std::string&) {
    LoadLeagueRules();
    LeagueRules.LeagueName = Left(B.FolderName, LeagueNameLength);
    if (!SaveLeagueRules()) return false;
    EnsureDivisionFile();
    LoadLeague();
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
    if (!SaveCityFile()) return false;

    const int year = B.TeamYearIndex >= 0 ? FirstBlankTeamYear + B.TeamYearIndex : EditionYear - 1;
    const int divisions = std::clamp(B.Divisions, 0, 8);
    const int perDivision = std::clamp(B.TeamsPerDivision, 0, 8);
    if (divisions > 0 && perDivision > 0) {
      const std::vector<std::string> names = BlankTeamNames(divisions * perDivision);
      RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
      RecordFile miscFile(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
      int counter = 0;
      for (int k = 1; k <= divisions; ++k) {
        for (int j = 1; j <= perDivision; ++j) {
          const std::string& name = names[static_cast<std::size_t>(counter++)];
          const int t = BlankDivisionFirstTeam(k) - 1 + j;
          League.TeamCityNames[t] = name;
          // Each created team starts from an empty record, not from a team loaded before. The
          // load reads its season year and colours from it: the coach plan's era defaults
          // follow that year once and for good, and the colours are kept.
          TeamRecord team;
          team.LocationName = name;
          team.SeasonYear = static_cast<int16_t>(year);
          teams.WriteFreshRecord(t, team);
          TeamMisc misc;
          SetNewTeamColours(misc);
          misc.RoadTextColor = White;
          misc.RoadBackColor = 0;
          League.TeamMiscRecords[t] = misc;
          miscFile.WriteFreshRecord(t, misc);
        }
      }
      if (!teams.Flush() || !miscFile.Flush() || !SaveCityFile()) return false;
    }
    for (int t = 1; t <= LastBlankTeamNumber; ++t) {
      const std::string name = League.TeamCityNames[t];
      if (name.empty()) continue;
      League.CurrentTeamNumber = t;
      League.CurrentTeamSlot = 1;
      League.SlotTeamNumber[1] = static_cast<int16_t>(t);
      LoadTeam();
      TeamRecord& team = League.SlotTeam[1];
      team.LocationName = name;
      team.Nickname = name;
      team.SeasonYear = static_cast<int16_t>(year);
      TeamMisc& misc = League.TeamMiscRecords[t];
      misc.HomeTextColor = 0;
      misc.HomeBackColor = White;
      misc.RoadTextColor = White;
      misc.RoadBackColor = 0;
      if (!SaveTeam()) return false;
    }
    return true;
  });
  if (!made) return false;
  if (!MakeNewLeagueActive(folder)) return false;
  ShowMessage(UCase(B.FolderName) + " Created!", "Blank Folder Created!");
  return true;
}

}  // namespace gv

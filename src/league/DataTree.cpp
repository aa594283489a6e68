#include "league/DataTree.h"

#include "league/Edition.h"
#include "league/LeagueRules.h"
#include "league/SharedScreenState.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

FolderState Folders;

namespace {

// Whether the league's rules ask for a photo folder of the league's own.
bool PrivateLeaguePhotoFolderRule();

std::string Tree(const std::string& tail) { return Folders.DataDrive + DataTreeRoot + tail; }

void MakeQuietly(const std::string& folder) {
  Folders.FolderToMake = folder;
  MakeFolderQuietly();
}

// The photo folder of the league (the default one unless the league keeps its own).
std::string PhotoFolderFor(bool makeIt) {
  std::string folder = Tree("\\PlayerPhotos\\");
  if (PrivateLeaguePhotoFolderRule()) {
    const std::string& league = Folders.LeagueFolder;
    // The last name of the league folder: scan back to the first backslash that is not
    // the path's final character.
    long stop = 0;
    for (long i = static_cast<long>(league.size()); i >= 1; --i) {
      if (league[static_cast<std::size_t>(i - 1)] == '\\' && i != static_cast<long>(league.size())) {
        stop = i;
        break;
      }
    }
    std::string name = Mid(league, stop + 1);
    if (!EndsWith(name, "\\")) name += "\\";
    folder += name;
    if (makeIt) MakeQuietly(folder);
  }
  return folder;
}

}  // namespace

std::string ProgramFolderOrCurrent() { return Folders.ProgramFolder.empty() ? CurDir() : Folders.ProgramFolder; }

std::string DriveFilePath() { return ProgramFolderOrCurrent() + "\\Tolvenmark-football-Drive"; }
std::string RecentListPath() { return Tree("\\football-Recent"); }

void MakeFolderQuietly() { MakeFolder(Folders.FolderToMake); }

void ProbeFolderExists() {
  Folders.FolderProbeResult = ChDir(Folders.FolderToProbe) ? 1 : 0;
  const std::string home = ProgramFolderOrCurrent();
  ChDrive(Left(home, 2));
  ChDir(home);
}

namespace {

// The drive the program falls back on, written for the next start. Nobody chose it: a file that
// cannot be written is passed over in silence, and the next start falls back again.
void WriteDefaultDataDriveFile() { (void)WriteFileBytes(DriveFilePath(), QuotedLine({Trim(Folders.DataDrive)})); }

}  // namespace

void LoadDataDrive() {
  Folders.DataDrive.clear();
  const std::string file = DriveFilePath();
  AppendFileBytes(file, "");  // creates it when missing
  const std::vector<std::string> items = ReadQuotedItems(file);
  if (!items.empty()) Folders.DataDrive = items.front();
  if (Folders.DataDrive.empty() || Folders.DataDrive.size() > 2 || !EndsWith(Folders.DataDrive, ":")) {
    Folders.DataDrive = Left(ProgramFolderOrCurrent(), 2);
    WriteDefaultDataDriveFile();
  }
  VerifyDataDrive();
}

void VerifyDataDrive() {
  Folders.ProgramFolder = CurDir();
  const bool ok = ChDrive(UCase(Folders.DataDrive));
  ChDrive(Left(Folders.ProgramFolder, 2));
  if (!ok) {
    Folders.DataDrive = Left(CurDir(), 2);
    ChDrive(Folders.DataDrive);
    WriteDefaultDataDriveFile();
  }
}

namespace {

// A file of the program's own that could not be written: the user is told once a run, with the
// file and why; later failures of the same file in the run say nothing more.
bool ProgramFileWritten(const std::string& path, const std::string& text, const std::string& what, bool& told) {
  ForgetFailedWrite();
  if (WriteFileBytes(path, text)) return true;
  if (told) return false;
  told = true;
  ShowMessage(what + " could not be saved: the file " + path + " could not be written" + WhyNotWritten() +
                  ". The file is as it was; the program keeps the change for this run only.",
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace

bool SaveDataDriveFile() {
  return ProgramFileWritten(DriveFilePath(), QuotedLine({Trim(Folders.DataDrive)}), "The data drive",
                            Folders.DataDriveFileFailureTold);
}

void CreateDataFolders() {
  if (Trim(Folders.DataDrive).empty()) Folders.DataDrive = Left(CurDir(), 2);
  for (const char* tail : {"\\tolvenmark-data\\", "\\tolvenmark-data\\football", "\\tolvenmark-data\\football\\PlayerPhotos\\",
                           "\\tolvenmark-data\\football\\TeamLogos\\", "\\tolvenmark-data\\football\\Sounds\\",
                           "\\tolvenmark-data\\football\\Seasons\\", "\\tolvenmark-data\\football\\Uniforms\\"}) {
    MakeQuietly(Folders.DataDrive + tail);
  }
  Folders.PlayerPhotoFolder = Tree("\\PlayerPhotos\\");
  Folders.TeamLogoFolder = Tree("\\TeamLogos\\");
  Folders.StadiumFolder = Tree("\\Stadiums\\");
  Folders.SoundFolder = Tree("\\Sounds\\");
  Folders.UniformFolder = Tree("\\Uniforms\\");
  for (const char* marker : {"\\football-Sound-Edition", "\\football-Park-Edition", "\\football-Logos-Edition"}) {
    const std::string file = Folders.SoundFolder + marker;
    AppendFileBytes(file, "");
    const std::vector<std::string> items = ReadQuotedItems(file);
    const double edition = items.empty() ? 0.0 : Val(items.front());
    if (edition != EditionYear) WriteFileBytes(file, NumberLine(EditionYear));
  }
  SharedScreen.SkipNewsRebuild = false;
}

void LoadRecentFolderList() {
  LoadDataDrive();
  CreateDataFolders();
  const std::string file = RecentListPath();
  AppendFileBytes(file, "");
  for (auto& entry : Folders.RecentLeagueFolders) entry.clear();
  const std::vector<std::string> items = ReadQuotedItems(file);
  // A line that cannot name a league folder (a damaged file's bytes, a path too short to be
  // one) is passed over, as the save drops it.
  long k = 0;
  for (const std::string& item : items) {
    if (k == RecentListSize + 1) break;
    if (UsableRecentEntry(item)) Folders.RecentLeagueFolders[++k] = item;
  }
  // An empty list leaves the league that is open as it is; a program just started has none,
  // and then opens none (never a league made of the program folder). A league folder that is
  // missing is not made again behind the user's back: the settings' check asks.
  if (!Folders.RecentLeagueFolders[1].empty()) Folders.LeagueFolder = Folders.RecentLeagueFolders[1];
  NormalizeLeagueFolderPath();
}

bool SaveRecentFolderList() {
  std::string text;
  auto& list = Folders.RecentLeagueFolders;
  for (long k = 1; k <= RecentListSize; ++k) {
    if (list[k].size() <= 10) continue;
    // The final backslash is repaired before the duplicate test, so one folder written
    // with and without it is still kept once.
    if (!EndsWith(list[k], "\\")) list[k] += "\\";
    if (EndsWith(list[k], "\\\\")) list[k].pop_back();
    bool repeated = false;
    for (long j = 1; j < k && !repeated; ++j) repeated = EqualNoCase(list[j], list[k]);
    if (!repeated) text += QuotedLine({list[k]});
  }
  const bool written =
      ProgramFileWritten(RecentListPath(), text, "The list of recent seasons", Folders.RecentListFailureTold);
  // An empty list leaves the league that is open as it is (see the load).
  if (!list[1].empty()) Folders.LeagueFolder = list[1];
  NormalizeLeagueFolderPath();
  if (!NoLeagueOpen()) MakeQuietly(Folders.LeagueFolder);
  SetPlayerPhotoFolder();
  return written;
}

void NormalizeLeagueFolderPath() {
  std::string& folder = Folders.LeagueFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  if (EndsWith(folder, "\\\\")) folder.pop_back();
  // Too short to name a league folder: no league is open. The program folder is never taken
  // for one either, so nothing of a league is written beside the program's own files.
  if (Trim(folder).size() < 5) folder.clear();
  const auto bare = [](std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
  };
  // The program's own folder, not the current one it was last taken from: a league folder
  // made current for a while is still a league folder.
  if (!folder.empty() && EqualNoCase(bare(folder), bare(DefaultProgramFolder()))) folder.clear();
}

bool NoLeagueOpen() { return Trim(Folders.LeagueFolder).empty(); }

void CloseLeagueFolder() { Folders.LeagueFolder.clear(); }

void DeclineLeagueFolder() {
  if (!LeagueFolderDeclined()) Folders.DeclinedLeagueFolders.push_back(Folders.LeagueFolder);
  CloseLeagueFolder();
}

bool LeagueFolderDeclined() {
  for (const std::string& d : Folders.DeclinedLeagueFolders)
    if (EqualNoCase(d, Folders.LeagueFolder)) return true;
  return false;
}

bool UsableRecentEntry(const std::string& entry) {
  if (entry.size() <= 10) return false;
  for (char c : entry)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

void SetPlayerPhotoFolder() {
  const std::string folder = PhotoFolderFor(false);
  Folders.PlayerPhotoFolder = folder;
  MakeQuietly(folder);
}

void ResolvePlayerPhotoFolder() {
  std::string folder = PhotoFolderFor(true);
  if (!EndsWith(folder, "\\")) folder += "\\";
  if (EndsWith(folder, "\\\\")) folder.pop_back();
  Folders.PlayerPhotoFolder = folder;
}

bool PromoteRecentFolder(const std::string& folder) {
  Folders.FolderToProbe = folder;
  ProbeFolderExists();
  if (Folders.FolderProbeResult == 0) return false;
  auto& list = Folders.RecentLeagueFolders;
  for (long k = RecentListSize; k >= 2; --k) list[k] = list[k - 1];
  list[1] = folder;
  SaveRecentFolderList();
  return true;
}

namespace {
bool PrivateLeaguePhotoFolderRule() { return LeagueRules.PrivateLeaguePhotoFolder == 1; }
}  // namespace

}  // namespace gv

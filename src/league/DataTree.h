#pragma once
// The data drive, the shared data tree, the recent-league list and the league folder path.
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int RecentListSize = 50;

struct FolderState {
  std::string DataDrive;      // a letter and a colon, "C:"
  std::string ProgramFolder;  // the program's folder, no final backslash
  std::string LeagueFolder;   // the active league folder, with a final backslash
  // Most recent first; entry 51 holds a 51st item read from the file, never written back.
  OneBased<std::string, RecentListSize + 1> RecentLeagueFolders;
  std::string PlayerPhotoFolder, TeamLogoFolder, StadiumFolder, SoundFolder, UniformFolder;
  std::string FolderToMake;
  std::string FolderToProbe;
  int FolderProbeResult = 0;
};

extern FolderState Folders;

// The folders of the data tree under the data drive's root.
inline constexpr const char* DataTreeRoot = "\\tolvenmark-data\\football";

void MakeFolderQuietly();
void ProbeFolderExists();
void LoadDataDrive();
void VerifyDataDrive();
void SaveDataDriveFile();
void CreateDataFolders();
void LoadRecentFolderList();
void SaveRecentFolderList();
void NormalizeLeagueFolderPath();
// True when the active league folder is the program folder (where the league falls back to
// once the recent-league list is cleared) and no league lives there: it has no team file. Such
// a folder is shown as an empty league, without a name; no team or schedule file is made up
// in it.
bool LeagueFolderIsBareProgramFolder();
void SetPlayerPhotoFolder();
void ResolvePlayerPhotoFolder();
// The callers' promotion of a chosen folder to entry 1 (entry 50 falls off), then the save.
// False, with the list unchanged, when the folder cannot be made current.
bool PromoteRecentFolder(const std::string& folder);

// The program folder, or the current folder before one is known.
std::string ProgramFolderOrCurrent();
// The drive file and the recent-league list, as program paths.
std::string DriveFilePath();
std::string RecentListPath();

}  // namespace gv

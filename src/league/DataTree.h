#pragma once
// The data drive, the shared data tree, the recent-league list and the league folder path.
#include <string>
#include <vector>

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
  // Missing league folders the user chose not to make again in this run (asked about once).
  std::vector<std::string> DeclinedLeagueFolders;
  // The data drive's file and the recent-league list could not be written in this run, and the
  // user was told (once a run each).
  bool DataDriveFileFailureTold = false;
  bool RecentListFailureTold = false;
};

extern FolderState Folders;

// The folders of the data tree under the data drive's root.
inline constexpr const char* DataTreeRoot = "\\tolvenmark-data\\football";

void MakeFolderQuietly();
void ProbeFolderExists();
void LoadDataDrive();
void VerifyDataDrive();
// Writes the data drive's file. False when it could not be written: the file is as it was, and
// the user is told once a run, naming the file and why (the drive chosen holds for this run).
bool SaveDataDriveFile();
void CreateDataFolders();
void LoadRecentFolderList();
// Writes the recent-league list. False when it could not be written: the file is as it was, and
// the user is told once a run, naming the file and why (the list holds for this run).
bool SaveRecentFolderList();
void NormalizeLeagueFolderPath();
// True when no league is open: the recent-league list named none (or only a folder the user
// chose not to make again). Nothing of a league is then read or written anywhere.
bool NoLeagueOpen();
// Opens no league from now on (the main screen says so).
void CloseLeagueFolder();
// The active league folder is missing and the user chose not to make it again: no league is
// open, and that folder is not asked about again in this run.
void DeclineLeagueFolder();
bool LeagueFolderDeclined();
// Whether a line of the recent-league list can name a league folder: longer than 10
// characters, with no control character in it.
bool UsableRecentEntry(const std::string& entry);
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

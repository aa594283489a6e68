#pragma once
// League folders as a whole: the backup of the active league into a folder the user picks,
// the copy of the active league into a new folder that becomes the active league, the
// deletion of a season folder, and the creation of a blank league in the seasons folder.
// The windows (BACKUPLEAGUEFORM, FBCOPYDATABASE, FbDeleteLeagueFolder, BLANKLEAGUE) only
// gather the choices; every check, question and message is here.
#include <string>
#include <vector>

namespace gv {

// The choices of the blank-league window.
struct BlankLeagueState {
  std::string FolderName;  // as typed
  int TeamYearIndex = -1;  // index in the year list (1920 + index); -1 until the window fills it
  int TeamNamesIndex = 0;  // 0 "Team 1, 2, 3, etc", 1 "Fictional Names!"
  int Divisions = 0;       // 0 to 8
  int TeamsPerDivision = 0;  // 0 to 8
};

extern BlankLeagueState BlankLeague;

// The data tree's seasons folder on the drive of the program folder, with a final backslash.
std::string SeasonsFolder();

// ---- Backup ----
// Copies every file of the active league folder into `targetFolder` (which must exist),
// overwriting copies there; says "Backup Complete!". The folder takes the whole copy or stays
// as it was: a file that cannot be copied ends the backup with one message naming it and why.
// False when it did not end.
bool BackupLeague(const std::string& targetFolder);

// Clears what a backup or copy killed part-way left beside its target folder (its
// half-built copy). The start runs it before any league is opened.
void RemoveUnfinishedFolderCopies();

// ---- Copy ----
// The folder proposed for a copy: the league folder without its final backslash and "Backup\".
std::string ProposedCopyFolder();
// Copies every file of the active league into the typed folder and makes it the active league
// (first in the recent list) once every file is there. Refuses a folder that holds files, a
// league folder without files and the league folder itself; asks before filling a folder that
// holds files when the typed name had no final backslash.
bool CopyDataBase(const std::string& typedFolder);

// ---- Delete ----
// Deletes a season folder (a folder directly in the seasons folder, not the active league)
// after two questions: everything in it, then the folder. Links are removed, never followed.
// A folder that cannot be deleted whole (a read-only disk or folder) is named, with why, and
// nothing of it is deleted.
bool DeleteLeagueFolder(const std::string& folder);
// The season folders the deletion offers: the names of the seasons folder's subfolders.
std::vector<std::string> SeasonFolderNames();

// ---- Blank league ----
// The years of the year list: 1920 to 2050.
inline constexpr int FirstBlankTeamYear = 1920;
inline constexpr int LastBlankTeamYear = 2050;
// The first team number of division k (1 to 8) of a blank league.
int BlankDivisionFirstTeam(int division);
// Creates the league of BlankLeague's choices; false (nothing created) when the name is
// refused or the folder exists.
bool CreateBlankLeague();

}  // namespace gv

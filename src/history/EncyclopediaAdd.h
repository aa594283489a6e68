#pragma once
// Adding seasons to the current encyclopedia: the add window's folder list (subfolders of the
// data tree's season folder) and the copy of each chosen season's teams and players. Each
// team is loaded into team slot 1 exactly as a game loads it; the league in use is loaded
// again at the end, and the current folder is the program folder again.
#include <string>

namespace gv {

// The add window's load: the folder list starts at the drive's season folder.
void LoadAddEncyclopediaWindow();
// Dir1 moves to `folder`: the folder table lists its subfolders, none selected.
void ChangeAddFolder(const std::string& folder);
void SelectAllAddFolders(bool selected);
// The activation texts of the add window.
std::string AddEncyclopediaCaption();
std::string AddEncyclopediaCurrentLabel();
std::string AddEncyclopediaInstruction();

// Copies the players (100 roster slots a team, empty ones too) or the team records (teams
// with a game played) of every selected folder. False when a file could not be written.
bool AddPlayerData();
bool AddTeamData();

enum class AddDataResult { NoFolder, NoDataType, Declined, Added, Failed };
// "Add Data": the checks and questions, the optional emptying, the copies and the recount.
// The emptying and the copies are one save: when a file cannot be written the user is told
// and the encyclopedia is left as it was (Failed).
AddDataResult AddDataCommand();

// What the encyclopedia window does when the add window has been closed: settings read
// again, the player window's index and the career tables marked stale, the seasons recounted
// and a rebuild of the careers offered.
void AfterAddEncyclopediaWindow();

}  // namespace gv

#pragma once
// Creating, deleting, moving and importing teams of the current league. A team's number
// fixes its division, so a move to another number is also how a team changes division. A
// number is free while its CITY name is empty; the files of a deleted or moved team stay at
// their old number until a creation, move or import reuses it.
//
// The windows "Create New Teams", "Delete Teams", "Move Teams", "Import Teams" and "Import
// Team" are views of the values kept in TeamBoard (roster/TeamBoardState.h): they call these
// routines when the user acts and draw what the routines leave there. Every routine here
// writes the league files itself.
#include <functional>
#include <string>
#include <vector>

#include "roster/TeamBoardState.h"

namespace gv {

// ---- Team numbers ----
// Whether t is a team number (1..192) whose CITY name is empty.
bool TeamNumberFree(int t);
// Team numbers in use in the current league.
int UsedTeamCount();
// The lowest free team number of the division (1..18), or of the whole league for 0; 0 when
// there is none.
int LowestFreeTeamNumber(int division = 0);
// The most teams a division holds: 8 in divisions 1 to 6, 12 in divisions 7 to 18.
int DivisionCapacity(int division);

// ---- Creating teams ----
// Creates one team at TeamBoard.NewTeamNumber named TeamBoard.NewTeamName from cleared
// records: no players, no coach password, white with black text, the edition's season year.
// Writes every file of the team and the CITY name as one save, and reloads the league. False,
// with the league as it was and the user told once what could not be written and why, when
// the save failed; nothing happens (false) for a number outside 1..192.
bool CreateNewTeam();
// "Create New Teams" opening: each division's caption, current teams and free places; no
// team chosen.
void ActivateCreateTeams();
// The combo text of choice k (0 "None", 1 "1 Team", 2 "2 Teams" ...).
std::string CreateChoiceText(int k);
// "Create Teams": creates the chosen number of teams in each division, each at the lowest
// free number of its division, named NewTeam1, NewTeam2 ... across the divisions, and tells
// the user how many were created. A team that could not be saved ends the command there. The
// window hides afterwards.
void CreateTeamsCommand();
// The board's "Single Teams", "Create" at the number last pressed (CurrentTeamNumber).
void CreateSingleTeam();

// ---- Deleting teams ----
// "Delete Teams" opening: the teams whose stored record is 0-0-0, sorted by name.
void ActivateDeleteTeams();
// "Delete Selected Teams": after two confirmations frees every selected team's number,
// detaches its players (team number 0) and removes its games from the schedule. True when
// the window is to hide.
bool DeleteTeamsCommand();
// The board's "Single Teams", "Delete" of the team last pressed, whatever its record; its
// games are removed from the schedule.
void DeleteSingleTeam();

// ---- Moving teams ----
// Fills the 192 lines of "Move Teams"; a single move preselects its team.
void BuildMoveTeamList();
// The press on the line of team number t: picks the team up (a free number picks nothing and
// asks for a team).
void PressMoveTeam(int t);
// The release over the line of team number t: moves the team picked up there when t is free.
// True when the window is to hide (a single move that was made).
bool ReleaseMoveTeam(int t);
// Moves team `from` with all its records, players and scheduled games to the free number
// `to`; the players of its roster file who are not the team's get 255. False, with the
// league unchanged, when a file could not be written.
bool MoveTeam(int from, int to);
// "Exit" of "Move Teams": reloads the league and writes its CITY file.
void ExitMoveTeams();
// The board's "Single Teams", "Move" of the team last pressed.
void MoveSingleTeam();

// ---- Importing teams ----
// The teams a league folder's CITY file names, in number order, unselected. The folder is
// only read: nothing there is created or changed, and the current league stays as it is.
std::vector<TeamBoardState::TeamListEntry> ListFolderTeams(const std::string& folder);
// "Import Teams" opening: the seasons folder of the data drive is listed.
void ActivateImportTeams();
// Lists the teams of TeamBoard.ImportFolder and recounts the label; no team is chosen.
void FillImportTeamList();
// Another folder chosen in "Import Teams".
void ChangeImportFolder(const std::string& folder);
// "Import Teams": copies each selected team into the lowest free number (or the single
// import's number), then opens "Move Teams" so the teams can be placed in their divisions.
void ImportTeamsCommand();
// The team copy: team ImportSourceTeam of `sourceFolder` into the free number
// ImportTargetTeam of the current league, with its record, players, coach, game plan,
// scouting records and colours, named ImportedCityName (the source team's location name when
// that is empty). Roster entries that were not the source team's get 0; no game is
// scheduled. The source folder is only read. False, with the league unchanged, when a file
// could not be written.
bool ImportTeam(const std::string& sourceFolder);
// The board's "Single Teams", "Import" into the free number last pressed.
void ImportSingleTeam();

// "Import Team" (one team into ImportTargetTeam, chosen by the caller): opening, browsing
// the drive and folder, choosing a team, "Import Team" (true when the window is to close)
// and "Cancel".
void ActivateImportTeamForm();
void FillImportFormTeamList();
void ChangeImportFormFolder(const std::string& folder);
void ChangeImportFormDrive(const std::string& drive);
void ClickImportFormTeam(int index);
bool ImportTeamFormCommand();
void CancelImportTeamForm();

// ---- Files of one team (shared by moves and imports) ----
// Copies the records of team `from` in `sourceFolder` to team number `to` of the current
// league: TEAMS, TEAMMISC, both scouting logs, coach and game plan (its team number set to
// `to`), the roster file, the players' game data, nicknames and alternate-reality records.
// Roster entries of team `from` become `to`, every other entry `othersOwner`. All files
// change together or none does: on failure nothing has changed and `failedFile` names the
// file that could not be written. Reading never changes the source folder.
bool CopyTeamFiles(const std::string& sourceFolder, int from, int to, int othersOwner,
                   std::string* failedFile = nullptr);
// Gives every roster entry of team t in the current league the team number 0. On failure
// the roster file is as it was and `failedFile` names it.
bool DetachTeamPlayers(int t, std::string* failedFile = nullptr);
// Tells the user that a team change could not be made because the file could not be
// written; `what` is the change ("moved", "imported", "deleted").
void ReportTeamChangeNotWritten(const std::string& file, const std::string& what);
// Runs `steps` (they write the league's files, and return false at a failure, naming the file
// in `failed` when they know it) as one save of the league folder, with the messages of the
// saves inside held back. True when the league holds all of it. Otherwise every file is as it
// was (or is put back at the next save that finds room or the league's next opening) and the
// user is told once what could not be written and why, what was not done (`notDone`: "The
// team has not been moved"), and whether the league is as it was.
bool TeamChangeAsOneSave(const std::string& notDone, const std::function<bool(std::string& failed)>& steps);
// The division names and the league's name as typed in a window, saved with `lastSave` (the
// window's own file, `lastFile`) as one TeamChangeAsOneSave told with `notDone`. True when saved.
bool SaveLeagueNamesWith(const std::string& notDone, const std::function<bool()>& lastSave, const std::string& lastFile);

}  // namespace gv

#pragma once
// Importing game export files (".XBX") into the active league: reading a file, matching it
// to the league's schedule with the user's two checks, and posting the game so that scores,
// standings, statistics, records, the schedule, the playoffs, the box score, the leader boards
// and the big-game list read as if it had been played here. The import window is a view of
// GameImport.
//
// Posting one file is one save: when any league file of it cannot be written, every league
// file goes back to what it held before the file, the user is told the file and the step, and
// the import file stays where it was. A posted file is deleted from its folder afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameCode.h"

namespace gv {

inline constexpr int64_t ImportMinimumBytes = 60000;
inline constexpr int ImportFilmLimit = 500;
inline constexpr int ImportInjuryLineLimit = 29;
inline constexpr int ImportInjuryLineWidth = 70;

// What the import takes from an export file before it loads the game.
struct ImportFile {
  int64_t Length = 0;
  bool Extended = false;                  // records 2301 to 2350 hold games played
  int FilmBefore = 0;                     // the film's record k is record FilmBefore + k
  int VisitorTeam = 0, HomeTeam = 0;      // as the box's team-state records name them
  std::string FilmName;                   // the block's film name, trimmed
  std::vector<std::string> FilmRecords;   // 900 bytes each, at most 500
  std::vector<std::string> InjuryLines;   // 70 characters each, at most 29
};
// Reads the file; nothing when it is missing, a folder, or shorter than 60,000 bytes.
std::optional<ImportFile> ReadImportFile(const std::string& path);

// What makes the bytes of an export file something no game of this program wrote, in words
// (empty when nothing does): a length other than the box file's, with or without its film; a
// format mark of the box or its information block missing; team or player figures outside
// what one game produces; team lines that are not their players' sums, a score that is not its
// periods' or its scoring plays', a game that did not reach its fourth quarter or had the ball
// longer than its periods could last.
std::string ImportFileProblem(const std::string& bytes);
// What makes the two team numbers of an export file no game of this league, in words (empty
// when nothing does): a number that is not a team in use here, or the same team twice.
std::string ImportTeamsProblem(int visitor, int home);

// The import window's state.
struct GameImportState {
  std::string Folder;                  // the import folder, "\"-terminated
  std::vector<std::string> Files;      // the folder's "*.XBX*" files
  std::vector<uint8_t> Added;          // one flag a file: chosen since the folder was set
  std::vector<std::string> Chosen;     // the chosen names, in the order chosen
  // The game being posted.
  int NewGameNumber = 0;
  int ScheduleIndex = 0;
  std::string FailedStep;              // what the last failed posting could not write
  std::string NotImportedWhy;          // why the last file was not imported (empty when it was)
};
extern GameImportState GameImport;

// Points the file list at `folder` and clears the chosen flags.
void SetImportFolder(const std::string& folder);
// Double-click on file entry i (from 0): its name joins the chosen list once.
void ChooseImportFile(int i);
// "Select All Games": the chosen list becomes every file, each once.
void ChooseAllImportFiles();

// The receiving schedule's game this file fulfils: a given index above the schedule's games
// counts as 0; with none, the earliest unplayed game of the same visitor at the same home
// team (then `scheduledGame` becomes "Y"). 0 when none.
int MatchScheduleGame(int index, int visitor, int home, GameCode& scheduledGame);
// The two questions of a schedule game that was already played, and of one whose teams are
// not the file's. True when the file may be posted (no question, or Yes to both boxes).
bool ConfirmNotPlayedAlready(int index);
bool ConfirmTeamsMatch(int index, int visitor, int home);

// The conference group of a team number for the conference tallies of an imported game.
int ImportConferenceGroup(int team);

enum class ImportOutcome { Posted, Invalid, Skipped, Failed };
// Every step of one file of the import folder, from its checks to its deletion.
ImportOutcome ImportGameFile(const std::string& name);
// "Begin Import": every chosen file in turn, then "Import Complete" when every one was
// imported, or else a message naming each file that was not and why. False when nothing was
// chosen (the window stays open).
bool RunGameImport();

// Posts the game loaded in team slots 1 (visitor) and 2 (home) under
// GameImport.NewGameNumber and GameImport.ScheduleIndex, with the exporting league's team
// miscellany in Game.GameTeamMiscCopies. Inside the caller's save transaction; false, with
// GameImport.FailedStep set, when a file could not be written.
bool PostImportedGame();
// The schedule entry's leader texts of the posted game (rushing, receiving, passing, star note).
void GameLeaders2005(int scheduleIndex);

// The player steps of an imported game (statistics, injuries, usage and situation tables),
// for side 1 and then side 2.
void PostImportedPlayers();
// Whether a game line is inside the limits that let the player take part.
bool ImportedLineWithinLimits(int side, int p);
void PostImportedPlayer(int side, int p);

}  // namespace gv

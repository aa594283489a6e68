#pragma once
// Opening the active league: the city file ("CITY"), every team's record ("TEAMS"), the
// division names ("DIVISION"), the league-wide tables built from them and the two hidden
// team-statistics grids the main screen ranks teams by. The load also brings game plans,
// team miscellany records, rosters and free agents up to date once (each writes its marker).
//
// The tables by team number that also serve the team slots (TeamCityNames, LeagueTeams,
// TeamMiscRecords, GamePlans) live in League; the rest of what the load fills is here.
#include <cstdint>
#include <optional>
#include <string>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace gv {

inline constexpr const char* CityFileName = "CITY";
inline constexpr const char* DivisionFileName = "DIVISION";
inline constexpr const char* AgentsFileName = "AGENTS";
// The free agents' usage records: record k is the usage record of free agent k.
inline constexpr const char* AgentsUsageFileName = "AGENTS-II";
inline constexpr int DivisionCount = 18;
// The league's game lines ("SCORES", two lines a league game) and leader boards ("FbLeaders",
// one record): the game writes and reads them; the open checks their layout.
inline constexpr const char* GameLinesFileName = "SCORES";
inline constexpr int GameLineLength = 40;
inline constexpr const char* LeaderBoardsFile = "FbLeaders";
inline constexpr int LeaderBoardsRecordLength = 30000;
// A CITY file shorter than this (fewer than 50 records) is replaced by a blank one.
inline constexpr int SmallestKeptCityFile = 750;
// PlayerRatings.RatingsConvertedMarker once a player's ratings are on the current scale.
inline constexpr int16_t RatingsConvertedValue = 32033;
// Records of one free agent in "AGENTS": the roster order without the usage record.
inline constexpr int AgentRecords = 7;
// The number of free agent k's record of the given kind in "AGENTS" (7k - 6 for the identity
// .. 7k for the traits); the usage record is record k of "AGENTS-II".
inline int64_t AgentRecordNumber(int agent, PlayerRecordKind kind) {
  if (kind == PlayerRecordKind::Usage) return agent;
  return int64_t{agent} * AgentRecords - AgentRecords + static_cast<int>(kind);
}
// The free agents an "AGENTS" file of `bytes` bytes holds: a trailing incomplete group of at
// least 70 bytes counts as one more.
inline int AgentCountOfLength(int64_t bytes) {
  return static_cast<int>(RecordsInLength(bytes, AgentRecords * PlayerRecordLength, 0.9));
}
// Columns of the team-statistics grids: 0 the location name ... 24 the team number.
inline constexpr int TeamStatGridCols = 25;

// "CITY", record = team number: the team's location name; all blanks = number not in use.
struct CityRecord {
  static constexpr int RecordLength = 15;
  std::string LocationName;
};

template <class IO>
void Fields(IO& io, CityRecord& r) {
  io.Text(0, 15, r.LocationName);
}

struct LeagueTablesState {
  ByTeam<std::string> TeamAbbreviations;  // 3 characters, blank-padded
  ByTeam<std::string> TeamNameList;       // display name, 18 characters; empty when not in use
  ByTeam<int> TeamDivision;               // 1..18, fixed by team-number block
  ByTeam<int> LeagueTeamGames;            // wins + losses + ties; 0 when above 50
  // 0 no team seen yet; the season year every team in use shares when all of them are pro
  // teams ("P") of that year; -99 otherwise.
  int LeagueCommonSeasonYear = 0;
  // Era league size / draft teams x 100, 25..100; 1 when the league has no draft team.
  double EraLeagueSizePercent = 1;
  int AgentCount = 0;  // free agents in "AGENTS"
  OneBased<std::string, DivisionCount> DivisionNames;
  int MessageBoxAnswer = 0;  // the last answer of WarnLeagueFileChange (6 yes, 7 no)
  // The main window's hidden team-statistics grids: the team's own figures (OffGrid) and its
  // opponents' (DefGrid); one header row, then one row per listed team in team-number order.
  GridData OffGrid{1, TeamStatGridCols};
  GridData DefGrid{1, TeamStatGridCols};
  // The picture-file probe: input folder and name, output 1 found / 0 missing.
  std::string CheckedFileFolder;
  std::string CheckedFileName;
  int CheckedFileFound = 0;
  // The folder whose last check of its files refused it, and the file it named (program paths).
  std::string OpenRefusedFolder;
  std::string OpenRefusedFile;
};

extern LeagueTablesState LeagueTables;

// Loads the active league folder into the shared tables and applies the one-time upgrades.
// Does nothing while a game session is active. A league folder that cannot be opened makes
// the user choose whether to create it; the load ends there either way.
void LoadLeague();
// Settles the save journal of `folderWinPath` before anything of the folder is read: a save a
// killed program left unfinished is rolled back. A journal the program refuses (forged, from
// a copied folder, naming files outside it) is named to the user, who decides: Yes sets it
// aside under a name of its own beside it (kept for the user, never applied) and the folder is
// used; No leaves it where it is and the folder is not used (false). A journal that could not
// be rolled back is named, and the folder is not used either. Every save of a folder that
// still holds a journal fails, so nothing can write over it.
bool SettleSaveJournal(const std::string& folderWinPath);
// Whether the league files the open cannot do without (CITY, TEAMS, DIVISION) are there and
// whole: each a file, CITY a whole number of records and at least its smallest kept length,
// TEAMS a whole number of records holding every team CITY names; and of the other files of
// whole records that are there (SCORES, RECORDS, FbLeaders, PLAYOFFS, FbCoaches, FbGameplan,
// TEAMMISC) each a file of whole records, no more than it ever holds, and SCORES naming no
// team past the highest number. When not, the user is told which file and the league is not
// opened (nothing in it is read or written). A folder
// holding none of the three is a new league and passes; so does a missing folder, which the
// open offers to create.
bool LeagueFilesUsable();
// The check above without a word to the user: the name of the first league file found missing
// or damaged, or nothing when the files pass.
std::optional<std::string> DamagedLeagueFile();
// The league file the last opening of the league folder refused (as a program path), while
// the league folder is still that folder and no opening of it went through since; empty
// otherwise. A team of a refused league is not loaded: a game would write over its files.
std::string LeagueOpenRefusedFile();
// Asked first by every command that would write into the league folder: while the last opening
// of the league folder refused it (LeagueOpenRefusedFile), the user is told once which file is
// damaged and that nothing was done, and the answer is true (the command does nothing more).
// False, without a word, for a league that opened.
bool RefusedInDamagedLeague();
// Whether the last opening of the league folder refused it and the same file is still damaged
// (looked at again without a word): an opening again would only tell the user what they were
// told. False once the file was put back or another one is damaged.
bool LeagueRefusalStillHolds();
// Empties the tables of the league's teams (names, team records, the folder they are of).
void ForgetLeagueTeams();
// Rebuilds TeamNameList from "TEAMS" for every team number in use.
void BuildTeamNameList();
// Writes TeamCityNames (trailing blanks removed, in memory too) as records 1 to 192 of
// "CITY". False when the file could not be written.
[[nodiscard]] bool SaveCityFile();
// Writes the location names the league's opening has just read back to "CITY", their blanks
// trimmed, when the names in memory are the active league's (an opening that stopped early
// leaves another league's there, which must not go into this one). Nothing is told of a
// rewrite that fails: it leaves the file saying what it said, the names the opening read, and
// the next save of the names writes them whole.
void RewriteOpenedCityFile();
// Makes "DIVISION" hold at least 18 names (completing it from the default names), loads
// DivisionNames and rewrites the file one name a line. File errors are ignored.
void EnsureDivisionFile();
// Writes DivisionNames 1 to 18 to "DIVISION", one quoted name a line, whole or not at all.
// False when it could not be written (the file is as it was); true, writing nothing, when no
// league is open.
[[nodiscard]] bool SaveDivisionFile();
// Reads DivisionNames from "DIVISION" as it is, writing nothing: memory follows the file after
// a save of the names that failed. Names the file does not hold are left as they are.
void LoadDivisionNames();
// The picture-file probe: CheckedFileFound = 1 when CheckedFileFolder + CheckedFileName holds
// more than 9 bytes; a file of 0 to 9 bytes (or one that did not exist) is deleted and 0
// reported.
void DeleteFileUnderTenBytes();
// Asks once per league folder and program edition whether to go on with a roster change;
// MessageBoxAnswer is 6 (go on) when the question is not asked.
void WarnLeagueFileChange();

// The division of a team number (1..192) by its block.
int DivisionOfTeamNumber(int teamNumber);
// The era league size factor for the league's draft teams, by the season year.
double EraLeagueSizePercentFor(int seasonYear, int draftTeams);
// A team's display name from its location name, with the cut-off endings of a 15-character
// "year city" name repaired, blank-padded and cut to 18 characters.
std::string TeamDisplayName(const std::string& locationName);

}  // namespace gv

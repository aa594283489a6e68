#pragma once
// The author's data-production tools: the state the tools window shares with its tools (the
// import table, the source folders, the buttons' captions), the provider-file reader and the
// team walk every tool takes. Each tool is a core entry point below; the window only calls it.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/TeamLoad.h"
#include "league/PlayerRecords.h"

namespace gv {

class RecordFile;

// The import table's limits: columns 0 to 250, rows 0 to 15000.
inline constexpr int ImportTableColumns = 251;
inline constexpr int ImportTableRows = 15001;

// The source folder the provider folders are found in until the user picks another.
inline constexpr const char* DefaultDataSourceFolder = "C:\\tolvenmark-data\\football\\sources\\";
// The provider folder of the SIS files, inside the source folder.
inline constexpr const char* SisFolderName = "SIS-Football";
// The season folders of the data tree: "FB" followed by the year.
inline constexpr const char* SeasonFoldersRoot = "C:\\tolvenmark-data\\football\\Seasons\\";
// The provider folders of the category statistics, college and season-archive files, inside
// the source folder.
inline constexpr const char* CsvStatisticsFolderName = "Football Statistics";
inline constexpr const char* CollegeFolderName = "College Football Stats";
inline constexpr const char* SeasonArchiveFolderName = "aaaaFootball";

struct DataToolsState {
  // Cells of the file last read: ImportTable[r][c] is field c (from 1) of row r; every row is
  // sized to the fields the tool reads. Emptied before each file is read.
  std::vector<std::vector<std::string>> ImportTable;
  int ImportRowCount = 0;
  // The provider folder of the SIS tools (source folder + "SIS-Football\").
  std::string SisFolder;
  // The folder of the category statistics files (source folder + "Football Statistics\").
  std::string ImportFolder;
  // The folder of the college provider files and the college season they hold.
  std::string CollegeFolder;
  int ImportYear = 0;
  // Where the provider folders are; kept for the program's session.
  std::string SourceFolder = DefaultDataSourceFolder;
  // The corrections' first-name exceptions: a provider last name (exact) and the first-name
  // form the rosters carry that player under. The program ships none.
  std::vector<std::pair<std::string, std::string>> SisFirstNameExceptions;
};

extern DataToolsState DataTools;

void ResetDataToolsState();

// ---- Provider files ----
// Comma-separated text read field by field, a fixed number of fields a row, across lines: a
// comma or a line end ends a field (so an empty field before a line end counts), a field in
// double quotes may hold commas, blanks around an unquoted field are dropped. Lines that are
// wholly empty where a row would start are skipped.
struct ProviderRow {
  std::vector<std::string> Fields;  // Fields[0] is field 1
  int Line = 0;                     // the line (from 1) the row starts on
  bool EndsItsLine = true;          // the row's last field ended at a line end or the file's end
  bool WithinOneLine = true;        // no line end inside the row
};
struct ProviderFile {
  std::vector<ProviderRow> Rows;
  bool EndsWithinRow = false;  // the last row was cut short by the end of the file
};
ProviderFile ReadProviderText(std::string_view text, int fieldsPerRow);

// A provider field as a number: an empty field and "NULL" (when allowed) read 0. False when
// the text is not a number.
bool ProviderNumber(std::string_view field, bool nullIsZero, double& value);

// ---- The team walk ----
bool DataTeamInUse(int t);
// Saves slot 1 as team CurrentTeamNumber; false when a file could not be written.
bool SaveSlotOneTeam();
// Every team from 1 to `lastTeam` in use, in order: loaded, `change` run on it, saved. Stops
// at a failed save (false).
bool ForEachDataTeam(int lastTeam, const std::function<void(int)>& change);
// Runs `change` as one save of the league folder: every team it saves and every file it writes
// there land together or not at all. True when `change` returned true and the save was made
// final; otherwise the league's files are all as they were before and the user has been told,
// `tool` naming what did not happen. `change` must not open another league.
bool SaveLeagueAsOne(const std::string& tool, const std::function<bool()>& change);
// Opens the league in `folder` and runs `take` on each rostered player (slot 1, roster slot p)
// of its teams 1 to `lastTeam` in use, in team and roster order. The folder stays the active one.
void ForEachRosteredPlayer(const std::string& folder, int lastTeam, const std::function<void(int)>& take);
// A player available for every game again, with no draft year, round or pick.
void ClearDraftInfoAndGameRange(PlayerUsage& usage);
// Slot 1's depth charts and lineups made again from its roster, and its computer plan programmed.
void RebuildSlotOnePlans();

// The professional league's games of a season; 0 when the era table has no season of that year.
int SeasonGames(int year);

// The Yes/No question a tool asks before it changes the league; true on Yes.
bool AskDataTool(const std::string& question, bool errorIcon);
// A tool's Yes/No question, titled by its own text.
bool AskDataToolQuestion(const std::string& question);
// A tool's notice that something stopped it.
void TellDataTool(const std::string& text);
// The college imports work on last season's college teams: sets ImportYear and asks before going on
// with a league whose first team is not a college team of that season.
bool CollegeImportYearConfirmed();

// The folder of the SIS files: SourceFolder + "SIS-Football\"; also kept in SisFolder.
std::string SisProviderFolder();
// A provider folder of that name inside the source folder, with its final backslash.
std::string ProviderFolder(const char* name);
// Season folder of a year: "C:\tolvenmark-data\football\seasons\FB2025\".
std::string SeasonFolderOfYear(int year);

// ---- The tools ----
void ImportSisPlayerData();        // IMPORT SIS PLAYER
void CorrectSisGamesAndPlays();    // Correct SIS G, GS, Plays, Special Teams Stats
void ImportSisWeekly();            // Import SIS Weekly As-Played and Starting QB
void GenerateDefaultRatings();     // Generate Default Ratings AFTER Play Data Is Entered
void UpdateRatings();              // Update Ratings: Pass Rush, Receiver, Durab
void CorrectDurability();          // Correct Durabilty Ratings
void ResetReceiverRatings();       // Receiver Ratings Reset

void CsvStatImports();             // CSV Stat Imports
void CsvLookForMissingPlayers();   // CSV Look ForMissing Players In TVM Files
void CollegeImportPlayerNames();   // Import College Player Names
void CollegeRosters();             // College Rosters
void CollegeStats();               // College Stats
void ImportCollegePlayerStats();   // Import College Player STATS (NOT USED!)

// The folders of the provider files: the source folder + the provider folder's name; also
// kept in ImportFolder and CollegeFolder.
std::string CsvStatisticsFolder();
std::string CollegeProviderFolder();

// A college provider's position code (trimmed and upper-cased first) as stored: `ok` false for
// a code the tool does not know; `field` 0 for no position, 1 offense, 2 defense, 3 special
// teams. `rosterFile` selects the wider table of "College Rosters".
struct CollegePosition {
  bool ok = false;
  int field = 0;
  std::string code;
};
CollegePosition RosterPositionTable(const std::string& providerCode, bool rosterFile);

// ---- The player catalog and the legacy tools ----
// The catalog folder of the data tree, its file of player-seasons and its team list.
inline constexpr const char* CatalogFolderName = "FBCatalog-All-Players";
inline constexpr const char* CatalogFileName = "FbCatalog";
inline constexpr const char* CatalogTeamListFileName = "PlayerTeams.txt";
inline constexpr int CatalogRecordsPerSeason = 8;
// The companion list of the legacy rookie file, in the program folder.
inline constexpr const char* LegacyRookiesListFileName = "Legacy Football Actual Rookies List.csv";

// One catalog player-season: the seven roster records and the usage record.
struct CatalogPlayerRecords {
  PlayerIdentity Id;
  PlayerSeasonStats Real;
  PlayerSeasonStats Replay;
  PlayerExtraStats Extra;
  PlayerStatArrays Arrays;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
};
std::string CatalogFolder();    // "C:\tolvenmark-data\football\seasons\FBCatalog-All-Players\"
std::string CatalogFilePath();  // the catalog folder + "FbCatalog"
// The player-seasons of a catalog of that many bytes (800 a season, rounded).
int64_t CatalogSeasonCount(int64_t bytes);
// Player-season k (from 1) at records 8(k - 1) + 1 to 8(k - 1) + 8.
bool ReadCatalogSeason(RecordFile& file, int64_t k, CatalogPlayerRecords& r);
bool WriteCatalogSeason(RecordFile& file, int64_t k, const CatalogPlayerRecords& r);

// The season archives of the catalog in the order they are read: one or two a year from 1940
// to the season before the edition, with the league code the team list gives them.
struct SeasonArchive {
  std::string Name;  // "FB1947AAFC.zip"
  int Year = 0;
  std::string League;  // "N", "A" or "AAFC"
};
std::vector<SeasonArchive> SeasonArchives();
// The members unpacked from each archive, in order: "fb3.1" to "fb3.192", then the league files.
const std::vector<std::string>& SeasonArchiveMembers();

void CreateCatalog();          // Create FBCatalog-All-Players
void CreateLegacyRookies();    // Create FootballRookies.dat
void LegacyTest(int index);    // the legacy roll's steps 0 to 4 on the open league
void FbLegacyLeagueShow();     // FbLegacyLeagueShow

// The coverage rating of the SIS import from special-teams plays S, other plays, tackles,
// starts and the defensive code.
int SisCoverageRating(int specialTeamsPlays, int otherPlays, int tackles, int gamesStarted,
                      const std::string& defensePosition);

}  // namespace gv

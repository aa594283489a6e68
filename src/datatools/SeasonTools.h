#pragma once
// The season-building tools of the tools window's "Projection", "Old STATS Inc" and combined
// player buttons: three-season projections, the projection schedule and roster details, the
// STATS season conversion and its player-file imports, and the combined players of traded
// players. Each entry point is one button.
#include <string>
#include <utility>
#include <vector>

namespace gv {

// ---- Roster text files (one block of 11 lines a player) ----
inline constexpr const char* ProjectionRosterFolderName = "2009 NFL Roster";
inline constexpr const char* StatsFolderName = "Stats-XML";

struct ProjectionRosterBlock {
  int Uniform = 0;
  std::string Last, First;  // trimmed
  std::string FullName;     // last name, "," and first name
  std::string Code;         // the position code as written, trimmed
  int Age = 0;
  int HeightFeet = 0, HeightInches = 0;
  int Weight = 0;
  std::string College;
};

// The blocks of a roster text: a line that is empty or all blanks where a block would start
// is skipped with the line after it; an empty last name ends the reading.
std::vector<ProjectionRosterBlock> ReadProjectionRosterText(const std::string& text);
// The roster text file of a team: the roster folder in the source folder, the trimmed location
// name and ".txt"; "" when the name cannot be a file name (a separator, a drive, "..").
std::string ProjectionRosterPath(const std::string& locationName);

// A roster text position code (trimmed) in the program's codes: `ok` false for a code the
// projection does not know; `field` 1 offense, 2 defense, 3 special teams.
struct ProjectionPosition {
  bool ok = false;
  int field = 0;
  std::string code;
  bool longSnapper = false;
};
ProjectionPosition TranslateProjectionPosition(const std::string& rosterCode);

// The projection year of the last projection run.
extern int ProjectionYear;

// The projection folders of the data tree.
std::string ProProjectionFolder(int year);      // "...\FB2026Projection\"
std::string CollegeSeasonFolder(int year);      // "...\FB2019College\"
std::string CollegeProjectionFolder(int year);  // "...\FB2020CollegeProjection\"

// ---- The STATS chain ----
// Surnames that several players of a season share: such a player's short name carries his
// first initial. Upper case. The program ships none.
extern std::vector<std::string> FrequentSurnames;
// Team codes of the play file as the league writes them.
std::string StatsTeamCode(const std::string& fileCode);

// ---- Combined players ----
// A full name with a generational suffix (trimmed) and the form the rosters carry. The program
// ships none.
extern std::vector<std::pair<std::string, std::string>> CombinedNameSuffixes;

// ---- The buttons ----
void ImportRosterCommand();                       // PRO Projection: 3 Year +  Import NFL
void CollegeProjectionCommand();                  // COLLEGE Projection: 3 Year Average
void ProjectionScheduleImportCommand();           // Schedule Import - Projection
void ProjectionRosterDetailsCommand();            // Import Projection College, Height, Weight
void StatsConversionCommand();                    // STATS New Season Data Import
void ImportStatsPlayDataCommand();                // PLAY Data - NFL-PLAYER-STATS Import STATS
void ImportStatsCollegeHeightWeightCommand();     // NFL-ALL-ROSTER Import STATS ...
void StatsSalaryCommand();                        // NFL-SALARY Import STATS Salary
void CreateComboListCommand();                    // Create List Of Potential Combined Players
void CombinedPlayerDraftPlaySalaryDataCommand();  // Combined Player Draft, Play, Salary Data
void ComboReceiverCommand();                      // Combo Player Ratings - Averages The Matching Partials

}  // namespace gv

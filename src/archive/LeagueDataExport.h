#pragma once
// The league data export: every player of one team or of the whole league, then the
// available players of the free-agent pool, one comma-separated line each (identity,
// positions, ratings, salary and one season of statistics), into a ".csv" file of the league
// folder. The window FbExportLeagueData gathers the choices; the work is here.
#include <string>
#include <vector>

namespace gv {

// A coverage rating given to a player of the 2017 season whose rating is still 1, keyed by
// his trimmed full name ("Last,First"); OnlySafety limits it to a player whose trimmed
// defensive position is "S".
struct CoverageCorrection {
  std::string FullName;
  int Rating = 0;
  bool OnlySafety = false;
};

struct LeagueDataExportState {
  // The team of each row of the team list from row 1 (row 0 is "Complete League").
  std::vector<int> ExportTeamNumbers;
  // The corrections of the 2017 season: empty as shipped, since its entries would be real
  // players.
  std::vector<CoverageCorrection> CoverageCorrections;
};

extern LeagueDataExportState LeagueDataExport;

// The choice of League.CurrentTeamNumber that exports every team.
inline constexpr int WholeLeagueChoice = 999;
inline constexpr int LeagueDataColumns = 100;

// The header line's 100 column names.
const std::vector<std::string>& LeagueDataHeader();

// Column forms: a number as the print statement writes it (a blank or minus sign, the digits,
// a blank); a rating ("10+" above 10); a text field made safe for a spreadsheet (quoted when
// it holds a comma, a double quote or a line break, inner quotes doubled; an apostrophe before
// a leading "=", "+", "-" or "@").
std::string CsvNumber(long long value);
std::string CsvRating(int value);
std::string CsvText(const std::string& text);

// Splits a pool player's trimmed full name at its first comma: the last name before it, the
// first name of every character after it with commas dropped (blanks kept).
void SplitPoolName(const std::string& fullName, std::string& last, std::string& first);

// Fills the team list: "Complete League", then the location names in use, sorted.
std::vector<std::string> LeagueDataTeamRows();

// "Export": writes the file for the choice in League.CurrentTeamNumber (0 nothing, 999 the
// league, else a team) with statistics set `statSet` (1 real, 2 replay) to the league folder
// as the trimmed `fileText` and ".csv". Refuses a missing choice and a name that is empty or
// holds "\", "/", ":" or "..", each with a message; a file that cannot be written is named in
// a message. Team slot 1 is scratch; nothing of the league is saved. True when written.
bool ExportLeagueData(const std::string& fileText, int statSet);

}  // namespace gv

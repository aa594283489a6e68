#pragma once
// The SIS player file: its column table (shared by the season import and the corrections),
// the team renames and the row-team matching.
#include <string>
#include <vector>

#include "league/PlayerRecords.h"

namespace gv {

inline constexpr int SisPlayerFields = 97;
// The row team of a row that totals a player's season over several teams.
inline constexpr int SisTotalRowTeam = 255;
// Teams a SIS row may belong to.
inline constexpr int SisLastTeam = 80;
// The rosters' size caps a team's rows.
inline constexpr int SisRowsPerTeam = 100;

// The records a SIS row fills.
struct SisPlayerRecords {
  PlayerIdentity Id;
  PlayerSeasonStats Real;
  PlayerTraits Traits;
  PlayerUsage Usage;
};

// Which columns a tool applies: the import applies every column of the table, the corrections
// only the playing time, biography and statistics (and read "Pass_Att", "Pass_Comp" whole).
enum class SisColumnSet { Import, Corrections };

// Applies one field under its heading. False (with `error` naming what is wrong) when the
// field is not a number its target can hold; a heading the set does not use changes nothing.
// "Year" stores `seasonYearOffset`; "Position" is not applied here.
bool ApplySisColumn(const std::string& heading, const std::string& field, SisColumnSet set,
                    int seasonYearOffset, SisPlayerRecords& player, std::string& error);

// The team text after the renames of the four shared-city teams.
std::string SisRenamedTeam(const std::string& teamText);
// The row team of a (renamed) team text among teams 1 to 80 of TeamCityNames: the last team
// whose location name (longer than 2 characters) begins the text, 255 for "Tot", 0 for none.
int SisRowTeam(const std::string& teamText);

// Reads a SIS player file into the import table (row 0 the headings, fields from column 1);
// false, with the user told why, when the file cannot be read or a row is not one whole line
// of 97 fields.
bool ReadSisPlayerFile(const std::string& path);

}  // namespace gv

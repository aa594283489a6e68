#pragma once
// The import of a whole schedule from a comma-separated file: groups of three fields (week,
// visiting team's location name, home team's location name), one game each. A successful
// import replaces the league's schedule and its game summaries at once, in one save.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* ImportFormatMessage = "This file is not in the proper format!";
inline constexpr const char* InvalidTeamMessage = "Invalid Team: ";

// The fields of a comma-separated text in the manner of a list-input read: a field ends at a
// comma or a line end, a field in double quotes may hold commas (the quotes are dropped),
// blanks around an unquoted field are dropped. Blank lines hold no field.
std::vector<std::string> ScheduleImportFields(const std::string& text);

// The team number whose location name matches `name` (case and outer blanks ignored, one
// leading apostrophe dropped); of several, the highest. 0 when none matches or the name is
// empty.
int ScheduleImportTeam(const std::string& name);

// The week of a week field: a number from 0 to 255, rounded to a whole number (a half to the
// even neighbour). -1 when the field is no such number.
int ScheduleImportWeek(const std::string& field);

// Imports the file at `path` (a program path) into the active league: checks the fields,
// matches every name, then empties "SKED" and "SKED2" and saves the new games (status "U",
// computer coaches, the current record layout) in week order, all in one save; the schedule in
// memory is the saved one afterwards. Tells the user of a bad file or an unknown team (nothing
// changes then) or of the games imported. True when the schedule was replaced.
bool ImportScheduleFile(const std::string& path);

// The window's Import command: asks "Import <file> from <folder>?" and imports on Yes. Does
// nothing without a chosen file. True when the schedule was replaced.
bool ImportScheduleCommand();

}  // namespace gv

#pragma once
// Team colours and presentation data that come from outside the league: the historical
// colours of "FbHistoricalColors.txt" (each team takes the colours its location wore in its
// season) and the nicknames, colours, logos and stadiums of another league folder.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* HistoricalColorsFileName = "FbHistoricalColors.txt";
// A shorter file is taken for a missing one.
inline constexpr int64_t HistoricalColorsMinimumLength = 500;
// A last year below this means the period has no end.
inline constexpr int HistoricalOpenEndedBelow = 1880;

// One period of one location's colours.
struct HistoricalColorRecord {
  std::string Location;  // the location key as written
  int FirstYear = 0;
  int LastYear = 0;  // 9999 for an open-ended period
  int32_t HomeBack = 0, HomeText = 0, RoadBack = 0, RoadText = 0, Third = 0;
};

// Reads the colour records from the text (18 values a record, separated by commas or line
// ends; values may be quoted). A record cut short by the end of the text keeps its missing
// values empty (0).
std::vector<HistoricalColorRecord> ReadHistoricalColors(const std::string& text);
// The second key a location's exact spelling is looked up under when no record matches it
// directly; empty when it has none.
std::string HistoricalColorAlias(const std::string& location);
// The record whose colours a team of that location and season takes: the last in file order
// whose key matches (then, without one, the last matching the alias); nullptr for none.
const HistoricalColorRecord* MatchHistoricalColors(const std::vector<HistoricalColorRecord>& records,
                                                   const std::string& location, int seasonYear);
// The menu's "Historical Colors": every team of the league takes the colours of its matching
// record and is saved, and the user is told how many teams matched. A missing or short file
// is reported and nothing changes; no file is created.
void ApplyHistoricalTeamColors();

// ---- Colours, logos and nicknames from another league ----
// Copies the nickname, abbreviation, home park, contact data, home and road colours, third
// colour, logo and field pictures of each team of `sourceFolder` onto every team of the
// current league with the same location name (case and surrounding blanks ignored; of two
// source teams with one name the higher number wins). Nothing in the source folder changes.
// Returns the number of teams updated; -1 when a team could not be saved: then no team was
// changed, and the user was told once which file and why.
int ImportTeamColorsFrom(const std::string& sourceFolder);
// The import window "Import Team Colors, Logos, Nicknames": every opening lists the seasons
// folder of the program's drive; "Import" asks first and imports from the folder chosen
// (TeamEditing.ImportFolder). True when the window is to hide.
void ActivateTeamColorImport();
bool TeamColorImportCommand();

}  // namespace gv

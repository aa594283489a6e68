#pragma once
// Careers from the player seasons of the current encyclopedia. The build reads the player
// file once per table and adds every counting season to the career it belongs to: table 1
// (all teams, one record per player) and table 2 (one record per player and team). Both live
// in Careers.CareerRecords and in the encyclopedia's two career files.
#include <string>
#include <vector>

#include "history/EncyclopediaFiles.h"
#include "players/CareerRecords.h"

namespace gv {

// ---- The name-correction table ----
// A key is a full name as stored (compared exactly after surrounding blanks are removed);
// an entry may apply only to seasons up to a year or to one season.
struct EncyclopediaNameCorrectionEntry {
  enum class When { Always, UpToYear, OnlyYear };
  std::string Key;
  std::string Corrected;
  When Condition = When::Always;
  int Year = 0;
};
// The table the build and the season display consult. It holds real players' names, so the
// program ships it empty; it is data and may be filled before use.
std::vector<EncyclopediaNameCorrectionEntry>& EncyclopediaNameCorrections();
// Corrects the full name of one player season in memory (the file is not written).
void EncyclopediaNameCorrection(EncyclopediaGroup& group);

// ---- The build ----
// Builds both tables from the player file, writes both career files whole and sets
// CareerDataBuilt. Its progress words appear in MatchesLabel about once per 100 groups, drawn
// from the display's dice, and pending events run then; the window refuses its commands
// while CareerBuildRunning is set.
void BuildCareerEnc();
// Makes the table the team filter asks for available in Careers.CareerRecords[CareerPass]:
// any team box filled chooses the per-team table. An empty or missing career file builds both
// tables. A career file that is there but cannot be read (a folder in its place, no right to
// read it) is named in a message and false is returned, the tables in memory left alone.
bool LoadCareerData();
// The estimated birth year of a season: its year minus the age, an age outside 15 to 99
// counting as 32.
int CareerBirthYearEstimate(const EncyclopediaGroup& group);

}  // namespace gv

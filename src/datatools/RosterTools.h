#pragma once
// The tools window's roster tools: the clean-ups that rewrite one group of fields in every
// team, the check lists, the college schedule import and renaming, the franchise league's
// correction from the catalog and the fills from other season folders. Each entry point is one
// button's click; the tables keyed by person are the program's data and ship empty.
#include <string>
#include <vector>

namespace gv {

// ---- Data tables the program supplies (tests fill them) ----
// A franchise player whose full name is made fuller: on `Franchise` (a location name), the
// player named `FullName` becomes `NewFullName`; with `NeedsBlocking`, only when his run- plus
// pass-blocking ratings exceed 15.
struct FranchiseNameCorrection {
  std::string Franchise;
  std::string FullName;
  std::string NewFullName;
  bool NeedsBlocking = false;
};
// A franchise player the catalog does not hold, with the biography to give him. Year 0 leaves
// the real season's year; an offensive position sets it and both blocking ratings to 9.
struct FranchiseAbsentPlayer {
  std::string FullName;
  int Age = 0;
  std::string College;
  int HeightFeet = 0;
  int HeightInches = 0;
  int Weight = 0;
  int Year = 0;
  std::string OffensePosition;
};

// The 55 common surnames the check list starts with.
std::vector<std::string> CommonSurnames();

struct DataRosterTablesState {
  // Common surnames that make a player suspicious in the check list (matched exactly): a
  // common name is where two players' lines are most often mixed up.
  std::vector<std::string> SuspiciousSurnames = CommonSurnames();
  std::vector<FranchiseNameCorrection> FranchiseNameCorrections;
  std::vector<FranchiseAbsentPlayer> FranchiseAbsentPlayers;
};

extern DataRosterTablesState DataRosterTables;
void ResetDataRosterTables();

// ---- Clean-ups ----
void AddOneYearToAge();                     // Add One Year To Everyone's Age
void RemovePlayerDraftInfoAndGameRange();   // Remove Player Draft Info and Game Range
void ClearWonLossTie();                     // Clear Real Won\Loss\Tie Player First\Last
void RemoveOriginalTeamAbbreviation();      // Remove Original Team Abbreviation
void AssignNoHashmarkFields();              // Assign No Hashmark Fields
void RemoveCollegeHeightWeight();           // Remove College, Height, Weight
void ResetUsageDepthLineupsCoach();         // Reset Usage,Depth, Lineups,Coach
// The main window's "Take Out Clean Best Of Names": a location beginning with a year loses its
// first two characters, in the team record and the city table.
void CleanBestOfNames();

// ---- Check lists ----
void PrintRostersWithCollege();   // Print Rosters With College
void ValidStuffCheck();           // Check for valid College, Height, Weight, Uniform, Age
void PrintStarterList();          // STARTER LIST BY TEAM
// The player line of roster slot CurrentPlayerIndex of slot CurrentTeamSlot with the location
// of team CurrentTeamNumber (no line end).
std::string SuspiciousGuyLine();
// Appends that line and its line end to the report text being built.
void PrintSuspiciousGuy(std::string& report, int unused = 0);
// Whether roster slot p of slot 1 is suspicious by the check's rules.
bool SuspiciousPlayer(int p);

// ---- College schedule and renaming ----
void ImportCollegeSchedule();   // Import College Schedule - Week,Date,Visitor,Home
void RenameCollegeSeasons();    // COLLEGE Rename Players Wis-QB-1
// The position a roster slot of slot 1 is ranked under when renamed.
std::string CollegeRenameKey(int p);
// The 21 positions the renaming numbers, in order.
const std::vector<std::string>& CollegeRenamePositions();
// Renames the players of the team in slot 1 (team t) by rank within each position.
void RenameTeamPlayersByRank(int t);

// ---- Franchise league ----
void CorrectFranchisePlayers();   // Correct FbFranchise Player AND Team Years
// The franchise a catalog location of year y and league code g belongs to, against the
// location names in use (`inUse`).
std::string FranchiseOfLocation(const std::string& location, int year, const std::string& league,
                                const std::vector<std::string>& inUse);

// ---- Other season folders ----
void CorrectReceiverRatingsFromStockSeason();   // Correct Receiver Ratings From Stock Season
void ImportCollegeHeightWeightFromProjection(); // Import Schedule, College, Height, and Weight from Projection

}  // namespace gv

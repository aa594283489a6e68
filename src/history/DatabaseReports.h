#pragma once
// The 24 reports of the database window, one definition each: the report's headings, whether
// a player has anything to show for it, the minimum a MinList entry demands, and the cells
// of one row. The grid build (DatabaseGrid.cpp) walks the gathered players and asks the
// definition of the chosen report; the figures the rating reports derive from a player's
// real-life season (rushing key and workload, after-catch rating, double coverage, route
// range) are here too, so they can be checked one by one.
#include <string>
#include <vector>

#include "league/PlayerRecords.h"

namespace gv {

// The records of one gathered player as a report reads them. `Line` is the chosen
// statistics set (1 "Real" or 2 "Replay"), `Real` always set 1.
struct DatabasePlayerView {
  long Index = 0;  // the player's entry in the gathered tables, from 1
  PlayerIdentity& Id;
  const PlayerSeasonStats& Real;
  const PlayerSeasonStats& Line;
  const PlayerExtraStats& Extra;
  PlayerRatings& Ratings;
  const PlayerTraits& Traits;
  PlayerUsage& Usage;
  int StatSet = 1;
};

struct DatabaseReportDefinition {
  const char* Key;  // the list text in upper case
  std::vector<std::string> Headings;
  // The first two headings and cells change places when PassingColumnOrder is 1.
  bool AttemptsFirstWithColumnOrder = false;
  // The width the row writer gives the report's second column at every row (0: none).
  int SecondColumnWidth = 0;
  // Whether the player has anything to show for the report in the chosen set.
  bool (*Listed)(const DatabasePlayerView&) = nullptr;
  // The test of MinList entry k (1 or more); nullptr: the report has no minimum.
  bool (*Minimum)(const DatabasePlayerView&, int k) = nullptr;
  // The report's cells of one row, one per heading, in heading order.
  std::vector<std::string> (*Cells)(DatabasePlayerView&) = nullptr;
};

// The definition of a report key ("RUSHING", "BIO INFO", ...); nullptr for a key no report
// knows.
const DatabaseReportDefinition* FindDatabaseReport(const std::string& reportKey);
// Every definition, in the order of the window's report list.
const std::vector<DatabaseReportDefinition>& DatabaseReportDefinitions();

// The headings of a report as the grid shows them (PassingColumnOrder applied).
std::vector<std::string> DatabaseReportHeadings(const DatabaseReportDefinition& report);
// The cells of one row as the grid shows them (PassingColumnOrder applied).
std::vector<std::string> DatabaseReportCells(const DatabaseReportDefinition& report, DatabasePlayerView& player);

// ---- Shared figures ----

// The player's real season year: set 1's year offset + 1850.
int DatabaseSeasonYear(const PlayerSeasonStats& real);
// The games his season is measured against for "Qualifiers": the era table's games of his
// season year under "Real" (1919's before 1919), his team's wins, losses and ties in the
// league under "Replay" (0 for a free agent).
int DatabaseQualifierGames(const DatabasePlayerView& player);
// The passer rating of one line as the database shows it, or the college efficiency when the
// player's team plays college football.
double DatabasePasserRating(const PlayerSeasonStats& line, bool college);
// Whether a player's passing line is rated by the college formula: his own team's type in
// the league; a free agent the team the current slot holds.
bool DatabaseCollegePasser(const PlayerIdentity& id);

// The durability number, "+" rising, "-" falling, else a blank, then one blank.
std::string DurabilityText(const PlayerTraits& traits);
// Run and pass blocking averaged, a half to the even neighbour.
int BlockingAverage(const PlayerRatings& ratings);
// The special-teams cell of "Roster Info": the special-teams code, then "LS", "HLD" and
// "ST-" with the coverage rating (after the 2017 coverage correction).
std::string SpecialTeamsText(DatabasePlayerView& player);
// The 2017 coverage correction: a listed special-teams player of 2017 gets his coverage
// rating in the gathered table.
void ApplyDatabaseCoverage2017(DatabasePlayerView& player);

// ---- The skill figures of "Skill Ratings" (all from set 1) ----
struct SkillFigures {
  double RushKey = 0;
  double Workload = 0;  // 0: none shown
  int DoubleCoverage = 0;
  int AfterCatch = 0;
  int RouteRange = 1;  // 1 "S" to 5 "SMLB+"
};
SkillFigures ComputeSkillFigures(const PlayerIdentity& id, const PlayerSeasonStats& real, const PlayerRatings& ratings);
// The era years the figures read: the rushing figures 2011 and the receiving ones 2008 for a
// season outside 1920-2050.
int SkillRushEraYear(int seasonYear);
int SkillCatchEraYear(int seasonYear);

}  // namespace gv

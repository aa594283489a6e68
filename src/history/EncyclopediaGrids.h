#pragma once
// The searches behind the encyclopedia window's tabs: the grid display (headings, the search
// of the tab shown, sorting and the count words), the team search with its six reports, the
// entry checks of the player search, the team record book and the text output of the record
// tabs. Everything works on the Encyclopedia state; the window only draws it.
#include <string>
#include <vector>

#include "league/PlayerRecords.h"
#include "players/CareerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Grid.h"

namespace gv {

// The texts of the window's lists.
const char* EncyclopediaReportText(int index);      // ReportList, 13 reports from "Rushing"
const char* EncyclopediaTeamReportText(int index);  // TeamReportList, 6 reports from "General"
inline constexpr int EncyclopediaReportCount = 13;
inline constexpr int EncyclopediaTeamReportCount = 6;

// ---- Passer ratings ----
// The "Offense" and "Defense" reports rate passing with the team comparison's TeamPassRate
// (reports/TeamPassRate.h, the factor 16.666). The Teams tab's "Passing" report and the team
// record book use the four parts held within 0 to 2.375 and 100 x their sum / 6, rounded half
// up to tenths, never below 0; the two forms are kept apart on purpose.
double PassingReportRating(double attempts, double completions, double yards, double touchdowns,
                           double interceptions);

// Whether a team record is a team season the searches list: a year 1918 to 2100 and a game.
bool IsEncyclopediaTeamSeason(const TeamRecord& team);

// ---- The grid ----
// Builds the grid of the tab shown: headings, the search, sorting, numbering and the count.
void DisplayEncyclopediaGrid();
// The team search of the Teams tab (rows appended after those in the grid).
void DisplayTeamGrid();
// The entry checks of the player search, then the season or the career view.
void DisplayPlayerGrid();
// ---- The season view of the Players tab ----
// A season search lists at most this many seasons; one more stops it with a message.
inline constexpr int EncyclopediaSeasonLimit = 10000;
// Reads the player file and writes one row per season that has figures for the report and
// passes the search filter, after the rows the set-up left.
void DisplayPlayerSingleSeason();
// Whether a season (its line of the chosen set) has figures for the report key.
bool QualifiesForReport(const std::string& report, const PlayerSeasonStats& line, const PlayerIdentity& id,
                        const PlayerRatings& ratings);
// The same for a career's block of the chosen set (the rating reports have no career form).
bool CareerQualifiesForReport(const std::string& report, const CareerStatSums& sums, const CareerRecord& career);
// Whether the search filter is on: a minimum box above 0 (apart from FG, Def Rating and
// Blocking) or any text, blanks included, in the name, position, team or year boxes.
bool EncyclopediaSearchFilterOn();
// The minimum boxes of the search filter (Rush Att to FG and Points) on one line of the chosen
// set: a season's, or a career's sums.
bool MeetsMinimumBoxes(const PlayerSeasonStats& line);
bool MeetsMinimumBoxes(const CareerStatSums& sums);
// The report's cells for one season line, in heading order; the defensive rating report
// stores its recomputed overall rating into `ratings`.
std::vector<std::string> PlayerSeasonReportCells(const std::string& report, const PlayerSeasonStats& line,
                                                 PlayerRatings& ratings);
// The report's cells for a career's block, in heading order, every average from the sums.
std::vector<std::string> CareerReportCells(const std::string& report, const CareerStatSums& sums);
// The overall defensive rating worked out from the run, pass and rush parts.
int EncyclopediaOverallDefense(const PlayerRatings& ratings);
// Removes row r again when an earlier data row holds the same texts from column 1 on.
void RemoveRepeatedGridRow(GridData& g, int r);

// ---- The career view of the Players tab ----
// Lists one row per career of the table the team boxes choose (all teams, or per team) that
// has figures for the report and passes the search filter; the match list then holds career
// record numbers, so "Delete Found Records" refuses it. A career file that cannot be read is
// named in a message and the grid is left as it was.
void DisplayPlayerCareer();

// ---- The player record book and the career leaders ----
// Without a filter, a file of this many player seasons (or careers) or more passes over the
// minor ones.
inline constexpr int RecordBookMinorShortcut = 10000;
// The Player-Records tab: the best single seasons of every category in RecordGrid(0) to (2).
void DisplayPlayerRecords();
// The Career-Leaders tab: the best careers of every category in RecordGrid(6).
void DisplayCareerLeaders();
// The name of player record category n (1 to 188; "" when the number names none).
const char* PlayerRecordCategoryName(int n);
// The season-length factor of a season: the league's games of that year, at least 10.
int RecordBookGames(int year);

// ---- Grid set-up ----
// The statistic headings of a report key, and the column widths the set-up gives them.
std::vector<std::string> EncyclopediaReportHeadings(const std::string& key);
// The column scale: the window's outer width in twips / 12750.
double EncyclopediaColumnScale();
// A column's width from its heading at the given scale (columns 4 on).
int EncyclopediaColumnWidth(const std::string& heading, double scale);

// The column the display sorts the current report on (-1: no sort) and its order; k of the
// keyed columns counts the Pos and Age columns shown.
int EncyclopediaSortColumn(GridSort& order);

// A click in the grid: a click in the heading row (current row 1 or less) sorts by that
// column; every click renumbers column 0.
void EncyclopediaGridClick(int row, int col);

// ---- The team record book ----
void DisplayTeamRecords();
// The name of team record category n ("" when the number is not used).
const char* TeamRecordCategoryName(int n);

// ---- Text output of the grids ----
// The record tabs side by side, as the report file holds them.
std::vector<std::string> PlayerRecordLines();
std::vector<std::string> TeamRecordLines();
std::vector<std::string> CareerRecordLines();
// The grid of tabs 0 and 1 as a text report: a header line, one line per row in the grid's
// order and, for the player reports with figures to add, two lines of totals that stand under
// their columns (averages and percentages from the sums, the longest plays as the largest).
std::vector<std::string> EncyclopediaGridLines();
// Writes record-book lines to the report file as a "DATA" report and shows it.
void ViewPrintRecordGrids(const std::vector<std::string>& lines);
// "View/Print": writes the tab's text to the report file and shows it. On the Players and
// Teams tabs a grid without rows only beeps and writes nothing.
void ViewPrintEncyclopedia();

}  // namespace gv

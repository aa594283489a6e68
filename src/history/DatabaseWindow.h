#pragma once
// The database window (FBDATABASE) as core state and rules: every player of the league, one
// row each, under one of 24 reports, narrowed by team, position group, minimum, seasons, name,
// abbreviation and college; the grid's default order, sorting by a heading, opening a player,
// the text report and the copy to the CSV window. The Qt window writes the user's choices
// here, calls the routine of the event and draws the state again.
//
// The grid's last column (width 0, empty heading) holds each row's player: his entry in the
// gathered tables (history/DatabaseGathering.h) counted from 1, so entry p is element p - 1.
#include <string>
#include <vector>

#include "league/ProgramSettings.h"  // DatabaseGamesMarkerOffset
#include "platform/Grid.h"

namespace gv {

inline constexpr const char* DatabaseCaption = "Gridvane! ZO Daredizo Database";
inline constexpr int DatabaseOpeningScreen = 3;
inline constexpr double DatabaseDesignWidth = 14505;
inline constexpr double DatabaseDesignHeight = 11415;
// The grid's own design measures: column widths are stated for a grid this wide.
inline constexpr double DatabaseGridDesignWidth = 13380;
inline constexpr double DatabaseGridDesignHeight = 10395;
inline constexpr int DatabaseReportCount = 24;
inline constexpr int DatabasePositionCount = 29;
// Reports 0 to 20 keep a stored minimum.
inline constexpr int DatabaseReportsWithMinimum = 21;
// Above this many gathered players a check box or a typed filter waits for "Refresh".
inline constexpr long DatabaseRedrawLimit = 2000;

// DatabaseViewState values.
inline constexpr int DatabaseViewDraw = 0;
inline constexpr int DatabaseViewHeld = 1;
inline constexpr int DatabaseViewReturning = 99;

struct DatabaseWindowState {
  // ---- Lists ----
  std::vector<std::string> MinList;
  int ReportIndex = -1;  // ReportList; -1 none chosen yet
  int MinIndex = 0;
  int PositionIndex = 0;
  std::vector<std::string> TeamList;
  int TeamIndex = 0;
  // The teams of TeamList entries 1 to n, element k - 1 for entry k.
  std::vector<int> TeamNumbers;
  std::vector<std::string> TeamNames;
  int ZlistIndex = -1;  // 0 "Real", 1 "Replay"; -1 none
  bool ZlistEnabled = true;
  int PrintDiskMaxIndex = 0;
  std::vector<std::string> RecentList;

  // ---- Check boxes and text boxes of Frame1 ----
  bool UniformCheck = false, GamesCheck = false, YearCheck = false, ComboSearchCheck = false;
  bool ContractInfoCheck = false, ValueCheck = false, FreeAgentCheck = false, FumbleCheck = false;
  bool AgeCheck = false, PositionCheck = false;
  bool OpeningCheck = false;
  std::string SearchText, AbbrevText, CollegeText, FirstYearText, LastYearText;

  // ---- Window variables ----
  int SkipDataBase = 1;
  int DataBaseRefreshButtonClicked = 0;
  bool Loaded = false;
  // The last heading click: its column and order (1 ascending, 2 descending); -1 none.
  int LastHeaderColumn = -1;
  int LastHeaderOrder = -1;

  // ---- What the window shows ----
  std::string CurrentLabel;
  bool PlayoffModuleLabelVisible = false;
  std::string LeagueLogoFile;  // program path of the logo shown; empty: hidden
  GridData Grid{1, 4};
  GridData HeaderGrid{1, 4};
  bool GridVisible = false;
  std::string RecordsFoundLabel = " Records Found ";
  bool RecordsFoundVisible = false;
  // The window's width in twips and HeaderGrid's font size in points, set by the layout.
  double WindowWidthTwips = DatabaseDesignWidth;
  double HeaderFontSize = 8;
  // The grid's width and the window's height in twips as the window lays them out; the
  // column widths are meant for a grid of DatabaseGridDesignWidth and scaled to this one.
  double GridWidthTwips = DatabaseGridDesignWidth;
  double WindowHeightTwips = DatabaseGridDesignHeight;

  // ---- The players of the current grid ----
  // The gathered-table entry (from 1) of each row the last build added, in the order added.
  std::vector<long> DatabaseRowPlayers;
  long DatabaseRowCount = 0;
  // The previous build's players, kept while "Combo Search" is ticked.
  std::vector<long> DatabasePreviousRowPlayers;
  int ContractColumn = 0;
};

extern DatabaseWindowState DatabaseWindow;

// ---- The lists ----
const std::vector<std::string>& DatabaseReportTexts();
const std::vector<std::string>& DatabasePositionTexts();
const std::vector<std::string>& DatabasePrintDiskTexts();
// The minimum list of a report (it always begins "No Minimum").
std::vector<std::string> DatabaseMinimumList(int report);

// ---- Layout ----
struct DatabaseFormSize {
  double Width = 0, Height = 0;  // twips
  double ScaleX = 1, ScaleY = 1;
};
// The window's size for a screen of that width (twips), aspect ratio and pixel height.
DatabaseFormSize ResizeDatabaseForm(double screenWidthTwips, double screenAspectRatio, int screenPixelHeight);

// ---- Events ----
void LoadDatabaseWindow();
void ActivateDatabaseWindow();
void SetTeamList();
void DisplayDatabaseLeagueLogo();
void DatabaseReportListClick(int index);
void DatabaseMinListClick(int index);
void DatabasePositionListClick(int index);
void DatabaseTeamListClick(int index);
void DatabaseZlistClick(int index);
void DatabasePrintDiskMaxClick(int index);
// A check box or a filter text changed (the window has stored the new value).
void DatabaseFilterChanged();
void DatabaseRefreshClick();
void DatabaseRecentListClick(int index);
void DatabaseExitClick();
void DatabaseOpeningCheckClick(bool ticked);
void DatabaseKeyClick();

// ---- The grid ----
// Draws the grid unless the view state holds it, or Combo Search waits for "Refresh".
void DrawDatabaseGrid();
// Builds the grid of the chosen report from the gathered players (DatabaseGrid.cpp). The
// argument carries nothing and is passed on to DisplayGridContinued.
void DisplayDatabaseGrid(int argument = 0);
// The headings of the chosen report before the first Refresh, drawn once the activation has
// restored the report (the grid holds no rows until Refresh).
void ShowFirstDatabaseHeadings();
// After every display: the default order, the row numbers, hidden columns, the heading row
// and the count.
void DisplayGridContinued(int argument = 0);
// The division (1 to 18) of a team number; 0 outside 1-192.
int DatabaseDivisionOfTeam(int team);
// The heading row's key column of a report ("" none).
std::string DatabaseSortKey(const std::string& reportUpper);
void DatabaseHeaderClick(int col);
// Opens the player of a grid row in the player window.
void DatabaseGridDoubleClick(int row);

// ---- Output ----
// The field width of a heading in the text report.
int DatabaseFieldWidth(const std::string& heading);
// The text report of the grid, at most `maxRows` rows (0: all).
std::vector<std::string> DatabaseReportLines(int maxRows);
void DatabasePrintDiskClick();
void DatabaseCsvClick();

}  // namespace gv

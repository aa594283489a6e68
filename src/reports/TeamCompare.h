#pragma once
// The team comparison: the teams of the chosen divisions that have played, three grids of
// their season figures (offence, defence, special teams) with a League line each, the side's
// ranking by net yards a play, thirty ranked categories a side, and the comparison charts
// report. It runs without a window (the league website uses it) and keeps what the window
// shows as data: the grids, the lists, the labels, the division choices.
#include <array>
#include <string>
#include <vector>

#include "league/TeamFiles.h"
#include "platform/ControlModel.h"
#include "platform/Grid.h"
#include "platform/TouchedTable.h"
#include "platform/ReportText.h"

namespace gv {

inline constexpr const char* TeamCompareCaption = "Team Comparison Charts";
inline constexpr int CompareDivisionItems = 19;  // "All Teams" and the 18 divisions
inline constexpr int CompareCategoryCount = 30;
inline constexpr const char* YardsPerPlayHeading = "  Run   Pass  Total  Play";

enum class CompareSide { Offense = 1, Defense = 2, Special = 3 };

struct TeamCompareState {
  // ---- The comparison set: positions 1..SharedTeamCount, in ascending team-number order ----
  // Apart from the league load's by-number tables: nothing here writes those. Entries 0..192;
  // some 550 KB that only a comparison fills, so they remember the entries it reached
  // (TouchedTable.h) and a reset of the program copies back only those.
  TouchedIndexed<TeamRecord, 0, 192> LeagueTeams;
  TouchedIndexed<TeamMisc, 0, 192> LeagueTeamMisc;
  std::vector<int> LeagueTeamGames = std::vector<int>(193, 0);
  std::vector<int> LeagueTeamNumbers = std::vector<int>(193, 0);  // the team number of a position
  int SharedTeamCount = 0;
  std::vector<int> TeamOrder = std::vector<int>(193, 0);  // a permutation of 1..SharedTeamCount
  int SuppressReload = 0;
  int TeamCompareOpened = 0;

  // ---- What the window's controls hold ----
  std::array<bool, CompareDivisionItems> DivisionSelected{};
  std::vector<std::string> DivisionItems;  // "All Teams", "Division: <name>" ...
  CompareSide Side = CompareSide::Offense;  // Option1..Option3
  std::string StatCategoryKey = "Offense";
  std::string MainText = "99";   // "Main Leader"
  std::string OptionText = "5";  // "Secondary"
  std::string ChartLabel = "Offense";
  std::string StatLabel = "Stats";
  std::string OffLabel, DefLabel;
  std::string CategoryLabel;  // Label4: the category last ranked
  std::vector<std::string> SortList;  // the side's 30 categories
  int SortListIndex = -1;
  std::vector<std::string> List1;  // the side's yards-a-play lines
  std::vector<std::string> List2;  // the last category's ranking lines
  std::vector<std::string> OffList, DefList;
  bool PlayoffModuleShown = false;

  GridData OffGrid{1, 29}, DefGrid{1, 29}, SpeGrid{1, 19};
  GridData OffHeaderGrid{2, 29}, DefHeaderGrid{2, 29}, SpeHeaderGrid{2, 19};
  int GridSortColumn = 0;
  int GridSortDirection = 0;  // 1 ascending, 2 descending

  // ---- The report ----
  int MainLeaderCount = 0;
  int SecondaryCount = 0;
  // Rank r (0..192) of category k (0..29): the ranking line at position r + 1.
  std::vector<std::vector<std::string>> SecondaryChartLines;
  // True while the league website runs the comparison: every team that has played is listed.
  bool WebsiteRunning = false;

  // ---- Layout (twips) ----
  double LayoutScaleX = 1;
  double LayoutScaleY = 1;
  double WindowWidth = 0, WindowHeight = 0;
  ControlModel Form;
};

extern TeamCompareState TeamCompare;

// ---- The comparison set ----
// The division list item (1..18) of a team number; 0 outside 1..192.
int CompareDivisionItem(int team);
// Loads the teams of the chosen divisions that have played and rebuilds the grids, the side
// lists and the chosen side. Does nothing while SuppressReload is 1.
void LoadTeamDataCompare();
// Every team of the league that has played, whatever the division choice.
void ReloadAllComparisonTeams();

// ---- Grids ----
void CompareLoadHeaders();
void CompareDisplayOffense();
void CompareDisplayDefense();
void CompareDisplaySpecialTeams();
// A click on a grid at its current cell: sorts the team rows on the current column,
// ascending first, then descending on a second click of the same column.
void CompareGridClick(GridData& grid);

// ---- Sides and categories ----
void CompareOffenseSideSetup();
void CompareDefenseSideSetup();
// Chooses category `index` of SortList and ranks the teams by it into List2.
void SelectCompareCategory(int index);
void CompareOffenseSort();
void CompareDefenseSort();

// ---- The charts report ----
// Appends the comparison charts of StatCategoryKey's side to `out` (kind "TEAMCOMPARE").
void BuildCompareCharts(ReportText& out);
// The offence or defence charts of every team that has played, for the league website.
std::vector<std::string> ComposeWebsiteCompareCharts(bool offense);

// ---- The window's commands ----
// Lays the window out for the screen (twips) and readies it: SuppressReload set.
void TeamCompareLoad(double screenWidthTwips, double screenHeightTwips, double aspectRatio, int screenPixelHeight);
void TeamCompareActivate();
void TeamCompareSelectAllDivisions();
void TeamCompareClearAllDivisions();
// The user chose items with the mouse: the choice is kept and the set reloaded.
void TeamCompareDivisionsChosen(const std::array<bool, CompareDivisionItems>& chosen);
void TeamCompareChooseSide(CompareSide side);
void TeamCompareMainTextChanged(const std::string& text);
void TeamCompareOptionTextChanged(const std::string& text);
// "View/Print Report": writes the report file and shows it.
void TeamCompareViewPrint();
// "Exit": stores the division choice and the settings.
void TeamCompareExit();

}  // namespace gv

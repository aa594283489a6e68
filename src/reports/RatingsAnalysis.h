#pragma once
// The team ratings analysis "FBTeamRatingsAnalysis" as core state and logic: every team of
// the league rated one offensive or defensive formation at a time from its lineups (unit
// figures, the lineup's real-life totals, the quarterback's passer rating and its star
// players), listed one team a row and sorted by any figure column. The window only paints
// this state and passes the user's clicks in.
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "platform/ControlModel.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"
#include "platform/TouchedTable.h"

namespace gv {

// Some 160 KB of figures and 5,500 texts that only the analysis window fills: the formations
// remember whether they were reached (TouchedTable.h), so a reset of the program copies back
// only those.
template <class T>
using ByDefenseFormation = TouchedOneBased<ByTeam<T>, DefenseFormationCount>;  // [formation][team]
template <class T>
using ByOffenseFormation = TouchedOneBased<ByTeam<T>, OffenseFormationCount>;

struct RatingsAnalysisState {
  bool Loaded = false;  // the window's load step ran (once a run)

  // ---- The analysis (rebuilt at every activation) ----
  int RatingsTeamCount = 0;
  // Team numbers in display order, one list for both grids: a sort on one grid is the
  // starting order of the next sort on the other.
  OneBased<int, MaxTeamNumber> RatingsTeamOrder;
  // Defence by formation 1..16 and team; sums are kept whole, never wrapped to a byte.
  ByDefenseFormation<int> RatingsDefRun, RatingsDefPass, RatingsDefRush;
  ByDefenseFormation<int> RatingsDefInts, RatingsDefSacks, RatingsDefTotal;
  ByDefenseFormation<std::string> RatingsDefStars;
  // Offence by formation 1..13 and team.
  ByOffenseFormation<int> RatingsOffRun, RatingsOffPass, RatingsOffRushes, RatingsOffCatches;
  ByOffenseFormation<double> RatingsOffPasser, RatingsOffRushAvg, RatingsOffCatchAvg;
  ByOffenseFormation<std::string> RatingsOffStars;

  // ---- What the window shows ----
  int OffenseDefenseTabIndex = 0;  // 0 "Offense", 1 "Defense"
  std::vector<std::string> OffTabCaptions, DefTabCaptions;
  int OffTabIndex = 0;  // OFFtab's chosen tab (offensive formation - 1)
  int DefTabIndex = 0;
  // The grids; each one's current column (Col) is the sort key of its next display.
  GridData OFFgrid{1, 9};
  GridData DEFgrid{1, 8};
  bool Busy = false;  // true while an activation gathers (the hourglass)

  // ---- Layout (twips), computed when the window loads ----
  double WindowWidth = 0, WindowHeight = 0;
  double LayoutScaleX = 1, LayoutScaleY = 1;
  ControlModel Form;
};

extern RatingsAnalysisState RatingsAnalysis;

namespace ratingsanalysis {

inline constexpr const char* WindowName = "FBTeamRatingsAnalysis";
inline constexpr const char* WindowCaption = "Team Ratings Analysis";
inline constexpr double DesignWidth = 15000;
inline constexpr double DesignHeight = 8500;
inline constexpr int OffenseTabCount = 12;  // offensive formations 1..12 (no "Blowout")
inline constexpr int DefenseTabCount = 15;  // defensive formations 1..15

// ---- Star players ----
// A defender with overall grade r: "Short (9)   ", "Short (10+)   "; none below 9.
std::string DefensiveStarEntry(const std::string& shortName, int r);
// A blocker with run and pass blocking: listed when their average, rounded half to even, is 9
// or more: "Short (9.5) ", "Short (10+) " above 10.
std::string OffensiveStarEntry(const std::string& shortName, int runBlocking, int passBlocking);

// ---- Gathering ----
// Takes the figures of team n from team slot 1 (lineups built and rated) into the defensive
// or offensive tables.
void TakeDefenseOfSlot(int n);
void TakeOffenseOfSlot(int n);
// The two passes of an activation: every team taking part (included in league reports and
// with a location name) loaded into slot 1 in team-number order, then the first display.
void GatherDefense();
void GatherOffense();

// ---- Display ----
// Sorts RatingsTeamOrder by the grid's current column (descending; ties keep their order;
// the name and star columns leave it), then fills the grid for the formation shown
// (Game.OffenseFormation / Game.DefenseFormation).
void DisplayOffenseAnal();
void DISPLAYDEFENSEANAL();
// The factor the column widths are multiplied by: 1.4 unless the screen is at least 1.6
// times taller than wide (then 1.1).
double ColumnWidthFactor();

// ---- The window's life ----
// The load step (once a run): the window's size for the screen and every control's place.
void Load();
void FitWindow();
// Every opening: both tab rows back to their first tab, then both passes.
void Activate();
// A click on a tab of OFFtab / DEFtab (from 0), on a cell of a grid, or on OffenseDefenseTab.
void ClickOffTab(int tab);
void ClickDefTab(int tab);
void ClickOffGrid(int col);
void ClickDefGrid(int col);
void ClickOffenseDefenseTab(int tab);

}  // namespace ratingsanalysis

}  // namespace gv

#pragma once
// The statistics panels of the roster window's "Stats" tab as plain data: each panel is up to
// ten text grids in the picture box "StatPicture", every row one fixed-pitch line, with a
// one-row totals grid under each. Sizes and places are fractions of the picture box (widths
// and lefts of its width, tops of its height) plus a count of visible rows, so the window only
// scales them. The roster slot of each data row is kept for the grid's click.
#include <array>
#include <string>
#include <vector>

namespace gv {

inline constexpr int RosterStatGridCount = 10;

struct RosterStatGrid {
  bool Visible = false;
  std::vector<std::string> Lines;  // row 0 the header, then one line per listed player
  std::string Totals;              // the totals grid's one line
  bool HasTotals = false;          // the panel gives this grid a totals line
  bool TotalsVisible = false;      // shown (never during a game session)
  int VisibleRowCap = 0;           // rows shown before the grid scrolls
  double Width = 0;                // fraction of the picture box's width
  double Left = 0;                 // fraction of the picture box's width
  double Top = 0;                  // fraction of the picture box's height
  double TopRows = 0;              // and this many heights of a grid row below it
  double LeftTwips = 0;            // a fixed gap added to Left
  int FontSizeStep = 0;            // points from the panel's font size (-1 a point smaller)
  // A grid of cells instead of lines (the injuries list): row 0 the heading, and each
  // column's width as a fraction of the grid's width.
  std::vector<std::vector<std::string>> Cells;
  std::vector<double> ColumnWidths;
  // Rows of the grid, counting the header row, and those in its own height: min(rows, cap).
  int Rows() const;
  int ShownRows() const;
};

struct RosterStatPanelState {
  std::array<RosterStatGrid, RosterStatGridCount + 1> StatGrids{};  // entry 0 unused
  // [grid][row]: the roster slot shown on a data row (row 0 and unknown rows read 0).
  std::array<std::vector<int>, RosterStatGridCount + 1> StatGridRowPlayer{};
  int ShownPanel = -1;  // the StatPictureList index built last, -1 none
};

extern RosterStatPanelState RosterStatPanels;

// Builds the panel chosen in "StatPictureList" for the team in CurrentTeamSlot: picks the
// statistics set, hides every grid, rebuilds the section lists and fills the panel. Nothing
// while the window's load sets the list.
void PrepareRosterStatView();
// A row of "StatPictureList": that panel is chosen and built.
void RosterStatPictureListClick(int row);
void DisplayRosterOffenseStats();
void DisplayRosterDefenseStats();
void DisplayRosterSpecialStats();
// Outside a game session it also clears every rest count, as no play is left to sit out.
void DisplayRosterInjuries();
// The team passer rating of side 1 of the passing totals for the team in CurrentTeamSlot,
// into PlayerSummary.ComputedStatValue.
void ComputeTeamPasserRating();
// The roster slot on row `row` of statistics grid `grid`, 0 when none.
int RosterStatRowPlayer(int grid, int row);
// A click on a row of a statistics grid: the player window opens on the row's player (true),
// or nothing when the row shows no player.
bool RosterStatGridClick(int grid, int row);

}  // namespace gv

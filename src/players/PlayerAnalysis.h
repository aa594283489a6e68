#pragma once
// The player window's "Ratings" page grids (ratings by position, play-result estimates, the
// era figures) and its "Play Results" tables, as plain data the window paints. Every fill is
// a display: it reads the player's records and the game's own rating routines and leaves every
// stored and game value as it found it.
#include <string>

#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

// Design measures of the pages (twips, points): a grid row, the first column of the estimate
// grids, and the font of the "Play Results" tables, whose widths follow it.
inline constexpr int PlayerAnalysisRowHeight = 240;
inline constexpr int PlayerResultFirstColumnWidth = 950;
inline constexpr double PlayerAnalysisFontPoints = 9;

struct PlayerAnalysisState {
  PlayerAnalysisState();
  // "Ratings By Position": the blocking rows and the defensive rows.
  GridData OutOfPositionOffenseGrid{5, 4};
  GridData OutOfPositionDefenseGrid{7, 5};
  // The "Playing Tired" check box of that frame: the ratings shown as for a tired player.
  bool PlayingTired = false;
  // "Play Result Estimates": [0] rushing, [1] receiving, [2] passing.
  GridData PlayResultGrid[3];
  // "Era+ (Average 100)".
  GridData EraRatingsGrid{11, 2};
  // "Play Results": [1] rushing, [2] receiving, [3] passing tables, one text line a row.
  OneBased<GridData, 3> AnalGrid;

  // ---- The window's fit to the screen (set once as it loads) ----
  double FormAspectRatio = 0;        // design width / design height
  double FormWidth = 0, FormHeight = 0;  // twips
  double LayoutScaleX = 1, LayoutScaleY = 1;
  // The statistics grids and the fixed-pitch "Play Results" tables.
  std::string StatGridFontName = "Arial";
  double StatGridFontSize = 9;
  std::string AnalGridFontName = "Courier New";
  double AnalGridFontSize = 9;
};

extern PlayerAnalysisState PlayerAnalysis;

// The click of "Playing Tired": the position grids are filled again.
void PlayingTiredCheckClick(bool ticked);

// One line of a "Play Results" table: the label padded to column 12, then each number right
// in its field.
std::string PlayerAnalysisLine(const std::string& label, const std::string& fields);
// A field of a table: `text` right-justified to `width` (a longer text is kept whole).
std::string PlayerAnalysisField(double value, const char* picture, int width);

// The era year the "Era+" grid reads for a real season year offset.
int PlayerEraGridYear(int seasonYearOffset);

}  // namespace gv

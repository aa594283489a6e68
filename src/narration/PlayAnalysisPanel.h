#pragma once
// The play analysis panel of the game window and the two short summaries of the defence's
// call. After each shown play the panel names both teams and the calls (or formations) that
// met, lists the chances the play had before the snap in `Grid` (by kind of play), shows how
// the defence's call moved them in `ImpactGrid`, and features one player of each side with
// his note and photo.
//
// The panel's texts and colours go to the game window's control model (GameForm); the two
// grids, their sizes and the photo files are kept here, and the window only draws them. The
// values shown are the per-play analysis values the play formulas stored before the snap,
// at index PlayPresentation.ShownPlayNumber.
#include <cstdint>
#include <string>

#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int AnalysisGridRows = 11;  // rows 0..10, the result in row 10
inline constexpr int ImpactGridRows = 5;     // rows 0..4
inline constexpr int AnalysisResultRow = 10;

struct PlayAnalysisPanelState {
  // The analysis grid: label and value, rows 0..10. Its widths are in the grid's
  // column widths (twips).
  GridData Grid{AnalysisGridRows, 2};
  double GridRowHeight = 0;  // twips, every row
  bool GridVisible = true;
  // The defence's impact: label and signed value.
  GridData ImpactGrid{ImpactGridRows, 2};
  double ImpactRowHeight = 0;
  bool ImpactGridVisible = false;
  // The photos of the featured players [1 offence, 2 defence]: the file shown ("" none).
  OneBased<std::string, 2> PhotoPaths;
};
extern PlayAnalysisPanelState PlayAnalysisPanel;

// Empties the analysis grid for a new play: 11 blank rows, column widths 0.55 and 0.44 of
// the grid's width and rows of a 11.4th of its height; hidden under the alternate-reality
// rule.
void PreparePlayAnalysisPanel();
// The two team labels in their home colours, the featured-player labels emptied, and the
// call labels: the kick's call texts, "Extra Point" for a try, or the two formation names.
void ShowPlayCallLabels();
// The defence's call as one line for the play's film record (see the .cpp for its form);
// "Extra Point" for a try.
std::string FilmDefenseLine();
// The same line written into `line`, whose storage is kept.
void WriteFilmDefenseLine(std::string& line);
// Fills the analysis grid by kind of play (with the bad-snap and result rows), the impact
// grid of a run or pass, the featured-player notes and their photos. A pass's touchdown
// chance above its completion chance is lowered to it, and a bad snap marks the play's kind
// as 7; both stored values change.
void FillPlayAnalysisPanel();

// R5: `text` right-aligned in five characters, cut to its last five.
std::string RightFive(const std::string& text);
// The photo file of a player whose ratings name `photoFile` in `folder`: "" when the name
// or the folder is empty, is not a plain file name (a "\", "/", ":" or ".."), has "_" right before the dot
// of its extension, does not end in ".BMP", ".JPG", "JPEG" or ".GIF", or when the file is
// missing or 100 bytes or shorter.
std::string PlayerPhotoPath(const std::string& folder, const std::string& photoFile);

}  // namespace gv

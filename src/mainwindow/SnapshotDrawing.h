#pragma once
// The shared drawing operations of the snapshot panels: placing labels in order, section
// frames, starting and finishing player and team rows, and the section pictures. Used by the
// panel builders only.
#include <string>

#include "mainwindow/SnapshotPanels.h"
#include "platform/Grid.h"

namespace gv {

class SnapshotDrawing {
 public:
  explicit SnapshotDrawing(const SnapshotGeometry& g);

  const SnapshotGeometry& G;
  double W, H;
  double ScratchLeft = 0, ScratchTop = 0;

  // True once a pool ran out: the panel stops drawing.
  bool Full() const;
  // The label at index i (1..1000); a scratch label outside the pool.
  SnapshotLabel& Label(int i);
  SnapshotLabel& Last() { return Label(Count()); }
  int Count() const;

  // Takes the next label: caption, width, alignment, at (left, top). Returns its index, 0 when
  // the pool is full (nothing is placed).
  int Place(const std::string& caption, double left, double top, double width, int alignment);
  // The next label to the right of the last one: left = its left + width - overlap, same top.
  int PlaceRight(const std::string& caption, double width, int alignment, double overlap);
  int PlaceRight(const std::string& caption, double width, int alignment);
  // A heading label in the heading colours (white on black), bold.
  int Heading(const std::string& caption, double left, double top, double width, int alignment);
  int HeadingRight(const std::string& caption, double width, int alignment);
  // Starts a new section: the labels placed from now on belong to it.
  void NewSection() { ++section_; }

  void SetLeaderBorderSTART();
  void SetLeaderBorderSTOP();
  // Row starts: the place, surname and team labels of league player `player`; the place and
  // city labels of team `team`.
  void DisplayOpeningSnapShotPlayerAndTeam(long player);
  void DisplayOpeningSnapshotTeamOnly(int team);
  // Row finishes: links, colours and for row 1 the picture.
  void DisplaySnapShotImageAndColor(long player);
  void DisplayOpeningTeamLogo(int team);

 private:
  // The first label of a row: under the last label placed.
  int PlaceRowStart(const std::string& caption, double width, int alignment);
  void ColourRow(int team);
  SnapshotLabel scratch_;
  int section_ = 0;
};

// Sorts a hidden grid in place on one column, the first row kept where it is; equal cells keep
// the order the previous sort left.
void SnapshotSortGrid(GridData& grid, int col, bool descending);
// Signed-number text: a leading blank for a value that is not negative.
std::string SnapshotSigned(long long value);
// a / b in `pattern`, zero when b is zero.
std::string SnapshotRatio(double a, double b, const char* pattern);
// The team of a player, 0 for a free agent.
int SnapshotPlayerTeam(long player);

}  // namespace gv

#pragma once
// The statistics page of the player window: the fourteen statistics grids and the last-game
// note, drawn as the statistics tab's builder laid them out. The page only shows; the builder
// decides every text, size, place and colour.
#include <QWidget>

#include <array>

#include "players/StatGrids.h"

class QLabel;
class QTableWidget;

namespace gv {

class StatGridsPage : public QWidget {
  Q_OBJECT

 public:
  explicit StatGridsPage(QWidget* parent = nullptr);

  // Shows a built tab: every grid through the grid wrapper at its place (a grid the builder
  // did not move keeps its place), and the note label.
  void ShowStatGrids(const StatGridsResult& result);

  // The grids' font size in points (the row unit follows it).
  double GridFontSize() const { return fontSize_; }
  void SetGridFontSize(double points);

  QTableWidget* Grid(int number) const { return grids_[static_cast<std::size_t>(number)]; }
  QLabel* LastGameMessageLabel() const { return note_; }

 private:
  std::array<QTableWidget*, PlayerStatGridCount> grids_{};
  QLabel* note_ = nullptr;
  double fontSize_ = 8.25;
};

}  // namespace gv

#pragma once
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace gv {

// "Team Match-Up Analysis": a view of reports/MatchUp.h. It is made once a run and only
// hidden afterwards; every opening runs Activate, which starts again from the game's sides
// and formations. The game window's play clock repaints its clock label and hides it.
class FBMATCH : public QDialog {
  Q_OBJECT
 public:
  explicit FBMATCH(QWidget* parent = nullptr);

  void Activate();
  // Paints the state: team, clock, both lists (refilled) and the three grids.
  void Paint();
  void PaintClock();
  void PaintGrids();

 protected:
  void reject() override;

 private:
  QLabel* team_ = nullptr;   // Label9
  QLabel* clock_ = nullptr;  // PlayClockLabel
  QListWidget* offList_ = nullptr;
  QListWidget* defList_ = nullptr;
  QTableWidget* coverGrid_ = nullptr;
  QTableWidget* zoneGrid_ = nullptr;
  QTableWidget* runGrid_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Registers the window with the window opener under "FBMATCH" (no menu opens it).
void RegisterMatchUpWindow();

}  // namespace gv

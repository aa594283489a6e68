#pragma once
#include <QDialog>

class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace gv {

// "Team Ratings Analysis": a view of reports/RatingsAnalysis.h. It is made once a run and
// only hidden afterwards, so its tabs and sort columns survive; every opening runs Activate,
// which gathers every team afresh.
class FBTeamRatingsAnalysis : public QDialog {
  Q_OBJECT
 public:
  explicit FBTeamRatingsAnalysis(QWidget* parent = nullptr);

  void Activate();
  // Paints the state: places, tab captions and choices, both grids.
  void Paint();

 protected:
  void reject() override;

 private:
  void ShowSide();

  QTabWidget* sides_ = nullptr;  // OffenseDefenseTab
  QTabBar* offTabs_ = nullptr;
  QTabBar* defTabs_ = nullptr;
  QTableWidget* offGrid_ = nullptr;
  QTableWidget* defGrid_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool painting_ = false;
};

// Registers the window with the window opener under "FBTeamRatingsAnalysis".
void RegisterTeamRatingsAnalysisWindow();

}  // namespace gv

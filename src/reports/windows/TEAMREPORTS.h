#pragma once
#include <QDialog>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QWidget;

namespace gv {

// The team reports window "TEAMREPORTS": a view of reports/TeamReports.h. It is made once a
// run and hides itself on "E&xit", so its team, tab and choices survive; every showing, and
// every return from the report viewer it opened, runs Activate.
class TEAMREPORTS : public QDialog {
  Q_OBJECT
 public:
  explicit TEAMREPORTS(QWidget* parent = nullptr);
  ~TEAMREPORTS() override;

  void Activate();
  // Paints the state: header, lists, options, tab, text grid and statistics grids.
  void Paint();

 protected:
  void reject() override;

 private:
  void PlaceControls();
  void PlanStatRows();
  void PaintTextGrid();
  void PaintStatGrids();
  void Wheel(int direction);

  QLabel* playoffLabel_ = nullptr;
  QLabel* header_ = nullptr;
  std::vector<QLabel*> logos_;
  QListWidget* teamList_ = nullptr;
  QListWidget* boxList_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QTableWidget* textGrid_ = nullptr;
  QWidget* statPicture_ = nullptr;
  QListWidget* statList_ = nullptr;
  std::vector<QTableWidget*> statGrids_, headerGrids_;  // 1..10 at index i - 1
  QGroupBox* statsFrame_ = nullptr;
  QGroupBox* viewFrame_ = nullptr;
  QGroupBox* customFrame_ = nullptr;
  QRadioButton* real_ = nullptr;
  QRadioButton* replay_ = nullptr;
  QRadioButton* oneTeam_ = nullptr;
  QRadioButton* allTeams_ = nullptr;
  std::vector<QCheckBox*> checks_;  // custom report items 1..11 at index item - 1
  bool drawing_ = false;
};

// Registers the window with the window opener under "TEAMREPORTS" (made at its first showing).
void RegisterTeamReportsWindow();

}  // namespace gv

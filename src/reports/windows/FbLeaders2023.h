#pragma once
#include <QDialog>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;
class QWidget;

namespace gv {

// The leader boards window "FbLeaders2023": a view of the leader boards' state
// (reports/leaders/LeaderBoardState.h). It is made once a run and hides itself on Exit, so
// its lists keep their choices; every showing runs Activate first.
class FbLeaders2023 : public QDialog {
  Q_OBJECT
 public:
  explicit FbLeaders2023(QWidget* parent = nullptr);
  ~FbLeaders2023() override;

  void Activate();
  // Paints the state: the lists' choices, the grids, the pictures and the labels.
  void Paint();
  // A double-click on row `row` of grid g (as the user's double-click does).
  void DoubleClickRow(int grid, int row);

 protected:
  void reject() override;

 private:
  void BuildFrame();
  void PaintGrid(int g);
  void PaintPictures();

  QTabBar* tabs_ = nullptr;
  QWidget* frame_ = nullptr;
  QComboBox* statList_ = nullptr;
  QComboBox* conferenceList_ = nullptr;
  QListWidget* positionList_ = nullptr;
  QListWidget* customReportList_ = nullptr;
  QComboBox* primaryList_ = nullptr;
  QComboBox* secondaryList_ = nullptr;
  QLabel* noGames_ = nullptr;
  QLabel* mainLeaderLabel_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  std::vector<QTableWidget*> grids_;  // 1..20 at index g - 1
  std::vector<QLabel*> images_, names_, teams_;
  std::vector<QFrame*> shapes_;
  bool drawing_ = false;
};

// Registers the window with the window opener under "FbLeaders2023" (made at its first showing).
void RegisterFbLeaders2023();

}  // namespace gv

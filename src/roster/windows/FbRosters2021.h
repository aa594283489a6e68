#pragma once
#include <QDialog>
#include <QLabel>

#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace gv {

// A team label of the board: it reports the button pressed on it.
class TeamBoardLabel : public QLabel {
  Q_OBJECT
 public:
  TeamBoardLabel(int index, QWidget* parent);
 signals:
  void pressed(int index, Qt::MouseButton button, QPoint globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int index_;
};

// The team board "Team Rosters": a view of TeamBoard (roster/TeamBoardState.h). Made once a
// run and hidden, not destroyed, when it closes; every showing runs Activate.
class FbRosters2021 : public QDialog {
  Q_OBJECT
 public:
  explicit FbRosters2021(QWidget* parent = nullptr);
  ~FbRosters2021() override;

  void Activate();
  // Paints the board from its model.
  void Redraw();
  // The "Single Teams" popup (shown by a right press on a team label).
  QMenu* SingleTeamsMenu() const { return singleTeams_; }

 protected:
  void reject() override;

 private:
  void PlaceControls();
  void Press(int index, Qt::MouseButton button, QPoint globalPos);
  void RunMenu(const std::string& menu, const std::string& item);
  void HideThen(void (*command)());

  QMenuBar* menuBar_ = nullptr;
  QMenu* singleTeams_ = nullptr;
  QFrame* frame_ = nullptr;
  std::vector<TeamBoardLabel*> labels_;  // 1..192 at [k - 1]
  std::vector<QLineEdit*> divisionBoxes_;
  QLineEdit* leagueName_ = nullptr;
  QLabel* logos_[2] = {nullptr, nullptr};
  QCheckBox* openingCheck_ = nullptr;
  QCheckBox* openSlotsCheck_ = nullptr;
  QComboBox* recentList_ = nullptr;
  bool drawing_ = false;
  double scaleX_ = 1, scaleY_ = 1;
};

// Registers the window with the window opener under "FbRosters2021".
void RegisterFbRosters2021();

}  // namespace gv

#pragma once
// "Gridvane! ZO Daredizo Draft": the free-agent pool grid with its view, sort and filters, the
// team on the clock and the draft's controls. It draws DraftWindow (draft/DraftWindow.h) and
// hands every user action to its routines; it is left only by "Exit".
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace gv {

class FBdraft : public QDialog {
  Q_OBJECT

 public:
  explicit FBdraft(QWidget* parent = nullptr);
  // Each opening: the window's fit and the draft's set-up.
  // False when the opening is refused (told to the user): the window is then not shown.
  bool Activate();
  // Draws the model.
  void Paint();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // Runs a user action and draws the model afterwards; an action that hides the window
  // closes it.
  template <class Action>
  void Act(Action action);
  void FitToScreen();

  QCheckBox* opening_;
  QComboBox* views_;
  QComboBox* sorts_;
  QLineEdit* search_;
  QLineEdit* realTeam_;
  QLineEdit* college_;
  QLineEdit* firstYear_;
  QLineEdit* lastYear_;
  QCheckBox* combo_;
  QGroupBox* playerFrame_;
  QLabel* positionLabel_;
  QPushButton* draftPlayer_;
  QLabel* teamLabel_;
  QLabel* pickLabel_;
  QLabel* clockHint_ = nullptr;
  QComboBox* viewPicks_;
  QRadioButton* manual_;
  QRadioButton* roundByRound_;
  QGroupBox* pauseFrame_;
  QRadioButton* pause_[3];
  QComboBox* teamList_;
  QPushButton* draftOrder_;
  QPushButton* generalManagers_;
  QPushButton* suggest_;
  QPushButton* continue_;
  QPushButton* deletePartial_;
  QTableWidget* grid_;
  QLabel* available_;
  bool painting_ = false;
};

}  // namespace gv

#pragma once
// The schedule editor SCHEDULEMENU ("Schedule Menu") and the weekday window FBWeekDayChoice
// ("Weekday Choice"): views of the schedule editor's state (season/ScheduleEditor.h).
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QTableWidget;

namespace gv {

class SCHEDULEMENU : public QDialog {
  Q_OBJECT

 public:
  explicit SCHEDULEMENU(QWidget* parent = nullptr);
  // Each time the window becomes active, also on return from a window it opened.
  void Activate();
  // Draws the grids, labels and lists from the editor's state.
  void Redraw();

 protected:
  void reject() override;

 private:
  void FillTeamLists();
  // Runs a command that may open another window; the window is active again afterwards.
  template <class F>
  void RunThenActivate(F f);

  QMenuBar* menus_ = nullptr;
  QTableWidget* skedGrid_ = nullptr;
  QTableWidget* viewGrid_ = nullptr;
  QLabel* weekNumber_ = nullptr;
  QLabel* gameCount_ = nullptr;
  QComboBox* road_ = nullptr;
  QComboBox* home_ = nullptr;
  QComboBox* view_ = nullptr;
  QComboBox* favorite_ = nullptr;
  QLineEdit* weeks_ = nullptr;
  QLineEdit* games_ = nullptr;
  QLineEdit* division_ = nullptr;
  double scaleX_ = 1, scaleY_ = 1;
};

class FBWeekDayChoice : public QDialog {
  Q_OBJECT

 public:
  explicit FBWeekDayChoice(QWidget* parent = nullptr);
  void Activate();

 protected:
  void reject() override;

 private:
  QListWidget* list_ = nullptr;
};

// Registers both windows with the window opener.
void RegisterScheduleWindows();

}  // namespace gv

#pragma once
// "Coach and General Manager Dashboard": one row per team (coach, next game, roster and active
// counts, kind of general manager and coach), the league's two roster limits and the batch
// tools. It draws GmDashboard (draft/GeneralManagerDashboard.h) and hands every user action to
// its routines.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace gv {

class FBGeneralManagerDashboard : public QDialog {
  Q_OBJECT

 public:
  explicit FBGeneralManagerDashboard(QWidget* parent = nullptr);
  // Each opening: the fit, the stored limits and the grid.
  void Activate();
  void Paint();

 private:
  template <class Action>
  void Act(Action action);
  void FitToScreen();

  QTableWidget* grid_;
  QComboBox* rosterLimit_;
  QComboBox* rosterLimitFull_;
  QComboBox* applyRosterTools_;
  QComboBox* applyCoachingTools_;
  QCheckBox* boxes_[11];
  bool loaded_ = false;
  bool painting_ = false;
};

}  // namespace gv

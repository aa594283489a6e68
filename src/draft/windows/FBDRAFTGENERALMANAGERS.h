#pragma once
// "General Managers": per team the kind of general manager and its four draft priorities. It
// draws GeneralManagersWindow (draft/GeneralManagersWindow.h) and hands every user action to
// its routines.
#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollBar;

namespace gv {

class FBDRAFTGENERALMANAGERS : public QDialog {
  Q_OBJECT

 public:
  explicit FBDRAFTGENERALMANAGERS(QWidget* parent = nullptr);
  // Each opening: reads the draft state, lists the teams and shows the first.
  void Activate();
  void Paint();

 private:
  QListWidget* teamList_;
  QGroupBox* frame_;
  QLabel* teamLabel_;
  QRadioButton* options_[2];
  QScrollBar* scrolls_[4];
  QLabel* counts_[4];
};

}  // namespace gv

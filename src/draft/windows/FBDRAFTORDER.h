#pragma once
// "Draft Order": the pick grid (one row per pick slot, one column per round), the team list,
// the round count and style, the tools and the printed grid. It draws DraftOrderWindow
// (draft/DraftOrderWindow.h) and hands every user action to its routines.
#include <QDialog>

class QComboBox;
class QRadioButton;
class QTableWidget;
class QAction;

namespace gv {

class FBDRAFTORDER : public QDialog {
  Q_OBJECT

 public:
  explicit FBDRAFTORDER(QWidget* parent = nullptr);
  // Each opening: reads the draft state and draws.
  void Activate();
  // Draws the model.
  void Paint();

 private:
  QTableWidget* grid_;
  QComboBox* teamList_;
  QComboBox* roundsList_;
  QRadioButton* loop_;
  QRadioButton* standard_;
};

}  // namespace gv

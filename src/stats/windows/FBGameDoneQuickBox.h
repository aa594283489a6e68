#pragma once
// "Game Over!": the short end of a game when the box score is shown at once: both teams in
// their home colours with their scores, and "Ok". A view of GameDone (stats/GameDone.h).
#include <QDialog>

class QLabel;
class QPushButton;

namespace gv {

class FBGameDoneQuickBox : public QDialog {
  Q_OBJECT
 public:
  explicit FBGameDoneQuickBox(QWidget* parent = nullptr);
  void Activate();

 private:
  QLabel* teamLabel_[2];
  QLabel* scoreLabel_[2];
  QPushButton* command1_;
};

}  // namespace gv

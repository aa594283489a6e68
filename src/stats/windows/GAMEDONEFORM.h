#pragma once
// "Game Over": the final score, the box score and play-by-play views, the mail of the box
// score and of the game file, and "E&xit", which closes the game session. A view of
// GameDone (stats/GameDone.h): every click runs the core's handler and redraws from it.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gv {

class GAMEDONEFORM : public QDialog {
  Q_OBJECT
 public:
  explicit GAMEDONEFORM(QWidget* parent = nullptr);
  // Runs the window's activation and draws what it set.
  void Activate();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Redraw();
  void Exit();

  QLabel *label1_, *label2_, *label3_, *label4_;
  QGroupBox *frame1_, *emailFrame_;
  QRadioButton *option1_, *option2_, *option3_;
  QPushButton *command1_, *command2_, *command3_, *command4_;
  QPushButton *sendBoxScoreCommand_, *statisticianCommand_;
  bool leaving_ = false;
};

}  // namespace gv

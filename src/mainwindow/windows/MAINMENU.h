#pragma once
#include <QMainWindow>

class QLabel;

namespace gv {

// The program's main window: the frame every other window is opened from.
class MAINMENU : public QMainWindow {
  Q_OBJECT
 public:
  explicit MAINMENU(QWidget* parent = nullptr);
  // Leaves the program the normal way: the shutdown marker says "Closed".
  void ExitTheProgram();
  // Shows the active league folder.
  void RefreshLeagueCaption();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* leagueLabel_ = nullptr;
  bool finished_ = false;
};

}  // namespace gv

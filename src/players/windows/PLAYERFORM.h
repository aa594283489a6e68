#pragma once
// The player window, a view of PlayerWindow (players/PlayerWindowState.h): it paints the
// model's controls at their places, scaled to the screen, and hands every action to the
// model's routines. "Ok" (and Esc) hide it, keeping it loaded; the title bar's close unloads
// it, so the next opening loads it again.
#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <utility>

class QTabWidget;
class QTableWidget;
class QWidget;

namespace gv {

class StatGridsPage;
class PlayerHistoryPages;

class PLAYERFORM : public QDialog {
  Q_OBJECT
 public:
  explicit PLAYERFORM(QWidget* parent = nullptr);
  void Activate();
  void Redraw();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <class W>
  W* Add(W* widget, const char* name, int index = 0);
  void Act(const std::function<void()>& action);
  void Ok();
  void BuildHeader();
  void BuildPages();
  void BuildCoachPage(QWidget* page);
  void BuildRatingsPage(QWidget* page);
  void ShowAnalysisPages(double scale);
  // The scale the window opens at, and the one its controls are drawn at: no larger than the
  // window's own size allows once the desktop has fitted it to the screen.
  double OpeningScale() const;
  double Scale() const;

  std::map<std::pair<std::string, int>, QWidget*> widgets_;
  QTabWidget* tabs_ = nullptr;
  QTableWidget* ratings_ = nullptr;
  QTableWidget* usage_ = nullptr;
  QTableWidget* positionGrids_[2] = {};
  QTableWidget* eraGrid_ = nullptr;
  QTableWidget* resultGrids_[3] = {};
  QTableWidget* analGrids_[3] = {};
  StatGridsPage* statsPage_ = nullptr;
  PlayerHistoryPages* historyPages_ = nullptr;  // the game-log and history grids
  bool drawing_ = false;
  bool unloading_ = false;
  bool activated_ = false;  // opened once: a resize redraws the controls at the new size
};

// Registers PLAYERFORM with the window opener.
void RegisterPlayerWindow();

}  // namespace gv

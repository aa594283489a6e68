#pragma once
// The scheduled-games window "Gridvane! ZO Daredizo Scheduled Games": a view of the
// scheduled-games state (season/ScheduledGames.h) and of its layout model
// (season/AutoplayLayout.h). It is made once a run and hides itself when it closes.
#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <utility>

class QAction;
class QCheckBox;
class QListWidget;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class QWidget;

namespace gv {

class InputBlock;

class AUTOPLAYSKED : public QDialog {
  Q_OBJECT

 public:
  explicit AUTOPLAYSKED(QWidget* parent = nullptr);
  // Each showing, and each return from a window it opened.
  void Activate();
  // Draws every control from the model and the grids from the state.
  void Paint();
  // The window's two timers: the step timer (1 ms) and the highlight pause's countdown (1 s).
  QTimer* StepTimer() const { return stepTimer_; }
  QTimer* NowPlayingTimer() const { return nowPlayingTimer_; }
  // One tick of each, as its timer gives it.
  void StepTimerTimeout();
  void NowPlayingTimerTimeout();

 protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // The pointer's moves over the game boxes, the command panel, the background and the week
  // display open and close the hover box.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeControl(const std::string& container, const std::string& name, int index);
  void MakeTabs();
  void MakeMenus();
  QWidget* Container(const std::string& name);
  void PaintControl(const std::pair<std::string, int>& key, QWidget& w);
  void MakeNowPlayingFrame(QWidget* frame);
  void PaintNowPlaying();
  // Runs a command of the run, then draws the window or hides it when the run hid it.
  void Act(const std::function<void()>& command);
  // Waits inside a highlight pause of an instant game, running the window's events.
  void WaitWhileHalted();
  // The hover box: its frame, and the pointer watched over the controls that open or close it.
  void MakeMouseBox();

  QWidget* body_ = nullptr;
  QWidget* frame1_ = nullptr;
  // While the computer plays the games, the command panel and the schedule grid take no input
  // yet keep their colours.
  InputBlock* frame1Block_ = nullptr;
  InputBlock* gridBlock_ = nullptr;
  QWidget* outside_ = nullptr;
  QWidget* inside_ = nullptr;
  QWidget* mouseBox_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QTabWidget* standTab_ = nullptr;
  QTabWidget* leaderTab_ = nullptr;
  QWidget* standHolder_ = nullptr;
  QTableWidget* standLists_[2] = {nullptr, nullptr};
  QTableWidget* leaderGrids_[24] = {};
  QWidget* nowPlaying_ = nullptr;
  QAction* instant_ = nullptr;
  QAction* regular_ = nullptr;
  QAction* ticker_ = nullptr;
  std::map<std::pair<std::string, int>, QWidget*> controls_;
  std::map<std::string, QWidget*> liveControls_;
  QTimer* stepTimer_ = nullptr;
  QTimer* nowPlayingTimer_ = nullptr;
  bool painting_ = false;
};

// Registers the window with the window opener under "AUTOPLAYSKED".
void RegisterAutoplaySked();

}  // namespace gv

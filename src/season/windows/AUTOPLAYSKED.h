#pragma once
// The scheduled-games window "Gridvane! ZO Daredizo Scheduled Games": a view of the
// scheduled-games state (season/ScheduledGames.h) and of its layout model
// (season/AutoplayLayout.h). It is made once a run and hides itself when it closes.
#include <QDialog>

#include <map>
#include <string>
#include <utility>

class QAction;
class QCheckBox;
class QListWidget;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace gv {

class AUTOPLAYSKED : public QDialog {
  Q_OBJECT

 public:
  explicit AUTOPLAYSKED(QWidget* parent = nullptr);
  // Each showing, and each return from a window it opened.
  void Activate();
  // Draws every control from the model and the grids from the state.
  void Paint();

 protected:
  void reject() override;

 private:
  void MakeControl(const std::string& container, const std::string& name, int index);
  void MakeTabs();
  void MakeMenus();
  QWidget* Container(const std::string& name);
  void PaintControl(const std::pair<std::string, int>& key, QWidget& w);

  QWidget* body_ = nullptr;
  QWidget* frame1_ = nullptr;
  QWidget* outside_ = nullptr;
  QWidget* inside_ = nullptr;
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
  bool painting_ = false;
};

// Registers the window with the window opener under "AUTOPLAYSKED".
void RegisterAutoplaySked();

}  // namespace gv

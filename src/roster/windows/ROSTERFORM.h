#pragma once
// The team roster window, a view of RosterWindow (roster/RosterWindow.h): it paints the
// model's controls at their laid-out places and hands every click to the model's routines.
// Made once a run and hidden (not destroyed) when it closes; Activate runs at every opening
// and again whenever a window opened from it has closed.
#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;
class QTabBar;
class QTableWidget;
class QWidget;

namespace gv {

class RosterStatDrawing;

class ROSTERFORM : public QDialog {
  Q_OBJECT
 public:
  explicit ROSTERFORM(QWidget* parent = nullptr);
  ~ROSTERFORM() override;
  // Load (first showing of an opening) and activation.
  void Activate();
  void Redraw();

 protected:
  void reject() override;  // Esc and the title bar's close do what "Ok" does
  void hideEvent(QHideEvent* event) override;

 private:
  template <class W>
  W* Add(W* widget, const char* name, int index = 0);
  QWidget* Find(const char* name, int index = 0) const;
  // Runs a user's action, then the activation when it opened a window, then the redraw.
  void Act(const std::function<void()>& action);
  void Leave();
  void BuildMenus();
  void BuildControls();

  std::map<std::pair<std::string, int>, QWidget*> widgets_;
  std::map<std::string, QAction*> menuItems_;
  QMenuBar* menuBar_ = nullptr;
  QMenu* playerMenu_ = nullptr;
  QWidget* client_ = nullptr;
  // The statistics and history views and the photo row.
  std::unique_ptr<RosterStatDrawing> statDrawing_;
  // Keeps the roster grid's header row as wide as the grid's view and scrolled with it.
  std::function<void()> followHeader_;
  bool drawing_ = false;
  bool leaving_ = false;
};

// Registers ROSTERFORM with the window opener.
void RegisterRosterWindow();

}  // namespace gv

#pragma once
#include <QDialog>

#include <map>
#include <string>
#include <utility>

class QCheckBox;
class QListWidget;
class QTabWidget;
class QTableWidget;

namespace gv {

struct ScoutWindowState;

// A scouting window: two tabs ("Offense", "Defense"), each with four filter lists and a result
// grid, and the "Include Blowout Plays" box. A view of its state in reports/ScoutingWindows.h;
// made once per run and hidden when it closes.
class ScoutDialog : public QDialog {
  Q_OBJECT
 public:
  ScoutDialog(ScoutWindowState& state, const char* name, QWidget* parent);

  // Every showing, and the return from the report window.
  void Activate();
  // Paints the state: caption, lists, check box, tab and grids.
  void Paint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  QWidget* AddButton(const char* name, const char* caption);
  ScoutWindowState& state_;

 private:
  void Place();

  // Widgets by their control name and index.
  std::map<std::pair<std::string, int>, QWidget*> widgets_;
  QTabWidget* tabs_ = nullptr;
  QTableWidget* offGrid_ = nullptr;
  QTableWidget* defGrid_ = nullptr;
  QListWidget* lists_[4][2] = {};
  QCheckBox* blowout_ = nullptr;
  bool painting_ = false;
};

// "<location> Scouting Report": the team in League.CurrentTeamSlot, with "View/Print" and "Exit".
class FBScout : public ScoutDialog {
  Q_OBJECT
 public:
  explicit FBScout(QWidget* parent = nullptr);
};

// "League Scouting Report": every team's logs, with "Ok".
class FBLeagueScoutingReport : public ScoutDialog {
  Q_OBJECT
 public:
  explicit FBLeagueScoutingReport(QWidget* parent = nullptr);
};

void RegisterScoutingWindows();

}  // namespace gv

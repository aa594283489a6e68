#pragma once
// The edit-roster window ("Edit Roster"), a view of EditRoster (roster/EditRosterGrid.h): the
// grid of one kind of player data, the seven kind tabs, the two labels, the text box laid
// over the edited cell, "&Save Changes" and "&Cancel". Made once a run and hidden when it
// closes, so its tab stays until the next opening.
#include <QDialog>

class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;

namespace gv {

class FBEDITGRID : public QDialog {
  Q_OBJECT
 public:
  explicit FBEDITGRID(QWidget* parent = nullptr);
  void Activate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Redraw();
  void PlaceText();
  QTableWidget* grid_ = nullptr;
  QLineEdit* text_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QLabel* rosterLabel_ = nullptr;
  QLabel* editLabel_ = nullptr;
  bool drawing_ = false;
};

void RegisterEditRosterWindow();

}  // namespace gv

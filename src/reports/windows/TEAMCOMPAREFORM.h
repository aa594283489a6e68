#pragma once
#include <QDialog>

#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace gv {

class GridData;

// "Team Comparison Charts": a view of the team comparison's state (reports/TeamCompare.h).
// Every showing lays the window out anew and reloads the teams; "Exit" stores the division
// choice, the close box leaves it.
class TEAMCOMPAREFORM : public QDialog {
  Q_OBJECT
 public:
  explicit TEAMCOMPAREFORM(QWidget* parent = nullptr);

  // Every showing, and the return from the report window.
  void Activate();
  // Paints the state: grids, lists, labels and choices.
  void Paint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();
  void GridClicked(GridData& grid, int row, int col);

  std::map<std::string, QWidget*> widgets_;
  QTableWidget* offGrid_ = nullptr;
  QTableWidget* defGrid_ = nullptr;
  QTableWidget* speGrid_ = nullptr;
  QTableWidget* offLine_ = nullptr;
  QTableWidget* defLine_ = nullptr;
  QTableWidget* speLine_ = nullptr;
  QListWidget* offList_ = nullptr;
  QListWidget* defList_ = nullptr;
  QListWidget* divisions_ = nullptr;
  QRadioButton* options_[3] = {nullptr, nullptr, nullptr};
  QLineEdit* mainText_ = nullptr;
  QLineEdit* optionText_ = nullptr;
  QLabel* chartLabel_ = nullptr;
  QLabel* playoffLabel_ = nullptr;
  QLabel* offLabel_ = nullptr;
  QLabel* defLabel_ = nullptr;
  bool painting_ = false;
};

void RegisterTeamCompareWindow();

}  // namespace gv

#pragma once
// The windows that create, delete, move and import teams: views of the team-changes values
// of TeamBoard (roster/TeamChanges.h). Each is made once a run, hides itself when done, and
// runs Activate at every opening.
#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace gv {

// "Create New Teams": per division its caption, a choice of how many teams to create and
// its current teams.
class fBCreateNewTeams2021 : public QDialog {
  Q_OBJECT
 public:
  explicit fBCreateNewTeams2021(QWidget* parent = nullptr);
  void Activate();
  void CreateTeams();
  void Exit();

 protected:
  void reject() override;

 private:
  void Redraw();
  std::vector<QLabel*> divLabels_;
  std::vector<QComboBox*> createLists_;
  std::vector<QLabel*> currentTeams_;
  bool drawing_ = false;
};

// "Delete Teams": the teams that have not played, to select and delete.
class FbDeleteTeams2021 : public QDialog {
  Q_OBJECT
 public:
  explicit FbDeleteTeams2021(QWidget* parent = nullptr);
  void Activate();
  void DeleteSelected();
  void SelectAll(bool selected);
  void Exit();

 protected:
  void reject() override;

 private:
  void Redraw();
  QListWidget* teamList_ = nullptr;
  bool drawing_ = false;
};

// "Move Teams": all 192 numbers; a press on a team's line and a release over a free line
// move the team there.
class FbMoveTeams2021 : public QDialog {
  Q_OBJECT
 public:
  explicit FbMoveTeams2021(QWidget* parent = nullptr);
  void Activate();
  // The gesture on the lines: the press on row `pressRow` and the release on `releaseRow`
  // (0-based list rows; -1 off the list).
  void Press(int row);
  void Release(int row);
  void Exit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void Redraw();
  QListWidget* teamList_ = nullptr;
};

// "Import Teams": the teams of a browsed league folder, copied into free numbers.
class FbImportTeams2021 : public QDialog {
  Q_OBJECT
 public:
  explicit FbImportTeams2021(QWidget* parent = nullptr);
  void Activate();
  void Import();
  void SelectAll(bool selected);
  void Exit();

 protected:
  void reject() override;

 private:
  void Redraw();
  QListWidget* dir1_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QLabel* label_ = nullptr;
  bool drawing_ = false;
};

// "Import Team": one team of a browsed league folder into the number the caller chose.
class IMPORTTEAMFORM : public QDialog {
  Q_OBJECT
 public:
  explicit IMPORTTEAMFORM(QWidget* parent = nullptr);
  void Activate();
  void Import();
  void Cancel();

 protected:
  void reject() override;

 private:
  void Redraw();
  QComboBox* drive1_ = nullptr;
  QListWidget* dir1_ = nullptr;
  QListWidget* teamList_ = nullptr;
  bool drawing_ = false;
};

// Registers the five windows with the window opener under their names.
void RegisterTeamChangeWindows();

}  // namespace gv

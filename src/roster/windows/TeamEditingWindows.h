#pragma once
// The team editing windows: the single-team window (moving a team, trading a player), the
// organize-teams window, the team graphics window, the stadium editor, the colour import and
// the team-data check. Each is a view of its block of TeamEditing (roster/TeamEditingState.h),
// made once a run, hidden (not destroyed) when done, and runs Activate at every opening.
#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QScrollBar;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QWidget;
class QFrame;

namespace gv {

// "ONETEAM": a location by division, to move a team there or trade a player to it.
class ONETEAM : public QDialog {
  Q_OBJECT
 public:
  explicit ONETEAM(QWidget* parent = nullptr);
  void Activate();
  void Command();

 private:
  void Redraw();
  QListWidget* divList_ = nullptr;
  QListWidget* locList_ = nullptr;
  QLabel* label3_ = nullptr;
  QWidget* tradeButton_ = nullptr;
  bool drawing_ = false;
};

// "TEAMMENU" ("Organize Teams and Rosters"): the locations in nine grids over two tabs.
class TEAMMENU : public QDialog {
  Q_OBJECT
 public:
  explicit TEAMMENU(QWidget* parent = nullptr);
  void Activate();
  void Exit();
  QTableWidget* Grid(int g) const { return grids_[static_cast<std::size_t>(g - 1)]; }
  QLineEdit* DivisionBox(int d) const { return divBoxes_[static_cast<std::size_t>(d - 1)]; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Redraw();
  void RedrawPanel();
  void Act(void (*action)());
  std::vector<QTableWidget*> grids_;
  std::vector<QLineEdit*> divBoxes_;
  QTabBar* tabs_ = nullptr;
  QLineEdit* leagueLabel_ = nullptr;
  QLabel* dirLabel_ = nullptr;
  QFrame* teamFrame_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* nicknameLabel_ = nullptr;
  QLabel* coachLabel_ = nullptr;
  QLabel* recordLabel_ = nullptr;
  QLabel* logoImage_ = nullptr;
  bool drawing_ = false;
};

// "FbModifyTeamLogos" ("Modify Team Graphics"): seven tabs of file lists and pictures.
class FbModifyTeamLogos : public QDialog {
  Q_OBJECT
 public:
  explicit FbModifyTeamLogos(QWidget* parent = nullptr);
  void Activate();
  void Ok();

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Redraw();
  void Act(void (*action)());
  QListWidget* teamList_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::vector<QListWidget*> lists_;  // by GraphicsList - 1
  std::vector<QLabel*> pictures_;    // by GraphicsList - 1 (none for the song)
  QLabel* logoName_ = nullptr;
  QLabel* fightSong_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  bool drawing_ = false;
};

// "PARKFORM" ("Park Form"): the stadium table.
class PARKFORM : public QDialog {
  Q_OBJECT
 public:
  explicit PARKFORM(QWidget* parent = nullptr);
  void Activate();
  QScrollBar* Bar(int k) const { return bars_[static_cast<std::size_t>(k)]; }

 protected:
  void reject() override;

 private:
  void Redraw();
  void LeaveEdits();
  QListWidget* parkList_ = nullptr;
  QComboBox* surfaceList_ = nullptr;
  QLineEdit* stadiumText_ = nullptr;
  QLineEdit* cityText_ = nullptr;
  std::vector<QScrollBar*> bars_;  // wind, precipitation, advantage, Aug .. Jan
  std::vector<QLabel*> barLabels_;
  bool drawing_ = false;
};

// "FbImportTeamColorsNicknamesLogos": a league folder to copy presentation data from.
class FbImportTeamColorsNicknamesLogos : public QDialog {
  Q_OBJECT
 public:
  explicit FbImportTeamColorsNicknamesLogos(QWidget* parent = nullptr);
  void Activate();

 private:
  void Redraw();
  QListWidget* dir1_ = nullptr;
  QLabel* currentLeague_ = nullptr;
  QLabel* folderLabel_ = nullptr;
};

// "FbVerifyTeamDataForm" ("Verify Team Data"): the game's two teams against a folder.
class FbVerifyTeamDataForm : public QDialog {
  Q_OBJECT
 public:
  explicit FbVerifyTeamDataForm(QWidget* parent = nullptr);
  void Activate();

 private:
  void Redraw();
  QListWidget* dir1_ = nullptr;
  QLabel* verifyLabel_ = nullptr;
  QLabel* folderLabel_ = nullptr;
};

// Registers the six windows with the window opener under their names.
void RegisterTeamEditingWindows();

}  // namespace gv

#pragma once
// The encyclopedia windows: FBENCYCLOPEDIA ("Gridvane! ZO Daredizo Encyclopedia") and the
// windows of its Tools and Edit menus. Each is a view of the Encyclopedia state
// (history/EncyclopediaState.h): it writes the user's choices there, calls the routine of the
// event and draws the state again.
#include <QDialog>

#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTabBar;
class QTableWidget;

namespace gv {

class FBENCYCLOPEDIA : public QDialog {
  Q_OBJECT
 public:
  explicit FBENCYCLOPEDIA(QWidget* parent = nullptr);

  // Every showing, and the return from a window of the menus.
  void Activate();
  // Draws the state: lists, boxes, grids and labels.
  void Redraw();
  // Sizes the window for the screen (a share of it, the controls laid out inside).
  void ResizeFbEncyclopedia();

  // The menu entries (also reachable by their object names in the menus).
  void AddToEncyclopedia();
  void DeleteFoundRecordsMenu();
  void DeleteYearMenu();
  void EraseEncyclopediaMenu();
  void RebuildCareersMenu();
  void EditTeamAbbreviationsMenu();
  void EditPlayerNamesMenu();
  void EditEncyclopediaNamesMenu();

 private:
  void Build();
  // Copies what the user typed into the search state.
  void ReadFilters();
  // Runs a command with the window's commands disabled until it ends.
  template <class F>
  void Guarded(F&& command);
  void SetCommandsEnabled(bool enabled);
  void OpenChild(const char* name);

  QMenuBar* menu_ = nullptr;
  QTabBar* encTab_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QWidget* canvas_ = nullptr;
  QWidget* recordPages_[3] = {};
  QTableWidget* grid_ = nullptr;
  QTableWidget* recordGrids_[7] = {};
  QComboBox* reportList_ = nullptr;
  QComboBox* teamReportList_ = nullptr;
  QComboBox* zlist_ = nullptr;
  QComboBox* seasonCareerList_ = nullptr;
  QComboBox* seasonsIncludedList_ = nullptr;
  QComboBox* encyclopediaList_ = nullptr;
  QComboBox* maxRecordList_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* csv_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* clear_ = nullptr;
  QCheckBox* openingCheck_ = nullptr;
  QCheckBox* ageCheck_ = nullptr;
  QCheckBox* positionCheck_ = nullptr;
  QCheckBox* durabilityCheck_ = nullptr;
  QCheckBox* fumbleCheck_ = nullptr;
  QCheckBox* comboSearchCheck_ = nullptr;
  QLineEdit* nameText_ = nullptr;
  QLineEdit* abbrevText_[7] = {};
  QLineEdit* poText_ = nullptr;
  QLineEdit* pdText_ = nullptr;
  QLineEdit* psText_ = nullptr;
  QLineEdit* firstYearText_ = nullptr;
  QLineEdit* lastYearText_ = nullptr;
  QLineEdit* minimums_[17] = {};
  QLabel* matchesLabel_ = nullptr;
  bool drawing_ = false;
  bool busy_ = false;
};

class ADDENCYCLOPEDIA : public QDialog {
  Q_OBJECT
 public:
  explicit ADDENCYCLOPEDIA(QWidget* parent = nullptr);
  void Activate();
  void Redraw();
  void AddData();

 private:
  QLineEdit* dir1_ = nullptr;
  QListWidget* folderList_ = nullptr;
  QListWidget* includedList_ = nullptr;
  QCheckBox* playerDataCheck_ = nullptr;
  QCheckBox* teamDataCheck_ = nullptr;
  QCheckBox* deleteCheck_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  bool drawing_ = false;
};

class FBEncyclopediaDeleteYear : public QDialog {
  Q_OBJECT
 public:
  explicit FBEncyclopediaDeleteYear(QWidget* parent = nullptr);
  void Activate() {}

 private:
  QLineEdit* yearText_ = nullptr;
  QPushButton* deleteCommand_ = nullptr;
};

class FbEditEncyclopediaPlayerNames : public QDialog {
  Q_OBJECT
 public:
  explicit FbEditEncyclopediaPlayerNames(QWidget* parent = nullptr);
  void Activate() {}

 private:
  QLineEdit* first_[2] = {};
  QLineEdit* last_[2] = {};
};

class FbEditEncyclopediaTeamAbbreviations : public QDialog {
  Q_OBJECT
 public:
  explicit FbEditEncyclopediaTeamAbbreviations(QWidget* parent = nullptr);
  void Activate() {}

 private:
  QLineEdit* oldText_ = nullptr;
  QLineEdit* newText_ = nullptr;
  QLineEdit* firstYearText_ = nullptr;
  QLineEdit* lastYearText_ = nullptr;
};

class FbEncEditNames : public QDialog {
  Q_OBJECT
 public:
  explicit FbEncEditNames(QWidget* parent = nullptr);
  void Activate();

 private:
  QLineEdit* encText_[51] = {};
};

// Registers the six windows with the window opener under their names.
void RegisterEncyclopediaWindows();

}  // namespace gv

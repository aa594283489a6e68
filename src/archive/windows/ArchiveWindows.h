#pragma once
// The windows of the game archive's searches and reports: FbBoxSearch ("Box Search"),
// FBGAMELOG ("Game Logs"), FbGameRecaps ("Game Recaps") and BIGGAMEFORM ("Big Game Chart").
// Each is a view of its core state (archive/BoxSearch.h, GameLogs.h, GameRecaps.h,
// BigGameChart.h): it writes the user's choices there, calls the routine and draws again.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabBar;
class QTableWidget;

namespace gv {

class FbBoxSearch : public QDialog {
  Q_OBJECT
 public:
  explicit FbBoxSearch(QWidget* parent = nullptr);
  void Activate();
  void Redraw();

 private:
  void ReadBoxes();
  QLineEdit* boxes_[57] = {};
  QComboBox* viewList_ = nullptr;
  QTableWidget* headerGrid_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* status_ = nullptr;
};

class FBGAMELOG : public QDialog {
  Q_OBJECT
 public:
  explicit FBGAMELOG(QWidget* parent = nullptr);
  void Activate();
  void Redraw();

 private:
  QListWidget* teamList_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QTableWidget* logGrid_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  bool drawing_ = false;
};

class FbGameRecaps : public QDialog {
  Q_OBJECT
 public:
  explicit FbGameRecaps(QWidget* parent = nullptr);
  void Activate();
  void Redraw();

 private:
  void ReadSelection();
  QComboBox* teamList_ = nullptr;
  QListWidget* boxList_ = nullptr;
  QCheckBox* scoringPlays_ = nullptr;
  QCheckBox* statLeaders_ = nullptr;
  QComboBox* fileType_ = nullptr;
  QLineEdit* recapText_ = nullptr;
  QLabel* fileExt_ = nullptr;
  bool drawing_ = false;
};

class BIGGAMEFORM : public QDialog {
  Q_OBJECT
 public:
  explicit BIGGAMEFORM(QWidget* parent = nullptr);
  void Activate();

 private:
  QRadioButton* options_[8] = {};
  QLineEdit* text1_ = nullptr;
  QLabel* image1_ = nullptr;
};

// Registers the four windows with the window opener.
void RegisterArchiveWindows();

}  // namespace gv

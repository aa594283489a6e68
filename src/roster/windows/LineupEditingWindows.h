#pragma once
// The lineup editing windows, views of LineupWindows (roster/LineupWindows.h): the lineups
// window, the usage window, the quick sub, the game-day list, the starting quarterbacks and
// the flex formations. Each is made once a run, hidden (not destroyed) when it closes, and
// runs Activate at every opening and whenever a window it opened has closed.
#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace gv {

class FBLineup : public QDialog {
  Q_OBJECT
 public:
  explicit FBLineup(QWidget* parent = nullptr);
  void Activate();
  void Redraw();
  // Design size in twips and the share of the screen height it takes.
  static constexpr double DesignWidth = 13500, DesignHeight = 9000, SizeFactor = 0.8;

 private:
  QTabBar* tabs_ = nullptr;
  QListWidget* platoonList_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QTableWidget* subGrid_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* logo_ = nullptr;
  bool drawing_ = false;
};

class USAGEFORM : public QDialog {
  Q_OBJECT
 public:
  explicit USAGEFORM(QWidget* parent = nullptr);
  void Activate();
  void Redraw();

 private:
  QListWidget* playerList_ = nullptr;
  std::array<QCheckBox*, 15> checks_{};
  std::array<QComboBox*, 4> lists_{};
  std::array<QLineEdit*, 4> targets_{};
  QLineEdit* passText_ = nullptr;
  QLineEdit* injuryText_ = nullptr;
  QLineEdit* contractText_ = nullptr;
  QLabel* offenseLineups_ = nullptr;
  QLabel* defenseLineups_ = nullptr;
  QLabel* offenseDepth_ = nullptr;
  QLabel* defenseDepth_ = nullptr;
  std::array<QLabel*, 2> blockLabels_{};
  bool drawing_ = false;
};

class FbQuickSub2020 : public QDialog {
  Q_OBJECT
 public:
  explicit FbQuickSub2020(QWidget* parent = nullptr);
  void Activate();
  void Redraw();

 private:
  QTableWidget* header_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* playerImage_ = nullptr;
  QComboBox* statsList_ = nullptr;
  QCheckBox* globalCheck_ = nullptr;
  bool drawing_ = false;
};

class FBScheduledGamesOff : public QDialog {
  Q_OBJECT
 public:
  explicit FBScheduledGamesOff(QWidget* parent = nullptr);
  void Activate();
  void Redraw();
  static constexpr double DesignWidth = 15000, DesignHeight = 9000, SizeFactor = 0.9;

 private:
  QTableWidget* grid_ = nullptr;
  QTableWidget* totals_ = nullptr;
  QCheckBox* useList_ = nullptr;
  QCheckBox* computerGm_ = nullptr;
  std::vector<QAction*> menuItems_;
  bool drawing_ = false;
};

class FbStartingQuarterbacks : public QDialog {
  Q_OBJECT
 public:
  explicit FbStartingQuarterbacks(QWidget* parent = nullptr);
  void Activate();
  void Redraw();
  static constexpr double DesignWidth = 10500, DesignHeight = 6000, SizeFactor = 0.8;

 private:
  std::array<QLabel*, 20> gameLabels_{};
  std::array<QComboBox*, 20> lists_{};
  QCheckBox* useChart_ = nullptr;
  QLabel* warning_ = nullptr;
  bool drawing_ = false;
};

class FbFlexLineups : public QDialog {
  Q_OBJECT
 public:
  explicit FbFlexLineups(QWidget* parent = nullptr);
  void Activate();
  void Redraw();
  static constexpr double DesignWidth = 9000, DesignHeight = 6000, SizeFactor = 0.65;

 private:
  std::array<QComboBox*, 2> offense_{};
  std::array<QComboBox*, 2> defense_{};
  QCheckBox* rotateOffense_ = nullptr;
  QCheckBox* rotateDefense_ = nullptr;
  bool drawing_ = false;
};

// Registers the six windows with the window opener under their names.
void RegisterLineupEditingWindows();

}  // namespace gv

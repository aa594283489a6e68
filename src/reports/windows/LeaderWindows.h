#pragma once
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;

namespace gv {

// "Gridvane Key": the symbol key grid (reports/SymbolKey.h), "File" > "Print" and "Exit".
// The grid is filled once per window object; "Exit" hides the window.
class FbAboutKEY : public QDialog {
  Q_OBJECT
 public:
  explicit FbAboutKEY(QWidget* parent = nullptr);
  ~FbAboutKEY() override;
  void Activate();
  void Print();

 private:
  QTableWidget* grid_ = nullptr;
};

// "Select Divisions To Be Included In Awards Report": the eighteen division boxes stacked 30
// twips apart, "Select All", "Clear All" and "Continue". Closing it by the title bar leaves
// the answer at 7, so no report is made.
class FbValidAwards : public QDialog {
  Q_OBJECT
 public:
  explicit FbValidAwards(QWidget* parent = nullptr);
  void Activate();

 private:
  std::array<QCheckBox*, 18> boxes_{};
};

// "Gridvane! ZO Daredizo League Leaders": a view of the classic leaders (reports/leaders/
// ClassicLeaders.h). Loading it runs the load step once; every showing runs Activate.
class LEADERFORM : public QDialog {
  Q_OBJECT
 public:
  explicit LEADERFORM(QWidget* parent = nullptr);
  // The window's activation (also after the report viewer closes).
  void Activate();
  // Draws the core's view: labels, lists and boxes.
  void Redraw();
  // Closing by the title bar or Esc does what "Exit" does.
  void reject() override;

 private:
  void FillLists();
  void ReadChecks();
  QTabBar* tabs_ = nullptr;
  QWidget* picture_ = nullptr;
  std::array<QLabel*, 36> mainLabels_{};
  std::array<QLabel*, 84> secLabels_{};
  std::array<QCheckBox*, 14> checks_{};
  QComboBox* primary_ = nullptr;
  QComboBox* secondary_ = nullptr;
  QComboBox* viewPrimary_ = nullptr;
  QComboBox* viewSecondary_ = nullptr;
  QComboBox* conference_ = nullptr;
  QComboBox* statKind_ = nullptr;
  QComboBox* highlightList_ = nullptr;
  QLineEdit* highlightText_ = nullptr;
};

// Registers "FbAboutKEY", "FbValidAwards" and "LEADERFORM" with the window opener.
void RegisterLeaderWindows();

}  // namespace gv

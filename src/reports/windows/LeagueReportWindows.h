#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace gv {

// "Gridvane! ZO Daredizo Week Reports": the played weeks; a double click writes and shows the
// week's report. The fifteen minimum boxes edit the core's WeekReports.Minimums.
class FBWEEKREPORTS : public QDialog {
  Q_OBJECT
 public:
  explicit FBWEEKREPORTS(QWidget* parent = nullptr);
  void Activate();

 private:
  void ShowBoxes();
  QListWidget* weeks_ = nullptr;
  QLineEdit* boxes_[15] = {};
};

// "Quick League Report": the sections to include, the list of played games and "Build Report".
class FbQuickLeagueReport : public QDialog {
  Q_OBJECT
 public:
  explicit FbQuickLeagueReport(QWidget* parent = nullptr);
  void Activate();

 private:
  QListWidget* games_ = nullptr;
  QCheckBox* sections_[6] = {};
};

// "Create League Website": the pages to include and "&Build Website".
class FBCREATEWEBSITE : public QDialog {
  Q_OBJECT
 public:
  explicit FBCREATEWEBSITE(QWidget* parent = nullptr);
  void Activate();

 private:
  QCheckBox* compare_ = nullptr;
  QCheckBox* leaders_ = nullptr;
  QCheckBox* teamPages_ = nullptr;
  QComboBox* games_ = nullptr;
  QComboBox* sked_ = nullptr;
};

// Registers the three windows with the window opener under their names.
void RegisterLeagueReportWindows();

}  // namespace gv

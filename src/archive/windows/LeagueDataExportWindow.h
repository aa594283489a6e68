#pragma once
// "Export League Data" (FbExportLeagueData): the team (or the whole league), the file name
// and the statistics set of the league data export of archive/LeagueDataExport.h.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace gv {

class FbExportLeagueData : public QDialog {
  Q_OBJECT

 public:
  explicit FbExportLeagueData(QWidget* parent = nullptr);
  void Activate();

 private:
  QListWidget* teams_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* set_ = nullptr;
};

void RegisterLeagueDataExportWindow();

}  // namespace gv

#pragma once
// Two season windows: the playoff picture FbPlayoffPicture ("Playoff Picture"), a view of
// season/PlayoffPicture.h, and the schedule import FBImportCSVSchedule ("Import CSV
// Schedule"), whose Import runs season/ScheduleImport.h on the file chosen in its lists.
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace gv {

class FbPlayoffPicture : public QDialog {
  Q_OBJECT

 public:
  explicit FbPlayoffPicture(QWidget* parent = nullptr);
  // Every opening: the four grids are filled afresh.
  void Activate();

 private:
  QTableWidget* divisionGrid_[2] = {};
  QTableWidget* wildCardGrid_[2] = {};
};

class FBImportCSVSchedule : public QDialog {
  Q_OBJECT

 public:
  explicit FBImportCSVSchedule(QWidget* parent = nullptr);
  // Every opening: the folder list shows the league folder.
  void Activate();
  // The drive list's change: the folder list moves to the drive, or (a drive that cannot be
  // read) a beep and the program folder's drive again.
  void ChangeDrive(const QString& drive);
  // The folder list moves to `folder` and the file list shows its files.
  void ShowFolder(const std::string& folder);

 private:
  QComboBox* drive_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* folders_ = nullptr;
  QListWidget* files_ = nullptr;
};

void RegisterPlayoffPictureAndImportWindows();

}  // namespace gv

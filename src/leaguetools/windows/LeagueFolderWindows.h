#pragma once
// The small windows that look after whole league folders: the backup (BACKUPLEAGUEFORM,
// shown modeless), the copy (FBCOPYDATABASE), the deletion of season folders
// (FbDeleteLeagueFolder) and the blank league (BLANKLEAGUE). Each gathers the user's choice
// and hands it to leaguetools/LeagueFolders.h, which checks, asks and reports.
#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace gv {

// A folder list: the folder shown, its subfolders, "[..]" to go up; a double click opens one.
class DriveFolderList : public QWidget {
  Q_OBJECT

 public:
  explicit DriveFolderList(QWidget* parent = nullptr);
  // Shows a folder (a program path, no final backslash needed).
  void SetPath(const std::string& folder);
  const std::string& Path() const { return path_; }
  // The highlighted subfolder's path, or the folder shown when none is highlighted.
  std::string ChosenPath() const;
  void Place(double left, double top, double width, double height, double scaleX, double scaleY);

 private:
  void Open(int row);
  // The path over the list, and the list under it.
  void LayOut();
  QLabel* label_ = nullptr;
  QListWidget* list_ = nullptr;
  int line_ = 20;
  std::string path_;
};

class BACKUPLEAGUEFORM : public QDialog {
  Q_OBJECT

 public:
  explicit BACKUPLEAGUEFORM(QWidget* parent = nullptr);
  void Activate();

 private:
  QComboBox* drive_ = nullptr;
  DriveFolderList* folders_ = nullptr;
  QLabel* wait_ = nullptr;
};

class FBCOPYDATABASE : public QDialog {
  Q_OBJECT

 public:
  explicit FBCOPYDATABASE(QWidget* parent = nullptr);
  void Activate();

 private:
  QLabel* current_ = nullptr;
  QLineEdit* target_ = nullptr;
};

class FbDeleteLeagueFolder : public QDialog {
  Q_OBJECT

 public:
  explicit FbDeleteLeagueFolder(QWidget* parent = nullptr);
  void Activate();

 private:
  DriveFolderList* folders_ = nullptr;
};

class BLANKLEAGUE : public QDialog {
  Q_OBJECT

 public:
  explicit BLANKLEAGUE(QWidget* parent = nullptr);
  void Activate();

 private:
  QLabel* where_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* year_ = nullptr;
  QComboBox* names_ = nullptr;
  QComboBox* divisions_ = nullptr;
  QComboBox* teams_ = nullptr;
};

// Registers the four windows with the opener.
void RegisterLeagueFolderWindows();

}  // namespace gv

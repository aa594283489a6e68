/*
 * Declares six QDialog classes of one shape: a constructor with an optional parent, a public
 * Activate, and private helpers that work on the child widgets. The widgets are held as plain
 * pointers to classes declared only by name, so a source that creates or calls one must include
 * its full header. The notebook and the season installation also override reject, which puts their
 * own step into the path by which a dialog is dismissed.
 */
#pragma once
// The league notebook, the MOD tools, the two user image pack windows, the season
// installation and the league zipping window. Each is a view: it hands the user's acts to the
// core routines (leaguetools/LeagueNotebook.h, TeamMods.h, LeagueZip.h, SeasonInstall.h) and
// shows what they leave.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTextEdit;

namespace gv {

class FolderList;

class FBLEAGUENOTEBOOK : public QDialog {
  Q_OBJECT

 public:
  explicit FBLEAGUENOTEBOOK(QWidget* parent = nullptr);
  void Activate();

 protected:
  // QDialog sends the Escape key and the title bar's close button through reject, so an override
  // here covers those ways out too.
  void reject() override;

 private:
  void TakeBox();
  void ShowBox();
  // The pointers have no initializer, so the constructor must set them before any other method
  // reads them.
  QComboBox* teamList_;
  QTextEdit* text1_;
  bool filling_ = false;
};

class FBModTools : public QDialog {
  Q_OBJECT

 public:
  explicit FBModTools(QWidget* parent = nullptr);
  void Activate();

 private:
  void FolderChanged();
  void ShowFiles();
  void ShowAssignButton();
  void BlankMod();
  void ShowMod();
  // Returned by value, so the caller's list stays as it was if the selection changes while it is
  // worked through.
  std::vector<int> SelectedPositions() const;
  FolderList* dir1_;
  QLabel* folderLabel_;
  QListWidget* teamList_;
  QListWidget* modFiles_;
  QLineEdit* description_;
  QRadioButton* yearOption_[2];
  QLineEdit* firstYear_;
  QLineEdit* lastYear_;
  QCheckBox* importChecks_[3];
  QLabel* colorLabels_[3];
  QFrame* thirdShape_;
  QLabel* abbreviationLabel_;
  QLabel* akaLabel_;
  QLabel* images_[4];
  QLabel* imageCaptions_[4];
  QPushButton* assign_;
};

class FBModToolCreateZips : public QDialog {
  Q_OBJECT

 public:
  explicit FBModToolCreateZips(QWidget* parent = nullptr);
  void Activate();

 private:
  void UpdateModFolder();
  FolderList* dir1_;
  QLabel* folderLabel_;
  QListWidget* teamList_;
  QLineEdit* description_;
  QCheckBox* include_[7];
  std::vector<int> listed_;
};

class FBModToolInstallZips : public QDialog {
  Q_OBJECT

 public:
  explicit FBModToolInstallZips(QWidget* parent = nullptr);
  void Activate();

 private:
  void UpdateModFolder();
  FolderList* dir1_;
  QLabel* folderLabel_;
  QListWidget* zipFileList_;
};

class FBInstallSeasonFromZip : public QDialog {
  Q_OBJECT

 public:
  explicit FBInstallSeasonFromZip(QWidget* parent = nullptr);
  void Activate();

 protected:
  void reject() override;

 private:
  void FolderMoved();
  void Rebuild();
  void NameChanged();
  QComboBox* drive1_;
  FolderList* dir1_;
  QLabel* gameDirLabel_;
  QListWidget* zipFileList_;
  QLineEdit* newFolder_;
  QCheckBox* displayAll_;
  QCheckBox* removeDate_;
  // Starts false before the constructor's body runs, so signals raised while the widgets are being
  // built find it already set.
  bool applying_ = false;
};

class FBZIPLEAGUEFILES : public QDialog {
  Q_OBJECT

 public:
  explicit FBZIPLEAGUEFILES(QWidget* parent = nullptr);
  void Activate();

 private:
  void ShowGames();
  void TakeChecks();
  FolderList* dir1_;
  QLabel* label1_;
  QCheckBox* groups_[8];
  QCheckBox* includeDate_;
  QLineEdit* text1_;
  QTableWidget* gameGrid_;
  QComboBox* recent_;
};

}  // namespace gv

#pragma once
// The roster tools' windows: "Calculate Default Ratings" (FBRATINGSFORM), "Football Ratings"
// (FbRatingsHelpForm), "Player Ratings" (FbPlayerRatingsDescriptions), "Delete Unused Images"
// (FbCleanFolders), "Player Search" (searchform) and "Player Research " (FbPlayerResearch).
// Each is a view of roster/RosterTools.h; closing hides it, so its boxes keep what the user
// left in them.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace gv {

class FBRATINGSFORM : public QDialog {
  Q_OBJECT
 public:
  explicit FBRATINGSFORM(QWidget* parent = nullptr);
  void Activate();

 private:
  void Execute();
  QLineEdit* boxes_[10] = {};
  QCheckBox* checks_[10] = {};
};

class FbRatingsHelpForm : public QDialog {
  Q_OBJECT
 public:
  explicit FbRatingsHelpForm(QWidget* parent = nullptr);
  void Activate() {}
};

class FbPlayerRatingsDescriptions : public QDialog {
  Q_OBJECT
 public:
  explicit FbPlayerRatingsDescriptions(QWidget* parent = nullptr);
  void Activate() {}
};

class FbCleanFolders : public QDialog {
  Q_OBJECT
 public:
  explicit FbCleanFolders(QWidget* parent = nullptr);
  void Activate() {}
};

class searchform : public QDialog {
  Q_OBJECT
 public:
  explicit searchform(QWidget* parent = nullptr);
  void Activate();

 private:
  void Search();
  void Show();
  QLineEdit* filters_[5] = {};
  QListWidget* list_ = nullptr;
  QLabel* found_ = nullptr;
};

class FbPlayerResearch : public QDialog {
  Q_OBJECT
 public:
  explicit FbPlayerResearch(QWidget* parent = nullptr);
  void Activate();

 private:
  void Browse(const std::string& folder);
  void Show();
  QListWidget* dirs_ = nullptr;
  QLabel* path_ = nullptr;
  QListWidget* teams_ = nullptr;
  QListWidget* players_ = nullptr;
  bool loaded_ = false;
};

// Registers the six windows with the window opener.
void RegisterRosterToolWindows();

}  // namespace gv

#pragma once
// "Import Games": the ".XBX" files of a folder to choose from, the chosen list and "Begin
// Import", which reads, checks and posts each chosen file. A view of GameImport
// (archive/GameImport.h).
#include <QDialog>

class QComboBox;
class QListWidget;

namespace gv {

class FolderList;

class IMPORTGAMESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit IMPORTGAMESFORM(QWidget* parent = nullptr);
  void Activate();

 protected:
  void reject() override;

 private:
  void LookIn(const std::string& folder);
  void FolderMoved();
  void ShowChosen();
  void Cancel();
  QComboBox* drive1_ = nullptr;
  FolderList* dir1_ = nullptr;
  QListWidget* file1_ = nullptr;
  QListWidget* list1_ = nullptr;
};

// Registers "IMPORTGAMESFORM" with the window opener.
void RegisterImportGamesWindow();

}  // namespace gv

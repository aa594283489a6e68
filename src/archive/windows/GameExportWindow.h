#pragma once
// "Export Games": the league's played games to mark, the export folder, and "Begin Export",
// which writes one ".XBX" file per marked game. A view of GameExport (archive/GameExport.h).
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace gv {

class FolderList;

class EXPORTGAMESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit EXPORTGAMESFORM(QWidget* parent = nullptr);
  // Every opening: marks cleared, the games read again, the folder back at the league folder.
  void Activate();
  // Rebuilds the list of games and selects the game last double-clicked.
  void DISPLAYGAMELIST();

 protected:
  void reject() override;

 private:
  void LookIn(const std::string& folder);
  void Cancel();
  QComboBox* drive1_ = nullptr;
  FolderList* dir1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  QLineEdit* exportName_ = nullptr;
};

// Registers "EXPORTGAMESFORM" with the window opener.
void RegisterExportGamesWindow();

}  // namespace gv

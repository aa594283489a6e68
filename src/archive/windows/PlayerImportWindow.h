#pragma once
// "Import A Player" (FbImportPlayer): the roster window's import of players from another
// league folder. The lists and the copy are in archive/PlayerImport.h.
#include <QDialog>

class QLabel;
class QListWidget;

namespace gv {

class ExchangeFolderList;

class FbImportPlayer : public QDialog {
  Q_OBJECT

 public:
  explicit FbImportPlayer(QWidget* parent = nullptr);
  void Activate();

 protected:
  // The close box does nothing: "Exit" closes the window.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillTeamList();
  void ShowPlayers();
  ExchangeFolderList* folders_ = nullptr;
  QListWidget* teams_ = nullptr;
  QListWidget* players_ = nullptr;
  QLabel* slots_ = nullptr;
};

void RegisterPlayerImportWindow();

}  // namespace gv

#pragma once
// The model league window: the old league (shown, not changeable), the new-data league chosen
// with a drive and a folder list, and the new league's drive and folder name; "Begin Model"
// runs RunModelLeague.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QLabel;

namespace gv {

class FolderList;

class FBMODEL : public QDialog {
  Q_OBJECT

 public:
  explicit FBMODEL(QWidget* parent = nullptr);
  void Activate();

 private:
  void Begin();

  QComboBox* oldDrive_ = nullptr;
  FolderList* oldDir_ = nullptr;
  QLineEdit* oldText_ = nullptr;
  QComboBox* fromDrive_ = nullptr;
  FolderList* fromDir_ = nullptr;
  QComboBox* newDrive_ = nullptr;
  FolderList* newDir_ = nullptr;
  QLineEdit* sourceText_ = nullptr;
  QLabel* newText1_ = nullptr;
  QLineEdit* newText2_ = nullptr;
};

void RegisterModelLeagueWindow();

}  // namespace gv

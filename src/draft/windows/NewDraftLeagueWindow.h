#pragma once
// "Create New Draft League" (FbCreateNewDraftLeague): the choices of a new draft league; the
// work is in draft/NewDraftLeague.h.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace gv {

class FbCreateNewDraftLeague : public QDialog {
  Q_OBJECT

 public:
  explicit FbCreateNewDraftLeague(QWidget* parent = nullptr);
  void Activate();

 private:
  QLineEdit* folder_ = nullptr;
  QComboBox* year_ = nullptr;
  QRadioButton* teamOption_[3] = {};
  QComboBox* teamFolders_ = nullptr;
  QComboBox* divisions_ = nullptr;
  QComboBox* teamsPerDivision_ = nullptr;
  QRadioButton* playerOption_[2] = {};
  QComboBox* playerFolders_ = nullptr;
};

void RegisterNewDraftLeagueWindow();

}  // namespace gv

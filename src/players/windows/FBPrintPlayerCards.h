#pragma once
// The print-cards window: the roster window's players in its grid's order, marks, the card
// stock and statistics choice, and the print command. The list and choices live in the
// core (players/PlayerCardPrint.h); the window shows them and passes the user's acts on.
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace gv {

class FBPrintPlayerCards : public QDialog {
  Q_OBJECT
 public:
  explicit FBPrintPlayerCards(QWidget* parent = nullptr);
  // Each showing: the list refilled with no marks, "Real Statistics" chosen, the card stock
  // as saved.
  void Activate();

 private:
  void Paint();
  void TakeMarks();
  QLabel* teamLabel_ = nullptr;
  QListWidget* list_ = nullptr;
  QRadioButton* options_[2] = {nullptr, nullptr};
  QComboBox* stats_ = nullptr;
};

void RegisterPrintPlayerCardsWindow();

}  // namespace gv

#pragma once
// "Set Player Draft Eligibility": the age and season-year bounds of the players who may be
// drafted. "Ok" stores the four boxes (draft/DraftEligibility.h) and hides the window; closing
// it another way changes nothing.
#include <QDialog>

class QLineEdit;

namespace gv {

class FbDraftEligibility : public QDialog {
  Q_OBJECT

 public:
  explicit FbDraftEligibility(QWidget* parent = nullptr);
  // Each opening: the boxes show the league's bounds.
  void Activate();

 private:
  QLineEdit* ageMin_;
  QLineEdit* ageMax_;
  QLineEdit* yearMin_;
  QLineEdit* yearMax_;
};

}  // namespace gv

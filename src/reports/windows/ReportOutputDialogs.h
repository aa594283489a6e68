#pragma once
#include <QDialog>

class QLineEdit;

namespace gv {

// "File already exits": asks whether a report copy replaces an existing file, is added to
// its end, or is not written. A view of the existing-file choice in reports/ReportSave.h;
// Esc and the close box answer "CANCEL". Made once a run; hides itself.
class DISKCHOICE : public QDialog {
  Q_OBJECT
 public:
  explicit DISKCHOICE(QWidget* parent = nullptr);
  ~DISKCHOICE() override;

  // Runs at every showing: the answer starts as "CANCEL".
  void Activate();
  // The three buttons, by their answer ("OUTPUT", "APPEND", "CANCEL").
  void Choose(const char* choice);

 protected:
  void reject() override;
};

// The header and footer lines of report output: "&Ok" keeps them, "&Cancel" (also Esc and
// the close box) empties them. Both boxes are emptied at every showing.
class FBREPORTHEADER : public QDialog {
  Q_OBJECT
 public:
  explicit FBREPORTHEADER(QWidget* parent = nullptr);
  ~FBREPORTHEADER() override;

  void Activate();
  void Ok();
  void Cancel();

 protected:
  void reject() override;

 private:
  QLineEdit* headerText_ = nullptr;
  QLineEdit* footerText_ = nullptr;
};

// Registers both dialogs with the window opener under "DISKCHOICE" and "FBREPORTHEADER".
void RegisterReportOutputDialogs();

}  // namespace gv

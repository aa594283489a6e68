#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace gv {

// The CSV window "Save CSV As File": a view of the CSV export (reports/CsvExport.h). It is
// made once a run and hides itself; every showing runs Activate first.
class FbCsv : public QDialog {
  Q_OBJECT
 public:
  explicit FbCsv(QWidget* parent = nullptr);
  ~FbCsv() override;

  void Activate();
  // The buttons "Save" and "Cancel" (Esc and the close box press "Cancel").
  void Save();
  void Cancel();

 protected:
  void reject() override;

 private:
  void Redraw();
  void PlaceControls();

  QComboBox* drive1_ = nullptr;
  QListWidget* dir1_ = nullptr;
  QListWidget* file1_ = nullptr;
  QLineEdit* fileNameText_ = nullptr;
  QLabel* fileNameExtLabel_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool drawing_ = false;
};

// Registers the window with the window opener under "FbCsv" (made at its first showing).
void RegisterFbCsv();

}  // namespace gv

#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace gv {

// The save-file window "Choose file name and location.", a view of SaveFileChoice
// (mainwindow/SaveFileChoice.h). It is made once a run and hides itself; every showing runs
// Activate first.
class FbTamselSaveFile : public QDialog {
  Q_OBJECT
 public:
  explicit FbTamselSaveFile(QWidget* parent = nullptr);
  ~FbTamselSaveFile() override;

  // Runs at every showing: the core's activation, then the controls are drawn from it.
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
  QLabel* folderLabel_ = nullptr;
  bool drawing_ = false;
};

// Registers the window with the window opener under "FbTamselSaveFile" (made at its first
// showing).
void RegisterSaveFileWindow();

}  // namespace gv

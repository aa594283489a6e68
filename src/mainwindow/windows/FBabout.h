#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace gv {

// The About window "Gridvane! ZO Daredizo", a view of AboutWindow (mainwindow/AboutWindow.h).
// It is made once a run and hides itself on "Ok", Esc and the close box.
class FBabout : public QDialog {
  Q_OBJECT
 public:
  explicit FBabout(QWidget* parent = nullptr);
  ~FBabout() override;

  // Runs at every showing: the labels are drawn from the core.
  void Activate();
  // The button "Ok".
  void Ok();

 private:
  QLabel* editionLabel_ = nullptr;
  QLabel* currentFileLabel_ = nullptr;
  QLabel* dataFolderLabel_ = nullptr;
};

// Registers the window with the window opener under "FBabout" (made at its first showing).
void RegisterAboutWindow();

}  // namespace gv

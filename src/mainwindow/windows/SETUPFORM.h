#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace gv {

// The league-folder window "Active Season Folder Selection": a view of the league-folder
// choice (mainwindow/LeagueFolderChoice.h). It is made once a run and hides itself; every
// showing runs Activate first.
class SETUPFORM : public QDialog {
  Q_OBJECT
 public:
  explicit SETUPFORM(QWidget* parent = nullptr);
  ~SETUPFORM() override;

  // Runs at every showing: the core's activation, then the controls are drawn from it.
  void Activate();
  // The buttons "Save" and "Cancel" (Esc and the close box press "Cancel").
  void Save();
  void Cancel();

  // The window's size for a screen, in pixels: its design shape scaled to the screen's
  // shape (a factor of 0.9 of the screen's width, at most 0.95 of it).
  static QSize SizeForScreen(int screenPixelWidth, int screenPixelHeight);

 protected:
  void reject() override;

 private:
  void Redraw();
  void FillFolderList();
  void PlaceControls();

  QComboBox* drive1_ = nullptr;
  QListWidget* dir1_ = nullptr;
  QLabel* playerDirLabel_ = nullptr;
  QLabel* playerDirLabel2_ = nullptr;
  QListWidget* recentList_ = nullptr;
  QCheckBox* openingCheck_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool drawing_ = false;
};

// Registers the window with the window opener under "SETUPFORM" (made at its first showing).
void RegisterSetupForm();

}  // namespace gv

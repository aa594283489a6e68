#pragma once
#include <QDialog>

class QListWidget;

namespace gv {

// "Available Games": the list of saved-game snapshots of the league folder. A double click
// picks the snapshot to resume, the right mouse button on a snapshot offers to delete it, and
// "Clear All Saved Games" deletes every snapshot with its film. A view of the core's snapshot
// list (mainwindow/GameResume.h).
class RESUMECHOICES : public QDialog {
  Q_OBJECT
 public:
  explicit RESUMECHOICES(QWidget* parent = nullptr);

  // Runs at every showing: both lists read the league folder afresh.
  void Activate();
  // The window's size on a screen of that many pixels (the load-time sizing rule, factor 0.7).
  static QSize SizeForScreen(int screenPixelWidth, int screenPixelHeight);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void Refresh();
  QListWidget* games_ = nullptr;
  QListWidget* films_ = nullptr;
};

// Registers the window with the window opener under "RESUMECHOICES".
void RegisterResumeChoices();

}  // namespace gv

/*
 * Brings the leader list and the Picture2 panel into line with one list index. The combo box is
 * refilled from MainScreen.LeaderPictureItems if its texts differ, the sizes of the laid-out
 * controls become a geometry, and the model is reset, built for the index and drawn. A false
 * result means a missing control, an index out of range or a build that was refused.
 */
#include <QComboBox>
#include <QSignalBlocker>

#include "mainwindow/MainPaint.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/SnapshotPanels.h"
#include "mainwindow/windows/MAINMENU.h"
#include "mainwindow/windows/MainSnapshotPanel.h"
#include "platform/Texts.h"

namespace gv {

bool MAINMENU::ShowSnapshotPanel(int listIndex, bool decorateTitles) {
  QWidget* picture2 = findChild<QWidget*>("Picture2");
  auto* list = findChild<QComboBox*>("LeaderPictureList");
  if (!picture2 || !list) return false;
  const auto& items = MainScreen.LeaderPictureItems;
  if (listIndex < 0 || listIndex >= static_cast<int>(items.size())) return false;
  {
    // Filling and choosing here is no choice of the user's: the list's own handling stays out.
    const QSignalBlocker quiet(list);
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
      same = list->itemText(i) == QString::fromStdString(Cp1252ToUtf8(items[static_cast<std::size_t>(i)]));
    if (!same) {
      list->clear();
      for (const std::string& item : items) list->addItem(QString::fromStdString(Cp1252ToUtf8(item)));
    }
    list->setCurrentIndex(listIndex);
  }
  const SnapshotGeometry g =
      SnapshotGeometryOfWindow(centralWidget(), findChild<QWidget*>("Picture1"), picture2, list);
  // The reset precedes the build, and a refused build returns before the titles are decorated or
  // the panel is drawn.
  ResetSnapshotPanel(g);
  if (!BuildSnapshotPanelForListIndex(listIndex, g)) return false;
  if (decorateTitles) MainPaintDecorateSectionTitles(listIndex);
  DrawSnapshotPanel(picture2);
  list->raise();
  return true;
}

}  // namespace gv

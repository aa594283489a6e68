/*
 * Works on both sides of the window's painting. A filled panel goes into the control model first;
 * afterwards the frame borders and the marked rows are set straight on the widgets. Until the
 * panel is filled, both steps do nothing.
 */
#include "gamewindow/windows/GameFormDefenseFrame.h"

#include <QFrame>
#include <QListWidget>
#include <QSignalBlocker>

#include "gamewindow/DefensePanelForm.h"
#include "session/DefensePanelState.h"
#include "gamewindow/windows/GAMEFORM.h"

namespace gv {

void GameFormDefenseFrameBeforePaint() {
  if (DefensePanel.Filled) DefensePanelToForm();
}

void GameFormDefenseFrameAfterPaint(const GAMEFORM& window) {
  if (!DefensePanel.Filled) return;
  // The panel's inner frames are drawn without borders.
  for (const char* name : {"CoverageFrame", "BlitzFrame", "KeyedDoubledFrame"})
    if (auto* frame = qobject_cast<QFrame*>(window.Control(name))) frame->setFrameShape(QFrame::NoFrame);
  struct SeveralRows {
    const char* name;
    const DefensePanelList& list;
  };
  const SeveralRows lists[] = {{"DoubledList", DefensePanel.DoubledList}, {"BlitzList", DefensePanel.BlitzList}};
  for (const SeveralRows& l : lists) {
    auto* widget = qobject_cast<QListWidget*>(window.Control(l.name));
    if (widget == nullptr) continue;
    // Only a user's click changes the panel; the marks below are the panel's.
    const QSignalBlocker quiet(widget);
    widget->setSelectionMode(QAbstractItemView::MultiSelection);
    widget->clearSelection();
    // The widget's row number serves as the panel's row index, so both must keep the same order:
    // with rows 0 and 2 chosen, the first and third entries are marked.
    for (int row = 0; row < widget->count(); ++row) widget->item(row)->setSelected(l.list.IsChosen(row));
  }
}

}  // namespace gv

/*
 * Pushes a wait cursor on the application's override stack or pops one, so each Show(true) needs
 * its own Show(false).
 */
#include "platform/qt/QtBusyPointer.h"

#include <QApplication>
#include <QCursor>

namespace gv {

void QtBusyPointer::Show(bool busy) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace gv

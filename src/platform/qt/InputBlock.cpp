#include "platform/qt/InputBlock.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

namespace gv {

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputBlock::InputBlock(QWidget& guarded) : QObject(&guarded), guarded_(&guarded) {}

InputBlock::~InputBlock() {
  if (blocked_ && QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

void InputBlock::SetBlocked(bool blocked) {
  if (blocked == blocked_) return;
  blocked_ = blocked;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  if (blocked) app->installEventFilter(this);
  else app->removeEventFilter(this);
}

bool InputBlock::Guards(QObject* object) const {
  if (guarded_.isNull() || object == nullptr) return false;
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    // A menu popped up from the window is a window of its own, parented to what opened it,
    // and part of the window; a dialog opened over it is not.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
      if (w == guarded_) return true;
      if (w->isWindow() && w->windowType() != Qt::Popup) return false;
    }
    return false;
  }
  if (auto* action = qobject_cast<QAction*>(object)) {
    for (QObject* shown : action->associatedObjects())
      if (Guards(shown)) return true;
    return Guards(action->parent());
  }
  return false;
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event) {
  if (!blocked_ || !IsUserInput(event->type()) || !Guards(watched)) return false;
  // Accepted, so that it goes to no widget around the one it was meant for; an accepted
  // override keeps the key from being taken as a shortcut, and the key itself is then swallowed.
  event->accept();
  return true;
}

}  // namespace gv

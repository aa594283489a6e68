#include "mainwindow/windows/ProgramTexture.h"

#include <QApplication>
#include <QBrush>
#include <QChildEvent>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include "league/DataTree.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/qt/GridTable.h"

namespace gv {

namespace {
// Gives each menu bar of the window, now and as it is made, the desktop's own colours.
class PlainMenuBars final : public QObject {
 public:
  using QObject::QObject;
  static void Plain(QMenuBar& bar) {
    // Every role is the bar's own, so none follows the window's.
    QPalette plain = QApplication::palette(&bar);
    plain.setResolveMask(~QPalette::ResolveMask(0));
    if (bar.palette() != plain) bar.setPalette(plain);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished)
      if (auto* bar = qobject_cast<QMenuBar*>(static_cast<QChildEvent*>(event)->child())) Plain(*bar);
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

void KeepMenuBarsPlain(QWidget& window) {
  const char* const kept = "gvMenuBarsKeptPlain";
  if (!window.property(kept).toBool()) {
    window.setProperty(kept, true);
    window.installEventFilter(new PlainMenuBars(&window));
  }
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) PlainMenuBars::Plain(*bar);
}

void DressWithProgramTexture(QWidget& window, bool whiteText) {
  QPalette palette = window.palette();
  QColor shown(0, 64, 0);
  palette.setColor(QPalette::Window, shown);
  if (const auto host = MapPath(Folders.ProgramFolder + "\\FootballTexture.jpg")) {
    QPixmap texture;
    if (texture.load(QString::fromStdString(host->string()))) {
      palette.setBrush(QPalette::Window, QBrush(texture));
      shown = texture.toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    }
  }
  // White plain texts stand on the green or the picture, and a control that cannot act rests in
  // a faint text over it. (A window whose texts stand on light panels of their own keeps the
  // window's dark text for them.)
  if (whiteText) SetTextColour(palette, QPalette::WindowText, Qt::white, shown);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  // A menu bar is the desktop's, drawn in its colours, not on the window's picture.
  KeepMenuBarsPlain(window);
}

}  // namespace gv

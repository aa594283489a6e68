#include "mainwindow/windows/ProgramTexture.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include "league/DataTree.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"

namespace gv {

void DressWithProgramTexture(QWidget& window, bool whiteText) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0, 64, 0));
  if (whiteText) palette.setColor(QPalette::WindowText, Qt::white);
  if (const auto host = MapPath(Folders.ProgramFolder + "\\FootballTexture.jpg")) {
    QPixmap texture;
    if (texture.load(QString::fromStdString(host->string()))) palette.setBrush(QPalette::Window, QBrush(texture));
  }
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

}  // namespace gv

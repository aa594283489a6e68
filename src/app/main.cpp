#include <QApplication>
#include <QScreen>

#include "league/SettingsHooks.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::InstallQtServices();
  // Window positions are kept in twips: 15 to a pixel of the screen's logical size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    gv::ScreenMetrics.WidthTwips = screen->size().width() * 15;
    gv::ScreenMetrics.HeightTwips = screen->size().height() * 15;
  }
  const std::filesystem::path resources =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "resources";
  gv::StartProgram(resources);
  gv::MAINMENU window;
  window.show();
  return app.exec();
}

#include <QApplication>
#include <QDir>

#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::InstallQtServices();
  const std::filesystem::path resources =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "resources";
  gv::StartProgram(resources);
  gv::MAINMENU window;
  window.show();
  return app.exec();
}

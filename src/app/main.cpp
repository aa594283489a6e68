#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include "app/ProgramWindows.h"
#include "app/ToolUsage.h"
#include "league/Edition.h"
#include "mainwindow/DriveLock.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (gv::AnsweredHelp(argc, argv,
        "usage: gridvane\n"
        "Starts the program's windows on the league first in the list of recent seasons. Drive C:\n"
        "is GRIDVANE_DRIVE, or the user's data folder when it is not set.\n"))
    return 0;
  // Without a display Qt would abort with a message about platform plugins; say plainly
  // what is missing instead, before anything is written.
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    std::fprintf(stderr,
                 "gridvane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "The program's windows need a graphical desktop; start it from one, or over ssh -X.\n"
                 "Nothing was changed.\n");
    return 1;
  }
  // Before anything is written: a second program on the same data folder would write the same
  // league as the first.
  const gv::DriveClaim claim = gv::ClaimProgramDrive();
  QApplication app(argc, argv);
  if (!claim.held) {
    std::fprintf(stderr, "gridvane: %s\nNothing was changed.\n", claim.refusal.c_str());
    // A box on a screen nobody sees would keep the program waiting for ever.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
      QMessageBox::warning(nullptr, QString::fromUtf8(gv::ProductName), QString::fromStdString(claim.refusal));
    return 1;
  }
  // The desktop matches the running program's windows to its menu entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("gridvane"));
  gv::StartProgramWithWindows();
  gv::MAINMENU window;
  window.show();
  return app.exec();
}

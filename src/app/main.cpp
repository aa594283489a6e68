#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
  constexpr const char* Usage =
      "usage: gridvane [Qt's own options, such as -style NAME or -platform NAME]\n"
      "Starts the program's windows on the league first in the list of recent seasons; a league is\n"
      "opened from the program's Season button. Drive C: is GRIDVANE_DRIVE, or the user's data\n"
      "folder when it is not set.\n";
  if (gv::AnsweredHelp(argc, argv, Usage)) return 0;
  // The program takes nothing of its own on its command line; Qt takes its options (with one
  // dash or two) and removes them. Anything else is told before anything is written.
  std::vector<gv::ToolOption> qtOptions;
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
                           "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "style", "stylesheet",
                           "name", "visual", "ncols", "cmap", "qmljsdebugger"})
    for (const char* dashes : {"-", "--"}) qtOptions.push_back({std::string(dashes) + name, true});
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "testability", "sync"})
    for (const char* dashes : {"-", "--"}) qtOptions.push_back({std::string(dashes) + name, false});
  const gv::ToolArguments arguments = gv::ReadToolArguments("gridvane", argc, argv, qtOptions, 0, 1, Usage);
  if (!arguments.Usable) return gv::ToolUsageStatus;
  if (!arguments.Operands.empty()) {
    const std::string& named = arguments.Operands.front();
    if (gv::PathIsThere("gridvane", named))
      std::fprintf(stderr, "gridvane: %s: the program opens no league named on its command line; start it without\n"
                           "one and open the league with the Season button.\n", named.c_str());
    return gv::ToolUsageStatus;
  }
  // Without a display Qt would abort with a message about platform plugins; say plainly
  // what is missing instead, before anything is written.
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    std::fprintf(stderr,
                 "gridvane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "The program's windows need a graphical desktop; start it from one, or over ssh -X.\n"
                 "Nothing was changed.\n");
    return 1;
  }
  // The games are played in the shipped stadiums: without them every game would be played at
  // 0 degrees with no wind. A program missing its data says so instead of starting on defaults.
  {
    const std::filesystem::path shipped = gv::ShippedResourcesFolder();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(shipped / "FBPARKS", ec)) {
      const std::string why = "The program's shipped data is missing: " + (shipped / "FBPARKS").string() +
                              " is not there. Install the program again.";
      std::fprintf(stderr, "gridvane: %s\nNothing was changed.\n", why.c_str());
      QApplication app(argc, argv);
      if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::warning(nullptr, QString::fromUtf8(gv::ProductName), QString::fromStdString(why));
      return 1;
    }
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

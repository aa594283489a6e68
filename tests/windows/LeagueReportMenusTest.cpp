// The league report items of the main window's Reports > League menu: their submenus and
// the reports they write and show.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string MenuTitle(MAINMENU& window, const char* control) {
  QMenu* menu = window.menuBar()->findChild<QMenu*>(control);
  return menu == nullptr ? std::string("<none>") : menu->title().toStdString();
}

TEST(LeagueReportMenus, RecordsAndInjuriesSubmenusWriteAndShowTheirReports) {
  StartProgram(test::DriveC() / "none");
  // A fatal assertion inside a helper returns only from that helper. The wrapper ends this test as
  // well, so no menu item is triggered without a league to report on.
  ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague());
  ProgramSettings.ReportStyle = 0;
  MAINMENU window;
  EXPECT_EQ(MenuTitle(window, "RecordsMenu"), "Records");
  EXPECT_EQ(MenuTitle(window, "LeagueRecordsMenu"), "League");
  EXPECT_EQ(MenuTitle(window, "AllTimeRecordsMenu"), "All-Time");
  EXPECT_EQ(MenuTitle(window, "InjuriesMenu"), "Injuries");

  struct Item {
    const char* control;
    const char* firstLine;
    const char* kind;
  };
  for (const Item& item : {Item{"LeagueTop1", "Individual Records", "RECORDS"},
                           Item{"CurrentInjuriesMenu", "Injury Report", "INJURIES"},
                           Item{"LEAGUEDIRECTORY", "League Directory", "DIRECTORY"},
                           Item{"POWERRANKINGS", "Power Rankings", "POWER"},
                           Item{"ReplayVsReal", "Replay vs Real", "REPLAYVSREAL"}}) {
    SCOPED_TRACE(item.control);
    auto* action = window.menuBar()->findChild<QAction*>(item.control);
    ASSERT_NE(action, nullptr);
    // Requests left by the previous row are dropped here, so the comparison below proves that this
    // one item asked for a single window.
    ClearOpenedWindowRequests();
    action->trigger();
    EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
    EXPECT_EQ(Report.ReportKind, item.kind);
    const std::string text = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT").value_or("");
    // Searching backwards from position 0 can match only at the very start, so 0 means the file
    // opens with the heading and its line end. An unreadable file became an empty string above and
    // fails here.
    EXPECT_EQ(text.rfind(std::string(item.firstLine) + "\r\n", 0), 0u) << text.substr(0, 80);
  }
}

}  // namespace
}  // namespace gv

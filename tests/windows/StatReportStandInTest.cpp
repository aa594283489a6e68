#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>

#include <filesystem>
#include <string>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "mainwindow/WindowOpener.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportText.h"
#include "reports/windows/StatReportStandIn.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(StatReportStandIn, OpensFromTheDispatchAndShowsTheReportFile) {
  std::filesystem::create_directories(test::DriveC() / "League");
  Folders.LeagueFolder = "C:\\League\\";
  test::WriteHostFile("League/TEMPGRV.TXT", "Standings\r\nTexas A&M\r\n");
  ProgramSettings.ReportStyle = 0;
  Report.ReportKind = "STANDINGS";
  RegisterStatReportStandIn();
  std::string shownText, title;
  bool visible = false;
  // Queued before the dispatch is called, since the view is open only during that call. Results go
  // into outer variables and are checked after it.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* view = qobject_cast<QDialog*>(w);
      if (view == nullptr || !view->isVisible() || view->objectName() != "GameReportView") continue;
      visible = WindowVisible("STATREPORT");
      title = view->windowTitle().toStdString();
      if (auto* text = view->findChild<QPlainTextEdit*>()) shownText = text->toPlainText().toStdString();
      // Closes the view so that the dispatch can return.
      view->reject();
    }
  });
  StatReportXXX("");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_TRUE(visible);
  EXPECT_FALSE(WindowVisible("STATREPORT"));
  EXPECT_EQ(title, "STANDINGS");
  // The file's CR LF pairs arrive as single line feeds, and the ampersand is kept as plain text.
  EXPECT_EQ(shownText, "Standings\nTexas A&M\n");
}

}  // namespace
}  // namespace gv

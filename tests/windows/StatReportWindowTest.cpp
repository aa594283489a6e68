/*
 * Drives the report window as the user would, through the report dispatch. ShowAndAct writes the
 * lines to the report file, queues the test's actions and calls the dispatch, and the actions run
 * while the window is open. Afterwards the tests look at what is left in the report file, the
 * settings file, the request log and the headless printer. The way of closing matters: Esc, a
 * right click and a click on a standings line keep the report file, while "Exit" and the close box
 * empty it. The last test prints to a PDF without the window.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/qt/QtPrinter.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "reports/windows/STATREPORT.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The screen size and font size are shared globals that the window's layout depends on, so SetUp
// gives them known values and a test that needs others sets them before ShowAndAct.
class StatReportWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    // The settings are saved in the program folder, the current folder.
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    // The folder has to exist before it can become the current one, so it is made first.
    ChDir(Folders.ProgramFolder);
    ProgramSettings.ReportFontSize = 10;
    ProgramSettings.ReportStyle = 0;
    ProgramSettings.BoxReportStyle = 0;
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    RegisterStatReportWindow();
  }

  // Shows the report through the dispatch and runs `act` on the window while it is open.
  bool ShowAndAct(const std::string& kind, const std::vector<std::string>& lines,
                  const std::function<void(STATREPORT&)>& act) {
    test::WriteHostFile("League/TEMPGRV.TXT", test::CrLf(lines));
    Report.ReportKind = kind;
    bool acted = false;
    // Queued before the dispatch call so that it runs while the window is open. If no window
    // shows, acted stays false and the caller's expectation fails.
    QTimer::singleShot(0, [&] {
      STATREPORT* window = test::Shown<STATREPORT>();
      if (window == nullptr) return;
      acted = true;
      act(*window);
      // Closes the window when the test's actions left it open, so that the dispatch can return.
      // Tests that don't close it themselves therefore see the effects of Esc.
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    StatReportXXX("");
    return acted;
  }

  // Walks the menus one caption at a time: "Setup/Font Size/14" goes from the bar to "Setup", then
  // "Font Size", then the entry "14". Captions must match exactly, and a missing step gives null.
  // No menu has to be opened for this.
  static QAction* MenuAction(STATREPORT& window, const QString& path) {
    const QStringList parts = path.split('/');
    QList<QAction*> actions = window.Menus()->actions();
    QAction* found = nullptr;
    for (const QString& part : parts) {
      found = nullptr;
      for (QAction* a : actions)
        if (a->text() == part) found = a;
      if (found == nullptr) return nullptr;
      if (found->menu() != nullptr) actions = found->menu()->actions();
    }
    return found;
  }
};

TEST_F(StatReportWindowTest, OpensFromTheDispatchWithItsMenusAndButtons) {
  const bool acted = ShowAndAct("STANDINGS", {"Standings", "American Conference", "Avalon"}, [&](STATREPORT& w) {
    EXPECT_TRUE(WindowVisible("STATREPORT"));
    QStringList menus;
    for (QAction* a : w.Menus()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"File", "Setup", "Box Info", "Exit"}));
    EXPECT_NE(MenuAction(w, "File/Print"), nullptr);
    EXPECT_NE(MenuAction(w, "File/Disk"), nullptr);
    EXPECT_NE(MenuAction(w, "File/Html"), nullptr);
    EXPECT_NE(MenuAction(w, "Setup/Report Header"), nullptr);
    EXPECT_NE(MenuAction(w, "Setup/Font Size/14"), nullptr);
    EXPECT_NE(MenuAction(w, "Setup/Game Preferences"), nullptr);
    EXPECT_NE(MenuAction(w, "Setup/Gridvane Key"), nullptr);
    EXPECT_FALSE(MenuAction(w, "Box Info")->isEnabled());
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), "Print");
    EXPECT_EQ(w.findChild<QPushButton*>("Command3")->text(), "Disk");
    EXPECT_EQ(w.LineLabel(2)->text().trimmed(), "American Conference");
    EXPECT_TRUE(w.LineLabel(3)->isVisible());
    EXPECT_TRUE(w.Bar(1)->isVisible());
  });
  EXPECT_TRUE(acted);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_FALSE(WindowVisible("STATREPORT"));
  // Esc pressed the close button: the lines are erased, the file is kept.
  EXPECT_TRUE(Report.ReportLines.empty());
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), "Standings\r\nAmerican Conference\r\nAvalon\r\n");
}

// ShowAndAct writes the file anew for each showing, so the second half doesn't depend on the file
// emptied by the first.
TEST_F(StatReportWindowTest, ExitEmptiesTheReportFileARightClickKeepsIt) {
  EXPECT_TRUE(ShowAndAct("STANDINGS", {"Standings", "Avalon"}, [&](STATREPORT& w) {
    MenuAction(w, "Exit")->trigger();
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), "");

  EXPECT_TRUE(ShowAndAct("STANDINGS", {"Standings", "Avalon"}, [&](STATREPORT& w) {
    // A point near the lower left corner, away from the short report's lines.
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, w.height() - 5));
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), "Standings\r\nAvalon\r\n");
}

TEST_F(StatReportWindowTest, FontSizeNineIsSavedAndLabelsStackWithoutOverlap) {
  EXPECT_TRUE(ShowAndAct("STANDINGS", {"Standings", "Avalon", "Bayside"}, [&](STATREPORT& w) {
    // At size 10 the labels stand 312 twips apart and are 292 high.
    EXPECT_EQ(ReportWindow.Lines[2].Top - ReportWindow.Lines[1].Top, 312);
    // The height is 28 times the font size plus 12: 280 + 12 = 292. The step of 312 leaves 20
    // twips between labels.
    EXPECT_EQ(ReportWindow.Lines[1].Height, 292);
    const QRect first = w.LineLabel(1)->geometry(), second = w.LineLabel(2)->geometry();
    EXPECT_FALSE(first.intersects(second));
    EXPECT_LE(first.right(), w.ScrollBar()->geometry().left());
    // QRect::right() is the last pixel inside, so width - 1 means that the bar ends flush with the
    // window's edge.
    EXPECT_EQ(w.ScrollBar()->geometry().right(), w.width() - 1);
    MenuAction(w, "Setup/Font Size/9")->trigger();
    // The new size applies at once to the open window: 28 * 9 + 12 = 264.
    EXPECT_EQ(ReportWindow.Lines[1].Height, 28 * 9 + 12);
  }));
  EXPECT_EQ(ProgramSettings.ReportFontSize, 9);
  const auto settings = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(settings);
  // Makes sure that index 611 exists before it is read.
  ASSERT_GT(settings->size(), 611u);
  EXPECT_EQ(static_cast<uint8_t>((*settings)[611]), 9);
}

// On the 1920-pixel screen the full 18600 twips fit, giving 1240 pixels. On the smaller one 1024 *
// 15 = 15360 twips is less than that, so the screen's width decides.
TEST_F(StatReportWindowTest, ABoxScoreAtSizeTenIsAsWideAsItsFontAllows) {
  EXPECT_TRUE(ShowAndAct("BOXSCORE", {"Box", "Avalon 7"}, [&](STATREPORT& w) {
    EXPECT_EQ(ReportWindow.WindowWidth, 18600);
    EXPECT_EQ(w.width(), 18600 / 15);
    EXPECT_TRUE(MenuAction(w, "Box Info")->isEnabled());
  }));
  ScreenMetrics.WidthTwips = 1024 * 15;
  ScreenMetrics.HeightTwips = 600 * 15;
  EXPECT_TRUE(ShowAndAct("BOXSCORE", {"Box", "Avalon 7"}, [&](STATREPORT& w) {
    EXPECT_EQ(w.width(), 1024);  // never wider than the screen
  }));
}

TEST_F(StatReportWindowTest, ATextBoxScoresPageEndsAboveTheWindowsBottomAndPageDownGoesOnFromIt) {
  std::vector<std::string> lines = {"Box", "", "", "", "Avalon 7", "Bayside 3"};
  // Numbered lines, more than a page holds, let the test tell exactly where one page ends and the
  // next begins.
  for (int n = 1; n <= 200; ++n) lines.push_back("Report line " + std::to_string(n));
  for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
    ScreenMetrics.WidthTwips = screen.width() * 15;
    ScreenMetrics.HeightTwips = screen.height() * 15;
    EXPECT_TRUE(ShowAndAct("BOXSCORE", lines, [&](STATREPORT& w) {
      ASSERT_EQ(ReportWindow.TabbedView, 0);
      // Every shown line and heading lies inside the window; the last one names the page's end.
      QString last;
      int lastBottom = -1;
      for (QLabel* label : w.findChildren<QLabel*>()) {
        // Hidden and blank labels are left out, since neither can show the user a cut-off line.
        if (!label->isVisibleTo(&w) || label->text().trimmed().isEmpty()) continue;
        // A label's own geometry is relative to its parent. Mapping it to the window makes its
        // bottom comparable with the window's, whatever it is nested in.
        const QRect place(label->mapTo(&w, QPoint(0, 0)), label->size());
        EXPECT_LE(place.bottom(), w.rect().bottom()) << label->objectName().toStdString() << " \""
                                                     << label->text().toStdString() << "\"";
        // findChildren promises no order from top to bottom, so the last line is found by its
        // place. Only the report's line labels count here, not headings.
        if (label->objectName().startsWith(QStringLiteral("STATLABEL")) && place.bottom() > lastBottom) {
          lastBottom = place.bottom();
          last = label->text().trimmed();
        }
      }
      // Confirms that the page ended on a numbered line, which gives the comparison after the page
      // down a unique text.
      ASSERT_TRUE(last.startsWith(QStringLiteral("Report line "))) << last.toStdString();
      // A page down starts the next page with the line the page ended on: none is skipped.
      QTest::keyClick(&w, Qt::Key_PageDown);
      QApplication::processEvents();
      const auto* first = w.findChild<QLabel*>(QStringLiteral("STATLABEL1"));
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->text().trimmed(), last);
    }));
  }
}

// The report is closed twice but the advice is logged once. What stops the second is the major
// version stored in the settings file.
TEST_F(StatReportWindowTest, TheCloseBoxGivesTheFastLoadingAdviceOncePerMajorVersion) {
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_TRUE(ShowAndAct("STANDINGS", {"Standings"}, [&](STATREPORT& w) { w.close(); }));
    EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), "");
  }
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "For faster report loading, always right-click any white or gray space to close this report.");
  EXPECT_EQ(test::Messages().log[0].title, "Fast Loading Advice");
  const auto settings = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(settings);
  // The version is stored in two bytes, low byte first: 3 would be 3 and 0, and 258 would be 2 and
  // 1. The shift binds tighter than the bitwise or, so only the second byte is moved up.
  EXPECT_EQ(static_cast<uint8_t>((*settings)[1033]) | static_cast<uint8_t>((*settings)[1034]) << 8,
            ProgramMajorVersion);
}

TEST_F(StatReportWindowTest, PrintDiskAndHeaderGoThroughTheirServicesAndDialogs) {
  std::vector<std::string> opened;
  // Simple callbacks take the place of both dialogs: this one enters the header "H", and the next
  // does nothing.
  RegisterWindow("FBREPORTHEADER", RegisteredWindow{[] { Report.ReportHeaderText = "H"; }, {}});
  RegisterWindow("FbTamselSaveFile", RegisteredWindow{[] {}, {}});  // cancelled
  EXPECT_TRUE(ShowAndAct("STANDINGS", {"Standings", ".TEAMREPORT", "Avalon"}, [&](STATREPORT& w) {
    MenuAction(w, "Setup/Report Header")->trigger();
    QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
  }));
  ASSERT_EQ(HeadlessPrinter()->documents.size(), 1u);
  const auto& lines = HeadlessPrinter()->documents[0].lines;
  // The line ".TEAMREPORT" isn't printed. That leaves two of the three report lines, to which the
  // header, a blank line after it and a blank line at the end are added.
  ASSERT_EQ(lines.size(), 5u);  // "H", "", "Standings", "Avalon", ""
  EXPECT_EQ(lines[0].text, "H");
  EXPECT_EQ(lines[3].text, "Avalon");
  EXPECT_EQ(OpenedWindowRequests(),
            (std::vector<std::string>{"STATREPORT", "FBREPORTHEADER", "FbTamselSaveFile"}));
}

TEST_F(StatReportWindowTest, KeysScrollAndAClickOnAStandingsLineClosesKeepingTheFile) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 200; ++n) lines.push_back("line" + std::to_string(n));
  EXPECT_TRUE(ShowAndAct("STANDINGS", lines, [&](STATREPORT& w) {
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(w.LineLabel(1)->text().trimmed(), "line2");
    // The bar's value is the number of the line at the top, counted from 1, which is why setting
    // 50 below brings up "line50".
    EXPECT_EQ(w.ScrollBar()->value(), 2);
    QTest::keyClick(&w, Qt::Key_End);
    // End puts the last line itself at the top, not the last full page.
    EXPECT_EQ(w.LineLabel(1)->text().trimmed(), "line200");
    w.ScrollBar()->setValue(50);
    EXPECT_EQ(w.LineLabel(1)->text().trimmed(), "line50");
    QTest::mouseClick(w.LineLabel(1), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  // This way of closing keeps the lines in memory as well as the file, whereas Esc erases them.
  EXPECT_EQ(Report.ReportLines.size(), 200u);
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), test::CrLf(lines));
}

// Uses the real Qt printer with a file path set, so no printing device is needed. The lines mix
// sizes, styles and an empty text, and the file must begin with the PDF signature.
TEST_F(StatReportWindowTest, TheQtPrinterWritesAPdf) {
  QtPrinter printer;
  const fs::path pdf = test::DriveC() / "report.pdf";
  printer.pdfHostPath = pdf.string();
  ASSERT_TRUE(printer.Print("Report", "Courier New",
                            {{"Standings", 14, true, false}, {"", 10, false, false}, {"Avalon", 10, false, true}}));
  ASSERT_TRUE(fs::exists(pdf));
  const std::string bytes = test::ReadHostFile("report.pdf");
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace gv

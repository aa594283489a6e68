// On a desktop with no program to open files (the program's own desktop service, with no
// launcher to be found on the PATH), every file the program hands the user to read is still
// shown: the manual and the strategy guide in the help window, a game recap and the league
// notebook in the report window, and nothing says a file could not be opened.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "archive/GameRecaps.h"
#include "archive/windows/ArchiveWindows.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "leaguetools/LeagueNotebook.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "leaguetools/windows/PackageWindows.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/FbHelpWindow.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/qt/QtDesktop.h"
#include "reports/windows/LeagueReportWindows.h"
#include "reports/windows/STATREPORT.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "../archive/ArchiveBoxFiles.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The first heading of a document's source text, without its marks.
std::string FirstHeading(const fs::path& source) {
  // Only a line starting with "# " counts, so "## Teams" is passed over and "# Teams" gives
  // "Teams". A file that can't be read, or one without such a line, gives an empty string.
  std::ifstream in(source);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("# ", 0) == 0) return line.substr(2);
  return {};
}

// The program's own desktop service, on a PATH where no launcher can be found.
class NoDesktopOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied before setenv, because the pointer from getenv may no longer hold the old value
    // afterwards.
    if (const char* path = std::getenv("PATH")) path_ = path;
    empty_ = test::DriveC() / "empty-path";
    fs::create_directories(empty_);
    // The environment belongs to the whole process, so TearDown has to put the saved value back
    // for later tests.
    setenv("PATH", empty_.c_str(), 1);
    Services().desktop = std::make_shared<QtDesktop>();
  }
  void TearDown() override {
    if (path_) setenv("PATH", path_->c_str(), 1);
    ClearRegisteredWindows();
  }
  // Nothing told the user that a file could not be opened.
  static void ExpectNoFailureTold() {
    // Looks only for "Unable to"; other messages may be in the log.
    for (const auto& m : test::Messages().log) {
      EXPECT_EQ(m.text.find("Unable to"), std::string::npos) << m.text;
    }
  }
  // The visible texts of the report window.
  static QString ReportWindowText(STATREPORT& window) {
    // Must be called while the window is shown, since labels of a hidden window don't count as
    // visible. Labels are joined with line breaks, so a searched phrase has to stand within one
    // label.
    QStringList lines;
    for (const QLabel* label : window.findChildren<QLabel*>())
      if (label->isVisible()) lines << label->text();
    return lines.join('\n');
  }

  std::optional<std::string> path_;
  fs::path empty_;
};

class NoDesktopOpenerDocuments : public NoDesktopOpener {
 protected:
  void SetUp() override {
    // The base goes first: PATH must already point at the empty folder when the program starts.
    NoDesktopOpener::SetUp();
    const fs::path shipped = test::DriveC() / "shipped";
    fs::create_directories(shipped);
    for (const std::string& name : {FootballManualFileName(), StrategyGuideFileName()})
      test::CopyTree(test::BuiltResourcesFolder() / name, shipped / name);
    StartProgram(shipped);
    // Set again after StartProgram, so the tests run with this service whatever the start did to
    // it.
    Services().desktop = std::make_shared<QtDesktop>();
    RegisterHelpWindow();
  }
};

TEST_F(NoDesktopOpenerDocuments, TheMainWindowsHelpMenuShowsTheManualAndTheGuideInTheHelpWindow) {
  MAINMENU main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // The expected heading is read from the source document, so the test follows a reworded title.
  struct Item {
    const char* action;
    const char* title;
    fs::path source;
  };
  const Item items[] = {
      {"ManualMenu", "Football Manual", test::SourceFolder() / "docs" / "manual" / "01-installing.md"},
      {"StrategyGuideMenu", "Football Strategy Guide", test::SourceFolder() / "docs" / "strategy-guide.md"}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.title);
    QAction* action = main.menuBar()->findChild<QAction*>(item.action);
    ASSERT_NE(action, nullptr);
    const std::string heading = FirstHeading(item.source);
    ASSERT_FALSE(heading.empty());
    // Copied out of the window while it is open. An ASSERT inside the callback ends only the
    // callback, and the text then stays empty and fails the heading check.
    QString title, text;
    const bool shown = test::ActWhenShown<FbHelpWindow>(
        [&](FbHelpWindow& w) {
          title = w.windowTitle();
          auto* browser = w.findChild<QTextBrowser*>("HelpText");
          ASSERT_NE(browser, nullptr);
          EXPECT_TRUE(browser->isVisible());
          text = browser->toPlainText();
        },
        [action] { action->trigger(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, item.title);
    EXPECT_TRUE(text.contains(QString::fromStdString(heading))) << heading;
  }
  // Every chapter of the manual is in it.
  const QString manual = HelpDocumentText(true);
  for (const auto& chapter : fs::directory_iterator(test::SourceFolder() / "docs" / "manual"))
    EXPECT_TRUE(manual.contains(QString::fromStdString(FirstHeading(chapter.path())))) << chapter.path();
  ExpectNoFailureTold();
}

class NoDesktopOpenerLeague : public NoDesktopOpener {
 protected:
  void SetUp() override {
    NoDesktopOpener::SetUp();
    test::WriteFixtureLeague();
    // Names the league that LoadLeague is to read, so it has to be set before the call.
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    RegisterArchiveWindows();
    RegisterStatReportWindow();
  }
};

TEST_F(NoDesktopOpenerLeague, ARecapIsShownInTheReportWindow) {
  test::AppendGameScores(1, 2, 17, 20, 1, 1);
  // Belongs to the game appended above, between teams 1 and 2; its first text is what the report
  // must show.
  test::BoxImage box(1, 2, 1);
  box.Text(1, "Recap head of the opener");
  ASSERT_TRUE(box.Write("BOX1.BOX"));
  QString shownText;
  const bool shown = test::ActWhenShown<FbGameRecaps>(
      [&shownText](FbGameRecaps& w) {
        QTest::mouseClick(w.findChild<QPushButton*>("SelectAllCommand"), Qt::LeftButton);
        // The typed name becomes the file name: "Opener" gives Opener.txt in the league folder,
        // checked at the end.
        w.findChild<QLineEdit*>("RecapText")->setText(QStringLiteral("Opener"));
        // The report opens from within the recap window's own loop, so the helper is nested. The
        // click returns once the inner callback has read the text and Esc has closed the report;
        // only then does the outer callback go on.
        const bool report = test::ActWhenShown<STATREPORT>(
            [&shownText](STATREPORT& r) { shownText = ReportWindowText(r); },
            [&w] { QTest::mouseClick(w.findChild<QPushButton*>("CreateRecapReportCommand"), Qt::LeftButton); });
        EXPECT_TRUE(report);
      },
      [] { RunMenuCommand("GameRecapsMenu"); });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shownText.contains("Recap head of the opener")) << shownText.toStdString();
  // Showing the recap in the program's own window doesn't replace the file; it must be written as
  // well.
  EXPECT_TRUE(fs::exists(*MapPath(std::string(test::FixtureLeagueFolder) + "Opener.txt")));
  ExpectNoFailureTold();
}

TEST_F(NoDesktopOpenerLeague, TheLeagueNotebooksViewPrintShowsTheNotesInTheReportWindow) {
  RegisterLeaguePackageWindows();
  QString shownText;
  ASSERT_TRUE(test::OpenAndAct<FBLEAGUENOTEBOOK>("FBLEAGUENOTEBOOK", [&shownText](FBLEAGUENOTEBOOK& w) {
    // The note is typed only into the window, so finding it in the report shows that the current
    // text was passed on.
    w.findChild<QTextEdit*>("Text1")->setPlainText(QStringLiteral("Trade deadline moved to week 9"));
    const bool report = test::ActWhenShown<STATREPORT>(
        [&shownText](STATREPORT& r) { shownText = ReportWindowText(r); },
        [&w] { w.findChild<QPushButton*>("ViewPrintCommand")->click(); });
    EXPECT_TRUE(report);
  }));
  EXPECT_TRUE(shownText.contains("Trade deadline moved to week 9")) << shownText.toStdString();
  ExpectNoFailureTold();
}

// Help > "Free Newsletter!" with no browser: the user is told which address to open.
TEST_F(NoDesktopOpenerLeague, TheNewsletterItemSaysWhichAddressToOpen) {
  MAINMENU main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QAction* item = main.menuBar()->findChild<QAction*>("FreeNewsletterMenu");
  ASSERT_NE(item, nullptr);
  // Drops messages from setting up and showing the main window, so the count of one covers the
  // menu item alone.
  test::Messages().log.clear();
  item->trigger();
  // Has to be fatal, because the next line reads entry 0.
  ASSERT_EQ(test::Messages().log.size(), 1u) << "nothing told the user";
  EXPECT_NE(test::Messages().log[0].text.find(NewsletterPageAddress), std::string::npos) << test::Messages().log[0].text;
}

// "Website finished!" says where the pages are, and its "Yes" shows the home page in the
// program's own window when no browser opens it.
TEST_F(NoDesktopOpenerLeague, TheFinishedWebsiteSaysWhereItIsAndShowsItsHomePage) {
  RegisterLeagueReportWindows();
  // Queued before the window opens, because the question comes up during the click, when the test
  // can't step in.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  QString shownText;
  // Kept outside the callback, which returns nothing, so the result can be checked after the
  // message.
  bool report = false;
  ASSERT_TRUE(test::OpenAndAct<FBCREATEWEBSITE>("FBCREATEWEBSITE", [&](FBCREATEWEBSITE& w) {
    report = test::ActWhenShown<STATREPORT>([&shownText](STATREPORT& r) { shownText = ReportWindowText(r); },
                                            [&w] { w.findChild<QPushButton*>("Command1")->click(); });
  }));
  // Points into the log and ends on the last message with that title. It stays valid only while
  // nothing is added to the log.
  const HeadlessMessages::Shown* done = nullptr;
  for (const auto& m : test::Messages().log)
    if (m.title == "Website finished!") done = &m;
  ASSERT_NE(done, nullptr);
  const fs::path site = *MapPath(std::string(test::FixtureLeagueFolder) + "WEBSITE");
  // The folder and the name WEBSITE are looked for separately, so the message is free in how it
  // joins them.
  EXPECT_NE(done->text.find(site.parent_path().string()), std::string::npos) << done->text;
  EXPECT_NE(done->text.find("WEBSITE"), std::string::npos) << done->text;
  EXPECT_TRUE(report) << "the home page was not shown";
  // Any text contains an empty string, so a blank league name would make the next check pass
  // without proving anything.
  ASSERT_FALSE(Trim(LeagueRules.LeagueName).empty());
  EXPECT_TRUE(shownText.contains(QString::fromStdString(Trim(LeagueRules.LeagueName)))) << shownText.toStdString();
  ExpectNoFailureTold();
}

}  // namespace
}  // namespace gv

// The first start as a new user sees it: the main screen is drawn before the offer of a
// season to install opens over it.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "leaguetools/windows/PackageWindows.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ManualWords.h"
#include "windows/PixelCheck.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

// Counts the paints of the main window once its splash panel is gone (the news page on the
// screen), and notes how many there had been when the season installation window showed.
class FirstStartWatch final : public QObject {
 public:
  explicit FirstStartWatch(MAINMENU& main) : main_(main) { qApp->installEventFilter(this); }
  ~FirstStartWatch() override { qApp->removeEventFilter(this); }
  int paints = 0;
  int paintsWhenOffered = -1;
  bool mainVisibleWhenOffered = false;
  std::string offeredTitle;
  // With `judgeTexts`, each text of the offer whose ink does not read on what it is drawn on,
  // as its pixels show it before the user closes it.
  bool judgeTexts = false;
  std::vector<std::string> unread;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget->window() == &main_) {
      const QWidget* splash = main_.findChild<QWidget*>("SplashPicture");
      if (splash == nullptr || splash->isHidden()) ++paints;
    }
    if (event->type() == QEvent::Show && qobject_cast<FBInstallSeasonFromZip*>(widget) != nullptr &&
        paintsWhenOffered < 0) {
      paintsWhenOffered = paints;
      mainVisibleWhenOffered = main_.isVisible();
      offeredTitle = widget->windowTitle().toStdString();
      QTimer::singleShot(0, widget, [this, widget] {
        if (judgeTexts)
          for (const std::string& fault : test::InkFaults(*widget))
            if (fault.find("does not read") != std::string::npos || fault.find("no second colour") != std::string::npos)
              unread.push_back(fault);
        QTest::keyClick(widget, Qt::Key_Escape);
      });
    }
    return false;
  }

 private:
  MAINMENU& main_;
};

// The program started on a drive without a league; its windows go with it.
struct ProgramStartedWithoutALeague {
  ProgramStartedWithoutALeague() {
    RegisterLeaguePackageWindows();
    StartProgram(test::DriveC() / "none");
  }
  ~ProgramStartedWithoutALeague() { ClearRegisteredWindows(); }
};

// The main window, its paints and the offer of a season watched from before it shows.
struct WatchedMainWindow {
  MAINMENU window;
  FirstStartWatch watch{window};
  bool Shown() {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  }
};

TEST(FirstStart, TheSeasonInstallationOpensOnlyOverAMainScreenAlreadyDrawn) {
  ProgramStartedWithoutALeague program;
  ASSERT_NE(ProgramSettings.SeasonInstallPromptMarker, 27);
  WatchedMainWindow main;
  ASSERT_TRUE(main.Shown());
  MAINMENU& window = main.window;
  FirstStartWatch& watch = main.watch;
  const bool offered = QTest::qWaitFor([&] { return watch.paintsWhenOffered >= 0; }, 5000);
  ASSERT_TRUE(offered);
  EXPECT_TRUE(watch.mainVisibleWhenOffered);
  EXPECT_GT(watch.paintsWhenOffered, 0);
  // Offered once: the marker is kept, and a later activation offers nothing more.
  ASSERT_TRUE(QTest::qWaitFor([] { return ProgramSettings.SeasonInstallPromptMarker == 27; }, 2000));
  watch.paintsWhenOffered = -1;
  window.Activate();
  QTest::qWait(50);
  EXPECT_EQ(watch.paintsWhenOffered, -1);
}

// The offer's texts stand on its dark green, each in a colour that reads there.
TEST(FirstStart, EveryTextOfTheSeasonInstallationReadsOnItsGreen) {
  ProgramStartedWithoutALeague program;
  WatchedMainWindow main;
  main.watch.judgeTexts = true;
  ASSERT_TRUE(main.Shown());
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.watch.paintsWhenOffered >= 0; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
  std::string all;
  for (const std::string& fault : main.watch.unread) all += "\n  " + fault;
  EXPECT_EQ(all, "");
}

// A window the user opens before the offer comes (here at once, and kept up past the wait for
// the news page) is not covered by it: the offer comes when he is back at the main window.
TEST(FirstStart, TheSeasonInstallationWaitsForTheUserToComeBackFromAWindowHeOpened) {
  ProgramStartedWithoutALeague program;
  ASSERT_NE(ProgramSettings.SeasonInstallPromptMarker, 27);
  WatchedMainWindow main;
  ASSERT_TRUE(main.Shown());
  FirstStartWatch& watch = main.watch;
  QDialog opened(&main.window);
  opened.setWindowTitle(QStringLiteral("Opened By The User"));
  bool offeredWhileOpen = true;
  QTimer::singleShot(1500, &opened, [&] {
    offeredWhileOpen = watch.paintsWhenOffered >= 0;
    opened.reject();
  });
  opened.exec();
  EXPECT_FALSE(offeredWhileOpen) << "the season installation window opened over the user's window";
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.paintsWhenOffered >= 0; }, 5000)) << "never offered";
  EXPECT_TRUE(watch.mainVisibleWhenOffered);
  ASSERT_TRUE(QTest::qWaitFor([] { return ProgramSettings.SeasonInstallPromptMarker == 27; }, 2000));
}

// A first start that has a league to open (the demo league, for one) shows that league: no
// installation window covers the main window, and the offer counts as made.
TEST(FirstStart, AFirstStartWithALeagueLeavesTheMainWindowUncovered) {
  ProgramStartedWithoutALeague program;
  ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague());
  // The league opens at the start, as the demo league does: it is first in the recent list.
  LoadRecentFolderList();
  ASSERT_TRUE(PromoteRecentFolder(test::FixtureLeagueFolder));
  ASSERT_NE(ProgramSettings.SeasonInstallPromptMarker, 27);
  WatchedMainWindow main;
  ASSERT_TRUE(main.Shown());
  const FirstStartWatch& watch = main.watch;
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.paints > 0 && ProgramSettings.SeasonInstallPromptMarker == 27; },
                              5000));
  QTest::qWait(300);
  EXPECT_EQ(watch.paintsWhenOffered, -1) << "the season installation window covered the main window";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(main.window.isVisible());
}

// The chapter on starting, its paragraph on the very first start, as the user reads it.
std::string FirstStartParagraph() {
  std::ifstream in(test::SourceFolder() / "docs" / "manual" / "02-starting.md", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return test::ManualParagraphFrom(bytes.str(), "On the very first start");
}

// What the main screen shows where the league's name stands: the caption as drawn, whole and
// inside the window, or what keeps it from being read.
std::string LeagueCaptionAsDrawn(MAINMENU& window) {
  const auto* label = window.findChild<QLabel*>("CurrentLabel");
  if (label == nullptr) return "(no caption label)";
  if (!label->isVisible()) return "(hidden: " + label->text().toStdString() + ")";
  const QRect room = test::VisibleRoom(*label, label->contentsRect());
  const QSize needs = test::TextNeeds(*label);
  if (room.width() < needs.width() || room.height() < needs.height())
    return "(cut: " + label->text().toStdString() + ")";
  return label->text().trimmed().toStdString();
}

// A first start on a drive without a league, as the user meets it: the offer of a season to
// install opens over the main window, and once it is closed the main screen says that no
// league is open. The chapter on starting tells exactly that: it quotes the offered window's
// title and the words the main screen shows, and promises no league made of the program's
// own folder.
TEST(FirstStart, TheManualTellsWhatAFirstStartWithoutALeagueShows) {
  ProgramStartedWithoutALeague program;
  WatchedMainWindow main;
  ASSERT_TRUE(main.Shown());
  const bool offered = QTest::qWaitFor([&] { return main.watch.paintsWhenOffered >= 0; }, 5000);
  ASSERT_TRUE(offered);
  ASSERT_TRUE(QTest::qWaitFor([] { return ProgramSettings.SeasonInstallPromptMarker == 27; }, 2000));
  QTest::qWait(50);
  main.window.Activate();
  main.window.PaintNews();
  QTest::qWait(50);
  const std::string caption = LeagueCaptionAsDrawn(main.window);
  ASSERT_EQ(caption.rfind("(", 0), std::string::npos) << caption;
  EXPECT_TRUE(NoLeagueOpen());

  const std::string said = FirstStartParagraph();
  ASSERT_NE(said, "") << "the chapter on starting says nothing of the first start";
  EXPECT_NE(said.find("\"" + main.watch.offeredTitle + "\""), std::string::npos)
      << "the manual does not name the window the first start opens, \"" << main.watch.offeredTitle << "\":\n"
      << said;
  EXPECT_NE(said.find("\"" + caption + "\""), std::string::npos)
      << "the manual does not quote what the main screen shows, \"" << caption << "\":\n"
      << said;
  EXPECT_EQ(said.find("program folder as the"), std::string::npos) << said;
}

}  // namespace
}  // namespace gv

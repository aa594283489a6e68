/*
 * Opens the tools window the way a user does, through the hidden button on the main window, and
 * checks its tabs, button states, layout and two of its tools. The fixture starts the program with
 * the developer setting on, lays down a small league and registers the window. Each test then
 * builds a MAINMENU and works on the open window from a callback. Message answers are queued
 * before the click that asks for them, and the message log and the league folder's files show
 * afterwards what a tool did.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/windows/FBTamselsToolForm.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/windows/FbLegacyLeague.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

class DataToolsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before a test constructs MAINMENU, which has the hidden button only while the
    // setting is present.
    setenv("GRIDVANE_DEVELOPER", "1", 1);
    StartProgram(test::DriveC() / "none");
    test::WriteFixtureLeague();
    RegisterDataToolsWindow();
    // Cleared last, so that tests reading the first message or expecting none see only what their
    // own clicks caused.
    test::Messages().log.clear();
  }
  void TearDown() override {
    unsetenv("GRIDVANE_DEVELOPER");
    // Later tests click the hidden button with no window behind it.
    UnregisterWindow(DataToolsWindowName);
  }

  // Clicks the main window's hidden Alt+D button and runs `act` on the tools window it opens.
  static bool ClickToolsAndAct(MAINMENU& main, const std::function<void(FBTamselsToolForm&)>& act) {
    // A main window without the button makes the helper return false, which fails the caller's
    // expectation instead of dereferencing null.
    auto* button = main.findChild<QPushButton*>("TamselsToolsCommand");
    if (button == nullptr) return false;
    return test::ActWhenShown<FBTamselsToolForm>(act, [button] { button->click(); });
  }
};

TEST_F(DataToolsWindowTest, AltDOpensTheModalWindowWithItsTabsAndButtonStates) {
  MAINMENU main;
  // The ampersand makes D the button's mnemonic in Qt, which is what lets Alt+D press it.
  ASSERT_EQ(main.findChild<QPushButton*>("TamselsToolsCommand")->text(), "&D");
  const std::string folderBefore = CurDir();
  EXPECT_TRUE(ClickToolsAndAct(main, [&](FBTamselsToolForm& w) {
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.windowTitle(), "Tamsel's Tools");
    auto* tabs = w.findChild<QTabWidget*>("SSTab2");
    // Inside the callback an ASSERT returns from the lambda only; the checks after the window has
    // closed still run.
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> captions;
    for (int i = 0; i < tabs->count(); ++i) captions.push_back(tabs->tabText(i).toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"SIS", "History + LEGACY", "Peak", "College", "Misc",
                                                  "Old STATS Inc", "Projection", "Notes", "CSV Imports"}));
    // isHidden reports an explicit hide of the button itself. A negated isVisible would also hold
    // for any button on a tab that is not in front.
    EXPECT_TRUE(w.ButtonNamed("CorrectSisGGSPlaysCommand")->isHidden());
    EXPECT_FALSE(w.ButtonNamed("CollegeProjectionCommand")->isEnabled());
    EXPECT_FALSE(w.ButtonNamed("CorrectDurabilityCommand")->isEnabled());
    EXPECT_TRUE(w.ButtonNamed("ImportSISPlayerDataCommand")->isEnabled());
    EXPECT_EQ(w.ButtonNamed("Command1")->text(), "Exit");
    EXPECT_EQ(w.findChild<QLabel*>("Label4")->text(), "DO NOT DELETE FROM THIS PAGE!");
    EXPECT_EQ(CurDir(), folderBefore);
  }));
  EXPECT_EQ(OpenedWindowRequests().back(), "FBTamselsToolForm");
  EXPECT_EQ(CurDir(), folderBefore);
}

TEST_F(DataToolsWindowTest, WithoutTheDeveloperSettingThereIsNoButtonAndNothingOpens) {
  // SetUp has already started the program with the setting on, so removing it here tests the
  // moment the main window is built.
  unsetenv("GRIDVANE_DEVELOPER");
  MAINMENU main;
  EXPECT_EQ(main.findChild<QPushButton*>("TamselsToolsCommand"), nullptr);
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(DataToolsWindowTest, RatingsNotesChangesNothing) {
  MAINMENU main;
  const auto before = test::LeagueFolderFiles();
  EXPECT_TRUE(ClickToolsAndAct(main, [](FBTamselsToolForm& w) {
    // Tabs count from zero, so 7 is "Notes", the eighth caption.
    w.findChild<QTabWidget*>("SSTab2")->setCurrentIndex(7);
    QTest::mouseClick(w.ButtonNamed("RatingsNotesCOmmonad"), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
  }));
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(DataToolsWindowTest, AChangedCaptionSurvivesExitButNotTheCloseBox) {
  // The three openings depend on each other: the first changes the caption and leaves by Exit, the
  // second finds it kept and leaves by the close box, the third finds the original text again.
  MAINMENU main;
  const char* tool = "ImportSISPlayerDataCommand";
  EXPECT_TRUE(ClickToolsAndAct(main, [&](FBTamselsToolForm& w) {
    // A tool shows its progress on its button.
    FindDataToolButton(tool)->Caption = "Team 12 of 32";
    QTest::mouseClick(w.ButtonNamed("Command1"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_TRUE(ClickToolsAndAct(main, [&](FBTamselsToolForm& w) {
    EXPECT_EQ(w.ButtonNamed(tool)->text(), "Team 12 of 32");
    w.close();
  }));
  EXPECT_TRUE(ClickToolsAndAct(main, [&](FBTamselsToolForm& w) {
    EXPECT_EQ(w.ButtonNamed(tool)->text().toStdString(),
              "IMPORT SIS PLAYER - Start by installing previous season, changing year, clearing players");
  }));
}

TEST_F(DataToolsWindowTest, NoTwoControlsOfATabOverlap) {
  MAINMENU main;
  EXPECT_TRUE(ClickToolsAndAct(main, [](FBTamselsToolForm& w) {
    auto* tabs = w.findChild<QTabWidget*>("SSTab2");
    for (int i = 0; i < tabs->count(); ++i) {
      // Widgets on a page behind the current one are not visible, so each tab is brought to the
      // front before its controls are collected.
      tabs->setCurrentIndex(i);
      QWidget* page = tabs->widget(i);
      SCOPED_TRACE(page->objectName().toStdString());
      std::vector<std::pair<QWidget*, QRect>> placed;
      for (QWidget* child : page->findChildren<QWidget*>()) {
        // A group box encloses its own controls and would count as overlapping every one of them.
        if (!child->isVisible() || qobject_cast<QGroupBox*>(child) != nullptr) continue;
        // The search is recursive and a control may sit inside a group box, so positions are
        // mapped to the page to be comparable.
        placed.push_back({child, QRect(child->mapTo(page, QPoint(0, 0)), child->size())});
      }
      // With nothing collected, the pair loop below would pass without checking anything.
      EXPECT_FALSE(placed.empty());
      // Each pair is compared once. Controls that merely touch pass: a rectangle 10 wide at x 0
      // ends at pixel 9 and does not intersect one starting at 10.
      for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b)
          EXPECT_FALSE(placed[a].second.intersects(placed[b].second))
              << placed[a].first->objectName().toStdString() << " " << placed[b].first->objectName().toStdString();
    }
  }));
}

TEST_F(DataToolsWindowTest, ATabsButtonRunsItsToolThroughTheWindow) {
  MAINMENU main;
  const auto before = test::LeagueFolderFiles();
  // Queued before the click, because the tool's question is answered from this list; with No the
  // league files must stay as they were.
  test::Messages().answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(ClickToolsAndAct(main, [](FBTamselsToolForm& w) {
    QTest::mouseClick(w.ButtonNamed("ImportSISPlayerDataCommand"), Qt::LeftButton);
  }));
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.front().text, "Import SIS Data?");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

// The rookie file made through Alt+D from an invented catalog lets the main window's "Legacy"
// command roll the league.
TEST_F(DataToolsWindowTest, TheRookieFileMadeThroughTheWindowLetsTheLegacyCommandRoll) {
  MakeFolder(Folders.ProgramFolder);
  std::string folder = "C:\\";
  for (const char* part : {"tolvenmark-data\\", "football\\", "seasons\\", "FBCatalog-All-Players\\"}) {
    // Each pass adds one level, so a parent folder exists before its child is made.
    folder += part;
    MakeFolder(folder);
  }
  {
    // The enclosing block ends the catalog's RecordFile before the window's tool needs the same
    // file.
    RecordFile catalog(CatalogFilePath(), PlayerRecordLength);
    int64_t k = 0;
    // Two players for each season from 1950 up to the year before the edition: an EditionYear of
    // 2000 would give 50 seasons and 100 records.
    for (int year = 1950; year <= EditionYear - 1; ++year)
      for (int i = 0; i < 2; ++i) {
        CatalogPlayerRecords r;
        r.Id.TeamNumber = 255;
        r.Id.FullName = "Vet" + std::to_string(i) + ",Sam";
        r.Id.OffensePosition = "RB";
        r.Id.Age = 22;
        r.Real.Games = 10;
        // The season is stored in one byte as years since 1850, so 1950 becomes 100 and 2105 is
        // the last year that fits.
        r.Real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
        // The same two names return every season; the college changes with the year.
        r.Usage.College = "State " + std::to_string(year);
        ASSERT_TRUE(WriteCatalogSeason(catalog, ++k, r));
      }
    ASSERT_TRUE(catalog.Flush());
  }
  MAINMENU main;
  test::Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(ClickToolsAndAct(main, [](FBTamselsToolForm& w) {
    // Checked before the click, so the empty title afterwards is known to come from the tool.
    ASSERT_EQ(w.windowTitle(), "Tamsel's Tools");
    QTest::mouseClick(w.ButtonNamed("CreateLegacyRookiesCommand"), Qt::LeftButton);
    // The tool clears the window's caption as it starts writing, and leaves it empty.
    EXPECT_EQ(w.windowTitle(), "");
  }));
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "ActualRookieCt: " + std::to_string(2 * (EditionYear - 1950)));
  // Each rookie takes 500 bytes, so the 100 records of the example above would make a file of
  // 50000.
  EXPECT_EQ(FileLength(LegacyCatalogPath()), 500 * 2 * (EditionYear - 1950));

  // The roll: no longer stopped by a missing rookie file.
  RegisterLegacyRollWindow();
  test::Messages().log.clear();
  bool rolled = false;
  // Queued before the command runs, since the command does not return while its window is open;
  // the timer fires from that window's event loop.
  QTimer::singleShot(0, [&] {
    FbLegacyLeague* window = test::Shown<FbLegacyLeague>();
    if (window == nullptr) return;
    QTest::mouseClick(window->findChild<QPushButton*>("RollCommand"), Qt::LeftButton);
    rolled = true;
    // Closes a window the roll left open, so that RunMainCaption can return.
    if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
  });
  RunMainCaption("Legacy");
  EXPECT_TRUE(rolled);
  for (const auto& m : test::Messages().log) EXPECT_EQ(m.text.find("is missing"), std::string::npos) << m.text;
  // The new folder suffix shows that the roll took place; the loop above would also pass on an
  // empty log.
  EXPECT_EQ(Folders.LeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\Fixture League-002\\");
}

}  // namespace
}  // namespace gv

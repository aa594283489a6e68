/*
 * Opens the league tools window on a freshly written fixture league and checks what it shows, what
 * its buttons do to the league's files and how its controls are placed. Opening blocks while the
 * window is up, so each test hands its actions to OpenAndAct, which queues them before opening and
 * reports whether they ran. The actions work on the real controls, and the results are read from
 * the controls, the shared LeagueToolsWindow.Form, the files in the league folder and the log of
 * messages. Questions the window asks are answered from test::Messages(), where a test can queue a
 * reply beforehand.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramState.h"
#include "league/SettingsHooks.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueToolsWindow.h"
#include "leaguetools/windows/FBLEAGUETOOLS.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ListChoices.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Ticks a check box as the user does, on its box.
void Tick(QCheckBox* check) { QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2)); }

class LeagueToolsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    Screen(1024, 768);
    Folders.DataDrive = "C:";
    ASSERT_TRUE(PromoteRecentFolder(test::FixtureLeagueFolder));
    LoadLeague();
    // The limit is saved and read back, so the "45 Players" caption tested below rests on a value
    // that has been through the rules file. A failed assertion in SetUp keeps the test body from
    // running.
    LeagueRules.RosterLimit = 45;
    ASSERT_TRUE(SaveLeagueRules());
    ASSERT_TRUE(LoadLeagueRules());
    RegisterLeagueToolsWindow();
  }
  // Takes pixels and stores twips, fifteen to the pixel: 1024 by 768 becomes 15360 by 11520. The
  // cast keeps the ratio at about 1.33, where integer division would give 1. Call it before the
  // window opens, so that the fitting uses this size.
  static void Screen(int width, int height) {
    ScreenMetrics.WidthTwips = width * 15;
    ScreenMetrics.HeightTwips = height * 15;
    WindowLook.ScreenAspectRatio = static_cast<double>(width) / height;
  }
  static bool OpenAndAct(const std::function<void()>& open, const std::function<void(FBLEAGUETOOLS&)>& act) {
    bool acted = false;
    // A zero timer fires once an event loop runs, which here is the one inside open(). The lambda
    // refers to this function's locals, so open must not return before it has run.
    QTimer::singleShot(0, [&] {
      FBLEAGUETOOLS* window = test::Shown<FBLEAGUETOOLS>();
      // With no window shown, acted stays false and the caller's expectation on the result fails,
      // although nothing inside act was checked.
      if (window == nullptr) return;
      acted = true;
      act(*window);
      // Escape closes a window that act left up; otherwise open() would not return. One that act
      // has already closed is left alone.
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    open();
    return acted;
  }
};

TEST_F(LeagueToolsWindowTest, TheMenuItemOpensTheWindowWithItsFramesAndTheRosterLimit) {
  const bool opened = OpenAndAct([] { RunMainCaption("League Tools"); }, [](FBLEAGUETOOLS& w) {
    EXPECT_EQ(w.windowTitle(), "Gridvane! ZO Daredizo League Tools");
    QStringList frames;
    for (auto* frame : w.findChildren<QGroupBox*>()) frames << frame->title();
    // Sorting makes the comparison independent of the order in which the frames were created, so
    // the expected titles are listed alphabetically.
    frames.sort();
    EXPECT_EQ(frames, (QStringList{"League Draft Tools", "League Roster Tools", "League Tools",
                                   "Reset Player Photos - Default Photo Names", "Team Setup Tools"}));
    EXPECT_EQ(w.findChild<QCheckBox*>("SetRostersToActiveCheck")->text(), "Set Rosters To League Limit - 45 Players");
    auto* weeks = w.findChild<QComboBox*>("WeeksList");
    ASSERT_EQ(weeks->count(), 22);
    EXPECT_EQ(weeks->currentText(), "None");
    EXPECT_EQ(weeks->itemText(21), "Delete All Injuries");
    EXPECT_FALSE(w.findChild<QPushButton*>("DeletePlayoffFolderCommand")->isEnabled());
  });
  EXPECT_TRUE(opened);
}

// Every drop-down list opens on one of its entries, the first: the team type on "Pro", the
// year on the hyphen line that sets no year, the general manager on "Human".
TEST_F(LeagueToolsWindowTest, EveryDropDownListOpensOnAnEntry) {
  const bool opened = OpenAndAct([] { RunMainCaption("League Tools"); }, [](FBLEAGUETOOLS& w) {
    EXPECT_EQ(test::ListFaults(w), std::vector<std::string>{});
    EXPECT_EQ(w.findChild<QComboBox*>("TeamTypeList")->currentText(), "Pro");
    EXPECT_EQ(w.findChild<QComboBox*>("YearList")->currentText(), QString(37, QLatin1Char('-')));
    EXPECT_EQ(w.findChild<QComboBox*>("GeneralManagerList")->currentText(), "Human");
    EXPECT_EQ(w.findChild<QComboBox*>("TeamCaliberList")->currentText(), "No Change");
  });
  EXPECT_TRUE(opened);
}

TEST_F(LeagueToolsWindowTest, ResettingStatisticsFromTheWindowResetsTheLeagueAndSaysSo) {
  // Both files are given content first, 80 and 6 bytes, so a length of 0 afterwards shows that the
  // reset emptied them.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("SCORES"), std::string(80, '\1')));
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("TICKER"), "ticker"));
  test::Messages().log.clear();
  const bool opened = OpenAndAct([] { OpenWindowByName("FBLEAGUETOOLS"); }, [](FBLEAGUETOOLS& w) {
    Tick(w.findChild<QCheckBox*>("RESETCheck"));
    EXPECT_TRUE(LeagueToolsWindow.Form.At("RESETCheck").Checked);
    QTest::mouseClick(w.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(FileLength(LeagueFilePath("SCORES")), 0);
  EXPECT_EQ(FileLength(LeagueFilePath("TICKER")), 0);
  // The question must be the first message and the closing notice the last, so at least two are
  // needed. What lies between them is left open.
  ASSERT_GE(test::Messages().log.size(), 2u);
  EXPECT_EQ(test::Messages().log.front().text, "Reset " + Folders.LeagueFolder + " league file?");
  EXPECT_EQ(test::Messages().log.back().text, "Reset Complete!");
  EXPECT_EQ(test::Messages().log.back().title, "Reset Complete!");
}

TEST_F(LeagueToolsWindowTest, AnsweringNoChangesNothing) {
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("TICKER"), "ticker"));
  // The refusal is queued before the window opens, ready for the question that Command2 raises.
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_TRUE(OpenAndAct([] { OpenWindowByName("FBLEAGUETOOLS"); }, [](FBLEAGUETOOLS& w) {
    Tick(w.findChild<QCheckBox*>("RESETCheck"));
    QTest::mouseClick(w.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    // After a refusal the window stays up for another choice, and OpenAndAct closes it with
    // Escape.
    EXPECT_TRUE(w.isVisible());
  }));
  // Six is the length of "ticker", so the file was not emptied.
  EXPECT_EQ(FileLength(LeagueFilePath("TICKER")), 6);
}

TEST_F(LeagueToolsWindowTest, ThePhotoNameChecksExcludeEachOther) {
  EXPECT_TRUE(OpenAndAct([] { OpenWindowByName("FBLEAGUETOOLS"); }, [](FBLEAGUETOOLS& w) {
    Tick(w.findChild<QCheckBox*>("LastFirstCheck"));
    Tick(w.findChild<QCheckBox*>("ComaFirstLastCheck"));
    // The second tick must clear the first in two places, the shared form and the check box on
    // screen, as one could change without the other.
    EXPECT_TRUE(LeagueToolsWindow.Form.At("ComaFirstLastCheck").Checked);
    EXPECT_FALSE(LeagueToolsWindow.Form.At("LastFirstCheck").Checked);
    EXPECT_FALSE(w.findChild<QCheckBox*>("LastFirstCheck")->isChecked());
    EXPECT_TRUE(w.findChild<QCheckBox*>("ComaFirstLastCheck")->isChecked());
  }));
}

TEST_F(LeagueToolsWindowTest, NoFittedControlsOverlapAndAllStayInTheWindow) {
  // Only the first size names std::pair; the second takes its type from it.
  for (auto [width, height] : {std::pair{1920, 1080}, {1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    // Each size starts from reset state and sets up again what it needs, with the screen size in
    // place before the window is registered and opened. The second fitting is thus made for its
    // own size.
    ResetProgramState();
    test::WriteFixtureLeague();
    Screen(width, height);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    RegisterLeagueToolsWindow();
    EXPECT_TRUE(OpenAndAct([] { OpenWindowByName("FBLEAGUETOOLS"); }, [](FBLEAGUETOOLS& w) {
      std::vector<QWidget*> seen;
      for (const LeagueToolsControlInfo& info : LeagueToolsControls()) {
        QWidget* control = w.Control(info.Name);
        // A fatal failure here leaves only the lambda: the remaining controls of this size go
        // unchecked, but the next size still runs.
        ASSERT_NE(control, nullptr) << info.Name;
        EXPECT_TRUE(w.rect().contains(control->geometry())) << info.Name;
        // Frames are held to the window's bounds but never join the seen list, since the controls
        // inside them would count as overlaps.
        if (info.Kind == "Frame") continue;
        if (!info.Frame.empty()) {
          EXPECT_TRUE(w.Control(info.Frame)->geometry().contains(control->geometry())) << info.Name;
        }
        for (QWidget* other : seen)
          EXPECT_FALSE(control->geometry().intersects(other->geometry()))
              << info.Name << " overlaps " << other->objectName().toStdString();
        // Each control is compared with those before it and added afterwards, so it never meets
        // itself and each pair is tested once.
        seen.push_back(control);
      }
    }));
  }
}

}  // namespace
}  // namespace gv

/*
 * Drives the league-folder window through the program's own opener, on a test disk with two
 * leagues, and checks what it shows, refuses and stores. Opening the window holds the test until
 * it closes, so the checks run from a timer inside that wait and reach the controls by object
 * name. Results are then read from the shared Folders, ProgramSettings and message log, which the
 * fixture sets up before each test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/SETUPFORM.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr const char* kSeasons = "C:\\tolvenmark-data\\football\\Seasons\\";

// Hidden forms are passed over, so the result is null unless a window is really on screen.
SETUPFORM* ShownForm() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<SETUPFORM*>(w); form != nullptr && form->isVisible()) return form;
  }
  return nullptr;
}

// Opens the league-folder window through the opener and runs `act` on it while it is shown.
// Should `act` leave it open, the window is cancelled, so no test waits on it.
bool OpenAndAct(const std::function<void(SETUPFORM&)>& act) {
  bool acted = false;
  // Queued before the opener is called, because that call returns only after the window has
  // closed; the zero timer fires in the event loop that runs meanwhile.
  QTimer::singleShot(0, [&] {
    SETUPFORM* form = ShownForm();
    if (form == nullptr) return;
    // Set before `act` runs: a failed ASSERT in `act` only leaves the lambda, and is reported as
    // its own failure rather than as a window that never opened.
    acted = true;
    act(*form);
    if (form->isVisible()) form->Cancel();
  });
  const bool shown = OpenWindowByName("SETUPFORM");
  return shown && acted;
}

// A label's text with its line breaks taken out.
std::string OneLine(const QLabel& label) {
  // Trailing slashes go too, so both sides of a comparison end alike: "/a/\nb/" becomes "/a/b".
  QString text = label.text().trimmed();
  text.remove(QLatin1Char('\n'));
  while (text.endsWith(QLatin1Char('/'))) text.chop(1);
  return text.toStdString();
}

// A program folder as the host names it, without a separator at its end.
std::string HostFolder(const std::string& folder) {
  // A folder that has no host path is compared under its program name.
  const auto host = MapPath(folder);
  std::string text = host ? host->string() : folder;
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

// Gives null when no descendant of class W bears that object name.
template <class W>
W* Child(SETUPFORM& form, const char* name) {
  return form.findChild<W*>(QString::fromLatin1(name));
}

// The fixture league is active; "Other League" is a second league in the seasons folder.
class SetupFormWindow : public ::testing::Test {
 protected:
  // The disk is laid out before the program starts, so the start finds the fixture league as its
  // recent one.
  void SetUp() override {
    test::WriteFixtureLeague();
    MakeFolder(std::string(kSeasons) + "Other League");
    test::WriteHostFile("tolvenmark-data/football/football-Recent",
                        std::string("\"") + test::FixtureLeagueFolder + "\"\r\n");
    StartProgram(test::DriveC() / "none");
    // Cleared after the start, so the tests count only messages that come later.
    test::Messages().log.clear();
    RegisterSetupForm();
  }
};

TEST_F(SetupFormWindow, OpensByNameAndRefusesTheBareSeasonsFolderUntilCancelled) {
  const bool shown = OpenAndAct([](SETUPFORM& form) {
    EXPECT_EQ(form.windowTitle(), "Active Season Folder Selection");
    EXPECT_TRUE(WindowVisible("SETUPFORM"));
    EXPECT_EQ(Child<QLabel>(form, "CurrentFolderCaption")->text(), " Current Season Folder: ");
    EXPECT_EQ(Child<QLabel>(form, "DriveCaption")->text(), "Tolvenmark-Data drive: ");
    EXPECT_EQ(Child<QLabel>(form, "RecentCaption")->text(), " Recent League Folders - Double-click to select. ");
    EXPECT_EQ(Child<QLabel>(form, "FolderCaption")->text(),
              " Change Current League Folder - Select folder and press save. ");
    // The folders as this computer names them, a long path on more lines.
    EXPECT_EQ(OneLine(*Child<QLabel>(form, "PlayerDirLabel2")), HostFolder(test::FixtureLeagueFolder));
    EXPECT_EQ(OneLine(*Child<QLabel>(form, "PLAYERDIRLABEL")), HostFolder("C:\\tolvenmark-data\\football\\Seasons"));
    EXPECT_EQ(Child<QComboBox>(form, "Drive1")->currentText(), "C:");
    EXPECT_EQ(Child<QListWidget>(form, "RecentList")->count(), 1);
    EXPECT_EQ(Child<QCheckBox>(form, "OpeningCheck")->text(), "Opening Screen");

    // Nothing has been picked yet, so Save must answer with one message and keep the window open.
    QTest::mouseClick(Child<QPushButton>(form, "SaveButton"), Qt::LeftButton);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Please select a season or hit cancel.");
    EXPECT_TRUE(form.isVisible());

    QTest::mouseClick(Child<QPushButton>(form, "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_FALSE(WindowVisible("SETUPFORM"));
  EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
}

TEST_F(SetupFormWindow, AChosenFolderIsSavedAndEscLeavesTheNextShowing) {
  const bool shown = OpenAndAct([](SETUPFORM& form) {
    auto* dir1 = Child<QListWidget>(form, "Dir1");
    const auto found = dir1->findItems("Other League", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Emitting the signal runs the window's handler at once, without needing the row's position on
    // screen.
    emit dir1->itemClicked(found[0]);
    EXPECT_EQ(OneLine(*Child<QLabel>(form, "PLAYERDIRLABEL")), HostFolder(std::string(kSeasons) + "Other League"));
    QTest::mouseClick(Child<QPushButton>(form, "SaveButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  // The stored folder ends in a backslash, though the list entry has none.
  EXPECT_TRUE(EqualNoCase(Folders.LeagueFolder, std::string(kSeasons) + "Other League\\"));
  EXPECT_TRUE(test::Messages().log.empty());

  // The next showing starts from the new league; Esc leaves it without a change.
  const bool again = OpenAndAct([](SETUPFORM& form) {
    // The fixture league and the one just saved.
    EXPECT_EQ(Child<QListWidget>(form, "RecentList")->count(), 2);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(again);
  EXPECT_TRUE(EqualNoCase(Folders.LeagueFolder, std::string(kSeasons) + "Other League\\"));
}

TEST_F(SetupFormWindow, ADoubleClickInTheRecentListOpensThatLeagueOrSaysItIsMissing) {
  const std::string other = std::string(kSeasons) + "Other League\\";
  const std::string gone = std::string(kSeasons) + "Gone League\\";
  // The array counts from 1 and the list from 0: slot 1 already holds the fixture league, so slots
  // 2 and 3 become rows 1 and 2.
  Folders.RecentLeagueFolders[2] = gone;
  Folders.RecentLeagueFolders[3] = other;
  const bool shown = OpenAndAct([&](SETUPFORM& form) {
    auto* recent = Child<QListWidget>(form, "RecentList");
    ASSERT_EQ(recent->count(), 3);
    emit recent->itemDoubleClicked(recent->item(1));
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, gone + " is not available!");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);

    // This folder exists, so the double-click alone switches the league and closes the window,
    // without Save.
    emit recent->itemDoubleClicked(recent->item(2));
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Folders.LeagueFolder, other);
  // The opened league moves from slot 3 to the front.
  EXPECT_EQ(Folders.RecentLeagueFolders[1], other);
}

TEST_F(SetupFormWindow, TickingOpeningScreenSavesTheSetting) {
  ProgramSettings.OpeningScreen = 3;
  // Puts 3 in the file first, so the 7 read back below can only come from the tick.
  SaveProgramSettings();
  const bool shown = OpenAndAct([](SETUPFORM& form) {
    auto* check = Child<QCheckBox>(form, "OpeningCheck");
    EXPECT_FALSE(check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton);
    // Ticking adds 4 and keeps the 3 that was there.
    EXPECT_EQ(ProgramSettings.OpeningScreen, 7);
    // Read while the window is still open: the tick itself writes the file, without Save.
    EXPECT_EQ(static_cast<uint8_t>(test::ReadHostFile(".gridvane/FbSetup2026.dat").at(1048)), 7);
  });
  EXPECT_TRUE(shown);
}

TEST_F(SetupFormWindow, SizesItselfToTheScreen) {
  // A 4:3 design on a 16:9 screen: 0.9 of its shape; on a tall screen the cap of 0.95.
  EXPECT_EQ(SETUPFORM::SizeForScreen(1920, 1080), QSize(1296, 972));
  // Here the width decides: 1024 * 0.95 = 972.8, cut to 972, and three quarters of it is 729. On
  // the wide screen above the height decides: 1080 * 0.9 = 972, and 972 * 4 / 3 = 1296.
  EXPECT_EQ(SETUPFORM::SizeForScreen(1024, 1280), QSize(972, 729));
  SETUPFORM form;
  // The size is set on construction, before any showing. Metrics are in twips, 15 to a pixel, so
  // 28800 twips are 1920 pixels.
  EXPECT_EQ(form.size(),
            SETUPFORM::SizeForScreen(ScreenMetrics.WidthTwips / 15, ScreenMetrics.HeightTwips / 15));
}

}  // namespace
}  // namespace gv

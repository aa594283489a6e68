/*
 * Drives the windows that create, delete, copy and back up league folders as a user would, finding
 * widgets by object name, clicking them and reading window texts and logged messages. The fixture
 * class writes the league anew and registers the windows before each test. Most tests open a
 * window by name through OpenAndAct and do their steps in a lambda that receives it; effects on
 * the folders and the global league state are checked afterwards. The backup window is reached
 * through its menu command instead, and its test hides it again.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "leaguetools/windows/LeagueFolderWindows.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

class LeagueFolderWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.DataDrive = "C:";
    MakeFolder(Folders.ProgramFolder);
    ASSERT_TRUE(PromoteRecentFolder(test::FixtureLeagueFolder));
    WindowLook.ScreenAspectRatio = 1024.0 / 768;
    RegisterLeagueFolderWindows();
    // Cleared last, so that the message a test reads with back() cannot be one logged by the steps
    // above.
    test::Messages().log.clear();
  }
};

TEST_F(LeagueFolderWindowsTest, TheBlankLeagueWindowCreatesTheTypedLeague) {
  EXPECT_TRUE(test::OpenAndAct<BLANKLEAGUE>("BLANKLEAGUE", [](BLANKLEAGUE& w) {
    EXPECT_EQ(w.windowTitle(), "Create Blank League");
    EXPECT_EQ(w.findChild<QComboBox*>("TeamYearList")->currentText(), "2025");
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "C:\\tolvenmark-data\\football\\Seasons\\");
    // The folder name is still blank here, so the click must be refused and leave the window open
    // for the second, filled-in attempt.
    QTest::mouseClick(w.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(test::Messages().log.back().text, "You Must Specify A Folder Name!");
    EXPECT_TRUE(w.isVisible());
    w.findChild<QLineEdit*>("BlankFolderText")->setText("Pro");
    w.findChild<QComboBox*>("CreateDivisionsList")->setCurrentIndex(1);
    w.findChild<QComboBox*>("CreateTeamsPerDivisionList")->setCurrentIndex(2);
    QTest::mouseClick(w.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  // The message shows the name in capitals, while the folder path keeps it as typed, "Pro".
  EXPECT_EQ(test::Messages().log.back().text, "PRO Created!");
  EXPECT_EQ(Folders.LeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\Pro\\");
  LoadLeague();
  EXPECT_EQ(League.TeamCityNames[2], "Team 2");
}

TEST_F(LeagueFolderWindowsTest, TheDeleteWindowListsTheSeasonFoldersAndRefusesTheActiveLeague) {
  EXPECT_TRUE(test::OpenAndAct<FbDeleteLeagueFolder>("FbDeleteLeagueFolder", [](FbDeleteLeagueFolder& w) {
    auto* list = w.findChild<QListWidget*>("Dir1List");
    const auto found = list->findItems("Fixture League", Qt::MatchExactly);
    // Guards found[0]; a fatal assertion in the lambda leaves only the lambda, so the checks after
    // OpenAndAct still run.
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    QTest::mouseClick(w.findChild<QPushButton*>("DeleteCommand"), Qt::LeftButton);
  }));
  EXPECT_EQ(test::Messages().log.back().text, "You Can't Delete The Active League Folder!");
  EXPECT_TRUE(FolderExists(test::FixtureLeagueFolder));
}

TEST_F(LeagueFolderWindowsTest, TheCopyWindowProposesAFolderBesideTheLeague) {
  EXPECT_TRUE(test::OpenAndAct<FBCOPYDATABASE>("FBCOPYDATABASE", [](FBCOPYDATABASE& w) {
    EXPECT_EQ(w.findChild<QLineEdit*>("Text1")->text(),
              "C:\\tolvenmark-data\\football\\Seasons\\Fixture LeagueBackup\\");
  }));
}

// On the smallest supported screen the "Copy To:" box shows the proposed folder from its drive
// on, whole: its pixels are those of the same box showing the path from its start, and the
// path's letters fit inside it.
TEST_F(LeagueFolderWindowsTest, TheCopyWindowShowsTheWholeProposedFolder) {
  test::SetScreen(1280, 800);
  EXPECT_TRUE(test::OpenAndAct<FBCOPYDATABASE>("FBCOPYDATABASE", [](FBCOPYDATABASE& w) {
    auto* box = w.findChild<QLineEdit*>("Text1");
    ASSERT_NE(box, nullptr);
    QCoreApplication::processEvents();
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A reference box with the same font, palette, frame and size, so that a pixel difference
    // points to how far the text is scrolled.
    QLineEdit fromStart;
    fromStart.setFont(box->font());
    fromStart.setPalette(box->palette());
    fromStart.setFrame(box->hasFrame());
    fromStart.resize(box->size());
    fromStart.setText(box->text());
    // setText leaves the cursor at the end, which scrolls a long text to its tail; position 0
    // brings its start into view.
    fromStart.setCursorPosition(0);
    fromStart.ensurePolished();
    const QImage start = fromStart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), start.size());
    // Inside the frame (the box has the focus ring, and its cursor at the start, the other not).
    const QRect inside = box->rect().adjusted(4, 3, -3, -3);
    int differ = 0;
    // QRect's bottom and right are inclusive, hence <=: a box of 200 by 20 is compared over x 4 to
    // 196 and y 3 to 16.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x) differ += shown.pixel(x, y) != start.pixel(x, y);
    EXPECT_EQ(differ, 0) << "the box does not show \"" << box->text().toStdString() << "\" from its start";
    // The pixel comparison alone would also pass if both boxes cut the path off at the right, so
    // its width is measured too.
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->contentsRect().width())
        << box->text().toStdString() << " in a box " << box->width() << " wide";
  }));
}

TEST_F(LeagueFolderWindowsTest, TheBackupMenuItemShowsTheBackupBesideTheMainWindow) {
  RunMenuCommand("BACKUPLEAGUE");
  EXPECT_TRUE(WindowVisible("BACKUPLEAGUEFORM"));
  auto* backup = test::Shown<BACKUPLEAGUEFORM>();
  ASSERT_NE(backup, nullptr);
  EXPECT_EQ(backup->windowTitle(), "Backup League");
  backup->hide();
}

}  // namespace
}  // namespace gv

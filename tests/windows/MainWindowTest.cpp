/*
 * Follows a run of the program from its start to its end, through the marker file, the main window
 * and what the user sees of both. StartProgram prepares the folders and marks the run open;
 * showing a MAINMENU then brings its first activation and paint, and leaving by Esc, "Exit" or the
 * close box marks it closed. Tests on the shared fixture call StartProgram before Show, and put
 * files the start reads on disk before that. The fixture's EndRun hook counts ends of the run, so
 * leaving the program does not end the test process. The last test starts the built program as a
 * separate process instead.
 */
#include <QApplication>
#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QPalette>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <memory>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "support/BuildFolders.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Returns the file as it is, so the comparisons cover the quotes and the CR LF, and a second line
// would fail them.
std::string Marker() { return test::ReadHostFile("Football-Status"); }

TEST(ProgramStart, TitledWindowWhileTheMarkerSaysOpenAndClosedAfterExit) {
  const auto shipped = test::DriveC() / "shipped";
  // A shipped file the start does not load, so it stays as copied (the stadium file is
  // brought up to date when the league opens).
  test::WriteHostFile("shipped/Manual.txt", "manual");
  // The start copies the shipped file into the program folder and makes the Seasons folder, both
  // before a window exists.
  StartProgram(shipped);
  EXPECT_EQ(Marker(), "\"Open\"\r\n");
  EXPECT_EQ(test::ReadHostFile(".gridvane/Manual.txt"), "manual");
  EXPECT_TRUE(std::filesystem::is_directory(test::DriveC() / "tolvenmark-data/football/Seasons"));

  MAINMENU window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Gridvane! ZO Daredizo");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Marker(), "\"Open\"\r\n");

  // The marker is read straight after close() returns, so it must be rewritten during the close
  // and not by a later event.
  window.close();
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

TEST(ProgramStart, ShippedFilesDoNotOverwriteTheUsersCopies) {
  test::WriteHostFile("shipped/FBPARKS", "shipped");
  test::WriteHostFile(".gridvane/FBPARKS", "edited by the user");
  // Runs the copying step alone, with the same file name on both sides; the copy already in the
  // program folder wins.
  PrepareProgramFolder(test::DriveC() / "shipped");
  EXPECT_EQ(test::ReadHostFile(".gridvane/FBPARKS"), "edited by the user");
}

// A started program with its main window up and its first activation run.
class ShownMainWindow : public ::testing::Test {
 protected:
  void Show() {
    // Destroyed first on purpose: assigning the new window directly would build it while the old
    // one was still alive. This lets a test call Show again to get a fresh window.
    window_.reset();
    window_ = std::make_unique<MAINMENU>();
    // Set before the window is shown, so no way of leaving it can end the run uncounted.
    MainWindowHooks.EndRun = [this] { ++ended_; };
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // Exposure does not mean the first activation has run. The year label is empty until then, so
    // its text is the sign that the window is ready.
    auto* year = window_->findChild<QLabel*>("YearLabel");
    ASSERT_NE(year, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !year->text().isEmpty(); }, 5000));
  }
  void PressEsc() {
    // A shortcut reaches its button only in the active window, so the key waits for activation.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    // A button reached by its shortcut clicks a moment later.
    QTest::qWait(300);
  }
  void TearDown() override {
    window_.reset();
  }
  std::unique_ptr<MAINMENU> window_;
  int ended_ = 0;
};

TEST_F(ShownMainWindow, ShowsTheTitleTheEditionAndTheMainButtonsInOrder) {
  StartProgram(test::DriveC() / "none");
  Show();
  EXPECT_EQ(window_->windowTitle(), "Gridvane! ZO Daredizo");
  EXPECT_EQ(window_->findChild<QLabel*>("YearLabel")->text(), " 2026 Edition ");
  // The position in this list is the number MainCommand takes: "Play" is 0 and "Exit" is 16, which
  // other tests rely on. A button's text() would include a mnemonic's ampersand, so these captions
  // have none.
  const QStringList captions = {"Play",    "Exhibition", "Rosters",      "Coach/GM", "Draft",   "Standings",
                                "Compare", "Team Stats", "Leaders",      "Database", "Encyclopedia",
                                "Rules",   "League Tools", "Legacy",     "Setup",    "Season",  "Exit"};
  for (int i = 0; i < captions.size(); ++i) {
    ASSERT_NE(window_->MainCommand(i), nullptr) << i;
    EXPECT_EQ(window_->MainCommand(i)->text(), captions[i]) << i;
  }
  // The bare File menu is gone: the program is left through "Exit", Esc or the close box.
  EXPECT_EQ(window_->findChild<QAction*>("ExitMenu"), nullptr);
}

TEST_F(ShownMainWindow, TheFirstFullPaintHidesTheSplashAndOpensTheOpeningWindowOnce) {
  StartProgram(test::DriveC() / "none");
  // Changed after StartProgram and saved before Show, so the first activation finds 7, the choice
  // that opens SETUPFORM, in memory and on disk.
  ProgramSettings.OpeningScreen = 7;
  SaveProgramSettings();
  int opened = 0;
  RegisterWindow("SETUPFORM", {[&] { ++opened; }, {}});
  Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened > 0; }, 5000));
  EXPECT_TRUE(window_->findChild<QWidget*>("SplashPicture")->isHidden());
  // Activation and paint are both repeated, with a short wait for anything posted, because either
  // could ask for the opening window again.
  window_->Activate();
  window_->PaintNews();
  QTest::qWait(20);
  EXPECT_EQ(opened, 1);
}

TEST_F(ShownMainWindow, TheProgramFoldersTextureIsTheBackgroundAndAMissingOneIsLeftOut) {
  StartProgram(test::DriveC() / "none");
  Show();
  // With no texture file in the program folder, the window keeps a plain background.
  EXPECT_EQ(window_->palette().brush(QPalette::Window).style(), Qt::SolidPattern);

  QImage texture(4, 4, QImage::Format_RGB32);
  texture.fill(Qt::darkGreen);
  ASSERT_TRUE(texture.save(QString::fromStdString((test::DriveC() / ".gridvane/FootballTexture.jpg").string()), "JPG"));
  // A second window is built now that the file exists. The brush style is compared and not a
  // colour, since JPEG does not keep colours exactly.
  Show();
  EXPECT_EQ(window_->palette().brush(QPalette::Window).style(), Qt::TexturePattern);
}

TEST_F(ShownMainWindow, TheRecentListShowsEachLeagueShortenedTheFirstChosen) {
  // One quoted folder a line, most recent first, each with its closing backslash. It must exist
  // before StartProgram for the list to hold it.
  test::WriteHostFile("tolvenmark-data/football/football-Recent",
                      "\"C:\\tolvenmark-data\\football\\Seasons\\Demo League\\\"\r\n"
                      "\"C:\\tolvenmark-data\\football\\Seasons\\Old Days\\\"\r\n");
  StartProgram(test::DriveC() / "none");
  Show();
  auto* recent = window_->findChild<QListWidget*>("RecentList");
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->count(), 2);
  // The drive, three dots and the last folder remain; the folders between and the closing
  // backslash are dropped.
  EXPECT_EQ(recent->item(0)->text(), "C:\\...Demo League");
  EXPECT_EQ(recent->item(1)->text(), "C:\\...Old Days");
  EXPECT_EQ(recent->currentRow(), 0);
  EXPECT_EQ(window_->findChild<QLabel*>("LeagueFolderLabel")->text(), "Demo League");
}

TEST_F(ShownMainWindow, AClickInTheRecentListOpensThatLeagueOrSaysItIsMissingAndMakesNothing) {
  const std::string seasons = "C:\\tolvenmark-data\\football\\Seasons\\";
  test::WriteHostFile("tolvenmark-data/football/football-Recent",
                      "\"" + seasons + "Demo League\\\"\r\n\"" + seasons + "Gone League\\\"\r\n\"" + seasons +
                          "Old Days\\\"\r\n");
  // Demo League and Old Days get folders on disk; Gone League is in the list only.
  std::filesystem::create_directories(test::DriveC() / "tolvenmark-data/football/Seasons/Demo League");
  std::filesystem::create_directories(test::DriveC() / "tolvenmark-data/football/Seasons/Old Days");
  StartProgram(test::DriveC() / "none");
  Show();
  auto* recent = window_->findChild<QListWidget*>("RecentList");
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->count(), 3);
  // Item views take mouse events on their viewport, and visualItemRect gives positions in the
  // viewport's coordinates.
  const auto click = [&](int row) {
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, recent->visualItemRect(recent->item(row)).center());
  };

  test::Messages().log.clear();
  click(1);
  ASSERT_TRUE(QTest::qWaitFor([] { return !test::Messages().log.empty(); }, 5000));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, seasons + "Gone League\\ is not available!");
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "tolvenmark-data/football/Seasons/Gone League"));
  // A failed choice leaves the open league as it was, the first of the recent list.
  EXPECT_EQ(Folders.LeagueFolder, seasons + "Demo League\\");

  click(2);
  // The folder and the list are waited for separately, because the list may be refilled after the
  // league has changed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Folders.LeagueFolder == seasons + "Old Days\\"; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return recent->count() > 0 && recent->item(0)->text() == "C:\\...Old Days"; }, 5000));
  // Counted from 1: Old Days has moved to the front, so Demo League is now second.
  EXPECT_EQ(Folders.RecentLeagueFolders[2], seasons + "Demo League\\");
  EXPECT_EQ(test::Messages().log.size(), 1u);
}

TEST_F(ShownMainWindow, EscLeavesTheRunClosedAfterTheNewsletterQuestionOnce) {
  StartProgram(test::DriveC() / "none");
  Show();
  // Queued before the key is pressed, because the question is asked while the window is leaving.
  test::Messages().answers.push_back(MsgAnswer::No);
  PressEsc();
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
  EXPECT_EQ(ended_, 1);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, "FREE Newsletter!");
  EXPECT_EQ(ProgramSettings.NewsletterPromptMarker, 2025);
}

TEST_F(ShownMainWindow, EscIsIgnoredWhileAGameSessionIsOn) {
  StartProgram(test::DriveC() / "none");
  Show();
  Session.GameSessionActive = "Y";
  PressEsc();
  EXPECT_EQ(Marker(), "\"Open\"\r\n");
  EXPECT_EQ(ended_, 0);
  // Esc during a game does nothing at all, not even the newsletter question. The close box
  // differs: it asks whether to end the game in progress.
  EXPECT_TRUE(test::Messages().log.empty());
}

// Enabled once the main buttons dispatch their clicks: "Exit" leaves like Esc.
TEST_F(ShownMainWindow, TheExitButtonLeavesTheRunClosed) {
  StartProgram(test::DriveC() / "none");
  Show();
  // "Exit" asks the newsletter question too, so an answer must be waiting.
  test::Messages().answers.push_back(MsgAnswer::No);
  window_->MainCommand(16)->click();
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(window_->MainCommand(16)->isChecked());
}

TEST_F(ShownMainWindow, TheCloseBoxDeletesEmptyPicturesButEscDeletesNone) {
  const std::string logos = "tolvenmark-data/football/TeamLogos/";
  StartProgram(test::DriveC() / "none");
  // Three empty pictures, one with its extension in capitals, and an empty text file. Together
  // with the one-byte d.jpg they separate the two conditions for deletion: being a picture and
  // being empty.
  for (const char* name : {"a.jpg", "b.JPEG", "c.bmp", "e.txt"}) test::WriteHostFile(logos + name, "");
  test::WriteHostFile(logos + "d.jpg", "x");
  Show();
  test::Messages().answers.push_back(MsgAnswer::No);
  PressEsc();
  // Esc has already begun the exit, so this close must not start the deletion either. ExitStarted
  // is cleared further down, as for a new run; otherwise the second window's close would also
  // count as part of an exit under way.
  window_->close();
  for (const char* name : {"a.jpg", "b.JPEG", "c.bmp", "d.jpg", "e.txt"})
    EXPECT_TRUE(std::filesystem::exists(test::DriveC() / logos / name)) << name;

  // A new run closed by its close box.
  MainScreen.ExitStarted = false;
  Show();
  window_->close();
  for (const char* name : {"a.jpg", "b.JPEG", "c.bmp"})
    EXPECT_FALSE(std::filesystem::exists(test::DriveC() / logos / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(test::DriveC() / logos / "d.jpg"));
  EXPECT_TRUE(std::filesystem::exists(test::DriveC() / logos / "e.txt"));
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

// Another window left open (a game's) does not keep the program running after the main
// window's close box.
TEST_F(ShownMainWindow, TheCloseBoxEndsTheRunWhileAnotherWindowIsOpen) {
  StartProgram(test::DriveC() / "none");
  Show();
  // Qt by default quits when the last window closes, which cannot happen while this one is up. The
  // end of the run must therefore come from the main window itself.
  QWidget game;
  game.show();
  window_->close();
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

TEST(ProgramStart, TheProgramItselfStartsOffscreenAndMarksTheRunOpen) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Points the child process at this test's drive, so the marker it writes is the one Marker()
  // reads.
  env.insert("GRIDVANE_DRIVE", QString::fromStdString(test::DriveC().string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(QString::fromStdString(test::BuiltProgram("GRIDVANE_TEST_PROGRAM").string()), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  bool open = false;
  // Looks every 50 ms, for about ten seconds at most. qWait also keeps events running, which
  // QProcess needs to notice if the program has ended.
  for (int i = 0; i < 200 && !open; ++i) {
    QTest::qWait(50);
    open = Marker() == "\"Open\"\r\n";
  }
  EXPECT_TRUE(open);
  EXPECT_EQ(program.state(), QProcess::Running);
  // The program would otherwise run on with its window open. Waiting afterwards lets the process
  // finish before its QProcess is destroyed.
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
}  // namespace gv

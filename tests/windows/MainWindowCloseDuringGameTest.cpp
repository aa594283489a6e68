// The main window's close box while a game is shown: the program ends only when the user says
// Yes to ending the game in progress. No, and Escape on the real question box, leave the main
// window, the game window and the shutdown marker as they were.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Dice.h"
#include "platform/WindowOpener.h"
#include "platform/qt/QtMessages.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

std::string Marker() { return test::ReadHostFile("Football-Status"); }

class MainWindowCloseDuringGame : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetScreen(1280, 800);
    StartProgram(test::DriveC() / "none");
    test::WriteFixtureLeague();
    ASSERT_NO_FATAL_FAILURE(test::PrepareWatchedLeague());
    SaveProgramSettings();
    RegisterProgramWindows();
    SeedRandom(20261219);
    window_ = std::make_unique<MAINMENU>();
    MainWindowHooks.EndRun = [this] { ++ended_; };
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    auto* year = window_->findChild<QLabel*>("YearLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !year->text().isEmpty(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(test::StartWatchedGame({"VISITORHUMAN", "HOMEHUMAN"}));
    game_ = LoadedGameForm();
    ASSERT_EQ(Marker(), "\"Open\"\r\n");
    ASSERT_EQ(Session.GameSessionActive, "Y");
  }
  void TearDown() override {
    delete LoadedGameForm();
    window_.reset();
    ClearRegisteredWindows();
  }

  // The close box of the main window, as the window manager sends it.
  bool CloseMainWindow() { return window_->close(); }

  // Everything as it was before the close box was pressed.
  void ExpectNothingChanged() {
    EXPECT_TRUE(window_->isVisible());
    ASSERT_FALSE(game_.isNull());
    EXPECT_TRUE(game_->isVisible());
    EXPECT_EQ(Marker(), "\"Open\"\r\n");
    EXPECT_EQ(ended_, 0);
    EXPECT_EQ(Session.GameSessionActive, "Y");
    EXPECT_EQ(Game.GameAbandoned, 0);
  }

  std::unique_ptr<MAINMENU> window_;
  QPointer<GAMEFORM> game_;
  int ended_ = 0;
};

TEST_F(MainWindowCloseDuringGame, NoKeepsBothWindowsAndTheMarker) {
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(CloseMainWindow());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, "End The Game In Progress?");
  ExpectNothingChanged();
  // Asked again, the same question comes back: the main window still answers its close box.
  test::Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(CloseMainWindow());
  ExpectNothingChanged();
}

TEST_F(MainWindowCloseDuringGame, EscapeOnTheQuestionKeepsBothWindowsAndTheMarker) {
  Services().messages = std::make_shared<QtMessages>();
  QString asked;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    asked = box->windowTitle();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  poll.start();
  EXPECT_FALSE(CloseMainWindow());
  EXPECT_EQ(asked, "End The Game In Progress?");
  ExpectNothingChanged();
}

TEST_F(MainWindowCloseDuringGame, YesEndsTheGameAndTheProgram) {
  test::Messages().answers = {MsgAnswer::Yes};
  EXPECT_TRUE(CloseMainWindow());
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(game_.isNull() || !game_->isVisible());
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.GameAbandoned, 1);
}

}  // namespace
}  // namespace gv

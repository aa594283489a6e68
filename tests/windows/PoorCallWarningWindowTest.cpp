/*
 * Opens the poor-call warning as a real window and checks what each way of leaving it answers and
 * what it changes in the game state. The fixture installs an interface that sends this one
 * question to the window, and sets up a fourth-and-12 run that raises it. CallStandsAfter arms a
 * timer and then asks; the timer fires while the window is up and acts on it. The timer has to
 * come first, because the question does not return until the window is left. Game is global, so a
 * choice made in one call still holds for the next call in the same test.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "gamewindow/PlayCallingBox.h"
#include "gamewindow/windows/FbStupidCallWarning.h"
#include "league/ProgramState.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

// A shown game's interface: the warning is asked through the window, not answered headless.
class WindowedWarningUi : public HeadlessGameUi {
 public:
  // The qualified name skips the headless override and runs the base version, which opens the
  // window. Everything else in the interface stays headless.
  int ShowPoorCallWarning() override { return GameUi::ShowPoorCallWarning(); }
};

// A doubtful fourth-and-12 run by side 1: asks the warning and acts on it while it is shown.
bool CallStandsAfter(const std::function<void(FbStupidCallWarning&)>& act, bool* shown) {
  *shown = false;
  // A timer of this call only: when no window opens it dies unfired with the call.
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // With no window up there is nothing to act on, and `shown` keeps the false set at the start.
    FbStupidCallWarning* w = test::Shown<FbStupidCallWarning>();
    if (w == nullptr) return;
    *shown = true;
    act(*w);
    // An action that leaves the window open would keep the question waiting for ever, so Escape
    // ends it. An empty action therefore tests leaving with Escape.
    if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
  });
  // A zero timer fires only once an event loop runs, and here that is the loop of the warning
  // window.
  timer.start(0);
  return PoorPlayCallConfirmed();
}

class PoorCallWarningWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    SetGameUi(std::make_shared<WindowedWarningUi>());
    RegisterFbStupidCallWarning();
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.CurrentDown = 4;
    Game.YardsToGo = 12;
    Game.QuarterSecondsLeft = 600;
    Game.OffensePlayCall = "DIVE";
    // The switch is kept per side and starts on for both, so the second test can show that only
    // one side's is turned off.
    Game.PoorCallWarningOn.Fill(1);
    Game.PlayClockLabelVisible = false;
    Game.PlayCallBoxOpen = 1;
  }
  void TearDown() override {
    ClearRegisteredWindows();
    SetGameUi(nullptr);
  }
};

TEST_F(PoorCallWarningWindow, NamesTheCallAndEachButtonGivesItsAnswer) {
  bool shown = false;
  const bool stands = CallStandsAfter(
      [](FbStupidCallWarning& w) {
        EXPECT_EQ(w.windowTitle(), "Poor Play Choice?");
        EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), "Are you sure about this play call? DIVE");
        EXPECT_FALSE(Child<QCheckBox>(w, "DontAskAgainCheck")->isChecked());
        EXPECT_EQ(Child<QCheckBox>(w, "DontAskAgainCheck")->text(), "Don't ask me again this game.");
        EXPECT_EQ(Child<QPushButton>(w, "Command2")->text(), "No! Do Not Call This Play");
        QTest::mouseClick(Child<QPushButton>(w, "Command2"), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
      },
      &shown);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(stands);
  // Refusing the call also takes this flag from the 1 set in SetUp to 0.
  EXPECT_EQ(Game.PlayCallBoxOpen, 0);

  const bool standsAfterYes = CallStandsAfter(
      [](FbStupidCallWarning& w) {
        EXPECT_EQ(Child<QPushButton>(w, "Command1")->text(), "Yes, Call This Play");
        QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
      },
      &shown);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(standsAfterYes);

  // Left with Escape: the call it warns about is dropped.
  EXPECT_FALSE(CallStandsAfter([](FbStupidCallWarning&) {}, &shown));
  EXPECT_TRUE(shown);
}

TEST_F(PoorCallWarningWindow, DontAskAgainSilencesTheWarningForThatSideThisGame) {
  bool shown = false;
  EXPECT_FALSE(CallStandsAfter(
      [](FbStupidCallWarning& w) {
        Child<QCheckBox>(w, "DontAskAgainCheck")->click();
        QTest::mouseClick(Child<QPushButton>(w, "Command2"), Qt::LeftButton);
      },
      &shown));
  // The tick counts even though the call itself was refused with Command2. Only the entry of the
  // side on offense, side 1, goes to 0.
  EXPECT_EQ(Game.PoorCallWarningOn[1], 0);
  EXPECT_EQ(Game.PoorCallWarningOn[2], 1);
  // With the warning off, the call stands without a question. The helper resets `shown` on every
  // call, so false here means that no window came up.
  EXPECT_TRUE(CallStandsAfter([](FbStupidCallWarning&) {}, &shown));
  EXPECT_FALSE(shown);

  // The next showing for the other side starts with the box cleared.
  Game.OffenseSide = 2;
  // With the sides swapped the offense is side 2, whose warning is still on, so the window opens
  // again.
  Game.DefenseSide = 1;
  EXPECT_TRUE(CallStandsAfter(
      [](FbStupidCallWarning& w) {
        EXPECT_FALSE(Child<QCheckBox>(w, "DontAskAgainCheck")->isChecked());
        QTest::mouseClick(Child<QPushButton>(w, "Command1"), Qt::LeftButton);
      },
      &shown));
  EXPECT_TRUE(shown);
  // Answering Yes with the box left clear keeps the warning on for later calls.
  EXPECT_EQ(Game.PoorCallWarningOn[2], 1);
}

}  // namespace
}  // namespace gv

// The referee, replay-challenge, coin-toss, second-half and defensive audible windows:
// opened as the game opens them, answered by clicks and keys, fitted to two screens.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/Penalties.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/KickoffChoiceWindows.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "ModalWindowTesting.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The game window's answers, as the game window gives them.
class WindowsUi final : public HeadlessGameUi {
 public:
  // Passes the request on to the real referee window, so code that asks through the game UI gets
  // the answer clicked there.
  RefereeButton ShowRefereeWindow() override { return GameOfficialsShowReferee(); }
  SecondHalfButton ShowSecondHalfChoice() override { return GameOfficialsShowSecondHalf(); }
};

// The name must belong to an existing descendant of type W: findChild gives null for a wrong name
// or type, and the callers here use the result at once.
template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

// Each test starts from a defensive foul with the offence to decide. Everything is set in
// program-wide state, which the windows read when they open, so a test changes only the values it
// is about before it shows a window.
class GameOfficialsWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from an empty registry, so the names opened below lead to the windows registered
    // here.
    ClearRegisteredWindows();
    test::SetScreen(1920, 1080);
    RegisterGameOfficialsWindows();
    SetGameUi(std::make_shared<WindowsUi>());
    League.SlotTeamNumber[1] = 1;
    League.SlotTeamNumber[2] = 2;
    League.SlotTeam[1].LocationName = "Ashford";
    League.SlotTeam[2].LocationName = "Brennick";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameSessionActive = "Y";
    Game.InstantGame = "N";
    // Side 1 has the ball and side 2 committed the foul, so the decision belongs to side 1. The
    // penalty fields below must agree with these two.
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PenaltyKindText = "Holding-Defense";
    Game.PenaltyFoulText = "Smith Holding";
    Game.PreSnapFoul = "DEF";
    Game.PenaltyYards = 5;
    Game.PenaltyDecisionSide = 1;
    Game.PenalizedSide = 2;
    Game.PlayCategory = 2;
    // All five flags start at "N", so a test turns on just the one it needs.
    for (auto* flag : {&Game.PenaltyLossOfDown, &Game.PenaltyAddedToPlay, &Game.PenaltyAutoFirstDown,
                              &Game.PenaltyAutoAccepted, &Game.PenaltyAutoDeclined})
      *flag = "N";
  }
  void TearDown() override {
    ClearRegisteredWindows();
    SetGameUi(nullptr);
  }
};

// With acceptance automatic there is nothing to decline: the D key, pressed while DECLINE is
// hidden, must still end in "A".
TEST_F(GameOfficialsWindows, AnAutomaticallyAcceptedFoulShowsOneOkAndDStillAccepts) {
  Game.PenaltyAutoAccepted = "Y";
  Game.PlayDecisionCode = "";
  // Noted inside the callback, because the buttons can be looked at only while the window is up,
  // and checked after it has gone.
  bool oneOk = false;
  const bool shown = test::ActWhenShown<REFEREE>(
      [&](REFEREE& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Flag On The Play!"));
        QPushButton* accept = Child<QPushButton>(w, "ACCEPT");
        QPushButton* decline = Child<QPushButton>(w, "DECLINE");
        oneOk = accept->isVisible() && accept->text() == QStringLiteral("Ok") && !decline->isVisible();
        QTest::keyClick(&w, Qt::Key_D);
      },
      [] { ShowRefereeWindow(); });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(oneOk);
  EXPECT_EQ(Game.PlayDecisionCode, "A");
}

TEST_F(GameOfficialsWindows, APuntReKickIsAssessedOnTheNextPlayByDefault) {
  Game.PlayCategory = 3;
  // Starts at 1 so that the final 2 must come from the window: "Assess On Next Play" is ticked as
  // it opens, and ACCEPT stores that choice.
  Game.PuntPenaltyOption = 1;
  // One bad coordinate resets both: left 300 would fit a screen 1920 wide, yet with top at -1 the
  // window is expected to open at 0, 0.
  ProgramSettings.RefereeWindowTop = -1;
  ProgramSettings.RefereeWindowLeft = 300;
  const bool shown = test::ActWhenShown<REFEREE>(
      [&](REFEREE& w) {
        EXPECT_EQ(ProgramSettings.RefereeWindowTop, 0);
        EXPECT_EQ(ProgramSettings.RefereeWindowLeft, 0);
        auto* frame = Child<QGroupBox>(w, "PenaltyOptionFrame");
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(Child<QRadioButton>(w, "AcceptOption_1")->text(), QStringLiteral("Punt Again"));
        QRadioButton* next = Child<QRadioButton>(w, "AcceptOption_2");
        EXPECT_EQ(next->text(), QStringLiteral("Assess On Next Play"));
        EXPECT_TRUE(next->isChecked());
        QTest::mouseClick(Child<QPushButton>(w, "ACCEPT"), Qt::LeftButton);
      },
      [] { ShowRefereeWindow(); });
  EXPECT_TRUE(shown);
  EXPECT_EQ(Game.PuntPenaltyOption, 2);
  EXPECT_EQ(Game.PlayDecisionCode, "A");
}

TEST_F(GameOfficialsWindows, KickoffInTheSecondHalfAsksFirst) {
  Game.SecondHalfChooser = 2;
  // Starts as Keep, so the Kickoff expected at the end can only be the window's answer.
  SecondHalfButton answer = SecondHalfButton::Keep;
  const bool shown = test::ActWhenShown<SECONDHALF>(
      [&](SECONDHALF& w) {
        // The reply has to be queued before the click, because the question is asked while the
        // click is handled. No leaves the window open for the second try, and Yes closes it with
        // the answer.
        test::Messages().answers = {MsgAnswer::No};
        QTest::mouseClick(Child<QPushButton>(w, "KICKCommand"), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        test::Messages().answers = {MsgAnswer::Yes};
        QTest::mouseClick(Child<QPushButton>(w, "KICKCommand"), Qt::LeftButton);
      },
      [&] { answer = CurrentGameUi().ShowSecondHalfChoice(); });
  EXPECT_TRUE(shown);
  // One question for each click. The size is asserted first because the next line reads the log by
  // index.
  ASSERT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(test::Messages().log[0].text, "Kickoff? Are you sure?");
  EXPECT_EQ(answer, SecondHalfButton::Kickoff);
}

TEST_F(GameOfficialsWindows, TheDefencesAudibleContinuesWithTheChosenCall) {
  Game.DefensiveCall = "PASS";
  Game.CoverageType = "ZONE";
  Game.CoverageDepth = "NORMAL";
  int snaps = 0;
  // Stands in for running the play, so the test can count that continuing starts exactly one.
  Sequencer.RunScrimmagePlay = [&] { ++snaps; };
  Engine.SetPlaybox = [] {};
  const bool shown = test::OpenAndAct<FbAudibleDefense>("FbAudibleDefense", [](FbAudibleDefense& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Defensive Audible?"));
    auto* calls = w.findChild<QListWidget*>(QStringLiteral("DefenseList_0"));
    // Stops here on a wrong count, since item(2) below needs a third row.
    ASSERT_EQ(calls->count(), 3);
    EXPECT_EQ(calls->item(2)->text(), QStringLiteral("PREVENT"));
    calls->setCurrentRow(2);
    auto* depths = w.findChild<QListWidget*>(QStringLiteral("DefenseList_1"));
    EXPECT_EQ(depths->item(2)->text(), QStringLiteral("DEEP"));
    QTest::mouseClick(Child<QPushButton>(w, "AudibleContinueCommand"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(snaps, 1);
  EXPECT_EQ(Game.DefensiveCall, "PREVENT");
}

// The defence's audible closed from the title bar goes on with its call, as "Continue" does; the
// coin toss and the second-half choice must be answered, and their title bars offer no close
// box that would do nothing.
TEST_F(GameOfficialsWindows, TheCloseBoxContinuesTheAudibleAndTheTossOffersNone) {
  Game.DefensiveCall = "PASS";
  Game.CoverageType = "ZONE";
  Game.CoverageDepth = "NORMAL";
  int snaps = 0;
  Sequencer.RunScrimmagePlay = [&] { ++snaps; };
  Engine.SetPlaybox = [] {};
  bool closed = false;
  EXPECT_TRUE(test::OpenAndAct<FbAudibleDefense>("FbAudibleDefense", [&closed](FbAudibleDefense& w) {
    w.close();
    closed = !w.isVisible();
    // Used only if the window refused to close, so that the showing still ends. The play would
    // then run as well, which is why `closed` is checked apart from the count.
    if (!closed) QTest::mouseClick(Child<QPushButton>(w, "AudibleContinueCommand"), Qt::LeftButton);
  }));
  EXPECT_TRUE(closed);
  EXPECT_EQ(snaps, 1);
  EXPECT_EQ(Game.DefensiveCall, "PASS");
  COINTOSS toss;
  SECONDHALF half;
  for (QWidget* w : std::initializer_list<QWidget*>{&toss, &half}) {
    // Window flags can be read without showing the window. The title hint is checked too, so that
    // a window with no title bar at all does not pass.
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << w->objectName().toStdString();
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowTitleHint)) << w->objectName().toStdString();
  }
}

// No two shown controls of a window (or of one of its frames) overlap, and each lies inside
// its parent.
void ExpectTidy(QWidget& parent, const std::string& where) {
  std::vector<QWidget*> shown;
  // Direct children only, because geometry() is relative to the parent and siblings alone can be
  // compared. Group boxes are entered by the recursive call below.
  for (QWidget* c : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // These windows are never shown, so isVisible() would be false for every child. isHidden() is
    // true only for those hidden on purpose, which is what must be skipped.
    if (c->isHidden() || c->isWindow()) continue;
    shown.push_back(c);
    EXPECT_TRUE(parent.rect().contains(c->geometry())) << where << " " << c->objectName().toStdString();
    if (qobject_cast<QGroupBox*>(c) != nullptr) ExpectTidy(*c, where + "/" + c->objectName().toStdString());
  }
  // Each pair is compared once. Controls that merely touch are fine: one at x 0 with width 10
  // covers 0 to 9, so a neighbour starting at 10 does not intersect it.
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b)
      EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
          << where << " " << shown[a]->objectName().toStdString() << " / " << shown[b]->objectName().toStdString();
}

TEST_F(GameOfficialsWindows, ControlsNeverOverlapOnTwoScreens) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
    // Must come before the windows are built, because they are measured straight after
    // construction.
    test::SetScreen(width, height);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + " ";
    REFEREE referee;
    ExpectTidy(referee, screen + "REFEREE");
    FBReplayChallenge challenge;
    ExpectTidy(challenge, screen + "FBReplayChallenge");
    COINTOSS toss;
    ExpectTidy(toss, screen + "COINTOSS");
    // The toss may take 40 percent of the screen height plus one pixel: 433 on the 1080 screen,
    // 308 on the 768 one.
    EXPECT_LE(toss.height(), 0.4 * height + 1);
    SECONDHALF half;
    ExpectTidy(half, screen + "SECONDHALF");
    FbAudibleDefense audible;
    ExpectTidy(audible, screen + "FbAudibleDefense");
    for (QWidget* w : std::initializer_list<QWidget*>{&referee, &challenge, &toss, &half, &audible}) {
      EXPECT_LE(w->width(), width) << w->objectName().toStdString();
      EXPECT_LE(w->height(), height) << w->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace gv

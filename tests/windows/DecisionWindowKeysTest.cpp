// The game window's decision windows answer Return, Escape and the close box: Return takes the
// default button, Escape (and the close box where the window may be closed) the answer that
// changes nothing, never the action the window warns about. Each window is opened as the game
// opens it, and each key is pressed on the shown window.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/Penalties.h"
#include "gamewindow/PlayCallingBox.h"
#include "gamewindow/windows/FbStupidCallWarning.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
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
  RefereeButton ShowRefereeWindow() override { return GameOfficialsShowReferee(); }
  int ShowPoorCallWarning() override { return GameUi::ShowPoorCallWarning(); }
  int ShowTimeoutRunoff() override { return GameUi::ShowTimeoutRunoff(); }
  bool ShowDefenseTimeoutQuestion() override { return GameUi::ShowDefenseTimeoutQuestion(); }
};

enum class Key { Return, Escape, CloseBox };

const char* KeyName(Key k) { return k == Key::Return ? "Return" : k == Key::Escape ? "Escape" : "close box"; }

// Shows a window of class W through `open`, presses `key` on it, and tells whether the key
// closed it. A window the key left open is answered by `fallback` (a button's name), so the
// test goes on.
template <class W>
bool KeyClosesIt(Key key, const char* fallback, const std::function<void()>& open, bool* shown) {
  bool closedByKey = false;
  *shown = test::ActWhenShown<W>(
      [&](W& w) {
        w.activateWindow();
        if (key == Key::Return) QTest::keyClick(&w, Qt::Key_Return);
        else if (key == Key::Escape) QTest::keyClick(&w, Qt::Key_Escape);
        else w.close();
        QTest::qWait(10);
        closedByKey = !w.isVisible();
        if (!closedByKey) {
          if (auto* b = w.template findChild<QPushButton*>(QString::fromLatin1(fallback))) b->click();
        }
      },
      open);
  return closedByKey;
}

class DecisionWindowKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    ClearRegisteredWindows();
    test::SetScreen(1920, 1080);
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    RegisterFbStupidCallWarning();
    SetGameUi(std::make_shared<WindowsUi>());
    League.SlotTeamNumber[1] = 1;
    League.SlotTeamNumber[2] = 2;
    League.SlotTeam[1].LocationName = "Ashford";
    League.SlotTeam[2].LocationName = "Brennick";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameSessionActive = "Y";
    Game.InstantGame = "N";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
  }
  void TearDown() override {
    ClearRegisteredWindows();
    SetGameUi(nullptr);
  }
  // A defensive holding flag that side 1 may accept or decline.
  static void FlagOnThePlay() {
    Game.PenaltyKindText = "Holding-Defense";
    Game.PenaltyFoulText = "Smith Holding";
    Game.PreSnapFoul = "DEF";
    Game.PenaltyYards = 5;
    Game.PenaltyDecisionSide = 1;
    Game.PenalizedSide = 2;
    Game.PlayCategory = 2;
    for (auto* flag : {&Game.PenaltyLossOfDown, &Game.PenaltyAddedToPlay, &Game.PenaltyAutoFirstDown,
                       &Game.PenaltyAutoAccepted, &Game.PenaltyAutoDeclined})
      *flag = "N";
    Game.PlayDecisionCode = "";
  }
  // A doubtful fourth-and-8 dive by side 1.
  static void FourthAndEightDive() {
    Game.CurrentDown = 4;
    Game.YardsToGo = 8;
    Game.QuarterSecondsLeft = 600;
    Game.OffensePlayCall = "DIVE";
    Game.PoorCallWarningOn.Fill(1);
    Game.PlayClockLabelVisible = false;
  }
};

// "Poor Play Choice?": Escape and the close box leave the play uncalled; Return calls it.
TEST_F(DecisionWindowKeys, ThePoorPlayWarningCallsThePlayOnlyOnReturn) {
  for (Key key : {Key::Return, Key::Escape, Key::CloseBox}) {
    SCOPED_TRACE(KeyName(key));
    FourthAndEightDive();
    bool shown = false, stands = true;
    const bool closed =
        KeyClosesIt<FbStupidCallWarning>(key, "Command2", [&] { stands = PoorPlayCallConfirmed(); }, &shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closed);
    EXPECT_EQ(stands, key == Key::Return);
  }
}

// "Flag On The Play!" with Accept and Decline: Return accepts, Escape and the close box let
// the play stand (Decline).
TEST_F(DecisionWindowKeys, TheRefereeTakesReturnAsAcceptAndEscapeAsDecline) {
  for (Key key : {Key::Return, Key::Escape, Key::CloseBox}) {
    SCOPED_TRACE(KeyName(key));
    FlagOnThePlay();
    bool shown = false;
    const bool closed = KeyClosesIt<REFEREE>(key, "ACCEPT", [] { ShowRefereeWindow(); }, &shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Game.PlayDecisionCode, key == Key::Return ? "A" : "D");
  }
}

// A flag decided by the rules shows one "Ok": every key closes it with that decision.
TEST_F(DecisionWindowKeys, TheRefereesLoneOkAnswersEveryKey) {
  for (const char* decided : {"accepted", "declined"}) {
    for (Key key : {Key::Return, Key::Escape, Key::CloseBox}) {
      SCOPED_TRACE(std::string(decided) + " " + KeyName(key));
      FlagOnThePlay();
      const bool accepted = std::string(decided) == "accepted";
      (accepted ? Game.PenaltyAutoAccepted : Game.PenaltyAutoDeclined) = "Y";
      bool shown = false;
      const bool closed =
          KeyClosesIt<REFEREE>(key, accepted ? "ACCEPT" : "DECLINE", [] { ShowRefereeWindow(); }, &shown);
      EXPECT_TRUE(shown);
      EXPECT_TRUE(closed);
      EXPECT_EQ(Game.PlayDecisionCode, accepted ? "A" : "D");
    }
  }
}

// With a kicking option on offer, Escape still asks before the option is given up, and No
// keeps the window up.
TEST_F(DecisionWindowKeys, EscapeOnAPuntFlagAsksBeforeDeclining) {
  FlagOnThePlay();
  Game.PlayCategory = 3;
  Game.PuntPenaltyOption = 1;
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::No};
  bool stayed = false;
  const bool shown = test::ActWhenShown<REFEREE>(
      [&](REFEREE& w) {
        QTest::keyClick(&w, Qt::Key_Escape);
        stayed = w.isVisible();
        w.findChild<QPushButton*>(QStringLiteral("ACCEPT"))->click();
      },
      [] { ShowRefereeWindow(); });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(stayed);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log[0].text, "Decline This Penalty?");
  EXPECT_EQ(Game.PlayDecisionCode, "A");
}

// "Timeout Options": Escape calls no timeout; Return calls time now.
TEST_F(DecisionWindowKeys, TheTimeoutOptionsTakeEscapeAsCancel) {
  Game.QuarterSecondsLeft = 600;
  Game.GameQuarter = 1;
  for (Key key : {Key::Return, Key::Escape}) {
    SCOPED_TRACE(KeyName(key));
    bool shown = false;
    int runoff = 5;
    const bool closed = KeyClosesIt<FbTimeoutMsgbox>(
        key, "TimeNowCommand", [&] { runoff = CurrentGameUi().ShowTimeoutRunoff(); }, &shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closed);
    EXPECT_EQ(runoff, key == Key::Return ? 0 : -99);
  }
}

// "Defense Call Timeout?": Escape keeps the timeout; Return takes it.
TEST_F(DecisionWindowKeys, TheDefenceTimeoutQuestionTakesEscapeAsNo) {
  Game.TimeoutsLeft.Fill(3);
  for (Key key : {Key::Return, Key::Escape}) {
    SCOPED_TRACE(KeyName(key));
    bool shown = false, timeout = false;
    const bool closed = KeyClosesIt<FBDefenseTimeoutQuestion>(
        key, key == Key::Return ? "NoCommand" : "YesCommand",
        [&] { timeout = CurrentGameUi().ShowDefenseTimeoutQuestion(); }, &shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closed);
    EXPECT_EQ(timeout, key == Key::Return);
  }
}

}  // namespace
}  // namespace gv

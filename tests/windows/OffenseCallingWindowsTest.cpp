// The offence's timeout window, the defence's timeout question and the audible window:
// opened as the game opens them, answered by clicks, fitted to two screens.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameTimeouts.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/InternetLink.h"
#include "gamewindow/OffenseAudible.h"
#include "gamewindow/OffensePlayLists.h"
#include "gamewindow/PlayCallingBox.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/windows/FbAudible.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "internet/InternetPlay.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "ModalWindowTesting.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Finds a descendant by object name and type, at any depth. The result is null when the window has
// none, so tests that go on without a null check rely on the window creating that control.
template <class W>
W* Child(QWidget& window, const QString& name) {
  return window.findChild<W*>(name);
}

// Makes the program believe in a screen of this size by writing its own metrics; Qt's real screen
// is untouched. Sizes are kept twice, in twips at 15 to the pixel and in pixels: 1920 x 1080 also
// becomes 28800 x 16200 twips. The cast keeps the ratio a fraction, about 1.78, where integer
// division would give 1.
void Screen(int width, int height) {
  ScreenMetrics.WidthTwips = width * 15;
  ScreenMetrics.HeightTwips = height * 15;
  WindowLook.ScreenPixelWidth = width;
  WindowLook.ScreenPixelHeight = height;
  WindowLook.ScreenAspectRatio = static_cast<double>(width) / height;
}

// Runs `act` on the shown window of that class while `open` opens it.
template <class Window>
bool WhileShown(const std::function<void()>& open, const std::function<void(Window&)>& act) {
  // Stays false when no window of the class was up as the timer fired, which callers check to
  // prove that the window really opened.
  bool acted = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    Window* w = test::Shown<Window>();
    if (w == nullptr) return;
    // Set before `act` runs, because a failed ASSERT inside `act` returns early and the window was
    // shown all the same.
    acted = true;
    act(*w);
  });
  // The timer has to be started before `open`, which does not return until the window is answered.
  // A zero timeout fires as soon as an event loop runs, here the window's own, so `act` works on
  // it from inside `open`.
  timer.start(0);
  open();
  return acted;
}

// Each test starts in the fourth quarter of a two-human game with side 1 on offence and side 2 on
// defence. The hooks that would carry a call onward are replaced by recorders, so a test sees what
// a window asked for without a play being run.
class OffenseCallingWindows : public ::testing::Test {
 protected:
  // One entry per hook call, in order. The text is put together at the moment of the call, so it
  // keeps the state the hook saw even if that changes later.
  std::vector<std::string> calls;

  void SetUp() override {
    ResetProgramState();
    UseHeadlessServices();
    ClearRegisteredWindows();
    SetGameUi(nullptr);
    Screen(1920, 1080);
    RegisterGameTimeoutWindows();
    RegisterFbAudible();
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    League.SlotTeam[1].LocationName = "Dallas";
    League.SlotTeam[2].LocationName = "Boston";
    LeagueTables.TeamNameList[11] = "Dallas Cowboys";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameSessionActive = "Y";
    Game.InstantGame = "N";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 4;
    // 150 seconds is 2:30 on the clock, the first time the timeout window offers.
    Game.QuarterSecondsLeft = 150;
    Game.PreSnapRunoff[3] = 40;
    Game.TimeoutsLeft.Fill(3);
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 1;
    Game.YardsToGoal = 50;
    // Slot s of side 1's formation 3 holds player s, and formation 3 is the one chosen above. Slot
    // and player numbers therefore agree, and carrier 4 reads as "Last4".
    for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[1][3][s] = static_cast<uint8_t>(s);
    for (int p = 1; p <= 11; ++p) {
      League.PlayerLastNames[1][p] = "Last" + std::to_string(p);
      League.PlayerShortNames[1][p] = "Last" + std::to_string(p) + ",F";
    }
    // Must follow the loop, which would overwrite the last name. Player 6 is the one named in the
    // audible window's title.
    League.PlayerFirstNames[1][6] = "Troy";
    League.PlayerLastNames[1][6] = "Aikman";
    Engine.SetPlaybox = [this] { calls.push_back("SetPlaybox " + Game.PlayboxState); };
    Sequencer.RunScrimmagePlay = [this] { calls.push_back("RunScrimmagePlay " + Game.OffensePlayCall); };
    // The runoff is recorded too, so a timeout called at once can be told from one called later:
    // it ends in 0.
    PlayCalling.ProcessPlayCall = [this] {
      calls.push_back("ProcessPlayCall " + Game.OffensePlayCall + " " + std::to_string(Game.TimeoutRunoffSeconds));
    };
  }
  void TearDown() override {
    ClearRegisteredWindows();
    SetGameUi(nullptr);
  }
};

TEST_F(OffenseCallingWindows, TheOffencesTimeoutButtonAsksWhenToCallTime) {
  Game.PlayboxState = "OFFENSE";
  GameForm.At("OffenseTimeoutCommand").Caption = "TO(3)";
  const bool shown = WhileShown<FbTimeoutMsgbox>([] { OffenseTimeoutCommandClick(); }, [](FbTimeoutMsgbox& w) {
    EXPECT_EQ(w.windowTitle(), "Timeout Options");
    EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), "Call Time At:");
    EXPECT_EQ(Child<QLabel>(w, "TimeoutLabel")->text(), "Dallas");
    QListWidget* list = Child<QListWidget>(w, "TimeOutRunOffList");
    // One row per second from 2:30 down to 2:00, both ends included, makes 31. An ASSERT, because
    // the rows read next would not exist in a shorter list.
    ASSERT_EQ(list->count(), 31);
    EXPECT_EQ(list->item(0)->text(), " 2:30");
    EXPECT_EQ(list->item(30)->text(), " 2:00");
    EXPECT_EQ(Child<QPushButton>(w, "CancelCommand")->text(), "Cancel");
    // Esc answers "Cancel", as the close box does (the decision windows' keys are tested apart).
    QPushButton* now = Child<QPushButton>(w, "TimeNowCommand");
    EXPECT_EQ(now->text(), "Call Time Now");
    QTest::mouseClick(now, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(shown);
  // The whole list is compared, so the order counts and an extra call fails: the timeout is
  // processed first, then the play box is set with its state still OFFENSE.
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall TIME-OFFENSE 0", "SetPlaybox OFFENSE"}));
}

// The title bar's close box answers each question as its way out does: the offence's timeout
// window as "Cancel" (no timeout), the defence's question as "No".
TEST_F(OffenseCallingWindows, TheCloseBoxAnswersTheTimeoutQuestionsAsTheirWayOut) {
  Game.PlayboxState = "OFFENSE";
  GameForm.At("OffenseTimeoutCommand").Caption = "TO(3)";
  bool closed = false;
  EXPECT_TRUE(WhileShown<FbTimeoutMsgbox>([] { OffenseTimeoutCommandClick(); }, [&closed](FbTimeoutMsgbox& w) {
    w.close();
    closed = !w.isVisible();
    // A window that ignored the close would keep `open` from returning and hang the test. The
    // button ends it, while `closed` already holds the failure to report.
    if (!closed) QTest::mouseClick(Child<QPushButton>(w, "CancelCommand"), Qt::LeftButton);
  }));
  EXPECT_TRUE(closed) << "the close box left the timeout window open";
  // Other hook calls are allowed here; only one carrying the timeout is ruled out.
  for (const std::string& c : calls) EXPECT_EQ(c.find("TIME-OFFENSE"), std::string::npos) << c;

  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  // Starts as the opposite of the expected answer, so the false checked below can only come from
  // the question.
  bool wanted = true;
  closed = false;
  EXPECT_TRUE(WhileShown<FBDefenseTimeoutQuestion>(
      [&wanted] { wanted = CurrentGameUi().ShowDefenseTimeoutQuestion(); }, [&closed](FBDefenseTimeoutQuestion& w) {
        w.close();
        closed = !w.isVisible();
        if (!closed) QTest::mouseClick(Child<QPushButton>(w, "NoCommand"), Qt::LeftButton);
      }));
  EXPECT_TRUE(closed) << "the close box left the defence's question open";
  EXPECT_FALSE(wanted);
}

TEST_F(OffenseCallingWindows, TheTimeoutWindowsTakeAtMostAThirdOfTheScreen) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
    Screen(width, height);
    FbTimeoutMsgbox runoff;
    runoff.Fit();
    // The limit is three tenths of the width plus a pixel for rounding: 577 pixels at 1920, about
    // 308 at 1024.
    EXPECT_LE(runoff.width(), 0.3 * width + 1) << width;
    // Without this a window that was never given a size would pass the upper limit.
    EXPECT_GT(runoff.width(), 0);
    FBDefenseTimeoutQuestion question;
    question.Fit();
    EXPECT_LE(question.width(), 0.3 * width + 1) << width;
    for (QWidget* child : runoff.findChildren<QWidget*>())
      EXPECT_TRUE(runoff.rect().contains(child->geometry())) << child->objectName().toStdString();
  }
}

TEST_F(OffenseCallingWindows, TheDefencesQuestionTakesItsAnswer) {
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  bool wanted = false;
  const bool shown = WhileShown<FBDefenseTimeoutQuestion>(
      [&wanted] { wanted = CurrentGameUi().ShowDefenseTimeoutQuestion(); }, [](FBDefenseTimeoutQuestion& w) {
        EXPECT_EQ(w.windowTitle(), "Defense Call Timeout?");
        // Side 2 is on defence, hence Boston, and the count comes from the three timeouts given in
        // SetUp.
        EXPECT_EQ(Child<QLabel>(w, "DefenseTimeLabel")->text(), "Boston Call Timeout?\n(3 left)");
        QTest::mouseClick(Child<QPushButton>(w, "YesCommand"), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
      });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(wanted);
}

TEST_F(OffenseCallingWindows, TheAudibleWindowShowsSixPlayersAndGoesOnWithTheOriginalCall) {
  // Its button and the title bar's close box alike go on with the original call.
  for (const bool closeBox : {false, true}) {
  SCOPED_TRACE(closeBox ? "close box" : "button");
  // Both passes share one fixture, so the first pass's entries would otherwise be counted in the
  // second.
  calls.clear();
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  Game.OffensePlayCall = "LONG";
  // With the state at OFFENSE-AUDIBLE, setting the play box opens the audible window and waits for
  // its answer.
  const bool shown = WhileShown<FbAudible>([] { SetFbPlayCallingBox(); }, [closeBox](FbAudible& w) {
    EXPECT_EQ(w.windowTitle(), "Troy Aikman Audible?");
    for (int i = 1; i <= 6; ++i) {
      EXPECT_NE(Child<QLabel>(w, QStringLiteral("AudiblePlayerLabel_%1").arg(i)), nullptr) << i;
      EXPECT_NE(Child<QListWidget>(w, QStringLiteral("AudibleList_%1").arg(i)), nullptr) << i;
    }
    EXPECT_EQ(Child<QListWidget>(w, QStringLiteral("AudibleList_6"))->item(0)->text(), "Draw");
    QPushButton* go = Child<QPushButton>(w, QStringLiteral("AudibleContinueCommand"));
    EXPECT_EQ(go->text(), "Continue With Original Play Call..");
    if (closeBox) {
      w.close();
      EXPECT_FALSE(w.isVisible());
      if (w.isVisible()) QTest::mouseClick(go, Qt::LeftButton);
    } else {
      QTest::mouseClick(go, Qt::LeftButton);
    }
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(shown);
  // The original call is run before the play box is set again, and both ways out must give these
  // same two entries.
  EXPECT_EQ(calls, (std::vector<std::string>{"RunScrimmagePlay LONG", "SetPlaybox OFFENSE-AUDIBLE"}));
  }
}

// The client's audible window names the call its user made, and the snap goes on with that
// call whether he presses Continue or lets the countdown run out.
TEST_F(OffenseCallingWindows, TheInternetClientsContinueSendsTheCallItMadeBeforeTheAudible) {
  for (const bool countdown : {false, true}) {
  SCOPED_TRACE(countdown ? "the countdown runs out" : "Continue pressed");
  calls.clear();
  LeagueRules.AudibleTimer = countdown ? 1 : 0;
  // The client coaches side 1's offence and calls a long pass with its options.
  const auto client = [] {
    // One process plays both ends of the connection, so these two flags decide which computer it
    // is at the moment.
    Game.InternetHostActive = "N";
    Game.InternetClientActive = "Y";
  };
  Game.InternetClientTeamSide = 1;
  Game.InternetHostTeamSide = 2;
  Game.InternetSetupDone = "Y";
  client();
  Game.PlayboxState = "OFFENSE";
  Game.OffensePlayCall = "LONG";
  Game.PlayCategory = 2;
  Game.PassRoute = "FLY";
  Game.BallCarrier = 4;
  Game.RunDirection = "L";
  Game.PlayAction = "Y";
  Game.ShotgunFormation = "Y";
  Game.QbRollout = "Y";
  Game.HeadOutOfBounds = "Y";
  Game.NoDumpOff = "Y";
  Game.PlaySafe = 1;
  Game.RunCounter = "N";
  InternetLink.Sent.clear();
  SendOffensePlayCall();
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  // An empty state means the call has gone out and the client is waiting for the host.
  EXPECT_TRUE(Game.PlayboxState.empty());

  // The host grants the audible: its play box carries only the play word, not the call.
  Game.InternetHostActive = "Y";
  Game.InternetClientActive = "N";
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  // Built while the flags say host, as the message is the host's; `client()` then turns the
  // process back into the receiver.
  const std::string playbox = BuildPlayboxMessage();
  client();
  // Emptied so that the OFFENSE-AUDIBLE tested after IntSetPlaybox can only have come out of the
  // message.
  Game.PlayboxState.clear();
  const bool shown = WhileShown<FbAudible>(
      [&playbox] {
        ASSERT_TRUE(IntSetPlaybox(playbox));
        if (Game.PlayboxState == "OFFENSE-AUDIBLE") SetFbPlayCallingBox();
      },
      [countdown](FbAudible& w) {
        QLabel* original = Child<QLabel>(w, QStringLiteral("OriginalPlayCallLabel"));
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(original->text().toStdString(), "Original Play: LONG-Last4");
        if (countdown) {
          QTimer* timer = w.findChild<QTimer*>();
          ASSERT_NE(timer, nullptr);
          // Shortens each tick to a millisecond. The wait below keeps events running for up to
          // five seconds until the window closes by itself, with no button pressed.
          timer->setInterval(1);
          QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 5000);
          return;
        }
        QPushButton* go = Child<QPushButton>(w, QStringLiteral("AudibleContinueCommand"));
        ASSERT_NE(go, nullptr);
        QTest::mouseClick(go, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
      });
  EXPECT_TRUE(shown);

  // The call goes out again as it was first made.
  ASSERT_EQ(InternetLink.Sent.size(), 2u);
  // The message has fixed columns, counted from 0: text is padded with blanks, hence RTrim, and
  // numbers such as the carrier at 48 are single raw bytes, hence the casts.
  const std::string& m = InternetLink.Sent.back().second;
  EXPECT_EQ(InternetLink.Sent.back().first, ClientSocketRoute);
  EXPECT_EQ(RTrim(m.substr(0, 20)), "OFFENSE");
  EXPECT_EQ(RTrim(m.substr(22, 15)), "LONG");
  EXPECT_EQ(static_cast<uint8_t>(m[37]), 2);
  EXPECT_EQ(RTrim(m.substr(38, 10)), "FLY");
  EXPECT_EQ(static_cast<uint8_t>(m[48]), 4);
  EXPECT_EQ(m.substr(52, 1), "L");
  EXPECT_EQ(m.substr(54, 2), "YY");  // play action, shotgun
  EXPECT_EQ(m.substr(57, 2), "YN");  // rollout, counter
  EXPECT_EQ(m.substr(60, 1), "Y");   // head out of bounds
  EXPECT_EQ(m.substr(62, 1), "Y");   // no dump-off
  EXPECT_EQ(static_cast<uint8_t>(m[119]), 1);
  EXPECT_EQ(Game.OffensePlayCall, "LONG");
  EXPECT_TRUE(Game.PlayboxState.empty());
  EXPECT_TRUE(calls.empty());  // the host runs the play, not the client
  }
}

TEST_F(OffenseCallingWindows, TheAudiblePairsLieInsideTheWindowOnBothScreens) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
    Screen(width, height);
    FbAudible w;
    w.ResizeAudibleForm();
    EXPECT_LE(w.width(), 0.6 * width + 1);
    std::vector<QRect> pairs;
    for (int i = 1; i <= 6; ++i) {
      // Label and list are cast to their common base so that one loop can take both; six pairs
      // give twelve rectangles.
      for (const QWidget* c : {static_cast<QWidget*>(Child<QLabel>(w, QStringLiteral("AudiblePlayerLabel_%1").arg(i))),
                               static_cast<QWidget*>(Child<QListWidget>(w, QStringLiteral("AudibleList_%1").arg(i)))}) {
        EXPECT_TRUE(w.rect().contains(c->geometry())) << width << " pair " << i;
        pairs.push_back(c->geometry());
      }
    }
    // Compares each two rectangles once, 66 comparisons for twelve. Rectangles that merely touch
    // do not intersect, so neighbours may share an edge.
    for (size_t a = 0; a < pairs.size(); ++a)
      for (size_t b = a + 1; b < pairs.size(); ++b) EXPECT_FALSE(pairs[a].intersects(pairs[b])) << a << " " << b;
  }
}

TEST_F(OffenseCallingWindows, TheSpecialPlaysBoxHoldsItsSeventeenLabelsApart) {
  // The form's controls must be loaded before the click handler can place them. The test reads the
  // form model only and shows no window.
  LoadGameForm();
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
    Screen(width, height);
    SpecialsPlayLabelClick();
    const FormControl& box = GameForm.At("OffenseSpecialsPicture");
    // Checked on both rounds, so a second click on the specials label must leave the box open
    // rather than close it.
    ASSERT_TRUE(box.Visible);
    const int labels[] = {54, 52, 50, 5, 64, 53, 51, 56, 58, 59, 60, 61, 62, 63, 55, 0, 57};
    std::vector<QRectF> placed;
    for (int k : labels) {
      const FormControl& c = GameForm.At("OffLabel", k);
      const QRectF r(c.Left, c.Top, c.Width, c.Height);
      // Label positions count from the box's own corner, so the box is taken as starting at 0,0.
      EXPECT_TRUE(QRectF(0, 0, box.Width, box.Height).contains(r)) << k;
      placed.push_back(r);
    }
    for (size_t a = 0; a < placed.size(); ++a)
      for (size_t b = a + 1; b < placed.size(); ++b) EXPECT_FALSE(placed[a].intersects(placed[b])) << a << " " << b;
  }
}

}  // namespace
}  // namespace gv

// The play video on the game window: the window takes no clicks in the video's frame pauses,
// so a play-calling button starts no play meanwhile, and it takes them again once the video
// is over.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "session/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Waits without sleeping; a scripted reaction runs at each pause.
class ScriptedPauses final : public EventService {
 public:
  void Pause(int ms) override {
    pauses.push_back(ms);
    if (onPause) onPause(ms);
  }
  std::vector<int> pauses;
  void RunPendingEvents() override { QApplication::processEvents(); }
  std::function<void(int)> onPause;
};

class GameFormVideoWindow : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameForm(); }
  void TearDown() override {
    Services().events = savedEvents;
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
  std::shared_ptr<EventService> savedEvents = Services().events;
};

TEST_F(GameFormVideoWindow, TheWindowTakesNoInputInEveryFramePauseYetKeepsItsColoursUntilTheVideoEnds) {
  test::WriteFixtureLeague(2);
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameType = "E";
  Session.GameSessionActive = "Y";
  PrepareGameTeams();
  Engine.SetPlaybox = [] {};
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  int playCalls = 0;
  PlayCalling.ProcessPlayCall = [&playCalls] { ++playCalls; };

  // A run of a few yards on the horizontal field, a step of 3 ms.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 3;
  Game.DefenseFormation = 3;
  Game.PlayCategory = 1;
  Game.OffensePlayCall = "DIVE";
  Game.YardsGained = 6;
  Game.BallCarrierSlot = 2;
  ProgramSettings.FieldOrientation = 0;
  ProgramSettings.VideoFrameDelay = 3;
  FormControl& image = GameForm.At("FieldImage");
  image.Width = 12000;
  image.Height = 4000;
  for (int s = 1; s <= 11; ++s) {
    Display.VideoOffenseX[0][s] = 6 - s;
    Display.VideoOffenseY[0][s] = s <= 6 ? -3 : 0;
    Display.VideoDefenseX[0][s] = s - 6;
    Display.VideoDefenseY[0][s] = -3;
  }
  SeedPresentation(9);

  // The kicking-game panel's last button, the call a human would press.
  Game.PlayboxState = "OFFENSE";
  Game.SpecialTeamsChoice = 0;
  GameForm.At("SpecialTeamsFrame").Visible = true;
  GameForm.At("SpecialCommand", 1).Caption = "Punt";
  FormControl& call = GameForm.At("SpecialCommand", 8);
  call.Caption = "Call";
  call.Visible = true;
  call.Enabled = true;
  window->Repaint();
  auto* button = qobject_cast<QPushButton*>(window->Control("SpecialCommand", 8));
  ASSERT_NE(button, nullptr);

  auto events = std::make_shared<ScriptedPauses>();
  int framePauses = 0, enabledInFramePause = 0, greyedInFramePause = 0;
  events->onPause = [&](int ms) {
    if (ms != ProgramSettings.VideoFrameDelay || Video.CurrentFrame < 2) return;
    ++framePauses;
    if (window->TakesInput()) ++enabledInFramePause;
    // Held from input, not drawn disabled.
    if (!window->isEnabled() || !button->isEnabled()) ++greyedInFramePause;
    QTest::mouseClick(button, Qt::LeftButton);
  };
  Services().events = events;
  AnimatePlay();
  Services().events = savedEvents;

  EXPECT_GT(framePauses, 3);
  EXPECT_EQ(enabledInFramePause, 0);
  EXPECT_EQ(greyedInFramePause, 0);
  EXPECT_EQ(playCalls, 0);
  EXPECT_EQ(Game.SpecialTeamsChoice, 0);
  EXPECT_TRUE(window->TakesInput());
  // Once the video is over the same press makes the call.
  Game.VideoRunning = 0;
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_NE(Game.SpecialTeamsChoice, 0);
}


// The replay of the last play, from the menu and from the play-by-play box's button: the
// hourglass while it runs, every marker on its recorded place at the last step, the normal
// pointer after; a play call or another replay pressed meanwhile starts nothing.
class GameFormReplayWindow : public GameFormVideoWindow {
 protected:
  void SetUp() override {
    GameFormVideoWindow::SetUp();
    test::WriteFixtureLeague(2);
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    Engine.SetPlaybox = [] {};
    ShowGameWindow();
    window = LoadedGameForm();
    ASSERT_NE(window, nullptr);
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.PlayboxState = "OFFENSE";
    Game.VideoRunning = 0;
    ProgramSettings.FieldOrientation = 0;
    ProgramSettings.VideoFrameDelay = 25;
    ProgramSettings.ExpandFieldForChalkboard = 0;
    // Seven recorded steps of a play the visitors (side 1) had the ball in.
    Display.RecordedFrameCount = 7;
    Video.RecordedOffenseSide = 1;
    Video.ReplayFieldExpanded = 0;
    for (int k = 1; k <= 7; ++k) {
      for (int i = 1; i <= 11; ++i)
        for (int side = 1; side <= 2; ++side) {
          Video.RecordedMarkerLeft[k][i][side] = 1500 + 300 * k + 450 * i + 60 * side;
          Video.RecordedMarkerTop[k][i][side] = 3000 + 150 * k + 90 * i + 600 * side;
        }
      Video.RecordedBallLeft[k] = 3000 + 300 * k;
      Video.RecordedBallTop[k] = 4500;
    }
    GameForm.At("VideoReplayMenu").Enabled = true;
    GameForm.At("VideoReplayMenu").Visible = true;
    FormControl& replay = GameForm.At("PreviousCommand", 1);
    replay.Visible = true;
    replay.Enabled = true;
    // The kicking-game panel's call button, which a human could press meanwhile.
    Game.SpecialTeamsChoice = 0;
    GameForm.At("SpecialTeamsFrame").Visible = true;
    GameForm.At("SpecialCommand", 1).Caption = "Punt";
    FormControl& call = GameForm.At("SpecialCommand", 8);
    call.Caption = "Call";
    call.Visible = true;
    call.Enabled = true;
    window->Repaint();
    events = std::make_shared<ScriptedPauses>();
    Services().events = events;
  }

  // Watches the window in every pause: the pointer, and at the last step's pause every
  // offensive label's place; the first pause presses `press` (when given).
  void Watch(QWidget* press) {
    events->onPause = [this, press](int) {
      ++seen;
      if (window->cursor().shape() != Qt::WaitCursor) ++normalPointerInPause;
      if (seen == 1 && press != nullptr) {
        QTest::mouseClick(window->Control("SpecialCommand", 8), Qt::LeftButton);
        QTest::mouseClick(press, Qt::LeftButton);
      }
      if (seen != 8) return;  // the last step's pause
      for (int i = 1; i <= 11; ++i) {
        const QWidget* label = window->Control("OLab", i);
        const QPoint want(window->PixelsAcross(Video.RecordedMarkerLeft[7][i][1]),
                          window->PixelsDown(Video.RecordedMarkerTop[7][i][1]));
        if (label == nullptr || label->geometry().topLeft() != want) ++misplaced;
      }
    };
  }

  void ExpectOneFullReplay() {
    EXPECT_EQ(events->pauses, (std::vector<int>{20, 1000, 20, 17, 14, 10, 8, 8, 1000}));
    EXPECT_EQ(normalPointerInPause, 0);
    EXPECT_EQ(misplaced, 0);
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(ReplayPlayVideoRunning());
    EXPECT_TRUE(GameForm.At("SpecialTeamsFrame").Visible);  // no play was called
    EXPECT_EQ(Game.PlayboxState, "OFFENSE");
    EXPECT_EQ(Game.OffenseSide, 2);
  }

  GAMEFORM* window = nullptr;
  std::shared_ptr<ScriptedPauses> events;
  int seen = 0, normalPointerInPause = 0, misplaced = 0;
};

TEST_F(GameFormReplayWindow, TheVideoReplayItemPlaysTheRecordingUnderTheHourglass) {
  auto* item = window->findChild<QAction*>(QStringLiteral("VideoReplayMenu_0"));
  ASSERT_NE(item, nullptr);
  Watch(nullptr);
  item->trigger();
  ExpectOneFullReplay();
}

TEST_F(GameFormReplayWindow, TheReplayButtonReplaysOnceWhateverIsPressedMeanwhile) {
  QWidget* button = window->Control("PreviousCommand", 1);
  ASSERT_NE(button, nullptr);
  Watch(button);
  QTest::mouseClick(button, Qt::LeftButton);
  ExpectOneFullReplay();
}

TEST_F(GameFormReplayWindow, WithoutARecordingOrOffTheHorizontalFieldTheButtonDoesNothing) {
  QWidget* button = window->Control("PreviousCommand", 1);
  ASSERT_NE(button, nullptr);
  Watch(nullptr);
  Display.RecordedFrameCount = 0;
  QTest::mouseClick(button, Qt::LeftButton);
  Display.RecordedFrameCount = 7;
  ProgramSettings.FieldOrientation = 1;
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(events->pauses.empty());
}

}  // namespace
}  // namespace gv

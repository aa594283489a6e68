// The play video on the game window: the window takes no clicks in the video's frame pauses,
// so a play-calling button starts no play meanwhile, and it takes them again once the video
// is over.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "display/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "gamewindow/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/PlayCallingServices.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/WindowOpener.h"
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
    if (onPause) onPause(ms);
  }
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

TEST_F(GameFormVideoWindow, TheWindowIsDisabledInEveryFramePauseAndTakesNoPlayCallUntilTheVideoEnds) {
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
  int framePauses = 0, enabledInFramePause = 0;
  events->onPause = [&](int ms) {
    if (ms != ProgramSettings.VideoFrameDelay || Video.CurrentFrame < 2) return;
    ++framePauses;
    if (window->isEnabled()) ++enabledInFramePause;
    QTest::mouseClick(button, Qt::LeftButton);
  };
  Services().events = events;
  AnimatePlay();
  Services().events = savedEvents;

  EXPECT_GT(framePauses, 3);
  EXPECT_EQ(enabledInFramePause, 0);
  EXPECT_EQ(playCalls, 0);
  EXPECT_EQ(Game.SpecialTeamsChoice, 0);
  EXPECT_TRUE(window->isEnabled());
  // Once the video is over the same press makes the call.
  Game.VideoRunning = 0;
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_NE(Game.SpecialTeamsChoice, 0);
}

}  // namespace
}  // namespace gv

/*
 * Replays a made-up recording of seven frames through ReplayPlayVideo and checks its pauses, the
 * places where the markers end and the game state it leaves behind. The fixture swaps in a
 * headless UI and an event service whose Pause returns at once after noting the requested length,
 * so a replay takes no real time and its pacing can be compared as a list. That same Pause can run
 * a callback, which lets a test act in the middle of a replay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "session/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "coaching/HumanPlayCall.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/ProgramSettings.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class ReplayEvents final : public EventService {
 public:
  void Pause(int ms) override {
    pauses.push_back(ms);
    // Latches to false at the first pause during which the form's hourglass is off; a later pause
    // cannot set it back.
    hourglass = hourglass && GameWindow.GameFormHourglass;
    if (onPause) onPause();
  }
  std::function<void()> onPause;
  void RunPendingEvents() override {}
  std::vector<int> pauses;
  bool hourglass = true;
};

class VideoReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui = std::make_shared<HeadlessGameUi>();
    SetGameUi(ui);
    saved = Services().events;
    events = std::make_shared<ReplayEvents>();
    Services().events = events;
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.PlayboxState = "OFFENSE";
    ProgramSettings.FieldOrientation = 0;
    ProgramSettings.VideoFrameDelay = 25;
    Display.RecordedFrameCount = 7;
    // The recording has side 1 on offence while the game now has side 2, so a replay that used the
    // current side would take the wrong entries: offence marker 5 must end at 751, not 752.
    Video.RecordedOffenseSide = 1;
    for (int k = 1; k <= 7; ++k) {
      for (int i = 1; i <= 11; ++i)
        for (int s = 1; s <= 2; ++s) {
          Video.RecordedMarkerLeft[k][i][s] = 100 * k + 10 * i + s;
          Video.RecordedMarkerTop[k][i][s] = 1000 + 100 * k + i + s;
        }
      Video.RecordedBallLeft[k] = 50 * k;
      Video.RecordedBallTop[k] = 60 * k;
    }
  }
  void TearDown() override {
    Services().events = saved;
    SetGameUi(nullptr);
  }
  std::shared_ptr<HeadlessGameUi> ui;
  std::shared_ptr<EventService> saved;
  std::shared_ptr<ReplayEvents> events;
};

TEST_F(VideoReplayTest, SevenStepsPlayBackAtTheirPacingAndEndOnTheLastRecordedPlaces) {
  ReplayPlayVideo();
  EXPECT_EQ(events->pauses, (std::vector<int>{20, 1000, 20, 17, 14, 10, 8, 8, 1000}));
  EXPECT_TRUE(events->hourglass);
  EXPECT_FALSE(GameWindow.GameFormHourglass);
  for (int i = 1; i <= 11; ++i) {
    // The recorded offence was side 1: its markers come from the side-1 entries.
    EXPECT_EQ(GameForm.At("OLab", i).Left, 700 + 10 * i + 1);
    EXPECT_EQ(GameForm.At("DLab", i).Left, 700 + 10 * i + 2);
    EXPECT_EQ(GameForm.At("DLab", i).Top, 1000 + 700 + i + 2);
  }
  EXPECT_EQ(GameForm.At("Fball").Left, 350);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST_F(VideoReplayTest, ASecondReplayMovesIdentically) {
  ReplayPlayVideo();
  const std::vector<int> first = events->pauses;
  const double left = GameForm.At("OLab", 5).Left;
  events->pauses.clear();
  GameForm.At("OLab", 5).Left = 0;
  ReplayPlayVideo();
  EXPECT_EQ(events->pauses, first);
  EXPECT_EQ(GameForm.At("OLab", 5).Left, left);
}

TEST_F(VideoReplayTest, NoReplayWithoutARecordingOffTheHorizontalFieldOrDuringAVideo) {
  // Every row breaks one condition and leaves the other two as a replay needs them.
  struct Case {
    int steps, orientation, running;
  } cases[] = {{0, 0, 0}, {7, 1, 0}, {7, 0, 1}};
  for (const Case& c : cases) {
    Display.RecordedFrameCount = c.steps;
    ProgramSettings.FieldOrientation = c.orientation;
    Game.VideoRunning = c.running;
    ReplayPlayVideo();
    EXPECT_TRUE(events->pauses.empty());
  }
}

TEST_F(VideoReplayTest, NoPlayCallAndNoSecondReplayRunInsideAReplaysPauses) {
  FormControl& panel = GameForm.At("OffenseFrame");
  panel.Visible = true;
  int nested = 0;
  events->onPause = [&] {
    // The callback runs again at later pauses of the outer replay, so the counter limits the
    // nested calls to the first pause. If a nested replay did start, its own pauses would lengthen
    // the list checked below.
    if (nested++ > 0) return;
    ProcessPlayCall();
    ReplayPlayVideo();
  };
  ReplayPlayVideo();
  EXPECT_EQ(events->pauses, (std::vector<int>{20, 1000, 20, 17, 14, 10, 8, 8, 1000}));
  EXPECT_TRUE(panel.Visible);  // a call would have put the play-calling panel away first
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_FALSE(ReplayPlayVideoRunning());
}

}  // namespace
}  // namespace gv

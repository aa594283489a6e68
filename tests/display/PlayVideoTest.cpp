/*
 * Runs the play video as a whole through AnimatePlay, and its parts one by one, against a headless
 * game window and an event service that records waits instead of sleeping. The driver first passes
 * its gates, then planners fill the Display position tables, and the playback moves the form's
 * controls step by step, recording steps and pausing through Services().events. Tests use those
 * pauses and the display hooks to look at, or interfere with, a video in progress. State is
 * global, so the fixture rebuilds the form, the play and the alignment before each test.
 * Presentation dice are kept apart from the game's dice, and a shown play may not change the
 * game's own values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "display/video/VideoBall.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/specialteams/KickoffState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "mainwindow/ProgramStart.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Records the waits instead of sleeping; a scripted reaction may run at each event point.
class RecordingEvents final : public EventService {
 public:
  // The wait is stored before the reaction runs, so a reaction already finds the current pause in
  // the list.
  void Pause(int ms) override {
    pauses.push_back(ms);
    if (onPause) onPause(ms);
  }
  void RunPendingEvents() override {
    ++eventRuns;
    if (onEvents) onEvents();
  }
  std::vector<int> pauses;
  int eventRuns = 0;
  std::function<void()> onEvents;
  std::function<void(int)> onPause;
};

// Swaps the global event service for the recording one and puts the former service back on
// destruction. Declared inside a loop, it gives each pass an empty list of pauses.
struct RecordingEventsScope {
  RecordingEventsScope() : saved(Services().events), events(std::make_shared<RecordingEvents>()) {
    Services().events = events;
  }
  ~RecordingEventsScope() { Services().events = saved; }
  // Lets a test reach the recorder through the scope, as in events->onPause.
  RecordingEvents* operator->() { return events.get(); }
  std::shared_ptr<EventService> saved;
  std::shared_ptr<RecordingEvents> events;
};

// The markers' place on the test field: 100 twips a yard both ways, the line of scrimmage
// 50 yards from the left edge (side 1 attacking right), the ball lane at Top 3000.
constexpr double YardTwips = 100;
constexpr double LaneTop = 3000;
// 100 x 50 - 200 = 4800, the Left from which marker and ball positions are reckoned in the tests
// below.
constexpr double ScrimmageLeft = YardTwips * 50 - 200;  // less the ball's width

// Every planned cell of frames 1 to 50 back to "no position".
void ClearPlan() {
  // Row 0 is left alone, so the alignment survives. Slot 0 is cleared together with the eleven
  // players.
  for (int f = 1; f <= VideoMaxFrames; ++f)
    for (int s = 0; s <= 11; ++s)
      Display.VideoOffenseX[f][s] = Display.VideoOffenseY[f][s] = Display.VideoDefenseX[f][s] =
          Display.VideoDefenseY[f][s] = VideoNoPosition;
}

// Lays out a field of known size with a sweep by side 1 from its alignment, so that positions in
// twips can be worked out by hand. The planners and the playback share the Video, Display, Game
// and GameForm globals set here.
class PlayVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept in a member as well, because Refreshed() searches its log after the driver has run.
    ui = std::make_shared<HeadlessGameUi>();
    SetGameUi(ui);
    FormControl& image = GameForm.At("FieldImage");
    image.Left = 0;
    image.Top = 1000;
    // 120 yards of 100 twips make 12000, the right edge that side 1's good field goal flies to.
    image.Width = 120 * YardTwips;
    // With Top 1000 this puts the middle of the field at 3000, the same as the ball lane.
    image.Height = 4000;
    FormControl& picture = GameForm.At("FieldPicture");
    picture.Left = 0;
    picture.Top = 1000;
    picture.Width = image.Width;
    picture.Height = image.Height;
    GameForm.At("Fball").Width = 200;
    GameForm.At("Fball").Height = 120;
    GameForm.At("Fball").Left = ScrimmageLeft;
    // Half the ball's height of 120 above the lane, so the ball is centred on it. The markers are
    // set 100 above for the same reason, being 200 high.
    GameForm.At("Fball").Top = LaneTop - 60;
    GameForm.At("GoalPostLeft").Height = 600;
    Display.BallShapeWidth = 200;
    Display.BallShapeHeight = 120;
    Display.LateralYardHeight = YardTwips;
    Display.BallLanePosition = LaneTop;
    Display.MarkerWidth = 300;
    // Slot 0 is no player, but the pop-up tests use OLab 0 as their label, so it needs a size and
    // place too.
    for (int s = 0; s <= 11; ++s)
      for (const char* name : {"OLab", "OShape", "DLab", "DShape"}) {
        FormControl& c = GameForm.At(name, s);
        c.Width = 300;
        c.Height = 200;
        c.Left = ScrimmageLeft;
        c.Top = LaneTop - 100;
      }
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.YardsToGoal = 60;
    Game.YardsToGo = 10;
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 3;
    Game.BallHash = "M";
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "SWEEP";
    Game.RunDirection = "L";
    Game.BallCarrierSlot = 2;
    Game.PlayboxState = "OFFENSE";
    // A delay above zero is what makes the playback pause and record at its steps; the test
    // without a delay sets it to 0.
    ProgramSettings.VideoFrameDelay = 1;
    // 0 is the horizontal field, on which the driver plays its frames.
    ProgramSettings.FieldOrientation = 0;
    SetAlignment();
    ClearPlan();
    // Tests that call a planner directly skip the driver, so the working carrier is set here.
    Video.Work.BallCarrierSlot = Game.BallCarrierSlot;
  }
  void TearDown() override { SetGameUi(nullptr); }

  // A pro set: the backs behind the quarterback, receivers wide, the line on the ball.
  static void SetAlignment() {
    // Index 0 is unused. Laterals are mirrored when a plan is made for side 1: slot 1 stands at 20
    // here and at -20 in frame 2.
    const double ox[12] = {0, 20, 0, -16, 10, -10, 0, 6.4, 3.2, 0, -3.2, -6.4};
    const double oy[12] = {0, -1, -6, -1, -1, -1, -2.7, 0, 0, 0, 0, 0};
    const double dx[12] = {0, 6, 2, -2, -6, 8, 0, -8, 14, -14, 5, -5};
    const double dy[12] = {0, 0, 0, 0, 0, -4, -4, -4, -7, -7, -12, -12};
    for (int s = 1; s <= 11; ++s) {
      Display.VideoOffenseX[0][s] = ox[s];
      Display.VideoOffenseY[0][s] = oy[s];
      Display.VideoDefenseX[0][s] = dx[s];
      Display.VideoDefenseY[0][s] = dy[s];
    }
  }
  // A formation-table entry of four linemen and three linebackers.
  static int FourThreeEntry() {
    // Searches the table instead of relying on a fixed index. A result of 0 means that there is no
    // such entry, which the caller asserts against.
    for (int f = 1; f <= FormationTableCount; ++f)
      if (Formations.DefenseFormationLinemen[f] == 4 && Formations.DefenseFormationLinebackers[f] == 3) return f;
    return 0;
  }
  // The refresh belongs to the closing sequence, so its absence from the log tells that the driver
  // stopped at a gate.
  bool Refreshed() const {
    return std::find(ui->log.begin(), ui->log.end(), "RefreshGameScreen") != ui->log.end();
  }

  std::shared_ptr<HeadlessGameUi> ui;
};

// ---- The gates ----

TEST_F(PlayVideoTest, OffTheHorizontalFieldTheDriverStopsAfterItsStartAndRefreshesNothing) {
  RecordingEventsScope events;
  ProgramSettings.FieldOrientation = 1;
  AnimatePlay();
  EXPECT_EQ(Game.VideoRunning, 1);
  // The count tells the gates apart: here the start was recorded before the stop, while the later
  // gates leave it at 0.
  EXPECT_EQ(Display.RecordedFrameCount, 1);  // step 4 recorded the start
  EXPECT_FALSE(Refreshed());
  EXPECT_EQ(Video.VideoFrameCount, 0);  // no planner ran
}

TEST_F(PlayVideoTest, ADefensiveFoulBeforeTheSnapShowsTheFlagForHalfASecondAndPlansNothing) {
  RecordingEventsScope events;
  Game.PreSnapFoul = "DEFPRE";
  bool flagShownAtPause = false;
  // The flag is hidden again before AnimatePlay returns, so its state has to be read during the
  // pause.
  events->onPause = [&](int) { flagShownAtPause = GameForm.At("PenaltyFlagPicture").Visible; };
  Display.VideoOffenseY[2][2] = 12345;  // a planner would have rewritten it
  AnimatePlay();
  EXPECT_EQ(events->pauses, std::vector<int>{500});
  EXPECT_TRUE(flagShownAtPause);
  EXPECT_FALSE(GameForm.At("PenaltyFlagPicture").Visible);
  EXPECT_EQ(Display.VideoOffenseY[2][2], 12345);
  EXPECT_EQ(Display.RecordedFrameCount, 0);
  EXPECT_FALSE(Refreshed());
}

TEST_F(PlayVideoTest, CallsThatAreNoPlayEndAtTheSecondGate) {
  for (const char* call : {"NO-PLAY", "TIME-OFFENSE", "TIME-DEFENSE"}) {
    SCOPED_TRACE(call);
    RecordingEventsScope events;
    Display.RecordedFrameCount = 0;
    // Refreshed() searches the whole log, so entries of the previous call must go first.
    ui->log.clear();
    Game.OffensePlayCall = call;
    AnimatePlay();
    EXPECT_EQ(Display.RecordedFrameCount, 0);
    EXPECT_TRUE(events->pauses.empty());
    EXPECT_FALSE(Refreshed());
  }
}

TEST_F(PlayVideoTest, ASnapWithAnEmptyLineupSlotPlaysNoVideo) {
  RecordingEventsScope events;
  Display.LineupGapThisSnap = true;
  AnimatePlay();
  EXPECT_EQ(Display.RecordedFrameCount, 0);
  EXPECT_FALSE(Refreshed());
}

// ---- Pacing ----

TEST_F(PlayVideoTest, AFrameTakesTwoStepsForEachYardOfItsLongestMoveAndAtLeastThree) {
  RecordingEventsScope events;
  ClearPlan();
  // With no carrier, slot 1 alone has planned cells, and its moves decide the length of the
  // frames.
  Video.Work.BallCarrierSlot = 0;
  // Slot 1 stands on the line at the ball's lane: Left 4800, Top 2900.
  GameForm.At("OLab", 1).Left = ScrimmageLeft;
  GameForm.At("OLab", 1).Top = LaneTop - 100;
  Display.VideoOffenseX[2][1] = 0;
  Display.VideoOffenseY[2][1] = 1.5;  // 1.5 yards: 3 steps
  Display.VideoOffenseX[3][1] = 0;
  Display.VideoOffenseY[3][1] = 5.5;  // 4 yards: 8 steps
  // Frame 4 has a depth but no lateral, so the marker keeps its lateral. The move of 0.3 yards
  // would give less than one step and is raised to three.
  Display.VideoOffenseY[4][1] = 5.8;  // 0.3 yards: still 3 steps
  Video.VideoFrameCount = 4;
  PlayVideoFrames();
  // Each step is recorded, so the count is the sum over frames 2 to 4, which is 14.
  EXPECT_EQ(Display.RecordedFrameCount, 3 + 8 + 3);
  // The last depth of 5.8 yards is 580 twips to the right, as side 1 attacks that way.
  EXPECT_NEAR(GameForm.At("OLab", 1).Left, ScrimmageLeft + 580, 1e-6);
}

TEST_F(PlayVideoTest, APassFlightOf20Point9YardsTakes30Steps) {
  Game.PlayCategory = 2;
  Video.VideoYardWidth = YardTwips;
  // The fraction matters: 20 whole yards at one and a half steps give 30, while 20.9 would give
  // more than 31.
  Video.BallFlightDeltaLeft = 20.9 * YardTwips;
  Video.BallFlightDeltaTop = 0;
  EXPECT_DOUBLE_EQ(VideoFlightStepCount(), 30);
  // A flight of a few yards still takes 5 steps; a run's hand-off counts double.
  Video.BallFlightDeltaLeft = 2 * YardTwips;
  EXPECT_DOUBLE_EQ(VideoFlightStepCount(), 5);
  Game.PlayCategory = 1;
  // 4.5 yards count as 4, doubled to 8; keeping the half yard would give 9.
  Video.BallFlightDeltaLeft = 4.5 * YardTwips;
  EXPECT_DOUBLE_EQ(VideoFlightStepCount(), 8);
}

TEST_F(PlayVideoTest, APlanShorterThanFiveFramesStillPlaysFramesTwoToFive) {
  RecordingEventsScope events;
  Game.PlayCategory = 3;  // a touchback punt plans three frames
  Game.KickResultCode = "TB";
  AnimatePlay();
  // The three planned frames are raised to five, and the playback runs through to the last of
  // them.
  EXPECT_EQ(Video.VideoFrameCount, 5);
  EXPECT_EQ(Video.CurrentFrame, 5);
  EXPECT_TRUE(Refreshed());
  EXPECT_FALSE(Video.GameFormDisabled);
}

TEST_F(PlayVideoTest, OnTheLeftHashTheMiddleFramesStayInsideTheSidelineMargins) {
  RecordingEventsScope events;
  SeedPresentation(11);
  Game.BallHash = "L";
  Game.YardsGained = 25;
  Game.EndedOutOfBounds = "Y";
  AnimatePlay();
  const int count = Video.VideoFrameCount;
  ASSERT_GE(count, 5);
  for (int f = 3; f <= count - 1; ++f)
    for (int s = 1; s <= 11; ++s) {
      // Cells without a position hold a marker value, which would fail the margin checks, so they
      // are left out.
      const double ox = Display.VideoOffenseX[f][s], dx = Display.VideoDefenseX[f][s];
      if (ox != VideoNoPosition) {
        // The lane on this hash runs from -15.3 to 22.3. The offence is held 3.5 yards inside it
        // (-11.8 to 18.8) and the defence 4.5 yards (-10.8 to 17.8); the 1e-9 allows for rounding.
        EXPECT_GE(ox, -11.8 - 1e-9) << f << " " << s;
        EXPECT_LE(ox, 18.8 + 1e-9) << f << " " << s;
      }
      if (dx != VideoNoPosition) {
        EXPECT_GE(dx, -10.8 - 1e-9) << f << " " << s;
        EXPECT_LE(dx, 17.8 + 1e-9) << f << " " << s;
      }
    }
  // Frame 2 and the last frame are not held in: the wide receiver starts at -20 and the run
  // ends out of bounds on the sideline of its lane.
  EXPECT_DOUBLE_EQ(Display.VideoOffenseX[2][1], -20);
  EXPECT_DOUBLE_EQ(Display.VideoOffenseX[count][2], -15.3);
}

TEST_F(PlayVideoTest, WithoutAFrameDelayOnlyTheStartIsRecordedAndTheWindowStaysDisabled) {
  RecordingEventsScope events;
  SeedPresentation(5);
  ProgramSettings.VideoFrameDelay = 0;
  Game.OffensePlayCall = "PITCH";  // its key frame pauses 250 ms in mid-video
  Game.YardsGained = 8;
  std::vector<bool> disabledInFrames;
  // Called as frames are shown. Steps of the start frame are passed over, because the window's
  // state matters from frame 2 on.
  VideoHooks.FrameShown = [&] {
    if (Video.CurrentFrame >= 2) disabledInFrames.push_back(Video.GameFormDisabled);
  };
  AnimatePlay();
  EXPECT_EQ(Display.RecordedFrameCount, 1);
  // Disabled at every event point of the frames; the closing sequence shows it enabled.
  ASSERT_GE(disabledInFrames.size(), 2u);
  // The last entry comes from the closing sequence, so it is excluded here and checked on its own.
  EXPECT_TRUE(std::all_of(disabledInFrames.begin(), disabledInFrames.end() - 1, [](bool b) { return b; }));
  EXPECT_FALSE(disabledInFrames.back());
  EXPECT_FALSE(Video.GameFormDisabled);
}

TEST_F(PlayVideoTest, WithAFrameDelayEveryStepIsRecordedAndTheWindowIsDisabledOnlyInThePause) {
  RecordingEventsScope events;
  SeedPresentation(5);
  Game.YardsGained = 8;
  std::vector<bool> disabledAtPause;
  events->onPause = [&](int ms) {
    // Picks out the frame pauses by their length. Other waits, such as those for sounds or
    // pop-ups, follow different rules and would blur the result.
    if (ms == ProgramSettings.VideoFrameDelay && Video.CurrentFrame >= 2) disabledAtPause.push_back(Video.GameFormDisabled);
  };
  AnimatePlay();
  EXPECT_GT(Display.RecordedFrameCount, 10);
  ASSERT_FALSE(disabledAtPause.empty());
  EXPECT_TRUE(std::all_of(disabledAtPause.begin(), disabledAtPause.end(), [](bool b) { return b; }));
  EXPECT_FALSE(Video.GameFormDisabled);
}

TEST_F(PlayVideoTest, ClosingTheGameWindowEndsTheVideoAtItsNextPauseThroughTheClosingSequence) {
  RecordingEventsScope events;
  SeedPresentation(3);
  Game.YardsGained = 20;
  // -1 stands for a window still open. From the closing on it counts later pauses, so 0 at the end
  // means that the video did not wait again.
  int pausesAfterClose = -1;
  events->onPause = [&](int) {
    // Stands before the closing check, so the pause in which the window closes is not counted
    // itself.
    if (pausesAfterClose >= 0) ++pausesAfterClose;
    if (Video.CurrentFrame == 3 && pausesAfterClose < 0) {
      // A raised close count is how the video learns that its window has gone.
      ++GameWindow.GameFormCloseCount;
      pausesAfterClose = 0;
    }
  };
  AnimatePlay();
  EXPECT_EQ(pausesAfterClose, 0);
  EXPECT_EQ(Video.CurrentFrame, 3);
  // Stopping early must still run the closing sequence, or the screen would stay unrefreshed and
  // the window disabled.
  EXPECT_TRUE(Refreshed());
  EXPECT_FALSE(Video.GameFormDisabled);
}

TEST_F(PlayVideoTest, ClosingTheProgramEndsTheVideoAtItsNextPause) {
  RecordingEventsScope events;
  SeedPresentation(3);
  Game.YardsGained = 20;
  int pausesAfterClose = -1;
  events->onPause = [&](int) {
    if (pausesAfterClose >= 0) ++pausesAfterClose;
    if (Video.CurrentFrame == 3 && pausesAfterClose < 0) {
      // Closes the whole program instead of raising the game window's close count. The video has
      // to react alike: no further pause, still frame 3, refresh done and window enabled.
      CloseMainWindow();
      pausesAfterClose = 0;
    }
  };
  AnimatePlay();
  EXPECT_EQ(pausesAfterClose, 0) << "the video went on after the program was closed";
  EXPECT_EQ(Video.CurrentFrame, 3);
  EXPECT_TRUE(Refreshed());
  EXPECT_FALSE(Video.GameFormDisabled);
}

TEST_F(PlayVideoTest, TheRecordingStopsAtItsBoundWhileTheVideoPlaysOn) {
  // One below the bound, so the first call takes the last place in the tables and the second finds
  // them full. The count must then stand still, since it is the index for the next write.
  Display.RecordedFrameCount = VideoMaxRecordedSteps - 1;
  RecordVideoFrame();
  EXPECT_EQ(Display.RecordedFrameCount, VideoMaxRecordedSteps);
  RecordVideoFrame();
  EXPECT_EQ(Display.RecordedFrameCount, VideoMaxRecordedSteps);
}

TEST_F(PlayVideoTest, TheFirstRecordedStepKeepsTheCaptionsAndEveryMarkersPlace) {
  // The captions are recorded from the Display texts, not from the labels on the form.
  Display.OffenseMarkerTexts[3] = "WR";
  Display.DefenseMarkerTexts[4] = "LB";
  GameForm.At("OLab", 3).Left = 1234;
  GameForm.At("DLab", 4).Top = 2345;
  GameForm.At("Fball").BorderColor = 0xFFFFFF;
  RecordVideoFrame();
  EXPECT_EQ(Video.RecordedOffenseSide, 1);
  // The last index is the team: 1 for the offence, 2 for the defence. The position tables have the
  // step in front of slot and team.
  EXPECT_EQ(Video.RecordedMarkerTexts[3][1], "WR");
  EXPECT_EQ(Video.RecordedMarkerTexts[4][2], "LB");
  EXPECT_EQ(Video.RecordedMarkerLeft[1][3][1], 1234);
  EXPECT_EQ(Video.RecordedMarkerTop[1][4][2], 2345);
  EXPECT_EQ(Video.RecordedBallColor[1], 0xFFFFFF);
}

// The recording's tables take their memory at their first step: a step recorded in one game
// must read as zero once the program state is reset, as a step never recorded does, through
// a read-only view and through the tables themselves.
TEST_F(PlayVideoTest, ARecordedStepReadsAsZeroAgainOnceTheProgramStateIsReset) {
  GameForm.At("OLab", 3).Left = 1234;
  GameForm.At("DLab", 4).Top = 2345;
  GameForm.At("Fball").BorderColor = 0xFFFFFF;
  // Puts the recorded step at the far end of the tables, so the reset is tested at both ends, at
  // step 1 and at the last.
  Display.RecordedFrameCount = VideoMaxRecordedSteps - 1;
  RecordVideoFrame();
  const int k = VideoMaxRecordedSteps;
  // Without proof that the step was stored, the zeros found after the reset would mean nothing.
  ASSERT_EQ(Video.RecordedMarkerLeft[k][3][1], 1234);
  ASSERT_EQ(Video.RecordedMarkerTop[k][4][2], 2345);
  ASSERT_EQ(Video.RecordedBallColor[k], 0xFFFFFF);

  ResetProgramState();
  const PlayVideoState& view = Video;
  // Checked before the tables are read through Video itself, since that access can be written
  // through and may take the memory.
  EXPECT_FALSE(view.RecordedMarkerLeft.Taken());
  EXPECT_FALSE(view.RecordedBallColor.Taken());
  for (const int step : {1, k}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(view.RecordedMarkerLeft[step][3][1], 0);
    EXPECT_EQ(view.RecordedMarkerTop[step][4][2], 0);
    EXPECT_EQ(view.RecordedBallColor[step], 0);
    EXPECT_EQ(view.RecordedBallLeft[step], 0);
    EXPECT_EQ(view.RecordedBallTop[step], 0);
    EXPECT_EQ(Video.RecordedMarkerLeft[step][3][1], 0);
    EXPECT_EQ(Video.RecordedMarkerTop[step][4][2], 0);
    EXPECT_EQ(Video.RecordedBallColor[step], 0);
  }
}

// A copy of the video state holds its own recording: a later step written to either leaves
// the other as it was.
TEST_F(PlayVideoTest, ACopiedRecordingIsTheCopysOwn) {
  Video.RecordedBallLeft[7] = 70;
  // Taken after step 7 was written, so the copy starts with 70 and then diverges.
  PlayVideoState copy = Video;
  copy.RecordedBallLeft[7] = 71;
  Video.RecordedBallTop[8] = 80;
  EXPECT_EQ(Video.RecordedBallLeft[7], 70);
  EXPECT_EQ(copy.RecordedBallLeft[7], 71);
  // Step 8 was written to the original after copying, so the copy still reads zero.
  EXPECT_EQ(copy.RecordedBallTop[8], 0);
  PlayVideoState empty;
  // Assigning a state without a recording must drop the copy's memory while the original keeps its
  // own.
  copy = empty;
  EXPECT_FALSE(copy.RecordedBallLeft.Taken());
  EXPECT_EQ(Video.RecordedBallLeft[7], 70);
}

// ---- The run planner (scripted display dice) ----

// The run planner's draws of a kneel-down by the quarterback losing `G` yards, then the
// defence planner's (answered by a fixed tail).
void ScriptKneel(ScriptedDice& dice) {
  // The calls follow the planner's order of draws. A draw added, dropped or moved in the run
  // planner has to be changed here as well.
  dice.ExpectRoll(7, 7).ExpectRoll(9, 9).ExpectRoll(7, 2);  // lane pressure stays 1
  dice.ExpectUniform(0.5);                                  // the lane point's depth
  dice.ExpectRoll(4, 4);                                    // no waypoint
  dice.ExpectRoll(4, 4).ExpectRoll(20, 20).ExpectRoll(20, 20);  // no crowd frame
  // The highest rolls answer the defence planner, whose draws do not matter to this test.
  dice.AnswerPastTheEndFrom(std::make_shared<test::HighestRolls>());
}

TEST_F(PlayVideoTest, AKneelDownPlansFourFramesOnLaneZeroEndingJustShortOfTheLoss) {
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    test::ScriptedPresentationDiceScope dice;
    ScriptKneel(*dice);
    Game.OffenseSide = side;
    // Turns 1 into 2 and 2 into 1.
    Game.DefenseSide = 3 - side;
    Game.OffensePlayCall = "QBKNEEL";
    Game.RunDirection = "";
    Game.YardsGained = -2;
    Game.BallCarrierSlot = 6;
    Video.Work.BallCarrierSlot = 6;
    PlanRunPlayVideoPaths();
    EXPECT_EQ(Video.VideoFrameCount, 4);
    EXPECT_DOUBLE_EQ(Video.CarrierLane, 0);
    EXPECT_EQ(Video.HoleFrame, 3);
    // For a loss of 2 the marker stops at -3.3 when side 1 has the ball and at -2.7 when side 2
    // has it.
    EXPECT_DOUBLE_EQ(Display.VideoOffenseY[4][6], side == 1 ? -2 - 1.3 : -2 - 0.7);
    EXPECT_DOUBLE_EQ(Display.VideoOffenseX[4][6], 0);
    EXPECT_EQ(Video.TackleFrame, 4);
  }
}

// A long run of the home or the visiting team, with every "taken when" roll low.
TEST_F(PlayVideoTest, OnlyTheHomeTeamsLongRunsSetCrowdFrames) {
  for (int side : {2, 1}) {
    SCOPED_TRACE(side);
    SeedPresentation(21);
    Game.OffenseSide = side;
    Game.DefenseSide = 3 - side;
    // 70 of 80 yards is long enough for crowd frames without being a touchdown.
    Game.YardsGained = 70;
    Game.YardsToGoal = 80;
    // Emptied per side, or the home team's frames would still be there when the visitors are
    // checked.
    Video.VideoCrowdFrames = {};
    PlanRunPlayVideoPaths();
    const int N = Video.TackleFrame;
    if (side == 2) {
      EXPECT_EQ(Video.VideoCrowdFrames[1], 4);
      // An integer division, so an odd frame count rounds down.
      EXPECT_EQ(Video.VideoCrowdFrames[2], N / 2);
      EXPECT_EQ(Video.VideoCrowdFrames[3], N - 2);
    } else {
      EXPECT_EQ(Video.VideoCrowdFrames[1], 0);
      EXPECT_EQ(Video.VideoCrowdFrames[2], 0);
      EXPECT_EQ(Video.VideoCrowdFrames[3], 0);
    }
  }
}

TEST_F(PlayVideoTest, AFumbleReturnedTwelveYardsAddsThreeFramesAndLoosensTheBallInTheLast) {
  SeedPresentation(4);
  Game.FumbleResult = "D";
  Game.FumbleReturnYards = 12;
  Game.YardsGained = 6;
  PlanRunPlayVideoPaths();
  const int N = Video.HoleFrame + Video.RunWaypointCount;  // the run's own last frame
  // The tackle frame stays at the end of the run itself. The frames for the return come after it,
  // and the loose ball moves to the last of them.
  EXPECT_EQ(Video.TackleFrame, N);
  EXPECT_EQ(Video.VideoFrameCount, N + 3);
  EXPECT_EQ(Video.VideoFumbleFrame, N + 3);
}

TEST_F(PlayVideoTest, ATouchdownRunThatFallsShortFinishesThreeToSevenYardsIntoTheEndZone) {
  std::set<double> depths;
  for (int seed = 1; seed <= 60; ++seed) {
    SeedPresentation(seed);
    Game.YardsGained = 5;
    Game.YardsToGoal = 5;
    Game.TouchdownScored = "Y";
    PlanRunPlayVideoPaths();
    const int N = Video.TackleFrame;
    // The goal line is 5 yards away, so the rest of the depth is distance into the end zone.
    const double intoEndZone = Display.VideoOffenseY[N][Video.Work.BallCarrierSlot] - 5;
    EXPECT_GE(intoEndZone, 3);
    EXPECT_LE(intoEndZone, 7);
    depths.insert(intoEndZone);
  }
  // The seeds are fixed, so the same depths come up on each run. A change in the order of draws
  // can alter which depths the 60 seeds reach.
  EXPECT_EQ(depths.size(), 5u);  // every depth from 3 to 7 turns up
}

TEST_F(PlayVideoTest, AGainOfNothingTakesNoWaypointAndPutsTheLanePointAtTheGain) {
  SeedPresentation(8);
  Game.OffensePlayCall = "DIVE";
  Game.YardsGained = 0;
  PlanRunPlayVideoPaths();
  EXPECT_EQ(Video.RunWaypointCount, 1);
  EXPECT_DOUBLE_EQ(Display.VideoOffenseY[3][2], -1.3);  // the lane point (0) capped at G - 1.3
}

// ---- The defence planner ----

TEST_F(PlayVideoTest, ASackShortensTheVideoToFourFifthsOfItsFrames) {
  // 10 frames become 8, and 7 x 0.8 = 5.6 is rounded up to 6. For 4 the product is 3.2, but the
  // count stays at 4, the least a sack keeps.
  const int counts[][2] = {{10, 8}, {7, 6}, {4, 4}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c[0]);
    SeedPresentation(2);
    Game.PlayCategory = 2;
    Game.PassResult = "K";
    Video.VideoFrameCount = c[0];
    PlanDefenseVideoPaths();
    EXPECT_EQ(Video.VideoFrameCount, c[1]);
    EXPECT_EQ(Video.Work.BallCarrierSlot, 6);  // the passer, not found in the lineup
  }
}

TEST_F(PlayVideoTest, IncompleteAndInterceptedPassesKeepNoPursuer) {
  for (const char* result : {"I", "X"}) {
    SCOPED_TRACE(result);
    test::HighestRollsScope gameDice;  // the game's dice must not be asked
    SeedPresentation(3);
    Game.PlayCategory = 2;
    Game.PassResult = result;
    Game.YardsGained = 40;
    Video.VideoFrameCount = 8;
    // Four pursuers are put in beforehand, so zeros at the end show that the planner removed them
    // and not that they were missing all along.
    Video.PursuitSlot = {};
    Video.PursuitSlot[1] = 7;
    Video.PursuitSlot[2] = 8;
    Video.PursuitSlot[3] = 9;
    Video.PursuitSlot[4] = 10;
    PlanDefenseVideoPaths();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Video.PursuitSlot[k], 0);
  }
}

TEST_F(PlayVideoTest, WithoutATouchdownTheTacklerEndsBesideTheCarrier) {
  std::set<std::string> angles;
  for (int seed = 1; seed <= 200; ++seed) {
    SeedPresentation(seed);
    // Gives gains from 1 to 12 yards.
    Game.YardsGained = 1 + seed % 12;
    Game.TacklerRosterSlot = 0;
    PlanRunPlayVideoPaths();
    // The tackler is taken after the run's plan, as the driver finds him from the lineup.
    Video.VideoTacklerSlot = 5;
    PlanDefenseVideoPaths();
    // The tackler is compared with the carrier in the frame of the tackle, which need not be the
    // video's last.
    const int TF = Video.TackleFrame, c = Video.Work.BallCarrierSlot;
    const double dx = Display.VideoDefenseX[TF][5] - Display.VideoOffenseX[TF][c];
    const double dy = Display.VideoDefenseY[TF][5] - Display.VideoOffenseY[TF][c];
    // Two families of end positions exist: 1.5 yards to the side at nearly the same depth, or one
    // yard in front or behind with half a yard sideways. The exact 1.5 tells them apart.
    if (std::abs(std::abs(dx) - 1.5) < 1e-9) {
      EXPECT_LE(std::abs(dy), 0.5);
      angles.insert(dx < 0 ? "TOP" : "BOTTOM");
    } else {
      EXPECT_NEAR(std::abs(dx), 0.5, 1e-9);
      EXPECT_NEAR(std::abs(dy), 1, 1e-9);
      angles.insert(dy > 0 ? "FRONT" : "BEHIND");
    }
  }
  // Over 200 seeds all four angles must appear, so a draw that always gave one angle would fail
  // here.
  EXPECT_EQ(angles.size(), 4u);
}

TEST_F(PlayVideoTest, AFifteenYardTouchdownRunLeavesTheTacklerTwoAndAHalfYardsShort) {
  for (int seed = 1; seed <= 40; ++seed) {
    SeedPresentation(seed);
    Game.YardsGained = 15;
    Game.YardsToGoal = 15;
    Game.TouchdownScored = "Y";
    Video.VideoTacklerSlot = 5;
    // The run planner goes on to plan the defence, so the tackler has to be set before this call.
    // He ends at 15 - 2.5 = 12.5 yards.
    PlanRunPlayVideoPaths();
    EXPECT_DOUBLE_EQ(Display.VideoDefenseY[Video.TackleFrame][5], 12.5);
  }
}

TEST_F(PlayVideoTest, FromFrameThreeEachDefenderIsNudgedBySlotButNotTheInterceptor) {
  const int entry = FourThreeEntry();
  ASSERT_GT(entry, 0);
  SeedPresentation(6);
  Game.PlayCategory = 2;
  Game.PassResult = "X";
  Game.YardsGained = 0;
  // Four linemen and three linebackers fill slots 1 to 7, which makes 8 to 11 the backs.
  Video.Work.FormationTableIndex = entry;
  Video.VideoFrameCount = 6;
  Video.VideoTacklerSlot = 0;
  Video.InterceptorFieldSlot = 8;
  ClearPlan();
  // The backs (8 to 11) keep planned cells that nothing else writes.
  for (int f = 3; f <= 6; ++f)
    for (int d = 8; d <= 11; ++d) {
      Display.VideoDefenseX[f][d] = 2;
      Display.VideoDefenseY[f][d] = 10;
    }
  PlanDefenseVideoPaths();
  for (int f = 3; f <= 6; ++f) {
    EXPECT_DOUBLE_EQ(Display.VideoDefenseX[f][8], 2);  // the interceptor stays put
    for (int d = 9; d <= 11; ++d) {
      // Slot 9 is moved by 0.3 to 2.3 and 10.3, slot 11 by 0.5 to 2.5 and 10.5. The interceptor
      // must meet the ball, so his 0.2 is not applied.
      EXPECT_DOUBLE_EQ(Display.VideoDefenseX[f][d], 2 + (d - 6) * 0.1);
      EXPECT_DOUBLE_EQ(Display.VideoDefenseY[f][d], 10 + (d - 6) * 0.1);
    }
  }
}

// ---- The ball ----

TEST_F(PlayVideoTest, AGoodFieldGoalFliesToTheGoalsMiddleAndAMissAboveOrBelowIt) {
  // The post value is half of GoalPostLeft's height of 600.
  const double middle = 1000 + 4000 / 2.0, post = 300;
  struct Case {
    const char* location;
    int side, roll;
    double off;
  };
  // A roll of 1 at the end line gives 35 + 300 + 1 = 336 below the middle, and 100 gives 435 above
  // it. With the posts on the goal line a further 300 is added: 35 + 300 + 50 + 300 = 685.
  const Case cases[] = {{"ENDLINE", 1, 1, 35 + post + 1}, {"ENDLINE", 2, 100, -(35 + post + 100)},
                        {"GOALLINE", 1, 50, 35 + post + 50 + 300}};
  Game.PlayCategory = 4;
  Video.VideoYardWidth = YardTwips;
  Game.FieldGoalResult = "G";
  {
    // Nothing is scripted, because a good kick takes no draw.
    test::ScriptedPresentationDiceScope dice;
    ComputeVideoFlightTarget(4);
    EXPECT_DOUBLE_EQ(Video.BallTargetTop, middle);
    EXPECT_DOUBLE_EQ(Video.BallTargetLeft, 12000);  // side 1 kicks toward the right edge
  }
  Game.FieldGoalResult = "M";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    LeagueRules.GoalpostLocation = c.location;
    test::ScriptedPresentationDiceScope dice;
    // The first draw picks the direction, 1 for a larger Top and 2 for a smaller one; the second
    // adds 1 to 100 twips.
    dice->ExpectRoll(2, c.off > 0 ? 1 : 2).ExpectRoll(100, c.roll);
    ComputeVideoFlightTarget(4);
    EXPECT_DOUBLE_EQ(Video.BallTargetTop - middle, c.off);
  }
}

TEST_F(PlayVideoTest, AMissedTryKickFliesLikeAMissedFieldGoal) {
  Game.PlayCategory = 6;
  Game.PlayboxState = "EXTRAPOINT";
  Game.TryChoice = "M";
  Video.VideoYardWidth = YardTwips;
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(2, 2).ExpectRoll(100, 10);
  ComputeVideoFlightTarget(4);
  // The second draw of 10 gives 3000 - 345 = 2655.
  EXPECT_DOUBLE_EQ(Video.BallTargetTop, 3000 - (35 + 300 + 10));
}

TEST_F(PlayVideoTest, PitchesQuickTossesAndScreensFlyOnTheirSide) {
  struct Case {
    int category;
    const char* call;
    int depth;
    // On its side the ball's 200 by 120 shape has width and height exchanged.
    bool onSide;
  };
  // The call is "SHORT" in both pass cases, so it is the depth behind the line that marks a
  // screen, not the name of the call.
  const Case cases[] = {{1, "PITCH", 0, true}, {1, "QUICK", 0, true}, {2, "SHORT", -3, true},
                        {2, "SHORT", 5, false}, {1, "DIVE", 0, false}};
  // The ball keeps its shape between the cases, so the two upright ones pass only if a step also
  // restores the normal size.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Game.PlayCategory = c.category;
    Game.OffensePlayCall = c.call;
    Video.Work.PassDepth = c.depth;
    Video.VideoStepCount = 5;
    FlyVideoBallOneStep();
    EXPECT_DOUBLE_EQ(GameForm.At("Fball").Width, c.onSide ? 120 : 200);
    EXPECT_DOUBLE_EQ(GameForm.At("Fball").Height, c.onSide ? 200 : 120);
  }
}

TEST_F(PlayVideoTest, AnUnderCentreSnapIsNotFlownAndPutsTheBallBesideTheQuarterback) {
  RecordingEventsScope events;
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(5, 2);  // no cadence sound
  GameForm.At("OLab", 6).Left = 4000;
  Video.Work.OffenseFormationTableIndex = 3;
  AnimateSnap();
  EXPECT_DOUBLE_EQ(GameForm.At("Fball").Left, 4000 + 260);
  EXPECT_EQ(events->pauses, std::vector<int>{250});
  // No step was recorded, so the ball was placed beside the quarterback and not flown there.
  EXPECT_EQ(Display.RecordedFrameCount, 0);
}

TEST_F(PlayVideoTest, AShotgunSnapFliesTheBallInTenSteps) {
  RecordingEventsScope events;
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(5, 2);
  Game.ShotgunFormation = "Y";
  ProgramSettings.VideoFrameDelay = 40;
  GameForm.At("OLab", 6).Left = 4000;
  AnimateSnap();
  // Pauses of this one length are counted, so other waits around the snap do not disturb the
  // result.
  EXPECT_EQ(std::count(events->pauses.begin(), events->pauses.end(), 9), 10);  // 40 x 0.225
  EXPECT_DOUBLE_EQ(GameForm.At("Fball").Left, 4000 + 260);
}

TEST_F(PlayVideoTest, AShownPlayDrawsNoGameDiceAndLeavesTheGameValuesAlone) {
  SeedRandom(99);
  std::vector<int> reference;
  // These are the draws that the game's dice give from seed 99 when no video is shown. The seed is
  // then set again, so a single draw by the video would shift the numbers compared below.
  for (int i = 0; i < 5; ++i) reference.push_back(RandomRoll(1000));
  SeedRandom(99);
  SeedPresentation(17);
  RecordingEventsScope events;
  Game.YardsGained = 12;
  Game.FumbleResult = "D";
  Game.FumbleReturnYards = 7;
  // The values from here on are ones a planner may shorten, fill in or replace for its own use. It
  // must do so on the copies in Video.Work.
  Game.PassDepth = 9;
  Game.PassRoute = "SLANT";
  Game.ShortKickLength = 4;
  Game.FumbleRecovererSide = 0;
  Game.OffenseFormationTableIndex = 5;
  Game.FormationTableIndex = 6;
  Narration.PlayEndLine = 1;
  AnimatePlay();
  std::vector<int> after;
  for (int i = 0; i < 5; ++i) after.push_back(RandomRoll(1000));
  EXPECT_EQ(after, reference);
  EXPECT_EQ(Game.PassDepth, 9);
  EXPECT_EQ(Game.BallCarrierSlot, 2);
  EXPECT_EQ(Game.PassRoute, "SLANT");
  EXPECT_EQ(Game.ShortKickLength, 4);
  EXPECT_EQ(Game.FumbleRecovererSide, 0);
  EXPECT_EQ(Game.OffenseFormationTableIndex, 5);
  EXPECT_EQ(Game.FormationTableIndex, 6);
  EXPECT_EQ(Narration.PlayEndLine, 1);
  // Proves that the video really played; a stop at a gate would satisfy the other checks too.
  EXPECT_GT(Display.RecordedFrameCount, 5);
}

// ---- Pop-ups ----

TEST_F(PlayVideoTest, AKickoffOutOfBoundsShortensOnlyTheVideosCopyOfTheKick) {
  RecordingEventsScope events;
  Game.PlayCategory = 5;
  Game.OffensePlayCall = "KICKOFF";
  Game.PlayboxState = "KICKOFF";
  Game.ShortKickLength = 40;
  Game.KickoffYardLine = 35;
  LeagueRules.KickoffLine = 35;
  Kickoff.KickoffOutOfBounds = "Y";
  Kickoff.KickoffReturnerIndex = 2;
  Narration.PlayStartLine = 1;
  Narration.PlayEndLine = 6;
  for (int seed = 1; seed <= 5; ++seed) {
    SeedPresentation(seed);
    AnimatePlay();
    // If the shorter length were written back, the next seed would already start from a wrong
    // kick.
    EXPECT_EQ(Game.ShortKickLength, 40);
    EXPECT_NE(Video.Work.ShortKickLength, 40);  // the video flew its own, shorter kick
  }
}

TEST_F(PlayVideoTest, TheSackPopUpNamesTheSackerOnceForThePauseFactorInSeconds) {
  RecordingEventsScope events;
  // Indexed by side and roster slot. The sacker belongs to the defence, which is side 2.
  League.PlayerLastNames[2][31] = "Doe";
  Game.SackerSlot = 31;
  ProgramSettings.VideoPauseFactor = 2;
  std::string shown;
  events->onPause = [&](int) {
    // The label is hidden again after the pause, so its caption is captured while it is visible.
    if (GameForm.At("OLab", 0).Visible) shown = GameForm.At("OLab", 0).Caption;
  };
  ShowSackPopUp();
  EXPECT_EQ(shown, " Sack - Doe ");
  EXPECT_EQ(events->pauses, std::vector<int>{2000});
  EXPECT_FALSE(GameForm.At("OLab", 0).Visible);
  // A second sack, catch or interception cue shows nothing.
  ShowSackPopUp();
  // The sack's flag was set by the first call. The other two are set by hand, as if their pop-ups
  // had already been shown.
  Video.CatchPopUpShown = 1;
  ShowCatchPopUp();
  Video.InterceptionPopUpShown = 1;
  ShowInterceptionPopUp();
  EXPECT_EQ(events->pauses.size(), 1u);
}

TEST_F(PlayVideoTest, WithoutAPauseFactorNoPopUpShowsButTheFlagsAreSet) {
  RecordingEventsScope events;
  ProgramSettings.VideoPauseFactor = 0;
  GameForm.At("OLab", 0).Visible = false;
  ShowSackPopUp();
  ShowCatchPopUp();
  ShowInterceptionPopUp();
  EXPECT_TRUE(events->pauses.empty());
  EXPECT_FALSE(GameForm.At("OLab", 0).Visible);
  // The flags are set even when nothing is shown, so the cue counts as used up for this play.
  EXPECT_EQ(Video.SackPopUpShown, 1);
  EXPECT_EQ(Video.CatchPopUpShown, 1);
  EXPECT_EQ(Video.InterceptionPopUpShown, 1);
}

TEST_F(PlayVideoTest, TheCatchAndInterceptionPopUpsHoldHalfThePauseFactor) {
  RecordingEventsScope events;
  ProgramSettings.VideoPauseFactor = 3;
  League.PlayerLastNames[1][12] = "Roe";
  League.PlayerLastNames[2][40] = "Poe";
  Game.BallCarrier = 12;
  Game.InterceptorSlot = 40;
  // Changes the catch pop-up's wording to " Dropped - " while the same routine and timing are
  // used.
  Game.PassDropped = "Y";
  std::vector<std::string> shown;
  events->onPause = [&](int) { shown.push_back(GameForm.At("OLab", 0).Caption); };
  ShowCatchPopUp();
  ShowInterceptionPopUp();
  EXPECT_EQ(shown, (std::vector<std::string>{" Dropped - Roe ", "  Interception - Poe  "}));
  // Half of 3 seconds is 1500 ms for each of the two pop-ups, against the full factor for a sack.
  EXPECT_EQ(events->pauses, (std::vector<int>{1500, 1500}));
}

// ---- Ball effects ----

TEST_F(PlayVideoTest, ADroppedPassBouncesBackFiveTimesAndThenNamesTheReceiver) {
  RecordingEventsScope events;
  test::ScriptedPresentationDiceScope dice;
  // The draws are 10, 20, 30, 40 and 50, which add up to 150. With 100 twips for each of the five
  // bounces the ball comes back 650 in all.
  for (int i = 0; i < 5; ++i) dice->ExpectRoll(100, 10 * (i + 1));
  Game.PlayCategory = 2;
  Game.PassResult = "X";
  Game.PassDropped = "Y";
  ProgramSettings.PopUpSelections[3] = 255;
  ProgramSettings.VideoPauseFactor = 1;
  League.PlayerLastNames[1][12] = "Roe";
  Game.BallCarrier = 12;
  GameForm.At("Fball").Left = 8000;
  VideoBallClosingEffects();
  EXPECT_DOUBLE_EQ(GameForm.At("Fball").Left, 8000 - (500 + 150));  // side 1's own goal is left
  EXPECT_EQ(Display.RecordedFrameCount, 25);                       // five frame pauses each
  EXPECT_EQ(Video.CatchPopUpShown, 1);
  EXPECT_EQ(GameForm.At("OLab", 0).Caption, " Dropped - Roe ");
}

TEST_F(PlayVideoTest, ATippedPassWobblesBackThreeTimesAtTheEndOfItsFlight) {
  RecordingEventsScope events;
  Game.PlayCategory = 2;
  Game.PassResult = "X";
  Game.TippedPass = "Y";
  Video.VideoKeyFrame[3] = 1;
  GameForm.At("Fball").Left = 8000;
  // The second argument tells whether this is the flight's last step. Before that the tipped ball
  // must not move.
  VideoBallStepEffects(3, false);
  EXPECT_DOUBLE_EQ(GameForm.At("Fball").Left, 8000);
  VideoBallStepEffects(3, true);
  EXPECT_DOUBLE_EQ(GameForm.At("Fball").Left, 8000 - 3 * 150);
  // Three wobbles of five recorded steps each.
  EXPECT_EQ(Display.RecordedFrameCount, 15);
}

// ---- The expanded field ----

class ExpandedVideoFieldTest : public PlayVideoTest {
 protected:
  void SetUp() override {
    // The base fixture has to run first, because the settings below are made on top of its form
    // and play.
    PlayVideoTest::SetUp();
    // One human and one computer coach, the ordinary case in which the field may be expanded.
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Session.GameSessionActive = "Y";
    GameWindow.GameFormShown = true;
    GameWindow.GameFormWidthTwips = 16800;
    GameForm.At("Picture1").Top = 300;
    GameForm.At("Picture1").Height = 1000;
    ProgramSettings.VideoChalkboardHorizontal = 1;
    ProgramSettings.VideoChalkboardVertical = 1;
    // Notes the state at the moment of drawing. It can differ from the state after the call, which
    // the test of a defending human depends on.
    DisplayHooks.DrawHorizontalField = [this] { drawnInState = Game.PlayboxState; };
    // Shown beforehand, so that finding them hidden during the video and visible afterwards means
    // something.
    for (const char* name : {"PbpPicture", "FirstDownLine", "InfoTab"}) GameForm.At(name).Visible = true;
  }
  std::string drawnInState;
};

TEST_F(ExpandedVideoFieldTest, TheVerticalFieldShowsItsVideoOnTheExpandedFieldAndComesBackAfter) {
  RecordingEventsScope events;
  ProgramSettings.FieldOrientation = 1;
  // The general expansion setting is off, yet the vertical field still expands, because its video
  // needs the horizontal one.
  ProgramSettings.ExpandFieldForChalkboard = 0;
  ProgramSettings.ExpandedVideoPause = 6;
  GameForm.At("OLab", 4).Caption = "WR";
  ExpandFieldForVideo();
  EXPECT_EQ(Game.FieldExpandedForVideo, 1);
  EXPECT_EQ(ProgramSettings.FieldOrientation, 0);
  EXPECT_DOUBLE_EQ(GameForm.At("FieldPicture").Width, 16800);
  // The height follows the width by a fixed ratio, about 5622 twips for 16800.
  EXPECT_NEAR(GameForm.At("FieldPicture").Height, 0.3346406112651295 * 16800, 1e-6);
  EXPECT_DOUBLE_EQ(GameForm.At("FieldImage").Top, 300 + 1.1 * 1000);
  EXPECT_FALSE(GameForm.At("PbpPicture").Visible);
  EXPECT_FALSE(GameForm.At("InfoTab").Visible);
  EXPECT_EQ(GameForm.At("OLab", 4).Caption, "");  // the markers are emptied
  EXPECT_EQ(drawnInState, "OFFENSE");
  EXPECT_EQ(events->pauses, (std::vector<int>{500, 600}));  // 1.1 seconds before the video
  // A second request is nothing until the restore.
  ExpandFieldForVideo();
  // Still the two pauses of the first request: while the field is expanded, another call returns
  // without waiting or saving the layout again.
  EXPECT_EQ(events->pauses.size(), 2u);
  RestoreFieldAfterVideo();
  EXPECT_EQ(ProgramSettings.FieldOrientation, 1);
  EXPECT_EQ(Game.FieldExpandedForVideo, 0);
  EXPECT_TRUE(GameForm.At("PbpPicture").Visible);
  EXPECT_EQ(events->pauses.back(), 250);
}

TEST_F(ExpandedVideoFieldTest, ADefendingHumanSeesTheFieldDrawnForTheOffenceAndKeepsHisState) {
  RecordingEventsScope events;
  ProgramSettings.ExpandFieldForChalkboard = 1;
  Game.PlayboxState = "DEFENSE";
  ExpandFieldForVideo();
  EXPECT_EQ(drawnInState, "OFFENSE");
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  // The first-down line stands 10 yards on from the ball (side 1 attacks right).
  EXPECT_NEAR(GameForm.At("FirstDownLine").Left, (10 - 60 + 110) / 120.0 * 16800, 1e-6);
  EXPECT_TRUE(GameForm.At("FirstDownLine").Visible);
}

TEST_F(ExpandedVideoFieldTest, NothingIsExpandedWhereTheExpansionDoesNotApply) {
  struct Case {
    const char* what;
    // Run after the loop has put the settings back to values that allow the expansion, so each
    // case fails for its own reason.
    std::function<void()> set;
  };
  const Case cases[] = {
      {"horizontal field, expansion off", [] { ProgramSettings.ExpandFieldForChalkboard = 0; }},
      {"two computer coaches", [] { Session.CoachType[1] = "C"; }},
      {"internet game without the video",
       [] {
         Game.InternetHostActive = "Y";
         LeagueRules.InternetAllowChalkboard = 0;
       }},
      {"video off", [] { ProgramSettings.VideoChalkboardHorizontal = 0; }},
      {"second return decision", [] { Game.PlayboxState = "PUNTRETURN-2"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingEventsScope events;
    ProgramSettings.ExpandFieldForChalkboard = 1;
    Session.CoachType[1] = "H";
    Game.InternetHostActive = "N";
    ProgramSettings.VideoChalkboardHorizontal = 1;
    Game.PlayboxState = "OFFENSE";
    c.set();
    ExpandFieldForVideo();
    EXPECT_EQ(Game.FieldExpandedForVideo, 0);
    EXPECT_TRUE(events->pauses.empty());
  }
}

// A watched computer game on the vertical or scrimmage field with that field's video on: the
// video can only run on the expanded field, so the field expands as in a human's game and the
// driver plays its frames instead of stopping before the first one.
TEST_F(ExpandedVideoFieldTest, AComputerGameOffTheHorizontalFieldExpandsForItsVideo) {
  for (const int orientation : {1, 2}) {
    SCOPED_TRACE(orientation);
    RecordingEventsScope events;
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(orientation);
    ProgramSettings.ExpandFieldForChalkboard = 0;
    // Set back for each orientation, since an expansion already under way makes a further request
    // do nothing.
    Game.FieldExpandedForVideo = 0;
    ExpandFieldForVideo();
    EXPECT_EQ(Game.FieldExpandedForVideo, 1);
    EXPECT_EQ(ProgramSettings.FieldOrientation, 0);
    EXPECT_EQ(ProgramSettings.ChalkboardActive, 1);
    RestoreFieldAfterVideo();
    // The restore must bring back the orientation saved before, 1 or 2, and not a fixed vertical
    // field.
    EXPECT_EQ(ProgramSettings.FieldOrientation, orientation);
    // With that field's video off the computer game keeps its field.
    ProgramSettings.VideoChalkboardVertical = 0;
    ExpandFieldForVideo();
    EXPECT_EQ(Game.FieldExpandedForVideo, 0);
    EXPECT_EQ(ProgramSettings.FieldOrientation, orientation);
    // Turned on again for the second orientation.
    ProgramSettings.VideoChalkboardVertical = 1;
  }
}

TEST_F(ExpandedVideoFieldTest, GoalToGoShowsNoFirstDownLine) {
  RecordingEventsScope events;
  ProgramSettings.ExpandFieldForChalkboard = 1;
  Game.YardsToGo = 8;
  // With as many yards to go as to the goal the first down lies on the goal line. The field still
  // expands and the marker alone is hidden; the fixture had made it visible.
  Game.YardsToGoal = 8;
  ExpandFieldForVideo();
  EXPECT_EQ(Game.FieldExpandedForVideo, 1);
  EXPECT_FALSE(GameForm.At("FirstDownLine").Visible);
}

}  // namespace
}  // namespace gv

// The play video's sounds, speech, captions and penalty flag: what the user hears and sees
// at each moment of a shown play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/formulas/FormulaState.h"
#include "session/GameFormModel.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/GameSounds.h"
#include "narration/NarrationLines.h"
#include "narration/Speech.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Records the waits; a scripted look at the screen may run at each of them.
class CueEvents final : public EventService {
 public:
  // The wait is recorded instead of slept through. The hook runs while the code under test is
  // still inside its pause, so it sees the screen as the user would, including captions that are
  // gone again before the call returns.
  void Pause(int ms) override {
    pauses.push_back(ms);
    if (onPause) onPause(ms);
  }
  void RunPendingEvents() override {}
  std::vector<int> pauses;
  std::function<void(int)> onPause;
};

constexpr double YardTwips = 100;
constexpr double LaneTop = 3000;
// This is the ball's left edge, 200 twips being its width, so its right edge is at 5000. The field
// is 120 yards of 100 twips, with the far goal line at 11000, so the ball is 60 yards short of it,
// in line with the YardsToGoal set below.
constexpr double ScrimmageLeft = YardTwips * 50 - 200;
// Colours keep red in the lowest byte, so 0x0000FF is red and not blue.
constexpr int32_t White = 0xFFFFFF, Red = 0x0000FF;

class VideoCuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui = std::make_shared<HeadlessGameUi>();
    SetGameUi(ui);
    // The real event service has to be kept before it is replaced, since TearDown puts it back for
    // tests that follow in the same process.
    saved = Services().events;
    events = std::make_shared<CueEvents>();
    Services().events = events;
    HeadlessSpeech()->voices = {"Narrator"};
    Folders.SoundFolder = "C:\\tolvenmark-data\\football\\sounds\\";
    DefaultSounds();

    FormControl& image = GameForm.At("FieldImage");
    image.Left = 0;
    image.Top = 1000;
    image.Width = 120 * YardTwips;
    image.Height = 4000;
    FormControl& picture = GameForm.At("FieldPicture");
    picture.Left = 0;
    picture.Top = 1000;
    picture.Width = image.Width;
    picture.Height = image.Height;
    FormControl& ball = GameForm.At("Fball");
    ball.Width = 200;
    ball.Height = 120;
    ball.Left = ScrimmageLeft;
    // Half the ball's height of 120 is taken off so that the ball is centred on the lane. The
    // markers below are centred the same way, with half of their 200.
    ball.Top = LaneTop - 60;
    GameForm.At("PenaltyFlagPicture").Width = 150;
    GameForm.At("PenaltyFlagPicture").Height = 150;
    GameForm.At("PenaltyFlagPicture").Visible = false;
    GameForm.At("OffLabel", 0).FontSize = 8;
    Display.BallShapeWidth = 200;
    Display.BallShapeHeight = 120;
    Display.LateralYardHeight = YardTwips;
    Display.BallLanePosition = LaneTop;
    for (int s = 0; s <= 11; ++s)
      for (const char* name : {"OLab", "OShape", "DLab", "DShape"}) {
        FormControl& c = GameForm.At(name, s);
        c.Width = 300;
        c.Height = 200;
        c.Left = ScrimmageLeft;
        c.Top = LaneTop - 100;
      }
    // Slots count from 1, so the first entry of each table is padding that the loop skips. The
    // values become the players' places in frame 0.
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
    video::ClearVideoPlan();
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
    ProgramSettings.VideoFrameDelay = 1;
    ProgramSettings.FieldOrientation = 0;
    ProgramSettings.GameActionSoundOn = 1;
    ProgramSettings.GameActionVolume = 50;
    ProgramSettings.CrowdReactionVolume = 100;
    ProgramSettings.RefereeWhistleVolume = 50;
    Video.Work.BallCarrierSlot = Game.BallCarrierSlot;
    // Some cues pick a sound, a volume or a frame by chance. A fixed seed makes each run repeat,
    // and tests of a range go through several seeds of their own.
    SeedPresentation(5);
  }
  void TearDown() override {
    Services().events = saved;
    SetGameUi(nullptr);
  }

  // The sound files played, in order (the folder left off).
  static std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const RecordingSound::Call& c : HeadlessSound()->calls)
      if (c.what == "play") {
        // In a path without a backslash find_last_of gives npos, and adding 1 wraps it to 0, so
        // the whole path is kept as the name.
        const std::string name = c.path.substr(c.path.find_last_of('\\') + 1);
        if (!name.empty()) names.push_back(name);
      }
    return names;
  }
  // Matches a part of the name, so a test can name a kind of sound without depending on the exact
  // recording that was played.
  static bool PlayedLike(const std::string& part) {
    const std::vector<std::string> names = Played();
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(part) != std::string::npos; });
  }
  // The volume the crowd player was given just before it played `part`.
  static int CrowdVolumeOf(const std::string& part) {
    // Walks the calls in order and remembers the latest volume set on the crowd player. The result
    // stays -1 when the sound never played there or no volume came before it, and with several
    // matches the last one counts.
    int volume = -1, last = -1;
    for (const RecordingSound::Call& c : HeadlessSound()->calls) {
      if (c.what == "volume" && c.channel == CrowdPlayer) last = c.volume;
      if (c.what == "play" && c.channel == CrowdPlayer && c.path.find(part) != std::string::npos) volume = last;
    }
    return volume;
  }
  static std::vector<std::string> Spoken() {
    std::vector<std::string> texts;
    for (const RecordingSpeech::Spoken& s : HeadlessSpeech()->spoken) texts.push_back(s.text);
    return texts;
  }
  // Text and flags have to match on the same utterance, so a line spoken with the wrong waiting
  // mode does not count as said.
  static bool Said(const std::string& part, int flags) {
    for (const RecordingSpeech::Spoken& s : HeadlessSpeech()->spoken)
      if (s.text.find(part) != std::string::npos && s.flags == flags) return true;
    return false;
  }

  std::shared_ptr<HeadlessGameUi> ui;
  std::shared_ptr<EventService> saved;
  std::shared_ptr<CueEvents> events;
};

// ---- Sounds ----

TEST_F(VideoCuesTest, TheWhistleEndsARunUnlessTheHomeDefenceThrewTheVisitorsBackMoreThanThreeYards) {
  struct Case {
    int gained, whistleVolume;
    // The visitors have the ball, so a loss is the home defence's success. At -4 the crowd cheers
    // in place of the whistle, at -2 the whistle blows. A whistle volume of 0 removes the whistle
    // but leaves the cheer alone, and a gain of 6 gets the plain whistle.
    bool whistle, cheer;
  } cases[] = {{-4, 50, false, true}, {-2, 50, true, false}, {-4, 0, false, true}, {-2, 0, false, false}, {6, 50, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gained * 100 + c.whistleVolume);
    for (int seed = 1; seed <= 4; ++seed) {
      SeedPresentation(seed);
      HeadlessSound()->calls.clear();
      ProgramSettings.RefereeWhistleVolume = static_cast<uint8_t>(c.whistleVolume);
      Game.YardsGained = static_cast<int16_t>(c.gained);
      video::VideoClosingSound();
      EXPECT_EQ(PlayedLike("Referee Whistle"), c.whistle);
      EXPECT_EQ(PlayedLike("Cheer Loud"), c.cheer);
      if (c.cheer) {
        EXPECT_EQ(CrowdVolumeOf("Cheer Loud"), 100);
      }
      if (c.whistle) {
        EXPECT_EQ(GameSounds.SoundCode, 8);
        // The setting of 50 does not give one fixed loudness, so the check takes a range, and each
        // of the four seeds has to stay inside it.
        EXPECT_GE(GameSounds.SoundVolume, 0.3);
        EXPECT_LE(GameSounds.SoundVolume, 0.6);
      }
    }
  }
}

TEST_F(VideoCuesTest, AWholeRunVideoBlowsTheWhistleAfterTheTackleSound) {
  Game.YardsGained = -2;
  Game.FumbleResult = "N";
  AnimatePlay();
  const std::vector<std::string> names = Played();
  // The whistle has to be the very last sound. With the tackle found anywhere in the list, that
  // also proves the order of the two. The ASSERT guards back(), which is undefined on an empty
  // vector.
  ASSERT_FALSE(names.empty());
  EXPECT_NE(names.back().find("Referee Whistle"), std::string::npos);
  EXPECT_TRUE(PlayedLike("GRV Tackle"));
}

TEST_F(VideoCuesTest, TheHomeCrowdClosesItsOwnBigPlays) {
  struct Case {
    int category, offense;
    const char *pass, *kick, *fieldGoal;
    int gained, returned;
  } cases[] = {
      {2, 1, "I", "", " ", 0, 0},    // the home defence intercepts
      {2, 1, "K", "", " ", -6, 0},   // the home defence sacks
      {3, 1, "", "BK", " ", 0, 0},   // the home team blocks a punt
      {3, 1, "", "RET", " ", 0, 31}, // and returns one more than 30 yards
      {4, 2, "", "", "G", 0, 0},     // the home kicker's field goal is good
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category * 10 + c.offense);
    HeadlessSound()->calls.clear();
    // All rows share the one global Game, so every result field is written anew for each.
    // Otherwise the interception of the first row would still be standing when the punts are
    // tried.
    Game.PlayCategory = c.category;
    Game.OffenseSide = c.offense;
    Game.DefenseSide = c.offense == 1 ? 2 : 1;
    Game.PassResult = c.pass;
    Game.KickResultCode = c.kick;
    Game.FieldGoalResult = c.fieldGoal;
    Game.YardsGained = static_cast<int16_t>(c.gained);
    Game.KickReturnYards = static_cast<int16_t>(c.returned);
    video::VideoClosingSound();
    EXPECT_TRUE(PlayedLike("Cheer Loud"));
    EXPECT_FALSE(PlayedLike("Referee Whistle"));
  }
  // The visitors' good field goal gets the whistle.
  HeadlessSound()->calls.clear();
  // The last row's category and good field goal are still set. Only the sides are swapped, so the
  // difference in sound comes from who kicked.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  video::VideoClosingSound();
  EXPECT_TRUE(PlayedLike("Referee Whistle"));
}

TEST_F(VideoCuesTest, ThePassArrivalFrameCheersAnInterceptionOfTheVisitorsLoudestAndGroansForTheHomeSide) {
  Game.PlayCategory = 2;
  Game.PassResult = "I";
  Game.FumbleResult = "N";
  Video.VideoFrameCount = 8;
  Video.PassArrivalFrame = 5;
  // Frame 5 is the arrival frame set just above. The visitors threw the pass, so the interception
  // belongs to the home defence and the crowd is at its full 100.
  video::VideoFrameStartCues(5);
  EXPECT_EQ(CrowdVolumeOf("Cheer Loud"), 100);

  for (int seed = 1; seed <= 20; ++seed) {
    SeedPresentation(seed);
    HeadlessSound()->calls.clear();
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    video::VideoFrameStartCues(5);
    const int volume = CrowdVolumeOf("GRV Ohh");
    // The groan's volume varies with the seed, so twenty seeds are tried against the limits of 30
    // and 50.
    EXPECT_GE(volume, 30);
    EXPECT_LE(volume, 50);
  }
}

TEST_F(VideoCuesTest, WithoutGameSoundsNothingPlaysAndAMissingRecordingIsSilent) {
  Video.VideoFrameCount = 8;
  Video.PassArrivalFrame = 5;
  Game.PassResult = "I";
  ProgramSettings.GameActionSoundOn = 0;
  // The loop takes in the arrival frame of the interception and the last frame, both of which
  // would sound with the setting on.
  for (int f = 2; f <= 8; ++f) video::VideoFrameStartCues(f);
  video::VideoClosingSound();
  EXPECT_TRUE(Played().empty());

  // A dashed name is no recording: the cue goes by without a sound or a message.
  ProgramSettings.GameActionSoundOn = 1;
  // Every variant of this sound is overwritten, so whichever one is chosen has no recording behind
  // it.
  for (int v = 0; v < SoundVariantCount; ++v) SoundTable.Name(2, v) = std::string(SoundNameWidth, '-');
  video::VideoFrameStartCues(5);
  EXPECT_FALSE(PlayedLike("Cheer"));
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(VideoCuesTest, FrameThreeOpensWithABlockAndTheLastFrameWithTheTackle) {
  Video.VideoFrameCount = 6;
  Game.FumbleResult = "N";
  for (int seed = 1; seed <= 10; ++seed) {
    SeedPresentation(seed);
    HeadlessSound()->calls.clear();
    video::VideoFrameStartCues(3);
    // The opening contact may be either recording, depending on the seed, so both are accepted.
    EXPECT_TRUE(PlayedLike("GRV Block") || PlayedLike("GRV Tackle"));
  }
  HeadlessSound()->calls.clear();
  video::VideoFrameStartCues(6);
  EXPECT_TRUE(PlayedLike("GRV Tackle"));
  // A touchdown ends without the tackle.
  HeadlessSound()->calls.clear();
  // The frame number and frame count are the same as in the tackle check just before, so only the
  // touchdown accounts for the silence.
  Game.TouchdownScored = "Y";
  video::VideoFrameStartCues(6);
  EXPECT_FALSE(PlayedLike("GRV Tackle"));
}

TEST_F(VideoCuesTest, TheHomeCrowdGreetsAHomeCompletionByItsDepthOnceAtTheEndOfTheFlight) {
  Game.PlayCategory = 2;
  Game.PassResult = "C";
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.YardsToGo = 10;
  video::SetKeyFrame(4);
  struct Case {
    double depth;
    const char* sound;
    int volume;
  } cases[] = {{41, "Cheer Loud", 100}, {3, "GRV Cheer ", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    HeadlessSound()->calls.clear();
    Formulas.PassTargetDepth = c.depth;
    // The frame is started before its flight steps, as in a real video. Its opening sounds are
    // then wiped so that only the cues at the end of the flight are counted.
    video::VideoFrameStartCues(4);
    HeadlessSound()->calls.clear();
    video::VideoFlightEndCues(4, 8, 10);  // two steps before the last: not yet
    EXPECT_TRUE(Played().empty());
    video::VideoFlightEndCues(4, 9, 10);
    video::VideoFlightEndCues(4, 10, 10);
    // Steps 9 and 10 of 10 have both been given, yet there may be only one sound: the cheer falls
    // due at the step before the last and is not repeated at the last.
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_NE(Played().front().find(c.sound), std::string::npos);
    EXPECT_EQ(CrowdVolumeOf(c.sound), c.volume);
  }
  // The visitors' completion leaves the home crowd quiet.
  HeadlessSound()->calls.clear();
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  video::VideoFrameStartCues(4);
  HeadlessSound()->calls.clear();
  video::VideoFlightEndCues(4, 10, 10);
  EXPECT_TRUE(Played().empty());
}

// ---- The penalty flag ----

TEST_F(VideoCuesTest, TheFlagFallsInTheFrameItsFoulBelongsTo) {
  struct Case {
    const char* kind;
    // With 9 frames, encroachment drops the flag in frame 2 and late fouls drop it in frame 9.
    // Interference takes the frame before the catch, so a catch in frame 6 gives 5, but a catch in
    // frame 2 stays at 2 and does not go down to 1. Holding may fall anywhere from 6 to 8.
    int catchFrame, low, high;
  } cases[] = {{"ENCROACHMENT", 6, 2, 2},     {"INTERFERENCE", 6, 5, 5},  {"INTERFERENCE", 2, 2, 2},
               {"LATE HIT ON QB", 6, 9, 9},   {"FACEMASK TACKLE", 6, 9, 9}, {"HOLDING", 6, 6, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (int seed = 1; seed <= 10; ++seed) {
      SeedPresentation(seed);
      // The frame is cleared each time, so a value left by the previous seed cannot pass for a new
      // one.
      Display.PenaltyFlagFrame = 0;
      Game.PenaltyOnPlay = "Y";
      Game.PenaltyKindCode = c.kind;
      Video.CatchFrame = c.catchFrame;
      Video.VideoFrameCount = 9;
      video::VideoEarlyCues();
      EXPECT_GE(Display.PenaltyFlagFrame, c.low);
      EXPECT_LE(Display.PenaltyFlagFrame, c.high);
    }
  }
  Display.PenaltyFlagFrame = 0;
  Game.PenaltyOnPlay = "N";
  video::VideoEarlyCues();
  EXPECT_EQ(Display.PenaltyFlagFrame, 0);
}

TEST_F(VideoCuesTest, AnEncroachmentFlagShowsUnderTheBallInFrameTwoAndStaysUpAfterTheVideo) {
  Game.YardsGained = 5;
  Game.PenaltyOnPlay = "Y";
  Game.PenaltyKindCode = "ENCROACHMENT";
  int firstFrameShown = 0;
  events->onPause = [&](int) {
    // Only the first sighting is kept. The hook looks at pauses alone, so a flag raised after a
    // frame's last pause is first noticed in the next frame.
    if (firstFrameShown == 0 && GameForm.At("PenaltyFlagPicture").Visible) firstFrameShown = Video.CurrentFrame;
  };
  AnimatePlay();
  // It falls after frame 2's steps: every pause from frame 3 on shows it.
  EXPECT_EQ(firstFrameShown, 3);
  const FormControl& flag = GameForm.At("PenaltyFlagPicture");
  EXPECT_TRUE(flag.Visible);
  // The bottom of the image is at 5000, and the flag's top stands two flag heights of 150 above
  // it, at 4700.
  EXPECT_DOUBLE_EQ(flag.Top, 1000 + 4000 - 2 * 150);
}

TEST_F(VideoCuesTest, AFlagInTheLastFrameHoldsTheVideoHalfASecond) {
  Game.PenaltyOnPlay = "Y";
  Game.PenaltyKindCode = "LATE HIT ON QB";
  Video.VideoFrameCount = 7;
  // The flag frame is set by hand to the last frame, so the test does not depend on how
  // VideoEarlyCues chooses it.
  Display.PenaltyFlagFrame = 7;
  video::VideoSackAndFlagCues(6);
  EXPECT_FALSE(GameForm.At("PenaltyFlagPicture").Visible);
  video::VideoSackAndFlagCues(7);
  EXPECT_TRUE(GameForm.At("PenaltyFlagPicture").Visible);
  // Frame 6 must add no wait of its own, so the list holds just the single hold of 500
  // milliseconds from frame 7.
  EXPECT_EQ(events->pauses, std::vector<int>{500});
}

// ---- Captions ----

TEST_F(VideoCuesTest, ABlockedPuntShowsItsCaptionWhiteOnRedAndIsCalledOut) {
  Game.PlayCategory = 3;
  Game.KickResultCode = "BK";
  // Entry 5 switches on the kick captions used here, 255 being the value for a chosen pop-up.
  ProgramSettings.PopUpSelections[5] = 255;
  ProgramSettings.CommentsDuringVideo = 1;
  ProgramSettings.VideoPauseFactor = 2;
  std::string shown;
  int32_t fore = -1, back = -1;
  events->onPause = [&](int) {
    const FormControl& label = GameForm.At("OLab", 0);
    // The caption is taken down before the cue function returns, so its text and colours can only
    // be read during the pause.
    if (!label.Visible) return;
    shown = label.Caption;
    fore = label.ForeColor;
    back = label.BackColor;
  };
  video::VideoStepCaptionCues(3, 4, 6);  // not yet the step before the last
  EXPECT_TRUE(shown.empty());
  video::VideoStepCaptionCues(3, 5, 6);
  EXPECT_EQ(shown, "  BLOCKED!  ");
  EXPECT_EQ(fore, White);
  EXPECT_EQ(back, Red);
  // The pause factor of 2 gives 1000 milliseconds. A factor of 0, tried below, means no caption at
  // all and not one shown for no time.
  EXPECT_EQ(events->pauses, std::vector<int>{1000});
  EXPECT_FALSE(GameForm.At("OLab", 0).Visible);
  EXPECT_TRUE(Said("blocked", SpeakAsync));

  // Without a pause factor neither the caption nor the call.
  shown.clear();
  events->pauses.clear();
  HeadlessSpeech()->spoken.clear();
  ProgramSettings.VideoPauseFactor = 0;
  video::VideoStepCaptionCues(3, 5, 6);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(events->pauses.empty());
  EXPECT_TRUE(HeadlessSpeech()->spoken.empty());
}

// The settings a first start stores hold every chalkboard pop-up on, as the game set-up shows
// them chosen: with them, a blocked punt's caption shows.
TEST_F(VideoCuesTest, TheSettingsOfAFirstStartShowTheChalkboardPopUps) {
  std::filesystem::create_directories(test::DriveC() / ".gridvane");
  InitializeProgramSettings();
  // A stored factor of 0 would suppress the caption whatever the pop-up entries hold, so this is
  // settled before the entries are tested.
  ASSERT_NE(ProgramSettings.VideoPauseFactor, 0);
  Game.PlayCategory = 3;
  Game.KickResultCode = "BK";
  std::string shown;
  events->onPause = [&](int) {
    const FormControl& label = GameForm.At("OLab", 0);
    if (label.Visible) shown = label.Caption;
  };
  video::VideoStepCaptionCues(3, 5, 6);
  EXPECT_EQ(shown, "  BLOCKED!  ");
  for (int k = 1; k <= ChalkboardPopUpEntries; ++k) EXPECT_TRUE(ChalkboardPopUpOn(k)) << k;
}

TEST_F(VideoCuesTest, TheBallCarriersCaptionStandsOverTheBallInsideTheField) {
  ProgramSettings.PopUpSelections[1] = 255;
  ProgramSettings.VideoPauseFactor = 1;
  League.PlayerLastNames[1][22] = "Okafor";
  Game.BallCarrier = 22;
  // The caption is set off by a change of holder between frames: slot 6 has the ball in frame 2
  // and slot 2 in frame 3.
  video::SetHolder(2, 6);
  video::SetHolder(3, 2);
  Video.VideoFrameCount = 6;
  const double pictureWidth = GameForm.At("FieldPicture").Width;
  struct Case {
    // The rows put the ball in midfield, close under the top edge, at the left end and at the
    // right end, so that each limit on the caption's place is met.
    double ballLeft, ballTop;
  } cases[] = {{5000, 3000}, {5000, 1050}, {10, 3000}, {pictureWidth - 150, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ballLeft * 10000 + c.ballTop);
    FormControl& ball = GameForm.At("Fball");
    ball.Left = c.ballLeft;
    ball.Top = c.ballTop;
    double left = -1, top = -1, width = 0, height = 0;
    std::string text;
    events->onPause = [&](int) {
      const FormControl& label = GameForm.At("OLab", 0);
      if (!label.Visible) return;
      text = label.Caption;
      left = label.Left;
      top = label.Top;
      width = label.Width;
      height = label.Height;
    };
    video::VideoStepCaptionCues(3, 1, 8);
    EXPECT_EQ(text, " Okafor ");
    ASSERT_GT(height, 0);
    // The caption normally stands 2.2 of its own heights above the ball's top. If that comes
    // closer than 200 twips to the image's top at 1000, it goes below the ball instead: the ball's
    // height of 120 plus 1.2 caption heights.
    const bool nearTop = c.ballTop - 2.2 * height < 1000 + 200;
    EXPECT_DOUBLE_EQ(top, nearTop ? c.ballTop + 120 + 1.2 * height : c.ballTop - 2.2 * height);
    EXPECT_GE(left, 40);
    EXPECT_LE(left, pictureWidth - 40 - width);
    if (c.ballLeft == 5000) {
      // Away from the ends the caption is centred on the ball, whose middle is 100 twips from its
      // left edge. Near an end the 40-twip margin takes precedence, so centring is not checked
      // there.
      EXPECT_DOUBLE_EQ(left, 5000 + 100 - width / 2);
    }
    EXPECT_FALSE(GameForm.At("OLab", 0).Visible);
  }
  // The same frame without a change of holder, and a pitch, show nothing.
  events->pauses.clear();
  // Frame 3 now has the same holder as frame 2. The handover is put back before the pitch is
  // tried, so that the play call alone has to keep the caption away.
  video::SetHolder(3, 6);
  video::VideoStepCaptionCues(3, 2, 8);
  Game.OffensePlayCall = "PITCH";
  video::SetHolder(3, 2);
  video::VideoStepCaptionCues(3, 1, 8);
  EXPECT_TRUE(events->pauses.empty());
}

TEST_F(VideoCuesTest, TheTackleCaptionNamesTheTacklerAndTheNarratorSaysWhoMadeIt) {
  ProgramSettings.PopUpSelections[4] = 255;
  ProgramSettings.VideoPauseFactor = 2;
  ProgramSettings.CommentsDuringVideo = 1;
  League.PlayerLastNames[2][31] = "Brandt";
  Game.TacklerRosterSlot = 31;
  Game.FumbleResult = "N";
  std::string shown;
  events->onPause = [&](int) {
    if (GameForm.At("OLab", 0).Visible) shown = GameForm.At("OLab", 0).Caption;
  };
  video::VideoAfterFramesCues();
  EXPECT_EQ(shown, " Tackle - Brandt ");
  // The call is spoken with waiting, unlike the blocked punt's, which runs on beside the video.
  EXPECT_TRUE(Said("tackled by", SpeakPurgeAndWait));
  EXPECT_FALSE(GameForm.At("OLab", 0).Visible);

  // A touchdown has no tackle.
  shown.clear();
  HeadlessSpeech()->spoken.clear();
  Game.TouchdownScored = "Y";
  video::VideoAfterFramesCues();
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(HeadlessSpeech()->spoken.empty());
}

TEST_F(VideoCuesTest, APitchNamesItsRunnerBesideTheBallWithTheFrameInTheCorner) {
  ProgramSettings.PopUpSelections[1] = 255;
  ProgramSettings.VideoPauseFactor = 1;
  League.PlayerLastNames[1][22] = "Okafor";
  Game.BallCarrier = 22;
  Game.OffensePlayCall = "PITCH";
  video::SetKeyFrame(3);
  FormControl& ball = GameForm.At("Fball");
  ball.Left = 5000;
  ball.Top = 3000;
  std::string text;
  double left = -1, width = 0;
  events->onPause = [&](int) {
    const FormControl& label = GameForm.At("OLab", 0);
    if (!label.Visible) return;
    text = label.Caption;
    left = label.Left;
    width = label.Width;
  };
  video::VideoStepExtrasBeforeBall(3, 5, 8);  // too early in the flight
  EXPECT_TRUE(text.empty());
  video::VideoStepExtrasBeforeBall(3, 7, 8);
  EXPECT_EQ(text, " Okafor ");
  // The caption's right edge lines up with the right edge of the 200-twip ball, so a longer name
  // grows to the left.
  EXPECT_DOUBLE_EQ(left, 5000 + 200 - width);  // the visitors run to the right
  const FormControl& frame = GameForm.At("OShape", 0);
  // Shape 0 is the border that goes with the caption. It lies at the corner of the form, already
  // as wide as the caption.
  EXPECT_EQ(frame.Left, 0);
  EXPECT_EQ(frame.Top, 0);
  EXPECT_EQ(frame.Width, width);
  // The step's extras end with the caption put away, and it shows once a frame.
  video::VideoStepExtrasAfterBall(3, 7, 8);
  EXPECT_FALSE(GameForm.At("OLab", 0).Visible);
  events->pauses.clear();
  // Step 8 would qualify just as step 7 did. That no pause follows shows that the frame remembers
  // its caption.
  video::VideoStepExtrasBeforeBall(3, 8, 8);
  EXPECT_TRUE(events->pauses.empty());
}

TEST_F(VideoCuesTest, ADeflectedPassNamesTheDefenderAtTheFlightsLastStep) {
  ProgramSettings.PopUpSelections[4] = 255;
  ProgramSettings.VideoPauseFactor = 1;
  League.PlayerLastNames[2][27] = "Vance";
  Game.PlayCategory = 2;
  Game.PassResult = "X";
  // The caption needs a broken-up pass and a defender to name, so the contest and the deflector's
  // roster slot are both set. Slot 27 is looked up on the defending side.
  Game.ContestedCatch = 1;
  Game.DeflectorSlot = 27;
  video::SetKeyFrame(4);
  std::vector<std::string> shown;
  events->onPause = [&](int) {
    if (GameForm.At("OLab", 0).Visible) shown.push_back(GameForm.At("OLab", 0).Caption);
  };
  video::VideoStepExtrasAfterBall(4, 9, 10);
  EXPECT_TRUE(shown.empty());
  video::VideoStepExtrasAfterBall(4, 10, 10);
  EXPECT_EQ(shown, std::vector<std::string>{" Deflected - Vance "});
  // A caught ball was not deflected.
  shown.clear();
  Game.PassResult = "C";
  video::VideoFrameStartCues(5);
  video::VideoStepExtrasAfterBall(4, 10, 10);
  // Only the deflection text has to be missing. Other captions may show for a completed pass, so
  // the list is not required to be empty.
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), " Deflected - Vance ") == shown.end());
}

TEST_F(VideoCuesTest, APuntReturnerIsNamedInTheReceivingTeamsColours) {
  ProgramSettings.PopUpSelections[5] = 255;
  ProgramSettings.VideoPauseFactor = 1;
  League.PlayerLastNames[2][40] = "Quist";
  Game.PlayCategory = 3;
  Game.KickResultCode = "RET";
  Game.BallCarrier = 40;
  // The returner belongs to the side drawn with the defence's markers, so his caption takes its
  // background from DLab and its border from that label's text colour. These two odd values cannot
  // be mistaken for defaults.
  GameForm.At("DLab", 1).BackColor = 0x00AA00;
  GameForm.At("DLab", 1).ForeColor = 0x111111;
  std::string text;
  int32_t back = -1;
  events->onPause = [&](int) {
    const FormControl& label = GameForm.At("OLab", 0);
    if (!label.Visible) return;
    text = label.Caption;
    back = label.BackColor;
  };
  video::VideoStepCaptionCues(3, 7, 8);
  EXPECT_EQ(text, " Quist ");
  EXPECT_EQ(back, 0x00AA00);
  EXPECT_EQ(GameForm.At("OShape", 0).BorderColor, 0x111111);
}

// ---- Speech ----

TEST_F(VideoCuesTest, TheLinesBeforeTheSnapAreSpokenOnceAndDotsStaySilent) {
  ProgramSettings.FullPlayByPlayNarration = 1;
  Narration.NarrationLines[1] = "Second and six";
  Narration.NarrationLines[2] = "..";
  Narration.NarrationLines[3] = "Okafor in motion";
  Narration.NarrationLineCount = 3;
  Narration.PlayStartLine = 3;
  ResetVideoSpeechMarks();
  Speech.NarrationLineSpoken[3] = 1;  // already said by the narration
  video::VideoPreSnapSpeech();
  // Of the three lines, the second is only dots and the third is already marked, which leaves one
  // to speak. Speaking it marks it too, so the repeated call below adds nothing.
  ASSERT_EQ(HeadlessSpeech()->spoken.size(), 1u);
  EXPECT_TRUE(Said("Second and six", SpeakPurgeAndWait));
  EXPECT_EQ(Video.VideoSpokenLineCount, 1);
  video::VideoPreSnapSpeech();
  EXPECT_EQ(HeadlessSpeech()->spoken.size(), 1u);
}

TEST_F(VideoCuesTest, ATryKickSaysItsFirstLineBeforeTheKickEvenWhenSaidAlready) {
  ProgramSettings.CommentsDuringVideo = 1;
  Game.PlayCategory = 6;
  Narration.NarrationLines[1] = "Holder down";
  Narration.NarrationLineCount = 1;
  Narration.PlayStartLine = 1;
  ResetVideoSpeechMarks();
  // The mark would silence this line before an ordinary snap, but a try kick says it all the same.
  Speech.NarrationLineSpoken[1] = 1;
  video::VideoBeforeKickSpeech();
  EXPECT_TRUE(Said("Holder down", SpeakPurgeAndWait));
  // A run says nothing before its kick.
  HeadlessSpeech()->spoken.clear();
  Game.PlayCategory = 1;
  video::VideoBeforeKickSpeech();
  EXPECT_TRUE(HeadlessSpeech()->spoken.empty());
}

TEST_F(VideoCuesTest, InAnInternetGameTheNarratorSpeaksOnlyWhenTheLeagueAllowsIt) {
  ProgramSettings.FullPlayByPlayNarration = 1;
  Narration.NarrationLines[1] = "Punt formation";
  Narration.NarrationLineCount = 1;
  Narration.PlayStartLine = 1;
  Game.PlayCategory = 3;
  // A host side other than 0 makes this an internet game, where the player's own narration setting
  // is not enough and the league rule decides as well.
  Game.InternetHostTeamSide = 1;
  for (int allowed : {0, 1}) {
    SCOPED_TRACE(allowed);
    ResetVideoSpeechMarks();
    HeadlessSpeech()->spoken.clear();
    LeagueRules.InternetAllowNarratorFull = static_cast<uint8_t>(allowed);
    video::VideoBeforeKickSpeech();
    EXPECT_EQ(HeadlessSpeech()->spoken.size(), allowed == 1 ? 1u : 0u);
  }
}

TEST_F(VideoCuesTest, AfterThePlayTheUnspokenLinesFromItsEndAreSaid) {
  ProgramSettings.FullPlayByPlayNarration = 1;
  ProgramSettings.PostPlayComments = 1;
  for (int i = 1; i <= 5; ++i) Narration.NarrationLines[i] = "line " + std::to_string(i);
  Narration.NarrationLineCount = 5;
  Video.Work.PlayEndLine = 3;
  Video.VideoSpokenLineCount = 0;
  ResetVideoSpeechMarks();
  Speech.NarrationLineSpoken[4] = 1;
  video::VideoAfterFramesCues();
  EXPECT_EQ(Spoken().size(), 2u);
  EXPECT_TRUE(Said("line 3", SpeakPurgeAndWait));
  EXPECT_TRUE(Said("line 5", SpeakPurgeAndWait));
  EXPECT_FALSE(Said("line 4", SpeakPurgeAndWait));
}

}  // namespace
}  // namespace gv

// The crowd ambience's tick without a display: when it stays silent, the crowd's loudness on
// the player carrying the sound, the cross-fade to the other player, the files it will start
// and the home-crowd rally it asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/GameWindowTimers.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/GameSounds.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class Ambience : public ::testing::Test {
 protected:
  void SetUp() override {
    GameWindow.GameFormShown = true;
    Game.ResumedGame = "Y";
    Game.InstantGame = "N";
    Session.GameSessionActive = "Y";
    ProgramSettings.GameActionSoundOn = 1;
    ProgramSettings.AmbientBackgroundVolume = 80;
    ProgramSettings.BackgroundCrowdVolume = 0;  // no rally unless a test asks for one
    GameForm.At("MouseOverBoxPicture").Visible = false;
    Game.GameQuarter = 1;  // crowd level 0.7
    Game.OffenseSide = 2;  // the home side has the ball: no rally is asked for
    Game.AmbienceTickCount = 0;
    Folders.SoundFolder = "C:\\Sounds\\";
    for (int i = 0; i <= 3; ++i) GameSounds.AmbienceNames[i] = "Crowd " + std::to_string(i + 1) + ".mp3";
    sound = HeadlessSound();
    ASSERT_NE(sound, nullptr);
  }
  // Player 0 carries a sound with `left` seconds to go.
  void CarrierPlaying(double left) {
    sound->busy = {AmbiencePlayer0};
    sound->durations[AmbiencePlayer0] = 60;
    sound->positions[AmbiencePlayer0] = 60 - left;
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& c : sound->calls) {
      out.push_back(c.what + " " + c.channel + (c.path.empty() ? "" : " " + c.path) + " " + std::to_string(c.volume));
    }
    return out;
  }
  RecordingSound* sound = nullptr;
};

// ---- When the tick stays silent ----

struct QuietCase {
  const char* why;
  void (*set)();
};
class AmbienceQuiet : public Ambience, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(AmbienceQuiet, NothingIsPlayedOrCounted) {
  CarrierPlaying(30);
  GetParam().set();
  AmbienceTick();
  EXPECT_TRUE(sound->calls.empty()) << GetParam().why;
  EXPECT_EQ(Game.AmbienceTickCount, 0) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Guards, AmbienceQuiet,
    ::testing::Values(QuietCase{"window hidden", [] { GameWindow.GameFormShown = false; }},
                      QuietCase{"game not started", [] { Game.ResumedGame = "N"; }},
                      QuietCase{"instant game", [] { Game.InstantGame = "Y"; }},
                      QuietCase{"mouse-over box up", [] { GameForm.At("MouseOverBoxPicture").Visible = true; }},
                      QuietCase{"game sounds off", [] { ProgramSettings.GameActionSoundOn = 0; }},
                      QuietCase{"ambience volume 0", [] { ProgramSettings.AmbientBackgroundVolume = 0; }}));

TEST_F(Ambience, AnEndedSessionStopsBothPlayers) {
  CarrierPlaying(30);
  Session.GameSessionActive = "N";
  AmbienceTick();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"stop background0 0", "stop background1 0"}));
  EXPECT_EQ(Game.AmbienceTickCount, 0);
}

// ---- The carrier's loudness ----

struct LoudCase {
  int quarter, seconds, visitor, home, volume;
  int expected;
};
class AmbienceLoudness : public Ambience, public ::testing::WithParamInterface<LoudCase> {};

TEST_P(AmbienceLoudness, TheCarrierPlaysAtTheCrowdLevelAndTheOtherPlayerStops) {
  const LoudCase c = GetParam();
  Game.GameQuarter = c.quarter;
  Game.QuarterSecondsLeft = c.seconds;
  Game.TeamScore[1] = c.visitor;
  Game.TeamScore[2] = c.home;
  ProgramSettings.AmbientBackgroundVolume = c.volume;
  CarrierPlaying(5);  // just above the fade
  AmbienceTick();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"volume background0 " + std::to_string(c.expected),
                                               "stop background1 0"}));
  EXPECT_EQ(GameWindow.AmbienceCarrier, 0);
}

INSTANTIATE_TEST_SUITE_P(Level, AmbienceLoudness,
                         ::testing::Values(LoudCase{1, 500, 0, 30, 80, 56},     // 0.7 x 80
                                           LoudCase{3, 500, 0, 12, 100, 74},    // 0.742 x 100
                                           LoudCase{4, 299, 0, 15, 100, 87},    // 0.8696 x 100
                                           LoudCase{4, 100, 0, 60, 100, 100},   // above 1: kept at 100
                                           LoudCase{3, 500, 14, 0, 100, 70}));  // home side behind: 0.7

// ---- The cross-fade ----

TEST_F(Ambience, InTheLastSecondsTheOtherPlayerFadesInWithADrawnFile) {
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(4, 3);
  CarrierPlaying(3.4);  // 3 whole seconds left
  AmbienceTick();
  // 0.7 x 80 x 3 / 5 = 33.6 and 0.7 x 80 x 3 / 6 = 28; both set before the new file starts.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"volume background0 34", "volume background1 28",
                                               "play background1 C:\\Sounds\\Crowd 3.mp3 28"}));
  EXPECT_EQ(GameWindow.AmbienceCarrier, 0);
}

TEST_F(Ambience, AWaveFileOfAnyCaseStartsToo) {
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(4, 1);
  GameSounds.AmbienceNames[0] = "crowd roar.Wav ";
  CarrierPlaying(2);
  AmbienceTick();
  ASSERT_EQ(sound->calls.size(), 3u);
  EXPECT_EQ(sound->calls[2].path, "C:\\Sounds\\crowd roar.Wav");
}

TEST_F(Ambience, AnOggCrowdFileNeverStartsButTheFadeGoesOn) {
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(4, 2);
  GameSounds.AmbienceNames[1] = "Crowd 2.ogg";
  CarrierPlaying(4);
  AmbienceTick();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"volume background0 45", "volume background1 19"}));
}

TEST_F(Ambience, WhileTheOtherPlayerAlreadyPlaysNothingNewStarts) {
  CarrierPlaying(2);
  sound->busy.push_back(AmbiencePlayer1);
  AmbienceTick();
  EXPECT_TRUE(sound->calls.empty());
  EXPECT_EQ(GameWindow.AmbienceCarrier, 0);
}

TEST_F(Ambience, WhenTheCarrierHasEndedTheOtherPlayerCarriesTheSound) {
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(4, 4);
  sound->busy.clear();  // player 0 has stopped
  AmbienceTick();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"volume background0 0", "volume background1 56",
                                               "play background1 C:\\Sounds\\Crowd 4.mp3 56"}));
  EXPECT_EQ(GameWindow.AmbienceCarrier, 1);
  // The next tick treats player 1 as the carrier.
  sound->calls.clear();
  sound->busy = {AmbiencePlayer1};
  sound->durations[AmbiencePlayer1] = 40;
  sound->positions[AmbiencePlayer1] = 1;
  AmbienceTick();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"volume background1 56", "stop background0 0"}));
}

TEST_F(Ambience, ACarrierIndexOutOfRangeStartsAgainFromTheFirstPlayer) {
  GameWindow.AmbienceCarrier = 7;
  CarrierPlaying(20);
  AmbienceTick();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"volume background0 56", "stop background1 0"}));
}

// ---- The home-crowd rally ----

TEST_F(Ambience, EachTickCountsTowardsARally) {
  CarrierPlaying(20);
  AmbienceTick();
  AmbienceTick();
  EXPECT_EQ(Game.AmbienceTickCount, 2);
}

struct RallyCase {
  int countBefore;
  int drawn;  // PresentationRoll(10)
  bool rally;
};
class AmbienceRally : public Ambience, public ::testing::WithParamInterface<RallyCase> {};

TEST_P(AmbienceRally, WhileTheVisitorsHaveTheBallARallyIsAskedForOnceTheCountIsReached) {
  const RallyCase c = GetParam();
  Game.OffenseSide = 1;
  Game.CurrentDown = 1;
  ProgramSettings.BackgroundCrowdVolume = 60;
  Game.AmbienceTickCount = c.countBefore;
  CarrierPlaying(20);
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(10, c.drawn);
  // The rally's own draws: the score test, the variant and the one-in-five chance.
  if (c.rally) shown->ExpectRoll(2, 2).ExpectRoll(10, 1).ExpectRoll(5, 1);
  AmbienceTick();
  bool crowdPlayed = false;
  for (const auto& call : sound->calls) crowdPlayed = crowdPlayed || (call.what == "play" && call.channel == CrowdPlayer);
  EXPECT_EQ(crowdPlayed, c.rally);
  EXPECT_EQ(Game.AmbienceTickCount, c.countBefore + 1);
}

// The count after the tick against 10 + the draw: one below, at, and above it.
INSTANTIATE_TEST_SUITE_P(Threshold, AmbienceRally,
                         ::testing::Values(RallyCase{9, 1, false}, RallyCase{10, 1, true}, RallyCase{11, 1, true},
                                           RallyCase{18, 10, false}, RallyCase{19, 10, true},
                                           RallyCase{99999, 10, true}));

TEST_F(Ambience, NoRallyIsDrawnWhileTheHomeSideHasTheBall) {
  Game.OffenseSide = 2;
  ProgramSettings.BackgroundCrowdVolume = 60;
  Game.AmbienceTickCount = 99999;
  CarrierPlaying(20);
  test::ScriptedPresentationDiceScope shown;  // any draw would be a fault
  AmbienceTick();
  for (const auto& call : sound->calls) EXPECT_NE(call.channel, CrowdPlayer);
}

TEST_F(Ambience, TheTickDrawsOnlyFromTheDisplaysDice) {
  test::ScriptedDiceScope game;  // any game draw would be a fault
  Game.OffenseSide = 1;
  Game.AmbienceTickCount = 99999;
  sound->busy.clear();
  AmbienceTick();
  EXPECT_EQ(GameWindow.AmbienceCarrier, 1);
}

}  // namespace
}  // namespace gv

/*
 * Checks which file, player and volume a numbered sound code leads to, and how narration lines are
 * marked for the crowd. The fixture sets the folder and volumes, Play stores a code and a volume
 * factor and triggers the sound, and Plays reads back what the recording device was asked to do.
 * Presentation dice are scripted in the order of the draws, so moving a draw in the tested code
 * breaks a test. The cue tests play nothing: they read the cue code and volume stored for a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/GameSounds.h"
#include "narration/NarrationLines.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Ends in the backslash that the fixture leaves off the folder setting, so a path compared with it
// also proves that the separator was added.
constexpr const char* kFolder = "C:\\tolvenmark-data\\football\\Sounds\\";

class GameSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Refills the table, since some tests overwrite a name in it and the next test must not see
    // that.
    DefaultSounds();
    Folders.SoundFolder = "C:\\tolvenmark-data\\football\\Sounds";  // repaired on use
    ProgramSettings.GameActionSoundOn = 1;
    ProgramSettings.GameActionVolume = 80;
    ProgramSettings.CrowdReactionVolume = 80;
    ProgramSettings.RefereeWhistleVolume = 50;
    sound = HeadlessSound();
    ASSERT_NE(sound, nullptr);
  }
  // The default factor of 0 does not mean silence: a crowd sound then plays at its full set
  // volume.
  void Play(int code, double volume = 0) {
    GameSounds.SoundCode = static_cast<int16_t>(code);
    GameSounds.SoundVolume = volume;
    PlayGameSound();
  }
  // Stops are kept along with plays, while requests such as volume changes are dropped. A count of
  // 1 therefore also says that nothing was stopped.
  std::vector<RecordingSound::Call> Plays() const {
    std::vector<RecordingSound::Call> out;
    for (const auto& c : sound->calls)
      if (c.what == "play" || c.what == "stop") out.push_back(c);
    return out;
  }
  RecordingSound* sound = nullptr;
};

TEST(SoundTable, DefaultsNumberEachSlotsNamesRoundItsCountAndDashTheRest) {
  DefaultSounds();
  // Entries count from 0 and names from 1, so with eight cheers entry 7 is number 8 and entry 8
  // wraps round to 1. A slot without sounds holds 40 dashes, the full width of a name.
  EXPECT_EQ(SoundTable.Name(1, 0), "GRV Cheer 1.mp3");
  EXPECT_EQ(SoundTable.Name(1, 7), "GRV Cheer 8.mp3");
  EXPECT_EQ(SoundTable.Name(1, 8), "GRV Cheer 1.mp3");
  EXPECT_EQ(SoundTable.Name(1, 9), "GRV Cheer 2.mp3");
  EXPECT_EQ(SoundTable.Name(10, 4), "GRV Defense 1.mp3");
  EXPECT_EQ(SoundTable.Name(0, 6), "GRV Large Stadium Crowd.mp3");
  EXPECT_EQ(SoundTable.Name(8, 3), "GRV Trumpet.mp3");
  EXPECT_EQ(SoundTable.Name(27, 5), "GRV Referee Whistle 2.mp3");
  EXPECT_EQ(SoundTable.Name(11, 0), std::string(40, '-'));
  EXPECT_EQ(SoundTable.Name(70, 9), std::string(40, '-'));
}

TEST(SoundTable, NamesSitAtOnePlusFortyTimesTheEntryAndOtherBytesAreKept) {
  // Slots run fastest: slot 1 of variant 3 is entry 1 + 71 x 3 = 214, which starts at byte 1 + 40
  // x 214 = 8561. The 710 names fill bytes 1 to 28400, so the marks in bytes 0 and 28401 lie
  // outside them and must survive decoding and encoding.
  std::vector<uint8_t> bytes(SoundFileRecord::RecordLength, 0);
  bytes[0] = 9;
  bytes[28401] = 77;
  const std::string name = "My Cheer.wav";
  const std::size_t at = 1 + 40 * (1 + 71 * 3);  // slot 1, variant 3
  std::copy(name.begin(), name.end(), bytes.begin() + static_cast<long>(at));
  SoundFileRecord r;
  DecodeRecord(bytes.data(), r);
  EXPECT_EQ(r.Name(1, 3), "My Cheer.wav");
  EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST_F(GameSoundsTest, ACheerGoesToTheCrowdPlayerOrToTheEffectPlayerWhenTheCrowdIsBusy) {
  for (bool busy : {false, true}) {
    sound->calls.clear();
    sound->busy = busy ? std::vector<std::string>{"crowd"} : std::vector<std::string>{};
    test::ScriptedPresentationDiceScope dice;
    // The roll is one more than the table entry: 3 reads entry 2, which holds "GRV Cheer 3.mp3".
    // The same file and volume are used whichever player takes it.
    dice->ExpectRoll(10, 3);
    Play(60, 1);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].channel, busy ? "effect" : "crowd");
    EXPECT_EQ(plays[0].path, std::string(kFolder) + "GRV Cheer 3.mp3");
    EXPECT_EQ(plays[0].volume, 80);
  }
}

TEST_F(GameSoundsTest, TheLinesVolumeFactorScalesTheCrowdAndZeroMeansFull) {
  const struct {
    double factor;
    int volume;
  } cases[] = {{0.5, 40}, {0, 80}, {1, 80}, {-0.3, 80}, {1.7, 80}, {0.25, 20}};
  for (const auto& c : cases) {
    sound->calls.clear();
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(10, 1);
    Play(61, c.factor);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].volume, c.volume) << c.factor;
  }
}

TEST_F(GameSoundsTest, BlockCodesPlayANumberedWaveWhateverTheTableHolds) {
  SoundTable.Name(21, 4) = "Custom Block.mp3";
  for (int code : {2, 3}) {
    sound->calls.clear();
    test::ScriptedPresentationDiceScope dice;
    // The roll of ten is drawn for codes 2 and 3 too, but the roll of eight names the wave. Code 4
    // below has no roll of eight: its 5 reads entry 4 of slot 21, the name changed above. The
    // three uniform draws go into the volume.
    dice->ExpectRoll(10, 5).ExpectRoll(8, 6).ExpectUniform(0.5).ExpectUniform(0.5).ExpectUniform(0.5);
    Play(code);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].channel, "effect");
    EXPECT_EQ(Plays()[0].path, std::string(kFolder) + "GRV Block 6.wav");
    // 80 x (0.3 + 0.05 - 0.05) = 24, times the jitter 0.85: 20.4 -> 20.
    EXPECT_EQ(Plays()[0].volume, 20);
  }
  sound->calls.clear();
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(10, 5).ExpectUniform(0).ExpectUniform(0).ExpectUniform(0);
  Play(4);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].path, std::string(kFolder) + "Custom Block.mp3");
}

TEST_F(GameSoundsTest, AFumbleKeptByTheOffenseStopsTheEffectAndGroans) {
  for (const std::string result : {"O", "D", "N"}) {
    sound->calls.clear();
    Game.FumbleResult = result;
    test::ScriptedPresentationDiceScope dice;
    // The roll is drawn for all three results, though just "O" uses it. The stop comes first, and
    // the groan then plays on the crowd player at 35, not at the 80 set by the fixture.
    dice->ExpectRoll(10, 2);
    Play(99);
    const auto plays = Plays();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays[0].what, "stop");
    EXPECT_EQ(plays[0].channel, "effect");
    if (result == "O") {
      ASSERT_EQ(plays.size(), 2u);
      EXPECT_EQ(plays[1].channel, "crowd");
      EXPECT_EQ(plays[1].volume, 35);
      EXPECT_EQ(plays[1].path, std::string(kFolder) + "GRV Ohh 2.mp3");
    } else {
      EXPECT_EQ(plays.size(), 1u) << result;
    }
  }
}

TEST_F(GameSoundsTest, AnInternetGameWithoutSoundPlaysNothingAndDrawsNothing) {
  Game.InternetClientTeamSide = 1;
  LeagueRules.InternetAllowSound = 0;
  test::ScriptedPresentationDiceScope dice;  // no draw expected
  Play(60, 1);
  Play(1);
  // Looks at the raw calls and not at Plays, so even a volume change would fail. Permission is
  // thus checked before both the dice and the device.
  EXPECT_TRUE(sound->calls.empty());
  LeagueRules.InternetAllowSound = 1;
  dice->ExpectRoll(10, 1);
  Play(60, 1);
  EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(GameSoundsTest, ABusyEffectPlayerSwallowsAnEffectAndTheMasterSwitchSilencesOnlyEffects) {
  sound->busy = {"effect"};
  {
    test::ScriptedPresentationDiceScope dice;
    // A busy player is noticed late, after the volume draw, whereas the master switch below ends
    // the effect after the roll alone. Code 90 still plays with the switch off because it is a
    // crowd sound.
    dice->ExpectRoll(10, 1).ExpectUniform(0.2);
    Play(1);
    EXPECT_TRUE(Plays().empty());
  }
  sound->busy.clear();
  ProgramSettings.GameActionSoundOn = 0;
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(10, 1);
  Play(1);
  EXPECT_TRUE(Plays().empty());
  dice->ExpectRoll(10, 1);
  Play(90, 1);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].path, std::string(kFolder) + "GRV Boo 1.mp3");
}

TEST_F(GameSoundsTest, TheAnthemPlaysOnlyWhenCheckedAndElseIsAnUnknownCrowdCode) {
  ProgramSettings.PlayNationalAnthem = 1;
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(10, 2);
    Play(82);
  }
  EXPECT_EQ(Game.AnthemPlayed, 1);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].channel, "effect");
  EXPECT_EQ(Plays()[0].volume, 100);
  EXPECT_EQ(Plays()[0].path, std::string(kFolder) + "CAN_anthem_short 2.mp3");
  // The crowd player is turned down to 10 while the anthem plays at 100 on the effect player.
  EXPECT_EQ(sound->ChannelVolume("crowd"), 10);

  sound->calls.clear();
  Game.AnthemPlayed = 0;
  ProgramSettings.PlayNationalAnthem = 0;
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(10, 2);
  Play(82, 1);
  EXPECT_EQ(Game.AnthemPlayed, 0);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].path, kFolder) << "an unknown crowd code hands over the bare folder";
}

TEST_F(GameSoundsTest, AHomeSongThatReachesOutsideTheSoundFolderPlaysNothing) {
  League.SlotTeamNumber[2] = 5;
  const struct {
    std::string song;
    bool plays;
  } cases[] = {{"Fight Song", true}, {"..\\..\\secret", false}, {"a/b", false}, {"C:x", false}, {"", false}};
  for (const auto& c : cases) {
    sound->calls.clear();
    League.TeamMiscRecords[5].SongFile = c.song;
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(10, 1);
    // The name is checked between the roll and the two volume draws, so a refused song uses up one
    // draw and an accepted one three.
    if (c.plays) dice->ExpectUniform(0.5).ExpectUniform(0.5);
    Play(255);
    EXPECT_EQ(Plays().size(), c.plays ? 1u : 0u) << c.song;
    if (c.plays) {
      EXPECT_EQ(Plays()[0].path, std::string(kFolder) + "Fight Song.wav");
    }
  }
}

TEST_F(GameSoundsTest, CrowdCuesMarkTheLinesForTheHomeSide) {
  OpenNarrationLine("one");
  OpenNarrationLine("two");
  Game.DefenseSide = 2;
  Game.OffenseSide = 1;
  CueCrowdReaction();
  EXPECT_EQ(Narration.NarrationLineCrowdCue[2], 61);
  EXPECT_EQ(Narration.NarrationLineVolume[2], 1.0);

  Game.DefenseSide = 1;
  Game.OffenseSide = 2;
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectUniform(0.5);
    CueCrowdReaction();
  }
  EXPECT_EQ(Narration.NarrationLineCrowdCue[2], 70);
  EXPECT_DOUBLE_EQ(Narration.NarrationLineVolume[2], 0.75);

  // A deep catch by the home side: three depth tests, each hit adds 0.2 x r.
  Game.PassDepth = 30;
  Game.CatchStyle = "LEAP";
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectUniform(0).ExpectRoll(10, 1).ExpectUniform(0.5).ExpectRoll(10, 10).ExpectUniform(0.5).ExpectRoll(10, 6);
    CueCatchCrowdReaction();
  }
  EXPECT_EQ(Narration.NarrationLineCrowdCue[3], 61);
  EXPECT_DOUBLE_EQ(Narration.NarrationLineVolume[3], 0.05 + 0.1 + 0.1);
}

TEST_F(GameSoundsTest, ASackCheersOnTheNextLineOrOnTheCurrentOneAfterALongScramble) {
  for (int i = 0; i < 6; ++i) OpenNarrationLine("line");
  Game.DefenseSide = 2;
  Game.OffenseSide = 1;
  Game.CurrentDown = 3;
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(4, 2);
    CueNextLineCrowdReaction();
  }
  EXPECT_EQ(Narration.NarrationLineCrowdCue[7], 61);
  EXPECT_EQ(Narration.NarrationLineVolume[7], 1.0);
  Game.PasserScrambled = "Y";
  Game.CurrentDown = 1;
  Game.YardsGained = -2;
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(4, 2).ExpectRoll(3, 1).ExpectUniform(0.4);
    CueNextLineCrowdReaction();
  }
  EXPECT_EQ(Narration.NarrationLineCrowdCue[6], 61);
  EXPECT_DOUBLE_EQ(Narration.NarrationLineVolume[6], 0.6);
  Game.DefenseSide = 1;
  Game.OffenseSide = 2;
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(4, 4).ExpectUniform(0.5);
    CueNextLineCrowdReaction();
  }
  EXPECT_EQ(Narration.NarrationLineCrowdCue[7], 70);
  EXPECT_DOUBLE_EQ(Narration.NarrationLineVolume[7], 0.45);
}

TEST_F(GameSoundsTest, TheRallyOnlyPlaysWhileTheVisitorsHaveTheBallInACloseGame) {
  ProgramSettings.BackgroundCrowdVolume = 60;
  Game.CurrentDown = 2;
  Game.OffenseSide = 1;
  Game.TeamScore[1] = 10;
  Game.TeamScore[2] = 30;  // 20 apart: the coin decides
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(2, 1);
    PlayCrowdRally();
  }
  EXPECT_TRUE(Plays().empty());
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(2, 2).ExpectRoll(10, 4).ExpectRoll(5, 1);
    PlayCrowdRally();
  }
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].channel, "crowd");
  EXPECT_EQ(Plays()[0].volume, 60);
  EXPECT_EQ(Plays()[0].path, std::string(kFolder) + "GRV Defense 1.mp3");
  sound->calls.clear();
  // With the home side on offence both rolls are drawn before the rally is dropped. A gap of 24
  // points or a fourth down ends it earlier, with no draw at all, hence the empty scripts below.
  Game.OffenseSide = 2;
  {
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(2, 2).ExpectRoll(10, 4);
    PlayCrowdRally();
  }
  Game.TeamScore[2] = 34;  // 24 apart
  Game.OffenseSide = 1;
  { test::ScriptedPresentationDiceScope dice; PlayCrowdRally(); }
  Game.TeamScore[2] = 10;
  Game.CurrentDown = 4;
  { test::ScriptedPresentationDiceScope dice; PlayCrowdRally(); }
  EXPECT_TRUE(Plays().empty());
}

TEST_F(GameSoundsTest, TheAmbienceDrawsFourNamesAndEnablesItsTimerUnlessInstant) {
  ProgramSettings.AmbientBackgroundVolume = 40;
  SoundTable.Name(0, 3) = "Quiet Crowd.mp3";
  {
    test::ScriptedPresentationDiceScope dice;
    // Four rolls fill the four names and the last picks one. The second roll, 4, reads entry 3,
    // the quiet crowd, into AmbienceNames[1]; the pick of 2 then plays that same index. An instant
    // game draws the same five rolls but leaves the timer off.
    dice->ExpectRoll(10, 1).ExpectRoll(10, 4).ExpectRoll(10, 1).ExpectRoll(10, 1).ExpectRoll(4, 2);
    StartCrowdAmbience();
  }
  EXPECT_EQ(GameSounds.AmbienceNames[1], "Quiet Crowd.mp3");
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].channel, "background0");
  EXPECT_EQ(Plays()[0].path, std::string(kFolder) + "Quiet Crowd.mp3");
  EXPECT_EQ(sound->ChannelVolume("background0"), 40);
  EXPECT_TRUE(GameSounds.AmbienceTimerEnabled);
  Game.InstantGame = "Y";
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(10, 1).ExpectRoll(10, 1).ExpectRoll(10, 1).ExpectRoll(10, 1).ExpectRoll(4, 1);
  StartCrowdAmbience();
  EXPECT_FALSE(GameSounds.AmbienceTimerEnabled);
}

}  // namespace
}  // namespace gv

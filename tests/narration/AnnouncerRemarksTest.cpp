// The announcer's spoken remarks around a shown play and the home crowd's reaction: what is
// said and when, the waits, the sounds asked for and the scoreboard banner. The game's dice
// are scripted empty in every test, so a remark or a crowd sound that drew from them fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/AnnouncerRemarks.h"
#include "narration/GameSounds.h"
#include "narration/NarrationLines.h"
#include "narration/PlayPresentation.h"
#include "narration/Speech.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Takes the place of the real event service, so a wait is logged instead of slept through. Tests
// compare the whole list of milliseconds, so an extra or missing wait fails them as surely as a
// wrong length.
class RecordingEvents final : public EventService {
 public:
  void Pause(int ms) override { pauses.push_back(ms); }
  void RunPendingEvents() override { ++eventRuns; }
  std::vector<int> pauses;
  int eventRuns = 0;
};

// Side 1 is the visitors (Elm Ridge, coach type "H") and side 2 the home team (Lowmoor Hawks,
// coach type "C"). A derived fixture that overrides SetUp has to call this one first, or its waits
// are not recorded and the teams are not filled in.
class Announcing : public ::testing::Test {
 protected:
  void SetUp() override {
    savedEvents_ = Services().events;
    Services().events = events_;
    HeadlessSpeech()->voices = {"Narrator"};
    // Tests that leave the presentation dice unscripted, such as those of the crowd, draw from
    // this fixed seed and so repeat from run to run.
    SeedPresentation(7);
    League.SlotTeam[1].LocationName = "Elm Ridge";
    League.SlotTeam[2].LocationName = "Lowmoor";
    League.SlotTeam[2].Nickname = "Hawks";
    // Team numbers lead to the team records: side 2 is team 4, so the crowd tests put the home
    // song and colours in TeamMiscRecords[4].
    League.SlotTeamNumber[1] = 3;
    League.SlotTeamNumber[2] = 4;
    League.PlayerLastNames[1][20] = "Kicks";
    League.FieldGoalKicker[1] = 20;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 600;
    Game.YardsToGo = 10;
    Game.CurrentDown = 1;
    Game.ZoomTarget = "N";
    GameWindow.GameFormShown = true;
    ProgramSettings.NarratorPrePlay = 1;
    ProgramSettings.FieldOrientation = 1;
    ProgramSettings.NarratorVolume = 10;
  }
  void TearDown() override { Services().events = savedEvents_; }

  static std::vector<std::string> SpokenTexts() {
    std::vector<std::string> texts;
    for (const auto& s : HeadlessSpeech()->spoken) texts.push_back(s.text);
    return texts;
  }
  std::vector<int>& Pauses() { return events_->pauses; }
  // The kind of the shown play (1 run, 2 pass, 3 punt, 4 field goal).
  static void ShownKind(int kind) {
    PlayPresentation.ShownPlayNumber = 1;
    Game.PlayKindCode[1] = kind;
  }

  test::ScriptedDiceScope gameDice_;  // nothing here may draw the game's dice

 private:
  std::shared_ptr<EventService> savedEvents_;
  std::shared_ptr<RecordingEvents> events_ = std::make_shared<RecordingEvents>();
};

// ---- Before the play ----

TEST_F(Announcing, TheFieldGoalIntroductionNamesTheDistanceByTheGoalpostsAndTheRulesYear) {
  // With 28 yards to go, posts on the end line give 28 + 18 = 46 under the 2008 and 2010 rules but
  // 28 + 17 = 45 under those of 2007; posts on the goal line give 28 + 8 = 36. The 2007 and 2008
  // rows pin the year of the change.
  struct Case {
    const char* posts;
    int rulesYear;
    const char* said;
  };
  const Case cases[] = {
      {"ENDLINE", 2010, "Kicks will try a 46 yard field goal for Elm Ridge"},
      {"GOALLINE", 2010, "Kicks will try a 36 yard field goal for Elm Ridge"},
      {"ENDLINE", 2007, "Kicks will try a 45 yard field goal for Elm Ridge"},
      {"ENDLINE", 2008, "Kicks will try a 46 yard field goal for Elm Ridge"},
  };
  for (const Case& c : cases) {
    Game.PlayboxState = "FIELDGOAL";
    Game.YardsToGoal = 28;
    LeagueRules.GoalpostLocation = c.posts;
    LeagueRules.RulesYear = static_cast<int16_t>(c.rulesYear);
    test::ScriptedPresentationDiceScope shown;
    shown->ExpectRoll(10, 7);
    SpeakPrePlayIntroductions();
    EXPECT_EQ(Announcer.LastRemarkText, c.said) << c.posts << " " << c.rulesYear;
    EXPECT_EQ(HeadlessSpeech()->spoken.back().flags, SpeakPurgeAndWait);
  }
}

// The line is counted from the nearer goal: 70 yards to go is read as 100 - 70 = 30, while 40 is
// already inside midfield and stays 40. The roll picks the wording, 3 for "starts from" and 9 for
// "will start first and ten".
TEST_F(Announcing, ADriveStartIsAnnouncedOncePerSideFromTheFoldedYardLine) {
  Game.PlayboxState = "DEFENSE";
  Game.DrivePlays = 0;
  Game.GameQuarter = 3;
  Game.YardsToGoal = 70;
  {
    test::ScriptedPresentationDiceScope shown;
    shown->ExpectRoll(10, 3);
    SpeakPrePlayIntroductions();
    SpeakPrePlayIntroductions();  // spoken for the side already: nothing drawn
  }
  EXPECT_EQ(SpokenTexts().size(), 1u);
  EXPECT_EQ(Announcer.LastRemarkText, "Elm Ridge starts from the  30");
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.YardsToGoal = 40;
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(10, 9);
  SpeakPrePlayIntroductions();
  EXPECT_EQ(Announcer.LastRemarkText, "Lowmoor will start first and ten from the  40");
}

TEST_F(Announcing, NoIntroductionWithFullPlayByPlaySpeechOrBetweenTwoComputerCoaches) {
  Game.PlayboxState = "FIELDGOAL";
  Game.YardsToGoal = 20;
  const std::vector<std::function<void()>> offs = {
      [] { ProgramSettings.FullPlayByPlayNarration = 1; },
      [] { Session.CoachType[1] = "C"; },
      [] { GameWindow.GameFormShown = false; },
      [] { ProgramSettings.NarratorPrePlay = 0; },
      [] { Game.ReviewingPastPlay = "Y"; },
      [] {
        ProgramSettings.FieldOrientation = 0;
        ProgramSettings.PreSnapComments = 1;
      },
  };
  for (const auto& off : offs) {
    // The settings are put back before the next gate is closed; otherwise the silence could come
    // from an earlier entry and hide a gate that no longer works.
    ProgramSettings.FullPlayByPlayNarration = 0;
    Session.CoachType[1] = "H";
    GameWindow.GameFormShown = true;
    ProgramSettings.NarratorPrePlay = 1;
    Game.ReviewingPastPlay = "N";
    ProgramSettings.FieldOrientation = 1;
    ProgramSettings.PreSnapComments = 0;
    off();
    test::ScriptedPresentationDiceScope shown;
    SpeakPrePlayIntroductions();
    EXPECT_TRUE(SpokenTexts().empty());
  }
}

// ---- After the lines ----

TEST_F(Announcing, TheSynopsisWaitsSevenHundredthsOfASecondACharacterAtMostTwoSeconds) {
  ProgramSettings.PlaySynopsis = 1;
  // At 70 ms a character, 20 give 1400 and 28 give 1960, just under the cap, while 60 would give
  // 4200 and are cut to 2000. A penalty lifts 1400 to 2000, and a challengeable call lifts 700 to
  // 1200.
  struct Case {
    int characters;
    bool penalty;
    bool challengeable;
    int waitMs;
  };
  const Case cases[] = {
      {20, false, false, 1400}, {20, true, false, 2000}, {60, false, false, 2000}, {10, false, true, 1200}, {28, false, false, 1960},
  };
  for (const Case& c : cases) {
    Pauses().clear();
    Narration.NarratorSynopsis = std::string(static_cast<std::size_t>(c.characters), 'x');
    Game.PenaltyOnPlay = c.penalty ? "Y" : "N";
    Game.ChallengeableCall = c.challengeable ? "SPOT" : "";
    SpeakPlaySynopsis();
    EXPECT_EQ(Pauses(), std::vector<int>{c.waitMs}) << c.characters;
  }
}

// The two calls differ in the cheer flag alone. Without a cheer no fight song is due, so the
// speech may run on by itself; with one the call has to wait, or song and speech would overlap.
TEST_F(Announcing, TheSynopsisWaitsForItsSpeechBeforeTheFightSong) {
  ProgramSettings.PlaySynopsis = 1;
  ProgramSettings.TouchdownFightSongs = 1;
  ProgramSettings.TouchdownFightSongsVolume = 40;
  Narration.NarratorSynopsis = "touchdown Lowmoor";
  Game.TouchdownScored = "Y";
  SpeakPlaySynopsis();
  EXPECT_EQ(HeadlessSpeech()->spoken.back().flags, SpeakAsync);
  Announcer.HomeCrowdCheered = 1;
  SpeakPlaySynopsis();
  EXPECT_EQ(HeadlessSpeech()->spoken.back().flags, SpeakPurgeAndWait);
}

// ---- After the video ----

class VideoComments : public Announcing {
 protected:
  void SetUp() override {
    Announcing::SetUp();
    ProgramSettings.ChalkboardActive = 1;
    ProgramSettings.CommentsDuringVideo = 1;
    Game.PlayboxState = "DEFENSE";
  }
};

TEST_F(VideoComments, APuntIsToldWithItsDistanceAndReturn) {
  // The code picks the shape of the sentence: RET adds the return, with a loss spoken as "minus"
  // and zero as "no return", FC stops after the distance, and TB replaces the text altogether. The
  // double spaces are part of the compared text.
  Game.PlayCategory = 3;
  Game.KickDistance = 45;
  struct Case {
    const char* code;
    int returned;
    const char* said;
  };
  const Case cases[] = {
      {"RET", 12, " punt of  45 yards , return of  12"},
      {"RET", -3, " punt of  45 yards , return of minus  3"},
      {"RET", 0, " punt of  45 yards , no return"},
      {"FC", 0, " punt of  45 yards"},
      {"TB", 0, "touchback"},
  };
  for (const Case& c : cases) {
    Game.KickResultCode = c.code;
    Game.KickReturnYards = static_cast<int16_t>(c.returned);
    SpeakVideoComments();
    EXPECT_EQ(Announcer.LastRemarkText, c.said) << c.code << c.returned;
  }
  // Round brackets build 50 entries of the value 50, for five cases at ten waits; braces would
  // build a list of just two numbers.
  EXPECT_EQ(Pauses(), std::vector<int>(50, 50));  // ten short waits before each comment
}

TEST_F(VideoComments, AKickoffReturnIsToldAsTheReturnAlone) {
  Game.PlayCategory = 5;
  // The gain stands for the return, and the part before the comma stays empty. The 23 is still set
  // in the second call, which shows that KickoffNoReturn outranks it.
  Game.YardsGained = 23;
  SpeakVideoComments();
  EXPECT_EQ(Announcer.LastRemarkText, " , return of  23");
  Game.KickoffNoReturn = "Y";
  SpeakVideoComments();
  EXPECT_EQ(Announcer.LastRemarkText, "touch back");
}

TEST_F(VideoComments, AFirstDownPassIsToldAsTheGainThenTheFirstDownAndTheFlag) {
  // Gaining 14 yards with 10 to go makes the first down, and the flag frame brings the third
  // remark. The gain is spoken without waiting, the first down with a wait, and one roll serves
  // the whole sequence.
  Game.PlayCategory = 2;
  Game.PassResult = "C";
  Game.YardsGained = 14;
  Display.PenaltyFlagFrame = 12;
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(10, 1);
  SpeakVideoComments();
  const auto& spoken = HeadlessSpeech()->spoken;
  ASSERT_EQ(spoken.size(), 3u);
  EXPECT_EQ(spoken[0].flags, SpeakAsync);
  EXPECT_EQ(spoken[1].flags, SpeakPurgeAndWait);
  EXPECT_EQ(Announcer.LastRemarkText, "flag on the field");
}

TEST_F(VideoComments, NoneWithTheSynopsisOn) {
  ProgramSettings.PlaySynopsis = 1;
  Game.PlayCategory = 2;
  Game.PassResult = "X";
  SpeakVideoComments();
  EXPECT_TRUE(SpokenTexts().empty());
  EXPECT_TRUE(Pauses().empty());
}

// ---- The crowd ----

class Crowd : public Announcing {
 protected:
  void SetUp() override {
    Announcing::SetUp();
    ProgramSettings.GameActionSoundOn = 1;
    ProgramSettings.GameActionVolume = 60;
    ShownKind(1);
    Game.PlayCategory = 1;
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
  }
};

TEST_F(Crowd, AHomeTouchdownRunOfMoreThanFiftyYardsGetsTheLoudCheer) {
  Game.TouchdownScored = "Y";
  // The rows 50 and 51 pin the border: 50 yards still ask for code 60, 51 for 61. SoundCode is
  // zeroed first so that a code left by the case before cannot pass.
  for (const auto& [yards, code] : {std::pair{60, 61}, std::pair{20, 60}, std::pair{50, 60}, std::pair{51, 61}}) {
    GameSounds.SoundCode = 0;
    Game.YardsGained = yards;
    PlayCrowdReaction();
    EXPECT_EQ(GameSounds.SoundCode, code) << yards;
    EXPECT_EQ(Announcer.HomeCrowdCheered, 1);
  }
}

TEST_F(Crowd, AFourthDownStopByTheVisitingDefenceNeverBoos) {
  Game.CurrentDown = 4;
  Game.YardsGained = -5;
  // The dice are seeded and not scripted here, so one quiet call would prove little; 200 calls
  // give the draws many chances to reach a boo.
  for (int i = 0; i < 200; ++i) {
    PlayCrowdReaction();
    EXPECT_NE(GameSounds.SoundCode, 90);
  }
  // On third down the same loss is booed whenever it reaches the roll.
  Game.CurrentDown = 3;
  Game.YardsGained = -7;
  PlayCrowdReaction();
  EXPECT_EQ(GameSounds.SoundCode, 90);
  EXPECT_GE(GameSounds.SoundVolume, 0.2);
  EXPECT_LT(GameSounds.SoundVolume, 0.5);
}

TEST_F(Crowd, WithTheActionVolumeOffTheCheerIsNotAskedForButTheBooIs) {
  ProgramSettings.GameActionVolume = 0;
  // The visitors throw an interception to the home defence: a cheer, unheard.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayCategory = 2;
  ShownKind(2);
  Game.PassResult = "I";
  PlayCrowdReaction();
  // The cheer flag is set even when the sound is not asked for, and both the fight song and the
  // synopsis go by that flag.
  EXPECT_EQ(Announcer.HomeCrowdCheered, 1);
  EXPECT_EQ(GameSounds.SoundCode, 0);
  // The visitors intercept the home team on third down: the boo is asked for.
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.CurrentDown = 3;
  PlayCrowdReaction();
  // The boo clears the flag left by the cheer, so a fight song cannot follow a play that went
  // against the home team.
  EXPECT_EQ(Announcer.HomeCrowdCheered, 0);
  EXPECT_EQ(GameSounds.SoundCode, 90);
}

TEST_F(Crowd, AReactionCutsTheLinesToFifty) {
  for (int i = 1; i <= 60; ++i) OpenNarrationLine("line");
  Game.TouchdownScored = "Y";
  PlayCrowdReaction();
  EXPECT_EQ(Narration.NarrationLineCount, 50);
}

TEST_F(Crowd, AHomeFirstDownThatScoresShowsOnlyTheTouchdownBannerForOneAndAHalfSeconds) {
  // The run also gains 25 yards with 10 to go, enough for a first down. A second banner would add
  // a second wait, so the single 1500 shows that just one came up.
  Game.TouchdownScored = "Y";
  Game.YardsGained = 25;
  League.TeamMiscRecords[4].HomeTextColor = 0xFFFFFF;
  League.TeamMiscRecords[4].HomeBackColor = 0x004000;
  ShowHomeBigPlay();
  const FormControl& banner = GameForm.At("ScoreboardLabel", 0);
  EXPECT_EQ(banner.Caption, "Touchdown Hawks!");
  EXPECT_EQ(banner.ForeColor, 0xFFFFFF);
  EXPECT_EQ(banner.BackColor, 0x004000);
  EXPECT_FALSE(banner.Visible);  // hidden again after its wait
  EXPECT_EQ(Pauses(), std::vector<int>{1500});
}

TEST_F(Crowd, TheBannerIsNotShownInManualEntryNorForAnUnremarkablePlay) {
  Game.YardsGained = 3;
  ShowHomeBigPlay();
  EXPECT_TRUE(Pauses().empty());
  Game.YardsGained = 15;
  ManualEntry.ManualEntryOn = 1;
  ShowHomeBigPlay();
  EXPECT_TRUE(Pauses().empty());
  // An empty caption shows that the label was never written, not just hidden again. This has to be
  // checked before the fumble below fills it.
  EXPECT_EQ(GameForm.At("ScoreboardLabel", 0).Caption, "");
  ManualEntry.ManualEntryOn = 0;
  // Now the visitors have the ball and "D" gives it to the defence, so the home team earns a
  // banner without being on offence.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.FumbleResult = "D";
  ShowHomeBigPlay();
  EXPECT_EQ(GameForm.At("ScoreboardLabel", 0).Caption, "Fumble - Hawks Ball!");
}

TEST_F(Crowd, TheFightSongFollowsACheeredHomeTouchdown) {
  ProgramSettings.TouchdownFightSongs = 1;
  ProgramSettings.TouchdownFightSongsVolume = 40;
  Folders.SoundFolder = "C:\\tolvenmark-data\\football\\sounds\\";
  League.TeamMiscRecords[4].SongFile = "Hawks Fight";
  Game.TouchdownScored = "Y";
  Announcer.HomeCrowdCheered = 0;
  PlayFightSong();
  EXPECT_TRUE(HeadlessSound()->calls.empty());
  Announcer.HomeCrowdCheered = 1;
  PlayFightSong();
  EXPECT_EQ(HeadlessSound()->ChannelVolume(EffectPlayer), 40);
  ASSERT_FALSE(HeadlessSound()->calls.empty());
  EXPECT_EQ(HeadlessSound()->calls.back().path, "C:\\tolvenmark-data\\football\\sounds\\Hawks Fight.wav");
  // A song name that is not a plain file name plays nothing.
  HeadlessSound()->calls.clear();
  League.TeamMiscRecords[4].SongFile = "..\\..\\secret";
  PlayFightSong();
  for (const auto& call : HeadlessSound()->calls) EXPECT_NE(call.what, "play");
}

}  // namespace
}  // namespace gv

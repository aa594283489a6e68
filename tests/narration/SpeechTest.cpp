/*
 * Checks what the narrator would say by reading a recording engine instead of hearing speech. The
 * tests set up shared state (ProgramSettings, Speech, Game, Narration, League), call a Speak
 * function, and then compare the newest recorded phrase with its voice, rate, volume and flags.
 * Because the recorder only grows within a test, silence is shown by an unchanged count, never by
 * looking at the last entry. The translation table and its CSV file are tested through the same
 * globals.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationLines.h"
#include "narration/Speech.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class SpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.SoundFolder = "C:\\tolvenmark-data\\football\\Sounds\\";
    // Folders are made from the parent down, so each one has a place to go before the sound
    // folder, where the translation file is kept.
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    MakeFolder(Folders.SoundFolder);
    speech = HeadlessSpeech();
    // A fatal failure here keeps the test body from running, so the tests can use the pointer
    // without checking it.
    ASSERT_NE(speech, nullptr);
    speech->voices = {"Alpha", "Beta"};
    ProgramSettings.NarratorVolume = 10;
  }
  // Replaces the whole translation table. Words and pronunciations are parallel lists matched by
  // index, and the count is held separately, so all three must change together.
  void Table(std::initializer_list<std::pair<std::string, std::string>> entries) {
    Speech.TranslationWords.clear();
    Speech.TranslationPronunciations.clear();
    for (const auto& [w, p] : entries) {
      Speech.TranslationWords.push_back(w);
      Speech.TranslationPronunciations.push_back(p);
    }
    Speech.TranslationCount = static_cast<int>(entries.size());
  }
  RecordingSpeech* speech = nullptr;
};

TEST_F(SpeechTest, AGainIsSpokenWithAnArticleAndTheCallerGetsTheSpokenText) {
  std::string text = "gain of 4";
  SpeakText(text);
  EXPECT_EQ(text, " a gain of 4");
  ASSERT_EQ(speech->spoken.size(), 1u);
  EXPECT_EQ(speech->spoken[0].text, " a gain of 4");
  // The setting of 10 from SetUp reaches the engine as 50.
  EXPECT_EQ(speech->spoken[0].volume, 50);
  EXPECT_EQ(speech->spoken[0].voice, "Alpha");
}

TEST_F(SpeechTest, WordsAreTranslatedByTheTableThenByTheFixedSubstitutions) {
  // Abe becomes Bee, and the later Bee entry turns that into Cee; the second Abe entry finds
  // nothing left to match. Veer becomes shotgun, which the fixed substitutions then split into two
  // words.
  Table({{"Okafor", "Oh-kah-for"}, {"Ty", "Tie"}, {"Veer", "shotgun"}, {"Abe", "Bee"}, {"Bee", "Cee"}, {"Abe", "Zed"}});
  const struct {
    std::string in, out;
  } cases[] = {
      {"Okafor! breaks free", " Oh-kah-for breaks free"},
      {"Okafor, again", " Okafor, again"},
      {"okafor(2) runs", " Oh-kah-for runs"},
      {"Ty runs", " Ty runs"},                 // two letters: never translated
      {"the Veer", " the shot gun"},          // the substitution applies after the table
      {"Abe scores", " Cee scores"},          // chained, and the first entry wins
      {"Smith Jr. at Mile High Std.", " Smith  at Mile High Stadium"},
      {"to  the lead", " to  the lleed"},     // a doubled blank keeps its empty word
      {"  padded  ", " padded"},
  };
  for (const auto& c : cases) {
    // SpeakText rewrites its argument, so each case works on a copy and the input stays available
    // for the failure message.
    std::string text = c.in;
    SpeakText(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST_F(SpeechTest, TheNarratorSpeedGivesARateRoundedHalfToEven) {
  const struct {
    int speed, rate;
  } cases[] = {{0, 1}, {4, 1}, {5, 0}, {15, 0}, {16, -1}, {20, -1}};
  // The pairs fit (10 - speed) / 10. Speeds 5 and 15 give 0.5 and -0.5, ties that both go to the
  // even 0, while 16 gives -0.6 and so -1.
  for (const auto& c : cases) EXPECT_EQ(NarratorRate(c.speed), c.rate) << c.speed;
  ProgramSettings.NarratorSpeed = 16;
  std::string text = "hello";
  SpeakText(text);
  EXPECT_EQ(speech->spoken.back().rate, -1);
}

TEST_F(SpeechTest, TheVoiceFallsBackToTheFirstAndWithoutVoicesNothingIsSpoken) {
  ProgramSettings.NarratorVoice = 1;
  std::string a = "first";
  SpeakText(a);
  EXPECT_EQ(speech->spoken.back().voice, "Beta");
  // Voice numbers count from zero, so 1 chose Beta; 7 is past the end of the two voices and falls
  // back to Alpha.
  ProgramSettings.NarratorVoice = 7;
  std::string b = "second";
  SpeakText(b);
  EXPECT_EQ(speech->spoken.back().voice, "Alpha");
  speech->voices.clear();
  const std::size_t before = speech->spoken.size();
  std::string c = "third";
  SpeakText(c);
  EXPECT_EQ(speech->spoken.size(), before);
  // The caller's text is still rewritten with its leading blank when no voice can speak it. An
  // empty text stays empty and gains no blank.
  EXPECT_EQ(c, " third");
  std::string empty;
  SpeakText(empty);
  EXPECT_EQ(empty, "");
}

TEST_F(SpeechTest, TheEngineGetsPlainTextAndTheFlagsOfTheCaller) {
  Speech.SpeechFlags = SpeakPurgeAndWait;
  std::string text = "<volume level=\"0\"/> Tom & Jerry";
  SpeakText(text);
  EXPECT_EQ(speech->spoken.back().text.find_first_of("<>&"), std::string::npos);
  EXPECT_NE(text.find('&'), std::string::npos) << "the caller's text keeps them";
  EXPECT_EQ(speech->spoken.back().flags, SpeakPurgeAndWait);
}

TEST_F(SpeechTest, TranslationsSurviveASaveAndLoadEvenWithCommasAndQuotes) {
  Table({{"Okafor", "Oh-kah-for"}, {"Smith, Jr", "Smith junior"}, {"O\"Neil", "Oh Neel"}, {"Lee", ""}});
  ASSERT_TRUE(SaveNarratorTranslations());
  // A comma or a quote puts the field in quotes, and an inner quote is written as an apostrophe.
  // An empty pronunciation still gets its comma.
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/Sounds/GRV-Football-Translate.csv"),
            "Okafor,Oh-kah-for\r\n\"Smith, Jr\",Smith junior\r\n\"O'Neil\",Oh Neel\r\nLee,\r\n");
  // No load is called here: after the save, the table in memory already holds the apostrophe form
  // that went to the file.
  ASSERT_EQ(Speech.TranslationCount, 4);
  EXPECT_EQ(Speech.TranslationWords[1], "Smith, Jr");
  EXPECT_EQ(Speech.TranslationPronunciations[1], "Smith junior");
  EXPECT_EQ(Speech.TranslationWords[2], "O'Neil");
  EXPECT_EQ(Speech.TranslationPronunciations[3], "");
}

TEST_F(SpeechTest, AMissingFileIsCreatedEmptyAndAShortOneMeansNoTranslations) {
  LoadNarratorTranslations();
  EXPECT_EQ(Speech.TranslationCount, 0);
  EXPECT_TRUE(FileExists(NarratorTranslationPath()));
  // These five characters hold a complete pair, yet so short a file yields no entries.
  test::WriteHostFile("tolvenmark-data/football/Sounds/GRV-Football-Translate.csv", "a,b\r\n");
  LoadNarratorTranslations();
  EXPECT_EQ(Speech.TranslationCount, 0);
  // Blanks around both fields are trimmed, and the last line counts even without a comma or line
  // end, giving an empty pronunciation.
  test::WriteHostFile("tolvenmark-data/football/Sounds/GRV-Football-Translate.csv", "  Abcdef , Xyz\r\nGhi");
  LoadNarratorTranslations();
  ASSERT_EQ(Speech.TranslationCount, 2);
  EXPECT_EQ(Speech.TranslationWords[0], "Abcdef");
  EXPECT_EQ(Speech.TranslationPronunciations[0], "Xyz");
  EXPECT_EQ(Speech.TranslationWords[1], "Ghi");
  EXPECT_EQ(Speech.TranslationPronunciations[1], "");
}

TEST_F(SpeechTest, ThePlayResultIsSpokenForEachKindOfPlay) {
  // Clears the play fields before each case so that nothing carries over, then returns the phrase
  // or a marker for silence. KickDistance and KickReturnYards are not cleared, so a kick case must
  // set both.
  const auto result = [&](auto setUp) {
    Game.PlayCategory = 0;
    Game.KickResultCode.clear();
    Game.YardsGained = 0;
    Game.PassResult.clear();
    Game.InterceptionReturnYards = 0;
    Game.TouchdownScored = "N";
    Game.OffensePlayCall.clear();
    Game.KickoffNoReturn = "N";
    setUp();
    const std::size_t before = speech->spoken.size();
    SpeakPlayResult();
    return speech->spoken.size() == before ? std::string("<nothing>") : speech->spoken.back().text;
  };
  EXPECT_EQ(result([] {
              Game.PlayCategory = 3;
              Game.KickResultCode = "RET";
              Game.KickDistance = 45;
              Game.KickReturnYards = 12;
            }),
            " punt of  45 , return of  12");
  // A loss is spoken without its sign: -3 yards becomes "loss of  3", with the doubled blank kept.
  EXPECT_EQ(result([] {
              Game.PlayCategory = 1;
              Game.YardsGained = -3;
            }),
            " loss of  3");
  EXPECT_EQ(result([] {
              Game.PlayCategory = 2;
              Game.PassResult = "X";
            }),
            "<nothing>");
  EXPECT_EQ(result([] {
              Game.PlayCategory = 2;
              Game.PassResult = "I";
              Game.InterceptionReturnYards = 0;
            }),
            " no return");
  // The touchdown replaces the 40-yard gain instead of being added to it.
  EXPECT_EQ(result([] {
              Game.PlayCategory = 1;
              Game.YardsGained = 40;
              Game.TouchdownScored = "Y";
            }),
            " Touchdown");
  EXPECT_EQ(result([] {
              Game.PlayCategory = 5;
              Game.OffensePlayCall = "KICKONSIDE";
            }),
            "<nothing>");
  // The helper does not reset this setting, so any case placed after it would run with it too.
  ProgramSettings.PlaySynopsis = 1;
  EXPECT_EQ(result([] { Game.PlayCategory = 1; }), "<nothing>");
}

TEST_F(SpeechTest, VideoPhrasesSpeakOncePerPlayAndStayQuietInARestrictedInternetGame) {
  ProgramSettings.CommentsDuringVideo = 1;
  Narration.BallCarrierName = "Okafor";
  Game.OffensePlayCall = "SWEEP";
  Game.RunTypeSpeechLine = 2;
  // This line lacks the carrier's name, so the phrase is built from the name and the play call.
  // The later line that names him is spoken as it stands.
  Narration.NarrationLines[2] = "handoff to the back";
  SpeakRunType();
  ASSERT_EQ(speech->spoken.size(), 1u);
  EXPECT_EQ(speech->spoken[0].text, " Okafor on the sweep");
  SpeakRunType();
  EXPECT_EQ(speech->spoken.size(), 1u) << "once a play";
  ResetVideoSpeechMarks();
  Narration.NarrationLines[2] = "Okafor takes the handoff";
  SpeakRunType();
  EXPECT_EQ(speech->spoken.back().text, " Okafor takes the handoff");

  // With the marks cleared, the once-a-play rule cannot be what silences these calls; the count
  // stays at the two phrases spoken earlier.
  ResetVideoSpeechMarks();
  Game.InternetHostTeamSide = 1;
  SpeakRunType();
  SpeakPassResult();
  EXPECT_EQ(speech->spoken.size(), 2u);
}

TEST_F(SpeechTest, ThePassResultNamesTheSackerAndIsSpokenInFull) {
  ProgramSettings.CommentsDuringVideo = 1;
  Game.DefenseSide = 1;
  // Side and slot together index the last names, and SpeakPassResult copies the name found into
  // Game.SackerName.
  Game.SackerSlot = 7;
  League.PlayerLastNames[1][7] = "Brandt";
  Game.PassResult = "K";
  const struct {
    int roll;
    std::string spoken;
  } cases[] = {{1, " Brandt brings him down"}, {2, " sacked by Brandt"}, {4, " Brandt takes him down"}};
  for (const auto& c : cases) {
    ResetVideoSpeechMarks();
    test::ScriptedPresentationDiceScope dice;
    // The wording is picked by a ten-sided roll of the presentation dice, so choosing a phrase
    // draws nothing from the game's dice.
    dice->ExpectRoll(10, c.roll);
    SpeakPassResult();
    EXPECT_EQ(Game.SackerName, "Brandt");
    EXPECT_EQ(speech->spoken.back().text, c.spoken);
    EXPECT_EQ(speech->spoken.back().flags, SpeakPurgeAndWait);
  }
  ResetVideoSpeechMarks();
  Game.PassResult = "X";
  Game.PassDropped = "Y";
  SpeakPassResult();
  EXPECT_EQ(speech->spoken.back().text, " he dropped it");
}

}  // namespace
}  // namespace gv

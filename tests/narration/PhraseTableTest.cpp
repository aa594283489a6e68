#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "narration/PhraseEditor.h"
#include "narration/PhraseTable.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/BuildFolders.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr const char* kPhraseHostFile = ".gridvane/FBpbp.FBp";
constexpr std::size_t kWholeFile = 120000;

// A phrase file of `records` blank records with the given texts at their record numbers.
std::string PhraseFile(long records, const std::map<long, std::string>& texts) {
  std::string bytes(static_cast<std::size_t>(records) * 30, ' ');
  for (const auto& [record, text] : texts) bytes.replace(static_cast<std::size_t>(record - 1) * 30, text.size(), text);
  return bytes;
}

TEST(PhraseLoad, StoredVariantsAreKeptRepairedOrReplacedByTheDefault) {
  test::WriteHostFile(kPhraseHostFile, PhraseFile(4000, {{1, "xyz"},
                                                          {2, "abcd"},
                                                          {3, "abcde"},
                                                          {4, "   padded text"},
                                                          {123, "wild"},
                                                          {124, "wild throw"},
                                                          {3222, "not a inch"},
                                                          {3223, "not a inch!"},
                                                          {PhraseRecordNumber(152, 1), "touch"}}));
  LoadPlayByPlayPhrases();
  const struct {
    int category, variant;
    std::string expected;
  } cases[] = {
      {1, 1, "tackled by"},        // variant 1 is always the default
      {1, 2, "tackled by"},        // four letters: too short
      {1, 3, "abcde"},             // five letters: kept
      {1, 4, "padded text"},       // trimmed
      {1, 5, "tackled by"},        // blank
      {7, 3, "bad throw"},         // "wild" is too short
      {7, 4, "wild throw"},
      {162, 2, "not an inch"},     // the misspelling is corrected
      {162, 3, "not a inch!"},     // only the exact wording
      {152, 1, "TOUCHDOWN!"},
      {200, 20, "torn ACL"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Phrases.PhraseTable[c.variant][c.category], c.expected) << c.category << "/" << c.variant;
  }
  EXPECT_EQ(Phrases.PhraseCategoryNames[155], "this Is brutal!");
  EXPECT_EQ(Phrases.PhraseCategoryNames[158], "it'll be close..");
  EXPECT_EQ(Phrases.PhraseCategoryNames[196], "shoulder seperation");
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(PhraseLoad, AMissingFileGivesEveryDefaultQuietlyAndCreatesNothing) {
  Phrases.PhraseTable[5][10] = "left from before";
  LoadPlayByPlayPhrases();
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= PhraseVariantCount; ++v) ASSERT_EQ(Phrases.PhraseTable[v][c], DefaultPhraseText(c)) << c << "/" << v;
  }
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_FALSE(FileExists(PhraseFilePath()));
}

TEST(PhraseLoad, AShortFileKeepsWhatItHoldsAndNamesItselfInAMessage) {
  test::WriteHostFile(kPhraseHostFile, PhraseFile(124, {{124, "wild throw"}}).substr(0, 123 * 30 + 12));
  LoadPlayByPlayPhrases();
  EXPECT_EQ(Phrases.PhraseTable[3][7], "bad throw");   // a record cut short reads as what is there
  EXPECT_EQ(Phrases.PhraseTable[4][7], "wild throw");  // its missing bytes read as blanks
  EXPECT_EQ(Phrases.PhraseTable[5][7], "bad throw");
  EXPECT_EQ(Phrases.PhraseTable[20][200], "torn ACL");
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\.gridvane\\FBpbp.FBp"), std::string::npos);
}

TEST(PhraseLoad, AFolderInPlaceOfTheFileGivesTheDefaultsAndAMessage) {
  std::filesystem::create_directories(test::DriveC() / ".gridvane" / "FBpbp.FBp");
  LoadPlayByPlayPhrases();
  EXPECT_EQ(Phrases.PhraseTable[4][7], "bad throw");
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("FBpbp.FBp"), std::string::npos);
}

TEST(PhraseFile, ThePathIsTheSettingsNameInTheProgramFolder) {
  const struct {
    std::string setting, expected;
  } cases[] = {
      {"", "C:\\.gridvane\\FBpbp.FBp"},
      {"  Mine.FBp  ", "C:\\.gridvane\\Mine.FBp"},
      {"D:\\phrases\\Other.FBp", "D:\\phrases\\Other.FBp"},
  };
  for (const auto& c : cases) {
    ProgramSettings.PlayByPlayFileName = c.setting;
    EXPECT_EQ(PhraseFilePath(), c.expected) << c.setting;
  }
}

TEST(PhraseFile, SaveWritesEveryRecordAndLoadsBackTheSame) {
  ASSERT_TRUE(MakeFolder("C:\\.gridvane"));
  Phrases.PhraseTable[1][1] = "first variant is written too";
  Phrases.PhraseTable[3][7] = "wild throw";
  Phrases.PhraseTable[20][200] = "torn knee ligament";
  ASSERT_TRUE(SavePlayByPlayPhrases());
  const std::string bytes = test::ReadHostFile(kPhraseHostFile);
  ASSERT_EQ(bytes.size(), kWholeFile);
  EXPECT_EQ(bytes.substr(0, 30), "first variant is written too  ");
  EXPECT_EQ(bytes.substr((123 - 1) * 30, 30), "wild throw                    ");
  EXPECT_EQ(bytes.substr((4000 - 1) * 30, 30), "torn knee ligament            ");

  const PhraseState saved = Phrases;
  SetDefaultPlayByPlayPhrases();
  LoadPlayByPlayPhrases();
  EXPECT_EQ(Phrases.PhraseTable[3][7], "wild throw");
  EXPECT_EQ(Phrases.PhraseTable[20][200], "torn knee ligament");
  EXPECT_EQ(Phrases.PhraseTable[1][1], "tackled by");
  Phrases.PhraseTable[1][1] = saved.PhraseTable[1][1];
  EXPECT_TRUE(Phrases.PhraseTable == saved.PhraseTable);
}

TEST(PhraseFile, AFailedSaveIsReportedAndLeavesNoFile) {
  ProgramSettings.PlayByPlayFileName = "NoSuchFolder\\Mine.FBp";
  EXPECT_FALSE(SavePlayByPlayPhrases());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\.gridvane\\NoSuchFolder\\Mine.FBp"), std::string::npos);
}

TEST(PhraseFile, TheShippedFileAndItsBackupAreTheDefaultTable) {
  const std::filesystem::path resources = test::SourceFolder() / "resources";
  auto read = [](const std::filesystem::path& p) {
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(p)), '\0');
    FILE* f = std::fopen(p.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f) {
      EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
      std::fclose(f);
    }
    return bytes;
  };
  const std::string shipped = read(resources / "FBpbp.FBp");
  ASSERT_EQ(shipped.size(), kWholeFile);
  EXPECT_EQ(shipped.substr(90630, 30), "TOUCHDOWN!" + std::string(20, ' '));
  SetDefaultPlayByPlayPhrases();
  EXPECT_TRUE(shipped == PhraseFileBytes()) << "regenerate with gridvane_phrases";
  EXPECT_TRUE(read(resources / "FBpbp") == shipped);
}

// ---- The play's draw ----

// Scripts the draw of category 1 (its rolls), every other category taking variant 1.
void ScriptDraw(test::ScriptedDiceScope& dice, const std::vector<std::pair<int, int>>& firstCategoryRolls) {
  for (const auto& [n, value] : firstCategoryRolls) dice->ExpectRoll(n, value);
  for (int c = 2; c <= PhraseCategoryCount; ++c) dice->ExpectRoll(100, 1);
}

TEST(PhraseDraw, TheRollOfAHundredPicksTheVariantBand) {
  for (int v = 1; v <= PhraseVariantCount; ++v) Phrases.PhraseTable[v][1] = "variant " + std::to_string(v);
  const struct {
    std::vector<std::pair<int, int>> rolls;
    int variant;
  } cases[] = {
      {{{100, 1}}, 1},           {{{100, 30}}, 1},          {{{100, 31}, {4, 1}}, 2},
      {{{100, 31}, {4, 4}}, 5},  {{{100, 80}, {4, 2}}, 3},  {{{100, 81}, {6, 1}}, 5},
      {{{100, 95}, {6, 6}}, 10}, {{{100, 96}, {5, 1}}, 11}, {{{100, 99}, {5, 5}}, 15},
      {{{100, 100}, {5, 1}}, 16}, {{{100, 100}, {5, 5}}, 20},
      // A scripted roll outside 1..100 counts as its nearer end.
      {{{100, 0}}, 1},           {{{100, -7}}, 1},          {{{100, 101}, {5, 2}}, 17},
      {{{100, 250}, {5, 5}}, 20},
  };
  for (const auto& c : cases) {
    test::ScriptedDiceScope dice;
    ScriptDraw(dice, c.rolls);
    DrawPlayPhrases();
    EXPECT_EQ(Phrase(1), "variant " + std::to_string(c.variant)) << c.rolls[0].second;
    EXPECT_EQ(Phrase(2), "nailed by");
  }
}

TEST(PhraseDraw, FixedRewordingsAndTooShortChoices) {
  const struct {
    std::string stored, told;
  } cases[] = {
      {"earholed by", "brought down by"},
      {"showded by", "chased by"},
      {"burried under", "surrounded"},
      {"earholed by him", "earholed by him"},  // only the exact wording
      {"ab", "tackled by"},                    // under 3 characters: the default
      {"abc", "abc"},
  };
  for (const auto& c : cases) {
    Phrases.PhraseTable[2][1] = c.stored;
    test::ScriptedDiceScope dice;
    ScriptDraw(dice, {{100, 31}, {4, 1}});
    DrawPlayPhrases();
    EXPECT_EQ(Phrase(1), c.told) << c.stored;
  }
}

// The draws keep each variant as they tell it between plays: a variant or a default edited
// since the last draw, even in place, is told as it now stands from the next draw on.
TEST(PhraseDraw, AVariantOrDefaultEditedBetweenDrawsIsToldAsItNowStands) {
  Phrases.PhraseTable[2][1] = "ab";  // too short: the category's default is told
  const struct {
    std::function<void()> edit;
    std::string told;
  } steps[] = {
      {[] {}, "tackled by"},
      {[] { Phrases.PhraseCategoryNames[1] = "dropped by"; }, "dropped by"},
      {[] { Phrases.PhraseTable[2][1] = "  hauled down by  "; }, "hauled down by"},
      {[] { Phrases.PhraseTable[2][1][2] = 'm'; }, "mauled down by"},
      {[] { Phrases.PhraseTable[2][1] = "earholed by"; }, "brought down by"},
      {[] { Phrases.PhraseTable[2][1] = "x"; }, "dropped by"},
      {[] { Phrases.PhraseCategoryNames[1] = "stopped by"; }, "stopped by"},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].edit();
    for (int round = 0; round < 2; ++round) {
      test::ScriptedDiceScope dice;
      ScriptDraw(dice, {{100, 31}, {4, 1}});
      DrawPlayPhrases();
      EXPECT_EQ(Phrase(1), steps[i].told) << "step " << i << " round " << round;
      EXPECT_EQ(Phrase(2), "nailed by");
    }
  }
  SetDefaultPlayByPlayPhrases();
}

TEST(PhraseDraw, RetiredWordingsAreReplacedInOrder) {
  const struct {
    int category;
    std::string stored, told;
  } cases[] = {
      {103, "HOLY cow what a kick", "towering kick"},
      {103, "holy cow", "holy cow"},  // case counts
      {126, "snow white out there", "snowing very hard now"},
      {116, "but he stubbed it", "but wide left"},
      {116, "but he shanked it left", "but it's wide left"},
      {4, "he ran into the official", "he slipped and fell"},
      {4, "he ran into the official!", "he ran into the official!"},  // must be the whole text
      {1, "pancaked by", "dragged down by"},
      {128, "they're leaving the arena now", "they're leaving the stadium"},
      {69, "with a bullet quick drop", "with a quick drop"},
      {69, "with a lightening quick drop", "with a short drop"},
      {47, "got rushers everywhere!", "better get rid of it"},
      {35, "slowing coming to the line", "slowly coming to the line"},
  };
  for (const auto& c : cases) {
    SetDefaultPlayByPlayPhrases();
    Phrases.PhraseTable[1][c.category] = c.stored;
    test::ScriptedDiceScope dice;
    for (int k = 1; k <= PhraseCategoryCount; ++k) dice->ExpectRoll(100, 1);
    DrawPlayPhrases();
    EXPECT_EQ(Phrase(c.category), c.told) << c.stored;
  }
}

// The plain rule: every retired wording applied in order to the told text.
std::string PlainRetiredRule(int category, std::string told) {
  const struct {
    int category;
    std::string old;
    bool whole;
    std::string replacement;
  } retired[] = {
      {103, "HOLY", false, "towering kick"},
      {126, "snow white", false, "snowing very hard now"},
      {116, "but he stubbed", false, "but wide left"},
      {4, "he ran into the official", true, "he slipped and fell"},
      {116, "but he shanked it", false, "but it's wide left"},
      {1, "pancaked by", false, "dragged down by"},
      {128, "they're leaving the arena", false, "they're leaving the stadium"},
      {69, "with a bullet quick drop", false, "with a quick drop"},
      {69, "with a lightening quick drop", false, "with a short drop"},
      {47, "got rushers everywhere", false, "better get rid of it"},
      {35, "slowing coming to the line", false, "slowly coming to the line"},
  };
  for (const auto& r : retired) {
    if (r.category != category) continue;
    const std::string trimmed = Trim(told);
    if (r.whole ? trimmed == r.old : trimmed.rfind(r.old, 0) == 0) told = r.replacement;
  }
  return told;
}

// The draw looks at a drawn wording for a retired one only where its variant's wording was
// found retired when prepared: over edits that make a variant retired, no longer retired, or
// retired by another entry of its category (even in place, or through its default), every
// category tells what the plain rule gives for the wording drawn.
TEST(PhraseDraw, RetiredWordingsFollowEveryEditOfTheVariantDrawn) {
  const struct {
    const char* what;
    std::function<void()> edit;
    int category, variant;
  } steps[] = {
      {"nothing", [] {}, 116, 3},
      {"retired by the first entry", [] { Phrases.PhraseTable[3][116] = "but he stubbed his toe"; }, 116, 3},
      {"the same variant not drawn", [] {}, 116, 2},
      {"retired by the second entry", [] { Phrases.PhraseTable[3][116] = "but he shanked it"; }, 116, 3},
      {"no longer retired, in place", [] { Phrases.PhraseTable[3][116][4] = 'H'; }, 116, 3},
      {"retired again, padded", [] { Phrases.PhraseTable[3][116] = "  but he shanked it badly "; }, 116, 3},
      {"a whole wording", [] { Phrases.PhraseTable[5][4] = "he ran into the official"; }, 4, 5},
      {"the whole wording and more", [] { Phrases.PhraseTable[5][4] = "he ran into the official!"; }, 4, 5},
      {"through the default", [] {
         Phrases.PhraseTable[4][1] = "x";
         Phrases.PhraseCategoryNames[1] = "pancaked by";
       }, 1, 4},
      {"the default changed back", [] { Phrases.PhraseCategoryNames[1] = "tackled by"; }, 1, 4},
      {"a row assigned", [] {
         PhraseRow row = Phrases.PhraseTable[2];
         row[69] = "with a lightening quick drop";
         Phrases.PhraseTable[2] = row;
       }, 69, 2},
      {"the last variant", [] { Phrases.PhraseTable[5][128] = "they're leaving the arena early"; }, 128, 5},
  };
  for (const auto& step : steps) {
    step.edit();
    for (int round = 0; round < 2; ++round) {
      test::ScriptedDiceScope dice;
      for (int c = 1; c <= PhraseCategoryCount; ++c) {
        if (c == step.category) {
          dice->ExpectRoll(100, 31);
          dice->ExpectRoll(4, step.variant - 1);
        } else {
          dice->ExpectRoll(100, 1);
        }
      }
      DrawPlayPhrases();
      const PhraseState& p = Phrases;
      std::string stored = Trim(p.PhraseTable[step.variant][step.category]);
      if (stored.size() < 3) stored = p.PhraseCategoryNames[step.category];
      EXPECT_EQ(Phrase(step.category), PlainRetiredRule(step.category, stored)) << step.what << " round " << round;
      for (const int c : {1, 4, 35, 47, 69, 103, 116, 126, 128}) {
        if (c != step.category) EXPECT_EQ(Phrase(c), PlainRetiredRule(c, p.PhraseTable[1][c])) << step.what << " category " << c;
      }
    }
  }
  SetDefaultPlayByPlayPhrases();
}

TEST(PhraseDraw, AWetFieldMayTellDropsAndFumblesAsSlips) {
  const struct {
    double footing;
    int wetRoll;  // 0: not drawn
    bool swapped;
  } cases[] = {{-0.5, 1, true}, {-0.5, 2, false}, {0.0, 0, false}};
  for (const auto& c : cases) {
    Game.FootingModifier = c.footing;
    test::ScriptedDiceScope dice;
    for (int k = 1; k <= PhraseCategoryCount; ++k) dice->ExpectRoll(100, 1);
    if (c.wetRoll) dice->ExpectRoll(5, c.wetRoll);
    DrawPlayPhrases();
    EXPECT_EQ(Phrase(16), c.swapped ? "slipped through his hands" : "fumble");
    EXPECT_EQ(Phrase(18), c.swapped ? "slipped through his hands" : "dropped the pass");
    EXPECT_EQ(Phrase(4), c.swapped ? "slipped on the wet turf" : "he slipped and fell");
    EXPECT_EQ(Phrase(121), "slipped through his hands");
  }
}

TEST(PhraseDraw, OverManyPlaysTheFirstVariantsAreFavoured) {
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= PhraseVariantCount; ++v) Phrases.PhraseTable[v][c] = "var" + std::to_string(v);
  }
  SeedRandom(20260601);
  std::map<std::string, int> counts;
  constexpr int kPlays = 400;
  for (int play = 0; play < kPlays; ++play) {
    DrawPlayPhrases();
    for (int c = 1; c <= PhraseCategoryCount; ++c) ++counts[Phrase(c)];
  }
  const double total = kPlays * PhraseCategoryCount;
  EXPECT_NEAR(counts["var1"] / total, 0.30, 0.01);
  EXPECT_NEAR(counts["var2"] / total, 0.125, 0.007);
  EXPECT_NEAR(counts["var5"] / total, 0.15, 0.008);
  EXPECT_NEAR(counts["var10"] / total, 0.025, 0.004);
  EXPECT_NEAR((counts["var16"] + counts["var17"] + counts["var18"] + counts["var19"] + counts["var20"]) / total, 0.01, 0.003);
}


// The variant the play's rolls tell, worked out the plain way: one comparison after another.
int PlainVariant(GeneratorDice& g) {
  const auto roll = [&g](int n) { return static_cast<int>(g.Next() * n + 1.0); };
  const int r = roll(100);
  if (r <= 30) return 1;
  if (r <= 80) return roll(4) + 1;
  if (r <= 95) return roll(6) + 4;
  if (r <= 99) return roll(5) + 10;
  return roll(5) + 15;
}

// Over many plays from the program's generator and from another source, every category tells
// the variant the plain comparisons give for the same draws, and the next draw after the play
// is the plain path's next draw.
TEST(PhraseDraw, EveryPlayTellsTheVariantsOfThePlainComparisons) {
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= PhraseVariantCount; ++v) Phrases.PhraseTable[v][c] = "category " + std::to_string(c) + " var" + std::to_string(v);
  }
  Game.FootingModifier = 0;
  for (const bool program : {true, false}) {
    constexpr uint64_t kSeed = 77;
    GeneratorDice plain(kSeed);
    SeedRandom(kSeed);
    std::unique_ptr<DrawFromSourceScope> source;
    if (!program) source = std::make_unique<DrawFromSourceScope>(std::make_shared<GeneratorDice>(kSeed));
    for (int play = 0; play < 60; ++play) {
      DrawPlayPhrases();
      for (int c = 1; c <= PhraseCategoryCount; ++c) {
        const int v = PlainVariant(plain);
        ASSERT_EQ(Phrase(c), "category " + std::to_string(c) + " var" + std::to_string(v)) << program << " play " << play;
      }
      ASSERT_EQ(Rnd(), plain.Next()) << program << " play " << play;
    }
  }
}

// Draws that give every category variant 2 (roll 31, then 1 of 4).
void ScriptVariantTwoEverywhere(test::ScriptedDiceScope& dice) {
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    dice->ExpectRoll(100, 31);
    dice->ExpectRoll(4, 1);
  }
}

// The play's choices as texts: a drawn variant, a text assigned or copied from another choice
// (or from itself), a pointed wording, and copies of the choices, which keep the texts told
// when they were made.
TEST(PhraseChoice, ChoicesTellDrawnAssignedPointedAndCopiedTexts) {
  for (int v = 1; v <= PhraseVariantCount; ++v) Phrases.PhraseTable[v][3] = "third var" + std::to_string(v);
  test::ScriptedDiceScope dice;
  ScriptVariantTwoEverywhere(dice);
  DrawPlayPhrases();
  PhraseChoices& choices = Phrases.PlayPhraseChoice;
  EXPECT_EQ(choices[3].Text(), "third var2");
  EXPECT_EQ(choices.Text(3), "third var2");

  choices[5] = choices[3];  // copies the text, not the handle
  choices[6] = "  its own text ";
  choices[6] = choices[6];  // from itself
  choices[7] = choices[6].Text() + "!";
  const std::string pointedAt = "a wording told";
  choices[8].Point(pointedAt);
  choices[9] = choices[8];
  EXPECT_EQ(Phrase(5), "third var2");
  EXPECT_EQ(Phrase(6), "  its own text ");
  EXPECT_EQ(Phrase(7), "  its own text !");
  EXPECT_EQ(&Phrase(8), &pointedAt);
  EXPECT_EQ(Phrase(9), "a wording told");
  EXPECT_TRUE(choices[9] == "a wording told");
  EXPECT_EQ(choices[9] + " now", "a wording told now");
  EXPECT_EQ("told: " + choices[9], "told: a wording told");

  const PhraseChoices copy = choices;
  PhraseChoices assigned;
  assigned = choices;
  Phrases.PhraseTable[2][3] = "third edited";
  EXPECT_EQ(Phrase(3), "third edited");  // a drawn choice tells its variant as it stands
  for (const PhraseChoices* kept : {&copy, static_cast<const PhraseChoices*>(&assigned)}) {
    EXPECT_EQ((*kept)[3].Text(), "third var2");
    EXPECT_EQ((*kept)[5].Text(), "third var2");
    EXPECT_EQ((*kept)[6].Text(), "  its own text ");
    EXPECT_EQ((*kept)[8].Text(), "a wording told");
    EXPECT_NE(&(*kept)[8].Text(), &pointedAt);
    EXPECT_EQ((*kept)[1].Text(), "tackled by");
  }

  test::ScriptedDiceScope again;
  for (int c = 1; c <= PhraseCategoryCount; ++c) again->ExpectRoll(100, 1);
  DrawPlayPhrases();  // a draw tells drawn variants in every category again
  EXPECT_EQ(Phrase(3), "third var1");
  EXPECT_EQ(Phrase(6), "complete");
  EXPECT_EQ(Phrase(8), "great catch by");
  SetDefaultPlayByPlayPhrases();
}

// The draws keep every wording worked out between plays; each way the table changes between
// two draws (a loaded file, the editor, the defaults, a reset, a whole row or the defaults
// row assigned) must be told from the next draw on, in every category it touched.
TEST(PhraseDraw, EveryWayTheTableChangesIsToldFromTheNextDraw) {
  ASSERT_TRUE(MakeFolder("C:\\.gridvane"));
  const struct {
    const char* what;
    std::function<void()> change;
    int category;
    std::string told;
  } steps[] = {
      {"a loaded file", [] {
         test::WriteHostFile(kPhraseHostFile, PhraseFile(4000, {{PhraseRecordNumber(7, 2), "a loaded throw"},
                                                                 {PhraseRecordNumber(200, 2), "a loaded knee"}}));
         LoadPlayByPlayPhrases();
       }, 200, "a loaded knee"},
      {"the editor", [] {
         ChoosePhraseCategory(6);  // the seventh line: category 7
         PhraseTextChanged(2, "an edited throw   ");
       }, 7, "an edited throw"},
      {"a whole row assigned", [] {
         PhraseRow row = Phrases.PhraseTable[2];
         row[9] = "a row of its own";
         Phrases.PhraseTable[2] = row;
       }, 9, "a row of its own"},
      {"the defaults row assigned", [] {
         PhraseRow names = Phrases.PhraseCategoryNames;
         names[9] = "a new default";
         Phrases.PhraseCategoryNames = names;
         Phrases.PhraseTable[2][9] = "  ";
       }, 9, "a new default"},
      {"the defaults", [] { SetDefaultPlayByPlayPhrases(); }, 7, "bad throw"},
      {"an edit before a reset", [] { Phrases.PhraseTable[2][5] = "left from before"; }, 5, "left from before"},
      {"a reset of the program", [] { ResetProgramState(); }, 5, "with the tackle"},
  };
  for (const auto& step : steps) {
    step.change();
    for (int round = 0; round < 2; ++round) {
      test::ScriptedDiceScope dice;
      ScriptVariantTwoEverywhere(dice);
      DrawPlayPhrases();
      EXPECT_EQ(Phrase(step.category), step.told) << step.what << " round " << round;
    }
  }
}

// Reading the table (the editor's lists, the file's bytes) leaves the draws' wordings as they
// were, and a copy of the phrase state keeps the texts its choices told when it was made.
TEST(PhraseDraw, ReadingTheTableOrCopyingTheStateChangesNoToldWording) {
  Phrases.PhraseTable[2][3] = "finally dragged down by";
  SearchPhrases("dragged");
  (void)PhraseFileBytes();
  test::ScriptedDiceScope dice;
  ScriptVariantTwoEverywhere(dice);
  DrawPlayPhrases();
  const PhraseState copy = Phrases;
  EXPECT_EQ(copy.PlayPhraseChoice[3].Text(), "finally dragged down by");
  for (int round = 0; round < 2; ++round) {
    test::ScriptedDiceScope again;
    for (int c = 1; c <= PhraseCategoryCount; ++c) again->ExpectRoll(100, 1);
    DrawPlayPhrases();
  }
  EXPECT_EQ(Phrase(3), "finally tackled by");
  EXPECT_EQ(copy.PlayPhraseChoice[3].Text(), "finally dragged down by");
  Phrases = copy;
  EXPECT_EQ(Phrase(3), "finally dragged down by");
}

// On a wet field category 4 tells category 122's wording, and a retired wording there is
// still replaced: the swaps come before the retired wordings, as they always have.
TEST(PhraseDraw, ARetiredWordingSwappedInOnAWetFieldIsStillReplaced) {
  Game.FootingModifier = -1;
  Phrases.PhraseTable[1][122] = "he ran into the official";
  test::ScriptedDiceScope dice;
  for (int c = 1; c <= PhraseCategoryCount; ++c) dice->ExpectRoll(100, 1);
  dice->ExpectRoll(5, 1);
  DrawPlayPhrases();
  EXPECT_EQ(Phrase(4), "he slipped and fell");
  EXPECT_EQ(Phrase(122), "he ran into the official");
}

// The program's own generator and any other source of the same draws tell every play alike
// and leave the draws after the play where they were: the draw takes the same rolls, in the
// same order, however it reaches them.
TEST(PhraseDraw, TheProgramsGeneratorAndAnyOtherSourceDrawAlike) {
  for (int c = 1; c <= PhraseCategoryCount; ++c) {
    for (int v = 1; v <= PhraseVariantCount; ++v) Phrases.PhraseTable[v][c] = "category " + std::to_string(c) + " var" + std::to_string(v);
  }
  // Every play's choices, then the next roll and uniform after each play.
  const auto playMany = [](int footing) {
    Game.FootingModifier = footing;
    std::vector<std::string> told;
    for (int play = 0; play < 25; ++play) {
      DrawPlayPhrases();
      for (int c = 1; c <= PhraseCategoryCount; ++c) told.push_back(Phrase(c));
      told.push_back(std::to_string(RandomRoll(1000)) + " " + std::to_string(Rnd()));
    }
    return told;
  };
  for (const uint64_t seed : {1ULL, 20260601ULL, 0xDEADBEEFULL}) {
    for (const int footing : {0, -2}) {
      SeedRandom(seed);
      const std::vector<std::string> program = playMany(footing);
      std::vector<std::string> other;
      {
        DrawFromSourceScope source(std::make_shared<GeneratorDice>(seed));
        other = playMany(footing);
      }
      ASSERT_EQ(program.size(), other.size());
      for (std::size_t i = 0; i < program.size(); ++i) ASSERT_EQ(program[i], other[i]) << seed << " " << footing << " at " << i;
    }
  }
}

// Whatever reached the phrase state (a loaded file, the editor, a text or a whole row assigned,
// a draw's choices), a reset leaves it equal to a new state, texts and marks alike, and a second
// reset changes nothing; the next draw tells the new table's wordings.
TEST(PhraseReset, AResetLeavesTheStateAsANewOne) {
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"nothing", [] {}},
      {"a loaded file", [] {
         test::WriteHostFile(kPhraseHostFile, PhraseFile(4000, {{PhraseRecordNumber(1, 2), "a loaded first"},
                                                                 {PhraseRecordNumber(200, 20), "a loaded last"}}));
         LoadPlayByPlayPhrases();
       }},
      {"the editor", [] {
         ChoosePhraseCategory(6);
         PhraseTextChanged(2, "an edited throw");
       }},
      {"texts at the first and last places", [] {
         Phrases.PhraseCategoryNames[1] = "a new first default";
         Phrases.PhraseCategoryNames[200] = "";
         Phrases.PhraseTable[1][1] = "x";
         Phrases.PhraseTable[20][200] = Phrases.PhraseTable[20][200] + " and more";
         Phrases.PhraseTable[10][100].clear();
       }},
      {"a whole row and a whole table assigned", [] {
         PhraseRow row = Phrases.PhraseTable[3];
         row[50] = "a row of its own";
         Phrases.PhraseTable[3] = row;
         PhraseState other;
         other.PhraseTable[4][4] = "from another table";
         Phrases = other;
       }},
      {"a draw and a choice of its own", [] {
         Phrases.PhraseTable[2][3] = "finally dragged down by";
         test::ScriptedDiceScope dice;
         ScriptVariantTwoEverywhere(dice);
         DrawPlayPhrases();
         Phrases.PlayPhraseChoice[7] = "a choice of its own";
       }},
  };
  const auto fresh = std::make_unique<PhraseState>();
  for (const auto& change : changes) {
    change.change();
    for (int reset = 1; reset <= 2; ++reset) {
      ResetProgramState();
      const PhraseState& p = Phrases;
      EXPECT_TRUE(p.PhraseCategoryNames == fresh->PhraseCategoryNames) << change.what << " reset " << reset;
      for (int v = 1; v <= PhraseVariantCount; ++v)
        EXPECT_TRUE(p.PhraseTable[v] == fresh->PhraseTable[v]) << change.what << " variant " << v << " reset " << reset;
      for (int c = 1; c <= PhraseCategoryCount; ++c) {
        EXPECT_EQ(p.PlayPhraseChoice[c].Text(), fresh->PlayPhraseChoice[c].Text()) << change.what << " choice " << c;
        EXPECT_TRUE(p.PhraseCategoryNames.Marked(c)) << change.what << " default " << c;
        for (int v = 1; v <= PhraseVariantCount; ++v)
          ASSERT_TRUE(p.PhraseTable[v].Marked(c)) << change.what << " variant " << v << " category " << c;
      }
    }
    test::ScriptedDiceScope dice;
    ScriptVariantTwoEverywhere(dice);
    DrawPlayPhrases();
    EXPECT_EQ(Phrase(3), "finally tackled by") << change.what;
    EXPECT_EQ(Phrase(7), fresh->PhraseTable[2][7]) << change.what;
  }
}

}  // namespace
}  // namespace gv

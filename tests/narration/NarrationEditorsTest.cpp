// The logic of the three narration editors: the sound table's slots, variants and file; the
// narrator translations; the phrase table's categories, search and phrase files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "narration/GameSounds.h"
#include "narration/PhraseEditor.h"
#include "narration/PhraseTable.h"
#include "narration/SoundEditor.h"
#include "narration/Speech.h"
#include "narration/TranslationEditor.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// ---- The sound editor ----

class SoundEditing : public ::testing::Test {
 protected:
  // Folders are made from the top down, each parent before its child. The default sounds are
  // loaded last, so each test starts from a filled table.
  void SetUp() override {
    Folders.DataDrive = "C:";
    Folders.SoundFolder = "C:\\tolvenmark-data\\football\\sounds\\";
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    MakeFolder(Folders.SoundFolder);
    DefaultSounds();
  }
};

// The quiet cheer is offered in the list but bound to no slot, so choosing it leaves the earlier
// slot 6 selected. Slots are not list positions either: the nineteenth and last caption selects
// slot 27.
TEST_F(SoundEditing, TheListOffersNineteenCaptionsAndAnUnboundCaptionKeepsTheSlot) {
  const std::vector<std::string>& captions = SoundEffectCaptions();
  ASSERT_EQ(captions.size(), 19u);
  EXPECT_EQ(captions.front(), "Crowd - Background");
  EXPECT_EQ(captions[4], "Crowd - Quiet Cheer");
  EXPECT_EQ(captions.back(), "Referee Whistle");
  EXPECT_EQ(SoundEditor.EditorSoundSlot, 0);
  ChooseSoundEffect("Crowd - Boo");
  EXPECT_EQ(SoundEditor.EditorSoundSlot, 6);
  ChooseSoundEffect("Crowd - Quiet Cheer");
  EXPECT_EQ(SoundEditor.EditorSoundSlot, 6);
  // Table names are padded to a fixed width, so they are trimmed before they are compared with the
  // text shown.
  EXPECT_EQ(SoundEditor.VariantShown[0], Trim(SoundTable.Name(6, 0)));
  // The rally captions the list leaves out still select their slots.
  EXPECT_EQ(SoundSlotOfCaption("Crowd - Rally Sounds-2"), 8);
  EXPECT_EQ(SoundSlotOfCaption("Referee Whistle"), 27);
}

TEST_F(SoundEditing, TheFileListsTakeSoundFilesOfAnyCaseAndTheShortListOnlyShortNames) {
  const std::string longName = std::string(37, 'a') + ".wav";  // 41 characters
  for (const std::string& name : {std::string("Cheer.MP3"), std::string("boo.wav"), std::string("notes.txt"),
                                  std::string("crowd.WAVE"), longName})
    test::WriteHostFile("tolvenmark-data/football/sounds/" + name, "x");
  ActivateSoundEditor();
  // Sorting ignores case: in plain byte order the capital C of Cheer.MP3 would put it before
  // boo.wav. The 41-character name is left out here but offered in the variant list below, where
  // choosing it would be refused.
  EXPECT_EQ(SoundEditor.SoundListItems, (std::vector<std::string>{SoundListDashes, "boo.wav", "Cheer.MP3", "crowd.WAVE"}));
  EXPECT_EQ(SoundEditor.VariantItems,
            (std::vector<std::string>{SoundListDashes, longName, "boo.wav", "Cheer.MP3", "crowd.WAVE"}));
}

// The limit is inclusive: 36 letters plus ".wav" make exactly 40 and are stored, while one more
// letter makes 41 and leaves the old name in place with a message.
TEST_F(SoundEditing, AVariantTakesANameOfFortyCharactersTheDashesOrNothingLonger) {
  ChooseSoundEffect("Tackle");
  const std::string forty = std::string(36, 'b') + ".wav";
  ChooseSoundVariant(3, forty);
  EXPECT_EQ(SoundTable.Name(20, 3), forty);
  ChooseSoundVariant(4, SoundListDashes);
  // The dashes entry is stored as a full field of 40 dashes, not as an empty name.
  EXPECT_EQ(SoundTable.Name(20, 4), std::string(40, '-'));
  const std::string before = SoundTable.Name(20, 5);
  ChooseSoundVariant(5, "c" + forty);
  EXPECT_EQ(SoundTable.Name(20, 5), before);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Sound files must be 40 characters or less!");
}

// Answers are queued before the call that asks for them. With No the edited name must survive;
// with Yes it must be gone.
TEST_F(SoundEditing, RestoringTheDefaultsAsksFirst) {
  SoundTable.Name(1, 0) = "mine.wav";
  test::Messages().answers.push_back(MsgAnswer::No);
  RestoreDefaultSounds();
  EXPECT_EQ(SoundTable.Name(1, 0), "mine.wav");
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RestoreDefaultSounds();
  EXPECT_NE(SoundTable.Name(1, 0), "mine.wav");
  EXPECT_EQ(test::Messages().log[0].text, "Restore Default Sounds?");
  EXPECT_EQ(test::Messages().log[0].title, "Restore Default Sounds?");
}

TEST_F(SoundEditing, SaveWritesTheWholeTableAsRecordOneOfTheYearsSoundFile) {
  ChooseSoundEffect("Crowd - Boo");
  ChooseSoundVariant(2, "my boo.wav");
  ASSERT_TRUE(SaveSoundTable());
  // Compared in upper case, so the spelling of the path's letters does not matter.
  EXPECT_EQ(UCase(SoundTableFilePath()), UCase("C:\\tolvenmark-data\\football\\FootballSounds2026.dat"));
  const auto bytes = ReadFileBytes(SoundTableFilePath());
  ASSERT_TRUE(bytes.has_value());
  ASSERT_EQ(bytes->size(), 30000u);
  // One byte comes before the names. Names are 40 bytes each, with the slot running fastest over
  // 71 slots per variant, so slot 6 of variant 2 is name 6 + 142 = 148 and starts at byte 1 + 5920
  // = 5921. Changing the order of the indexes would make existing files unreadable.
  const std::size_t at = 1 + 40 * (6 + 71 * 2);
  EXPECT_EQ(bytes->substr(at, 40), "my boo.wav" + std::string(30, ' '));
  // Read back, the table is the one saved.
  SoundTable = SoundFileRecord{};
  SoundFileRecord back;
  DecodeRecord(reinterpret_cast<const uint8_t*>(bytes->data()), back);
  EXPECT_EQ(Trim(back.Name(6, 2)), "my boo.wav");
}

TEST_F(SoundEditing, ASaveThatCannotWriteNamesTheFile) {
  MakeFolder(SoundTableFilePath());  // a folder where the file should be
  EXPECT_FALSE(SaveSoundTable());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  // The search text omits the first letter, so its case is left open.
  EXPECT_NE(test::Messages().log[0].text.find("ootballSounds2026.dat"), std::string::npos);
}

// The sound window's Save on a data folder whose disk fills at each of the save's writes in turn,
// the table's file not written yet: the file holds the whole table and nothing is said; or there
// is no part of it and one message says which file and why.
TEST_F(SoundEditing, ASaveOnADiskFilledAtAnyWriteWritesTheWholeTableOrNothingAndSaysWhy) {
  // Disk syncing is off while the save is repeated for each fill point, and the end of the test
  // turns it on again for the tests that follow.
  SetDiskSync(false);
  const std::string path = SoundTableFilePath();
  const std::filesystem::path folder = MapPath(path.substr(0, path.find_last_of('\\'))).value();
  const std::filesystem::path file = MapPath(path).value();
  ASSERT_FALSE(std::filesystem::exists(file));
  // Written before the small disk is mounted, so that the sound file belongs to the starting state
  // which each run is put back to.
  ASSERT_TRUE(WriteFileBytes(Folders.SoundFolder + "my boo.wav", std::string(4096, 'w')));
  const std::filesystem::path pristine = test::DriveC() / "data-before-the-sounds";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, folder, pristine)) << "the small disk cannot be made: " << disk.problem;
  // The edit is made once, before the child runs; each run then does nothing but save.
  ChooseSoundEffect("Crowd - Boo");
  ChooseSoundVariant(2, "my boo.wav");
  const auto save = [] { (void)SaveSoundTable(); };
  // The whole folder is recorded and not just the table's file, so a leftover temporary file would
  // count as a difference as well.
  const test::HostTree before = test::ReadHostTree(folder);

  // A first run with enough room gives the reference: the folder after a complete save. The runs
  // on the filled disk must match either this state or the one before.
  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  const test::ChildTold whole = test::RunInChildTelling(save);
  ASSERT_TRUE(whole.finished);
  ASSERT_EQ(whole.messages, 0) << whole.told;
  const test::HostTree after = test::ReadHostTree(folder);
  ASSERT_EQ(test::ReadWholeHostFile(file).size(), 30000u);

  int stopped = 0;
  test::WalkFillPoints(disk, pristine, save, 1, [&](const test::FilledRun& run) {
    const std::string& when = run.when;
    const test::ChildTold& o = run.told;
    const test::HostTree left = test::ReadHostTree(folder);
    // Silence means success, so a run without a message must have left the complete result. A run
    // with a message must have left the folder untouched.
    if (o.messages == 0) {
      EXPECT_TRUE(left == after) << when << ": the table's file is not whole, and the user was not told";
    } else {
      ++stopped;
      EXPECT_EQ(o.messages, 1) << when << ":\n" << o.told;
      EXPECT_NE(o.told.find("ootballSounds2026.dat (no space is left on the disk)"), std::string::npos)
          << when << ": not said which file and why\n" << o.told;
      EXPECT_NE(o.told.find("The file is as it was."), std::string::npos) << when << ":\n" << o.told;
      EXPECT_TRUE(left == before) << when << ": the data folder is not as it was";
    }
  });
  // Without at least one failed save the loop would have checked only successes and proved nothing
  // about a full disk.
  EXPECT_GE(stopped, 1);
  SetDiskSync(true);
}

// ---- The translation editor ----

class TranslationEditing : public ::testing::Test {
 protected:
  // Words and pronunciations are parallel lists with a separate count, so the three must be set
  // together. They are filled in memory only; no translation file exists yet.
  void SetUp() override {
    Folders.SoundFolder = "C:\\tolvenmark-data\\football\\sounds\\";
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    MakeFolder(Folders.SoundFolder);
    HeadlessSpeech()->voices = {"Narrator"};
    ProgramSettings.NarratorVolume = 10;
    Speech.TranslationWords = {"Moreau", "Nguyen"};
    Speech.TranslationPronunciations = {"more oh", "win"};
    Speech.TranslationCount = 2;
    ActivateTranslationEditor();
  }
};

// The lookup ignores case and surrounding spaces. Showing a stored entry is not an edit, so Save
// stays disabled, and a word that is not stored empties the pronunciation left by the one before.
TEST_F(TranslationEditing, AStoredWordFillsItsPronunciationAtOnce) {
  TranslationNameChanged(" moreau ");
  EXPECT_EQ(TranslationEditor.TranslationText, "more oh");
  EXPECT_TRUE(TranslationEditor.TestCurrentEnabled);
  EXPECT_FALSE(TranslationEditor.SaveEnabled);
  TranslationNameChanged("Smith");
  EXPECT_EQ(TranslationEditor.TranslationText, "");
}

TEST_F(TranslationEditing, SavingANewWordAppendsAnEntryAndRewritesTheFile) {
  TranslationNameChanged("Szczepanski");
  TranslationTextChanged("zeh pan ski, jr");
  EXPECT_TRUE(TranslationEditor.SaveEnabled);
  SaveTranslation();
  EXPECT_EQ(Speech.TranslationCount, 3);
  EXPECT_EQ(Speech.TranslationWords.back(), "Szczepanski");
  EXPECT_EQ(Speech.TranslationPronunciations.back(), "zeh pan ski, jr");  // the comma survives the file
  // The file is written by the save itself, not later when the window closes.
  const auto file = ReadFileBytes(NarratorTranslationPath());
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(file->find("Szczepanski"), std::string::npos);
  EXPECT_EQ(TranslationEditor.SaveLabel, "'Szczepanski' - 'zeh pan ski, jr' Saved!");
  // The boxes are cleared after a save and Save is disabled again, ready for the next word.
  EXPECT_EQ(TranslationEditor.NameText, "");
  EXPECT_FALSE(TranslationEditor.SaveEnabled);
}

// A new word saved on a sound folder whose disk fills at each of the save's writes in turn: the
// file holds it and nothing is said; or the file is as it was, the word is not kept, and one
// message says which file and why, never "Saved!".
TEST_F(TranslationEditing, ASaveOnADiskFilledAtAnyWriteKeepsTheWordOrTheFileAsItWasAndSaysWhy) {
  SetDiskSync(false);
  // This test needs a real file to fall back to. Loading it replaces the two words that SetUp put
  // in memory, so the count stays 2 and does not grow to 4.
  ASSERT_TRUE(WriteFileBytes(NarratorTranslationPath(), "Moreau,more oh\r\nNguyen,win\r\n"));
  LoadNarratorTranslations();
  ASSERT_EQ(Speech.TranslationCount, 2);
  const std::filesystem::path folder = MapPath(Folders.SoundFolder).value();
  const std::filesystem::path file = MapPath(NarratorTranslationPath()).value();
  const std::filesystem::path pristine = test::DriveC() / "sounds-before-the-word";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, folder, pristine)) << "the small disk cannot be made: " << disk.problem;
  const std::string before = test::ReadWholeHostFile(file);
  ASSERT_FALSE(before.empty());
  // The typing is part of the action because each run is a separate child process: its word list
  // is not visible here, and the closing message reports it instead.
  const auto save = [] {
    TranslationNameChanged("Szczepanski");
    TranslationTextChanged("zeh pan ski");
    SaveTranslation();
    // What the window shows after the save is told too, to be read here.
    ShowMessage(TranslationEditor.SaveLabel + " / " + std::to_string(Speech.TranslationCount) + " words", "Shown");
  };

  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  const test::ChildTold whole = test::RunInChildTelling(save);
  ASSERT_TRUE(whole.finished);
  // The exact text fixes what success looks like: one message, the Saved label and three words.
  ASSERT_EQ(whole.told, "'Szczepanski' - 'zeh pan ski' Saved! / 3 words\n");
  const std::string after = test::ReadWholeHostFile(file);
  ASSERT_NE(after.find("Szczepanski"), std::string::npos);

  int stopped = 0;
  test::WalkFillPoints(disk, pristine, save, 1, [&](const test::FilledRun& run) {
    const std::string& when = run.when;
    const test::ChildTold& o = run.told;
    const std::string left = test::ReadWholeHostFile(file);
    // The closing message is always sent, so one message means that the save itself reported
    // nothing, and two mean that it reported a failure.
    if (o.messages == 1) {
      EXPECT_EQ(left, after) << when << ": said to be saved, but the file does not hold the word\n" << o.told;
    } else {
      ++stopped;
      EXPECT_EQ(o.messages, 2) << when << ":\n" << o.told;
      EXPECT_NE(o.told.find(std::string(NarratorTranslationFile) + " could not be written (no space is left on the disk)"),
                std::string::npos)
          << when << ": not said which file and why\n" << o.told;
      EXPECT_NE(o.told.find("the file is as it was"), std::string::npos) << when << ":\n" << o.told;
      EXPECT_EQ(o.told.find("Saved!"), std::string::npos) << when << ":\n" << o.told;
      // After a failed save the count must be back at 2, so that memory and file still agree.
      EXPECT_NE(o.told.find(" / 2 words"), std::string::npos) << when << ": the window keeps a word not saved\n" << o.told;
      EXPECT_EQ(left, before) << when << ": the file is not as it was";
    }
  });
  EXPECT_GE(stopped, 1);
  SetDiskSync(true);
}

// The stored word is matched regardless of case and trailing space, so its entry at index 1 gets
// the new pronunciation and no third entry is added.
TEST_F(TranslationEditing, SavingAWordInAnotherCaseUpdatesItsEntry) {
  TranslationNameChanged("NGUYEN ");
  TranslationTextChanged("nwin");
  SaveTranslation();
  EXPECT_EQ(Speech.TranslationCount, 2);
  EXPECT_EQ(Speech.TranslationPronunciations[1], "nwin");
}

TEST_F(TranslationEditing, ABlankBoxOnlyBeeps) {
  TranslationNameChanged("Moreau");
  TranslationTextChanged("   ");
  SaveTranslation();
  TestTranslation();
  // One beep from the save and one from the test of the typed text. Spaces alone count as blank,
  // and no file may be created.
  EXPECT_EQ(HeadlessSound()->beeps, 2);
  EXPECT_FALSE(FileExists(NarratorTranslationPath()));
  // Testing the current pronunciation speaks even though the typed box is blank, since it does not
  // depend on that text.
  TestCurrentPronunciation();
  ASSERT_FALSE(HeadlessSpeech()->spoken.empty());
}

// ---- The phrase editor ----

class PhraseEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
  }
};

// A list row is the category number, a space and the wording padded to 30, so the row of category
// 1 is 2 + 30 = 32 long.
TEST_F(PhraseEditing, TheListHoldsCategoriesOneTo191AndAClickShowsTheWordings) {
  ActivatePhraseEditor();
  ASSERT_EQ(PhraseEditor.CategoryLines.size(), 191u);
  EXPECT_EQ(PhraseEditor.CategoryLines[0].substr(0, 12), "1 tackled by");
  EXPECT_EQ(PhraseEditor.CategoryLines[0].size(), 32u);
  EXPECT_EQ(PhraseEditor.FrameCaption, "'tackled by'");
  Phrases.PhraseTable[3][7] = "a wobbly one";
  // The click passes a row index counted from 0, so row 6 is category 7. The table is indexed by
  // variant first and category second, and the frame shows variant 1.
  ChoosePhraseCategory(6);
  EXPECT_EQ(PhraseEditor.CurrentPhraseCategory, 7);
  EXPECT_EQ(PhraseEditor.VariantText[3], "a wobbly one");
  EXPECT_EQ(PhraseEditor.FrameCaption, "'" + Phrases.PhraseTable[1][7] + "'");
}

// Showing a category also edits it: a retired wording is overwritten in the table itself, not just
// on screen. The match is exact, so a capital letter is enough to keep the text, and the
// replacement differs by category.
TEST_F(PhraseEditing, ARetiredWordingIsReplacedInTheTableWhenShown) {
  PhraseEditor.CurrentPhraseCategory = 116;
  Phrases.PhraseTable[4][116] = "but he stubbed it";
  Phrases.PhraseTable[5][116] = "but he shanked it badly";
  Phrases.PhraseTable[6][116] = "But he stubbed it";  // case counts
  DISPLAYpbp();
  EXPECT_EQ(Phrases.PhraseTable[4][116], "but wide left");
  EXPECT_EQ(Phrases.PhraseTable[5][116], "but wide left");
  EXPECT_EQ(Phrases.PhraseTable[6][116], "But he stubbed it");
  EXPECT_EQ(PhraseEditor.VariantText[4], "but wide left");
  PhraseEditor.CurrentPhraseCategory = 47;
  Phrases.PhraseTable[2][47] = "got rushers everywhere today";
  DISPLAYpbp();
  EXPECT_EQ(Phrases.PhraseTable[2][47], "all kinds of pressure");
}

// The stored text is limited to the 30 characters of a field, and trailing spaces are dropped.
TEST_F(PhraseEditing, ATypedWordingIsStoredCutToThirtyCharacters) {
  PhraseEditor.CurrentPhraseCategory = 12;
  PhraseTextChanged(2, std::string(35, 'z'));
  EXPECT_EQ(Phrases.PhraseTable[2][12], std::string(30, 'z'));
  PhraseTextChanged(3, "trailing   ");
  EXPECT_EQ(Phrases.PhraseTable[3][12], "trailing");
}

// Variant 10 is searched and variant 11 is not, so "zebra eleven" stays out. Category 195 is found
// although the editor's own list ends at 191. Case and outer spaces are ignored, and numbers are
// padded to three places here.
TEST_F(PhraseEditing, TheSearchLooksAtVariantsOneToTenOfAllTwoHundredCategories) {
  Phrases.PhraseTable[10][195] = "a Zebra crossing";
  Phrases.PhraseTable[11][5] = "zebra eleven";
  Phrases.PhraseTable[1][3] = "ZEBRA";
  SearchPhrases("  zebra ");
  EXPECT_EQ(PhraseEditor.SearchLines,
            (std::vector<std::string>{"  3 ZEBRA" + std::string(25, ' '), "195 a Zebra crossing" + std::string(14, ' ')}));
  SearchPhrases("");
  // An empty search matches each entry it looks at: 10 variants times 200 categories.
  EXPECT_EQ(PhraseEditor.SearchLines.size(), 2000u);
}

// The typed name is trimmed and given the .FBp ending. The new file must also show up in the list
// of phrase files at once.
TEST_F(PhraseEditing, SaveAsWritesTheNamedFileAndMakesItTheOneInUse) {
  ActivatePhraseEditor();
  PhraseEditor.SaveAsText = " MyPbp ";
  ASSERT_TRUE(SavePhrasesAs());
  EXPECT_EQ(ProgramSettings.PlayByPlayFileName, "MyPbp.FBp");
  EXPECT_EQ(FileLength("C:\\.gridvane\\MyPbp.FBp"), 120000);
  EXPECT_NE(std::find(PhraseEditor.PhraseFiles.begin(), PhraseEditor.PhraseFiles.end(), "MyPbp.FBp"),
            PhraseEditor.PhraseFiles.end());
}

TEST_F(PhraseEditing, SaveAsRefusesANameThatLeavesTheProgramFolder) {
  ProgramSettings.PlayByPlayFileName = "FBpbp.FBp";
  // A parent path, an absolute path, a forward slash and an empty name. Each is refused with one
  // message, hence the four counted below, and the file in use stays the same.
  for (const char* name : {"..\\evil", "C:\\elsewhere", "sub/dir", ""}) {
    PhraseEditor.SaveAsText = name;
    EXPECT_FALSE(SavePhrasesAs()) << name;
  }
  EXPECT_EQ(ProgramSettings.PlayByPlayFileName, "FBpbp.FBp");
  EXPECT_EQ(test::Messages().log.size(), 4u);
}

// The order on Yes matters: the edited table goes to the old file before the name changes and the
// new file is loaded. The other way round, the edit would be lost or land in the wrong file.
TEST_F(PhraseEditing, ChangingThePhraseFileWritesOnlyOnYes) {
  ActivatePhraseEditor();
  Phrases.PhraseTable[2][9] = "an edit";
  test::Messages().answers.push_back(MsgAnswer::No);
  ChoosePhraseFile("Other.FBp");
  // No must leave everything alone: nothing is written and the setting stays blank.
  EXPECT_FALSE(FileExists(PhraseFilePath()));
  EXPECT_EQ(Trim(ProgramSettings.PlayByPlayFileName), "");
  EXPECT_EQ(test::Messages().log.back().text, "Change play-by-play file to Other.FBp?");

  test::Messages().answers.push_back(MsgAnswer::Yes);
  ChoosePhraseFile("Other.FBp");
  // The setting was still blank at this point, and a blank name stands for FBpbp.FBp.
  EXPECT_EQ(FileLength("C:\\.gridvane\\FBpbp.FBp"), 120000);  // the table written to the old file first
  EXPECT_EQ(ProgramSettings.PlayByPlayFileName, "Other.FBp");
  EXPECT_EQ(Phrases.PhraseTable[2][9], DefaultPhraseText(9));  // the new file (missing): defaults
}

}  // namespace
}  // namespace gv

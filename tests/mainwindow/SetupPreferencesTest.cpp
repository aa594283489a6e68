/*
 * Tests the preferences window as three layers: the controls in GameSetup.Preferences, the
 * ProgramSettings record and the settings file. Loading fills the controls from the record,
 * SaveSettings copies them back, and SaveProgramSettings writes the file. Some controls also
 * change the record at once, so cancelling relies on reading the file again. Tests that alter the
 * record directly clear the controls and load them anew to see the effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/ProgramSettings.h"
#include "engine/GameSetupState.h"
#include "mainwindow/SetupPreferences.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;
constexpr const char* kSettings = ".gridvane/FbSetup2026.dat";

class SetupPreferencesTest : public ::testing::Test {
 protected:
  // The order matters: the folder has to exist before the settings are initialised, and the
  // controls are loaded from the record this produces.
  void SetUp() override {
    fs::create_directories(test::DriveC() / ".gridvane");
    InitializeProgramSettings();
    LoadPreferenceControls();
  }
  static std::string File() { return test::ReadHostFile(kSettings); }
  // Goes through uint8_t because char may be signed, in which case a stored 255 would read as -1.
  static int At(const std::string& b, int offset) { return static_cast<uint8_t>(b.at(static_cast<std::size_t>(offset))); }
};

// Checks the ends of each list and the places where the wording changes. Pauses count in halves or
// tenths, with no leading zero and no decimals on whole numbers: half-second entry 18 is "9 Sec".
// Play clocks start at 5, so entry 15 is "20 seconds". The fatigue list runs downwards, 101 minus
// the entry: entry 1 is 100 and entry 100 is 1.
TEST(PreferenceLists, NumberedEntriesReadAsTheListsShowThem) {
  struct Case {
    std::vector<std::string> entries;
    std::size_t size;
    std::size_t index;
    const char* text;
  } cases[] = {
      {HalfSecondPauseEntries(), 19, 0, "None"},          {HalfSecondPauseEntries(), 19, 1, ".5 Sec"},
      {HalfSecondPauseEntries(), 19, 2, "1 Sec"},         {HalfSecondPauseEntries(), 19, 18, "9 Sec"},
      {PlayClockEntries(), 176, 0, "5 seconds"},          {PlayClockEntries(), 176, 15, "20 seconds"},
      {PlayClockEntries(), 176, 175, "180 seconds"},      {FieldGoalRangeEntries(), 17, 1, "1 Minute"},
      {FieldGoalRangeEntries(), 17, 2, "2 Minutes"},      {FieldGoalRangeEntries(), 17, 16, "Always"},
      {FatigueChartEntries(), 101, 1, "Player Below 100"}, {FatigueChartEntries(), 101, 100, "Player Below 1"},
      {ExpandedVideoPauseEntries(), 21, 1, "Pause .1 seconds"}, {ExpandedVideoPauseEntries(), 21, 10, "Pause 1 second"},
      {ExpandedVideoPauseEntries(), 21, 11, "Pause 1.1 seconds"}, {ExpandedVideoPauseEntries(), 21, 20, "Pause 2 seconds"},
      {PopUpPauseEntries(), 11, 1, "Pause .5 seconds"},   {PopUpPauseEntries(), 11, 2, "Pause 1 second"},
      {PopUpPauseEntries(), 11, 3, "Pause 1.5 seconds"},  {PopUpPauseEntries(), 11, 10, "Pause 5 seconds"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.entries.size(), c.size) << c.text;
    EXPECT_EQ(c.entries[c.index], c.text);
  }
}

// Every row of the table writes the byte its offset names, so a field mixed up with its
// neighbour is caught.
TEST(PreferenceTable, EachControlWritesTheFieldAtItsOffset) {
  std::set<std::string> names;
  for (const PreferenceRow& row : PreferenceTable()) {
    EXPECT_TRUE(names.insert(row.Control).second) << "twice: " << row.Control;
    // Rows without a setter have nothing to write, and the layout is stored as ten characters of
    // text, not as a single byte.
    if (!row.Set || row.Control == "BoxScoreLayoutOption") continue;
    // A fresh record for each row, so that a 1 left by an earlier row cannot satisfy the check.
    ProgramSettings = ProgramSettingsRecord{};
    row.Set(1);
    const std::vector<uint8_t> bytes = EncodeRecord(ProgramSettings);
    EXPECT_EQ(bytes.at(static_cast<std::size_t>(row.Offset)), 1) << row.Control << " at " << row.Offset;
    EXPECT_EQ(row.Get(), 1) << row.Control;
  }
  // Without a lower bound on the number of rows, an empty table would pass the loop unnoticed.
  EXPECT_GT(names.size(), 110u);
}

TEST_F(SetupPreferencesTest, APlayClockListWritesAtOnceAndOkSavesIt) {
  ChangePreference("DefenseList", 15);  // "20 seconds"
  EXPECT_EQ(ProgramSettings.DefensePlayClock, 15);
  // Two steps are needed: the first brings the controls into the record, the second writes the
  // record to disk.
  SaveSettings();
  SaveProgramSettings();
  const std::string b = File();
  EXPECT_EQ(At(b, 47), 15);
  // The neighbouring byte must stay 0, which shows that the other play clock was not written.
  EXPECT_EQ(At(b, 48), 0);
}

TEST_F(SetupPreferencesTest, TheFieldGoalRangeListWritesAtOnceAndCancelLeavesTheFile) {
  const std::string before = File();
  ChangePreference("FieldGoalRangeZoneList(4)", 16);  // "Always"
  EXPECT_EQ(ProgramSettings.FieldGoalRangeZone[4], 16);
  EXPECT_EQ(File(), before);  // nothing written until "Ok"
  // Reading the settings again throws away the unsaved 16 and brings back 15.
  InitializeProgramSettings();  // the next activation reads the file again
  EXPECT_EQ(ProgramSettings.FieldGoalRangeZone[4], 15);
}

TEST_F(SetupPreferencesTest, ChosenPopUpsAreStoredAs255AndTheOthersAs0) {
  // All five entries start out chosen, so they are cleared before two are picked.
  for (int k = 0; k < 5; ++k) ChoosePopUpEntry(k, false);
  ChoosePopUpEntry(1, true);  // "Passer"
  ChoosePopUpEntry(3, true);  // "Defense"
  SaveSettings();
  SaveProgramSettings();
  const std::string b = File();
  const int expected[5] = {0, 255, 0, 255, 0};
  // Entry k lands in byte 1058 + k, so "Passer" (1) is byte 1059 and "Defense" (3) is byte 1061.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(At(b, 1058 + k), expected[k]) << k;
}

TEST_F(SetupPreferencesTest, TheInitialPopUpValueShowsEveryEntryChosen) {
  const auto& chosen = GameSetup.Preferences["PopUpList"].Chosen;
  ASSERT_EQ(chosen.size(), 5u);
  for (bool c : chosen) EXPECT_TRUE(c);
  SaveSettings();
  // The record counts these from 1, while ChoosePopUpEntry and the Chosen list count from 0.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(ProgramSettings.PopUpSelections[k], 255);
}

TEST_F(SetupPreferencesTest, TheBoxScoreLayoutIsStoredAndReopensAsChosen) {
  const struct {
    const char* option;
    const char* stored;
    int reopened;
  } cases[] = {{"Traditional", "TRADITIONA", 2}, {"Expanded", "EXPANDED2", 1}, {"Side-By-Side", "SIDEBYSIDE", 0}};
  // The field holds ten characters: "Traditional" loses its last letter and shorter names are
  // padded with blanks. Clearing the controls and initialising again makes the reopened value come
  // from the file, not from what was just chosen.
  for (const auto& c : cases) {
    ChooseBoxScoreLayout(c.option);
    SaveSettings();
    SaveProgramSettings();
    EXPECT_EQ(File().substr(180, 10), std::string(c.stored) + std::string(10 - std::string(c.stored).size(), ' '));
    GameSetup.Preferences.clear();
    InitializeProgramSettings();
    LoadPreferenceControls();
    EXPECT_EQ(PreferenceValue("BoxScoreLayoutOption"), c.reopened) << c.option;
  }
}

TEST_F(SetupPreferencesTest, AnUnknownLayoutOpensAsSideBySide) {
  // The stored word for the expanded layout is "EXPANDED2"; without the 2 it is not recognised.
  // Saving then replaces it with the side-by-side word, so the old text is lost.
  ProgramSettings.BoxScoreLayout = "EXPANDED";
  GameSetup.Preferences.clear();
  LoadPreferenceControls();
  EXPECT_EQ(PreferenceValue("BoxScoreLayoutOption"), 0);
  SaveSettings();
  EXPECT_EQ(ProgramSettings.BoxScoreLayout, "SIDEBYSIDE");
}

// Whichever box was ticked last wins and unticks the other. The music list can be used only while
// its own box is ticked.
TEST_F(SetupPreferencesTest, AnthemAndMusicAreNeverBothOn) {
  ChangePreference("AnthemsCheck", 1);
  ChangePreference("PregameCheck", 1);
  EXPECT_EQ(PreferenceValue("AnthemsCheck"), 0);
  EXPECT_TRUE(GameSetup.Preferences["PreGameList"].Enabled);
  ChangePreference("AnthemsCheck", 1);
  EXPECT_EQ(PreferenceValue("PregameCheck"), 0);
  EXPECT_FALSE(GameSetup.Preferences["PreGameList"].Enabled);
}

// With both stored as on there is no last click to decide, so loading has a fixed preference for
// each pair.
TEST_F(SetupPreferencesTest, StoredBothOnOpensWithTheMusicAndTheCommentsDuringVideo) {
  ProgramSettings.PlayNationalAnthem = 1;
  ProgramSettings.PregameMusicOn = 1;
  ProgramSettings.PostPlayComments = 1;
  ProgramSettings.CommentsDuringVideo = 1;
  GameSetup.Preferences.clear();
  LoadPreferenceControls();
  EXPECT_EQ(PreferenceValue("PregameCheck"), 1);
  EXPECT_EQ(PreferenceValue("AnthemsCheck"), 0);
  EXPECT_EQ(PreferenceValue("CommentsDuringVideoCheck"), 1);
  EXPECT_EQ(PreferenceValue("PostPlayCommentsCheck"), 0);
}

// The narrator volume governs both narrator boxes and the referee volume its own. Just reaching 0
// unticks them.
TEST_F(SetupPreferencesTest, SilencedVolumesUntickWhatTheyWouldSpeak) {
  ChangePreference("NarratorCheck", 1);
  ChangePreference("NarratorFullPbPCheck", 1);
  ChangePreference("RefereeAnnouncementsCheck", 1);
  ChangePreference("NarratorVolumnScroll", 1);
  EXPECT_EQ(PreferenceValue("NarratorCheck"), 1);  // a volume above 0 changes nothing
  ChangePreference("NarratorVolumnScroll", 0);
  ChangePreference("RefereeAnnouncementsScroll", 0);
  EXPECT_EQ(PreferenceValue("NarratorCheck"), 0);
  EXPECT_EQ(PreferenceValue("NarratorFullPbPCheck"), 0);
  EXPECT_EQ(PreferenceValue("RefereeAnnouncementsCheck"), 0);
}

TEST_F(SetupPreferencesTest, TheTwoFieldLayoutListsAlwaysAgree) {
  // Set beforehand to show that choosing a layout also turns the expanded field off.
  Game.ExpandedFieldShown = 1;
  ChangePreference("ScreenLayoutList(1)", 2);  // "Scrimmage"
  EXPECT_EQ(PreferenceValue("ScreenLayoutList(0)"), 2);
  EXPECT_EQ(ProgramSettings.FieldOrientation, 2);
  EXPECT_EQ(Game.ExpandedFieldShown, 0);
}

TEST_F(SetupPreferencesTest, AListWithNothingChosenKeepsItsField) {
  ProgramSettings.MeterDisplay = 33;
  // -1 stands for no selection. Saving must skip such a list, or the -1 would overwrite the stored
  // 33.
  GameSetup.Preferences["MeterDisplayList"].Value = -1;
  SaveSettings();
  EXPECT_EQ(ProgramSettings.MeterDisplay, 33);
}

TEST_F(SetupPreferencesTest, AnInternetClientKeepsTheHostsPlayClock) {
  Game.InternetClientActive = "Y";
  ProgramSettings.OffensePlayClock = 25;
  GameSetup.Preferences.clear();
  LoadPreferenceControls();
  EXPECT_FALSE(GameSetup.Preferences["OffenseList"].Enabled);
  // The control is set directly because ChangePreference would write a play clock to the record at
  // once. This way SaveSettings alone decides, and on a client it must leave both the clock and
  // the short play-by-play setting as they were.
  GameSetup.Preferences["OffenseList"].Value = 3;
  GameSetup.Preferences["ShortPBPCheck"].Value = 1;
  const int shortPbp = ProgramSettings.ShortPbp;
  SaveSettings();
  EXPECT_EQ(ProgramSettings.OffensePlayClock, 25);
  EXPECT_EQ(ProgramSettings.ShortPbp, shortPbp);
}

// Loading repairs values out of range: a frame delay of 150 opens as 10, and a check box stored as
// 2 opens unticked. Saving sets four bytes of the record to 0; two of them are filled with 9 first
// so that the zeros prove something.
TEST_F(SetupPreferencesTest, ActivationRepairsAndTheRetiredBytes) {
  ProgramSettings.VideoFrameDelay = 150;
  ProgramSettings.UsePlayClock = 2;
  GameSetup.Preferences.clear();
  LoadPreferenceControls();
  EXPECT_EQ(PreferenceValue("VideoScroll"), 10);
  EXPECT_EQ(PreferenceValue("PlayClockCheck"), 0);
  ProgramSettings.Byte(73) = 9;
  ProgramSettings.Byte(669) = 9;
  SaveSettings();
  const std::vector<uint8_t> b = EncodeRecord(ProgramSettings);
  for (int offset : {64, 73, 162, 669}) EXPECT_EQ(b.at(static_cast<std::size_t>(offset)), 0) << offset;
}

TEST_F(SetupPreferencesTest, TheScreenNameIsRedWhileItIsStillMyName) {
  // The comparison ignores case and surrounding blanks. Saving trims as well, so "  Coach " is
  // stored as "Coach".
  for (const char* name : {"MyName", "myname", "  MYNAME "}) {
    ChangePreferenceText("ScreenNameText", name);
    EXPECT_EQ(GameSetup.ScreenNameBackColor, "red") << name;
  }
  ChangePreferenceText("ScreenNameText", "  Coach ");
  EXPECT_EQ(GameSetup.ScreenNameBackColor, "white");
  SaveSettings();
  EXPECT_EQ(ProgramSettings.InternetScreenName, "Coach");
}

// The missing file is shown as the control's text but not added to its items. Saving keeps the
// name until another entry is chosen; entry 0 is "None", so entry 1 is the first file found.
TEST_F(SetupPreferencesTest, AMusicFileNoLongerThereStaysStored) {
  GameSetup.ListMusicFiles = [] { return std::vector<std::string>{"Fanfare.mp3"}; };
  ProgramSettings.PregameMusicFile = "Gone.wav";
  GameSetup.Preferences.clear();
  LoadPreferenceControls();
  EXPECT_EQ(GameSetup.Preferences["PreGameList"].Text, "Gone.wav");
  EXPECT_EQ(GameSetup.Preferences["PreGameList"].Items, (std::vector<std::string>{"None", "Fanfare.mp3"}));
  SaveSettings();
  EXPECT_EQ(ProgramSettings.PregameMusicFile, "Gone.wav");
  ChangePreference("PreGameList", 1);
  EXPECT_EQ(ProgramSettings.PregameMusicFile, "Fanfare.mp3");
}

TEST_F(SetupPreferencesTest, WithoutVoicesOkKeepsTheStoredVoice) {
  ProgramSettings.NarratorVoice = 0;
  GameSetup.Preferences.clear();
  LoadPreferenceControls();
  EXPECT_TRUE(GameSetup.Preferences["VoiceList"].Items.empty());
  SaveSettings();
  EXPECT_EQ(ProgramSettings.NarratorVoice, 0);
  // A stored voice past the installed ones falls back to the first.
  GameSetup.ListVoices = [] { return std::vector<std::string>{"Alice", "Bob"}; };
  // Voices count from 0, so with two installed 2 is one past the end. Loading corrects the record
  // itself, without a save.
  ProgramSettings.NarratorVoice = 2;
  LoadPreferenceControls();
  EXPECT_EQ(ProgramSettings.NarratorVoice, 0);
}

TEST_F(SetupPreferencesTest, TheColourDialogStoresAChosenColourAtOnce) {
  ProgramSettings.PbpBackColor = 0xFFFFFF;
  ChoosePbpColor(false);  // the default dialog is cancelled
  EXPECT_EQ(ProgramSettings.PbpBackColor, 0xFFFFFF);
  GameSetup.ChooseColor = [](int32_t start) { return std::optional<int32_t>(start == 0xFFFFFF ? 0x00FF00 : 1); };
  ChoosePbpColor(false);
  EXPECT_EQ(ProgramSettings.PbpBackColor, 0x00FF00);
}

}  // namespace
}  // namespace gv

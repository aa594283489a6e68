/*
 * Exercises the penalty part of the rules window, where values travel between the LeagueRules
 * record and the controls of RulesForm. The lists are filled first, the display functions select
 * entries from the record, and the store functions write the selections back. EncodeRecord then
 * shows which disk byte a value lands in. Both the record and the form are globals, and several
 * tests count on finding them fresh, for example a zero in a byte they never set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueRules.h"
#include "leaguetools/PenaltyOptions.h"
#include "leaguetools/RulesWindowState.h"
#include "platform/RecordCodec.h"

namespace gv {
namespace {

using Entries = std::vector<std::string>;

// The position in the list is the value kept in the record, so the order of the entries matters as
// much as their text.
TEST(PenaltyOptionLists, LoadAddsEveryEntryAndCaption) {
  LoadPenaltyOptionLists();
  const Entries expected[] = {
      {"10 yards", "15 yards"}, {"10 yards", "15 yards"}, {"10 yards", "15 yards"},
      {"N/A", "5 yards"},       {"10 yards", "15 yards"}, {"10 yards", "15 yards"},
      {"Spot Of Foul", "15 Yards"}, {"N/A", "5 yards", "15 yards", "5 or 15 yards"},
      {"N/A", "5 yards"},       {"N/A", "15 yards"},      {"N/A", "15 yards"},
      {"Spot or 20", "35", "40"}};
  for (int i = 0; i < PenaltyOptionCount; ++i) EXPECT_EQ(RulesForm.At("PenaltyOptionList", i).Items, expected[i]) << i;

  EXPECT_EQ(RulesForm.At("PenaltyLabel", 0).Caption, "Offense - Holding");
  EXPECT_EQ(RulesForm.At("PenaltyLabel", 10).Caption, "Excessive Celebration/Taunting");
  EXPECT_EQ(RulesForm.At("PenaltyLabel", 12).Caption, "Kick OB");
  // The labels skip number 11: the kick out of bounds list is number 11, but its caption is label
  // 12.
  EXPECT_FALSE(RulesForm.Has("PenaltyLabel", 11));
  EXPECT_EQ(RulesForm.At("PenaltySpecialSituationCheck", 2).Caption,
            "Defensive Personal Foul On Successful  FG - Option To Apply To Next Play Or On Kickoff");
  EXPECT_EQ(RulesForm.At("PenaltySpecialSituationCheck", 3).Caption,
            "Penalty On Punt Team - Option To Apply To Next Play Or Re-Punt");
}

// Loading appends to what a list already holds, so a second load on the same form would double the
// entries.
TEST(PenaltyOptionLists, LoadDoesNotClearFirst) {
  RulesForm.At("PenaltyOptionList", 11).Items = {"kept"};
  LoadPenaltyOptionLists();
  EXPECT_EQ(RulesForm.At("PenaltyOptionList", 11).Items, (Entries{"kept", "Spot or 20", "35", "40"}));
}

// The steps are 10 percent, with 10 in the middle as Realistic. Below it the text is ten times the
// distance, so 1 gives 90% Fewer; above it 11 gives 10% More and 20 gives 100% More. Level 0 is
// None.
TEST(PenaltyFrequency, TwentyOneEntriesFromNoneToOneHundredPercentMore) {
  const Entries e = PenaltyFrequencyEntries();
  ASSERT_EQ(e.size(), 21u);
  EXPECT_EQ(e[0], "None");
  EXPECT_EQ(e[1], "90% Fewer");
  EXPECT_EQ(e[9], "10% Fewer");
  EXPECT_EQ(e[10], "Realistic");
  EXPECT_EQ(e[11], "10% More");
  EXPECT_EQ(e[20], "100% More");
}

TEST(PenaltyFrequency, ShowsTheStoredLevel) {
  const struct {
    int level;
    int shown;
    const char* text;
  } cases[] = {{0, 0, "None"}, {10, 10, "Realistic"}, {20, 20, "100% More"}, {21, -1, ""}, {255, -1, ""}};
  // Levels 21 and 255 fit in the byte but have no entry, so the list shows no selection, which is
  // -1.
  for (const auto& c : cases) {
    LeagueRules.PenaltyLevel = static_cast<uint8_t>(c.level);
    ShowPenaltyFrequency();
    const FormControl& list = RulesForm.At("PenaltyList");
    ASSERT_EQ(list.ListIndex, c.shown) << c.level;
    // With nothing selected the index is -1 and must not be used to read an entry.
    if (c.shown >= 0) {
      EXPECT_EQ(list.Items[c.shown], c.text);
    }
  }
  // Filling again does not pile up entries.
  EXPECT_EQ(RulesForm.At("PenaltyList").Items.size(), 21u);
}

TEST(PenaltyFrequency, AClickStoresTheLevelAtOnce) {
  ShowPenaltyFrequency();
  PenaltyListClicked(10);
  // A click goes straight to the record, with no store call in between, and the level sits in byte
  // 132.
  EXPECT_EQ(EncodeRecord(LeagueRules)[132], 10);  // "Realistic"
  PenaltyListClicked(21);                          // past the list: ignored
  EXPECT_EQ(LeagueRules.PenaltyLevel, 10);
  // An index of -1 means no selection, and the level stored before stays.
  PenaltyListClicked(-1);
  EXPECT_EQ(LeagueRules.PenaltyLevel, 10);
}

class PenaltyPage : public ::testing::Test {
 protected:
  // The lists need their entries before a display, because a stored value is selected by its
  // position in the list.
  void SetUp() override { LoadPenaltyOptionLists(); }
};

TEST_F(PenaltyPage, DisplaySelectsEachStoredEntry) {
  // The values stay inside their lists and reach the last entry of the longer ones: 3 in list 7,
  // which has four entries, and 2 in list 11, which has three.
  const int stored[PenaltyOptionCount] = {1, 0, 1, 1, 0, 1, 0, 3, 1, 0, 1, 2};
  for (int i = 0; i < PenaltyOptionCount; ++i) LeagueRules.PenaltyOptions[i] = static_cast<uint8_t>(stored[i]);
  DisplayPenaltyRules();
  for (int i = 0; i < PenaltyOptionCount; ++i) EXPECT_EQ(RulesForm.At("PenaltyOptionList", i).ListIndex, stored[i]) << i;
}

TEST_F(PenaltyPage, AStoredValuePastTheListShowsNoneAndIsKeptAtSave) {
  LeagueRules.PenaltyOptions[0] = 2;   // holding has two entries: 0 and 1
  LeagueRules.PenaltyOptions[7] = 4;   // facemask has four: 3 is the last
  LeagueRules.PenaltyOptions[11] = 3;  // kick out of bounds has three
  DisplayPenaltyRules();
  EXPECT_EQ(RulesForm.At("PenaltyOptionList", 0).ListIndex, -1);
  EXPECT_EQ(RulesForm.At("PenaltyOptionList", 7).ListIndex, -1);
  EXPECT_EQ(RulesForm.At("PenaltyOptionList", 11).ListIndex, -1);
  // One list gets a valid choice, so the save has something to write while the three lists without
  // a selection leave their bytes alone.
  RulesForm.At("PenaltyOptionList", 1).ListIndex = 1;
  StorePenaltyOptions();
  EXPECT_EQ(LeagueRules.PenaltyOptions[0], 2);
  EXPECT_EQ(LeagueRules.PenaltyOptions[7], 4);
  EXPECT_EQ(LeagueRules.PenaltyOptions[11], 3);
  EXPECT_EQ(LeagueRules.PenaltyOptions[1], 1);
}

TEST_F(PenaltyPage, SaveStoresEachListAtItsByte) {
  DisplayPenaltyRules();
  RulesForm.At("PenaltyOptionList", 11).ListIndex = 2;  // "Kick OB" "40"
  RulesForm.At("PenaltyOptionList", 7).ListIndex = 3;   // "5 or 15 yards"
  StorePenaltyOptions();
  // The options lie one after another from byte 496, so list 11 is at 496 + 11 = 507 and list 7 at
  // 503. Byte 496 is list 0, which was left at its first entry.
  const std::vector<uint8_t> b = EncodeRecord(LeagueRules);
  EXPECT_EQ(b[507], 2);
  EXPECT_EQ(b[503], 3);
  EXPECT_EQ(b[496], 0);
}

TEST_F(PenaltyPage, EachCheckEditsItsOwnSituation) {
  // check k and the disk byte it stores into
  const int byteOf[PenaltySituationCount] = {510, 509, 511, 508};
  for (int k = 0; k < PenaltySituationCount; ++k) {
    SCOPED_TRACE(k);
    // All situations start at 1, so an unticked check has to write its 0 and cannot pass by
    // leaving the byte alone.
    for (int j = 0; j < PenaltySituationCount; ++j) LeagueRules.PenaltySpecialSituations[j] = 1;
    for (int j = 0; j < PenaltySituationCount; ++j) RulesForm.At("PenaltySpecialSituationCheck", j).Checked = (j == k);
    StorePenaltySituations();
    const std::vector<uint8_t> b = EncodeRecord(LeagueRules);
    for (int offset = 508; offset <= 511; ++offset) EXPECT_EQ(b[offset], offset == byteOf[k] ? 1 : 0) << offset;

    // and the display ticks the same check back from the record
    for (int j = 0; j < PenaltySituationCount; ++j) RulesForm.At("PenaltySpecialSituationCheck", j).Checked = !(j == k);
    DisplayPenaltyRules();
    for (int j = 0; j < PenaltySituationCount; ++j)
      EXPECT_EQ(RulesForm.At("PenaltySpecialSituationCheck", j).Checked, j == k) << j;
  }
}

TEST_F(PenaltyPage, ARecordRoundTripKeepsThePageValues) {
  // Alternating 0 and 1 makes a shift by one byte show up when the record is read back.
  for (int i = 0; i < PenaltyOptionCount; ++i) LeagueRules.PenaltyOptions[i] = static_cast<uint8_t>(i % 2);
  LeagueRules.PenaltySpecialSituations[2] = 1;
  const std::vector<uint8_t> bytes = EncodeRecord(LeagueRules);
  LeagueRulesRecord back;
  DecodeRecord(bytes.data(), back);
  for (int i = 0; i < PenaltyOptionCount; ++i) EXPECT_EQ(back.PenaltyOptions[i], i % 2) << i;
  EXPECT_EQ(back.PenaltySpecialSituations[2], 1);
  EXPECT_EQ(back.PenaltySpecialSituations[0], 0);
}

}  // namespace
}  // namespace gv

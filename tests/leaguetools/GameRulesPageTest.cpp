/*
 * Checks the game rules page in both directions between two globals: the LeagueRules record and
 * the RulesForm controls. The fixture fills the record with known values and shows the page, after
 * which a test reads the controls, or changes them and reads the record back. Some controls reach
 * the record on a click, others only through StoreGameRulesPage. A test that edits the record
 * itself must show the page again before the controls follow. Several tests look at the encoded
 * bytes, so they pin field offsets as well as values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueRules.h"
#include "leaguetools/GameRulesPage.h"
#include "leaguetools/RulesWindowState.h"
#include "platform/RecordCodec.h"

namespace gv {
namespace {

// The index of `text` among a list's entries (-1 when it is not there).
int EntryIndex(const std::string& list, const std::string& text) {
  const auto& items = RulesForm.At(list).Items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int>(i);
  }
  return -1;
}

class GameRulesPage : public ::testing::Test {
 protected:
  // Only the fields named here are reset. Others, such as KickoffTouchback, carry over from
  // earlier tests in the same process, so a test that depends on one sets it first.
  void SetUp() override {
    LeagueRules.LeagueType = "P";
    LeagueRules.RulesYear = 2020;
    LeagueRules.QuarterMinutes = 15;
    LeagueRules.OvertimeLength = 15;
    LeagueRules.KickoffLine = 35;
    LeagueRules.GoalpostLocation = "ENDLINE";
    LeagueRules.FieldGoalMissLine = "LINE+7";
    LeagueRules.TenMinuteTicker = "N";
    LeagueRules.ProOvertime = 3;
    LeagueRules.ProPlayoffOvertime = 2;
    ShowGameRulesPage();
  }
  // Indexes into the result are zero-based offsets in the encoded record, so resizing a field
  // shifts the offsets expected for those after it.
  std::vector<uint8_t> Bytes() const { return EncodeRecord(LeagueRules); }
};

TEST_F(GameRulesPage, ListsHoldTheirEntries) {
  EXPECT_EQ(RulesForm.At("MinuteList").Items.size(), 20u);
  EXPECT_EQ(RulesForm.At("ChallengeList").Items.front(), "None");
  EXPECT_EQ(RulesForm.At("ChallengeList").Items.back(), "9");
  EXPECT_EQ(RulesForm.At("AudiblesList").Items.size(), 100u);
  // Count lists start at zero, so entry number and value agree: 0 to 99 makes 100 entries. Minute
  // lists start at one, so 15 minutes sits at index 14.
  EXPECT_EQ(RulesForm.At("AudiblesList").Items[99], "99/half");
  EXPECT_EQ(RulesForm.At("OvertimeLengthList").Items[0], "1 Min");
  EXPECT_EQ(RulesForm.At("OvertimeLengthList").Items[14], "15 Min");
  EXPECT_EQ(RulesForm.At("TimeoutList").Items.size(), 100u);
  EXPECT_EQ(RulesForm.At("HomefieldList").Items[5], "Advantage Of 5");
  // Filling again does not add the entries twice.
  ShowGameRulesPage();
  EXPECT_EQ(RulesForm.At("TimeoutList").Items.size(), 100u);
}

TEST_F(GameRulesPage, ShowsTheStoredRules) {
  EXPECT_EQ(RulesForm.At("MinuteList").ListIndex, 14);
  EXPECT_EQ(RulesForm.At("OvertimeLengthList").ListIndex, 14);
  EXPECT_TRUE(RulesForm.At("Option35").Checked);
  EXPECT_TRUE(RulesForm.At("ENDLINEOPTION").Checked);
  EXPECT_TRUE(RulesForm.At("KICKSPOTOPTION").Checked);
  // The second argument picks one button of a group by its stored value, here 3 from SetUp.
  EXPECT_TRUE(RulesForm.At("ProOvertimeOption", 3).Checked);
  EXPECT_FALSE(RulesForm.At("ProOvertimeOption", 1).Checked);
  EXPECT_TRUE(RulesForm.At("ProPlayoffOvertimeOption", 2).Checked);
  EXPECT_EQ(RulesForm.At("RulesYearText").Caption, "2020");
}

TEST_F(GameRulesPage, ShowingTheYearDoesNotApplyItsDefaults) {
  // These differ from what a fresh page would be given, so year defaults applied while the caption
  // is written would show up as a changed record.
  LeagueRules.FieldGoalMissLine = "20";
  LeagueRules.KickoffTouchback = 2;
  ShowGameRulesPage();
  EXPECT_EQ(LeagueRules.FieldGoalMissLine, "20");
  EXPECT_EQ(LeagueRules.KickoffTouchback, 2);
  EXPECT_TRUE(RulesForm.At("TouchbackKickoff", 2).Checked);
  EXPECT_FALSE(RulesWindow.WritingRulesYear);
}

TEST_F(GameRulesPage, OddStoredValuesAreShownSafely) {
  // Out-of-range values are treated differently: 150 audibles is cut to 99 in the record itself,
  // while home field 9 only shows as entry 0. Zero minutes gives index -1, no selection, and
  // saving then leaves the stored 0 alone.
  LeagueRules.Audibles = 150;
  LeagueRules.HomeField = 9;
  LeagueRules.OvertimeLength = 0;
  LeagueRules.QuarterMinutes = 0;
  ShowGameRulesPage();
  EXPECT_EQ(LeagueRules.Audibles, 99);
  EXPECT_EQ(RulesForm.At("AudiblesList").ListIndex, 99);
  EXPECT_EQ(RulesForm.At("HomefieldList").ListIndex, 0);
  EXPECT_EQ(LeagueRules.HomeField, 9);  // kept until a click
  EXPECT_EQ(RulesForm.At("OvertimeLengthList").ListIndex, -1);
  EXPECT_EQ(RulesForm.At("MinuteList").ListIndex, -1);
  StoreGameRulesPage();
  EXPECT_EQ(LeagueRules.OvertimeLength, 0);
}

TEST_F(GameRulesPage, ClickStoredListsChangeTheRecordAtOnce) {
  GameRulesListClicked("MinuteList", EntryIndex("MinuteList", "12"));
  GameRulesListClicked("ChallengeList", EntryIndex("ChallengeList", "4"));
  GameRulesListClicked("HomefieldList", EntryIndex("HomefieldList", "Advantage Of 3"));
  GameRulesListClicked("AudiblesList", EntryIndex("AudiblesList", "7/half"));
  GameRulesListClicked("TimeoutList", 5);
  GameRulesOptionClicked("TouchbackKickoff", 3);
  GameRulesOptionClicked("BallSpotEndZOneOption", 2);
  const std::vector<uint8_t> b = Bytes();
  EXPECT_EQ(b[15], 12);
  EXPECT_EQ(b[17], 4);
  EXPECT_EQ(b[14], 3);
  EXPECT_EQ(b[13], 7);
  EXPECT_EQ(b[942], 5);
  EXPECT_EQ(b[556], 3);
  EXPECT_EQ(b[165], 2);
  // out of the control, or a list that is not stored on click: nothing changes
  GameRulesListClicked("MinuteList", 20);
  GameRulesListClicked("OvertimeLengthList", 3);
  GameRulesOptionClicked("TouchbackKickoff", 4);
  EXPECT_EQ(Bytes(), b);
}

TEST_F(GameRulesPage, SaveStoresThePageAtItsBytes) {
  RulesForm.At("OvertimeLengthList").ListIndex = EntryIndex("OvertimeLengthList", "10 Min");
  RulesForm.At("TICKERCHECK").Checked = true;
  RulesForm.At("Option35").Checked = false;
  RulesForm.At("Option40").Checked = true;
  // No other goalpost control is checked in its place: a clear ENDLINEOPTION alone makes the save
  // write GOALLINE.
  RulesForm.At("ENDLINEOPTION").Checked = false;
  RulesForm.At("KICKSPOTOPTION").Checked = false;
  RulesForm.At("YARD20OPTION").Checked = true;
  RulesForm.At("HashmarkCheck").Checked = true;
  RulesForm.At("ProOvertimeOption", 3).Checked = false;
  RulesForm.At("ProOvertimeOption", 1).Checked = true;
  StoreGameRulesPage();
  const std::vector<uint8_t> b = Bytes();
  EXPECT_EQ(b[811], 10);
  EXPECT_EQ(b[74], 'Y');
  EXPECT_EQ(b[31], 40);
  EXPECT_EQ(std::string(b.begin() + 33, b.begin() + 41), "GOALLINE");
  EXPECT_EQ(std::string(b.begin() + 53, b.begin() + 55), "20");
  EXPECT_EQ(b[907], 1);
  EXPECT_EQ(b[163], 1);
  // Its control was not touched, so the save writes back the 2 that SetUp stored.
  EXPECT_EQ(b[164], 2);
}

TEST_F(GameRulesPage, SaveKeepsWhatNoControlChose) {
  for (const char* name : {"Option30", "Option35", "Option40", "KICKSPOTOPTION", "SCRIMMAGELINEOPTION", "YARD20OPTION"})
    RulesForm.At(name).Checked = false;
  // No kickoff button stands for 33, and all are cleared, so the save must leave the field instead
  // of falling back to a default.
  LeagueRules.KickoffLine = 33;
  LeagueRules.FieldGoalMissLine = "LINE";
  StoreGameRulesPage();
  EXPECT_EQ(LeagueRules.KickoffLine, 33);
  EXPECT_EQ(LeagueRules.FieldGoalMissLine, "LINE");
}

TEST_F(GameRulesPage, LandingZoneIsNotUsedWithoutSetupZones) {
  RulesForm.At("LandingZoneTBList").ListIndex = 3;
  RulesForm.At("UseKickoffSetupZonesCheck").Checked = false;
  StoreGameRulesPage();
  EXPECT_EQ(Bytes()[1009], 0);
  // The list still holds index 3 after the first save: the clear check box changes what is stored,
  // not the control.
  RulesForm.At("UseKickoffSetupZonesCheck").Checked = true;
  StoreGameRulesPage();
  EXPECT_EQ(Bytes()[1009], 3);
  EXPECT_EQ(Bytes()[924], 1);
}

}  // namespace
}  // namespace gv

// The named fields of the draft state and round texts: where each sits in the two files, the
// text a made pick stores, and the team order of the draft windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draft/DraftSettings.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Checks that the draft's in-memory fields and their saved files agree byte for byte, and that the
// pick texts and team order come out as expected. The tests work on global state: they set fields
// through the accessors, save, and then examine the raw file, or they write a file by hand, load
// it and read the accessors. This ties each accessor to a fixed offset, not merely to a matching
// save and load. The text-building and team-order tests need no file and compare results in
// memory.
class DraftSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder must exist before a test saves or writes a file; the league path set below refers
    // to this same directory by its drive letter.
    std::filesystem::create_directories(test::DriveC() / "lg");
    Folders.LeagueFolder = "C:\\lg\\";
  }
  // The cast matters for values above 127: where char is signed, a stored 192 would otherwise
  // compare as -64. An offset past the end throws from at() instead of reading stray memory.
  static uint8_t StateByte(const std::string& file, std::size_t offset) { return static_cast<uint8_t>(file.at(offset)); }
};

// Owners start at byte 7 and picks made at byte 9607, both with 50 bytes per slot and one per
// round. Slot 3, round 2 is therefore 7 + 2 * 50 + 1 = 108 for the owner and 9708 for the pick
// made. The team types start at 19207, so team 5 is at 19211.
TEST_F(DraftSettingsTest, EachFieldIsWrittenAtItsByteOfTheDraftLog) {
  DraftFields::PoolPositionFilter() = 20;
  DraftFields::DraftMode() = 1;
  DraftFields::Rounds() = 7;
  DraftFields::DraftStyle() = 1;
  DraftFields::PauseOption() = 2;
  DraftFields::DraftPickOwners(3, 2) = 44;
  DraftFields::DraftPicksMade(3, 2) = 1;
  DraftFields::DraftGmTypes(5) = 1;
  // The corners of the per-pick tables: slot 1 round 1, slot 192 round 50, and team 192.
  DraftFields::DraftPickOwners(1, 1) = 9;
  DraftFields::DraftPickOwners(192, 50) = 192;
  DraftFields::DraftPicksMade(192, 50) = 1;
  DraftFields::DraftGmTypes(192) = 1;
  // This pair fixes the index order: the next round is one byte on, at 8, while the next slot is
  // 50 bytes on, at 57.
  DraftFields::DraftPickOwners(1, 2) = 17;
  DraftFields::DraftPickOwners(2, 1) = 18;
  ASSERT_TRUE(SaveDraftLog());
  const std::string file = test::ReadHostFile("lg/DraftLog");
  // The highest offset examined is 19207 + 191 = 19398, so this length covers every case below.
  ASSERT_GE(file.size(), 19500u);
  struct Case {
    std::size_t offset;
    int value;
  } cases[] = {{0, 20},   {1, 1},         {2, 7},           {3, 1},         {4, 2},          {108, 44}, {9708, 1},
               {19211, 1}, {7, 9},         {7 + 9599, 192},  {9607 + 9599, 1}, {19207 + 191, 1}, {8, 17},   {57, 18},
               {107, 0},  {109, 0},       {19210, 0}};
  for (const Case& c : cases) EXPECT_EQ(StateByte(file, c.offset), c.value) << c.offset;

  // Read back, every accessor sees the bytes it wrote.
  DraftLog = {};
  // The in-memory state has just been cleared, so the values checked next have to come from the
  // file.
  LoadDraftLog();
  EXPECT_EQ(DraftFields::DraftPickOwners(3, 2), 44);
  EXPECT_EQ(DraftFields::DraftPicksMade(3, 2), 1);
  EXPECT_EQ(DraftFields::DraftGmTypes(5), 1);
  EXPECT_EQ(DraftFields::Rounds(), 7);
}

// Starting from raw bytes catches an error that saving and loading might share. Slot 2, round 3 is
// byte 9659 and must stay 0, which shows that slot and round are not swapped.
TEST_F(DraftSettingsTest, AHandBuiltDraftLogReadsThroughTheAccessors) {
  std::string bytes(30000, '\0');
  bytes[1] = 2;
  bytes[2] = 4;
  bytes[3] = 2;
  bytes[108] = 12;
  bytes[9708] = 1;
  bytes[19211] = 1;
  bytes[DraftGmTypesMarkerByte] = 'o';
  test::WriteHostFile("lg/DraftLog", bytes);
  LoadDraftLog();
  EXPECT_EQ(DraftFields::DraftMode(), 2);
  EXPECT_TRUE(DraftFields::RoundByRound());
  EXPECT_FALSE(DraftFields::LoopStyle());
  EXPECT_EQ(DraftFields::Rounds(), 4);
  EXPECT_EQ(DraftFields::DraftPickOwners(3, 2), 12);
  EXPECT_EQ(DraftFields::DraftPicksMade(3, 2), 1);
  EXPECT_EQ(DraftFields::DraftPicksMade(2, 3), 0);
  EXPECT_EQ(DraftFields::DraftGmTypes(5), 1);
  EXPECT_EQ(DraftFields::DraftGmTypes(4), 0);
}

TEST_F(DraftSettingsTest, ModeAndStyleOtherThanTheirOwnValuesRunAsRoundByRoundAndStandard) {
  // Only 1 turns round-by-round off; zero and out-of-range values fall back to it.
  for (int mode : {0, 2, 3, 255}) {
    DraftFields::DraftMode() = static_cast<uint8_t>(mode);
    EXPECT_TRUE(DraftFields::RoundByRound()) << mode;
  }
  DraftFields::DraftMode() = 1;
  EXPECT_FALSE(DraftFields::RoundByRound());
  for (int style : {0, 2, 3}) {
    DraftFields::DraftStyle() = static_cast<uint8_t>(style);
    EXPECT_FALSE(DraftFields::LoopStyle()) << style;
  }
  DraftFields::DraftStyle() = 1;
  EXPECT_TRUE(DraftFields::LoopStyle());
}

TEST_F(DraftSettingsTest, APickTextIsBuiltFromTheTeamThePlayerAndHisCodesAndCutAt25) {
  struct Case {
    const char* location;
    const char* shortName;
    const char* off;
    const char* def;
    const char* sp;
    const char* text;
  } cases[] = {
      {"Harbor City    ", " Arrow ", "QB   ", "     ", "KR   ", "Harbor City: Arrow QB KR"},
      {"Harbor City", "Arrow", "QB", "", "", "Harbor City: Arrow QB"},
      {"North Harborton", "Arrow", "QB", "", "KR", "North Harborton: Arrow QB"},
      {"Harbor City", "Arrow", "", "CB", "PR", "Harbor City: Arrow CB PR"},
      {"Saint Aldenbury Falls", "Arrowsmith", "WR", "", "", "Saint Aldenbury Falls: Ar"},
  };
  // Here the joined text is simply cut at 25 characters: "North Harborton: Arrow QB" fills them
  // exactly, so KR is lost, and a 21-character location leaves room for two letters of the name.
  for (const Case& c : cases)
    EXPECT_EQ(BuildPickText(c.location, c.shortName, c.off, c.def, c.sp), c.text) << c.text;
}

// The draft's pick text names the player whole: his last name from his full name where his
// ten-character short name is its cut start; the position codes that do not fit whole are left
// out, then the end of the location, never a letter of the name.
TEST_F(DraftSettingsTest, ADraftedPickTextNamesThePlayerWhole) {
  struct Case {
    const char* location;
    const char* fullName;
    const char* shortName;
    const char* off;
    const char* def;
    const char* text;
  } cases[] = {
      {"Harbor City", "Arrow, Jim", "Arrow", "QB", "", "Harbor City: Arrow QB"},
      {"Harborview", "Scarborough, Jim", "Scarboroug", "WR", "", "Harborview: Scarborough"},
      {"Cedar Falls", "Merriweather, Al", "Merriweath", "WR", "", "Cedar Falls: Merriweather"},
      {"Granite City", "Merriweather, Al", "Merriweath", "WR", "", "Granite Cit: Merriweather"},
      {"Bayside", "Scarborough, Jim", "Scarboroug", "WR", "KR", "Bayside: Scarborough WR"},
      {"Red Mesa", "Scarborough, Jim", "Scarboroug", "QB", "LB", "Red Mesa: Scarborough QB"},
      // A short name of the user's own that is not his last name's start stays as it is.
      {"Bayside", "Johnson, Dwayne", "Rock", "RB", "", "Bayside: Rock RB"},
      {"Saint Aldenbury Falls", "Arrowsmith, Al", "Arrowsmith", "WR", "", "Saint Aldenbu: Arrowsmith"},
  };
  for (const Case& c : cases) {
    // "Granite City: Merriweather" would be 26 characters, so the location gives up one letter.
    // "Bayside: Scarborough WR" is 23, and adding " KR" would make 26, so the second code is
    // dropped whole.
    const std::string text = DraftedPickText(c.location, c.fullName, c.shortName, c.off, c.def, "");
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(DraftSettingsTest, APickTextIsStoredAt25CharactersPerSlotInItsRoundsRecord) {
  SetPickText(3, 2, "Harbor City: Arrow QB KR");
  SetPickText(192, 50, "Last Pick: Zed K");
  SetPickText(1, 1, "An overlong text that goes well past the field");
  // The text is 24 characters long, so one trailing blank fills the field.
  EXPECT_EQ(PickText(3, 2), "Harbor City: Arrow QB KR ");
  EXPECT_EQ(PickText(1, 1), "An overlong text that goe");
  EXPECT_EQ(PickText(2, 2), std::string(25, ' '));
  ASSERT_TRUE(SaveDraftLog());
  const std::string text = test::ReadHostFile("lg/DraftLogText");
  ASSERT_EQ(text.size(), 100u * 5000u);
  // A round selects a 5000-byte record and a slot a 25-byte field within it, both counted from 1,
  // so slot 3 of round 2 starts at 5000 + 50.
  EXPECT_EQ(text.substr(5000 + 50, 25), "Harbor City: Arrow QB KR ");
  EXPECT_EQ(text.substr(49 * 5000 + 191 * 25, 25), PickText(192, 50));
  EXPECT_EQ(text.substr(0, 25), "An overlong text that goe");
}

// Empty and all-blank locations are left out, so four of the six teams set here remain. Teams 4
// and 192 share a location and keep ascending team number.
TEST_F(DraftSettingsTest, TheDraftWindowsListTeamsWithALocationSortedByIt) {
  League.TeamCityNames[1] = "Westbrook";
  League.TeamCityNames[4] = "Bayside";
  League.TeamCityNames[7] = "";
  League.TeamCityNames[9] = "   ";
  League.TeamCityNames[12] = "Ironton";
  League.TeamCityNames[192] = "Bayside";
  BuildActiveTeamNumbers();
  ASSERT_EQ(DraftRun.SharedTeamCount, 4);
  const int order[] = {4, 192, 12, 1};
  // The list is filled from index 1, whereas the expected array starts at 0.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(DraftRun.ActiveTeamNumbers[i], order[i - 1]) << i;
}

}  // namespace
}  // namespace gv

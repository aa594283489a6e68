// The career file of the league's encyclopedia: its record layout, the count of a file's
// records, the marking of records written before the extension counters, and the match of
// the player on show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerWindowFixture.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Paths.h"
#include "players/CareerTotals.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Builds 500-byte records by hand, as bytes in a vector or as a file on disk, and checks what
// decoding or loading makes of them. The fixture selects encyclopedia 2 and sets its folder and
// name, so LoadCareerTotals reads the same path that Path() spells out. A load fills two shared
// members of Careers, the record list and its count, and CareerRecordAt then numbers the records
// from 1. The last test uses no file: it fills those members itself and lets Show find the record
// that belongs to the player.
class CareerTotalsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder(SharedScreen.EncyclopediaFolder);
    // The stored name has trailing blanks while the file name in Path() has none, so the tests
    // find their file only if the blanks are trimmed before the suffix is added.
    ProgramSettings.EncyclopediaNames[2] = "Classic Book             ";
    LeagueRules.EncyclopediaChoice = 2;
  }
  static std::string Path() { return SharedScreen.EncyclopediaFolder + "\\Classic Book-Career-TOT"; }
  // A failed ASSERT leaves only this helper, not the test that called it. It also needs the helper
  // to return void.
  static void Write(const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(WriteFileBytes(Path(), std::string(bytes.begin(), bytes.end())));
  }
};

// Numbers lie low byte first. The real sums start at 50 and the replay sums at 206, 156 bytes
// apart with the same inner offsets; replay forced fumbles at 206 + 154 = 360 come just before the
// marker at 362.
TEST_F(CareerTotalsFile, FieldsSitAtTheirOffsets) {
  std::vector<uint8_t> b(CareerTotalsRecordLength, 0);
  const std::string name = "Walker,Doak         ";
  std::copy(name.begin(), name.end(), b.begin());
  b[45] = 0x9E;  // 1950 = 0x079E
  b[46] = 0x07;
  b[50 + 8] = 100;           // real rush attempts
  b[50 + 10] = 0x10;         // real rush yards 0x0110 = 272
  b[50 + 11] = 0x01;
  b[206 + 44] = 30;          // replay pass attempts
  b[206 + 154] = 2;          // replay forced fumbles
  b[362] = '{';
  b[364] = 7;                // Rushes50PlusTotal[2]
  b[371] = 5;                // RunsWithoutGainTotal[1]
  b[375 + 8] = 44;           // FieldGoalAttemptYardsTotal[2]
  b[435 + 4] = 9;            // StartsOnDefenseTotal[2]
  b[441] = 199;
  b[450] = 12;               // CompletionsAllowedTotal
  const CareerRecord r = DecodeCareerTotalsRecord(b);
  EXPECT_EQ(r.FullName, "Walker,Doak");
  EXPECT_EQ(r.BirthYear, 1950);
  EXPECT_EQ(r.Sums[CareerRealSums].RushAttempts, 100);
  EXPECT_EQ(r.Sums[CareerRealSums].RushYards, 272);
  EXPECT_EQ(r.Sums[CareerReplaySums].PassAttempts, 30);
  EXPECT_EQ(r.Sums[CareerReplaySums].ForcedFumbles, 2);
  EXPECT_EQ(r.ExtensionMarker, '{');
  EXPECT_EQ(r.Rushes50PlusTotal[2], 7);
  EXPECT_EQ(r.RunsWithoutGainTotal[1], 5);
  EXPECT_EQ(r.FieldGoalAttemptYardsTotal[2], 44);
  EXPECT_EQ(r.StartsOnDefenseTotal[2], 9);
  EXPECT_EQ(r.TraitTotalsMarker, 199);
  EXPECT_EQ(r.CompletionsAllowedTotal, 12);
  // Decoding drops the blanks after the name, so encoding has to put them back for the bytes to
  // match.
  EXPECT_EQ(EncodeCareerTotalsRecord(r), b) << "the round trip gives the same bytes";
}

// A trailing piece counts as a record from 50 bytes on. (bytes + 450) / 500 in whole numbers fits
// each case: 549 gives 999 / 500 = 1 and 550 gives 1000 / 500 = 2.
TEST_F(CareerTotalsFile, RecordCountRoundsATrailingPiece) {
  struct Case {
    std::size_t bytes;
    int records;
  } cases[] = {{0, 0}, {49, 0}, {50, 1}, {500, 1}, {549, 1}, {550, 2}, {1020, 2}, {1050, 3}};
  for (const Case& c : cases) {
    Write(std::vector<uint8_t>(c.bytes, 0));
    ASSERT_TRUE(LoadCareerTotals());
    EXPECT_EQ(Careers.CareerRecordCount[CareerLeaguePass], c.records) << c.bytes;
    EXPECT_EQ(static_cast<int>(Careers.CareerRecords[CareerLeaguePass].size()), c.records) << c.bytes;
  }
  EXPECT_EQ(ProgramSettings.CurrentEncyclopedia, 2) << "the league's choice is current";
}

TEST_F(CareerTotalsFile, AbsentFileGivesNothingAndStaysAbsent) {
  // Five stale records are left in place first, so the zero below shows that a missing file clears
  // the old list and does not merely leave it alone.
  Careers.CareerRecordCount[CareerLeaguePass] = 5;
  Careers.CareerRecords[CareerLeaguePass].resize(5);
  EXPECT_TRUE(LoadCareerTotals());
  EXPECT_EQ(Careers.CareerRecordCount[CareerLeaguePass], 0);
  EXPECT_TRUE(Careers.CareerRecords[CareerLeaguePass].empty());
  EXPECT_FALSE(FileExists(Path()));
  ProgramSettings.EncyclopediaNames[2] = "   ";
  EXPECT_TRUE(LoadCareerTotals());
  EXPECT_EQ(CareerTotalsFilePath(2), "") << "a blank name means no file";
}

TEST_F(CareerTotalsFile, UnmarkedRecordsAreMarkedInMemoryOnly) {
  std::vector<uint8_t> marked(CareerTotalsRecordLength, 0), unmarked(CareerTotalsRecordLength, 0);
  marked[362] = '{';
  // Both records get the same counters and differ only in the marker, so any difference after
  // loading comes from the marker alone.
  for (std::vector<uint8_t>* b : {&marked, &unmarked}) {
    (*b)[363] = 4;  // Rushes50PlusTotal[1]
    (*b)[364] = 6;  // Rushes50PlusTotal[2]
    (*b)[399 + 4] = 8;  // KickoffsTotal[2]
  }
  std::vector<uint8_t> file = marked;
  file.insert(file.end(), unmarked.begin(), unmarked.end());
  Write(file);
  ASSERT_TRUE(LoadCareerTotals());
  const CareerRecord* first = CareerRecordAt(CareerLeaguePass, 1);
  const CareerRecord* second = CareerRecordAt(CareerLeaguePass, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Rushes50PlusTotal[2], 6);
  EXPECT_EQ(first->KickoffsTotal[2], 8);
  EXPECT_EQ(second->ExtensionMarker, '{');
  EXPECT_EQ(second->Rushes50PlusTotal[1], 4);
  // Without the marker, entry [1] is kept and entry [2] is cleared, though the file holds 6 there.
  EXPECT_EQ(second->Rushes50PlusTotal[2], 0);
  EXPECT_EQ(second->KickoffsTotal[2], 0);
  const auto onDisk = ReadFileBytes(Path());
  ASSERT_TRUE(onDisk.has_value());
  EXPECT_EQ(static_cast<uint8_t>((*onDisk)[500 + 362]), 0) << "the file is not written";
}

using CareerMatch = test::PlayerWindowFixture;

TEST_F(CareerMatch, NameAndBirthYearWithinElevenYears) {
  PlayerRef pl = Make(1, 20, "Walker", "Doak", "RB");
  pl.Id.Age = 25;  // 2005 season: born 1980
  Careers.CareerRecords[CareerLeaguePass].resize(3);
  Careers.CareerRecords[CareerLeaguePass][0].FullName = "Walker,Doak";
  // The names are equal, so the birth year decides: 1968 is 12 years from 1980 and fails, 1969 is
  // 11 away and matches. The index found is 2, counted from 1.
  Careers.CareerRecords[CareerLeaguePass][0].BirthYear = 1968;
  Careers.CareerRecords[CareerLeaguePass][1].FullName = "Walker,Doak";
  Careers.CareerRecords[CareerLeaguePass][1].BirthYear = 1969;
  Careers.CareerRecordCount[CareerLeaguePass] = 2;
  LeagueRules.DisplayCareerStats = 1;
  Show(1, 20);
  EXPECT_EQ(Careers.CareerRecordIndex, 2);
  LeagueRules.DisplayCareerStats = 0;
  Show(1, 20);
  EXPECT_EQ(Careers.CareerRecordIndex, 0);
}

}  // namespace
}  // namespace gv

// The league's draft bounds: which players they admit, and how the four typed boxes are stored
// and repaired.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draft/DraftEligibility.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/PlayerRecords.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The tests set the draft bounds in the shared LeagueRules, directly or by way of
// StoreDraftEligibility, then check them through DraftEligible, the box texts or the bytes of the
// saved rules file. LeagueRules is global, so each test sets all four bounds before it checks
// anything.
class DraftEligibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This host folder and the league path below must name the same place, as RulesField reads
    // back what the store saved there.
    std::filesystem::create_directories(test::DriveC() / "lg");
    Folders.LeagueFolder = "C:\\lg\\";
  }
  static bool Eligible(int age, int year) {
    PlayerIdentity id;
    id.Age = static_cast<uint8_t>(age);
    PlayerSeasonStats real;
    // The year is kept as one byte counted from 1850: 1960 becomes 110, and nothing after 2105
    // fits.
    real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
    return DraftEligible(id, real);
  }
  static int16_t RulesField(std::size_t offset) {
    const std::string bytes = test::ReadHostFile("lg/FbRules");
    // Low byte first. The casts to uint8_t stop a byte of 0x80 or more from being sign-extended
    // over the high byte: 1960 is A8 07.
    return static_cast<int16_t>(static_cast<uint8_t>(bytes.at(offset)) | (static_cast<uint8_t>(bytes.at(offset + 1)) << 8));
  }
};

TEST_F(DraftEligibilityTest, PlayersOutsideTheAgeOrYearRangeAreNotEligible) {
  LeagueRules.DraftAgeMinimum = 21;
  LeagueRules.DraftAgeMaximum = 25;
  LeagueRules.DraftYearMinimum = 1960;
  LeagueRules.DraftYearMaximum = 1969;
  // Both ends of each range are admitted, and each refused row breaks just one bound.
  struct Case {
    int age, year;
    bool eligible;
  } cases[] = {{21, 1960, true},  {25, 1969, true},  {20, 1965, false}, {26, 1965, false},
               {23, 1959, false}, {23, 1970, false}, {22, 1965, true}};
  for (const Case& c : cases) EXPECT_EQ(Eligible(c.age, c.year), c.eligible) << c.age << " " << c.year;
}

TEST_F(DraftEligibilityTest, ABoundOfZeroOrLessIsNoBound) {
  LeagueRules.DraftAgeMinimum = 0;
  // Taken literally, a maximum of -3 would refuse every age.
  LeagueRules.DraftAgeMaximum = -3;
  LeagueRules.DraftYearMinimum = -1;
  LeagueRules.DraftYearMaximum = 0;
  EXPECT_TRUE(Eligible(18, 1900));
  EXPECT_TRUE(Eligible(45, 2100));
}

TEST_F(DraftEligibilityTest, StoringTheBoxesRoundsRepairsAndSavesTheRules) {
  // Halves round to the even number (21.5 to 22, 20.5 to 20), negatives become 0, and a minimum
  // above its maximum is dropped while the maximum stays: 30 and 25 give 0 and 25. Equal bounds
  // are kept.
  struct Case {
    DraftEligibilityTexts boxes;
    int ageMin, ageMax, yearMin, yearMax;
  } cases[] = {
      {{"21", "25", "1960", "1969"}, 21, 25, 1960, 1969},
      // A minimum year without a maximum is not kept.
      {{"0", "99", "1980", ""}, 0, 99, 0, 0},
      {{"30", "25", "0", "9999"}, 0, 25, 0, 9999},
      {{"21.5", "25", "", ""}, 22, 25, 0, 0},
      {{"20.5", "25", "", ""}, 20, 25, 0, 0},
      {{"22", "-4", "-1960", "-2"}, 0, 0, 0, 0},
      {{"25", "25", "1969", "1969"}, 25, 25, 1969, 1969},
      {{"26", "25", "1970", "1969"}, 0, 25, 0, 1969},
      {{"abc", "30 years", " 19 60", "x"}, 0, 30, 0, 0},
      // Values past 16 bits are clamped before the repairs.
      {{"40000", "70000", "-70000", "32767"}, 32767, 32767, 0, 32767},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(StoreDraftEligibility(c.boxes));
    const std::string label = c.boxes.AgeMin + "/" + c.boxes.AgeMax + "/" + c.boxes.YearMin + "/" + c.boxes.YearMax;
    EXPECT_EQ(LeagueRules.DraftAgeMinimum, c.ageMin) << label;
    EXPECT_EQ(LeagueRules.DraftAgeMaximum, c.ageMax) << label;
    EXPECT_EQ(LeagueRules.DraftYearMinimum, c.yearMin) << label;
    EXPECT_EQ(LeagueRules.DraftYearMaximum, c.yearMax) << label;
    // The bounds lie back to back in the file, two bytes each.
    EXPECT_EQ(RulesField(813), c.ageMin) << label;
    EXPECT_EQ(RulesField(815), c.ageMax) << label;
    EXPECT_EQ(RulesField(817), c.yearMin) << label;
    EXPECT_EQ(RulesField(819), c.yearMax) << label;
  }
}

TEST_F(DraftEligibilityTest, TheBoxesShowTheBoundsAsPlainNumbers) {
  LeagueRules.DraftAgeMinimum = 0;
  LeagueRules.DraftAgeMaximum = 99;
  // Showing repairs nothing: -5 appears as it is, though storing it would give 0.
  LeagueRules.DraftYearMinimum = -5;
  LeagueRules.DraftYearMaximum = 9999;
  const DraftEligibilityTexts t = DraftEligibilityBoxTexts();
  EXPECT_EQ(t.AgeMin, "0");
  EXPECT_EQ(t.AgeMax, "99");
  EXPECT_EQ(t.YearMin, "-5");
  EXPECT_EQ(t.YearMax, "9999");
}

}  // namespace
}  // namespace gv

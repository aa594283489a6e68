/*
 * Checks how a team gets its time-zone group, its college stadium, and its field pictures and
 * logo. The functions under test take no arguments: a test points the shared League state at a
 * current team and slot, fills in the fields that matter, makes the call and reads the result back
 * from the same state. Arrays such as TeamMiscRecords and GamePlans are indexed by team number,
 * while SlotTeam is indexed by slot, so both must be selected before a call. The stadium rule is
 * also run through a real write and load of a team record, where further conditions decide whether
 * it applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/TeamLoadRules.h"
#include "league/TeamPresentation.h"
#include "league/TeamFiles.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Sets the number, the slot and the link between them together, because the code under test finds
// its team through these globals. The defaults 7 and 2 differ, so an index taken from the wrong
// one reaches another element.
void SelectTeam(int t = 7, int s = 2) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = s;
  League.SlotTeamNumber[s] = static_cast<int16_t>(t);
}

// ---- Time-zone groups -------------------------------------------------------------------------

struct ZoneCase {
  std::string name;
  // Runs from 0 to 3 in the cases below; 0 is also the result for a name that matches nothing,
  // such as "green bay".
  int group;
};

class TimeZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TimeZoneTest, TheLastMatchingStageDecides) {
  SelectTeam();
  League.TeamCityNames[7] = GetParam().name;
  // No case expects 9, so a call that left the field alone would fail even where the expected
  // group is 0.
  League.TeamMiscRecords[7].TimeZone = 9;
  AssignTeamTimeZone();
  EXPECT_EQ(League.TeamMiscRecords[7].TimeZone, GetParam().group) << GetParam().name;
}

// Near-identical names mark the limits of the matching. Spaces around a name are ignored, but
// "Ohio" gives 0 and "Ohio State" 1, and "Dakota" gives 2 while "Dakota Wesleyan" gives 0, so a
// known start is not enough for every name.
INSTANTIATE_TEST_SUITE_P(
    Names, TimeZoneTest,
    ::testing::Values(ZoneCase{"Green Bay", 1}, ZoneCase{" Green Bay ", 1}, ZoneCase{"Ohio State", 1},
                      ZoneCase{"Ohio", 0}, ZoneCase{"North Carolina", 2}, ZoneCase{"Carolina", 2},
                      ZoneCase{"Calgary", 3}, ZoneCase{"Denver", 2}, ZoneCase{"Seattle", 3},
                      ZoneCase{"Boston", 0}, ZoneCase{"UC Davis", 3}, ZoneCase{"Northern Arizona", 2},
                      ZoneCase{"Southern Illinois", 1}, ZoneCase{"New York (N)", 0}, ZoneCase{"Kansas City", 1},
                      // "Chicago" is Central by city and by its start; "Los Angeles (A)" is Pacific by start.
                      ZoneCase{"Chicago (B)", 1}, ZoneCase{"Los Angeles (A)", 3}, ZoneCase{"Dakota", 2},
                      ZoneCase{"North Dakota", 2}, ZoneCase{"Dakota Wesleyan", 0}, ZoneCase{"South Dakota St", 2},
                      ZoneCase{"West Georgia", 0}, ZoneCase{"Oregon State", 3}, ZoneCase{"", 0},
                      // Case matters: these are exact names.
                      ZoneCase{"green bay", 0}));

// ---- College stadiums -------------------------------------------------------------------------

void SetParks(const std::vector<std::string>& names) {
  // Park numbers start at 1, so names[0] becomes park 1. Parks beyond the new count are not
  // cleared here: a list of three after a list of nine leaves the names of parks 4 to 9 in place.
  Stadiums.ParkCount = static_cast<int32_t>(names.size());
  for (size_t i = 0; i < names.size(); ++i) Stadiums.Parks[static_cast<long>(i + 1)].ParkName = names[i];
}

struct StadiumCase {
  std::string school;
  int seasonYear;  // DefaultSeasonYear of the league
  int park;        // expected home park (5 = kept)
};

class CollegeStadiumTest : public ::testing::TestWithParam<StadiumCase> {};

TEST_P(CollegeStadiumTest, TheSchoolsStadiumByNameInAnyCase) {
  // The position in this list is the park number that the cases expect. Parks 4 and 6 differ only
  // in where their spaces stand, and Nebraska expects 6, so the search has to run on to the last
  // match. Ohio St. expects 8 although that name is all capitals.
  SetParks({"Neutral Park", "Metrodome", "tcf bank stad.", "  Memorial Stadium", "Rubber Bowl", "Memorial Stadium ",
            "InfoCision Stadium", "OHIO STADIUM", "TCF Bank Stad."});
  const StadiumCase& c = GetParam();
  SelectTeam();
  RulesDerived.DefaultSeasonYear = c.seasonYear;
  League.SlotTeam[2].LocationName = c.school;
  League.SlotTeam[2].HomePark = 5;
  AssignCollegeStadium();
  EXPECT_EQ(League.SlotTeam[2].HomePark, c.park) << c.school << " " << c.seasonYear;
}

// The cases sit on both sides of a change of stadium: Minnesota gets park 2 up to 2008 and park 9
// from 2009, and Akron changes between 2007 and 2008. Unlike the park's name, the school's name
// must match in case, so "minnesota" keeps park 5.
INSTANTIATE_TEST_SUITE_P(
    Schools, CollegeStadiumTest,
    ::testing::Values(StadiumCase{"Minnesota", 2016, 9}, StadiumCase{"Minnesota", 2009, 9},
                      StadiumCase{"Minnesota", 2008, 2}, StadiumCase{"Minnesota", 0, 2},
                      StadiumCase{"Akron", 2008, 7}, StadiumCase{"Akron", 2007, 5},
                      // Several records match: the last one wins.
                      StadiumCase{"Nebraska", 2016, 6}, StadiumCase{"Indiana", 2016, 6},
                      StadiumCase{"Ohio St.", 2016, 8},
                      // The stadium is missing from the file, or the school from the table.
                      StadiumCase{"Syracuse", 2016, 5}, StadiumCase{"Gotham U", 2016, 5},
                      StadiumCase{"minnesota", 2016, 5}));

class CollegeStadiumAtLoad : public test::LeagueFixture {};

// The load assigns a stadium only to type "C" with home park 0 or 1 and a team season of 1999 or
// later; 1998 keeps park 1. Which stadium it is follows DefaultSeasonYear instead: the 1999 team
// gets park 3, the choice for 2016, and not the Metrodome.
TEST_F(CollegeStadiumAtLoad, ACollegeTeamWithoutAStadiumGetsItsSchoolsWhenLoaded) {
  SetParks({"Neutral Park", "Metrodome", "TCF Bank Stad."});
  RulesDerived.DefaultSeasonYear = 2016;
  struct Case {
    std::string type;
    int homePark, year;
    int expected;
  };
  for (const Case& c : {Case{"C", 1, 2005, 3}, Case{"C", 0, 1999, 3}, Case{"C", 2, 2005, 2}, Case{"C", 1, 1998, 1},
                        Case{"P", 1, 2005, 1}}) {
    League.SlotTeamNumber[1] = 2;
    // Starting from the record on file leaves its other fields as they were. The four fields set
    // below are assigned in every round, so nothing carries over from the case before.
    ReadSlotTeamRecord(2, 1);
    League.SlotTeam[1].TeamType = c.type;
    League.SlotTeam[1].LocationName = "Minnesota";
    League.SlotTeam[1].HomePark = static_cast<int16_t>(c.homePark);
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(c.year);
    ASSERT_TRUE(WriteSlotTeamRecord(2, 1));
    test::LoadTeamInto(2, 1);
    EXPECT_EQ(League.SlotTeam[1].HomePark, c.expected) << c.type << " " << c.homePark << " " << c.year;
  }
}

// ---- Field pictures ---------------------------------------------------------------------------

struct Pictures {
  std::vector<std::string> vertical, horizontal;
};

// Weathers are numbered from 1 in the records but from 0 in the vectors, so vertical[0] is the dry
// picture, followed by rain and snow. The two directions are stored in different records, both
// indexed by team number.
Pictures Current(int t = 7) {
  Pictures p;
  for (int w = 1; w <= 3; ++w) {
    p.vertical.push_back(League.GamePlans[t].VerticalFieldImageFiles[w]);
    p.horizontal.push_back(League.TeamMiscRecords[t].FieldImageFiles[w]);
  }
  return p;
}

// Gives every picture a recognisable old name, so a test can tell a slot that was left alone
// ("oldV2") from one that was written. The surface belongs to park 3, and the team reaches it
// through HomePark.
void SetUpTeam(const std::string& abbreviation, int year, uint8_t surface) {
  SelectTeam();
  Stadiums.ParkCount = 3;
  Stadiums.Parks[3].Surface = surface;
  TeamRecord& team = League.SlotTeam[2];
  team.Abbreviation = abbreviation;
  team.SeasonYear = static_cast<int16_t>(year);
  team.HomePark = 3;
  for (int w = 1; w <= 3; ++w) {
    League.GamePlans[7].VerticalFieldImageFiles[w] = "oldV" + std::to_string(w);
    League.TeamMiscRecords[7].FieldImageFiles[w] = "oldH" + std::to_string(w);
  }
  League.TeamMiscRecords[7].SpareImageFiles[1] = "spare1";
  League.TeamMiscRecords[7].SpareImageFiles[2] = "spare2";
  League.TeamMiscRecords[7].LogoImageFile = "Own.jpg";
}

TEST(FieldImages, AFranchiseTeamGetsItsOwnPicturesForEveryWeather) {
  SetUpTeam("Pit", 2005, 3);
  SelectFieldImage();
  const Pictures p = Current();
  EXPECT_EQ(p.vertical, (std::vector<std::string>{"Pittsburgh.jpg", "Pittsburgh-rain.jpg", "Pittsburgh-snow.jpg"}));
  EXPECT_EQ(p.horizontal,
            (std::vector<std::string>{"hPittsburgh.jpg", "hPittsburgh-rain.jpg", "hPittsburgh-snow.jpg"}));
  // Choosing pictures also empties both spare names, but the logo stays because UseFallbackLogo is
  // not set.
  EXPECT_EQ(League.TeamMiscRecords[7].SpareImageFiles[1], "");
  EXPECT_EQ(League.TeamMiscRecords[7].SpareImageFiles[2], "");
  EXPECT_EQ(League.TeamMiscRecords[7].LogoImageFile, "Own.jpg");
}

struct SurfaceCase {
  std::string abbreviation;
  int year;
  // For a team without pictures of its own, 0 gives grass, 1 dome and 2 turf. A listed franchise
  // overrides this: "Atl" on surface 1 still expects the Atlanta pictures.
  uint8_t surface;
  Pictures expected;
};

class SurfaceTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceTest, TheSurfaceAndYearGiveTheBasePictures) {
  const SurfaceCase& c = GetParam();
  SetUpTeam(c.abbreviation, c.year, c.surface);
  SelectFieldImage();
  const Pictures p = Current();
  EXPECT_EQ(p.vertical, c.expected.vertical);
  EXPECT_EQ(p.horizontal, c.expected.horizontal);
}

// "Zzz" stands for a team without its own row. Its dome and turf pictures change between 2002 and
// 2003, the earlier ones carrying a 2 in their names.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, SurfaceTest,
    ::testing::Values(
        // A dome changes the dry pair only.
        SurfaceCase{"Zzz", 2003, 1, {{"VerticalDome.jpg", "oldV2", "oldV3"}, {"hDome", "oldH2", "oldH3"}}},
        SurfaceCase{"Zzz", 2002, 1, {{"VerticalDome2.jpg", "oldV2", "oldV3"}, {"hDome2", "oldH2", "oldH3"}}},
        SurfaceCase{"Zzz", 2003, 2, {{"VerticalTurf.jpg", "VerticalTurf.jpg", "VerticalTurf-snow.jpg"},
                                     {"hTurf", "hTurf", "hTurf-snow"}}},
        SurfaceCase{"Zzz", 2002, 2, {{"VerticalTurf2.jpg", "VerticalTurf2.jpg", "VerticalTurf2-snow.jpg"},
                                     {"hTurf2", "hTurf2", "hTurf2-snow"}}},
        SurfaceCase{"Zzz", 1990, 0, {{"VerticalGrass.jpg", "VerticalGrass-rain.jpg", "VerticalGrass-snow.jpg"},
                                     {"hGrass.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg"}}},
        // A base listed once serves all three weathers.
        SurfaceCase{"Atl", 1995, 1, {{"Atlanta2.jpg", "Atlanta2.jpg", "Atlanta2.jpg"},
                                     {"hAtlanta2.jpg", "hAtlanta2.jpg", "hAtlanta2.jpg"}}},
        // The year ranges of a row, at and beside their limits.
        SurfaceCase{"Pit", 2000, 3, {{"Pittsburgh2.jpg", "Pittsburgh2.jpg", "Pittsburgh2-snow.jpg"},
                                     {"hPittsburgh2.jpg", "hPittsburgh2.jpg", "hPittsburgh2-snow.jpg"}}},
        SurfaceCase{"NYG", 2001, 3, {{"NewYorkG3.jpg", "NewYorkG3-rain.jpg", "NewYorkG3-snow.jpg"},
                                     {"hNewYorkG3.jpg", "hNewYorkG3-rain.jpg", "hNewYorkG3-snow.jpg"}}},
        SurfaceCase{"NYG", 1999, 3, {{"NewYorkG2.jpg", "NewYorkG2.jpg", "NewYorkG2-snow.jpg"},
                                     {"hNewYorkG2.jpg", "hNewYorkG2.jpg", "hNewYorkG2-snow.jpg"}}},
        // 1931 and earlier: the pictures without hash marks, whatever the franchise.
        SurfaceCase{"GB", 1925, 3, {{"v-NoHashmarks-Dry.jpg", "v-NoHashmarks-Rain.jpg", "v-NoHashmarks-Snow.jpg"},
                                    {"h-NoHashmarks-Dry.jpg", "h-NoHashmarks-Rain.jpg", "h-NoHashmarks-Snow.jpg"}}},
        SurfaceCase{"Zzz", 1931, 1, {{"v-NoHashmarks-Dry.jpg", "v-NoHashmarks-Rain.jpg", "v-NoHashmarks-Snow.jpg"},
                                     {"h-NoHashmarks-Dry.jpg", "h-NoHashmarks-Rain.jpg", "h-NoHashmarks-Snow.jpg"}}},
        SurfaceCase{"Zzz", 1932, 1, {{"VerticalDome2.jpg", "oldV2", "oldV3"}, {"hDome2", "oldH2", "oldH3"}}}));

TEST(FieldImages, AHomeParkOutOfRangeBecomesTheNeutralPark) {
  for (int park : {0, -4, 3001}) {
    SetUpTeam("Zzz", 2005, 1);
    // Park 3 is a dome and park 1 is turf here, so the turf picture proves that the surface is
    // read after the park number has been repaired.
    Stadiums.Parks[1].Surface = 2;
    League.SlotTeam[2].HomePark = static_cast<int16_t>(park);
    SelectFieldImage();
    EXPECT_EQ(League.SlotTeam[2].HomePark, 1) << park;
    EXPECT_EQ(Current().vertical[0], "VerticalTurf.jpg") << park;
  }
  SetUpTeam("Zzz", 2005, 1);
  // The upper limit is the fixed 3000 and not ParkCount, which is 3 here.
  League.SlotTeam[2].HomePark = 3000;
  SelectFieldImage();
  EXPECT_EQ(League.SlotTeam[2].HomePark, 3000);
}

struct LogoCase {
  std::string abbreviation;
  int year;
  std::string logo;
};

class LogoRepairTest : public ::testing::TestWithParam<LogoCase> {};

TEST_P(LogoRepairTest, SetsTheLogoOnlyAndKeepsThePictures) {
  const LogoCase& c = GetParam();
  SetUpTeam(c.abbreviation, c.year, 2);
  // A request for one call: SelectFieldImage then sets only the logo and puts the flag back to 0,
  // even for "Zzz", which has no logo to be given.
  TeamPresentation.UseFallbackLogo = 1;
  SelectFieldImage();
  EXPECT_EQ(League.TeamMiscRecords[7].LogoImageFile, c.logo);
  EXPECT_EQ(TeamPresentation.UseFallbackLogo, 0);
  const Pictures p = Current();
  EXPECT_EQ(p.vertical, (std::vector<std::string>{"oldV1", "oldV2", "oldV3"}));
  EXPECT_EQ(p.horizontal, (std::vector<std::string>{"oldH1", "oldH2", "oldH3"}));
  EXPECT_EQ(League.TeamMiscRecords[7].SpareImageFiles[1], "spare1");
}

// The season picks the logo, as with "Sea" in 2001. A 2 in the name does not by itself mean an
// early season, since "StL" gets StLouis2.jpg in 2005.
INSTANTIATE_TEST_SUITE_P(Logos, LogoRepairTest,
                         ::testing::Values(LogoCase{"NYG", 2005, "NewYorkG.jpg"}, LogoCase{"Zzz", 2005, "Own.jpg"},
                                           LogoCase{"Ari", 2005, "Arizona.jpg"},
                                           LogoCase{"StL", 2005, "StLouis2.jpg"},
                                           LogoCase{"Sea", 2001, "Seattle2.jpg"},
                                           LogoCase{"Hou", 1990, "HoustonO.jpg"},
                                           LogoCase{"Phi", 1960, "Philadelphia2.jpg"}));

}  // namespace
}  // namespace gv

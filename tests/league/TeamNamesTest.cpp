/*
 * Checks the three routines that tidy a team's data: splitting player names, unifying city
 * spellings, and picking a franchise's abbreviation and colours. The routines take no arguments
 * and return nothing to check, so each test fills the shared League, Session or TeamPresentation
 * state, makes the call and reads that state back. SelectTeam has to run before the call, because
 * the current team and slot decide which records are worked on. The city tests also compare what
 * reached the city file with what is held in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamPresentation.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Team 7 in slot 2, as the team load leaves the selectors.
void SelectTeam(int t = 7, int s = 2) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = s;
  // The slot table gets the same number as the selector, so looking up the team through either one
  // gives the same answer.
  League.SlotTeamNumber[s] = static_cast<int16_t>(t);
}

// ---- Player names -----------------------------------------------------------------------------

struct NameCase {
  // Written as last name, comma, first name; the comma may be missing or repeated.
  std::string full;
  std::string first, last, shortName;  // the three lists after the call
  std::string fullAfter;               // PlayerIdentity.FullName after the call
  // "Before" here means the call must leave the short name alone, which is expected whenever no
  // suffix stop is added.
  std::string idShortAfter;            // PlayerIdentity.ShortName after the call
};

class PlayerNameTest : public ::testing::TestWithParam<NameCase> {};

// The name is split at the first comma and both parts are trimmed. A last name ending in a
// separate Jr or Sr gains a stop, and only then are FullName and ShortName in the identity record
// rewritten. "Doe Jr,John" thus gives "John" and "Doe Jr.", and the record becomes "Doe Jr.,John".
TEST_P(PlayerNameTest, SplitsTheFullNameAndAddsTheSuffixStop) {
  const NameCase& c = GetParam();
  SelectTeam();
  League.CurrentPlayerIndex = 4;
  PlayerIdentity& id = League.SlotPlayerIds[2][4];
  // Must equal the current team number, or the call skips the player.
  id.TeamNumber = 7;
  id.FullName = c.full;
  // A marker value that shows whether the call wrote to this field.
  id.ShortName = "Before";
  NormalizePlayerName();
  EXPECT_EQ(League.PlayerFirstNames[2][4], c.first);
  EXPECT_EQ(League.PlayerLastNames[2][4], c.last);
  EXPECT_EQ(League.PlayerShortNames[2][4], c.shortName);
  EXPECT_EQ(id.FullName, c.fullAfter);
  EXPECT_EQ(id.ShortName, c.idShortAfter);
}

// "DoeJr" has no blank before the suffix, so it gains no stop. "Cher" has no comma and becomes the
// last name with an empty first name. Later commas are dropped, which joins "Ann,Marie" into
// "AnnMarie". In the long case "Vanderbergen Jr." takes 16 characters and the comma one, leaving
// room for "Chr" in the 20 of the record, while the three lists keep the uncut names.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    ::testing::Values(NameCase{"Doe Jr,John", "John", "Doe Jr.", "Doe Jr.", "Doe Jr.,John", "Doe Jr."},
                      NameCase{"Roe Sr,Al", "Al", "Roe Sr.", "Roe Sr.", "Roe Sr.,Al", "Roe Sr."},
                      NameCase{"DoeJr,John", "John", "DoeJr", "DoeJr", "DoeJr,John", "Before"},
                      NameCase{"  Smith , Bob ", "Bob", "Smith", "Smith", "  Smith , Bob ", "Before"},
                      NameCase{"Cher", "", "Cher", "Cher", "Cher", "Before"},
                      NameCase{"Lee,Ann,Marie", "AnnMarie", "Lee", "Lee", "Lee,Ann,Marie", "Before"},
                      // The full name is cut to 20 characters, the short name to 10.
                      NameCase{"Vanderbergen Jr,Christophe", "Christophe", "Vanderbergen Jr.", "Vanderbergen Jr.",
                               "Vanderbergen Jr.,Chr", "Vanderberg"}));

TEST(PlayerNames, APlayerOfAnotherTeamIsLeftAlone) {
  SelectTeam();
  League.CurrentPlayerIndex = 1;
  // The record sits in the selected slot but belongs to team 8, not 7. The suffix in the name
  // below would be rewritten if the team check were lost.
  League.SlotPlayerIds[2][1].TeamNumber = 8;
  League.SlotPlayerIds[2][1].FullName = "Doe Jr,John";
  League.PlayerLastNames[2][1] = "kept";
  NormalizePlayerName();
  EXPECT_EQ(League.PlayerLastNames[2][1], "kept");
  EXPECT_EQ(League.SlotPlayerIds[2][1].FullName, "Doe Jr,John");
}

TEST(PlayerNames, SelectorsOutOfRangeDoNothing) {
  SelectTeam();
  for (int p : {0, 101}) {
    League.CurrentPlayerIndex = p;
    NormalizePlayerName();  // a checked build aborts on an index outside the roster
  }
  // Player 1 is a usable index, so here only the slot can stop the call.
  League.CurrentTeamSlot = 5;
  League.CurrentPlayerIndex = 1;
  NormalizePlayerName();
  // There is no result to compare: the test passes by getting here without an abort.
  SUCCEED();
}

// ---- City names -------------------------------------------------------------------------------

class CityNameTest : public test::LeagueFixture {};

// Opens the file anew and reads the record numbered by the team, so the result shows what was
// written to disk and not what League holds.
std::string CityRecordOnDisk(int t) {
  RecordFile city(LeagueFilePath(CityFileName), CityRecord::RecordLength);
  CityRecord r;
  city.ReadRecord(t, r);
  return r.LocationName;
}

// Variants differ in blanks, stops, club names or a missing bracket, yet end in one spelling:
// "N.Y. Giants" and "New York  (G)" both become "New York (N)". A plain "New York" stays as it is,
// since nothing in it tells which club is meant.
TEST_F(CityNameTest, SpellingsOfSharedCitiesBecomeOneAndTheCityFileIsRewritten) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"N.Y. Giants", "New York (N)"}, {"New York  (G)", "New York (N)"}, {"N.Y. Jets", "New York (A)"},
      {"LosAngeles (N", "Los Angeles (N)"}, {"Chicago C", "Chicago (C)"}, {"St.Louis", "St. Louis"},
      {" Chicago B ", "Chicago (B)"},       {"New York", "New York"},    {"Boston  ", "Boston"}};
  for (const auto& [spelling, canonical] : cases) {
    SelectTeam(3, 1);
    League.SlotTeam[1].LocationName = spelling;
    // Cleared for each case, so the 11 expected below must come from this call and not from the
    // previous spelling.
    League.TeamMiscRecords[3].CityNormalizedMarker = 0;
    NormalizeCityName();
    EXPECT_EQ(League.TeamMiscRecords[3].CityNormalizedMarker, 11) << spelling;
    EXPECT_EQ(League.TeamCityNames[3], canonical) << spelling;
    EXPECT_EQ(CityRecordOnDisk(3), canonical) << spelling;
  }
  // A spelling that is not listed keeps its own inner blanks in the team record.
  EXPECT_EQ(League.SlotTeam[1].LocationName, "Boston  ");
}

TEST_F(CityNameTest, DuringAnExhibitionTheCityFileIsNotWritten) {
  // Taken before the call, so the test does not depend on which city the fixture stored for team
  // 2.
  const std::string before = CityRecordOnDisk(2);
  Session.GameSessionActive = "Y";
  Session.GameType = "E";
  SelectTeam(2, 1);
  League.SlotTeam[1].LocationName = "N.Y. Giants";
  NormalizeCityName();
  // The list in memory is updated even in an exhibition; only the write to disk is held back.
  EXPECT_EQ(League.TeamCityNames[2], "New York (N)");
  EXPECT_EQ(CityRecordOnDisk(2), before);
  // A league game in progress does write it.
  Session.GameType = "L";
  NormalizeCityName();
  EXPECT_EQ(CityRecordOnDisk(2), "New York (N)");
}

// ---- Franchise abbreviation and colours -------------------------------------------------------

struct FranchiseCase {
  std::string location;
  int year;
  std::string abbreviation;  // expected
  std::vector<int32_t> colours;  // home text, home back, road text, road back, border
};

constexpr int32_t Own[4] = {11, 22, 33, 44};

class FranchiseTest : public ::testing::TestWithParam<FranchiseCase> {};

// The four text and back colours and the abbreviation start with marker values, so a case can tell
// a matched row from an untouched team. The border starts at 99 but Kept expects 0: it is cleared
// even when no row supplies colours.
TEST_P(FranchiseTest, TheLocationAndYearPickTheRow) {
  const FranchiseCase& c = GetParam();
  SelectTeam();
  TeamRecord& team = League.SlotTeam[2];
  TeamMisc& misc = League.TeamMiscRecords[7];
  // Type "P" is needed for the lookup to run; a "C" team is left as it is.
  team.TeamType = "P";
  team.LocationName = c.location;
  team.SeasonYear = static_cast<int16_t>(c.year);
  team.Abbreviation = "Own";
  misc.HomeTextColor = Own[0], misc.HomeBackColor = Own[1], misc.RoadTextColor = Own[2], misc.RoadBackColor = Own[3];
  misc.BorderColor = 99;
  AssignTeamAbbreviationAndColors();
  EXPECT_EQ(team.Abbreviation, c.abbreviation);
  EXPECT_EQ((std::vector<int32_t>{misc.HomeTextColor, misc.HomeBackColor, misc.RoadTextColor, misc.RoadBackColor,
                                  misc.BorderColor}),
            c.colours);
}

// The values of Own followed by a cleared border, expected when no colour row fits the location
// and year.
const std::vector<int32_t> Kept = {11, 22, 33, 44, 0};
// Shared by Washington and the Boston team of 1936; from 1937 Boston expects the New England set
// below.
const std::vector<int32_t> Washington = {251900, 983439, 149, 16777215, 16777215};
const std::vector<int32_t> NewEnglandEarly = {13619151, 15466496, 15728640, 16777215, 255};

// Years are tested on both sides of each change: Dallas is "DaT" from 1960 to 1962 and "Dal" with
// other colours from 1963 to 2050. Abbreviation and colours are settled separately, so Dallas in
// 1959 gets "Dal" but keeps its colours, while Baltimore in 1960 gets colours but keeps "Own".
// Blanks around the location, as in " Green Bay ", do not prevent a match.
INSTANTIATE_TEST_SUITE_P(
    Rows, FranchiseTest,
    ::testing::Values(
        FranchiseCase{"Dallas", 1961, "DaT", {16777215, 987069, 987069, 16777215, 510200}},
        FranchiseCase{"Dallas", 1960, "DaT", {16777215, 987069, 987069, 16777215, 510200}},
        FranchiseCase{"Dallas", 1962, "DaT", {16777215, 987069, 987069, 16777215, 510200}},
        FranchiseCase{"Dallas", 1963, "Dal", {12632256, 4596480, 10485760, 14671839, 10178048}},
        FranchiseCase{"Dallas", 2050, "Dal", {12632256, 4596480, 10485760, 14671839, 10178048}},
        FranchiseCase{"Dallas", 1959, "Dal", Kept}, FranchiseCase{"Dallas", 2051, "Dal", Kept},
        FranchiseCase{"New York", 1960, "NYT", {183293, 5050626, 16777215, 16777215, 0}},
        FranchiseCase{"New York", 1962, "NYT", {183293, 5050626, 16777215, 16777215, 0}},
        FranchiseCase{"New York", 1959, "NYT", Kept}, FranchiseCase{"New York", 1963, "NYT", Kept},
        FranchiseCase{"Boston", 1936, "Bos", Washington}, FranchiseCase{"Boston", 1937, "Bos", NewEnglandEarly},
        FranchiseCase{"Washington", 1990, "Was", Washington},
        FranchiseCase{"New England", 1999, "NE", NewEnglandEarly},
        FranchiseCase{"New England", 2000, "NE", {13619151, 7814144, 7288576, 16777215, 255}},
        FranchiseCase{" Green Bay ", 1955, "GB", {3526143, 7814144, 6697728, 16777215, 8454143}},
        FranchiseCase{"Green Bay", 1953, "GB", {248572, 16384, 16384, 16777215, 248572}},
        FranchiseCase{"Green Bay", 1958, "GB", {248572, 16384, 16384, 16777215, 248572}},
        FranchiseCase{"Chicago (B)", 1973, "Chi", {33023, 3611648, 4333824, 16777215, 16777215}},
        FranchiseCase{"Chicago", 1972, "Chi", {16777215, 5449984, 5449984, 16777215, 16777215}},
        FranchiseCase{"Chicago (C)", 1950, "ChC", {16777215, 183, 183, 16777215, 0}},
        FranchiseCase{"Los Angeles (N)", 1970, "LAN", {251900, 9385473, 9385473, 16777215, 16777215}},
        FranchiseCase{"Los Angeles", 1960, "LAC", {186621, 10298626, 10298626, 16777215, 16777215}},
        // Baltimore and Los Angeles outside their years keep their own abbreviation.
        FranchiseCase{"Los Angeles", 1961, "Own", Kept}, FranchiseCase{"Baltimore", 1990, "Own", Kept},
        FranchiseCase{"Baltimore", 1960, "Own", {16777215, 10485760, 10485760, 16777215, 16777215}},
        FranchiseCase{"Baltimore", 1996, "Bal", {12648545, 0, 8388672, 16777215, 37779}},
        FranchiseCase{"St. Louis", 1990, "StL", Kept},
        FranchiseCase{"Houston", 2000, "Hou", Kept},
        FranchiseCase{"Los Angeles (A)", 1990, "Own", Kept}, FranchiseCase{"Gotham", 1990, "Own", Kept}));

// Each pass has just one reason to stop: first the college type with the keep flag off, then a "P"
// team with the flag on. Dallas in 1961 would otherwise become "DaT" with new colours.
TEST(Franchises, ACollegeTeamOrAKeptAbbreviationIsUntouched) {
  for (int keep : {0, 1}) {
    SelectTeam();
    TeamRecord& team = League.SlotTeam[2];
    team.TeamType = keep ? "P" : "C";
    TeamPresentation.KeepTeamAbbreviation = keep;
    team.LocationName = "Dallas";
    team.SeasonYear = 1961;
    team.Abbreviation = "SMU";
    League.TeamMiscRecords[7].HomeTextColor = 5;
    League.TeamMiscRecords[7].BorderColor = 6;
    AssignTeamAbbreviationAndColors();
    EXPECT_EQ(team.Abbreviation, "SMU");
    EXPECT_EQ(League.TeamMiscRecords[7].HomeTextColor, 5);
    // The border must stay 6, which shows that the call returns before even the clearing step.
    EXPECT_EQ(League.TeamMiscRecords[7].BorderColor, 6);
  }
}

}  // namespace
}  // namespace gv

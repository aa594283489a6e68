/*
 * Drives the loading, repairing and saving of a league's rules file and compares the raw bytes on
 * disk with the decoded record in memory. A typical test writes a record to the emulated C drive,
 * calls LoadLeagueRules, and then looks at the file bytes, at LeagueRules or at RulesDerived.
 * Folders, LeagueRules, RulesDerived and RulesHooks are globals shared with the code under test,
 * so folders and hooks have to be set before the load that reads them. The two layout tests near
 * the end need no disk and check the codec alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/RulesHooks.h"
#include "platform/RecordCodec.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The same folder appears in two notations: kLeague is the path the rules code sees, kRulesHost is
// the rules file relative to test::DriveC(). They have to change together, or the tests read a
// file the load never touched.
const char* kLeague = "C:\\tolvenmark-data\\football\\Seasons\\League\\";
const char* kRulesHost = "tolvenmark-data/football/Seasons/League/FbRules";

using Bytes = std::vector<uint8_t>;

// Stores the low byte first. 2025 is 0x07E9, so at offset 23 it gives 0xE9 and at 24 it gives
// 0x07. A negative value keeps its two's complement bits: -5 becomes 0xFB, 0xFF.
void PutI16(Bytes& b, std::size_t off, int v) {
  b[off] = static_cast<uint8_t>(v & 0xFF);
  b[off + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
// The cast to int16_t restores the sign: bytes 0xFB, 0xFF join to 0xFFFB and come back as -5, not
// 65531.
int GetI16(const Bytes& b, std::size_t off) { return static_cast<int16_t>(b[off] | (b[off + 1] << 8)); }
// Text is fixed width: shorter strings are filled up with blanks, longer ones are cut at the
// width, and no terminating zero is written.
void PutText(Bytes& b, std::size_t off, std::size_t width, const std::string& s) {
  for (std::size_t i = 0; i < width; ++i) b[off + i] = i < s.size() ? static_cast<uint8_t>(s[i]) : ' ';
}
// Returns the whole width with its padding, so expected strings must carry the trailing blanks.
std::string GetText(const Bytes& b, std::size_t off, std::size_t width) {
  return std::string(reinterpret_cast<const char*>(b.data() + off), width);
}

class LeagueRulesTest : public ::testing::Test {
 protected:
  // The league folder must exist because a load from a missing folder fails. The rules file is not
  // written here, so a test that loads at once starts the league without one.
  void SetUp() override {
    fs::create_directories(test::DriveC() / "tolvenmark-data/football/Seasons/League");
    fs::create_directories(test::DriveC() / "tolvenmark-data/football/PlayerPhotos");
    Folders.DataDrive = "C:";
    Folders.LeagueFolder = kLeague;
    LoadLeagueEraTable();
  }
  // The string serves as a byte container; copying by iterators keeps zero bytes inside the
  // record, which a C string would stop at.
  static Bytes FileBytes() {
    const std::string s = test::ReadHostFile(kRulesHost);
    return Bytes(s.begin(), s.end());
  }
  static void WriteRecord(const Bytes& b) { test::WriteHostFile(kRulesHost, std::string(b.begin(), b.end())); }
  // A new league's record with only the given rules year and league type.
  static void WriteNewLeague(int year, const std::string& type = "") {
    // With the rest of the record zero, none of the one-time markers is set, so the next load
    // treats the league as new. An empty type leaves byte 73 at zero, and the load then settles it
    // as "P".
    Bytes b(LeagueRulesRecord::RecordLength, 0);
    PutI16(b, 23, year);
    if (!type.empty()) PutText(b, 73, 1, type);
    WriteRecord(b);
  }
  // Loads, changes the rules in memory, saves, and loads again (an existing league).
  template <class F>
  static void Reload(F change) {
    // Call this after a first load: the markers are then in the record, so the second load shows
    // what the repairs do and not the one-time defaults. A failing ASSERT here leaves only this
    // helper, and the calling test goes on.
    change(LeagueRules);
    ASSERT_TRUE(SaveLeagueRules());
    ASSERT_TRUE(LoadLeagueRules());
  }
};

// A record of zeros has the rules year 0, which lies outside the accepted seasons, so the load has
// to settle the year as 2025 first and then derive the rest from it.
TEST_F(LeagueRulesTest, NewLeagueIsDefaultedForTheSeasonBeforeTheEdition) {
  WriteRecord(Bytes(LeagueRulesRecord::RecordLength, 0));
  ASSERT_TRUE(LoadLeagueRules());
  const Bytes b = FileBytes();
  ASSERT_EQ(b.size(), static_cast<std::size_t>(LeagueRulesRecord::RecordLength));
  EXPECT_EQ(GetI16(b, 23), 2025);
  EXPECT_EQ(GetText(b, 33, 20), "ENDLINE             ");
  EXPECT_EQ(GetText(b, 53, 20), "LINE+7              ");
  EXPECT_EQ(b[31], 30);   // kickoff line
  EXPECT_EQ(b[15], 15);   // quarter minutes
  EXPECT_EQ(b[25], 16);   // season length
  EXPECT_EQ(b[942], 3);   // timeouts
  EXPECT_EQ(b[943], 2);   // overtime timeouts
  // Penalty option k sits at byte 496 + k, so 503, 505 and 507 are options 7, 9 and 11. Byte 508
  // already belongs to the next array, PenaltySpecialSituations[0].
  EXPECT_EQ(b[496], 0);   // holding 10 yards
  EXPECT_EQ(b[503], 2);   // facemask 15 yards
  EXPECT_EQ(b[505], 1);   // horse collar
  EXPECT_EQ(b[507], 2);   // kick out of bounds at the 40
  EXPECT_EQ(b[508], 1);   // punt team: next play or re-punt
  EXPECT_EQ(b[27], 1);    // home field advantage
  EXPECT_EQ(GetText(b, 74, 1), "N");
  EXPECT_EQ(GetText(b, 73, 1), "P");
  // The year was repaired before the defaults that read it: a 2025 league keeps the
  // modern formations and kickoffs.
  EXPECT_EQ(b[552], 1);   // shotgun
  EXPECT_EQ(b[553], 1);   // pistol
  EXPECT_EQ(b[924], 1);   // kickoff set-up zones
  EXPECT_EQ(b[1009], 1);  // landing-zone touchback
  EXPECT_EQ(b[811], 10);  // overtime length
  EXPECT_EQ(b[789], 1);   // special-teams coverage
  EXPECT_EQ(b[898], 47);  // roster limit
  EXPECT_EQ(b[17], 2);    // replay challenges
  EXPECT_EQ(b[945], 1);   // two-minute warning
  EXPECT_EQ(b[20], 1);    // overtime played
  // The name has 14 characters, so the 15th compared character is the first padding blank and
  // proves that nothing follows the name.
  EXPECT_EQ(GetText(b, 841, 50).substr(0, 15), "LeagueLogo.jpg ");
  EXPECT_EQ(LeagueRules.RulesYear, 2025);
  EXPECT_EQ(RulesDerived.DefaultSeasonYear, 2016);
  EXPECT_EQ(RulesDerived.ActiveRosterLimit, 47);
  EXPECT_EQ(RulesDerived.LeagueFolderName, "League");
}

TEST_F(LeagueRulesTest, EveryMarkerHoldsItsValueAfterTheFirstLoad) {
  ASSERT_TRUE(LoadLeagueRules());  // no rules file yet: it is created
  const Bytes b = FileBytes();
  // Pairs of byte offset and value. A marker records that its one-time default has been given;
  // with another value the default is given again, as the tripping test shows for byte 953.
  // Changing a value would therefore overwrite users' choices in existing leagues. The list holds
  // for the default 2025 pro league: byte 953 stays 0 in a college league or one of 2022.
  const std::pair<int, int> markers[] = {
      {12, 99},   {16, 1},    {18, 7},    {21, 1},    {22, 1},    {131, 123}, {133, 177}, {135, 99},
      {136, 77},  {140, 99},  {143, 5},   {144, 222}, {146, 99},  {149, 11},  {151, 88},  {166, 99},
      {172, 99},  {374, 99},  {378, 99},  {480, 99},  {484, 33},  {486, 99},  {488, 99},  {489, 99},
      {491, 11},  {494, 99},  {514, 33},  {517, 111}, {518, 171}, {557, 33},  {558, 33},  {570, 55},
      {788, 99},  {790, 99},  {810, 99},  {812, 199}, {821, 199}, {823, 99},  {827, 99},  {829, 99},
      {831, 99},  {833, 99},  {840, 111}, {891, 99},  {893, 99},  {895, 99},  {897, 199}, {900, 233},
      {905, 199}, {906, 99},  {910, 99},  {914, 99},  {917, 129}, {919, 99},  {921, 99},  {923, 177},
      {925, 77},  {928, 123}, {930, 123}, {939, 99},  {941, 99},  {944, 123}, {946, 191}, {951, 123},
      {953, 123}, {954, 199}, {973, 151}, {976, 93},  {978, 123}, {981, 55},  {1001, 191}, {1006, 123},
      {1008, 11},
  };
  for (const auto& [offset, value] : markers) EXPECT_EQ(b[static_cast<std::size_t>(offset)], value) << offset;
}

TEST_F(LeagueRulesTest, OtherDefaultsOfANewLeague) {
  ASSERT_TRUE(LoadLeagueRules());
  const LeagueRulesRecord& r = LeagueRules;
  EXPECT_EQ(r.ManualEntryDefaultStartGames, 1);
  for (long k = 0; k <= 10; ++k) EXPECT_EQ(r.ManualEntryRequiredSelections[k], (k == 1 || k == 2) ? 1 : 0) << k;
  EXPECT_EQ(r.DraftAgeMaximum, 99);
  EXPECT_EQ(r.DraftYearMaximum, 9999);
  for (long k = 0; k <= 18; ++k) EXPECT_EQ(r.CompareDivisionSelection[k], 255) << k;
  // The default starts at team 1. Element 0 has a byte of its own at the start of the array and is
  // checked separately to stay 0.
  for (long t = 1; t <= 199; ++t) EXPECT_EQ(r.PauseTeams[t], 255) << t;
  EXPECT_EQ(r.PauseTeams[0], 0);
  EXPECT_EQ(r.PauseEndOfGame, 1);
  EXPECT_EQ(r.PauseAllScoringPlays, 1);
  EXPECT_EQ(r.BlowoutSkipPause, 1);
  EXPECT_EQ(r.SeasonUsageLevels[1], 99);
  EXPECT_EQ(r.SeasonUsageLevels[3], 119);
  EXPECT_EQ(r.GameUsageLevels[2], 14);
  EXPECT_EQ(r.KickReturnChance, 10);
  EXPECT_EQ(r.OptionByte167, 10);
  EXPECT_EQ(r.InjuryRate, 2);
  EXPECT_EQ(r.GameFatigueMeter, 1);
  EXPECT_EQ(r.PenaltyLevel, 10);
  EXPECT_EQ(r.ProOvertime, 1);
  EXPECT_EQ(r.ProPlayoffOvertime, 3);
  EXPECT_EQ(r.OffensePlayClock, 15);
  EXPECT_EQ(r.Audibles, 5);
  EXPECT_EQ(r.PostGameRollSwitch, 1);
  EXPECT_EQ(r.PlayerHeightToWidth, 0);
  EXPECT_DOUBLE_EQ(RulesDerived.PhotoHeightToWidth, 1.1);
  for (long f = 1; f <= 13; ++f) EXPECT_EQ(r.OffenseFormationsAllowed[f], 1) << f;
  for (long f = 1; f <= 16; ++f) EXPECT_EQ(r.DefenseFormationsAllowed[f], 1) << f;
}

TEST_F(LeagueRulesTest, UsageExemptionsFollowTheEraOfTheRulesYear) {
  struct Case { int year; double rushAverage; int receivingAverage; int passerRating; };
  // One modern and one older year are enough to show which exemptions depend on the era: rushing
  // average, receiving average and passer rating differ, while the six checked below them are the
  // same for both.
  const Case cases[] = {{2025, 3.5, 9, 80}, {1982, 3.0, 10, 67}};
  for (const Case& c : cases) {
    // This replaces the whole file, markers included, so the one-time defaults run afresh for this
    // year and do not carry over from the previous case.
    WriteNewLeague(c.year);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_DOUBLE_EQ(LeagueRules.UsageExemptions, c.rushAverage) << c.year;
    EXPECT_EQ(LeagueRules.ExemptReceivingAverage, c.receivingAverage) << c.year;
    EXPECT_EQ(LeagueRules.ExemptPasserRating, c.passerRating) << c.year;
    EXPECT_EQ(LeagueRules.ExemptShortRate, 8);
    EXPECT_EQ(LeagueRules.ExemptLongRun, 25);
    EXPECT_EQ(LeagueRules.ExemptBlockRun, 3);
    EXPECT_EQ(LeagueRules.ExemptReceivingRating, 4);
    EXPECT_EQ(LeagueRules.ExemptLongReceiving, 35);
    EXPECT_EQ(LeagueRules.ExemptBlockReceiving, 4);
  }
}

// Two kinds of rule are told apart here: defaults guarded by a marker, which must leave a user's
// later choice alone, and range repairs, which act again on any bad value that was saved.
TEST_F(LeagueRulesTest, OneTimeDefaultsDoNotReturnAndRepairsRunAtEveryLoad) {
  ASSERT_TRUE(LoadLeagueRules());
  const Bytes first = FileBytes();
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(FileBytes(), first);  // a second load changes nothing

  Reload([](LeagueRulesRecord& r) {
    r.Timeouts = 5;          // a one-time default the user changed
    r.QuarterMinutes = 12;
    r.PenaltyOptions[0] = 1;
    r.ReplayChallenges = 12;  // out of range: repaired
    r.HomeField = 9;
    r.GameEra = 14;
    r.HighlightAllTeams = 7;
    r.HighSchool = 3;
    r.LimitInjuryGames = 2;
    r.ProOvertime = 0;
    r.LeagueType = "x";
    r.GameUsageLevels[1] = 30;
    r.GameUsageLevels[2] = 10;
    r.GameUsageLevels[3] = 20;
  });
  const LeagueRulesRecord& r = LeagueRules;
  EXPECT_EQ(r.Timeouts, 5);
  EXPECT_EQ(r.QuarterMinutes, 12);
  EXPECT_EQ(r.PenaltyOptions[0], 1);
  // Too large a count is cut to the maximum, 12 to 9, whereas the out-of-range switches below fall
  // back to 0.
  EXPECT_EQ(r.ReplayChallenges, 9);
  EXPECT_EQ(r.HomeField, 0);
  EXPECT_EQ(r.GameEra, 0);
  EXPECT_EQ(r.HighlightAllTeams, 0);
  EXPECT_EQ(r.HighSchool, 0);
  EXPECT_EQ(r.LimitInjuryGames, 0);
  EXPECT_EQ(r.ProOvertime, 1);
  EXPECT_EQ(r.LeagueType, "P");
  EXPECT_EQ(r.GameUsageLevels[2], 30);
  // The stored levels were 30, 10, 20. The middle one is raised to 30, and the last must then
  // reach 30 too: measured against the old middle level of 10, the 20 would have stayed.
  EXPECT_EQ(r.GameUsageLevels[3], 30);
}

TEST_F(LeagueRulesTest, OpeningRewritesTheRulesFileOnlyWhenItsBytesWouldChange) {
  const fs::path host = test::DriveC() / kRulesHost;
  // A stamp no write of this run can give the file, so a write of any bytes moves it.
  const auto oldStamp = fs::last_write_time(host.parent_path()) - std::chrono::hours(24 * 400);
  struct Case {
    const char* name;
    void (*change)(Bytes& b);  // applied to the bytes of a league opened once before
    int lengthChange;          // the sign of the change of the file's length
    bool rewritten;
  };
  const Case cases[] = {
      {"opened before, nothing to change", [](Bytes&) {}, 0, false},
      {"bytes past the record", [](Bytes& b) { b.push_back(7); }, 1, false},
      {"a rule out of range",
       [](Bytes& b) {
         // Going through the codec changes the field without naming its byte offset here, and the
         // bytes that no field names come back as they were.
         LeagueRulesRecord r;
         DecodeRecord(b.data(), r);
         r.HighSchool = 3;
         EncodeRecord(r, b.data());
       },
       0, true},
      {"a one-time default not yet given",
       [](Bytes& b) {
         // This puts the file back to the state of a new 2020 league, with the markers gone, so
         // the load must give the defaults again and arrive at the same settled bytes.
         std::fill(b.begin(), b.end(), 0);
         PutI16(b, 23, 2020);
       },
       0, true},
      {"the record's trailing zero bytes cut off",
       [](Bytes& b) {
         while (!b.empty() && b.back() == 0) b.pop_back();
       },
       -1, true},
  };
  for (const Case& c : cases) {
    WriteNewLeague(2020);
    ASSERT_TRUE(LoadLeagueRules()) << c.name;
    // The first load gives the defaults and writes them; what it leaves is the reference for the
    // rest of the case.
    const Bytes settled = FileBytes();
    ASSERT_EQ(settled.size(), std::size_t{LeagueRulesRecord::RecordLength}) << c.name;
    Bytes stored = settled;
    c.change(stored);
    // Subtracting the two comparisons gives 1, 0 or -1. It guards the case itself: if the settled
    // record ended in a nonzero byte, the cut-off case would remove nothing and prove nothing.
    ASSERT_EQ((stored.size() > settled.size()) - (stored.size() < settled.size()), c.lengthChange) << c.name;
    WriteRecord(stored);
    // The stamp must be set after WriteRecord, since that write would move it.
    fs::last_write_time(host, oldStamp);

    ASSERT_TRUE(LoadLeagueRules()) << c.name;
    const Bytes after = FileBytes();
    EXPECT_EQ(fs::last_write_time(host) != oldStamp, c.rewritten) << c.name;
    // Either way the file ends as a save of the rules just opened leaves it, and they are
    // the rules of the settled league.
    EXPECT_EQ(Bytes(after.begin(), after.begin() + LeagueRulesRecord::RecordLength), settled) << c.name;
    // A longer file keeps its tail and a shorter one grows to a full record, so the result is the
    // larger of the two lengths.
    EXPECT_EQ(after.size(), std::max(stored.size(), settled.size())) << c.name;
    EXPECT_EQ(EncodeRecord(LeagueRules), settled) << c.name;
  }
}

// An unchanged league is not rewritten, yet its load must still report failure when the folder
// refuses writes, so that skipping the write does not hide what a save would have met.
TEST_F(LeagueRulesTest, OpeningUnchangedRulesInAFolderThatCannotBeWrittenFailsAsTheSaveDoes) {
  ASSERT_TRUE(LoadLeagueRules());
  const Bytes settled = FileBytes();
  {
    // The scope has its own block so that it has ended before the file is read back for
    // comparison.
    test::ReadOnlyFolderScope readOnly(test::DriveC() / "tolvenmark-data/football/Seasons/League");
    EXPECT_FALSE(LoadLeagueRules());
  }
  EXPECT_EQ(FileBytes(), settled);
  EXPECT_EQ(EncodeRecord(LeagueRules), settled);
}

TEST_F(LeagueRulesTest, UsageLevelsOfANewLeagueAndTheirRepairAreStoredAtTheirBytes) {
  WriteNewLeague(2020);
  ASSERT_TRUE(LoadLeagueRules());
  Bytes b = FileBytes();
  // Season levels from byte 932, game levels from byte 936 (percent - 1); the bytes before
  // each (931, 935) are not used.
  EXPECT_EQ((Bytes{b[932], b[933], b[934]}), (Bytes{99, 109, 119}));
  EXPECT_EQ((Bytes{b[936], b[937], b[938]}), (Bytes{9, 14, 19}));
  EXPECT_EQ(b[931], 0);
  EXPECT_EQ(b[935], 0);
  // Element n of the season levels is byte 931 + n and of the game levels byte 935 + n, so element
  // 2 here is byte 933 and element 3 below is byte 938.
  EXPECT_EQ(LeagueRules.SeasonUsageLevels[2], 109);
  EXPECT_EQ(LeagueRules.GameUsageLevels[3], 19);

  // Game levels are kept non-decreasing: a middle level below the mild one is raised to it.
  b[936] = 20;
  b[937] = 10;
  b[938] = 30;
  WriteRecord(b);
  ASSERT_TRUE(LoadLeagueRules());
  b = FileBytes();
  EXPECT_EQ((Bytes{b[936], b[937], b[938]}), (Bytes{20, 20, 30}));
  // The season levels are a user's choice and are left as stored.
  EXPECT_EQ((Bytes{b[932], b[933], b[934]}), (Bytes{99, 109, 119}));
}

TEST_F(LeagueRulesTest, RepairsThatForceOneRuleOffAnother) {
  ASSERT_TRUE(LoadLeagueRules());
  // The forcing settings and the ones to be forced off are saved together, so the checks show the
  // combined result after one load and not which setting switched which off.
  Reload([](LeagueRulesRecord& r) {
    r.AlternateReality = 1;
    r.PrePlayAnalysis = 1;
    r.HideRealStats = 1;
    r.KickersPuntersUsage = 1;
    r.PassingSeasonUsage = 4;
    r.ReceivingGameUsage = 3;
    r.UseKickoffSetupZones = 0;
    r.LandingZoneTouchback = 3;
  });
  EXPECT_EQ(LeagueRules.PrePlayAnalysis, 0);
  EXPECT_EQ(LeagueRules.KickersPuntersUsage, 0);
  EXPECT_EQ(LeagueRules.PassingSeasonUsage, 0);
  EXPECT_EQ(LeagueRules.ReceivingGameUsage, 0);
  EXPECT_EQ(LeagueRules.LandingZoneTouchback, 0);
}

TEST_F(LeagueRulesTest, RulesYearOutsideTheSeasonsIsRepaired) {
  // 1899 and 2101 lie just outside the accepted seasons, -5 needs the sign to survive the 16-bit
  // field, and 30000 is a large value that still fits it.
  for (int year : {0, 1899, 2101, -5, 30000}) {
    Bytes b(LeagueRulesRecord::RecordLength, 0);
    PutI16(b, 23, year);
    // Values that differ from the defaults are stored on purpose: a year repair also resets these
    // three rules, here 10 to 16, 35 to 30 and "LINE" to "LINE+7".
    b[25] = 10;
    b[31] = 35;
    PutText(b, 53, 20, "LINE");
    WriteRecord(b);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.RulesYear, 2025) << year;
    EXPECT_EQ(LeagueRules.SeasonLength, 16) << year;
    EXPECT_EQ(LeagueRules.KickoffLine, 30) << year;
    EXPECT_EQ(LeagueRules.FieldGoalMissLine, "LINE+7") << year;
  }
  WriteNewLeague(1900);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.RulesYear, 1900);
  EXPECT_EQ(LeagueRules.KickoffLine, 0);  // a year in range leaves the rest as it was
}

TEST_F(LeagueRulesTest, EraRulesOfAYear) {
  // SetEraRulesFromYear takes its input from the global record, so the league type and year must
  // be set before the call. No file is involved.
  LeagueRules.LeagueType = "P";
  LeagueRules.RulesYear = 1972;
  SetEraRulesFromYear();
  EXPECT_EQ(LeagueRules.PenaltyOptions[0], 1);  // holding 15 yards
  EXPECT_EQ(LeagueRules.PenaltyOptions[1], 1);  // tripping 15 yards
  EXPECT_EQ(LeagueRules.PenaltyOptions[7], 3);  // facemask 5 or 15 yards

  // The options are PenaltyOptions 0 to 11 and the special values are PenaltySpecialSituations 0
  // to 3. Several rows stand on both sides of a change: option 3 is 0 in 2005 and 1 in 2006,
  // option 10 is 1 in 2006 and 0 again in 2007, and option 7 goes from 3 in 2011 to 2 in 2012.
  struct Case { int year; const char* type; int options[12]; int special[4]; };
  const Case cases[] = {
      {1961, "P", {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1}},
      {1974, "P", {0, 0, 1, 0, 1, 1, 0, 3, 0, 0, 0, 0}, {0, 1, 1, 1}},
      {1978, "P", {0, 0, 0, 0, 0, 1, 0, 3, 1, 0, 0, 0}, {0, 1, 1, 1}},
      {1997, "P", {0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 2}, {0, 1, 1, 1}},
      {2005, "P", {0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 2}, {0, 1, 1, 1}},
      {2006, "P", {0, 0, 0, 1, 0, 0, 0, 3, 1, 0, 1, 2}, {0, 1, 1, 1}},
      {2007, "P", {0, 0, 0, 1, 0, 0, 0, 3, 1, 0, 0, 2}, {0, 1, 1, 1}},
      {2009, "P", {0, 0, 0, 1, 0, 0, 0, 3, 1, 0, 0, 2}, {1, 1, 1, 1}},
      {2011, "P", {0, 0, 0, 1, 0, 0, 0, 3, 1, 1, 0, 2}, {1, 1, 1, 1}},
      {2012, "P", {0, 0, 0, 1, 0, 0, 0, 2, 1, 1, 0, 2}, {1, 1, 1, 1}},
      {2025, "C", {0, 0, 0, 1, 0, 0, 1, 2, 1, 0, 0, 1}, {1, 1, 1, 1}},
      {1950, "C", {1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1}, {0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    LeagueRules.RulesYear = static_cast<int16_t>(c.year);
    LeagueRules.LeagueType = c.type;
    // No expected value is 9, so an entry the function failed to set shows up as 9 and cannot pass
    // on what the previous row left.
    LeagueRules.PenaltyOptions.Fill(9);
    LeagueRules.PenaltySpecialSituations.Fill(9);
    LeagueRules.PenaltyLevel = 7;
    SetEraRulesFromYear();
    for (long k = 0; k < 12; ++k) EXPECT_EQ(LeagueRules.PenaltyOptions[k], c.options[k]) << c.year << c.type << " option " << k;
    for (long k = 0; k < 4; ++k) EXPECT_EQ(LeagueRules.PenaltySpecialSituations[k], c.special[k]) << c.year << " check " << k;
    EXPECT_EQ(LeagueRules.PenaltyLevel, 7);  // nothing else changes
  }
}

// The same era penalties as in the direct call, but reached through a load, together with the
// formation and roster defaults that also depend on the year.
TEST_F(LeagueRulesTest, NewLeagueOf1972GetsItsEraRules) {
  WriteNewLeague(1972);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.PenaltyOptions[0], 1);
  EXPECT_EQ(LeagueRules.PenaltyOptions[1], 1);
  EXPECT_EQ(LeagueRules.PenaltyOptions[7], 3);
  EXPECT_EQ(LeagueRules.AllowShotgun, 0);
  EXPECT_EQ(LeagueRules.AllowPistol, 0);
  EXPECT_EQ(LeagueRules.RosterLimit, 40);
  EXPECT_EQ(LeagueRules.TwoMinuteWarning, 1);
}

TEST_F(LeagueRulesTest, BlankFieldGoalMissLineTakesTheRuleOfTheYear) {
  struct Case { int year; const char* stored; const char* expected; };
  // The years surround the changes: "20" through 1971, "LINE+7" in 1972, "LINE" from 1973 to 1994
  // and "LINE+7" from 1995. Unknown text such as "x" is treated like a blank, while a known value
  // stays even where the year's own rule differs, as with "20" in 2025 or "LINE+7" in 1980.
  const Case cases[] = {
      {1972, "", "LINE+7"}, {1971, "", "20"},     {1973, "", "LINE"},   {1994, "", "LINE"},
      {1995, "", "LINE+7"}, {1950, "x", "20"},    {2025, "20", "20"},   {1980, "LINE+7", "LINE+7"},
  };
  for (const Case& c : cases) {
    Bytes b(LeagueRulesRecord::RecordLength, 0);
    PutI16(b, 23, c.year);
    if (*c.stored) PutText(b, 53, 20, c.stored);
    WriteRecord(b);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.FieldGoalMissLine, c.expected) << c.year << " '" << c.stored << "'";
  }
}

// The year matches that of the default pro league, so the differences come from the type alone: a
// roster of 100 instead of 47, overtime of 15 instead of 10, and no two-minute warning.
TEST_F(LeagueRulesTest, CollegeLeague) {
  WriteNewLeague(2025, "C");
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.PenaltyOptions[6], 1);   // defensive interference 15 yards
  EXPECT_EQ(LeagueRules.PenaltyOptions[11], 1);  // kick out of bounds "35"
  EXPECT_EQ(LeagueRules.PenaltyOptions[9], 0);   // no horse-collar rule
  EXPECT_EQ(LeagueRules.RosterLimit, 100);
  EXPECT_EQ(RulesDerived.ActiveRosterLimit, 100);
  EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, 0);
  EXPECT_EQ(LeagueRules.UseKickoffSetupZones, 0);
  EXPECT_EQ(LeagueRules.LandingZoneTouchback, 0);
  EXPECT_EQ(LeagueRules.OvertimeLength, 15);
  EXPECT_EQ(LeagueRules.DeferOption, 1);
  EXPECT_EQ(LeagueRules.TwoMinuteWarning, 0);
  EXPECT_EQ(LeagueRules.ExtraPointKickLine, 0);

  // The coverage option stays off in a college league, whatever was stored.
  Reload([](LeagueRulesRecord& r) { r.SpecialTeamsCoverage = 1; });
  EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, 0);
}

TEST_F(LeagueRulesTest, SpecialTeamsCoverageOnlyFrom2016) {
  WriteNewLeague(2015);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, 0);
  // Switching the option on by hand does not last, because the year is checked again at a later
  // load and not just when the defaults are given.
  Reload([](LeagueRulesRecord& r) { r.SpecialTeamsCoverage = 1; });
  EXPECT_EQ(LeagueRules.SpecialTeamsCoverage, 0);
}

TEST_F(LeagueRulesTest, KickoffZonesAndLandingZoneByYear) {
  struct Case { int year; const char* type; int zones; int landing; };
  // The zones come with 2024 and the landing zone a year later, both for pro leagues only; the
  // 2025 college row separates the effect of the type from that of the year.
  const Case cases[] = {{2025, "P", 1, 1}, {2024, "P", 1, 0}, {2023, "P", 0, 0}, {2025, "C", 0, 0}};
  for (const Case& c : cases) {
    WriteNewLeague(c.year, c.type);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.UseKickoffSetupZones, c.zones) << c.year << c.type;
    EXPECT_EQ(LeagueRules.LandingZoneTouchback, c.landing) << c.year << c.type;
    EXPECT_EQ(LeagueRules.KickoffOptionTo5or10, c.zones) << c.year << c.type;
    // The zone default's kickoff touchback (2) gives way to the later default for leagues
    // after 2015 (1) in a new league.
    EXPECT_EQ(LeagueRules.KickoffTouchback, 1) << c.year << c.type;
  }
}

TEST_F(LeagueRulesTest, TrippingDefaultReachesOlderModernLeaguesOnce) {
  WriteNewLeague(2024);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.PenaltyOptions[1], 0);  // a new league takes the era rules
  // A league folder from an older edition, without the tripping marker.
  Reload([](LeagueRulesRecord& r) { r.Marker953 = 0; });
  EXPECT_EQ(LeagueRules.PenaltyOptions[1], 1);
  EXPECT_EQ(LeagueRules.Marker953, 123);
  Reload([](LeagueRulesRecord& r) { r.PenaltyOptions[1] = 0; });
  EXPECT_EQ(LeagueRules.PenaltyOptions[1], 0);

  // College leagues and older rules years keep their tripping option, and no marker.
  WriteNewLeague(2024, "C");
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.Marker953, 0);
  WriteNewLeague(2022);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.Marker953, 0);
  EXPECT_EQ(LeagueRules.PenaltyOptions[1], 0);
}

TEST_F(LeagueRulesTest, PlayoffFolderIsMarkedOnEveryLoad) {
  struct Case { const char* folder; int module; };
  // The folder's last name must end in "Playoffs", in upper or lower case. Text after the word, as
  // in "PlayoffsOld", rules it out, and so does the word in a parent folder.
  const Case cases[] = {
      {"C:\\tolvenmark-data\\football\\Seasons\\1985 Playoffs\\", 1},
      {"C:\\tolvenmark-data\\football\\Seasons\\PLAYOFFS\\", 1},
      {"C:\\tolvenmark-data\\football\\Seasons\\1985 playoffs\\", 1},
      {"C:\\tolvenmark-data\\football\\Seasons\\PlayoffsOld\\", 0},
      {"C:\\tolvenmark-data\\football\\Seasons\\Playoffs 1985\\", 0},
      {"C:\\tolvenmark-data\\football\\Seasons\\Playoffs\\1985\\", 0},
  };
  for (const Case& c : cases) {
    Folders.LeagueFolder = c.folder;
    // Dropping the three characters of the drive prefix and turning the backslashes leaves a path
    // that can be joined to the emulated drive.
    std::string relative = std::string(c.folder).substr(3);  // after "C:\\"
    for (char& ch : relative) {
      if (ch == '\\') ch = '/';
    }
    fs::create_directories(test::DriveC() / relative);
    ASSERT_TRUE(LoadLeagueRules()) << c.folder;
    EXPECT_EQ(LeagueRules.PlayoffModule, c.module) << c.folder;
    // Clearing the mark and saving it shows that the next load takes it from the folder name
    // again, not from the stored value.
    LeagueRules.PlayoffModule = 0;
    ASSERT_TRUE(SaveLeagueRules());
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.PlayoffModule, c.module) << c.folder << " (second load)";
  }
}

TEST_F(LeagueRulesTest, PhotoShapeOfEachChoice) {
  struct Case { int choice; double shape; };
  // Choices 0 to 6 have fixed shapes, and 7 returns the second argument, here 0.33. Choice 6 is
  // choice 4 turned on its side: 1 / 1.4 = 0.714...
  const Case cases[] = {{0, 1.1}, {1, 1.4}, {2, 1.0}, {3, 1.25}, {4, 1.4}, {5, 1.5}, {6, 0.7142857142857143}, {7, 0.33}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(PhotoHeightToWidthFor(c.choice, 0.33), c.shape) << c.choice;

  ASSERT_TRUE(LoadLeagueRules());
  Reload([](LeagueRulesRecord& r) { r.PlayerHeightToWidth = 6; });
  EXPECT_DOUBLE_EQ(RulesDerived.PhotoHeightToWidth, 0.7142857142857143);
  // A new 1990 league gets choice 1 as its default where a 2025 one gets 0, so the derived shape
  // is 1.4 and not 1.1.
  WriteNewLeague(1990);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.PlayerHeightToWidth, 1);
  EXPECT_DOUBLE_EQ(RulesDerived.PhotoHeightToWidth, 1.4);
}

TEST_F(LeagueRulesTest, RosterLimitOfTheRulesYearLoadsTeamOneOnce) {
  int loads = 0;
  std::string type = "P";
  // The hooks capture by reference, so resetting the counter and changing the type inside the loop
  // reaches them. The type of the team in slot one picks the limit where leagues ran side by side:
  // 1960 gives 38 for "P" and 35 for "A".
  RulesHooks.LoadTeamOneIntoSlotOne = [&loads] { ++loads; };
  RulesHooks.SlotOneTeamType = [&type] { return type; };
  struct Case { int year; const char* slotType; int limit; };
  const Case cases[] = {
      {1920, "P", 18}, {1921, "P", 16}, {1924, "P", 18}, {1925, "P", 16}, {1931, "P", 22}, {1932, "P", 20},
      {1935, "P", 24}, {1936, "P", 25}, {1943, "P", 28}, {1945, "P", 33}, {1948, "P", 35}, {1949, "P", 32},
      {1954, "P", 33}, {1958, "P", 35}, {1959, "P", 36}, {1960, "P", 38}, {1960, "A", 35}, {1962, "A", 33},
      {1963, "P", 37}, {1963, "A", 33}, {1965, "A", 38}, {1965, "P", 40}, {1973, "A", 40}, {1974, "P", 47},
      {1977, "P", 40}, {1983, "P", 45}, {1984, "P", 49}, {2010, "P", 45}, {2011, "P", 46}, {2019, "P", 46},
      {2020, "P", 47},
  };
  for (const Case& c : cases) {
    type = c.slotType;
    loads = 0;
    WriteNewLeague(c.year);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.RosterLimit, c.limit) << c.year << c.slotType;
    EXPECT_EQ(LeagueRules.EnforceRosterLimit, 0);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(loads, 1) << "team 1 is loaded only with the one-time default";
  }
  Reload([](LeagueRulesRecord& r) { r.RosterLimit = 0; });
  // A stored limit of 0 is not passed on as zero players; the derived limit becomes 100.
  EXPECT_EQ(RulesDerived.ActiveRosterLimit, 100);
}

TEST_F(LeagueRulesTest, SlotOneSeasonDecidesChallengesAndFormations) {
  int season = 0;
  RulesHooks.SlotOneSeasonYear = [&season] { return season; };
  // The off lists are shorter than their arrays in some rows, and the rest is filled with zeros.
  // Formation numbers start at 1, so a zero never matches in the loops below.
  struct Case { int season; int challenges; int offenseOff[5]; int defenseOff[8]; };
  // Formations switched off (unused entries 0).
  const Case cases[] = {
      {1955, 0, {4, 5, 6, 7, 8}, {4, 5, 6, 7, 8, 9, 10, 15}},
      {1965, 0, {4, 5, 6, 7, 8}, {4, 5, 6, 7, 8, 9, 10, 0}},
      {1975, 0, {6, 7, 8, 0}, {8, 9, 10, 0}},
      {1985, 2, {8, 0}, {10, 0}},
      {2000, 2, {0}, {0}},
      {0, 2, {0}, {0}},  // no team in slot 1: the rules year (2025) stands in
  };
  for (const Case& c : cases) {
    season = c.season;
    // The rules year stays 2025 in all rows, so any difference between them comes from the season
    // of the team in slot one.
    WriteNewLeague(2025);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.ReplayChallenges, c.challenges) << c.season;
    for (long f = 1; f <= 13; ++f) {
      bool off = false;
      for (int k : c.offenseOff) off = off || k == f;
      EXPECT_EQ(LeagueRules.OffenseFormationsAllowed[f], off ? 0 : 1) << c.season << " offense " << f;
    }
    for (long f = 1; f <= 16; ++f) {
      bool off = false;
      for (int k : c.defenseOff) off = off || k == f;
      EXPECT_EQ(LeagueRules.DefenseFormationsAllowed[f], off ? 0 : 1) << c.season << " defense " << f;
    }
  }
}

TEST_F(LeagueRulesTest, LeagueNameRepairs) {
  // The season differs from the rules year 2000 stored below, so the row that expects "1985"
  // proves which of the two replaces the generic league name. In the first three rows the extra
  // word is dropped, before or after the year and in any case, and the blanks are trimmed.
  RulesHooks.SlotOneSeasonYear = [] { return 1985; };
  struct Case { const char* stored; const char* expected; };
  const Case cases[] = {
      {"ARAIG 1977", "1977"}, {" araig 1977 ", "1977"}, {"1977 ARAIG", "1977"},
      {"National Football League", "1985"}, {"My League", "My League"},
  };
  for (const Case& c : cases) {
    Bytes b(LeagueRulesRecord::RecordLength, 0);
    PutI16(b, 23, 2000);
    PutText(b, 80, 50, c.stored);
    WriteRecord(b);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.LeagueName, c.expected) << c.stored;
  }
}

TEST_F(LeagueRulesTest, The1986LeagueStoredAs1984) {
  RulesHooks.CurrentLeagueCaption = [] { return std::string("FB1986"); };
  // 1984 is a valid year, so the range check cannot catch it; the caption is what tells the two
  // leagues apart, and with "FB1984" the year stays.
  WriteNewLeague(1984);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.RulesYear, 1986);
  EXPECT_EQ(LeagueRules.LeagueName, "1986");
  RulesHooks.CurrentLeagueCaption = [] { return std::string("FB1984"); };
  WriteNewLeague(1984);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.RulesYear, 1984);
}

TEST_F(LeagueRulesTest, EarlyProGoalposts) {
  struct Case { int year; const char* type; const char* expected; };
  const Case cases[] = {{1926, "P", "GOALLINE"}, {1927, "P", "ENDLINE"}, {1932, "P", "ENDLINE"},
                        {1920, "C", ""},         {1933, "P", ""}};
  for (const Case& c : cases) {
    WriteNewLeague(c.year, c.type);
    ASSERT_TRUE(LoadLeagueRules());
    EXPECT_EQ(LeagueRules.GoalpostLocation, c.expected) << c.year << c.type;
    // The marker is set even where no location was filled in, so the default counts as given for
    // those leagues too.
    EXPECT_EQ(LeagueRules.Marker905, 199);
  }
}

TEST_F(LeagueRulesTest, OlderLeagueDefaults) {
  WriteNewLeague(1940);
  ASSERT_TRUE(LoadLeagueRules());
  const LeagueRulesRecord& r = LeagueRules;
  EXPECT_EQ(r.AllowSingleWing, 1);
  EXPECT_EQ(r.AllowPushPlay, 0);
  EXPECT_EQ(r.AllowQbKneels, 0);
  EXPECT_EQ(r.AllowQbSpikes, 0);
  EXPECT_EQ(r.TwoMinuteWarning, 0);
  EXPECT_EQ(r.DeferOption, 0);
  EXPECT_EQ(r.ScoringPlaysBoothReplay, 0);
  EXPECT_EQ(r.ProPlayoffOvertime, 1);
  EXPECT_EQ(r.SeasonLength, 0);  // a stored length other than 16 stays
  // 16 is the modern default length; in a 1940 league it is replaced by 12 even at a later load.
  Reload([](LeagueRulesRecord& rules) { rules.SeasonLength = 16; });
  EXPECT_EQ(LeagueRules.SeasonLength, 12);
}

TEST_F(LeagueRulesTest, DuringAGameTheRulesInMemoryStay) {
  RulesHooks.GameSessionActive = [] { return true; };
  // 9 is a value put only in memory: a load that read a file or gave defaults would replace it.
  // The missing file afterwards shows that none was created either.
  LeagueRules.Timeouts = 9;
  EXPECT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.Timeouts, 9);
  EXPECT_FALSE(fs::exists(test::DriveC() / kRulesHost));
  // The first hook is switched off so that the next check rests on the internet client alone.
  RulesHooks.GameSessionActive = [] { return false; };
  RulesHooks.InternetClientActive = [] { return true; };
  EXPECT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.Timeouts, 9);
}

TEST_F(LeagueRulesTest, MissingLeagueFolderFailsAndKeepsTheRules) {
  Folders.LeagueFolder = "C:\\no\\such\\league\\";
  // A failed load must not leave half-loaded or default rules behind, so the value set in memory
  // has to survive it.
  LeagueRules.Timeouts = 9;
  EXPECT_FALSE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.Timeouts, 9);
  EXPECT_FALSE(SaveLeagueRules());
}

TEST_F(LeagueRulesTest, LeagueFolderName) {
  EXPECT_EQ(LeagueFolderNameOf("C:\\tolvenmark-data\\football\\Seasons\\1985\\"), "1985");
  EXPECT_EQ(LeagueFolderNameOf("C:\\tolvenmark-data\\football\\Seasons\\1985"), "1985");
  // The colon ends the drive part just as a slash would, and the row below mixes both slashes and
  // keeps the blank inside the name.
  EXPECT_EQ(LeagueFolderNameOf("D:1985\\"), "1985");
  EXPECT_EQ(LeagueFolderNameOf("C:/a/b 2\\"), "b 2");
}

// The record layout: a hand-built record reads into the named fields, and what no field
// names is written back as read.
TEST(LeagueRulesRecordLayout, HandBuiltBytesReadIntoTheNamedFields) {
  Bytes b(LeagueRulesRecord::RecordLength, 0);
  b[8] = 1;
  b[15] = 12;
  PutI16(b, 23, 1977);
  PutText(b, 33, 20, "GOALLINE");
  PutText(b, 73, 1, "C");
  // Low byte first: 0x10 and 0x27 join to 0x2710.
  b[76] = 0x10; b[77] = 0x27;  // 10000
  PutText(b, 80, 50, "Test League");
  b[173 + 5] = 255;
  b[375] = 1;
  // Twelve different values are stored, so an array read one byte too early or too late cannot
  // pass.
  for (int k = 0; k < 12; ++k) b[static_cast<std::size_t>(496 + k)] = static_cast<uint8_t>(k + 1);
  b[508] = 1;
  b[511] = 7;
  b[519 + 13] = 1;
  b[533 + 16] = 1;
  b[571 + 192] = 255;
  PutI16(b, 813, 21);
  // The entries are two characters wide and counted from 1: bytes 957 and 958 are entry 1, bytes
  // 959 and 960 entry 2.
  PutText(b, 957, 4, "1520");
  b[962 + 10] = 1;
  const double avg = 3.5;
  std::memcpy(&b[982], &avg, 8);
  PutI16(b, 997, 80);
  PutI16(b, 1002, 3);
  b[1009] = 4;

  LeagueRulesRecord r;
  DecodeRecord(b.data(), r);
  EXPECT_EQ(r.KickPuntReturners, 1);
  EXPECT_EQ(r.QuarterMinutes, 12);
  EXPECT_EQ(r.RulesYear, 1977);
  EXPECT_EQ(r.GoalpostLocation, "GOALLINE");
  EXPECT_EQ(r.LeagueType, "C");
  EXPECT_EQ(r.SalaryCapAmount, 10000);
  EXPECT_EQ(r.LeagueName, "Test League");
  EXPECT_EQ(r.FavoriteTeams[5], 255);
  EXPECT_EQ(r.PlayoffModule, 1);
  for (long k = 0; k < 12; ++k) EXPECT_EQ(r.PenaltyOptions[k], k + 1);
  EXPECT_EQ(r.PenaltySpecialSituations[0], 1);
  EXPECT_EQ(r.PenaltySpecialSituations[3], 7);
  EXPECT_EQ(r.OffenseFormationsAllowed[13], 1);
  EXPECT_EQ(r.DefenseFormationsAllowed[16], 1);
  EXPECT_EQ(r.PauseTeams[192], 255);
  EXPECT_EQ(r.DraftAgeMinimum, 21);
  EXPECT_EQ(r.ManualEntryPlayTimes[1], "15");
  EXPECT_EQ(r.ManualEntryPlayTimes[2], "20");
  EXPECT_EQ(r.ManualEntryRequiredSelections[10], 1);
  EXPECT_DOUBLE_EQ(r.UsageExemptions, 3.5);
  EXPECT_EQ(r.ExemptPasserRating, 80);
  EXPECT_EQ(r.LegacySeason, 3);
  EXPECT_EQ(r.LandingZoneTouchback, 4);
}

TEST(LeagueRulesRecordLayout, RoundTripKeepsEveryByte) {
  Bytes b(LeagueRulesRecord::RecordLength, 0);
  // 37 is odd, so the pattern runs through all 256 byte values before it repeats, beginning 11,
  // 48, 85. Fields therefore receive values no rule allows, and the codec must return them
  // unchanged: repairing is the load's work, not the codec's.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>((i * 37 + 11) & 0xFF);
  LeagueRulesRecord r;
  DecodeRecord(b.data(), r);
  EXPECT_EQ(EncodeRecord(r), b);

  // A changed field lands at its offset and nowhere else.
  r.Timeouts = 4;
  r.RulesYear = 1999;
  r.LeagueName = "X";
  Bytes expected = b;
  expected[942] = 4;
  PutI16(expected, 23, 1999);
  PutText(expected, 80, 50, "X");
  EXPECT_EQ(EncodeRecord(r), expected);
}

TEST_F(LeagueRulesTest, LoadKeepsTheBytesNoFieldNames) {
  // These bytes lie between and far behind the named fields. The load writes this file, since a
  // new league gains its markers, so the values must survive a real rewrite and not just an
  // untouched file.
  Bytes b(LeagueRulesRecord::RecordLength, 0);
  b[0] = 5;
  b[9] = 77;
  b[32] = 3;
  b[1200] = 42;
  b[20000] = 9;
  b[31999] = 1;
  WriteRecord(b);
  ASSERT_TRUE(LoadLeagueRules());
  const Bytes after = FileBytes();
  EXPECT_EQ(after[0], 5);
  EXPECT_EQ(after[9], 77);
  EXPECT_EQ(after[32], 3);
  EXPECT_EQ(after[1200], 42);
  EXPECT_EQ(after[20000], 9);
  EXPECT_EQ(after[31999], 1);
}

// With the league's private photo folder checked, the photo folder is the default one
// followed by the league folder's last name, whether or not the path ends in a backslash.
TEST_F(LeagueRulesTest, PrivatePhotoFolderWithAndWithoutFinalBackslash) {
  LeagueRules.PrivateLeaguePhotoFolder = 1;
  const std::string expected = "C:\\tolvenmark-data\\football\\PlayerPhotos\\League\\";
  Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\League\\";
  SetPlayerPhotoFolder();
  EXPECT_EQ(Folders.PlayerPhotoFolder, expected);
  Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\League";
  SetPlayerPhotoFolder();
  EXPECT_EQ(Folders.PlayerPhotoFolder, expected);
  ResolvePlayerPhotoFolder();
  EXPECT_EQ(Folders.PlayerPhotoFolder, expected);
  // SetUp makes only PlayerPhotos, so the League folder below it must come from the calls above.
  EXPECT_TRUE(fs::is_directory(test::DriveC() / "tolvenmark-data/football/PlayerPhotos/League"));

  LeagueRules.PrivateLeaguePhotoFolder = 0;
  SetPlayerPhotoFolder();
  EXPECT_EQ(Folders.PlayerPhotoFolder, "C:\\tolvenmark-data\\football\\PlayerPhotos\\");
}

TEST_F(LeagueRulesTest, RulesLoadSetsThePhotoFolder) {
  // No call to SetPlayerPhotoFolder is needed here: the load sets the folder itself, and the
  // Reload below shows that it follows a changed option.
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(Folders.PlayerPhotoFolder, "C:\\tolvenmark-data\\football\\PlayerPhotos\\");
  Reload([](LeagueRulesRecord& r) { r.PrivateLeaguePhotoFolder = 1; });
  EXPECT_EQ(Folders.PlayerPhotoFolder, "C:\\tolvenmark-data\\football\\PlayerPhotos\\League\\");
}

}  // namespace
}  // namespace gv

/*
 * Drives the opening of a league from files the tests write themselves, and checks the tables in
 * memory, the files afterwards and the messages shown. LoadLeague reads the city names first,
 * since they decide which teams are in use, then team records, game plans and miscellany, upgrades
 * old records in place and builds the two statistics grids. Teams and agents on an old rating
 * scale go through hooks, which the tests replace to watch the state they are called in. The
 * league, its tables, the session flags and the folders are shared globals, so a test sets the
 * flags it needs before the load. Many tests open the same league twice, because a second opening
 * must follow the files and not what the first one left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueLoadServices.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/FileStamp.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "RecordBytes.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Bytes = std::vector<uint8_t>;

// A miscellany record of an older league, every byte `fill`, but with its texts blank and its
// league caliber 0, as any writer leaves them (a record with other bytes there was written by
// no writer, and the opening names the file instead of upgrading it).
Bytes OlderMiscRecord(uint8_t fill) {
  // Byte 530 is the upgrade marker, and 99 means already upgraded, so fill has to be some other
  // value for the record to count as old.
  Bytes misc(TeamMisc::RecordLength, fill);
  const std::pair<std::size_t, std::size_t> texts[] = {{16, 40}, {151, 18}, {179, 9}, {550, 24}, {830, 60}, {890, 90}};
  for (const auto& [at, width] : texts) std::fill_n(misc.begin() + static_cast<std::ptrdiff_t>(at), width, ' ');
  misc[527] = 0;
  return misc;
}
using test::Get16;
using test::Put16;
using test::Put8;
using test::PutText;

// The program folder differs from the league folder C:\lg, which lets tests notice a league file
// written to the wrong one.
constexpr const char* kProgram = "C:\\.gridvane";

std::string HostFile(const std::string& name) { return test::ReadHostFile("lg/" + name); }

// A team record with the season figures the grids read.
struct TeamLine {
  std::string location;
  // The defaults describe a pro team of 1985 that has played no games. Such a team is in use but
  // gets no row in the statistics grids, so a test about rows must give it at least one win, loss
  // or tie.
  std::string type = "P";
  int year = 1985;
  int wins = 0, losses = 0, ties = 0;
};

// Supplies helpers that write a league as files: PutCities decides which teams are in use, PutTeam
// writes a single team record, and PutLeague does both for a map of teams.
class LeagueLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(kProgram);
    Folders.ProgramFolder = kProgram;
    test::UseTestLeagueFolder();
  }

  // A complete CITY file with the given names (every other number blank).
  static void PutCities(const std::map<int, std::string>& names, int records = MaxTeamNumber) {
    // The file is built from 15-byte records, the first being team 1's. Resizing pads a short name
    // with blanks and cuts a long one, and a number missing from the map gets a blank record.
    std::string file;
    for (int t = 1; t <= records; ++t) {
      const auto it = names.find(t);
      std::string record = it == names.end() ? "" : it->second;
      record.resize(CityRecord::RecordLength, ' ');
      file += record;
    }
    test::WriteHostFile("lg/CITY", file);
    // A league always has its team file: an empty one of every team's record unless the
    // test wrote its own.
    if (test::ReadHostFile("lg/TEAMS").empty())
      test::WriteHostFile("lg/TEAMS", std::string(static_cast<std::size_t>(MaxTeamNumber) * TeamRecord::RecordLength, '\0'));
  }

  // Wins, losses and ties are narrowed to one byte each, so the figures in a TeamLine must stay
  // within 0 to 255.
  static std::unique_ptr<TeamRecord> Team(const TeamLine& line) {
    auto r = std::make_unique<TeamRecord>();
    r->LocationName = line.location;
    r->TeamType = line.type;
    r->SeasonYear = static_cast<int16_t>(line.year);
    r->Wins = static_cast<uint8_t>(line.wins);
    r->Losses = static_cast<uint8_t>(line.losses);
    r->Ties = static_cast<uint8_t>(line.ties);
    return r;
  }
  static void PutTeam(int t, const TeamRecord& r) {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    teams.WriteFreshRecord(t, r);
  }
  // Teams in use: a city name and a team record each.
  static void PutLeague(const std::map<int, TeamLine>& teams) {
    std::map<int, std::string> names;
    for (const auto& [t, line] : teams) {
      names[t] = line.location;
      PutTeam(t, *Team(line));
    }
    // Team records are written before the cities, so PutCities finds a team file and leaves it
    // alone. For an empty map there is none yet, and it creates the zero-filled one.
    PutCities(names);
  }
};

// ---- City file ----

TEST_F(LeagueLoadTest, ANewLeagueFolderGetsABlankCityFileAndNoTeamInUse) {
  LoadLeague();
  // The blank file has 192 records of 15 bytes, 2880 in all. The single row left in each grid is
  // the heading, so one row means that no team is listed.
  EXPECT_EQ(HostFile("CITY"), std::string(2880, ' '));
  for (int t = 1; t <= MaxTeamNumber; ++t) ASSERT_TRUE(League.TeamCityNames[t].empty()) << t;
  EXPECT_EQ(LeagueTables.OffGrid.Rows(), 1);
  EXPECT_EQ(LeagueTables.DefGrid.Rows(), 1);
  EXPECT_EQ(LeagueTables.OffGrid.ColWidth(0), 500);
  EXPECT_EQ(LeagueTables.LeagueCommonSeasonYear, 0);
  EXPECT_EQ(LeagueTables.AgentCount, 0);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(LeagueLoadTest, ACityFileOfFewerThanFiftyRecordsIsRefusedAndALongerOneKept) {
  struct Case {
    int records;
    bool kept;
  };
  // Fifty records is the smallest size accepted, tested with 49 and 50. The 120-record file shows
  // that a file may also end before the last team number.
  for (const Case c : {Case{49, false}, Case{50, true}, Case{120, true}}) {
    PutCities({{3, "Port Haleby"}}, c.records);
    test::Messages().log.clear();
    LoadLeague();
    // Either way the file is left as it was: a short one is reported, not blanked.
    EXPECT_EQ(HostFile("CITY").size(), static_cast<std::size_t>(c.records * 15)) << c.records;
    if (c.kept) {
      EXPECT_EQ(League.TeamCityNames[3], "Port Haleby") << c.records;
      EXPECT_TRUE(test::Messages().log.empty()) << c.records;
    } else {
      EXPECT_EQ(League.TeamCityNames[3], "") << c.records;
      ASSERT_EQ(test::Messages().log.size(), 1u) << c.records;
      EXPECT_NE(test::Messages().log[0].text.find("CITY"), std::string::npos);
    }
    // Records past the end of a kept file read as blank.
    EXPECT_EQ(League.TeamCityNames[c.records + 1], "") << c.records;
  }
}

// Leading blanks belong to the name, while a record of blanks alone means that the number is free.
TEST_F(LeagueLoadTest, CityNamesLoseTrailingBlanksOnlyAndABlankRecordIsNotInUse) {
  PutCities({{1, "  Lowmoor"}, {2, "               "}, {192, "Ashcombe Bay   "}});
  LoadLeague();
  EXPECT_EQ(League.TeamCityNames[1], "  Lowmoor");
  EXPECT_EQ(League.TeamCityNames[2], "");
  EXPECT_EQ(League.TeamCityNames[192], "Ashcombe Bay");
}

// Saving also tidies the names in memory: "Lowmoor   " loses its trailing blanks there, as the
// later check shows. On disk a name is cut to the record, so the long one becomes "A name longer
// t", and that is what the next load returns.
TEST_F(LeagueLoadTest, SaveCityFileWritesEveryNumberBlankPadded) {
  League.TeamCityNames[1] = "Lowmoor   ";
  League.TeamCityNames[192] = "A name longer than fifteen";
  ASSERT_TRUE(SaveCityFile());
  const std::string file = HostFile("CITY");
  ASSERT_EQ(file.size(), 2880u);
  EXPECT_EQ(file.substr(0, 15), "Lowmoor        ");
  EXPECT_EQ(file.substr(15, 15), std::string(15, ' '));
  // Team 192's record begins at 191 * 15 = 2865 and is the last one, so the rest of the file is
  // its name.
  EXPECT_EQ(file.substr(191 * 15), "A name longer t");
  EXPECT_EQ(League.TeamCityNames[1], "Lowmoor");

  // The cities were written by the program here and not by PutCities, so the team file that a
  // league needs has to be made separately.
  test::WriteHostFile("lg/TEAMS", std::string(static_cast<std::size_t>(MaxTeamNumber) * TeamRecord::RecordLength, '\0'));
  LoadLeague();
  EXPECT_EQ(League.TeamCityNames[1], "Lowmoor");
  EXPECT_EQ(League.TeamCityNames[192], "A name longer t");
}

// ---- Team tables ----

TEST_F(LeagueLoadTest, DivisionsFollowTheTeamNumberBlocks) {
  struct Case {
    int team, division;
  };
  LoadLeague();
  // The first 48 teams form blocks of eight whose divisions go 1, 4, 2, 5, 3, 6. From team 49 on a
  // division has twelve teams: team 96 gives 7 + (96 - 49) / 12 = 10 in whole numbers, and team
  // 192 gives 18. The cases take first and last teams of blocks, where a wrong boundary would
  // show.
  for (const Case c : {Case{1, 1}, Case{8, 1}, Case{9, 4}, Case{16, 4}, Case{17, 2}, Case{24, 2}, Case{25, 5},
                       Case{32, 5}, Case{33, 3}, Case{40, 3}, Case{41, 6}, Case{48, 6}, Case{49, 7}, Case{60, 7},
                       Case{61, 8}, Case{96, 10}, Case{97, 11}, Case{180, 17}, Case{181, 18}, Case{192, 18}}) {
    EXPECT_EQ(LeagueTables.TeamDivision[c.team], c.division) << "team " << c.team;
  }
}

TEST_F(LeagueLoadTest, TeamRecordsAbbreviationsAndDisplayNamesOfTheTeamsInUse) {
  PutLeague({{4, {"Lowmoor"}}, {7, {"Ashcombe Bay"}}});
  // Team 9 gets a record but no city name. Being in use depends on the city file alone, so a
  // filled team record isn't enough.
  auto unused = Team({"Not In Use"});
  unused->Abbreviation = "NIU";
  PutTeam(9, *unused);
  auto withAbbreviation = Team({"Lowmoor"});
  withAbbreviation->Abbreviation = "LM";
  PutTeam(4, *withAbbreviation);
  LoadLeague();
  EXPECT_EQ(League.LeagueTeams[4].LocationName, "Lowmoor");
  // Abbreviations are padded to three characters and display names to eighteen, so comparisons
  // with them must include the blanks. A team without an abbreviation shows three blanks, not an
  // empty text.
  EXPECT_EQ(LeagueTables.TeamAbbreviations[4], "LM ");
  EXPECT_EQ(LeagueTables.TeamAbbreviations[7], "   ");
  // Every record is read, in use or not; the display names are of teams in use only.
  EXPECT_EQ(LeagueTables.TeamAbbreviations[9], "NIU");
  EXPECT_EQ(LeagueTables.TeamNameList[4], "Lowmoor           ");
  EXPECT_EQ(LeagueTables.TeamNameList[7], "Ashcombe Bay      ");
  EXPECT_EQ(LeagueTables.TeamNameList[9], "");
}

TEST_F(LeagueLoadTest, DisplayNamesRepairCutOffYearCityNames) {
  struct Case {
    const char* location;
    const char* shown;
  };
  // A location that fills its 15 characters may have lost its end. "1985 Philadelph" is exactly 15
  // long and is completed, while "1985 Philadlph" with 14 was not cut. The leading number must
  // also be above 1000, so "0999 Philadelph" stays as it is. Results are padded to 18 characters,
  // the length of "1975 San Francisco".
  const Case cases[] = {
      {"1985 Philadelph", "1985 Philadelphia "},
      {"1960 Los Angele", "1960 Los Angeles  "},
      {"1975 San Franci", "1975 San Francisco"},
      {"1962 Kansas Cit", "1962 Kansas City  "},
      {"1999 Jacksonvil", "1999 Jacksonville "},
      {"1985 N. England", "1985 New England  "},
      {"1985 N. Orleans", "1985 New Orleans  "},
      {"1985 Philadlph", "1985 Philadlph    "},   // 14 characters: never repaired
      {"Old Philadelph", "Old Philadelph    "},   // no season year
      {"0999 Philadelph", "0999 Philadelph   "},  // a year of 1000 or less
      {"Philadelphia", "Philadelphia      "},
  };
  std::map<int, TeamLine> league;
  int t = 0;
  for (const Case& c : cases) league[++t] = {c.location};
  PutLeague(league);
  LoadLeague();
  // Numbers are handed out again from 1 in the same order, so each case is compared with the team
  // it was stored under.
  t = 0;
  for (const Case& c : cases) EXPECT_EQ(LeagueTables.TeamNameList[++t], c.shown) << c.location;
}

// ---- Statistics grids ----

class LeagueGridTest : public LeagueLoadTest {
 protected:
  // Team 5: a 16-game season of known figures, own and opponents'.
  static std::unique_ptr<TeamRecord> SeasonTeam() {
    // Ten wins, five losses and a tie make 16 games, the divisor of the per-game columns checked
    // below.
    auto r = Team({"Testville", "P", 1985, 10, 5, 1});
    r->RushAttempts = 450;
    r->RushYards = 1800;
    r->RushTouchdowns = 15;
    r->PassAttempts = 500;
    r->PassCompletions = 300;
    r->PassYards = 3600;
    r->SackYardsLost = 200;
    r->InterceptionsThrown = 15;
    r->PassTouchdowns = 25;
    r->TimesSacked = 30;
    r->ThirdDownConversions = 80;
    r->ThirdDownAttempts = 200;
    r->Fumbles = 10;
    r->PointsFor = 400;
    r->RushAttemptsOpp = 400;
    r->RushYardsOpp = 1600;
    r->RushTouchdownsOpp = 10;
    r->PassAttemptsOpp = 520;
    r->PassCompletionsOpp = 312;
    r->PassYardsOpp = 3500;
    r->SackYardsLostOpp = 300;
    r->InterceptionsThrownOpp = 20;
    r->PassTouchdownsOpp = 18;
    r->TimesSackedOpp = 40;
    r->ThirdDownConversionsOpp = 70;
    r->ThirdDownAttemptsOpp = 200;
    r->FumblesOpp = 12;
    r->PointsAgainst = 320;
    return r;
  }
  static std::vector<std::string> Row(const GridData& g, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.Cols(); ++c) cells.push_back(g.Text(row, c));
    return cells;
  }
  // The team numbers of the grid's rows (column 24).
  static std::vector<std::string> Teams(const GridData& g) {
    // Starts at row 1 to skip the heading. A row whose number cell was never filled adds an empty
    // text and isn't dropped, which a test below relies on.
    std::vector<std::string> teams;
    for (int r = 1; r < g.Rows(); ++r) teams.push_back(g.Text(r, 24));
    return teams;
  }
};

TEST_F(LeagueGridTest, EachColumnOfBothGrids) {
  PutCities({{5, "Testville"}});
  PutTeam(5, *SeasonTeam());
  LoadLeague();
  ASSERT_EQ(LeagueTables.OffGrid.Rows(), 2);
  ASSERT_EQ(LeagueTables.DefGrid.Rows(), 2);
  EXPECT_EQ(LeagueTables.LeagueTeamGames[5], 16);
  // Passing yards are net of sacks: 3600 - 200 = 3400, or 6.8 for each of 500 attempts. Total
  // yards are 1800 + 3400 = 5200, which is 325.0 a game and 5.3 a play over 450 + 500 + 30 plays.
  // The passer rating in column 14 uses the gross 3600 yards instead; it comes to 86.25 and is
  // shown as 86.2. Columns 19 and 20 stay empty.
  EXPECT_EQ(Row(LeagueTables.OffGrid, 1),
            (std::vector<std::string>{"Testville", "450",  "1800",  "4.0",   "15",    "500", "300",  "60.0", "3400",
                                      "6.8",       "15",   "3.0",   "25",    "5.0",   "86.2", "112.5", "212.5",
                                      "325.0",     "5.3",  "",      "",      "40.0",  "0.6",  "25.0", "5"}));
  // The same formulas run on the opponents' fields: 3500 - 300 = 3200 net passing yards, and 1600
  // + 3200 = 4800 yards over 400 + 520 + 40 plays give 5.0.
  EXPECT_EQ(Row(LeagueTables.DefGrid, 1),
            (std::vector<std::string>{"Testville", "400",  "1600",  "4.0",   "10",    "520", "312",  "60.0", "3200",
                                      "6.2",       "20",   "3.8",   "18",    "3.5",   "75.6", "100.0", "200.0",
                                      "300.0",     "5.0",  "",      "",      "35.0",  "0.8",  "20.0", "5"}));
}

TEST_F(LeagueGridTest, RatiosWithoutADivisorAreZero) {
  // One tie counts as a game and gets the team a row, while its attempts, completions and plays
  // are all zero. Each ratio must then show 0.0 instead of dividing by zero.
  PutLeague({{2, {"Stillwater", "P", 1985, 0, 0, 1}}});
  LoadLeague();
  ASSERT_EQ(LeagueTables.OffGrid.Rows(), 2);
  EXPECT_EQ(Row(LeagueTables.OffGrid, 1),
            (std::vector<std::string>{"Stillwater", "0", "0", "0.0", "0", "0",   "0",   "0.0", "0",
                                      "0.0",        "0", "0.0", "0", "0.0", "0.0", "0.0", "0.0", "0.0",
                                      "0.0",        "",  "",    "0.0", "0.0", "0.0", "2"}));
}

TEST_F(LeagueGridTest, TeamsWithoutGamesOrWithAbsurdTotalsAreLeftOff) {
  // Thirty wins and twenty losses are exactly 50 games and still count; the extra tie of team 2
  // makes 51, and its game count becomes 0 as if it had not played.
  std::map<int, TeamLine> league{{1, {"Fifty", "P", 1985, 30, 20, 0}},   {2, {"Fifty One", "P", 1985, 30, 20, 1}},
                                 {3, {"No Games"}},                       {4, {"Big Passing", "P", 1985, 1}},
                                 {5, {"Opp Sacks", "P", 1985, 1}},        {6, {"Negative", "P", 1985, 1}},
                                 {7, {"Opp 10000", "P", 1985, 1}},        {8, {"Opp 10001", "P", 1985, 1}}};
  PutLeague(league);
  auto bigPassing = Team(league[4]);
  // The two grids judge a team separately. Ten thousand own passing yards keep team 4 off the
  // offense grid, yet its opponents' figures are sound and it appears on the defense grid.
  bigPassing->PassYards = 10000;
  PutTeam(4, *bigPassing);
  auto oppSacks = Team(league[5]);
  oppSacks->TimesSackedOpp = 7000;
  PutTeam(5, *oppSacks);
  // A negative opponents' total keeps team 6 off the defense grid only, just as 7000 opponents'
  // sacks do for team 5.
  auto negative = Team(league[6]);
  negative->PassYardsOpp = -1;
  PutTeam(6, *negative);
  auto opp10000 = Team(league[7]);
  opp10000->PassYardsOpp = 10000;
  opp10000->PointsAgainst = 7;
  PutTeam(7, *opp10000);
  auto opp10001 = Team(league[8]);
  opp10001->PassYardsOpp = 10001;
  opp10001->PointsAgainst = 7;
  PutTeam(8, *opp10001);

  LoadLeague();
  EXPECT_EQ(LeagueTables.LeagueTeamGames[1], 50);
  EXPECT_EQ(LeagueTables.LeagueTeamGames[2], 0);
  EXPECT_EQ(Teams(LeagueTables.OffGrid), (std::vector<std::string>{"1", "5", "6", "7", "8"}));
  // The empty last entry is team 8: its row exists, but the row was filled only up to column 16,
  // so the team number in column 24 is missing. Code that looks up a team by that cell has to
  // expect an empty text.
  EXPECT_EQ(Teams(LeagueTables.DefGrid), (std::vector<std::string>{"1", "4", "7", ""}));
  // A listed opponent line of more than 10000 passing yards shows columns 0 to 16 only.
  const GridData& def = LeagueTables.DefGrid;
  EXPECT_EQ(def.Text(3, 0), "Opp 10000");
  EXPECT_EQ(def.Text(3, 23), "7.0");
  EXPECT_EQ(def.Text(4, 0), "Opp 10001");
  EXPECT_EQ(def.Text(4, 8), "10001");
  EXPECT_EQ(def.Text(4, 16), "10001.0");
  for (int c = 17; c <= 24; ++c) EXPECT_EQ(def.Text(4, c), "") << "column " << c;
}

TEST_F(LeagueGridTest, MoreThan3000PassAttemptsAreDroppedFromThePlayCountAndTheTable) {
  std::map<int, TeamLine> league{{1, {"Many Throws", "P", 1985, 1}}};
  PutLeague(league);
  auto team = Team(league[1]);
  team->RushAttempts = 100;
  team->RushYards = 400;
  // One attempt above the limit of 3000. The grid still shows 3001, but the play count leaves out
  // the attempts and the 50 sacks, so 400 + 1000 yards are divided by the 100 rushes alone.
  team->PassAttempts = 3001;
  team->PassYards = 1000;
  team->TimesSacked = 50;
  PutTeam(1, *team);
  LoadLeague();
  const GridData& off = LeagueTables.OffGrid;
  EXPECT_EQ(off.Text(1, 5), "3001");
  EXPECT_EQ(off.Text(1, 17), "1400.0");
  EXPECT_EQ(off.Text(1, 18), "14.0");  // 1400 yards over 100 rushes
  EXPECT_EQ(League.LeagueTeams[1].PassAttempts, 0);
  EXPECT_EQ(League.LeagueTeams[1].TimesSacked, 0);
  // Only the table in memory: the file keeps the team's figures.
  const Bytes record = test::FileRecord(TeamsFileName, TeamRecord::RecordLength, 1);
  EXPECT_EQ(Get16(record, 91), 3001);
  EXPECT_EQ(Get16(record, 97), 50);
}

// Each opening's rows show the figures the files hold then: a row made at an earlier opening
// is not shown again once anything it was made from differs.
TEST_F(LeagueGridTest, EachOpeningsRowsFollowTheTeamsFiguresAsTheFilesHoldThemThen) {
  struct Change {
    const char* what;
    // Alters one figure of the season team. The column names the cell that must react, and the two
    // texts say what each grid shows there, so a change to own figures also proves that the
    // opponents' side stays put.
    std::function<void(TeamRecord&)> apply;
    int column;
    std::string offense, defense;
  };
  // Fourteen wins make 14 + 5 + 1 = 20 games, so points per game become 400 / 20 = 20.0 and 320 /
  // 20 = 16.0. Sixty sacks make 1010 plays, and 5200 / 1010 rounds to 5.1; the defense grid counts
  // other sacks and keeps 5.0.
  const std::vector<Change> changes = {
      {"own rushing yards", [](TeamRecord& r) { r.RushYards = 2000; }, 2, "2000", "1600"},
      {"opponents' rushing yards", [](TeamRecord& r) { r.RushYardsOpp = 1700; }, 2, "1800", "1700"},
      {"games played", [](TeamRecord& r) { r.Wins = 14; }, 23, "20.0", "16.0"},
      {"the team's name", [](TeamRecord& r) { r.LocationName = "Newtown"; }, 0, "Newtown", "Newtown"},
      {"sacks", [](TeamRecord& r) { r.TimesSacked = 60; }, 18, "5.1", "5.0"},
  };
  for (const Change& c : changes) {
    PutCities({{5, "Testville"}});
    PutTeam(5, *SeasonTeam());
    LoadLeague();
    auto changed = SeasonTeam();
    c.apply(*changed);
    PutTeam(5, *changed);
    // The second opening finds the same team number with different figures. A row reused by team
    // number alone would still show the old text here.
    LoadLeague();
    ASSERT_EQ(LeagueTables.OffGrid.Rows(), 2) << c.what;
    EXPECT_EQ(LeagueTables.OffGrid.Text(1, c.column), c.offense) << c.what;
    EXPECT_EQ(LeagueTables.DefGrid.Text(1, c.column), c.defense) << c.what;
    // And back: the first figures' row again.
    PutTeam(5, *SeasonTeam());
    LoadLeague();
    EXPECT_EQ(Row(LeagueTables.OffGrid, 1)[2], "1800") << c.what;
    EXPECT_EQ(Row(LeagueTables.OffGrid, 1)[23], "25.0") << c.what;
    EXPECT_EQ(Row(LeagueTables.OffGrid, 1)[0], "Testville") << c.what;
  }
}

// An unchanged row shown again still drops an absurd attempt count from the table in memory.
TEST_F(LeagueGridTest, AnAbsurdAttemptCountIsDroppedAtEveryOpening) {
  std::map<int, TeamLine> league{{1, {"Many Throws", "P", 1985, 1}}};
  PutLeague(league);
  auto team = Team(league[1]);
  team->RushAttempts = 100;
  team->PassAttempts = 3001;
  team->TimesSacked = 50;
  PutTeam(1, *team);
  for (int opening = 1; opening <= 2; ++opening) {
    LoadLeague();
    EXPECT_EQ(LeagueTables.OffGrid.Text(1, 5), "3001") << opening;
    EXPECT_EQ(League.LeagueTeams[1].PassAttempts, 0) << opening;
    EXPECT_EQ(League.LeagueTeams[1].TimesSacked, 0) << opening;
  }
}

TEST_F(LeagueGridTest, ARebuildDropsTheRowsOfTheLastLoad) {
  PutLeague({{1, {"One", "P", 1985, 1}}, {2, {"Two", "P", 1985, 1}}});
  LoadLeague();
  ASSERT_EQ(LeagueTables.OffGrid.Rows(), 3);
  // Team 1 goes out of use through the city file while its team record stays on disk. Its row has
  // to disappear, and the remaining team must not be added a second time.
  PutCities({{2, "Two"}});
  LoadLeague();
  EXPECT_EQ(Teams(LeagueTables.OffGrid), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Teams(LeagueTables.DefGrid), (std::vector<std::string>{"2"}));
}

TEST_F(LeagueLoadTest, CommonSeasonYearOnlyWhenEveryTeamIsAProTeamOfOneYear) {
  struct Case {
    std::map<int, TeamLine> league;
    int common;
    const char* what;
  };
  // Zero means no team at all and -99 means no common season. The last case reads 1985, 1990,
  // 1985: the third team agrees with the first, but -99 is final and must not turn back into a
  // year.
  const Case cases[] = {
      {{}, 0, "no team"},
      {{{1, {"A", "P", 1985}}, {9, {"B", "P", 1985}}}, 1985, "one pro season"},
      {{{1, {"A", "P", 1985}}, {9, {"B", "P", 1986}}}, -99, "two seasons"},
      {{{1, {"A", "P", 1985}}, {9, {"B", "C", 1985}}}, -99, "a college team"},
      {{{1, {"A", "D", 1985}}, {9, {"B", "P", 1985}}}, -99, "a draft team first"},
      {{{1, {"A", "P", 1985}}, {5, {"B", "P", 1990}}, {9, {"C", "P", 1985}}}, -99, "once -99, it stays"},
  };
  for (const Case& c : cases) {
    // Empties the team file so that records of the case before can't remain behind the new ones.
    // PutLeague then writes its teams, or a zero-filled file when the case has none.
    test::WriteHostFile("lg/TEAMS", "");
    PutLeague(c.league);
    LoadLeague();
    EXPECT_EQ(LeagueTables.LeagueCommonSeasonYear, c.common) << c.what;
  }
}

// ---- Early ends ----

TEST_F(LeagueLoadTest, NothingIsLoadedDuringAGameSession) {
  // The divisions still being 0 shows that the load returns before it fills even the fixed tables,
  // not just before it reads files.
  Session.GameSessionActive = "Y";
  League.TeamCityNames[3] = "Kept";
  LoadLeague();
  EXPECT_FALSE(FileExists("C:\\lg\\CITY"));
  EXPECT_EQ(League.TeamCityNames[3], "Kept");
  EXPECT_EQ(LeagueTables.TeamDivision[1], 0);
}

TEST_F(LeagueLoadTest, SomeOpenWindowsGetTheNameTablesOnly) {
  struct Case {
    // A pointer to member names the flag to raise, so one loop covers all the windows. The null
    // entry stands for the case that depends on a team number instead of a window flag.
    bool SessionState::*window;
    const char* what;
  };
  const Case cases[] = {{&SessionState::GameTeamsWindowShown, "team choice"},
                        {&SessionState::ImportPlayerWindowShown, "player import"},
                        {&SessionState::ModelLeagueWindowShown, "model league"},
                        {&SessionState::ImportTeamWindowShown, "team import"},
                        {&SessionState::DataToolsWindowShown, "data tools"},
                        {nullptr, "importing a team"}};
  for (const Case& c : cases) {
    // An empty plan file is put in place so that its length can tell whether the upgrade of game
    // plans ran: a written record would make it longer than 0.
    test::WriteHostFile("lg/FbGameplan", "");
    PutLeague({{1, {"Lowmoor", "P", 1985, 2}}});
    ResetInPlace(Session);
    ResetInPlace(LeagueTables);
    // A complete load sets this flag to "N". Starting from an empty text, the check at the end
    // shows that the load stopped before that step.
    Session.GameSessionActive = "";
    if (c.window) {
      Session.*c.window = true;
    } else {
      Session.ImportingTeam = 1;
    }
    LoadLeague();
    EXPECT_EQ(League.TeamCityNames[1], "Lowmoor") << c.what;
    EXPECT_EQ(LeagueTables.TeamNameList[1], "Lowmoor           ") << c.what;
    EXPECT_EQ(LeagueTables.TeamDivision[192], 18) << c.what;
    EXPECT_EQ(LeagueTables.OffGrid.Rows(), 1) << c.what;
    EXPECT_EQ(LeagueTables.LeagueTeamGames[1], 0) << c.what;
    EXPECT_EQ(Session.GameSessionActive, "") << c.what;
    EXPECT_EQ(FileLength("C:\\lg\\FbGameplan"), 0) << c.what;
  }
}

TEST_F(LeagueLoadTest, AMissingLeagueFolderIsOfferedForCreationAndTheLoadEnds) {
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    test::Messages().log.clear();
    test::Messages().answers.push_back(answer);
    // The second round uses a different folder because the question isn't asked twice for a folder
    // already declined.
    const std::string lost = answer == MsgAnswer::No ? "C:\\lost league" : "C:\\lost league 2";
    Folders.LeagueFolder = lost;
    // The stale name must be gone even though the load ends early: names are cleared and divisions
    // filled before the folder is looked for.
    League.TeamCityNames[3] = "Stale";
    LoadLeague();
    ASSERT_EQ(test::Messages().log.size(), 1u);
    const auto& shown = test::Messages().log[0];
    EXPECT_EQ(shown.title, "Missing League Folder!");
    EXPECT_EQ(shown.text, "Can't Find " + lost + "\\!\r\nCreate It Now?");
    EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
    // Yes creates the folder and keeps it as the league folder, now with a final backslash, but
    // this load still ends there. The city file is left to the next load.
    EXPECT_EQ(FolderExists(lost), answer == MsgAnswer::Yes);
    EXPECT_FALSE(FileExists(lost + "\\CITY"));
    // Declined, no league is open (never the program folder); the next load asks no more.
    EXPECT_EQ(Folders.LeagueFolder, answer == MsgAnswer::No ? "" : lost + "\\");
    if (answer == MsgAnswer::No) {
      // Sets the declined folder again. The load drops it without a message, so the answer No is
      // remembered beyond the single call.
      Folders.LeagueFolder = lost;
      LoadLeague();
      EXPECT_EQ(test::Messages().log.size(), 1u);
      EXPECT_EQ(Folders.LeagueFolder, "");
    }
    // The tables stand as far as they were filled.
    EXPECT_EQ(League.TeamCityNames[3], "");
    EXPECT_EQ(LeagueTables.TeamDivision[9], 4);
    EXPECT_EQ(LeagueTables.OffGrid.Rows(), 1);
  }
}

TEST_F(LeagueLoadTest, AnUnusableLeagueFolderOpensNoLeagueAndWritesNothing) {
  // "C:" has no backslash and could be taken for the current folder of the drive. With C:\lg made
  // current, a city file written by mistake would turn up there, and the checks also look in the
  // program folder and the root.
  ChDir("C:\\lg");
  Folders.LeagueFolder = "C:";
  LoadLeague();
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_FALSE(FileExists("C:\\lg\\CITY"));
  EXPECT_FALSE(FileExists("C:\\.gridvane\\CITY"));
  EXPECT_FALSE(FileExists("C:\\CITY"));
}

// ---- One-time upgrades ----

// The upgrade reads every team's miscellany and team record in turn while it writes back the
// records of the teams before: each team still gets its own record, whether the file was
// missing, shorter than the teams, or held some records marked already.
TEST_F(LeagueLoadTest, EveryTeamsMiscellanyAndRecordAreItsOwnWhileEarlierOnesAreWrittenBack) {
  struct Case {
    const char* what;
    std::vector<int> markedBefore;  // teams whose miscellany is in the file, marked, before the load
    std::vector<int> unmarkedBefore;  // teams whose miscellany is in the file, unmarked
  };
  const std::vector<Case> cases = {
      {"no file", {}, {}},
      {"a shorter file", {}, {2}},
      {"marked and unmarked records", {5, 40}, {2, 9}},
  };
  for (const Case& c : cases) {
    const auto miscHost = MapPath(LeagueFilePath(TeamMiscFileName));
    ASSERT_TRUE(miscHost.has_value());
    // Each case starts without a miscellany file; remove accepts a missing file, so the first
    // round needs no special treatment.
    std::filesystem::remove(*miscHost);
    std::map<int, TeamLine> league;
    for (const int t : {2, 5, 9, 40}) league[t] = TeamLine{"Town " + std::to_string(t)};
    PutLeague(league);
    for (const int t : c.unmarkedBefore) {
      // The record is filled with the team's own number, so bytes read into the wrong team's table
      // are recognized by their value.
      Bytes misc = OlderMiscRecord(static_cast<uint8_t>(t));
      test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, t, misc);
    }
    for (const int t : c.markedBefore) {
      Bytes misc = OlderMiscRecord(static_cast<uint8_t>(t));
      misc[530] = 99;
      test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, t, misc);
    }
    LoadLeague();
    for (const int t : {2, 5, 9, 40}) {
      const bool marked = std::count(c.markedBefore.begin(), c.markedBefore.end(), t) != 0;
      const bool inFile = marked || std::count(c.unmarkedBefore.begin(), c.unmarkedBefore.end(), t) != 0;
      const TeamMisc& misc = League.TeamMiscRecords[t];
      EXPECT_EQ(misc.DraftPrioritiesMarker, 99) << c.what << ", team " << t;
      // A marked record keeps its priorities, here the team number it was filled with. An unmarked
      // or absent one gets the default 5.
      EXPECT_EQ(misc.DraftPriorities[11], marked ? t : 5) << c.what << ", team " << t;
      const Bytes bytes = test::FileRecord(TeamMiscFileName, TeamMisc::RecordLength, t);
      EXPECT_EQ(bytes[530], 99) << c.what << ", team " << t;
      // Byte 529 lies just before the marker and isn't changed by the upgrade. It holds the team
      // number where the file had a record, and 0 where the upgrade made one from nothing.
      EXPECT_EQ(bytes[529], inFile ? t : 0) << c.what << ", team " << t;
    }
    // Each team's record was read into slot 1 in turn, the last team's last.
    EXPECT_EQ(League.SlotTeam[1].LocationName, League.LeagueTeams[40].LocationName) << c.what;
    EXPECT_NE(League.SlotTeam[1].LocationName, League.LeagueTeams[9].LocationName) << c.what;
  }
}

TEST_F(LeagueLoadTest, GamePlansAndTeamMiscellanyOfTeamsInUseAreUpgradedOnce) {
  PutLeague({{2, {"Lowmoor"}}});
  // Teams 2 and 3 get the same old records, but only team 2 has a city name. Team 3 shows
  // afterwards that records of unused teams aren't upgraded.
  for (int t : {2, 3}) {
    auto plan = std::make_unique<TeamGamePlan>();
    plan->DashboardComputerCoach = 1;
    plan->TeamNumber = static_cast<uint8_t>(t);
    ASSERT_TRUE(WriteGamePlan(t, *plan));
    test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, t, OlderMiscRecord(7));
  }
  LoadLeague();
  Bytes plan = test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, 2);
  // Byte 5069 holds the marker "M", and 5070 the coach flag, which the upgrade sets back from 1 to
  // 0. The team number at 1970 must survive, since the whole record is written back.
  EXPECT_EQ(plan[5069], 'M');
  EXPECT_EQ(plan[5070], 0);
  EXPECT_EQ(plan[1970], 2);
  EXPECT_EQ(League.GamePlans[2].CoachFlagMarker, "M");
  Bytes misc = test::FileRecord(TeamMiscFileName, TeamMisc::RecordLength, 2);
  EXPECT_EQ(misc[530], 99);
  // The eleven priorities occupy bytes 531 to 541. Their neighbours 529 and 542 still hold the
  // filler 7, which proves that the range is exact at both ends.
  for (int off = 531; off <= 541; ++off) EXPECT_EQ(misc[off], 5) << off;
  EXPECT_EQ(misc[529], 7);
  EXPECT_EQ(misc[542], 7);
  EXPECT_EQ(League.TeamMiscRecords[2].DraftPriorities[11], 5);
  // Team 3 is not in use.
  EXPECT_EQ(test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, 3)[5070], 1);
  EXPECT_EQ(test::FileRecord(TeamMiscFileName, TeamMisc::RecordLength, 3)[530], 7);

  // Marked records are left as they are.
  plan[5070] = 1;
  test::PutFileRecord("FbGameplan", TeamGamePlan::RecordLength, 2, plan);
  misc[531] = 9;
  test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, 2, misc);
  LoadLeague();
  EXPECT_EQ(test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, 2)[5070], 1);
  EXPECT_EQ(test::FileRecord(TeamMiscFileName, TeamMisc::RecordLength, 2)[531], 9);
}

// The open keeps what it decoded of each record with the bytes it came from; a record whose
// bytes change between two openings, in any of the files, must come out of the second
// opening as the file now holds it, and memory changed since must not stand either.
TEST_F(LeagueLoadTest, EachOpeningHoldsTheRecordsAsTheFilesHoldThemNow) {
  struct Case {
    const char* what;
    std::function<void()> change;  // between the two openings
    std::string location;          // team 2's, and slot 1's (team 2 is the last in use)
    int wins;
    int planTeamNumber;
    int priority;                  // team 2's first draft priority
  };
  // Plans and miscellany are written with their markers already set. The opening then has nothing
  // to upgrade, and a difference can come only from the change under test.
  const auto plan = [](int teamNumber) {
    auto p = std::make_unique<TeamGamePlan>();
    p->CoachFlagMarker = "M";
    p->TeamNumber = static_cast<uint8_t>(teamNumber);
    return p;
  };
  const auto misc = [](int priority) {
    Bytes bytes(TeamMisc::RecordLength, 0);
    bytes[530] = 99;
    for (int off = 531; off <= 541; ++off) bytes[static_cast<std::size_t>(off)] = static_cast<uint8_t>(priority);
    return bytes;
  };
  const std::vector<Case> cases = {
      {"nothing changed", [] {}, "Lowmoor", 4, 2, 6},
      {"the team record rewritten on disk",
       [&] { PutTeam(2, *Team({"Highmoor", "P", 1985, 7, 0, 0})); }, "Highmoor", 7, 2, 6},
      {"the game plan rewritten on disk", [&] { ASSERT_TRUE(WriteGamePlan(2, *plan(9))); }, "Lowmoor", 4, 9, 6},
      {"the miscellany rewritten on disk",
       [&] { test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, 2, misc(3)); }, "Lowmoor", 4, 2, 3},
      {"the tables changed in memory only",
       [] {
         // The files stay the same here, so a load that skips unchanged records must still put the
         // decoded values back over what was altered in memory.
         League.LeagueTeams[2].LocationName = "Elsewhere";
         League.LeagueTeams[2].Wins = 9;
         League.SlotTeam[1].LocationName = "Elsewhere";
         League.GamePlans[2].TeamNumber = 8;
         League.TeamMiscRecords[2].DraftPriorities[1] = 8;
       },
       "Lowmoor", 4, 2, 6},
  };
  for (const Case& c : cases) {
    // All files are written anew for each case, which removes the change made by the case before.
    PutLeague({{1, {"Ashford"}}, {2, {"Lowmoor", "P", 1985, 4, 0, 0}}});
    ASSERT_TRUE(WriteGamePlan(2, *plan(2)));
    test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, 2, misc(6));
    LoadLeague();
    c.change();
    LoadLeague();
    EXPECT_EQ(League.LeagueTeams[2].LocationName, c.location) << c.what;
    EXPECT_EQ(League.LeagueTeams[2].Wins, c.wins) << c.what;
    EXPECT_EQ(LeagueTables.TeamNameList[2], TeamDisplayName(c.location)) << c.what;
    // Slot 1 holds whichever team was read through it last. Team 2 is the last in use, so a change
    // to its record must reach the slot as well as the league table.
    EXPECT_EQ(League.SlotTeam[1].LocationName, c.location) << c.what;
    EXPECT_EQ(League.GamePlans[2].TeamNumber, c.planTeamNumber) << c.what;
    EXPECT_EQ(League.TeamMiscRecords[2].DraftPriorities[1], c.priority) << c.what;
    EXPECT_EQ(League.LeagueTeams[1].LocationName, "Ashford") << c.what;
  }
}

// What an opening makes of each record it keeps (the record itself, the team's abbreviation and
// display name, the plan and the miscellany) is what a plain read of the file's bytes gives
// now, however the files changed between two openings: rewritten, cut, grown or gone.
TEST_F(LeagueLoadTest, EachOpeningMakesOfTheRecordsWhatTheirBytesDecodeToNow) {
  constexpr auto PlanLength = static_cast<std::size_t>(TeamGamePlan::RecordLength);
  const auto planBytes = [](uint8_t teamNumber) {
    auto p = std::make_unique<TeamGamePlan>();
    p->CoachFlagMarker = "M";
    p->TeamNumber = teamNumber;
    // Returns the encoded bytes instead of writing them, so that cases can alter single bytes
    // before the record goes to the file.
    return EncodeRecord(*p);
  };
  // Team 2's plan with one byte changed.
  const auto planWithByte = [&](std::size_t at, uint8_t value) {
    Bytes bytes = planBytes(2);
    bytes[at] = value;
    test::PutFileRecord("FbGameplan", TeamGamePlan::RecordLength, 2, bytes);
  };
  const auto teamsFile = [] { return HostFile("TEAMS"); };
  const std::size_t teamLength = TeamRecord::RecordLength;
  // The last byte of the plan that is in use. Changing it checks the very end of the compared
  // range, and the bytes after it are changed by a separate case.
  const std::size_t lastUsed = TeamGamePlan::UsedLength - 1;
  struct Case {
    const char* what;
    std::function<void()> change;  // between the two openings
  };
  const std::vector<Case> cases = {
      {"nothing changed", [] {}},
      {"team 2's record rewritten",
       [&] {
         // This name is 15 characters long with a year, so the display name has to pass through
         // the repair again and not just be copied.
         auto team = Team({"1984 Los Angele"});
         team->Abbreviation = "CB";
         PutTeam(2, *team);
       }},
      // (A file cut or grown by part of a record is refused before any record is read.)
      {"the team file cut before team 3's record",
       [&] { test::WriteHostFile("lg/TEAMS", teamsFile().substr(0, 2 * teamLength)); }},
      {"the team file grown by a record", [&] { test::WriteHostFile("lg/TEAMS", teamsFile() + std::string(teamLength, 'x')); }},
      {"the plan's last used byte changed", [&] { planWithByte(lastUsed, 77); }},
      {"plan bytes past the used ones changed",
       [&] {
         Bytes bytes = planBytes(2);
         for (std::size_t at = lastUsed + 1; at < PlanLength; ++at) bytes[at] = 0xA5;
         test::PutFileRecord("FbGameplan", TeamGamePlan::RecordLength, 2, bytes);
       }},
      // (A plan file cut inside a record is refused as damaged: see DamagedLeague.)
      {"the plan file cut before team 2's record",
       [&] {
         const std::string file = test::ReadHostFile("lg/FbGameplan");
         // Team 1's plan remains whole and the file ends where team 2's begins, so team 2 must get
         // what a read past the end gives.
         test::WriteHostFile("lg/FbGameplan", file.substr(0, PlanLength));
       }},
      {"the plan file gone", [] { ASSERT_TRUE(DeleteFile(GamePlanFilePath())); }},
      {"the miscellany file gone", [] { ASSERT_TRUE(DeleteFile(LeagueFilePath(TeamMiscFileName))); }},
  };
  for (const Case& c : cases) {
    PutLeague({{1, {"Ashford"}}, {2, {"Lowmoor", "P", 1985, 4, 0, 0}}});
    auto first = Team({"Ashford"});
    first->Abbreviation = "ASH";
    PutTeam(1, *first);
    auto unused = Team({"Not In Use"});
    unused->Abbreviation = "NIU";
    PutTeam(3, *unused);
    test::PutFileRecord("FbGameplan", TeamGamePlan::RecordLength, 1, planBytes(1));
    // Team 2's plan starts with 5 in its last used byte, so the case that writes 77 there is a
    // real change.
    planWithByte(lastUsed, 5);
    Bytes misc(TeamMisc::RecordLength, 0);
    misc[530] = 99;
    test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, 2, misc);
    LoadLeague();
    c.change();
    LoadLeague();

    // The files are opened after the second load, so the plain reads see what that load may have
    // written back itself.
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    RecordFile plans(GamePlanFilePath(), TeamGamePlan::RecordLength);
    RecordFile miscFile(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
    // Team 3 has a record but no city name, and team 4's record exists only in the case where the
    // file grows. The team table must match the file for both, while their display names stay
    // empty.
    for (int t = 1; t <= 4; ++t) {
      TeamRecord team;
      teams.ReadRecord(TeamFileRecordNumber(t), team);
      // Comparing encoded records covers the whole record at once, including fields this test
      // doesn't name.
      EXPECT_EQ(EncodeRecord(League.LeagueTeams[t]), EncodeRecord(team)) << c.what << ", team " << t;
      EXPECT_EQ(LeagueTables.TeamAbbreviations[t], PadField(team.Abbreviation, 3)) << c.what << ", team " << t;
      EXPECT_EQ(LeagueTables.TeamNameList[t], t <= 2 ? TeamDisplayName(team.LocationName) : "") << c.what;
      if (t >= 3) continue;
      // The plans and miscellany as the opening left them in the files (it upgrades them).
      auto plan = std::make_unique<TeamGamePlan>();
      plans.ReadRecord(t, *plan);
      EXPECT_EQ(EncodeRecord(League.GamePlans[t]), EncodeRecord(*plan)) << c.what << ", team " << t;
      TeamMisc teamMisc;
      miscFile.ReadRecord(TeamFileRecordNumber(t), teamMisc);
      EXPECT_EQ(EncodeRecord(League.TeamMiscRecords[t]), EncodeRecord(teamMisc)) << c.what << ", team " << t;
    }
    EXPECT_EQ(League.SlotTeam[1].LocationName, League.LeagueTeams[2].LocationName) << c.what;
  }
}

// The factor is the league size of the era divided by the number of draft teams, times 100, held
// between 25 and 100; without draft teams it is 1.0. The season is that of the last team in use:
// 56 draft teams of 1999 followed by a pro team of 1959 give 12 / 56 * 100 = 21.4, which is raised
// to 25.
TEST_F(LeagueLoadTest, EraLeagueSizeFactorFromTheDraftTeamsAndTheLastTeamsSeason) {
  struct Case {
    int draftTeams;
    int draftYear;
    int lastYear;  // season of a pro team numbered after the draft teams; 0 for none
    double percent;
    const char* what;
  };
  const Case cases[] = {
      {0, 1985, 1985, 1.0, "no draft team"},
      {8, 1985, 0, 100.0, "28 / 8 x 100 = 350, clamped"},
      {56, 1999, 0, 32.0 / 56.0 * 100.0, "kept unrounded"},
      {56, 1999, 1959, 25.0, "the last team's season: 12 / 56 x 100, raised to 25"},
      {40, 1970, 0, 65.0, "26 / 40 x 100"},
  };
  for (const Case& c : cases) {
    std::map<int, TeamLine> league;
    for (int t = 1; t <= c.draftTeams; ++t) league[t] = {"Draft " + std::to_string(t), "D", c.draftYear};
    // Numbered right after the draft teams, this team is the last one read and so supplies the
    // season. As a pro team it isn't counted among the draft teams.
    if (c.lastYear != 0) league[c.draftTeams + 1] = {"Last", "P", c.lastYear};
    PutLeague(league);
    LoadLeague();
    EXPECT_DOUBLE_EQ(LeagueTables.EraLeagueSizePercent, c.percent) << c.what;
  }
}

TEST(EraLeagueSize, SizeOfTheLeagueInEachEra) {
  struct Case {
    int year, size;
  };
  // Years are taken in pairs around each change, such as 1965 with 14 teams and 1966 with 16, so
  // an era that begins a year early or late fails.
  for (const Case c : {Case{1959, 12}, Case{1960, 14}, Case{1965, 14}, Case{1966, 16}, Case{1969, 16},
                       Case{1970, 26}, Case{1975, 26}, Case{1976, 28}, Case{1994, 28}, Case{1995, 30},
                       Case{1998, 30}, Case{1999, 32}, Case{2030, 32}}) {
    // With 100 draft teams the factor is the era size itself (above the floor of 25).
    EXPECT_DOUBLE_EQ(EraLeagueSizePercentFor(c.year, 100), std::max(25.0, static_cast<double>(c.size)))
        << c.year;
    // With 40 teams the factor runs from 30 to 80, inside both limits, so this line checks the
    // bare division without the clamp.
    EXPECT_DOUBLE_EQ(EraLeagueSizePercentFor(c.year, 40), c.size / 40.0 * 100.0) << c.year;
  }
}

// ---- Roster ratings ----

class RosterConversionTest : public LeagueLoadTest {
 protected:
  // Notes which hook ran and what the current team, the slot and slot 1's team were at that
  // moment. The hooks take no arguments, so these globals are all they can go by.
  struct Call {
    std::string what;
    int team, slot, slotTeam;
    bool operator==(const Call&) const = default;
  };
  void SetUp() override {
    LeagueLoadTest::SetUp();
    LeagueLoadHooks.LoadTeam = [this] { Record("load"); };
    LeagueLoadHooks.SaveTeam = [this] {
      Record("save");
      return true;
    };
    // An empty conversion is still needed here: while this hook is null, no roster is loaded or
    // saved at all.
    LeagueLoadHooks.ConvertPlayerRatings = [] {};
  }
  void Record(const std::string& what) {
    calls.push_back({what, League.CurrentTeamNumber, League.CurrentTeamSlot, League.SlotTeamNumber[1]});
  }
  // A roster of `records` records whose player 1 carries the ratings marker.
  static void PutRoster(int t, int records, int marker) {
    // A roster consists of 100-byte records, and record 6 is player 1's ratings with the marker at
    // byte 86. In the file that is 5 * 100 + 86 = 586. A roster of fewer than six records has no
    // place for a marker and gets none.
    test::WriteHostFile("lg/" + RosterFileName(t), std::string(static_cast<std::size_t>(records) * 100, '\0'));
    if (records >= 6) {
      Bytes ratings(100, 0);
      Put16(ratings, 86, marker);
      test::PutFileRecord(RosterFileName(t), 100, 6, ratings);
    }
  }
  std::vector<Call> calls;
};

TEST_F(RosterConversionTest, RostersNotYetConvertedAreLoadedAndSavedThroughSlotOne) {
  // Team 6 has marker 1, which is as good as none: only 32033 means converted. Team 5's roster
  // ends before the ratings record, team 8 has no roster and team 7 isn't in use, so none of these
  // is touched.
  PutLeague({{3, {"Old"}}, {4, {"Converted"}}, {5, {"Short"}}, {6, {"Older"}}, {8, {"No roster"}}});
  PutRoster(3, 800, 0);
  PutRoster(4, 800, 32033);
  PutRoster(5, 5, 0);
  PutRoster(6, 6, 1);
  PutRoster(7, 800, 0);  // not in use
  // Another slot is current before the load, so the recorded slot 1 shows that the conversion
  // selects its slot itself.
  League.CurrentTeamSlot = 3;
  LoadLeague();
  EXPECT_EQ(calls, (std::vector<Call>{{"load", 3, 1, 3}, {"save", 3, 1, 3}, {"load", 6, 1, 6}, {"save", 6, 1, 6}}));
}

// Only player 1's ratings record of each roster is read: a roster cut off inside that record
// reads zeros after its end, so its marker counts only when its bytes are in the file.
TEST_F(RosterConversionTest, TheMarkerIsReadFromTheBytesOfTheFirstRatingsRecordThatTheFileHolds) {
  struct Case {
    const char* what;
    int bytes;  // of the roster file; -1 a folder in its place
    bool converted;
  };
  // The marker ends at byte 588. With 587 bytes only its low byte is there, and 32033 = 125 * 256
  // + 33 reads as 33, so the roster is converted again. At 500 bytes the ratings record hasn't
  // begun, and the roster is left alone.
  const Case cases[] = {
      {"the marker's bytes in the file", 588, false},
      {"cut off inside the marker", 587, true},
      {"cut off before the marker", 586, true},
      {"no ratings record at all", 500, false},
      {"a folder in place of the roster", -1, false},
  };
  for (const Case& c : cases) {
    calls.clear();
    PutLeague({{3, {"Cut"}}});
    const auto host = MapPath(LeagueFilePath(RosterFileName(3)));
    ASSERT_TRUE(host.has_value());
    // remove_all also clears away the folder that one case puts in the roster's place.
    std::filesystem::remove_all(*host);
    if (c.bytes < 0) {
      std::filesystem::create_directory(*host);
    } else {
      PutRoster(3, 6, 32033);
      std::filesystem::resize_file(*host, static_cast<std::uintmax_t>(c.bytes));
    }
    LoadLeague();
    EXPECT_EQ(!calls.empty(), c.converted) << c.what;
    std::filesystem::remove_all(*host);
  }
}

// Holds the time for the clock function below. The clock is installed by function name with no
// argument to carry a value, so the time has to sit outside the test.
int64_t SettledRosterClockNow = 0;
int64_t SettledRosterClock() { return SettledRosterClockNow; }

// What an opening found in a roster is kept with the roster's stamp. With the stamp settled
// (the roster's times long ago for the clock the rule reads), a roster rewritten since must
// still be read again: its marker decides whether the team is converted.
TEST_F(RosterConversionTest, ARosterChangedSinceTheLastOpeningIsReadAgain) {
  struct Case {
    const char* change;
    int markerBefore, markerAfter;
    // Both ways of writing are tried, since the program's own record writes and a file replaced
    // from outside might be noticed by different means.
    void (*write)(int marker);
    bool converted;
  };
  const Case cases[] = {
      {"unconverted again by another program", 32033, 0, [](int m) { PutRoster(3, 800, m); }, true},
      {"unconverted again by the program's own write", 32033, 0,
       [](int m) {
         Bytes ratings(100, 0);
         Put16(ratings, 86, m);
         test::PutFileRecord(RosterFileName(3), 100, 6, ratings);
       },
       true},
      {"converted by another program", 0, 32033, [](int m) { PutRoster(3, 800, m); }, false},
  };
  for (const Case& c : cases) {
    PutLeague({{3, {"Kept"}}});
    PutRoster(3, 800, c.markerBefore);
    const auto host = MapPath(LeagueFilePath(RosterFileName(3)));
    ASSERT_TRUE(host.has_value());
    std::filesystem::last_write_time(*host, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    // One minute in nanoseconds is added to the roster's change time. The stamp then looks old
    // enough to be relied on, and what the first opening found can be kept.
    SettledRosterClockNow = StampFile(LeagueFilePath(RosterFileName(3))).ChangedNs + 60'000'000'000;
    SetFileStampClockForTests(SettledRosterClock);
    // Opened once under the settled stamp (a roster still to convert is converted by hooks that
    // write nothing, so it stays as it is).
    LoadLeague();
    // Forgets the calls of the first opening, which converts the roster too in the case that
    // starts without the marker.
    calls.clear();
    c.write(c.markerAfter);
    LoadLeague();
    // Puts the clock back at once, so that later tests aren't run with the fixed time.
    SetFileStampClockForTests(nullptr);
    EXPECT_EQ(!calls.empty(), c.converted) << c.change;
  }
}

TEST_F(RosterConversionTest, NoRosterIsRewrittenWithoutTheRatingConversion) {
  PutLeague({{3, {"Old"}}});
  PutRoster(3, 800, 0);
  // The load and save hooks stay installed, so the empty list shows that the roster isn't even
  // loaded. Saving it without a conversion would store old ratings as if they were done.
  LeagueLoadHooks.ConvertPlayerRatings = nullptr;
  LoadLeague();
  EXPECT_TRUE(calls.empty());
}

TEST_F(RosterConversionTest, ARawModelLoadConvertsNoRoster) {
  PutLeague({{3, {"Old"}}});
  PutRoster(3, 800, 0);
  // With this flag set the roster is left on its old scale, although the conversion hook is there
  // and the marker is missing.
  Session.RawModelLoad = "Y";
  LoadLeague();
  EXPECT_TRUE(calls.empty());
}

// ---- Free agents ----

TEST_F(LeagueLoadTest, FreeAgentsAreCountedFromTheLengthWithAPartialAgentOfSeventyBytes) {
  struct Case {
    int bytes, agents;
  };
  // An agent takes 700 bytes, and a remainder counts as one more from 70 bytes on. That equals
  // (bytes + 630) / 700 in whole numbers: 769 gives 1 and 770 gives 2.
  for (const Case c : {Case{0, 0}, Case{69, 0}, Case{70, 1}, Case{700, 1}, Case{769, 1}, Case{770, 2},
                       Case{1400, 2}, Case{1469, 2}, Case{1470, 3}}) {
    test::WriteHostFile("lg/AGENTS", std::string(static_cast<std::size_t>(c.bytes), '\0'));
    LoadLeague();
    EXPECT_EQ(LeagueTables.AgentCount, c.agents) << c.bytes << " bytes";
  }
}

// Writes agents as raw bytes and replaces the conversion hook with one that notes the positions it
// is handed. A test may also set convert to change the ratings as a real conversion would.
class FreeAgentTest : public LeagueLoadTest {
 protected:
  // One agent's seven records from a fixed pattern, with the fields the conversion reads set.
  struct Agent {
    // The defaults describe an agent on the current scale, so a test alters just the field that
    // should matter. The season is stored as an offset from 1850: 135 stands for 1985.
    std::string offense = "RB", defense = "";
    int seasonOffset = 135;  // 1985
    int marker = 32033;
    int runDefense = 0, passRush = 0, passDefense = 0, runBlocking = 0, passBlocking = 0, overallDefense = 0;
    int baseRunDefense = 0, basePassDefense = 0, basePassRush = 0, basePassBlocking = 0, baseRunBlocking = 0;
  };
  static std::string AgentBytes(const Agent& a, unsigned seed) {
    // The seven records of 100 bytes start as a varied pattern. Bytes that no field sets are then
    // not zero, so a write that drops or clears them changes the file visibly.
    Bytes b = test::PatternBytes(700, seed);
    // His names and third position, in the characters a name is written in.
    PutText(b, 10, 20, "Agent " + std::to_string(seed));
    PutText(b, 30, 10, "Free");
    PutText(b, 60, 5, "");
    PutText(b, 50, 5, a.offense);
    PutText(b, 55, 5, a.defense);
    Put8(b, 83, a.basePassBlocking);
    Put8(b, 84, a.baseRunBlocking);
    Put8(b, 85, a.baseRunDefense);
    Put8(b, 86, a.basePassDefense);
    Put8(b, 87, a.basePassRush);
    // Offsets are written as record start plus position: 100 is the second record and 500 the
    // sixth, which holds the ratings and the marker, as in a roster.
    Put8(b, 100 + 91, a.seasonOffset);
    Put8(b, 500 + 51, a.runDefense);
    Put8(b, 500 + 52, a.passRush);
    Put8(b, 500 + 53, a.passDefense);
    Put8(b, 500 + 54, a.runBlocking);
    Put8(b, 500 + 55, a.passBlocking);
    Put8(b, 500 + 56, a.overallDefense);
    Put16(b, 500 + 86, a.marker);
    return std::string(b.begin(), b.end());
  }
  static void PutAgents(const std::vector<Agent>& agents) {
    std::string file;
    unsigned seed = 1;
    for (const Agent& a : agents) file += AgentBytes(a, seed++);
    test::WriteHostFile("lg/AGENTS", file);
  }
  static int Marker(const std::string& file, int agent) {
    // For agent 2 the marker is at 700 + 586 = 1286, low byte first. The bytes go through uint8_t
    // so that a high one isn't widened with its sign.
    const std::size_t at = static_cast<std::size_t>(agent - 1) * 700 + 586;
    return static_cast<int16_t>(static_cast<uint8_t>(file[at]) | (static_cast<uint8_t>(file[at + 1]) << 8));
  }
  void SetUp() override {
    LeagueLoadTest::SetUp();
    // The checks inside the hook are the conditions a conversion depends on: the agent stands in
    // slot 1 as player 1, the team number is 255, above the last real team 192, the running flag
    // is raised and the pass attempt sum is 0.
    LeagueLoadHooks.ConvertPlayerRatings = [this] {
      seen.push_back(League.SlotPlayerIds[1][1].OffensePosition + "/" + League.SlotPlayerIds[1][1].DefensePosition);
      EXPECT_EQ(League.CurrentTeamNumber, 255);
      EXPECT_EQ(League.CurrentTeamSlot, 1);
      EXPECT_EQ(League.CurrentPlayerIndex, 1);
      EXPECT_EQ(League.TeamPassAttemptSum, 0);
      EXPECT_EQ(Session.RatingsConversionRunning, 1);
      EXPECT_EQ(Session.RawModelLoad, "N");
      // Without a convert function the ratings stay as read. Tests use that to see what the loader
      // does with ratings that remain out of range.
      if (convert) convert(League.SlotPlayerRatings[1][1]);
    };
  }
  std::vector<std::string> seen;
  std::function<void(PlayerRatings&)> convert;
};

TEST_F(FreeAgentTest, AgentsOnTheCurrentScaleAreLeftAlone) {
  Agent runner;
  Agent lineman;
  lineman.offense = "G";
  // These figures lie right on the limits: 12 is the highest run blocking allowed, 3 the lowest
  // pass blocking for a lineman. The defender below does the same with 11, 13 and 3.
  lineman.runBlocking = 12;
  lineman.passBlocking = 3;
  Agent defender;
  defender.defense = "LB";
  defender.runDefense = 11;
  defender.passDefense = 13;
  defender.overallDefense = 3;
  PutAgents({runner, lineman, defender});
  const std::string before = HostFile("AGENTS");
  LoadLeague();
  EXPECT_EQ(LeagueTables.AgentCount, 3);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(HostFile("AGENTS"), before);
}

TEST_F(FreeAgentTest, WithoutTheRatingConversionNoAgentIsMarkedConverted) {
  Agent oldScale;
  oldScale.marker = 0;
  // Two agents are stored, one without the marker. If the marker were written although nothing was
  // converted, that agent would be passed over once a conversion is available.
  PutAgents({oldScale, Agent{}});
  const std::string before = HostFile("AGENTS");
  LeagueLoadHooks.ConvertPlayerRatings = nullptr;
  LoadLeague();
  EXPECT_EQ(LeagueTables.AgentCount, 2);
  EXPECT_EQ(HostFile("AGENTS"), before);
}

TEST_F(FreeAgentTest, OneAgentOffTheScaleHasEveryConvertibleAgentConvertedInPlace) {
  struct Case {
    const char* what;
    std::function<void(Agent&)> make;
    bool cleared;  // the ratings stay out of range after the conversion and are cleared
  };
  // Each case puts one agent off the scale in one way. The base values of 5 in the defender and
  // lineman cases aren't triggers; they are there because an agent without usable bases would be
  // skipped.
  const Case triggers[] = {
      {"marker", [](Agent& a) { a.marker = 0; }, false},
      {"run defense above 11", [](Agent& a) { a.runDefense = 12; }, true},
      {"pass defense above 13", [](Agent& a) { a.passDefense = 14; }, true},
      {"run blocking above 12", [](Agent& a) { a.runBlocking = 13; }, false},
      {"defender below 3", [](Agent& a) { a.defense = "CB"; a.overallDefense = 2; a.basePassDefense = 5; }, false},
      {"lineman run blocking below 3",
       [](Agent& a) {
         a.offense = "OL";
         a.runBlocking = 2;
         a.passBlocking = 5;
         a.basePassBlocking = 5;
         a.baseRunBlocking = 5;
       },
       false},
      {"lineman pass blocking below 3",
       [](Agent& a) {
         a.offense = "C-T";
         a.runBlocking = 5;
         a.passBlocking = 2;
         a.basePassBlocking = 5;
         a.baseRunBlocking = 5;
       },
       false},
  };
  for (const Case& c : triggers) {
    seen.clear();
    Agent converted;  // on the scale, converted again once another agent needs it
    converted.offense = "QB";
    Agent trigger;
    c.make(trigger);
    PutAgents({converted, trigger});
    const std::string before = HostFile("AGENTS");
    LoadLeague();
    // The quarterback is on the scale and still goes through the hook first, because one agent in
    // need makes the load convert the whole file.
    EXPECT_EQ(seen, (std::vector<std::string>{"QB/", trigger.offense + "/" + trigger.defense})) << c.what;
    const std::string after = HostFile("AGENTS");
    EXPECT_EQ(Marker(after, 2), 32033) << c.what;
    // Only the marker (and cleared ratings) changed: every other byte of the seven records is
    // written back as read.
    std::string expected = before;
    expected[1286] = static_cast<char>(32033 & 0xFF);
    expected[1287] = static_cast<char>(32033 >> 8);
    if (c.cleared) {
      // The hook changes nothing, so run defense 12 and pass defense 14 are still too high
      // afterwards and five ratings are cleared. Agent 2's ratings start at 1200, which puts them
      // at 1251 to 1255; the overall defense at 1256 stays.
      for (std::size_t at = 1251; at <= 1255; ++at) expected[at] = 0;
    }
    EXPECT_EQ(after, expected) << c.what;
  }
}

TEST_F(FreeAgentTest, AgentsWithoutUsableOldValuesAreSkipped) {
  Agent trigger;
  trigger.marker = 0;
  Agent modern = trigger;
  modern.offense = "WR";
  // Offset 156 is 2006, the first season that isn't converted, and 155 is the last that is.
  modern.seasonOffset = 156;  // 2006
  Agent lastOld = trigger;
  lastOld.offense = "TE";
  lastOld.seasonOffset = 155;
  Agent defenderWithoutBases = trigger;
  defenderWithoutBases.defense = "DE";
  Agent defenderWithABase = defenderWithoutBases;
  defenderWithABase.defense = "S";
  // A defender needs at least one base value that isn't zero, and a single 1 is enough. A lineman
  // needs both blocking bases at 3 or more, so the two linemen with one base of 2 are skipped.
  defenderWithABase.basePassRush = 1;
  Agent linemanLowRunBase = trigger;
  linemanLowRunBase.offense = "T";
  linemanLowRunBase.basePassBlocking = 3;
  linemanLowRunBase.baseRunBlocking = 2;
  Agent linemanLowPassBase = linemanLowRunBase;
  linemanLowPassBase.offense = "G-T";
  linemanLowPassBase.basePassBlocking = 2;
  linemanLowPassBase.baseRunBlocking = 3;
  Agent linemanWithBases = linemanLowRunBase;
  linemanWithBases.offense = "C-G";
  linemanWithBases.baseRunBlocking = 3;
  PutAgents({modern, lastOld, defenderWithoutBases, defenderWithABase, linemanLowRunBase, linemanLowPassBase,
             linemanWithBases});
  LoadLeague();
  EXPECT_EQ(seen, (std::vector<std::string>{"TE/", "RB/S", "C-G/"}));
  const std::string after = HostFile("AGENTS");
  // Skipped agents keep their marker of 0. They aren't passed off as converted, so a later opening
  // will examine them again.
  for (int k : {1, 3, 5, 6}) EXPECT_EQ(Marker(after, k), 0) << "agent " << k;
  for (int k : {2, 4, 7}) EXPECT_EQ(Marker(after, k), 32033) << "agent " << k;
}

TEST_F(FreeAgentTest, ConvertedRatingsStillOutOfRangeAreCleared) {
  struct Case {
    const char* what;
    int runDefense, passDefense, passRush;
    bool cleared;
  };
  // After the conversion pass defense may be at most 12, one less than the 13 accepted when
  // looking for agents to convert. One rating over its limit clears all five, as the case with
  // pass rush 12 shows.
  const Case cases[] = {{"in range", 11, 12, 11, false},
                        {"run defense 12", 12, 0, 0, true},
                        {"pass defense 13", 0, 13, 0, true},
                        {"pass rush 12", 0, 0, 12, true}};
  for (const Case& c : cases) {
    // Writes the case's figures as the result of the conversion. The nonzero blocking ratings and
    // the 9 show which fields the clearing reaches.
    convert = [&c](PlayerRatings& r) {
      r.RunDefense = static_cast<uint8_t>(c.runDefense);
      r.PassDefense = static_cast<uint8_t>(c.passDefense);
      r.PassRush = static_cast<uint8_t>(c.passRush);
      r.RunBlocking = 7;
      r.PassBlocking = 8;
      r.OverallDefense = 9;
    };
    Agent agent;
    agent.marker = 0;
    PutAgents({agent});
    LoadLeague();
    const std::string after = HostFile("AGENTS");
    const Bytes ratings(after.begin() + 500, after.begin() + 600);
    // Bytes 51 to 56 are run defense, pass rush, pass defense, run blocking, pass blocking and
    // overall defense. Only the last keeps its value when the others are cleared.
    const Bytes expected = c.cleared ? Bytes{0, 0, 0, 0, 0, 9}
                                     : Bytes{static_cast<uint8_t>(c.runDefense), static_cast<uint8_t>(c.passRush),
                                             static_cast<uint8_t>(c.passDefense), 7, 8, 9};
    EXPECT_EQ(Bytes(ratings.begin() + 51, ratings.begin() + 57), expected) << c.what;
    EXPECT_EQ(Get16(ratings, 86), 32033) << c.what;
    // The flag that the hook saw raised has to be down again afterwards, whether or not the
    // ratings were cleared.
    EXPECT_EQ(Session.RatingsConversionRunning, 0) << c.what;
  }
}

// ---- Division file ----

class DivisionFileTest : public LeagueLoadTest {
 protected:
  // Builds the file's format, one name in quotation marks per line, so an empty name is written as
  // a pair of quotation marks and still takes its place in the order.
  static std::string Lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += "\"" + n + "\"\r\n";
    return text;
  }
  static std::vector<std::string> Names() {
    // DivisionNames counts from 1 and the returned list from 0, so Names()[0] is division 1.
    return std::vector<std::string>(LeagueTables.DivisionNames.begin(), LeagueTables.DivisionNames.end());
  }
};

TEST_F(DivisionFileTest, AShortFileIsCompletedFromTheDefaultNames) {
  test::WriteHostFile("lg/DIVISION", Lines({"AFC", "NFC", "North", "South", "Coast", "Plains"}));
  EnsureDivisionFile();
  // Defaults are appended from the beginning of their list and not matched by position: after six
  // names from the file, division 7 gets the first default, "East". The completed list is written
  // back, so the next opening finds all eighteen.
  const std::vector<std::string> expected{"AFC",  "NFC",     "North", "South", "Coast", "Plains",
                                          "East", "Central", "West",  "East",  "Central", "West",
                                          "",     "",        "",      "",      "",      ""};
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(HostFile("DIVISION"), Lines(expected));
  EXPECT_EQ(CurDir(), kProgram);
}

TEST_F(DivisionFileTest, AMissingFileGetsTheDefaultsAndAFullFileKeepsItsNames) {
  EnsureDivisionFile();
  const std::vector<std::string> defaults{"East", "Central", "West", "East", "Central", "West",
                                          "",     "",        "",     "",     "",        "",
                                          "",     "",        "",     "",     "",        ""};
  EXPECT_EQ(Names(), defaults);
  EXPECT_EQ(HostFile("DIVISION"), Lines(defaults));

  std::vector<std::string> full;
  // Two names more than there are divisions. The surplus is dropped from memory and also from the
  // file, which is rewritten with eighteen lines.
  for (int d = 1; d <= 20; ++d) full.push_back("Division " + std::to_string(d));
  test::WriteHostFile("lg/DIVISION", Lines(full));
  EnsureDivisionFile();
  full.resize(18);
  EXPECT_EQ(Names(), full);
  EXPECT_EQ(HostFile("DIVISION"), Lines(full));
}

TEST_F(DivisionFileTest, ItemsAreTakenInOrderAcrossLinesAndALastLineWithoutItsEnd) {
  // A comma separates names as a line end does, and the last name needs no line end. Three names
  // are read, so the six defaults fill indexes 3 to 8 and the rest is empty.
  test::WriteHostFile("lg/DIVISION", "\"Red\",\"Blue\"\r\n\"Green\"");
  EnsureDivisionFile();
  EXPECT_EQ(Names()[0], "Red");
  EXPECT_EQ(Names()[1], "Blue");
  EXPECT_EQ(Names()[2], "Green");
  EXPECT_EQ(Names()[3], "East");
  EXPECT_EQ(Names()[8], "West");
  EXPECT_EQ(Names()[9], "");
}

TEST_F(DivisionFileTest, SavedNamesAreReadBack) {
  for (int d = 1; d <= DivisionCount; ++d) LeagueTables.DivisionNames[d] = "D" + std::to_string(d);
  ASSERT_TRUE(SaveDivisionFile());
  EXPECT_EQ(CurDir(), kProgram);
  // Clears the table between save and load, so the names must come from the file and not from
  // memory.
  ResetInPlace(LeagueTables);
  EnsureDivisionFile();
  EXPECT_EQ(LeagueTables.DivisionNames[1], "D1");
  EXPECT_EQ(LeagueTables.DivisionNames[18], "D18");
}

TEST_F(DivisionFileTest, AMissingLeagueFolderLeavesTheNamesAndWritesNothing) {
  LeagueTables.DivisionNames[1] = "Kept";
  Folders.LeagueFolder = "C:\\gone\\";
  EnsureDivisionFile();
  // The save reports failure, unlike the record book's save without a folder. The program folder
  // is checked as well, since that is the current folder and a bare file name would end up there.
  EXPECT_FALSE(SaveDivisionFile()) << "nothing was written";
  EXPECT_EQ(LeagueTables.DivisionNames[1], "Kept");
  EXPECT_FALSE(FileExists("C:\\gone\\DIVISION"));
  EXPECT_FALSE(FileExists("C:\\.gridvane\\DIVISION"));
  EXPECT_EQ(CurDir(), kProgram);
}

// ---- Picture probe ----

TEST_F(LeagueLoadTest, PictureFilesUnderTenBytesAreDeletedAndReportedMissing) {
  struct Case {
    int bytes;  // -1: no file
    int found;
  };
  // Ten bytes is the smallest size that counts as a picture. A smaller file is really deleted, so
  // the function changes the disk and isn't a mere query.
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{5000, 1}}) {
    DeleteFile("C:\\lg\\logo.bmp");
    if (c.bytes >= 0) test::WriteHostFile("lg/logo.bmp", std::string(static_cast<std::size_t>(c.bytes), 'x'));
    // The folder and name are passed in through LeagueTables and the answer comes back in
    // CheckedFileFound, so all three must be used together before another probe overwrites them.
    LeagueTables.CheckedFileFolder = "C:\\lg\\";
    LeagueTables.CheckedFileName = "logo.bmp";
    DeleteFileUnderTenBytes();
    EXPECT_EQ(LeagueTables.CheckedFileFound, c.found) << c.bytes;
    EXPECT_EQ(FileExists("C:\\lg\\logo.bmp"), c.found == 1) << c.bytes;
  }
  // The last case left the result at 1. A folder that doesn't exist must set it to 0 and not leave
  // the old answer standing.
  LeagueTables.CheckedFileFolder = "C:\\no such folder\\";
  DeleteFileUnderTenBytes();
  EXPECT_EQ(LeagueTables.CheckedFileFound, 0);
}

// ---- Roster-change warning ----

TEST_F(LeagueLoadTest, TheRosterChangeWarningIsAskedOncePerLeagueFolderAndEdition) {
  Folders.DataDrive = "C:";
  LoadLeagueEraTable();
  // The mark that the question was asked is part of the league's rules, so they are loaded before
  // the first warning.
  ASSERT_TRUE(LoadLeagueRules());
  test::Messages().answers.push_back(MsgAnswer::No);
  WarnLeagueFileChange();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  const auto& shown = test::Messages().log[0];
  EXPECT_EQ(shown.title, "Warning: League File Change Impact!");
  EXPECT_EQ(shown.text,
            "Warning! Making league roster changes may impact exporting and importing league files to and from a "
            "league commissioner!\r\n\r\nContinue?");
  EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
  EXPECT_EQ(shown.icon, MsgIcon::Critical);
  // The answers are the Windows message box numbers, 7 for No and 6 for Yes.
  EXPECT_EQ(LeagueTables.MessageBoxAnswer, 7);
  // The edition is stored in the rules file even though the answer was No. It records that the
  // user was asked, not that he agreed.
  EXPECT_EQ(Get16(test::FileRecord("FbRules", LeagueRulesRecord::RecordLength, 1), 912), EditionYear);

  WarnLeagueFileChange();
  EXPECT_EQ(test::Messages().log.size(), 1u);
  // Without a question the answer is set to Yes, so callers can test the same field whether or not
  // the box was shown.
  EXPECT_EQ(LeagueTables.MessageBoxAnswer, 6);

  // The same league after a restart: the mark is in its rules file.
  ResetInPlace(LeagueRules);
  ASSERT_TRUE(LoadLeagueRules());
  WarnLeagueFileChange();
  EXPECT_EQ(test::Messages().log.size(), 1u);

  // Another league folder asks again; an earlier edition's mark counts as none.
  MakeFolder("C:\\other");
  Folders.LeagueFolder = "C:\\other\\";
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.RosterWarningEdition = EditionYear - 1;
  WarnLeagueFileChange();
  EXPECT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(LeagueTables.MessageBoxAnswer, 6);
}

}  // namespace
}  // namespace gv

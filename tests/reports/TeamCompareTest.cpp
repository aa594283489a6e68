/*
 * Builds a small league on disk, loads it through the team comparison and checks the grids,
 * rankings, league lines and text report that come out. Team() writes a team's records, Choose()
 * sets the division choice and runs the load, and BuildCompareCharts then turns the loaded state
 * into lines. All of this meets in the global TeamCompare, next to League, LeagueRules and
 * ProgramSettings, so the order counts: teams are written first, then loaded, and a team written
 * later shows up only after another load.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/ReportText.h"
#include "reports/TeamCompare.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The trailing backslash is needed because file names are appended directly, as in Folder +
// "TEAMS".
constexpr const char* Folder = "C:\\tolvenmark-data\\football\\Seasons\\Compare League\\";

// A league folder of hand-made team records: only what the comparison reads.
class CompareFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each level is made before the one inside it, so no call relies on MakeFolder creating
    // missing parents.
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    MakeFolder("C:\\tolvenmark-data\\football\\Seasons");
    MakeFolder(Folder);
    Folders.LeagueFolder = Folder;
    LeagueRules.LeagueName = "Test League";
  }

  // Team t in use, with `games` wins and the figures `shape` sets.
  static void Team(int t, int games, const std::function<void(TeamRecord&)>& shape = {},
                   const std::function<void(TeamMisc&)>& misc = {}) {
    // Only the fields set here differ from a default record. The wins alone make up the games
    // played, so 0 yields a team that has not played. The shape function runs last and may
    // override both the name and the wins.
    TeamRecord r;
    r.LocationName = "Town" + std::to_string(t);
    r.Wins = static_cast<uint8_t>(games);
    if (shape) shape(r);
    // Both files use the same record number for a team, which keeps its main record and its misc
    // record paired. Each file is flushed so that the bytes are there when the load reads them.
    RecordFile teams(std::string(Folder) + "TEAMS", TeamRecord::RecordLength);
    teams.WriteRecord(TeamFileRecordNumber(t), r);
    teams.Flush();
    TeamMisc m;
    if (misc) misc(m);
    RecordFile miscFile(std::string(Folder) + "TEAMMISC", TeamMisc::RecordLength);
    miscFile.WriteRecord(TeamFileRecordNumber(t), m);
    miscFile.Flush();
    // SetUp runs no league load, so the name tables in memory are filled by hand to agree with the
    // record just written.
    League.TeamCityNames[t] = r.LocationName;
    LeagueTables.TeamNameList[t] = "Town" + std::to_string(t) + " Club";
  }

  static void Choose(std::initializer_list<int> items) {
    // Earlier choices are cleared first, so a second call in one test replaces the choice instead
    // of adding to it. Item 0 stands for all teams. SuppressReload has to be 0, or the load would
    // leave everything as it was.
    TeamCompare.DivisionSelected.fill(false);
    for (int i : items) TeamCompare.DivisionSelected[static_cast<std::size_t>(i)] = true;
    TeamCompare.SuppressReload = 0;
    LoadTeamDataCompare();
  }

  static std::vector<int> LoadedNumbers() {
    // Loaded teams sit in slots 1 to SharedTeamCount. Slots beyond that are not part of the
    // current load and are not read.
    std::vector<int> n;
    for (int p = 1; p <= TeamCompare.SharedTeamCount; ++p) n.push_back(TeamCompare.LeagueTeamNumbers[p]);
    return n;
  }

  static std::vector<std::string> Column(const GridData& g, int col) {
    // Row 0 holds the column heads, so the values start at row 1.
    std::vector<std::string> v;
    for (int r = 1; r < g.Rows(); ++r) v.push_back(g.Text(r, col));
    return v;
  }

  // A plain passing team: attempts, completions, gross yards, sacks, sack yards.
  static std::function<void(TeamRecord&)> Passing(int att, int cmp, int yards, int sacked = 0, int sackYards = 0) {
    // The figures are captured by value because the returned function runs after this call has
    // ended. The fixed 10 rushes for 40 yards enter every yards-a-play figure: 200 passing yards
    // on 20 attempts give 240 / 30 = 8.0.
    return [=](TeamRecord& r) {
      r.PassAttempts = static_cast<int16_t>(att);
      r.PassCompletions = static_cast<int16_t>(cmp);
      r.PassYards = static_cast<int16_t>(yards);
      r.TimesSacked = static_cast<int16_t>(sacked);
      r.SackYardsLost = static_cast<int16_t>(sackYards);
      r.RushAttempts = 10;
      r.RushYards = 40;
    };
  }
};

TEST(CompareDivisions, TeamNumbersMapToTheirDivisionItems) {
  // The pairs probe the edges of the team ranges. Items do not follow team numbers: 9 to 16 belong
  // to item 4, but 17 to 24 to item 2. Numbers 0 and 193 lie outside 1 to 192 and give 0, which is
  // no division's item.
  const std::pair<int, int> cases[] = {{1, 1},   {8, 1},   {9, 4},    {16, 4},   {17, 2},  {20, 2},  {24, 2},
                                       {25, 5},  {33, 3},  {41, 6},   {48, 6},   {49, 7},  {50, 7},  {60, 7},
                                       {61, 8},  {72, 8},  {73, 9},   {180, 17}, {181, 18}, {192, 18}, {0, 0},
                                       {193, 0}};
  for (const auto& [team, item] : cases) EXPECT_EQ(CompareDivisionItem(team), item) << team;
}

TEST_F(CompareFixture, OneDivisionLoadsItsPlayedTeamsAndKeepsTheirMiscWithThem) {
  // Each misc record carries its own team number as a marker, so a misc record attached to the
  // wrong team shows at once.
  for (int t = 1; t <= 20; ++t)
    Team(t, t == 12 ? 0 : 3, {}, [t](TeamMisc& m) { m.RedZoneTrips[0] = static_cast<uint8_t>(t); });
  const TeamRecord before = League.LeagueTeams[9];
  // Item 4 covers teams 9 to 16. Without team 12 that leaves seven teams, and team 13 moves up
  // into slot 4.
  Choose({4});
  EXPECT_EQ(LoadedNumbers(), (std::vector<int>{9, 10, 11, 13, 14, 15, 16}));
  // Team 12 has not played: team 13 takes its place and its own misc record.
  EXPECT_EQ(TeamCompare.LeagueTeamMisc[4].RedZoneTrips[0], 13);
  EXPECT_EQ(TeamCompare.LeagueTeamMisc[3].RedZoneTrips[0], 11);
  EXPECT_EQ(TeamCompare.LeagueTeamGames[4], 3);
  EXPECT_EQ(TeamCompare.TeamCompareOpened, 1);
  EXPECT_EQ(League.LeagueTeams[9].LocationName, before.LocationName) << "the league's own table is not written";

  // Item 0 takes every division: twenty teams written, less the unplayed team 12, make 19.
  Choose({0});
  EXPECT_EQ(TeamCompare.SharedTeamCount, 19);
  // While reloads are suppressed nothing changes.
  TeamCompare.SuppressReload = 1;
  // With no division chosen, a load that ran would bring the count to 0. The 19 that stays shows
  // that it returned early.
  TeamCompare.DivisionSelected.fill(false);
  LoadTeamDataCompare();
  EXPECT_EQ(TeamCompare.SharedTeamCount, 19);
}

TEST_F(CompareFixture, ClearingEveryDivisionLeavesHeadRowsAndAReportOfTheHeadRowOnly) {
  // Both teams have played, so the count of 0 below comes from the empty choice and not from a
  // lack of games.
  Team(1, 2, Passing(30, 20, 250));
  Team(2, 2, Passing(30, 15, 200));
  TeamCompare.SuppressReload = 0;
  TeamCompareClearAllDivisions();
  EXPECT_EQ(TeamCompare.SharedTeamCount, 0);
  EXPECT_EQ(TeamCompare.OffGrid.Rows(), 1);
  EXPECT_EQ(TeamCompare.DefGrid.Rows(), 1);
  EXPECT_EQ(TeamCompare.SpeGrid.Rows(), 1);
  EXPECT_EQ(TeamCompare.OffGrid.Text(0, 2), "   Pts");
  ReportText out;
  BuildCompareCharts(out);
  // Title, empty line, head row and empty line. An empty choice does not produce the "No games
  // played." text, which needs a chosen division without any played team.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], "Test League Offense");
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2].substr(0, 7), "Offense");
  EXPECT_EQ(out[3], "");
}

TEST_F(CompareFixture, NoTeamThatHasPlayedGivesNoGamesPlayed) {
  Team(1, 0);
  Team(2, 0);
  Choose({0});
  ReportText out;
  BuildCompareCharts(out);
  // The whole report is compared, so neither a head row nor a closing empty line may follow the
  // message.
  EXPECT_EQ(out, (ReportText{"Test League Offense", "", "No games played."}));
}

TEST_F(CompareFixture, OffenceRowsAndTheLeagueLine) {
  Team(1, 4, [](TeamRecord& r) {
    // Passing is applied first and the other figures are added on top, so the team also has the 10
    // rushes for 40 yards.
    Passing(100, 60, 700, 5, 20)(r);
    r.PointsFor = 90;
    r.PassTouchdowns = 6;
    r.InterceptionsThrown = 3;
    r.Turnovers = 5;
    r.FirstDowns = 70;
    r.ThirdDownConversions = 20;
    r.ThirdDownAttempts = 50;
  });
  Choose({0});
  const GridData& g = TeamCompare.OffGrid;
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Text(0, 0), "Offense");
  EXPECT_EQ(g.Text(1, 0), "Town1          ");
  EXPECT_EQ(g.Text(1, 1), "4");
  // 90 points in 4 games. The next figure is 40 rushing yards on 10 carries.
  EXPECT_EQ(g.Text(1, 3), "22.5");
  EXPECT_EQ(g.Text(1, 6), "4.0");
  EXPECT_EQ(g.Text(1, 10), "60.0");
  // Sack yards come off the gross passing yards: 700 - 20 = 680.
  EXPECT_EQ(g.Text(1, 11), "680");
  EXPECT_EQ(g.Text(1, 12), "6.5");  // 680 / 105
  // Sacks count as passing plays: 5 / (100 + 5) = 4.76 percent, shown as 4.8.
  EXPECT_EQ(g.Text(1, 19), "4.8");
  EXPECT_EQ(g.Text(1, 21), "5");
  EXPECT_EQ(g.Text(1, 23), "40.0");
  EXPECT_EQ(g.Text(1, 27), "6.3");  // 720 / 115
  EXPECT_EQ(g.ColWidth(28), 0);
  // The league line: net yards an attempt 6.8 is a whole number on offence, 6.8 on defence.
  const GridData& line = TeamCompare.OffHeaderGrid;
  EXPECT_EQ(line.Text(0, 0), "League");
  EXPECT_EQ(line.Text(0, 1), "2");
  // 680 net yards over the 100 attempts are 6.8, and the decimals are cut off, not rounded up to
  // 7.
  EXPECT_EQ(line.Text(0, 12), "6");
  // The second row of the league line has no height, so only row 0 is seen.
  EXPECT_EQ(line.RowHeight(1), 0);
}

TEST_F(CompareFixture, DefenceLeagueLineShowsNetYardsAnAttemptWithADecimal) {
  Team(1, 1, [](TeamRecord& r) {
    r.PassAttemptsOpp = 100;
    r.PassYardsOpp = 700;
    r.SackYardsLostOpp = 20;
  });
  Choose({0});
  // (700 - 20) / 100 = 6.8.
  EXPECT_EQ(TeamCompare.DefHeaderGrid.Text(0, 12), "6.8");
  // Opponents who never threw: the defence's passing rates are 0.0.
  Team(2, 1, Passing(50, 30, 300));
  // Town2 was written after the first load, so a second load is needed to bring it in.
  Choose({0});
  const GridData& g = TeamCompare.DefGrid;
  // The row is looked up by its name, so the check does not depend on where the sort puts a team
  // without points.
  for (int r = 1; r < g.Rows(); ++r)
    if (g.Text(r, 0).rfind("Town2", 0) == 0) {
      for (int c : {10, 14, 16}) EXPECT_EQ(g.Text(r, c), "0.0") << c;
    }
}

TEST_F(CompareFixture, HugePassingYardsZeroTheOffenceTotals) {
  // The two teams stand on either side of the limit: 10000 yards zero the totals and 9999 do not.
  // Without the limit both would show about the same yards a play, 10040 / 310 and 10039 / 310.
  Team(1, 2, Passing(300, 200, 10000));
  Team(2, 2, Passing(300, 200, 9999));
  Choose({0});
  const GridData& g = TeamCompare.OffGrid;
  for (int r = 1; r < g.Rows(); ++r) {
    const bool huge = g.Text(r, 0).rfind("Town1", 0) == 0;
    // Comparing two truth values checks both directions: Town1 must show 0.0 and Town2 must not.
    EXPECT_EQ(g.Text(r, 26) == "0.0", huge) << r;
    EXPECT_EQ(g.Text(r, 27) == "0.0", huge) << r;
  }
}

TEST_F(CompareFixture, InitialOrderByPointsAndClickSortsAlternate) {
  // Points against run opposite to points scored, so Town2 leads both tables: the offence starts
  // with the most points and the defence with the fewest allowed.
  Team(1, 1, [](TeamRecord& r) { r.PointsFor = 10, r.PointsAgainst = 30; });
  Team(2, 1, [](TeamRecord& r) { r.PointsFor = 30, r.PointsAgainst = 10; });
  Team(3, 1, [](TeamRecord& r) { r.PointsFor = 20, r.PointsAgainst = 20; });
  Choose({0});
  EXPECT_EQ(Column(TeamCompare.OffGrid, 2), (std::vector<std::string>{"30", "20", "10"}));
  EXPECT_EQ(Column(TeamCompare.DefGrid, 2), (std::vector<std::string>{"10", "20", "30"}));
  GridData& g = TeamCompare.OffGrid;
  // The click handler takes the clicked cell from Row and Col, so both are set before the call.
  // Row 0 is the head row.
  g.Row = 0;
  g.Col = 2;
  CompareGridClick(g);
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"10", "20", "30"}));
  CompareGridClick(g);
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"30", "20", "10"}));
  CompareGridClick(g);
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"10", "20", "30"}));
  // A click below the first team row sorts nothing.
  g.Row = 2;
  CompareGridClick(g);
  // Another sort would have turned the order to 30, 20, 10, so the unchanged column shows that
  // none ran.
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"10", "20", "30"}));
}

TEST_F(CompareFixture, RankingsKeepEqualKeysInOrderAndWriteFixedWidthLines) {
  Team(1, 1, Passing(100, 50, 600));
  // Town2 has (600 - 30 + 40) / (100 + 4 + 10) = 5.35 yards a play against 640 / 110 = 5.82 for
  // the other two, which gives the starting order 1, 3, 2.
  Team(2, 1, Passing(100, 50, 600, 4, 30));
  Team(3, 1, Passing(100, 50, 600));
  Choose({0});
  ASSERT_EQ(TeamCompare.SortList.size(), 30u);
  EXPECT_EQ(TeamCompare.SortList[21], "Times Sacked");
  // The load ranked the offence by yards a play: Town2, sacked, fell behind Town3. "Pass
  // Attempts" are all equal, so that order stays.
  SelectCompareCategory(10);
  ASSERT_EQ(TeamCompare.List2.size(), 3u);
  EXPECT_EQ(TeamCompare.List2[0], "  1 Town1            100");
  EXPECT_EQ(TeamCompare.List2[1], "  2 Town3            100");
  EXPECT_EQ(TeamCompare.List2[2], "  3 Town2            100");
  SelectCompareCategory(22);  // "Sack%": the teams never sacked first, with 0.0
  EXPECT_EQ(TeamCompare.List2[0], "  1 Town1             0.0");
  EXPECT_EQ(TeamCompare.List2[1], "  2 Town3             0.0");
  // 4 sacks in 104 passing plays are 3.85 percent, shown as 3.8. The fewest sacks rank first, and
  // the two teams with 0.0 keep their earlier order.
  EXPECT_EQ(TeamCompare.List2[2], "  3 Town2             3.8");
  EXPECT_EQ(TeamCompare.CategoryLabel, "Sack%");
  TeamCompareChooseSide(CompareSide::Defense);
  // Changing the side swaps the category list, so the same index now names a different figure.
  EXPECT_EQ(TeamCompare.SortList[21], "Sacks");
  EXPECT_EQ(TeamCompare.ChartLabel, "Defense");
}

TEST_F(CompareFixture, TeamsWithoutYardsAPlayGetNoYardsLineAndTheOthersKeepTheirRanks) {
  Team(1, 1, Passing(20, 10, 200));
  Team(2, 1, [](TeamRecord&) {});  // no plays at all
  Team(3, 1, Passing(20, 10, 100));
  Choose({0});
  // Town2 has no plays to divide by and is left out, and rank 2 goes to Town3 without a gap.
  ASSERT_EQ(TeamCompare.OffList.size(), 2u);
  // One game, so totals equal averages: 40 run and 200 pass yards make 240, and 240 / 30 plays =
  // 8.0.
  EXPECT_EQ(TeamCompare.OffList[0], "  1 Town1             40.0  200.0  240.0   8.0");
  EXPECT_EQ(TeamCompare.OffList[1].substr(0, 9), "  2 Town3");
  EXPECT_EQ(TeamCompare.OffLabel, "  Run   Pass  Total  Play");
}

TEST_F(CompareFixture, ReportMainTableAndTenSecondaryBlocks) {
  for (int t = 1; t <= 12; ++t) Team(t, 2, Passing(100 + t, 50, 600 + 10 * t));
  Choose({0});
  // 99 is more than the twelve teams loaded, so all of them are listed. The option text sets five
  // ranking rows for each secondary block.
  TeamCompare.MainText = "99";
  TeamCompare.OptionText = "5";
  ReportText out;
  BuildCompareCharts(out);
  // Title, empty, head row + 12 team rows, empty, then ten blocks of 1 + 5 + 1 + 1 lines.
  ASSERT_EQ(out.size(), 2u + 13u + 1u + 10u * 8u);
  EXPECT_EQ(out[0], "Test League Offense");
  // The head row: the name, figures from column 19 in the offence widths.
  const int widths[] = {5, 5, 5, 5, 6, 5, 3, 5, 5, 5, 6, 5, 3, 5, 4, 5, 5, 5, 5, 6, 3, 5, 5, 7, 7, 7, 5, 5};
  // The seven letters and eleven spaces fill 18 columns, so the first figure starts in column 19.
  std::string head = "Offense" + std::string(11, ' ');
  for (int c = 1; c <= 28; ++c) {
    // Nine spaces go in front and the last characters are kept, which right-aligns the text. A
    // text wider than its column loses its first characters: "   Pts" in five columns becomes "
    // Pts".
    std::string text = std::string(9, ' ') + TeamCompare.OffGrid.Text(0, c);
    head += text.substr(text.size() - static_cast<std::size_t>(widths[c - 1]));
  }
  EXPECT_EQ(out[2], head);
  // Two title lines, thirteen table lines and one empty line come before the first block, so its
  // index is 16.
  const std::size_t block = 16;
  EXPECT_EQ(out[block].substr(0, 14), "     Net Yards");
  EXPECT_EQ(out[block].find("Net Yards/Game"), 35u);   // column 36
  EXPECT_EQ(out[block].find("Points"), 67u);           // column 68
  EXPECT_EQ(out[block + 1].substr(2, 3), "  1");        // column 3
  EXPECT_EQ(out[block + 1].find("  1 ", 30), 32u);      // column 33
  EXPECT_EQ(out[block + 1].find("  1 ", 60), 61u);      // column 62
  EXPECT_EQ(out[block + 6], std::string(61, ' '));      // the row past the stored ones
  EXPECT_EQ(out[block + 7], "");
  // Three rankings side by side in ten blocks use up the 30 categories, which leaves the index on
  // the last one.
  EXPECT_EQ(TeamCompare.SortListIndex, 29);
}

TEST_F(CompareFixture, MainLeaderCountsAreBoundByTheListedTeams) {
  for (int t = 1; t <= 4; ++t) Team(t, 1, Passing(50, 25, 300 + t));
  Choose({0});
  // Three of the four teams are asked for, and 0 switches the secondary blocks off. The report is
  // the title, an empty line, the head row, three teams and an empty line.
  TeamCompare.MainText = "3";
  TeamCompare.OptionText = "0";
  ReportText out;
  BuildCompareCharts(out);
  EXPECT_EQ(out.size(), 2u + 4u + 1u);
  // The handler caps the count at 192, the highest team number, and text that is not a number
  // counts as 0.
  TeamCompareMainTextChanged("300");
  EXPECT_EQ(ProgramSettings.CompareMainLeaderCount, 192);
  TeamCompareMainTextChanged("twenty");
  EXPECT_EQ(ProgramSettings.CompareMainLeaderCount, 0);
  TeamCompareOptionTextChanged("20");
  EXPECT_EQ(ProgramSettings.CompareSecondaryCount, 20);
}

TEST_F(CompareFixture, SpecialTeamsRowsLeagueLineAndNoSecondarySection) {
  Team(1, 2, [](TeamRecord& r) {
    r.KickReturns = 10, r.KickReturnYards = 225, r.Punts = 8, r.PuntYards = 360;
    r.ExtraPointsMade = 9, r.ExtraPointsAttempted = 10, r.FieldGoalsMade = 3, r.FieldGoalsAttempted = 4;
  });
  Team(2, 1, [](TeamRecord& r) { r.KickReturns = 0, r.Punts = 2, r.PuntYards = 80; });
  Choose({0});
  TeamCompareChooseSide(CompareSide::Special);
  const GridData& g = TeamCompare.SpeGrid;
  // 225 yards on 10 returns. Town2 has no returns and shows 0.0 instead of a division by zero.
  EXPECT_EQ(g.Text(1, 4), "22.5");
  EXPECT_EQ(g.Text(2, 4), "0.0");
  EXPECT_EQ(g.Text(1, 15), "90.0");
  EXPECT_EQ(g.Text(1, 18), "75.0");
  const GridData& line = TeamCompare.SpeHeaderGrid;
  // The average of 2 and 1 games.
  EXPECT_EQ(line.Text(0, 1), "1.5");
  // The league figure divides summed yards by summed punts. Averaging the teams' own 45.0 and 40.0
  // would give 42.5.
  EXPECT_EQ(line.Text(0, 12), "44.0");  // 440 yards in 10 punts
  EXPECT_EQ(line.Text(0, 5), line.Text(0, 4));
  // The special side has no ranking categories, so the five secondary rows asked for further down
  // have nothing to list.
  EXPECT_TRUE(TeamCompare.SortList.empty());
  EXPECT_EQ(TeamCompare.ChartLabel, "Special Teams");
  TeamCompare.StatCategoryKey = "Special";
  TeamCompare.MainText = "10";
  TeamCompare.OptionText = "5";
  ReportText out;
  BuildCompareCharts(out);
  // The yards lists stay those of the offence: the special side has no secondary section.
  EXPECT_EQ(out.back(), "");
  EXPECT_EQ(out[2].substr(0, 16), "Special         ");
}

TEST_F(CompareFixture, ExitStoresTheDivisionChoiceAndActivationShowsItAgain) {
  Team(1, 1, Passing(20, 10, 200));
  LoadLeagueRules();
  TeamCompareActivate();
  // No choice has been stored yet, so activation selects every item.
  for (int i = 0; i < CompareDivisionItems; ++i) EXPECT_TRUE(TeamCompare.DivisionSelected[i]) << i;
  ASSERT_EQ(TeamCompare.DivisionItems.size(), 19u);
  EXPECT_EQ(TeamCompare.DivisionItems[0], "All Teams");
  std::array<bool, CompareDivisionItems> chosen{};
  chosen[4] = true;
  TeamCompareDivisionsChosen(chosen);
  // Item 4 holds teams 9 to 16, and the only team on disk is number 1.
  EXPECT_EQ(TeamCompare.SharedTeamCount, 0);
  TeamCompareExit();
  // With the program state reset, the choice must come back from what the exit stored. The folder
  // has to be set again before activation can find it.
  ResetProgramState();
  Folders.LeagueFolder = Folder;
  TeamCompareActivate();
  for (int i = 0; i < CompareDivisionItems; ++i) EXPECT_EQ(TeamCompare.DivisionSelected[i], i == 4) << i;
  // The stored form of the choice is one value for each item, 0 for off and 255 for on.
  EXPECT_EQ(LeagueRules.CompareDivisionSelection[0], 0);
  EXPECT_EQ(LeagueRules.CompareDivisionSelection[4], 255);
}

TEST_F(CompareFixture, TheWebsiteListsEveryTeamThatHasPlayedAndAtLeastFiveInEachCategory) {
  for (int t = 1; t <= 7; ++t)
    Team(t, 1, [t](TeamRecord& r) {
      r.RushAttemptsOpp = 10;
      r.RushYardsOpp = static_cast<int16_t>(30 + t);
    });
  // The rules are loaded before the name and the choice are set, because the load fills the same
  // LeagueRules and could overwrite them.
  LoadLeagueRules();
  LeagueRules.LeagueName = "Test League";
  LeagueRules.CompareDivisionSelection.Fill(0);
  LeagueRules.CompareDivisionSelection[1] = 255;
  // Both counts lie below what is expected further down, seven teams and five ranks, so the
  // website text must not be limited by these settings.
  ProgramSettings.CompareMainLeaderCount = 2;
  ProgramSettings.CompareSecondaryCount = 1;
  const std::vector<std::string> lines = ComposeWebsiteCompareCharts(false);
  ASSERT_GT(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Test League Defense");
  // Head row and seven teams, then an empty line.
  EXPECT_EQ(lines[2].substr(0, 7), "Defense");
  // Title, empty line and head row take indexes 0 to 2 and the seven teams 3 to 9. The first
  // block's title is then 11 and its fifth rank 16.
  EXPECT_EQ(lines[10], "");
  EXPECT_NE(lines[9].find("Town"), std::string::npos);
  // The first block: a title line and five ranking rows.
  EXPECT_EQ(lines[11].substr(0, 14), "     Net Yards");
  EXPECT_EQ(lines[16].substr(2, 3), "  5");
  // The flag must be down again on return, or later window use would still count as a website run.
  EXPECT_FALSE(TeamCompare.WebsiteRunning);
}

}  // namespace
}  // namespace gv

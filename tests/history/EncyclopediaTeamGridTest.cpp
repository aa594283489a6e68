// The Teams tab's search and reports, the passer ratings, heading sorts and the team record
// book with its printout.
#include <gtest/gtest.h>

#include "history/EncyclopediaGrids.h"
#include "league/TeamPassRate.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "history/EncyclopediaWindow.h"
#include "league/DataTree.h"
#include "reports/CsvExport.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::AppendTeams;
using test::TeamSeason;

// Tests write team seasons to the team file, set the search fields, then call
// DisplayEncyclopediaGrid and read the global grid. SetUp selects the Teams tab and report 0,
// "General"; a test for another report changes TeamReportIndex before displaying. The record book
// tests build on the same set-up.
class TeamGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseEncyclopedia();
    Encyclopedia.Search.Tab = EncTeamsTab;
    Encyclopedia.Search.TeamReportIndex = 0;
  }
  static GridData& G() { return Encyclopedia.Grid; }
  static int ColumnOf(const std::string& heading, int from = 4) {
    for (int c = from; c < G().Cols(); ++c)
      if (G().Text(0, c) == heading) return c;
    return -1;
  }
};

TEST_F(TeamGrid, OnlyTeamSeasonsWithGamesFrom1918To2100AreListed) {
  // The last three arguments are wins, losses and ties. A single tie makes a season count, while
  // 0-0-0 leaves it out. The years 1918 and 2100 are themselves inside the range.
  AppendTeams({TeamSeason("Early", "EAR", 1917), TeamSeason("First", "FIR", 1918), TeamSeason("Last", "LAS", 2100),
               TeamSeason("Late", "LAT", 2101), TeamSeason("Idle", "IDL", 1980, 0, 0, 0),
               TeamSeason("Tied", "TIE", 1980, 0, 0, 1), TeamSeason("Gone", "GON", 0)});
  DisplayEncyclopediaGrid();
  std::vector<std::string> listed;
  for (int r = 1; r < G().Rows(); ++r) listed.push_back(G().Text(r, 3));
  EXPECT_EQ(listed, (std::vector<std::string>{"FIR", "TIE", "LAS"}));  // "General" sorts by year
  EXPECT_EQ(Encyclopedia.MatchesLabel, "  3 Records Found.  ");
  // Positions in the file, in file order. The rows are sorted by year and show records 2, 6 and 3,
  // so this list does not line up with them.
  EXPECT_EQ(Encyclopedia.EncyclopediaMatchRecords, (std::vector<int64_t>{2, 3, 6}));
  for (int r = 1; r < G().Rows(); ++r) EXPECT_EQ(G().Text(r, 0), std::to_string(r));
  EXPECT_EQ(G().ColWidth(0), 0);
}

TEST_F(TeamGrid, SearchStopsAtItsRowLimit) {
  // The limit counts the heading row: 7999 teams make 8000 rows and still fit, one more does not.
  for (int teams : {7999, 8000}) {
    SCOPED_TRACE(teams);
    // Emptied for each pass, since AppendTeams adds to the file and the second pass would
    // otherwise hold 15,999 teams.
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath("-Team"), ""));
    // The seasons are identical, yet an ordinary search lists them all; equal rows are not merged.
    std::vector<TeamRecord> list(static_cast<std::size_t>(teams), TeamSeason("Team", "TMS", 1980));
    AppendTeams(list);
    DisplayEncyclopediaGrid();
    if (teams == 7999) {
      EXPECT_EQ(G().Rows(), 8000);
      EXPECT_EQ(Encyclopedia.MatchesLabel, "  7999 Records Found.  ");
    } else {
      // As in the player search, nothing found so far is kept once the limit is passed. Here the
      // label carries the message.
      EXPECT_EQ(G().Rows(), 1);
      EXPECT_EQ(Encyclopedia.MatchesLabel,
                " This search resulted in more than 8000 entries. Please narrow your search. ");
      EXPECT_EQ(Encyclopedia.EncyclopediaMatchCount, 0);
    }
  }
}

TEST_F(TeamGrid, GeneralReportShowsRecordAndPoints) {
  TeamRecord t = TeamSeason("Boston", "BOS", 1985, 12, 3, 1);
  t.CoachName = "Coach,Head";
  t.PointsFor = 400;
  t.PointsAgainst = 250;
  AppendTeams({t});
  DisplayEncyclopediaGrid();
  ASSERT_EQ(G().Rows(), 2);
  EXPECT_EQ(G().Text(0, 2), "General");
  EXPECT_EQ(G().Text(0, 8), " Pct");
  // A tie counts as half a win: 12.5 of 16 games is .78125, shown as .781.
  EXPECT_EQ(G().Text(1, 8), ".781");
  EXPECT_EQ(G().Text(1, 5), "12");
  // Points per game count ties as games: 400 / 16 is 25.0, and 250 / 16 is 15.625, shown as 15.6.
  EXPECT_EQ(G().Text(1, 10), "25.0");
  EXPECT_EQ(G().Text(1, 12), "15.6");
  EXPECT_EQ(Trim(G().Text(1, 2)), "Boston");
  EXPECT_EQ(G().Text(1, 1), "1985");
}

TEST_F(TeamGrid, PassingRatingsOfBothForms) {
  // A perfect line: every part at its bound.
  EXPECT_DOUBLE_EQ(TeamPassRate(100, 80, 0, 15, 1300), 158.3);
  // The two functions take their arguments in different orders. TeamPassRate wants interceptions,
  // touchdowns, yards after the completions; this one wants yards, touchdowns, interceptions. With
  // four parts at 2.375 the sum is 9.5, and by 100 / 6 that is 158.3.
  EXPECT_DOUBLE_EQ(PassingReportRating(100, 80, 1300, 15, 0), 158.3);
  // A line whose parts add up to 0.375: 6.25 by 100 / 6 rounds up, 6.24975 by 16.666 down.
  EXPECT_DOUBLE_EQ(PassingReportRating(1600, 480, 4800, 30, 160), 6.3);
  // Only touchdowns add to this line: 30 in 1600 is 1.875 per cent, worth 0.375. Completions at 30
  // per cent and 3 yards an attempt give 0, and interceptions at 10 per cent would go below 0 and
  // are held there.
  EXPECT_DOUBLE_EQ(TeamPassRate(1600, 480, 160, 30, 4800), 6.2);
  // A completion rate below 30 per cent adds nothing, and no attempts rate 0.
  EXPECT_DOUBLE_EQ(TeamPassRate(100, 20, 20, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(TeamPassRate(0, 0, 0, 0, 0), 0.0);

  TeamRecord t = TeamSeason("Boston", "BOS", 1985);
  t.PassAttempts = 100;
  t.PassCompletions = 80;
  t.PassYards = 1300;
  t.PassTouchdowns = 15;
  // The second team has no passing figures, so row 2 shows that its rate and averages come out as
  // 0.0.
  AppendTeams({t, TeamSeason("Idle", "IDL", 1985)});
  Encyclopedia.Search.TeamReportIndex = 1;  // "Offense"
  DisplayEncyclopediaGrid();
  EXPECT_EQ(G().Text(0, 22), "  Rate");
  EXPECT_EQ(G().Text(1, 22), "158.3");
  EXPECT_EQ(G().Text(2, 22), "0.0");
  EXPECT_EQ(G().Text(2, 13), "0.0");
  Encyclopedia.Search.TeamReportIndex = 5;  // "Passing"
  DisplayEncyclopediaGrid();
  EXPECT_EQ(G().Text(0, 15), "  Rate");
  EXPECT_EQ(G().Text(1, 15), "158.3");
  // The Passing report puts completions first, so column 4 holds 80 and not the 100 attempts.
  EXPECT_EQ(G().Text(1, 4), "80");
  EXPECT_EQ(G().Text(0, 4), " Cmp");
}

TEST_F(TeamGrid, FiltersNarrowTheSearch) {
  TeamRecord big = TeamSeason("Boston", "BOS", 1985);
  big.RushAttempts = 500;
  TeamRecord small = TeamSeason("Boise", "BSE", 1990);
  small.RushAttempts = 100;
  AppendTeams({big, small, TeamSeason("Chicago", "CHI", 1985)});
  struct Case {
    int report;
    // An empty string leaves that box blank, which means no limit. The values are text because the
    // search boxes hold text.
    std::string name, abbrev, first, last, rushAtt;
    std::size_t rows;
  };
  // The cases show that names match by their start in any case, abbreviations ignore case and
  // outer blanks, and a first year of "0" excludes nothing here. The rushing minimum of 300 works
  // in report 1, where only the team with 500 attempts passes; reports 0 and 5 ignore it and keep
  // three rows.
  const Case cases[] = {
      {0, "", "", "", "", "", 3},     {0, "bo", "", "", "", "", 2},      {0, "", " bse ", "", "", "", 1},
      {0, "", "", "1986", "", "", 1}, {0, "", "", "0", "1985", "", 2},   {0, "", "", "", "", "300", 3},
      {1, "", "", "", "", "300", 1},  {5, "", "", "", "", "300", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "|" + c.abbrev + "|" + c.first + "|" + c.rushAtt + "|" + std::to_string(c.report));
    ClearFilter();
    Encyclopedia.Search.TeamReportIndex = c.report;
    Encyclopedia.Search.NameText = c.name;
    // An abbreviation in box 6 alone is enough; the boxes before it may stay blank.
    Encyclopedia.Search.AbbrevText[6] = c.abbrev;
    Encyclopedia.Search.FirstYearText = c.first;
    Encyclopedia.Search.LastYearText = c.last;
    Encyclopedia.Search.Minimums[MinRushAtt] = c.rushAtt;
    DisplayEncyclopediaGrid();
    EXPECT_EQ(static_cast<std::size_t>(G().Rows() - 1), c.rows);
  }
}

TEST_F(TeamGrid, ComboSearchAddsNoDuplicateRows) {
  AppendTeams({TeamSeason("Boston", "BOS", 1985), TeamSeason("Chicago", "CHI", 1986)});
  DisplayEncyclopediaGrid();
  ASSERT_EQ(G().Rows(), 3);
  // The rows of the first search stay in place. Finding both teams again must leave the heading
  // and two rows, not five rows.
  Encyclopedia.Search.ComboSearch = true;
  DisplayEncyclopediaGrid();
  EXPECT_EQ(G().Rows(), 3);
}

TEST_F(TeamGrid, HeadingClicksSortAndRenumber) {
  TeamRecord a = TeamSeason("Alpha", "ALP", 1985, 5, 11), b = TeamSeason("Beta", "BET", 1980, 12, 4),
             c = TeamSeason("Gamma", "GAM", 1990, 8, 8);
  AppendTeams({a, b, c});
  DisplayEncyclopediaGrid();
  // Reads a column as the grid stands at the time of the call, so it has to be called again after
  // each click.
  const auto column = [](int col) {
    std::vector<std::string> v;
    for (int r = 1; r < G().Rows(); ++r) v.push_back(G().Text(r, col));
    return v;
  };
  EncyclopediaGridClick(1, 5);  // wins: first click descending
  // The values are compared as numbers. As text in descending order, "8" and "5" would come before
  // "12".
  EXPECT_EQ(column(5), (std::vector<std::string>{"12", "8", "5"}));
  EncyclopediaGridClick(1, 5);  // then ascending
  EXPECT_EQ(column(5), (std::vector<std::string>{"5", "8", "12"}));
  EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3"}));
  // The year column starts ascending, unlike the wins, whose first click sorts descending.
  EncyclopediaGridClick(0, 1);  // the year: ascending first
  EXPECT_EQ(column(1), (std::vector<std::string>{"1980", "1985", "1990"}));
  EncyclopediaGridClick(0, 4);  // column 4 (the coach) descending
  // The stored order is 2 after a descending sort and 1 after an ascending one. A second click on
  // the same column turns it round.
  EXPECT_EQ(Encyclopedia.LastSortOrder, 2);
  EncyclopediaGridClick(0, 4);
  EXPECT_EQ(Encyclopedia.LastSortOrder, 1);
}

TEST_F(TeamGrid, DoubleClickNarrowsToTheFranchiseOrTheLocation) {
  // Two seasons share the location Boston and two share the abbreviation BOS, but only the first
  // has both. Sorting by year keeps that one in row 1, the row clicked below.
  AppendTeams({TeamSeason("Boston", "BOS", 1985), TeamSeason("Boston", "BOX", 1986), TeamSeason("Chicago", "BOS", 1987)});
  DisplayEncyclopediaGrid();
  ASSERT_EQ(G().Rows(), 4);
  // The clicked abbreviation goes into team box 1 and the search runs again, keeping Boston 1985
  // and Chicago 1987.
  GridDoubleClick(1, 3);  // the abbreviation: every season of that franchise
  EXPECT_EQ(Encyclopedia.Search.AbbrevText[1], "BOS");
  EXPECT_EQ(G().Rows(), 3);
  // The location goes into the name box and team box 1 is cleared. If BOS stayed there, only
  // Boston 1985 would match both and the grid would have 2 rows instead of 3.
  GridDoubleClick(1, 2);  // elsewhere: every team of that location
  EXPECT_EQ(Trim(Encyclopedia.Search.NameText), "Boston");
  EXPECT_EQ(Encyclopedia.Search.AbbrevText[1], "");
  EXPECT_EQ(G().Rows(), 3);
  // Not in column 0 or 1, and not while Combo Search adds rows.
  GridDoubleClick(1, 1);
  EXPECT_EQ(Trim(Encyclopedia.Search.NameText), "Boston");
  // With Combo Search on, the double click is ignored and the team box stays empty.
  Encyclopedia.Search.ComboSearch = true;
  GridDoubleClick(1, 3);
  EXPECT_EQ(Encyclopedia.Search.AbbrevText[1], "");
}

TEST_F(TeamGrid, CsvCopyKeepsEveryCellAndTheHiddenRowNumbers) {
  AppendTeams({TeamSeason("Boston", "BOS", 1985)});
  DisplayEncyclopediaGrid();
  CopyEncyclopediaGridToCsv();
  // The copy lives in the global CsvExport, apart from the grid on screen.
  const GridData& csv = CsvExport.Grid;
  ASSERT_EQ(csv.Rows(), G().Rows());
  ASSERT_EQ(csv.Cols(), G().Cols());
  // Width 0 is copied along with the cells. It is what makes CsvText leave the row numbers out, so
  // losing it would add a column to the file.
  EXPECT_EQ(csv.ColWidth(0), 0);
  EXPECT_EQ(csv.Text(0, 2), "General");
  EXPECT_EQ(csv.Text(1, 3), "BOS");
  // Width 0 keeps the row number out of the file.
  GridData copy = csv;
  // The year and team headings are blank.
  EXPECT_EQ(CsvText(copy).substr(0, 9), ",General,");
}

// ---- The team record book ----

class TeamRecordBook : public TeamGrid {
 protected:
  // Returns one category of a record list as "value|name|year" strings, in list order. An empty
  // result means either that the category has no entries or that the list has no such category.
  // Lists 3, 4 and 5 hold the teams' offense, defense and special records.
  static std::vector<std::string> Entries(int list, const std::string& category) {
    const GridData& g = Encyclopedia.RecordGrid[list];
    std::vector<std::string> out;
    bool inside = false;
    for (int r = 1; r < g.Rows(); ++r) {
      if (g.Text(r, 0) == "-----") {
        // A "-----" row opens a category and so ends the one before. The name in the grid carries
        // one trailing blank, and the whole cell is compared, so "Points" cannot match a longer
        // category name.
        inside = g.Text(r, 1) == category + " ";
        continue;
      }
      if (inside && !g.Text(r, 0).empty()) out.push_back(g.Text(r, 0) + "|" + Trim(g.Text(r, 1)) + "|" + g.Text(r, 2));
    }
    return out;
  }
};

TEST_F(TeamRecordBook, EqualValuesLetTheLatestDisplaceTheLastKept) {
  std::vector<TeamRecord> teams;
  // Four teams tie on 300 points where three entries are kept. The fourth takes the place of the
  // third, so Ay, Be and De remain and Ce drops out.
  for (const char* name : {"Ay", "Be", "Ce", "De"}) {
    TeamRecord t = TeamSeason(name, "XX", 1980);
    t.PointsFor = 300;
    teams.push_back(t);
  }
  AppendTeams(teams);
  DisplayTeamRecords();
  EXPECT_EQ(Entries(3, "Points"), (std::vector<std::string>{"300|Ay|1980", "300|Be|1980", "300|De|1980"}));
  // Nobody fumbled: the best "Fumbles" entries are 0 and none is listed.
  EXPECT_TRUE(Entries(3, "Fumbles").empty());
  EXPECT_TRUE(Entries(5, "Punts - Blocked").empty());
  EXPECT_EQ(Encyclopedia.MatchesLabel, " Record Book ");
  EXPECT_TRUE(Encyclopedia.ViewPrintEnabled);
}

TEST_F(TeamRecordBook, EachListRanksItsOwnWay) {
  // Alpha and Beta have the same 10-4-2 record in different years, which separates the two ways of
  // working out the winning percentage.
  TeamRecord a = TeamSeason("Alpha", "ALP", 1975, 10, 4, 2), b = TeamSeason("Beta", "BET", 1965, 10, 4, 2),
             c = TeamSeason("Gamma", "GAM", 1918, 2, 14, 0), d = TeamSeason("Delta", "DEL", 1917, 16, 0, 0);
  a.PointsAgainst = 200;
  b.PointsAgainst = 100;
  c.PointsAgainst = 400;
  a.Fumbles = 9;
  b.Fumbles = 3;
  c.Fumbles = 20;
  a.InterceptionsThrownOpp = 30;
  b.InterceptionsThrownOpp = 10;
  a.FieldGoalsMade = 20;
  a.FieldGoalsMadeOpp = 40;
  AppendTeams({a, b, c, d});
  // Keeps two entries in a category, so a third qualifying team shows which one is pushed out.
  ProgramSettings.EncyclopediaMaxRecord = 2;
  DisplayTeamRecords();
  // For 1965 the ties are left out: 10 of 14 is .714. For 1975 they count as half a win: 11 of 16
  // is .688. Equal records therefore rank differently by year.
  EXPECT_EQ(Entries(5, "Winning%"), (std::vector<std::string>{".714|Beta|1965", ".688|Alpha|1975"}));
  // Points allowed and the team's own fumbles rank from the smallest value up, so Gamma's 400
  // points and 20 fumbles fall off the end.
  EXPECT_EQ(Entries(4, "Points"), (std::vector<std::string>{"100|Beta|1965", "200|Alpha|1975"}));
  EXPECT_EQ(Entries(3, "Fumbles"), (std::vector<std::string>{"3|Beta|1965", "9|Alpha|1975"}));
  // Interceptions thrown by opponents are a success for the defense, so the largest number comes
  // first.
  EXPECT_EQ(Entries(4, "Passing - Interceptions"), (std::vector<std::string>{"30|Alpha|1975", "10|Beta|1965"}));
  // The team's own 20 field goals are listed, not the 40 by its opponents. Teams with none made
  // get no entry.
  EXPECT_EQ(Entries(5, "Field Goals - Made"), (std::vector<std::string>{"20|Alpha|1975"}));
  // The 1918 season counts in the record book; 1917 does not.
  EXPECT_EQ(Entries(3, "Losses").size(), 0u);
  // Losses rank from the most down. Alpha and Beta both have 4, and when Gamma's 14 goes in on
  // top, Beta is pushed past the limit of two.
  EXPECT_EQ(Entries(5, "Losses"), (std::vector<std::string>{"14|Gamma|1918", "4|Alpha|1975"}));
  // A team box narrows the book to that franchise.
  Encyclopedia.Search.AbbrevText[2] = "bet";
  // The book is built again from the file with the team box applied; the lists from the earlier
  // call do not stay.
  DisplayTeamRecords();
  EXPECT_EQ(Entries(5, "Wins"), (std::vector<std::string>{"10|Beta|1965"}));
}

TEST_F(TeamRecordBook, PrintoutPutsTheListsSideBySide) {
  TeamRecord a = TeamSeason("Alpha", "ALP", 1975);
  a.PointsFor = 345;
  a.PointsAgainst = 120;
  a.KickReturns = 30;
  AppendTeams({a});
  DisplayTeamRecords();
  // A shorter middle list keeps the third list at its own column.
  Encyclopedia.RecordGrid[4].SetRows(2);
  const std::vector<std::string> lines = TeamRecordLines();
  ASSERT_GT(lines.size(), 3u);
  // The three lists start at offsets 0, 43 and 87 in the heading line, each title after seven
  // blanks.
  EXPECT_EQ(lines[0].substr(0, 14), "       Offense");
  EXPECT_EQ(lines[0].substr(43, 14), "       Defense");
  EXPECT_EQ(lines[0].substr(87, 14), "       Special");
  EXPECT_EQ(lines[1].substr(0, 14), "       Points ");  // a heading: six blanks, a blank, the name
  EXPECT_EQ(lines[2].substr(0, 30), "   345  Alpha" + std::string(17, ' '));
  // The year and the gap fill offsets 30 to 40, so the first list and its gap end at 41. The 46
  // blanks checked next reach exactly to offset 87.
  EXPECT_EQ(lines[2].substr(30, 11), " 1975      ");
  // Past the short middle list the third list still starts at column 88.
  EXPECT_EQ(lines[2].substr(41, 46), std::string(46, ' '));
  EXPECT_EQ(lines[2].substr(87, 6), "    10");  // wins
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(EncyclopediaViewPrint, RecordTabsGoToTheReportFileAsData) {
  test::UseEncyclopedia();
  Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\Printed\\";
  MakeFolder("C:\\tolvenmark-data\\football\\Seasons");
  // The report file is written into the league folder, so the folder must exist before
  // ViewPrintEncyclopedia runs.
  MakeFolder(Folders.LeagueFolder);
  TeamRecord a = test::TeamSeason("Alpha", "ALP", 1975);
  a.PointsFor = 345;
  test::AppendTeams({a});
  Encyclopedia.Search.Tab = EncTeamRecordsTab;
  DisplayEncyclopediaGrid();
  ViewPrintEncyclopedia();
  // The kind depends on the tab: "DATA" for the record book's ready-made lines, "DATABASE" for the
  // Teams grid.
  EXPECT_EQ(Report.ReportKind, "DATA");
  const auto text = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT");
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("   345  Alpha"), std::string::npos);
  EXPECT_EQ(text->substr(0, 14), "       Offense");
  // The Teams tab's grid is written in columns.
  Encyclopedia.Search.Tab = EncTeamsTab;
  Encyclopedia.Search.TeamReportIndex = 0;
  DisplayEncyclopediaGrid();
  ViewPrintEncyclopedia();
  EXPECT_EQ(Report.ReportKind, "DATABASE");
  const std::vector<std::string> lines = EncyclopediaGridLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 15), "          Gener");  // the report's name at column 11
  // The row number takes four places and the year four, each followed by a blank, so the location
  // starts under the report's name.
  EXPECT_EQ(lines[1].substr(0, 15), "   1 1975 Alpha");  // row number, year, location
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// A record list as the record books fill it: the heading row, then a category and entries.
void FillRecordGrid(GridData& g, const std::string& list, int entries) {
  // Starts from a new grid with one row and five columns, so entries left by an earlier test
  // cannot stay behind.
  g = GridData(1, 5);
  g.SetText(0, 1, list);
  g.SetRows(2);
  g.SetText(1, 0, "-----");
  g.SetText(1, 1, "Rushing Yards ");
  g.SetText(1, 2, "------");
  for (int k = 0; k < entries; ++k) {
    // The row count before growing is the index of the new row. Values fall from 2000 by one for
    // each entry, so a value shows which entry a printed line came from.
    const int r = g.Rows();
    g.SetRows(r + 1);
    g.SetText(r, 0, std::to_string(2000 - k));
    g.SetText(r, 1, "Runner,Number" + std::to_string(k));
    g.SetText(r, 2, "BOS");
    g.SetText(r, 3, "1985");
  }
}

TEST(EncyclopediaPrintout, PlayerListsKeepTheirColumnsWhenTheMiddleOneIsShorter) {
  FillRecordGrid(Encyclopedia.RecordGrid[0], "Offense", 3);
  FillRecordGrid(Encyclopedia.RecordGrid[1], "Defense", 1);
  FillRecordGrid(Encyclopedia.RecordGrid[2], "Special", 3);
  const std::vector<std::string> lines = PlayerRecordLines();
  // The longest list sets the number of lines: its title, its category and three entries make 5.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(0, 21), "       Rushing Yards ");
  // Six places for the value and a blank, 23 for the name, then the team and year bring the first
  // list to 39 characters. Two blanks follow, which puts the second list at offset 41.
  EXPECT_EQ(lines[2].substr(0, 39), "  2000 Runner,Number0" + std::string(9, ' ') + " BOS 1985");
  EXPECT_EQ(lines[2].substr(41, 6), "  2000");
  // Rows 3 and 4 have no middle entry; the third list still starts at column 84.
  EXPECT_EQ(lines[4].substr(39, 44), std::string(44, ' '));
  // The third entry has the value 1998. It stays at offset 83 because the ended middle list is
  // filled out with blanks.
  EXPECT_EQ(lines[4].substr(83, 21), "  1998 Runner,Number2");
}

TEST(EncyclopediaPrintout, CareerListIsOneColumnOfNames) {
  FillRecordGrid(Encyclopedia.RecordGrid[6], "Career", 1);
  const std::vector<std::string> lines = CareerRecordLines();
  // Title, category and one entry. The helper also fills in a team and a year, but the career
  // lines print just the value and the name, padded to 33.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "       " + PadField("Rushing Yards ", 33));
  EXPECT_EQ(lines[2], "  2000 " + PadField("Runner,Number0", 33));
}

}  // namespace
}  // namespace gv

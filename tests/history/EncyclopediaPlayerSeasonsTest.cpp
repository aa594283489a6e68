// The Players tab's season search: which seasons it keeps, its stop at 10,000 seasons, the
// cells of each report, and the grid set-up it relies on (headings, widths, counts, sorts).
#include <gtest/gtest.h>

#include <functional>

#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "history/EncyclopediaWindow.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::AppendSeasons;
using test::PlayerSeason;

// The names stand for positions in the Players tab's report list: Show writes the value to
// ReportIndex. Values are implied by order, so Passing is 2 and BlockRating is 12; a name added in
// the middle would shift those after it and make the tests ask for other reports.
enum Report { Rushing = 0, Receiving, Passing, RushRec, PuntReturns, KickReturns, Punting, Kicking, Interceptions,
              Scoring, DefStats, DefRating, BlockRating };

// Builds one player season with the same rushing line in Real and Replay, so a test may change one
// side alone and see which of the two a search reads. The figures are narrowed to int16_t and must
// fit that range; negative yards are allowed.
EncyclopediaGroup Runner(const std::string& name, int year, int att, int yds, const std::string& abbrev = "BOS") {
  EncyclopediaGroup g = PlayerSeason(name, year, 1, 27, abbrev);
  g.Real.RushAttempts = g.Replay.RushAttempts = static_cast<int16_t>(att);
  g.Real.RushYards = g.Replay.RushYards = static_cast<int16_t>(yds);
  return g;
}

// A test writes seasons to the player file, sets search fields, calls Show and reads the result
// back from the grid, the count label and the match list. These live in the global Encyclopedia,
// so SetUp has to run before a test touches them. Row 0 of the grid holds the headings, which puts
// the first season in row 1.
class SeasonSearch : public ::testing::Test {
 protected:
  // Tests start in the season view with the Real figures. A test sets SeasonCareerIndex to 1 for
  // the career view or ZlistIndex to 1 for the Replay figures.
  void SetUp() override {
    test::UseEncyclopedia();
    Encyclopedia.Search.Tab = EncPlayersTab;
    Encyclopedia.Search.SeasonCareerIndex = 0;
    Encyclopedia.Search.ZlistIndex = 0;
  }
  static GridData& G() { return Encyclopedia.Grid; }
  static EncyclopediaSearch& S() { return Encyclopedia.Search; }
  // Sets only the report. The tab, filter boxes and optional columns keep the values the test gave
  // them, so they must be set before this call.
  static void Show(int report) {
    S().ReportIndex = report;
    DisplayEncyclopediaGrid();
  }
  // The names come back trimmed and in alphabetical order, not grid order, so an expected list
  // must be alphabetical too. Row 0 is skipped because its column 2 holds the report's name.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int r = 1; r < G().Rows(); ++r) names.push_back(Trim(G().Text(r, 2)));
    std::sort(names.begin(), names.end());
    return names;
  }
};

// ---- Count label and the print button ----

TEST_F(SeasonSearch, CountLabelStatesTheRowsAndGatesViewPrint) {
  struct Case { int rows; const char* label; bool print; };
  // None, one and several rows give the label its three forms, including the singular "Record".
  for (const Case& c : {Case{0, "  No Records Found.  ", false}, Case{1, "  1 Record Found.  ", true},
                        Case{10, "  10 Records Found.  ", true}}) {
    SCOPED_TRACE(c.rows);
    // AppendSeasons adds to what the file holds, so it is emptied first. Otherwise the third case
    // would list 11 backs, the 10 new ones and the one from the second case.
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), ""));
    std::vector<EncyclopediaGroup> groups;
    for (int i = 0; i < c.rows; ++i) groups.push_back(Runner("Back,No" + std::to_string(i), 1970, 10 + i, 40 + i));
    groups.push_back(Runner("Idle,Back", 1970, 0, 0));  // no rushing: never listed
    AppendSeasons(groups);
    Show(Rushing);
    EXPECT_EQ(G().Rows(), c.rows + 1);
    EXPECT_EQ(Encyclopedia.MatchesLabel, c.label);
    EXPECT_FALSE(Encyclopedia.MatchesLabelRed);
    EXPECT_EQ(Encyclopedia.ViewPrintEnabled, c.print);
  }
  // No team season was added, so the Teams tab reports no records and blocks printing. The record
  // book shows a fixed label and allows printing even then.
  S().Tab = EncTeamsTab;
  S().TeamReportIndex = 0;
  DisplayEncyclopediaGrid();
  EXPECT_EQ(Encyclopedia.MatchesLabel, "  No Records Found.  ");
  EXPECT_FALSE(Encyclopedia.ViewPrintEnabled);
  S().Tab = EncTeamRecordsTab;
  DisplayEncyclopediaGrid();
  EXPECT_EQ(Encyclopedia.MatchesLabel, " Record Book ");
  EXPECT_TRUE(Encyclopedia.ViewPrintEnabled);
}

// ---- Grid set-up ----

TEST_F(SeasonSearch, OptionalColumnsMoveTheHeadingsAndTheSortColumn) {
  struct Case {
    const char* name;
    int tab, report, view;
    bool pos, age, fumbles, durability;
    // Pairs of column and exact heading, leading blanks included. The last pair must be the grid's
    // last column, because the column count is checked against it: a last pair at 17 means 18
    // columns.
    std::vector<std::pair<int, std::string>> headings;
    int sortColumn;  // -2: the last column
  };
  // Pos and Age go in front of the figures, fumbles and durability after them. In the season view
  // with both, passing has " Cmp" at 6 and the rate at 17; in the career view Pos is ignored, so
  // they stand at 4 and 15. Rushing sorts by yards, which Age moves from 5 to 6.
  const std::vector<Case> cases = {
      {"passing with pos and age", EncPlayersTab, Passing, 0, true, true, false, false,
       {{4, "Pos"}, {5, "Age"}, {6, " Cmp"}, {7, "    Att"}, {16, "Sack"}, {17, "  Rate"}}, 17},
      {"passing career with pos", EncPlayersTab, Passing, 1, true, false, false, false,
       {{4, " Cmp"}, {15, "  Rate"}}, 15},
      {"punting with pos", EncPlayersTab, Punting, 0, true, false, false, false, {{4, "Pos"}, {14, "  Net"}}, -2},
      {"rushing and receiving with fumbles", EncPlayersTab, RushRec, 0, false, false, true, false,
       {{15, "   Tot"}, {16, "   F"}}, -2},
      {"fumbles then durability", EncPlayersTab, Rushing, 0, false, true, true, true,
       {{4, "Age"}, {10, "   F"}, {11, " Dur"}}, 6},
      {"kicking shows no fumbles", EncPlayersTab, Kicking, 0, false, false, true, false, {{17, " 50%"}}, 4},
      {"team rushing ignores pos", EncTeamsTab, 4, 0, true, true, true, true, {{4, "    Att"}, {8, " TD"}}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S().Tab = c.tab;
    // The Teams tab takes its report from TeamReportIndex and the Players tab from ReportIndex, so
    // both are set and one loop serves both tabs.
    S().TeamReportIndex = c.report;
    S().ReportIndex = c.report;
    S().SeasonCareerIndex = c.view;
    S().PositionCheck = c.pos;
    S().AgeCheck = c.age;
    S().FumbleCheck = c.fumbles;
    S().DurabilityCheck = c.durability;
    DisplayEncyclopediaGrid();
    for (const auto& [col, text] : c.headings) EXPECT_EQ(G().Text(0, col), text) << "column " << col;
    EXPECT_EQ(G().Cols(), c.headings.back().first + 1);
    // Column 0 holds the row number, 1 the year and 3 the team abbreviation, all without a
    // heading. Column 2 is left out here because its heading is the report's name.
    for (int col : {0, 1, 3}) EXPECT_EQ(G().Text(0, col), "") << "column " << col;
    // Starts as ascending so that finding it descending afterwards proves the call set it.
    GridSort order = GridSort::GenericAscending;
    EXPECT_EQ(EncyclopediaSortColumn(order), c.sortColumn == -2 ? G().Cols() - 1 : c.sortColumn);
    EXPECT_EQ(order, GridSort::GenericDescending);
  }
}

TEST_F(SeasonSearch, RatingReportsHaveNoCareerForm) {
  AppendSeasons({Runner("Back,One", 1970, 10, 50)});
  for (int report : {DefRating, BlockRating}) {
    // A filled grid comes first, so the single row found below shows that the rating report
    // cleared the old rows.
    Show(Rushing);
    ASSERT_EQ(G().Rows(), 2);
    S().SeasonCareerIndex = 1;
    Show(report);
    // Only the heading row and the four fixed columns, 0 to 3, remain.
    EXPECT_EQ(G().Rows(), 1);
    EXPECT_EQ(G().Cols(), 4);
    EXPECT_EQ(Encyclopedia.MatchesLabel, "  No Records Found.  ");
    EXPECT_FALSE(Encyclopedia.ViewPrintEnabled);
    // Back to the season view, so the Rushing listing for the next report starts as it did for the
    // first.
    S().SeasonCareerIndex = 0;
  }
}

TEST_F(SeasonSearch, ColumnWidthsFollowTheHeadings) {
  // The expected width in twips at scale 1.0. It depends on the heading, so the text must match to
  // the blank.
  struct Case { const char* heading; int scale1; };
  for (const Case& c : {Case{"  Avg", 408}, Case{" KR", 366}, Case{"  Rate", 473}, Case{"Pos", 602},
                        Case{"   F", 310}, Case{" Dur", 366}, Case{" TD", 301}, Case{"   Tot", 452},
                        Case{"  Yds", 430}}) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(EncyclopediaColumnWidth(c.heading, 1.0), c.scale1);
  }
  // A window of 12750 twips corresponds to scale 1.0: "Pos" gets 602 and "  Rate" 473, as in the
  // table above.
  Encyclopedia.WindowWidthTwips = 12750;
  // Pos takes column 4 and moves the rate from column 15 to 16, the column measured below.
  S().PositionCheck = true;
  Show(Passing);
  EXPECT_EQ(G().ColWidth(0), 0);
  EXPECT_EQ(G().ColWidth(1), 750);
  EXPECT_EQ(G().ColWidth(2), 2100);
  EXPECT_EQ(G().ColWidth(3), 430);
  EXPECT_EQ(G().ColWidth(4), 602);
  EXPECT_EQ(G().ColWidth(16), 473);
  // A wider window widens every column by its share.
  Encyclopedia.WindowWidthTwips = 25500;
  Show(Passing);
  // Twice the window gives twice the width: 430 becomes 860, and the rate column's 473 becomes
  // 946.
  EXPECT_EQ(G().ColWidth(3), 860);
  EXPECT_EQ(G().ColWidth(16), 946);
  // The name column measures 2100 at both window widths, so it does not take part in the scaling.
  EXPECT_EQ(G().ColWidth(2), 2100);
}

TEST_F(SeasonSearch, RowsEndSortedAndRenumbered) {
  AppendSeasons({Runner("Low,Yards", 1970, 10, 20), Runner("High,Yards", 1971, 10, 900),
                 Runner("Mid,Yards", 1972, 10, 300)});
  // Age takes column 4 and pushes rushing yards from column 5 to 6.
  S().AgeCheck = true;
  Show(Rushing);
  ASSERT_EQ(G().Rows(), 4);
  EXPECT_EQ(G().Text(1, 6), "900");
  EXPECT_EQ(G().Text(2, 6), "300");
  EXPECT_EQ(G().Text(3, 6), "20");
  // Numbers are given after the sort, so column 0 reads 1, 2, 3 from the top whatever the file
  // order was.
  for (int r = 1; r < 4; ++r) EXPECT_EQ(G().Text(r, 0), std::to_string(r));
  // The match list stays in file order while the rows are sorted. Row 1 shows High,Yards, which is
  // record 2, so a row number must not be used as an index into this list.
  EXPECT_EQ(Encyclopedia.EncyclopediaMatchRecords, (std::vector<int64_t>{1, 2, 3}));
}

// ---- The player file and the limit ----

TEST_F(SeasonSearch, TrailingPartOfAGroupCountsFrom70Bytes) {
  AppendSeasons({Runner("Back,One", 1970, 10, 50)});
  auto bytes = test::FileBytes(EncyclopediaFilePath(""));
  // One player group takes 700 bytes, so the sizes below leave tails of 69 and 70 bytes.
  ASSERT_EQ(bytes.size(), 700u);
  for (int size : {769, 770}) {
    SCOPED_TRACE(size);
    std::string data(bytes.begin(), bytes.end());
    // Growing the data with zero bytes makes the tail an empty group. At 770 bytes it raises the
    // record total to 2 but adds no row.
    data.resize(static_cast<std::size_t>(size), '\0');
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), data));
    Show(Rushing);
    EXPECT_EQ(Encyclopedia.EncyclopediaRecordTotal, size == 769 ? 1 : 2);
    EXPECT_EQ(G().Rows(), 2);  // the blank partial group is not a season
  }
}

TEST_F(SeasonSearch, SearchStopsAfter10000Seasons) {
  // Only the bytes of these two groups are wanted, one live and one deleted. They are then
  // repeated to build the large files in memory instead of appending thousands of seasons.
  AppendSeasons({Runner("Back,One", 1970, 10, 50), Runner("Gone,One", 1970, 10, 50)});
  {
    // The changes are flushed and the file object goes out of scope before the bytes are read
    // back; reading earlier could miss the deletion mark.
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    MarkEncyclopediaGroupDeleted(file, 2);
    ASSERT_TRUE(file.Flush());
  }
  const auto two = test::FileBytes(EncyclopediaFilePath(""));
  const std::string kept(two.begin(), two.begin() + 700), deleted(two.begin() + 700, two.end());
  for (int seasons : {10000, 10001}) {
    SCOPED_TRACE(seasons);
    std::string data;
    // A deleted group follows every 1000th season, starting with the first. The file for 10,000
    // seasons therefore holds 10,010 groups, and the test would fail if deleted groups counted
    // towards the limit.
    for (int i = 0; i < seasons; ++i) data += kept + (i % 1000 == 0 ? deleted : std::string());
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), data));
    // The message log may hold earlier entries, so only its growth during this search is checked.
    const std::size_t messages = test::Messages().log.size();
    Show(Rushing);
    if (seasons == 10000) {
      EXPECT_EQ(G().Rows(), 10001);
      EXPECT_EQ(Encyclopedia.MatchesLabel, "  10000 Records Found.  ");
      EXPECT_EQ(Encyclopedia.EncyclopediaMatchCount, 10000);
      EXPECT_EQ(test::Messages().log.size(), messages);
    } else {
      ASSERT_EQ(test::Messages().log.size(), messages + 1);
      EXPECT_EQ(test::Messages().log.back().title, "Over 10,000 Records Found!");
      EXPECT_EQ(test::Messages().log.back().text, "Over 10,000 Records Found!\n\nPlease Refine Your Search.");
      // Going over the limit drops everything found. The first 10,000 seasons are not kept as a
      // partial result, and the count and match list are emptied with the rows.
      EXPECT_EQ(G().Rows(), 1);
      EXPECT_EQ(Encyclopedia.EncyclopediaMatchCount, 0);
      EXPECT_TRUE(Encyclopedia.EncyclopediaMatchRecords.empty());
      EXPECT_EQ(Encyclopedia.MatchesLabel, "  No Records Found.  ");
    }
  }
}

TEST_F(SeasonSearch, UnreadablePlayerFileIsNamedAndListsNothing) {
  // A folder under the player file's own name makes the path exist but not open as a file, which
  // brings on the read error.
  ASSERT_TRUE(MakeFolder(EncyclopediaFilePath("")));
  const std::size_t messages = test::Messages().log.size();
  Show(Rushing);
  ASSERT_EQ(test::Messages().log.size(), messages + 1);
  EXPECT_NE(test::Messages().log.back().text.find(EncyclopediaFilePath("")), std::string::npos);
  EXPECT_EQ(G().Rows(), 1);
  EXPECT_EQ(Encyclopedia.EncyclopediaMatchCount, 0);
  EXPECT_EQ(Encyclopedia.MatchesLabel, "  No Records Found.  ");
}

// ---- The search filter ----

TEST_F(SeasonSearch, FilterBoxesKeepTheSeasonsTheyDescribe) {
  // The common season is 1965 for BOS with 10 attempts for 40 yards. The seasons below differ from
  // it in what one or more filter cases test.
  const auto base = [](const std::string& name) { return Runner(name, 1965, 10, 40); };
  EncyclopediaGroup lossYards = Runner("Loss,Yards", 1965, 3, -5);
  EncyclopediaGroup smith = base("Smith,Al");
  EncyclopediaGroup shortSm = base("Jones,Bo");
  // The short name begins with "sm" while the full name does not, so the name box must look at
  // both to keep Jones.
  shortSm.Id.ShortName = PadField("smalls", 10);
  EncyclopediaGroup dual = base("Dual,Role");
  // Position codes fill five characters. This one does so without padding and begins with RB, so
  // it would wrongly pass an "RB" filter that compared only the start.
  dual.Id.OffensePosition = "RB-WR";
  EncyclopediaGroup corner = base("Corner,Back");
  corner.Id.OffensePosition = "     ";
  corner.Id.DefensePosition = "CB   ";
  EncyclopediaGroup giant = Runner("Giant,One", 1965, 10, 40, "NYG");
  // The years 1959 and 1960 lie on either side of the 1960 bound used below, which shows that both
  // year boxes include their own year.
  EncyclopediaGroup old = Runner("Early,Back", 1959, 10, 40);
  EncyclopediaGroup later = Runner("Later,Back", 1960, 10, 40);
  // Early and Later are left out on purpose: the case with a Def Rating minimum of 2 must drop
  // just those two.
  for (EncyclopediaGroup* g : {&smith, &shortSm, &dual, &corner, &giant, &lossYards}) g->Ratings.OverallDefense = 2;
  // Only Real is lowered; Replay keeps 10 attempts. Since the search uses the Real figures, a
  // minimum of 10 has to drop this season.
  corner.Real.RushAttempts = 5;
  AppendSeasons({lossYards, smith, shortSm, dual, corner, giant, old, later});
  const std::vector<std::string> all = {"Corner,Back", "Dual,Role",  "Early,Back", "Giant,One",
                                        "Jones,Bo",    "Later,Back", "Loss,Yards", "Smith,Al"};
  struct Case {
    const char* name;
    std::function<void()> set;
    std::vector<std::string> kept;
  };
  // Field goal, defense rating and blocking minimums have no effect alone. With a first year of
  // 1900, which every season here passes, they do apply. A box holding "0" differs from a blank
  // one: the season with -5 yards fails a minimum of 0. Filled team boxes are alternatives, so NYG
  // in one and BOS in another keep both teams.
  const std::vector<Case> cases = {
      {"FG alone is inactive", [] { S().Minimums[MinFg] = "5"; }, all},
      {"Def Rating alone is inactive", [] { S().Minimums[MinDefRating] = "9"; }, all},
      {"Blocking alone is inactive", [] { S().Minimums[MinBlocking] = "9"; }, all},
      {"rush yards 0 drops a loss", [] { S().NameText = "L"; S().Minimums[MinRushYds] = "0"; }, {"Later,Back"}},
      {"blank rush yards keeps a loss", [] { S().NameText = "L"; }, {"Later,Back", "Loss,Yards"}},
      {"name prefix in any case", [] { S().NameText = " sm "; }, {"Jones,Bo", "Smith,Al"}},
      {"offense code is whole", [] { S().PoText = "RB"; },
       {"Early,Back", "Giant,One", "Jones,Bo", "Later,Back", "Loss,Yards", "Smith,Al"}},
      {"offense code in lower case", [] { S().PoText = "rb-wr"; }, {"Dual,Role"}},
      {"defense code", [] { S().PdText = "CB"; }, {"Corner,Back"}},
      {"no defense code fails", [] { S().PdText = "LB"; }, {}},
      {"two team boxes", [] { S().AbbrevText[1] = "NYG"; S().AbbrevText[4] = "bos"; }, all},
      {"one team box", [] { S().AbbrevText[2] = " nyg"; }, {"Giant,One"}},
      {"first year only", [] { S().FirstYearText = "1960"; },
       {"Corner,Back", "Dual,Role", "Giant,One", "Jones,Bo", "Later,Back", "Loss,Yards", "Smith,Al"}},
      {"last year only", [] { S().LastYearText = "1960"; }, {"Early,Back", "Later,Back"}},
      {"FG with a filter", [] { S().FirstYearText = "1900"; S().Minimums[MinFg] = "1"; }, {}},
      {"Def Rating with a filter", [] { S().FirstYearText = "1900"; S().Minimums[MinDefRating] = "2"; },
       {"Corner,Back", "Dual,Role", "Giant,One", "Jones,Bo", "Loss,Yards", "Smith,Al"}},
      {"rush attempts", [] { S().Minimums[MinRushAtt] = "10"; },
       {"Dual,Role", "Early,Back", "Giant,One", "Jones,Bo", "Later,Back", "Smith,Al"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the boxes filled by one case would narrow the next.
    ClearFilter();
    c.set();
    Show(Rushing);
    EXPECT_EQ(Names(), c.kept);
  }
}

// ---- Cells ----

TEST_F(SeasonSearch, ReplayShowsItsFiguresUnderTheRealYear) {
  EncyclopediaGroup g = Runner("Back,One", 1983, 10, 50);
  // An offset that differs from the real year would show up if the year were taken from Replay.
  // The row must still say 1983.
  g.Replay.SeasonYearOffset = 7;
  g.Replay.RushAttempts = 20;
  g.Replay.RushYards = 130;
  AppendSeasons({g});
  S().ZlistIndex = 1;
  Show(Rushing);
  ASSERT_EQ(G().Rows(), 2);
  EXPECT_EQ(G().Text(1, 1), "1983");
  EXPECT_EQ(G().Text(1, 2), PadField("Back,One", 20));
  EXPECT_EQ(G().Text(1, 3), " BOS");
  EXPECT_EQ(G().Text(1, 4), "20");
  EXPECT_EQ(G().Text(1, 5), "130");
  // 130 yards in 20 attempts give 6.5. The Real line of 50 in 10 would give 5.0, so this also
  // tells the two sides apart.
  EXPECT_EQ(G().Text(1, 6), "6.5");
  EXPECT_EQ(G().Text(0, 2), "Rushing");
}

TEST_F(SeasonSearch, PassingCellsGuardTheirDivisions) {
  PlayerRatings r;
  PlayerSeasonStats none;
  auto cells = PlayerSeasonReportCells("PASSING", none, r);
  ASSERT_EQ(cells.size(), 12u);
  // These cells are percentages, averages and the rating. With no attempts and no completions they
  // read 0.0 instead of dividing by zero.
  for (int k : {2, 4, 5, 7, 9, 11}) EXPECT_EQ(cells[static_cast<std::size_t>(k)], "0.0") << k;
  PlayerSeasonStats misses;
  misses.PassAttempts = 8;
  misses.PassYards = 0;
  cells = PlayerSeasonReportCells("PASSING", misses, r);
  EXPECT_EQ(cells[4], "0.0");
  EXPECT_EQ(cells[2], "0.0");
  PlayerSeasonStats line;
  line.PassAttempts = 20;
  line.PassCompletions = 15;
  line.PassYards = 250;
  line.PassTouchdowns = 2;
  line.PassInterceptions = 1;
  // With this setting at 1, attempts come before completions, hence 20 in cell 0 and 15 in cell 1.
  // The cells after them keep their places.
  ProgramSettings.PassingColumnOrder = 1;
  cells = PlayerSeasonReportCells("PASSING", line, r);
  EXPECT_EQ(cells[0], "20");
  EXPECT_EQ(cells[1], "15");
  EXPECT_EQ(cells[2], "75.0");
  EXPECT_EQ(cells[4], "12.5");
  // 250 yards by 15 completions is 16.67, shown as 16.7; the 12.5 before it divides the same yards
  // by the 20 attempts.
  EXPECT_EQ(cells[5], "16.7");
  EXPECT_EQ(cells[7], "10.0");
  EXPECT_EQ(cells[9], "5.0");
  // The four parts are 2.25 for 75 per cent completions, 2.375 for 12.5 yards an attempt, 2.0 for
  // touchdowns and 1.125 for interceptions. They sum to 7.75; by 100 / 6 that is 129.17.
  EXPECT_EQ(cells[11], "129.2");
}

TEST_F(SeasonSearch, RatingCellsCapAtTenPlus) {
  PlayerRatings r;
  r.RunDefense = 11;
  r.PassDefense = 3;
  r.PassRush = 4;
  auto cells = PlayerSeasonReportCells("DEFENSIVE RATING", PlayerSeasonStats{}, r);
  EXPECT_EQ(cells, (std::vector<std::string>{"10+", "10+", "3", "4"}));
  // The call also writes the overall rating back into r, uncapped; only the cell's text becomes
  // "10+". The run part is 0.85 of 11, or 9.35.
  EXPECT_EQ(r.OverallDefense, 12);  // Int(9.35 + 3 + 0.5)
  PlayerRatings low;
  low.RunDefense = 2;
  low.PassRush = 10;
  low.PassDefense = 1;
  cells = PlayerSeasonReportCells("DEFENSIVE RATING", PlayerSeasonStats{}, low);
  EXPECT_EQ(cells[0], "6");  // the pass part rises to 0.45 of the rush: Int(1.7 + 4.5 + 0.5)
  PlayerRatings blockers;
  blockers.RunBlocking = 6;
  blockers.PassBlocking = 7;
  EXPECT_EQ(PlayerSeasonReportCells("BLOCKING RATING", PlayerSeasonStats{}, blockers),
            (std::vector<std::string>{"6.5", "6", "7"}));
  // The mean of 12 and 8 is exactly 10 and shows as "10", without a decimal. The plus sign is for
  // values above 10, such as the 12.
  blockers.PassBlocking = 8;
  blockers.RunBlocking = 12;
  EXPECT_EQ(PlayerSeasonReportCells("BLOCKING RATING", PlayerSeasonStats{}, blockers),
            (std::vector<std::string>{"10", "10+", "8"}));
}

TEST_F(SeasonSearch, PositionAgeFumbleAndDurabilityCells) {
  EncyclopediaGroup a = Runner("Back,One", 1970, 10, 50);
  a.Id.DefensePosition = "CB   ";
  a.Id.SpecialTeamsPosition = "PR   ";
  // With the offense code blank, the position cell joins the other two codes with one blank: "CB
  // PR".
  a.Id.OffensePosition = "     ";
  a.Id.Age = 31;
  a.Real.Fumbles = 3;
  // Durability 0 leaves its cell empty, while 0 fumbles is written as "0", as the second back
  // shows.
  a.Traits.Durability = 0;
  EncyclopediaGroup b = Runner("Back,Two", 1970, 10, 40);
  b.Traits.Durability = 7;
  AppendSeasons({a, b});
  S().PositionCheck = S().AgeCheck = S().FumbleCheck = S().DurabilityCheck = true;
  Show(Rushing);
  // The first back is in row 1 because his 50 yards sort above the other's 40.
  ASSERT_EQ(G().Rows(), 3);
  EXPECT_EQ(G().Text(0, 11), "   F");
  EXPECT_EQ(G().Text(0, 12), " Dur");
  EXPECT_EQ(G().Text(1, 4), "CB PR");
  EXPECT_EQ(G().Text(1, 5), "31");
  EXPECT_EQ(G().Text(1, 6), "10");
  EXPECT_EQ(G().Text(1, 11), "3");
  EXPECT_EQ(G().Text(1, 12), "");
  EXPECT_EQ(G().Text(2, 4), "RB");
  EXPECT_EQ(G().Text(2, 11), "0");
  EXPECT_EQ(G().Text(2, 12), "7");
}

TEST_F(SeasonSearch, ComboSearchRunTwiceAddsNoRow) {
  AppendSeasons({Runner("Back,One", 1970, 10, 50), Runner("Back,Two", 1971, 12, 70)});
  Show(Rushing);
  ASSERT_EQ(G().Rows(), 3);
  EXPECT_TRUE(Encyclopedia.MatchesFromPlayerSearch);
  // Combo Search keeps the rows already shown and adds new finds. The same two seasons are found
  // again, and without the duplicate check the grid would grow from 3 rows to 5.
  S().ComboSearch = true;
  Show(Rushing);
  EXPECT_EQ(G().Rows(), 3);
  EXPECT_EQ(Encyclopedia.MatchesLabel, "  2 Records Found.  ");
  // The rows shown are not all this search's: deleting found records is refused.
  EXPECT_FALSE(Encyclopedia.MatchesFromPlayerSearch);
}

TEST_F(SeasonSearch, QualificationFollowsTheReport) {
  PlayerIdentity defender;
  defender.DefensePosition = "LB   ";
  PlayerIdentity none;
  none.DefensePosition = "     ";
  PlayerSeasonStats recovery;
  // A recovered fumble counts as a defensive statistic only for a player with a defense position,
  // so the same line passes for one identity and fails for the other.
  recovery.FumblesRecovered = 1;
  PlayerRatings r;
  EXPECT_TRUE(QualifiesForReport("DEFENSIVE STATISTICS", recovery, defender, r));
  EXPECT_FALSE(QualifiesForReport("DEFENSIVE STATISTICS", recovery, none, r));
  PlayerSeasonStats safety;
  safety.Safeties = 1;
  EXPECT_TRUE(QualifiesForReport("SCORING", safety, none, r));
  EXPECT_FALSE(QualifiesForReport("SCORING", PlayerSeasonStats{}, none, r));
  PlayerSeasonStats xp;
  // One attempt is enough for the kicking report, even if it was not made.
  xp.ExtraPointsAttempted = 1;
  EXPECT_TRUE(QualifiesForReport("KICKING", xp, none, r));
  // QualifiesForReport reads this minimum from the global search state, not from its arguments.
  // The bound is inclusive: 2 fails and 3 passes. A blank defense position fails even with a good
  // rating.
  Encyclopedia.Search.Minimums[MinDefRating] = "3";
  r.OverallDefense = 2;
  EXPECT_FALSE(QualifiesForReport("DEFENSIVE RATING", PlayerSeasonStats{}, defender, r));
  r.OverallDefense = 3;
  EXPECT_TRUE(QualifiesForReport("DEFENSIVE RATING", PlayerSeasonStats{}, defender, r));
  EXPECT_FALSE(QualifiesForReport("DEFENSIVE RATING", PlayerSeasonStats{}, none, r));
}

}  // namespace
}  // namespace gv

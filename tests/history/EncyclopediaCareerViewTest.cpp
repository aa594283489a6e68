// The Players tab's career view (which table is read, which careers are listed and what their
// rows hold) and the text printout of the Players and Teams grids.
#include <gtest/gtest.h>

#include "league/EraTable.h"
#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "history/EncyclopediaWindow.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::AppendSeasons;
using test::PlayerSeason;

// Show passes these values straight to Search.ReportIndex, so their order is part of the test:
// Rushing is 0, Passing 2, Interceptions 8 and Scoring 9. A name inserted in the middle renumbers
// the ones after it and makes the tests open other reports.
enum ReportNumber { Rushing = 0, Receiving, Passing, RushRec, PuntReturns, KickReturns, Punting, Kicking, Interceptions,
              Scoring, DefStats, DefRating, BlockRating };

// Builds one season of a runner aged 27 with the same rushing figures on the real and the replay
// line, so a test that uses it doesn't depend on which line the view reads. The figures are cast
// to 16 bits, so a single season must stay at or below 32767; only sums may go past that.
EncyclopediaGroup Runner(const std::string& name, int year, int att, int yds, int lg, const std::string& team = "BOS") {
  EncyclopediaGroup g = PlayerSeason(name, year, 1, 27, team);
  for (PlayerSeasonStats* s : {&g.Real, &g.Replay}) {
    s->RushAttempts = static_cast<int16_t>(att);
    s->RushYards = static_cast<int16_t>(yds);
    s->RushLong = static_cast<int16_t>(lg);
  }
  return g;
}

class CareerView : public ::testing::Test {
 protected:
  // The search is replaced before the tab is set, because a fresh EncyclopediaSearch would wipe
  // the tab. Clearing CareerDataBuilt makes the next display load or build the tables for this
  // test's seasons instead of relying on those left in memory by an earlier test.
  void SetUp() override {
    messages_ = &UseHeadlessServices();
    test::UseEncyclopedia();
    Encyclopedia.Search = EncyclopediaSearch{};
    Encyclopedia.CareerDataBuilt = 0;
    Encyclopedia.Search.Tab = EncPlayersTab;
    SeasonCareerListClick(1);
  }
  static GridData& G() { return Encyclopedia.Grid; }
  static void Show(int report) {
    Encyclopedia.Search.ReportIndex = report;
    DisplayEncyclopediaGrid();
  }
  // The row of a name (trimmed), or -1.
  static int RowOf(const std::string& name) {
    // Row 0 holds the headings, so the search starts at row 1. The name cells are padded to 20
    // characters, which is why they are trimmed before the comparison.
    for (int r = 1; r < G().Rows(); ++r)
      if (Trim(G().Text(r, 2)) == name) return r;
    // Callers check for a result above 0 before they use the row, so a missing name stops the test
    // instead of reading a cell of row -1.
    return -1;
  }
  HeadlessMessages* messages_ = nullptr;
};

TEST_F(CareerView, EmptyTeamBoxesListEveryWholeCareerOnce) {
  // At 27 in every season, the estimated birth years are 1953, 1954 and 1955. They lie close
  // enough together to be one career, even though each season is with another team.
  AppendSeasons({Runner("Three,Teams", 1980, 100, 400, 20, "NYG"), Runner("Three,Teams", 1981, 110, 500, 30, "BOS"),
                 Runner("Three,Teams", 1982, 120, 600, 40, "CHI"), Runner("One,Team", 1980, 50, 200, 15, "NYG")});
  Show(Rushing);
  EXPECT_EQ(Encyclopedia.CareerFileKind, "TOT");
  EXPECT_EQ(Encyclopedia.CareerPass, 1);
  // Four seasons make two careers, and the heading row is the third row.
  ASSERT_EQ(G().Rows(), 3);
  // With the all-teams table the year in column 1 and the team in column 3 have no single value
  // for a career, so those columns are folded to width 0. The columns stay in the grid, so the
  // figures still start at column 4.
  EXPECT_EQ(G().ColWidth(0), 0);
  EXPECT_EQ(G().ColWidth(1), 0);
  EXPECT_EQ(G().ColWidth(3), 0);
  const int r = RowOf("Three,Teams");
  ASSERT_GT(r, 0);
  EXPECT_EQ(G().Text(r, 1), "");
  EXPECT_EQ(G().Text(r, 2), PadField("Three,Teams", 20));
  // Att, Yds, Avg, Lg, TD of the summed seasons; Lg the longest.
  EXPECT_EQ(G().Text(r, 4), "330");
  EXPECT_EQ(G().Text(r, 5), "1500");
  // The average comes from the summed figures: 400 + 500 + 600 yards over 100 + 110 + 120 attempts
  // is 1500 / 330, shown as 4.5.
  EXPECT_EQ(G().Text(r, 6), Format(1500.0 / 330, "#0.0"));
  EXPECT_EQ(G().Text(r, 7), "40");
  EXPECT_EQ(G().Text(0, 2), "Rushing");
  EXPECT_EQ(Encyclopedia.MatchesLabel, "  2 Records Found.  ");
  // The match list holds career numbers: "Delete Found Records" must not take them for seasons.
  EXPECT_FALSE(Encyclopedia.MatchesFromPlayerSearch);
}

TEST_F(CareerView, ATeamBoxReadsThePerTeamCareers) {
  AppendSeasons({Runner("Three,Teams", 1980, 100, 400, 20, "NYG"), Runner("Three,Teams", 1981, 110, 500, 30, "BOS"),
                 Runner("Three,Teams", 1982, 120, 600, 40, "CHI"), Runner("Three,Teams", 1983, 10, 60, 12, "NYG")});
  // One filled team box is enough to switch from the all-teams table to the per-team table. The
  // lower-case text must still find the NYG career.
  Encyclopedia.Search.AbbrevText[1] = "nyg";
  Show(Rushing);
  EXPECT_EQ(Encyclopedia.CareerFileKind, "ABBREV");
  EXPECT_EQ(Encyclopedia.CareerPass, 2);
  ASSERT_EQ(G().Rows(), 2);
  EXPECT_EQ(G().Text(1, 3), "NYG");
  // The NYG seasons of 1980 and 1983 join although seasons with other teams lie between them: 100
  // + 10 attempts and 400 + 60 yards. The BOS and CHI careers of the same man are other records
  // and get no row.
  EXPECT_EQ(G().Text(1, 4), "110");
  EXPECT_EQ(G().Text(1, 5), "460");
  EXPECT_NE(G().ColWidth(3), 0);
}

// With 1200 career attempts, a longest run of 8 or 10 keeps the career out of the grid, and 11
// lets it in. The match count is 1 in all three cases, so the count and the number of rows may
// differ.
TEST_F(CareerView, LongCareersOfShortRunsAreCountedButNotShown) {
  struct Case { int longest; int rows; };
  for (const Case& c : {Case{8, 1}, Case{10, 1}, Case{11, 2}}) {
    SCOPED_TRACE(c.longest);
    // Each case needs its own build. The player file is emptied because AppendSeasons adds to what
    // is there, and both career files go because the loader would otherwise read the previous
    // case's totals from them.
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), ""));
    DeleteFile(EncyclopediaFilePath("-Career-TOT"));
    DeleteFile(EncyclopediaFilePath("-Career-ABBREV"));
    Encyclopedia.CareerDataBuilt = 0;
    AppendSeasons({Runner("Power,Back", 1980, 600, 1800, c.longest), Runner("Power,Back", 1981, 600, 1800, 5)});
    Show(Rushing);
    // Sums[2] is the replay line of the career: 600 + 600 attempts. Checking it first shows that
    // the career was built, so a missing row comes from the display and not from the build.
    EXPECT_EQ(Careers.CareerRecords[1].front().Sums[2].RushAttempts, 1200);
    EXPECT_EQ(Encyclopedia.EncyclopediaMatchCount, 1);
    EXPECT_EQ(G().Rows(), c.rows);
  }
}

TEST_F(CareerView, YardageSumsBeyondSixteenBitsAndThePassingOrder) {
  // 17500 yards fit in a signed 16-bit season field, but two such seasons make 35000, which is
  // above 32767. A sum kept in 16 bits would show a negative number here.
  AppendSeasons({Runner("Long,Career", 1980, 400, 17500, 60), Runner("Long,Career", 1981, 400, 17500, 70)});
  Show(Rushing);
  ASSERT_EQ(G().Rows(), 2);
  EXPECT_EQ(G().Text(1, 5), "35000");

  ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), ""));
  // The team boxes are empty, so the all-teams file is the one the view looks for. With that file
  // gone, the next Show has to build from the new seasons.
  DeleteFile(EncyclopediaFilePath("-Career-TOT"));
  Encyclopedia.CareerDataBuilt = 0;
  std::vector<EncyclopediaGroup> seasons;
  for (int year : {1980, 1981}) {
    EncyclopediaGroup g = PlayerSeason("Arm,Strong", year);
    g.Id.OffensePosition = "QB   ";
    // Only the replay line gets passing figures. The expected 600 and 360 therefore also show that
    // the career row is taken from the replay sums.
    g.Replay.PassAttempts = 300;
    g.Replay.PassCompletions = 180;
    g.Replay.PassYards = 2000;
    seasons.push_back(g);
  }
  AppendSeasons(seasons);
  struct Case { int order; const char* col4; const char* col5; };
  // Order 1 puts attempts before completions and order 0 swaps the two. The percentage in column 6
  // does not move and stays 360 / 600 = 60.0 in both orders.
  for (const Case& c : {Case{1, "600", "360"}, Case{0, "360", "600"}}) {
    SCOPED_TRACE(c.order);
    ProgramSettings.PassingColumnOrder = static_cast<uint8_t>(c.order);
    Show(Passing);
    ASSERT_EQ(G().Rows(), 2);
    EXPECT_EQ(G().Text(1, 4), c.col4);
    EXPECT_EQ(G().Text(1, 5), c.col5);
    EXPECT_EQ(G().Text(1, 6), "60.0");
  }
}

TEST_F(CareerView, NameBoxAndMinimumsNarrowTheCareers) {
  AppendSeasons({Runner("Smith,Al", 1980, 100, 400, 20), Runner("Smith,Al", 1981, 100, 400, 20),
                 Runner("Jones,Bo", 1980, 150, 500, 20)});
  // The leading blank and the lower case must not matter, and a part of the name is enough: " smi"
  // finds Smith,Al and leaves out Jones,Bo.
  Encyclopedia.Search.NameText = " smi";
  Show(Rushing);
  ASSERT_EQ(G().Rows(), 2);
  EXPECT_EQ(Trim(G().Text(1, 2)), "Smith,Al");
  Encyclopedia.Search.NameText.clear();
  // The minimum is held against the career sum and not against a season. Smith,Al has 100 + 100 =
  // 200 attempts and passes 160, though neither season does; Jones,Bo has 150 and falls out.
  Encyclopedia.Search.Minimums[MinRushAtt] = "160";
  Show(Rushing);
  ASSERT_EQ(G().Rows(), 2);
  EXPECT_EQ(Trim(G().Text(1, 2)), "Smith,Al");  // A season picked in the seasons list fills the year boxes; careers carry no year, so the
  // list stays whole.
  Encyclopedia.Search.Minimums[MinRushAtt].clear();
  Encyclopedia.SeasonsIncludedList = {"1999 (3 Players, 0 Teams)", "Seasons: All 1"};
  SeasonsIncludedListClick(0);
  // The click puts the whole list line into the year box, not just the four digits, so code that
  // reads the box has to cope with the text after the year.
  EXPECT_EQ(Encyclopedia.Search.FirstYearText, "1999 (3 Players, 0 Teams)");
  EXPECT_EQ(G().Rows(), 3);
}

TEST_F(CareerView, AnUnreadableCareerFileIsNamed) {
  AppendSeasons({Runner("Some,Back", 1980, 100, 400, 20)});
  // A folder under the career file's name makes the path exist but keeps it from being read as a
  // file, which brings about the failure without changing any access rights.
  ASSERT_TRUE(MakeFolder(EncyclopediaFilePath("-Career-TOT")));
  Show(Rushing);
  // The log must be known to hold a message before back() is called, since back() on an empty
  // vector is undefined. After the failure the grid keeps its heading row only.
  ASSERT_FALSE(messages_->log.empty());
  EXPECT_NE(messages_->log.back().text.find(EncyclopediaFilePath("-Career-TOT")), std::string::npos);
  EXPECT_EQ(G().Rows(), 1);
}

// ---- The printout ----

class GridPrintout : public ::testing::Test {
 protected:
  // The printout needs a league folder that exists, because ViewPrintEncyclopedia writes its
  // report there. No career list is chosen in this fixture, so the player rows are single seasons
  // with a year.
  void SetUp() override {
    messages_ = &UseHeadlessServices();
    test::UseEncyclopedia();
    Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Printed\\";
    MakeFolder(Folders.LeagueFolder);
    Encyclopedia.Search = EncyclopediaSearch{};
    Encyclopedia.Search.Tab = EncPlayersTab;
    Encyclopedia.Search.ZlistIndex = 1;
    ProgramSettings.ReportStyle = 0;
  }
  static std::vector<std::string> Show(int report) {
    Encyclopedia.Search.ReportIndex = report;
    DisplayEncyclopediaGrid();
    return EncyclopediaGridLines();
  }
  // The text of a line that ends at print column `end` and is `width` long.
  static std::string At(const std::string& line, int end, int width) {
    // Print columns count from 1 and `end` is the last one included: end 43 and width 6 give
    // columns 38 to 43, which is substr(37, 6). A line that is too short gives a marker text, so
    // the comparison fails with a readable message instead of substr throwing. The width must not
    // be larger than `end`.
    if (static_cast<int>(line.size()) < end) return "<short>";
    return line.substr(static_cast<std::size_t>(end - width), static_cast<std::size_t>(width));
  }
  HeadlessMessages* messages_ = nullptr;
};

TEST_F(GridPrintout, RushingTotalsStandUnderTheirColumns) {
  AppendSeasons({Runner("Ten,Carries", 1980, 10, 45, 20), Runner("Five,Carries", 1981, 5, 30, 25)});
  const std::vector<std::string> lines = Show(Rushing);
  // A player report prints one heading line, one line for each row and two lines of totals: 1 + 2
  // + 2.
  ASSERT_EQ(lines.size(), 5u);
  // Header: the report at 11, the blank team heading at 35-37, "    Att" cut to its last six at 38-43.
  EXPECT_EQ(lines[0], std::string(10, ' ') + "Rushing" + std::string(17, ' ') + "   " + "   Att" + "   Yds" + "   Avg" +
                          "    Lg" + "    TD");
  // Rows: number, year, name, then the cells in six-character fields.
  EXPECT_EQ(At(lines[1], 30, 30), "   1 1980 Ten,Carries         ");
  EXPECT_EQ(At(lines[1], 43, 6), "    10");
  EXPECT_EQ(At(lines[1], 49, 6), "    45");
  EXPECT_EQ(At(lines[1], 55, 6), "   4.5");
  EXPECT_EQ(At(lines[1], 61, 6), "    20");
  // Totals: line 1 the even columns, line 2 the odd ones; the longest run, not the sum.
  EXPECT_EQ(lines[3], std::string(34, ' ') + "       15" + std::string(9, ' ') + "5.0" + std::string(6, ' ') + "     0");
  EXPECT_EQ(At(lines[3], 43, 9), "       15");
  // The average is worked out again from the totals, 75 yards over 15 carries. The mean of the two
  // rows' averages, 4.5 and 6.0, would be 5.25.
  EXPECT_EQ(At(lines[3], 55, 3), "5.0");
  EXPECT_EQ(At(lines[4], 49, 9), "       75");
  EXPECT_EQ(At(lines[4], 61, 7), "     25");
}

TEST_F(GridPrintout, PositionColumnMovesEveryTotalUnderItsHeading) {
  AppendSeasons({Runner("Ten,Carries", 1980, 10, 45, 20), Runner("Five,Carries", 1981, 5, 30, 25)});
  // The position column takes six characters before the figures, so each heading and its total end
  // six columns further right than in the test before: 43 becomes 49, 49 becomes 55, 55 becomes 61
  // and 61 becomes 67.
  Encyclopedia.Search.PositionCheck = true;
  const std::vector<std::string> lines = Show(Rushing);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(At(lines[0], 49, 6), "   Att");
  EXPECT_EQ(At(lines[3], 49, 2), "15");
  EXPECT_EQ(At(lines[3], 61, 3), "5.0");
  EXPECT_EQ(At(lines[4], 55, 2), "75");
  EXPECT_EQ(At(lines[4], 67, 2), "25");
}

TEST_F(GridPrintout, LongestReturnAndScoringColumns) {
  std::vector<EncyclopediaGroup> seasons;
  for (auto [name, ints, yds, lg, xp] : {std::tuple{"Ball,Hawk", 2, 30, 25, 20}, std::tuple{"Kick,Er", 1, 50, 50, 13}}) {
    EncyclopediaGroup g = PlayerSeason(name, 1980);
    g.Replay.Interceptions = static_cast<uint8_t>(ints);
    g.Replay.InterceptionYards = static_cast<int16_t>(yds);
    g.Replay.InterceptionLong = static_cast<int16_t>(lg);
    g.Replay.ExtraPointsMade = static_cast<uint8_t>(xp);
    seasons.push_back(g);
  }
  AppendSeasons(seasons);
  std::vector<std::string> lines = Show(Interceptions);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(At(lines[3], 43, 9), "        3");
  // 30 + 50 yards over 3 interceptions is 26.7. The longest return below is the larger of 25 and
  // 50, where a plain sum would print 75.
  EXPECT_EQ(At(lines[3], 55, 7), "   26.7");
  EXPECT_EQ(At(lines[4], 61, 7), "     50");  // " Lg": the longest return
  lines = Show(Scoring);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(At(lines[0], 55, 6), "    XP");
  // The seasons hold no other scoring than 20 + 13 extra points at one point each, so the
  // extra-point total and the points total are both 33.
  EXPECT_EQ(At(lines[3], 55, 7), "     33");
  EXPECT_EQ(At(lines[3], 43, 9), "       33");  // points
}

TEST_F(GridPrintout, HandBuiltGridsOfPuntingAndAnOverlongTotal) {
  GridData& g = Encyclopedia.Grid;
  Encyclopedia.EncyclopediaReportName = "PUNTING";
  const std::vector<std::string> headings = EncyclopediaReportHeadings("PUNTING");
  // Row 0 takes the headings, row 1 the only season. Columns 0 to 3 come before the figures, which
  // start at column 4, so the grid has four columns more than the report has headings.
  g = GridData(2, 4 + static_cast<int>(headings.size()));
  g.SetText(0, 2, "Punting");
  for (std::size_t k = 0; k < headings.size(); ++k) g.SetText(0, 4 + static_cast<int>(k), headings[k]);
  g.SetText(1, 1, "1980");
  g.SetText(1, 2, "No,Punts");
  // With zero punts both averages would divide by zero; the totals must print 0.0 instead.
  for (int c = 4; c < g.Cols(); ++c) g.SetText(1, c, "0");
  std::vector<std::string> lines = EncyclopediaGridLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(At(lines[3], 61, 7), "    0.0");  // average
  EXPECT_EQ(At(lines[3], 97, 7), "    0.0");  // net
  // Net: gross less returns less 20 a touchback, over the punts.
  g.SetText(1, 4, "10");
  // Traced with these cells: the gross average is 450 / 10 = 45.0. The net takes off 60 return
  // yards and 2 touchbacks at 20 yards each, so (450 - 60 - 40) / 10 = 35.0.
  g.SetText(1, 5, "450");
  g.SetText(1, 8, "2");
  g.SetText(1, 12, "60");
  lines = EncyclopediaGridLines();
  EXPECT_EQ(At(lines[3], 61, 7), "   45.0");
  EXPECT_EQ(At(lines[3], 97, 7), "   35.0");
  // A total wider than its field is printed whole.
  Encyclopedia.EncyclopediaReportName = "RUSHING";
  g.SetText(1, 4, "1234567890");
  lines = EncyclopediaGridLines();
  // The total has ten digits and its field nine. It still ends at column 43 and grows to the left,
  // starting at column 34.
  EXPECT_EQ(At(lines[2], 43, 10), "1234567890");
}

TEST_F(GridPrintout, TeamsGeneralPutsTheCoachAt32AndFiguresFrom52) {
  TeamRecord t = test::TeamSeason("Alpha", "ALP", 1975, 10, 4);
  t.CoachName = "Lombard,Vic";
  test::AppendTeams({t});
  Encyclopedia.Search.Tab = EncTeamsTab;
  Encyclopedia.Search.TeamReportIndex = 0;
  DisplayEncyclopediaGrid();
  const std::vector<std::string> lines = EncyclopediaGridLines();
  // One heading line and one team: unlike the player reports, this one adds no totals lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(At(lines[0], 36, 5), "Coach");
  EXPECT_EQ(At(lines[0], 57, 6), "     W");
  EXPECT_EQ(At(lines[1], 30, 30), "   1 1975 Alpha               ");
  // The coach fills columns 32 to 51, so the first figure, the wins, takes 52 to 57 and the losses
  // 58 to 63.
  EXPECT_EQ(At(lines[1], 51, 20), PadField("Lombard,Vic", 20));
  EXPECT_EQ(At(lines[1], 57, 6), "    10");
  EXPECT_EQ(At(lines[1], 63, 6), "     4");
}

TEST_F(GridPrintout, ViewPrintWritesTheReportOrBeepsWithoutRows) {
  const std::string report = Folders.LeagueFolder + "TEMPGRV.TXT";
  Show(Rushing);
  // The beeps are compared with the count taken just before the call, so any beep made earlier
  // does not matter.
  const int beeps = HeadlessSound()->beeps;
  ViewPrintEncyclopedia();
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  EXPECT_FALSE(FileExists(report));
  AppendSeasons({Runner("Ten,Carries", 1980, 10, 45, 20)});
  const std::vector<std::string> lines = Show(Rushing);
  ViewPrintEncyclopedia();
  EXPECT_EQ(Report.ReportKind, "DATABASE");
  const auto text = ReadFileBytes(report);
  ASSERT_TRUE(text.has_value());
  std::string expected;
  // Each line ends with a carriage return and line feed, the last one included, so the file is the
  // grid's lines and nothing more.
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(*text, expected);
}

}  // namespace
}  // namespace gv

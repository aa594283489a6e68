// The leader boards' custom report: the printed cells, the blocks of each tab with their
// row limits, and the report file the report builder writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/leaders/LeaderBoardDisplay.h"
#include "reports/leaders/LeaderBoardState.h"
#include "support/TestSupport.h"
#include "LeaderBoardFixture.h"

namespace gv {
namespace {

// Grid g with a title, `players` player rows and the given statistic headers.
void MakeGrid(int g, const std::string& title, int players, const std::vector<std::string>& headers) {
  // Row 0 is the heading and columns 0 to 2 hold the entry number, name and team, so statistics
  // start at column 3. With 0 players only the heading row is left.
  GridData grid(players + 1, 3 + static_cast<int>(headers.size()));
  grid.SetText(0, 1, title);
  for (std::size_t h = 0; h < headers.size(); ++h) grid.SetText(0, 3 + static_cast<int>(h), headers[h]);
  for (int r = 1; r <= players; ++r) {
    grid.SetText(r, 0, std::to_string(r));
    grid.SetText(r, 1, "Player" + std::to_string(r));
    grid.SetText(r, 2, "ABC");
    // A value depends on its row alone, so row 1 shows 99 in each statistic column and row 2 shows
    // 98. A test can tell from the digits which row was printed.
    for (int c = 3; c < grid.Cols(); ++c) grid.SetText(r, c, std::to_string(100 - r));
  }
  LeaderBoard.Grid[g] = grid;
}

class LeaderReportTest : public ::testing::Test {
 protected:
  // The grids live in the global LeaderBoard and outlast a test. Cutting each one back to a bare
  // heading row means a test prints only the grids it makes itself.
  void SetUp() override {
    for (int g = 1; g <= LeaderTabGridCount; ++g) LeaderBoard.Grid[g] = GridData(1, 3);
  }
  // Runs the printing of a whole tab into a local list of lines. ReportOut points at a composer on
  // the stack, so it has to be cleared before the inner block ends, and the composer is gone
  // before the lines are returned.
  ReportText Print(const std::string& tab) {
    ReportText lines;
    {
      LineComposer out(lines);
      LeaderBoard.ReportOut = &out;
      LeaderBoard.LeaderBoardTab = tab;
      boards::PrintBuildLeaderTab();
      LeaderBoard.ReportOut = nullptr;
    }
    return lines;
  }
  // Prints one cell by setting the grid, row and column that the print routine reads from
  // LeaderBoard. It also leaves PrintWidthCt behind for the caller to check.
  std::string Cell(int g, int row, int col) {
    ReportText lines;
    {
      LineComposer out(lines);
      LeaderBoard.ReportOut = &out;
      LeaderBoard.FillGridNumber = g;
      LeaderBoard.PrintRow = row;
      LeaderBoard.PrintCol = col;
      boards::SetPrintGridWidthAndPrint();
      LeaderBoard.ReportOut = nullptr;
    }
    return lines.empty() ? "" : lines[0];
  }
};

TEST_F(LeaderReportTest, CellsArePaddedToTheirColumnWidths) {
  MakeGrid(1, "Passing", 2, {"  G", " Rate", " Lg", "Td%", "Pass"});
  LeaderBoard.Grid[1].SetText(1, 1, "Abcdefghijklmnopqrst");
  LeaderBoard.Grid[1].SetText(2, 4, "1234567");
  EXPECT_EQ(Cell(1, 1, 0), "   1 ");
  // A body row is a 5-wide number and a 15-wide name, while the heading row is 4 and 16. Both come
  // to 20, which keeps the team column aligned under its heading.
  EXPECT_EQ(Cell(1, 1, 1), "Abcdefghijklmno");
  EXPECT_EQ(Cell(1, 0, 1), " Passing        ");
  EXPECT_EQ(Cell(1, 0, 0), "    ");
  EXPECT_EQ(Cell(1, 1, 2), "  ABC");
  EXPECT_EQ(Cell(1, 0, 4), "  Rate");
  // Reads the width left by the Cell call just before it, so no other Cell call may come between
  // the two.
  EXPECT_EQ(LeaderBoard.PrintWidthCt, 6);
  EXPECT_EQ(Cell(1, 2, 4), "234567");  // a wider value keeps its last characters
  EXPECT_EQ(Cell(1, 1, 3), " 99");     // "G"
  EXPECT_EQ(Cell(1, 1, 5), "  99");    // "LG"
  EXPECT_EQ(Cell(1, 1, 6), "    99");  // "TD%"
  EXPECT_EQ(Cell(1, 1, 7), "   99");   // any other header
  // A single-statistic grid prints its statistic 7 wide whatever its header.
  MakeGrid(2, "Sacks", 1, {" Sk"});
  EXPECT_EQ(Cell(2, 1, 3), "     99");
  MakeGrid(3, "Empty", 0, {" Sk"});
  // With no player rows the 7-wide rule does not apply, and the heading gets the ordinary width of
  // 5.
  EXPECT_EQ(Cell(3, 0, 3), "   Sk");
}

TEST_F(LeaderReportTest, PrimaryLimitCountsTheHeadingAndAllPrintsEveryRow) {
  struct Case {
    int choice, players, rows;
  };
  // Choices 0 and 1 allow 5 and 10 players, and the heading adds one line: 6 and 11. Choice 10
  // prints all 80 players, and a grid of 4 stops at its own end with 5 lines.
  for (const Case& c : {Case{1, 30, 11}, Case{0, 30, 6}, Case{9, 30, 31}, Case{10, 80, 81}, Case{1, 4, 5}}) {
    LeaderBoard.PrimaryIndex = c.choice;
    LeaderBoard.SecondaryIndex = 0;
    MakeGrid(1, "Passing", c.players, {" Rate"});
    const ReportText lines = Print("PASSING");
    // The two extra lines are the empty ones that open and close a tab.
    EXPECT_EQ(static_cast<int>(lines.size()), c.rows + 2) << c.choice;
    EXPECT_EQ(lines.front(), "");
    EXPECT_EQ(lines.back(), "");
  }
}

TEST_F(LeaderReportTest, SecondaryGroupsPrintTheHeadingAndFiveRowsPerStep) {
  // Grid 1 follows the primary limit: of its 8 players 5 are printed, which with the heading makes
  // the 6 rows counted below.
  LeaderBoard.PrimaryIndex = 0;
  for (int g = 2; g <= 14; ++g) MakeGrid(g, "Small" + std::to_string(g), 20, {"Yds"});
  for (int choice : {1, 2, 11}) {
    LeaderBoard.SecondaryIndex = choice;
    MakeGrid(1, "Rushing", 8, {"Yds"});
    const ReportText lines = Print("RUSHING");
    // Choice 2 gives 2 x 5 + 1 = 11 rows. Choice 11 is the one for all, so the 20 players and the
    // heading make 21.
    const int groupRows = choice == 11 ? 21 : choice * 5 + 1;
    // empty, grid 1 (6 rows), empty, five groups each followed by two empty lines, empty.
    EXPECT_EQ(static_cast<int>(lines.size()), 1 + 6 + 1 + 5 * (groupRows + 2) + 1) << choice;
    // Grids 15 and 16 of the last group print only their empty headings.
    const std::string& lastHeading = lines[static_cast<std::size_t>(1 + 6 + 1 + 4 * (groupRows + 2))];
    EXPECT_EQ(Left(lastHeading, 20), "     Small14        ");
    EXPECT_GE(lastHeading.size(), 40u + 4 + 16 + 5);
    EXPECT_EQ(Trim(Mid(lastHeading, 41)), "");
  }
}

// The three grids stand side by side, so 10 players, a heading and the two empty lines make 13
// lines in all, not 13 for each grid.
TEST_F(LeaderReportTest, DefenseStartsItsGridsFromTheColumnCounts) {
  LeaderBoard.PrimaryIndex = 1;
  LeaderBoard.SecondaryIndex = 0;
  MakeGrid(1, "Interceptions", 12, {"  G", " Int", "   Yds", " Avg", " Lg", " Td"});
  MakeGrid(2, "Sacks", 12, {"  G", " Sk"});
  MakeGrid(3, "Tackles", 12, {"  G", " Tk"});
  const ReportText lines = Print("DEFENSE");
  ASSERT_EQ(lines.size(), 13u);
  // Column counts include the three fixed columns: 3 + 6 headers and 3 + 2 headers. The second
  // grid then starts at 5 x 9 + 11 = 56 and the third at 45 + 25 + 25 = 95, counted from 1.
  const long c1 = 9, c2 = 5;
  const std::string& row1 = lines[2];
  EXPECT_EQ(Mid(row1, 1, 5), "   1 ");
  EXPECT_EQ(Mid(row1, 5 * c1 + 11, 5), "   1 ");
  EXPECT_EQ(Mid(row1, 5 * c1 + 5 * c2 + 25, 5), "   1 ");
}

TEST_F(LeaderReportTest, MiscPrintsThreeBlankedGroupsEvenWithoutSecondaryRows) {
  LeaderBoard.SecondaryIndex = 0;
  for (int g = 1; g <= 9; ++g) MakeGrid(g, "Misc" + std::to_string(g), 10, {"Pen"});
  const ReportText lines = Print("MISC");
  ASSERT_EQ(lines.size(), 1u + 3 * (6 + 2) + 1);
  const std::string& heading = lines[1];
  EXPECT_EQ(Mid(heading, 6, 5), "Misc1");
  EXPECT_EQ(Mid(heading, 45, 5), "Misc2");
  EXPECT_EQ(Mid(heading, 84, 5), "Misc3");
  EXPECT_EQ(LeaderBoard.Grid[4].Text(0, 3), "");  // the heading is blanked in the grid itself
  EXPECT_EQ(Mid(lines[9], 6, 5), "Misc4");
  EXPECT_EQ(Mid(lines[17], 84, 5), "Misc9");
}

// What remains is the opening and closing empty line that the known tabs print as well.
TEST_F(LeaderReportTest, UnknownTabWritesTwoEmptyLines) {
  EXPECT_EQ(Print("NOWHERE"), (ReportText{"", ""}));
}

// ---- The report builder ----

class LeaderReportBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.LeagueFolder = "C:\\Lg\\";
    test::WriteHostFile("Lg/keep.txt", "");
    RulesDerived.PhotoHeightToWidth = 1.4;
    boards::ResetLeaderBoardData();
    test::StartBoardTeam(1, 8, 8);
    // The name is longer than 15 letters so that the report has to cut it, and 400 attempts in 16
    // games give the passing grid a row.
    PlayerSeasonStats& qb = test::BoardPlayer(1, "Abcdefghijklmnopqrst", "QB");
    qb.PassAttempts = 400;
    qb.PassCompletions = 250;
    qb.PassYards = 3000;
    qb.PassTouchdowns = 20;
    test::BoardPlayer(2, "Sacker", "", "DE").Sacks = 9;
    test::ScanBoardTeam();
    boards::Load();
    boards::SetFrameSize(16000, 8000);
    boards::Activate();
  }
  // The parts are joined without a separator, so LeagueFolder must end in one.
  std::string ReportPath() { return Folders.LeagueFolder + ReportFileName; }
};

TEST_F(LeaderReportBuildTest, NoCategoryChosenShowsTheMessageAndWritesNothing) {
  // Messages from earlier calls would spoil the count of one below.
  test::Messages().log.clear();
  boards::PrintMainBuildLeaderBoardReport();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Please select at least one stat category!");
  EXPECT_EQ(test::Messages().log[0].title, "Please select at least one stat category!");
  EXPECT_FALSE(FileExists(ReportPath()));
}

TEST_F(LeaderReportBuildTest, ReportWritesTheChosenTabsAndShowsTheTabOnShowAgain) {
  boards::SelectTab(4);  // Defense
  // Checked beforehand, because the same picture being visible after the report proves something
  // only if it was visible before it.
  ASSERT_TRUE(LeaderBoard.Form.At("GridLeaderImage", 5).Visible);
  // Defense is not among the chosen tabs, so finding it on show afterwards cannot come from it
  // having been printed last.
  boards::SetCustomReportSelected(1, true);   // Snapshot
  boards::SetCustomReportSelected(10, true);  // MVP
  boards::PrintMainBuildLeaderBoardReport();
  const auto bytes = ReadFileBytes(ReportPath());
  ASSERT_TRUE(bytes.has_value());
  const std::vector<std::string> lines = SplitFileLines(*bytes);
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Gridvane! Football PC Leader Boards");
  EXPECT_EQ(Report.ReportKind, "DATABASE");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(Left(lines[2], 21), "     Passing         ");
  EXPECT_EQ(Left(lines[3], 20), "   1 Abcdefghijklmno");
  bool mvp = false;
  // Searched for in every line, since its position depends on how many rows the tabs before it
  // print.
  for (const std::string& l : lines) mvp = mvp || l.find("Offensive MVP") != std::string::npos;
  EXPECT_TRUE(mvp);
  // Afterwards the tab on show before is shown again, with its pictures.
  EXPECT_EQ(LeaderBoard.ShownTab, 4);
  EXPECT_EQ(LeaderBoard.LeaderBoardTab, "Defense");
  EXPECT_EQ(LeaderBoard.BuildingReport, 0);
  EXPECT_TRUE(LeaderBoard.Form.At("GridLeaderImage", 5).Visible);
  EXPECT_FALSE(LeaderBoard.Form.At("PleaseWaitFrame").Visible);
}

TEST_F(LeaderReportBuildTest, NoPicturesAreSetWhileTheReportIsBuilt) {
  // Set by hand to stand for a running report. The grid must still be filled, as the last check
  // shows, while the picture slots stay hidden.
  LeaderBoard.BuildingReport = 1;
  boards::SelectTab(0);
  for (int s = 1; s <= LeaderPictureSlots; ++s) EXPECT_FALSE(LeaderBoard.Form.At("GridLeaderImage", s).Visible);
  EXPECT_GT(LeaderBoard.Grid[1].Rows(), 1);
}

}  // namespace
}  // namespace gv

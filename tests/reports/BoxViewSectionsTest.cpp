// The tabbed box view's summary sections: scoring, drive summary, team statistics, injuries,
// highlights and starting lineups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/SessionFlags.h"
#include "reports/BoxViewFixture.h"

namespace gv {
namespace {

using test::BoxViewTest;
using test::Cols;

// Width the expected positions are measured against, as a share plus gaps of 45 between cells:
// 0.43 * W + 45 is 6065. Some tests state results outright, such as 7000 for the middle, so
// changing this means changing those literals too.
constexpr double W = 14000;

// ---- Scoring ----

TEST_F(BoxViewTest, ScoringRowsCutTheLineIntoSixCellsThatOpenTheirPlay) {
  ReportWindow.TextLineFilmRecords[3] = 17;
  ReportWindow.TextLineFilmRecords[4] = 42;
  // A third score stands behind the blank line: if reading ran on past it, the cell count at the
  // end would exceed 12.
  Draw("Scoring", {"Box", "Scoring Summary",
                   Cols({{1, "1"}, {3, "10:21"}, {8, "Avalon"}, {26, "TD"}, {29, "Q. Abernathy 12 yd run"}, {84, " 7-0"}}),
                   Cols({{1, "4"}, {3, " 0:45"}, {8, "Brixto"}, {26, "Safety"}, {32, "Tackled in the end zone"},
                         {84, " 7-2"}}),
                   "", Cols({{1, "4"}, {3, " 0:10"}, {8, "Avalon"}, {26, "FG"}})});
  const double top = BoxView.BoxContentTop;
  const std::vector<std::string> first = test::BoxViewTest::Row(top);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first[0], "1 ");
  EXPECT_EQ(first[1], "10:21 ");
  EXPECT_EQ(first[2], "Avalon          ");
  EXPECT_EQ(first[3], " TD ");
  EXPECT_EQ(first[4], " Q. Abernathy 12 yd run" + std::string(33, ' '));
  EXPECT_EQ(first[5], "7-0");
  // Cells are numbered from 1 in drawing order. With six to a row, 7 to 12 are the second score,
  // cell 9 its team and cell 12 its running score.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Cell(k).FilmRecord, 17) << k;
  EXPECT_DOUBLE_EQ(Cell(1).Left, 0.05 * W);
  EXPECT_DOUBLE_EQ(Cell(2).Left, Cell(1).Left + 0.02 * W + 45);
  EXPECT_EQ(Cell(3).BackColor, test::AvalonBack);
  EXPECT_EQ(Cell(6).Align, BoxAlign::Centre);

  // A safety: its kind and the description from column 32; a location cut by a letter still
  // takes the team's colours.
  const std::vector<std::string> second = Row(top + BoxView.BoxRowStep);
  ASSERT_EQ(second.size(), 6u);
  EXPECT_EQ(second[3], " Safety ");
  EXPECT_EQ(second[4], "Tackled in the end zone" + std::string(27, ' '));
  EXPECT_EQ(Cell(9).BackColor, test::BrixtonBack);
  EXPECT_EQ(Cell(12).FilmRecord, 42);
  // The blank line ends the section.
  EXPECT_EQ(BoxView.BoxLabelCount, 12);
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
}

TEST_F(BoxViewTest, ScoringWithoutRowsShowsNotAvailable) {
  Draw("Scoring", {"Box", "Scoring Summary", ""});
  EXPECT_EQ(BoxView.BoxLabelCount, 0);
  EXPECT_TRUE(BoxView.NotAvailable.Visible);
}

// The printed summary of a played game: the game's first scoring line is kept empty, so a
// blank line stands between the heading and the first score. A game without a score prints
// two blank lines and shows "Not Available"; the team statistics below are never read as a score.
TEST_F(BoxViewTest, ScoringReadsPastTheGamesEmptyFirstLineButNotPastASecondBlankLine) {
  const std::string score =
      Cols({{1, "1"}, {3, " 6:31"}, {8, "Avalon"}, {26, "FG"}, {29, "Pendleton 25 (9-77-8:18)"}, {84, "3-0"}});
  const std::string statsHeader = Cols({{20, "AVL"}, {31, "BRX"}});
  // The first blank line is skipped and the second ends the section. Six cells are exactly one
  // row; reading the statistics header would add more.
  Draw("Scoring", {"Box", "Scoring Summary", std::string(100, ' '), score, "", statsHeader});
  ASSERT_EQ(BoxView.BoxLabelCount, 6);
  EXPECT_EQ(Cell(2).Caption, " 6:31 ");
  EXPECT_EQ(Cell(4).Caption, " FG ");
  EXPECT_FALSE(BoxView.NotAvailable.Visible);

  Draw("Scoring", {"Box", "Scoring Summary", std::string(100, ' '), "", statsHeader});
  EXPECT_EQ(BoxView.BoxLabelCount, 0);
  EXPECT_TRUE(BoxView.NotAvailable.Visible);
}

// ---- Drive summary ----

TEST_F(BoxViewTest, DriveSummaryPlacesTheYardLineRightAfterTheStartWithoutAGap) {
  // Eight fields give eight cells. The yard line is split into side and number, drawn touching so
  // that they read as one; the gap of 45 returns before cell 5.
  Draw("Drive Summary", {"Box", "Drive Summary",
                         Cols({{1, " 1"}, {3, "Brixton"}, {20, "BRX"}, {24, " 25"}, {27, "8 plays"}, {37, "75 yards"},
                               {46, "4:12"}, {52, "Touchdown"}})});
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
  ASSERT_EQ(BoxView.BoxLabelCount, 8);
  EXPECT_EQ(Cell(1).Left, 2.5 * 0.05 * W);
  EXPECT_EQ(Cell(2).Caption, " Brixton");
  EXPECT_EQ(Cell(2).BackColor, test::BrixtonBack);
  EXPECT_EQ(Cell(3).Caption, " BRX");
  EXPECT_EQ(Cell(4).Caption, "  25");
  EXPECT_DOUBLE_EQ(Cell(4).Left, Cell(3).Left + Cell(3).Width);
  EXPECT_DOUBLE_EQ(Cell(5).Left, Cell(4).Left + Cell(4).Width + 45);
  EXPECT_EQ(Cell(5).Caption, " 8 plays ");
  EXPECT_EQ(Cell(8).Caption, " Touchdown ");
}

TEST_F(BoxViewTest, AnEmptyDriveSummaryLeavesNotAvailable) {
  Draw("Drive Summary", {"Box", "Drive Summary", "   "});
  EXPECT_TRUE(BoxView.NotAvailable.Visible);
}

// ---- Team statistics ----

TEST_F(BoxViewTest, TeamStatisticsTakeTheVisitingAndHomeValuesFromTheirColumns) {
  // The values do not start in one fixed column: the visitors' begin between 17 ("31-142") and 24
  // ("5"), the home team's between 29 ("18-77") and 34 ("7"). The rows mix wide and one-digit
  // values to show that both are found whole in their range.
  Draw("Team Stats", {"Box", "", Cols({{1, "First Downs"}, {23, "21"}, {33, "17"}}),
                      "Rushes" + std::string(10, ' ') + "31-142" + std::string(6, ' ') + "18-77",
                      Cols({{1, "Missed Tackles"}, {24, "5"}, {34, "7"}}),
                      Cols({{1, "Passes 25+"}, {24, "3"}, {34, "1"}}),
                      Cols({{1, "Net Offense"}, {22, "402"}, {32, "311"}}), Cols({{1, "Penalties"}, {22, "4-30"}})});
  // The header row: each team's location over its column, in its colours.
  const double header = BoxView.BoxContentTop;
  EXPECT_EQ(Row(header), (std::vector<std::string>{"Avalon ", "Brixton "}));
  // The name column starts at 0.31 * W. Each value column lies 0.12 * W and one gap of 45 further
  // right, so the last one carries 90: 4340, 6065 and 7790.
  EXPECT_DOUBLE_EQ(Cell(1).Left, 0.43 * W + 45);
  EXPECT_DOUBLE_EQ(Cell(2).Left, 0.55 * W + 90);
  EXPECT_EQ(Cell(2).BackColor, test::BrixtonBack);

  const double step = BoxView.BoxRowStep;
  // An 11-letter name goes through the surname repair like every blank-led 11-letter caption.
  EXPECT_EQ(Row(header + step), (std::vector<std::string>{" First Downs", "21 ", "17 "}));
  const int rushes = IndexOf(" Rushes ");
  // IndexOf gives 0 when no cell has the caption, since cells count from 1. The ASSERT stops the
  // test before rushes + 1 would point at an unrelated cell.
  ASSERT_GT(rushes, 0);
  EXPECT_EQ(Cell(rushes + 1).Caption, "31-142 ");
  EXPECT_EQ(Cell(rushes + 2).Caption, "18-77 ");
  EXPECT_DOUBLE_EQ(Cell(rushes).Left, 0.31 * W);
  EXPECT_DOUBLE_EQ(Cell(rushes + 1).Left, 0.43 * W + 45);
  EXPECT_DOUBLE_EQ(Cell(rushes + 2).Left, 0.55 * W + 90);
  EXPECT_EQ(Cell(rushes + 1).BackColor, BoxWhite);
  const int missed = IndexOf(" Missed Tackles ");
  ASSERT_GT(missed, 0);
  EXPECT_EQ(Cell(missed + 1).Caption, "5 ");
  EXPECT_EQ(Cell(missed + 2).Caption, "7 ");
  EXPECT_GT(IndexOf(" Passes 25+ "), 0);
  // "Net Offense" is the last row.
  EXPECT_GT(IndexOf(" Net Offense"), 0);
  EXPECT_EQ(IndexOf(" Penalties "), 0);
}

TEST_F(BoxViewTest, TeamStatisticsEndAtThePassingTables) {
  Draw("Team Stats", {"Box", "", Cols({{1, "First Downs"}, {23, "21"}}), Cols({{1, "Passing"}, {45, "Passing"}}),
                      Cols({{1, "Rushes"}, {17, "3-4"}})});
  // Two header cells and three for First Downs, whose missing home value still gets a cell. The
  // Rushes line under the passing tables must not be read as a team statistic.
  EXPECT_EQ(BoxView.BoxLabelCount, 2 + 3);
}

// ---- Injuries ----

TEST_F(BoxViewTest, InjuryNotesStandInTwoColumnsAndDuringAGameOutIsShortened) {
  // One line can hold two notes. The home half repeats the visitors' fields 44 columns further
  // right: 1 becomes 45, 9 becomes 53 and 26 becomes 70. The visitors have three notes, the home
  // team one, and the blank line ends both columns.
  const std::vector<std::string> lines = {
      "Box", "Injury Report",
      Cols({{1, "2"}, {3, " 8:12"}, {9, "AVL"}, {13, "Q. Abernathy"}, {26, "Out for the game"},
            {45, "3"}, {47, " 1:05"}, {53, "BRX"}, {57, "T. Ogletree"}, {70, "Ankle, 2 weeks"}}),
      Cols({{1, "*"}, {3, " 0:00"}, {9, "AVL"}, {13, "R. Carrick"}, {26, "Shoulder"}}),
      Cols({{1, "Post"}, {9, "AVL"}, {13, "L. Dabney"}, {26, "Knee"}}), "",
      "Not Available Due To Injury:", Cols({{1, "AVL"}, {5, "M. Hadley, J. Huxley"}}),
      Cols({{1, "BRX"}, {5, "K. Larkin"}}), "", "Injury Status Update: P. Oakes OK"};
  Draw("Injuries", lines);
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
  const double top = BoxView.BoxContentTop, step = BoxView.BoxRowStep;
  // The remark holds 15 characters, so "Out for the game" loses its last letter. "Knee" is filled
  // up with 11 blanks to the same width.
  const int out = IndexOf(" Out for the gam");
  ASSERT_GT(out, 0);
  // A note is drawn as five cells: quarter, time, team, player and remark. Counting back from the
  // remark, 2 reaches the team and 4 the first cell.
  EXPECT_EQ(Cell(out - 2).BackColor, test::AvalonBack);
  const int ankle = IndexOf(" Ankle, 2 weeks ");
  ASSERT_GT(ankle, 0);
  EXPECT_DOUBLE_EQ(Cell(ankle).Top, top);
  EXPECT_DOUBLE_EQ(Cell(ankle - 4).Left, 7000);
  EXPECT_EQ(Cell(ankle - 2).BackColor, test::BrixtonBack);
  ASSERT_GT(IndexOf(" Knee" + std::string(11, ' ')), 0);
  // The block of players not available starts 1.2 steps below the longer column (three rows).
  const BoxCell* block = Find(" Not Available Due To Injury");
  ASSERT_NE(block, nullptr);
  EXPECT_DOUBLE_EQ(block->Top, top + 3 * step + 1.2 * step);
  const int avl = IndexOf(" Not Available Due To Injury") + 1;
  EXPECT_EQ(Cell(avl).Caption, "AVL ");
  EXPECT_EQ(Cell(avl).BackColor, test::AvalonBack);
  EXPECT_EQ(Trim(Cell(avl + 1).Caption), "M. Hadley, J. Huxley");
  const BoxCell* update = Find(" Injury Status Update: P. Oakes OK");
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->BackColor, BoxBlack);
  EXPECT_DOUBLE_EQ(update->Width, 0.8 * W);

  Session.GameSessionActive = "Y";
  Draw("Injuries", lines);
  EXPECT_EQ(IndexOf(" Out for the gam"), 0);
  EXPECT_GT(IndexOf(" Out"), 0);
}

TEST_F(BoxViewTest, HomeOnlyInjuriesDrawInTheRightHalf) {
  Draw("Injuries", {"Box", "Injury Report", Cols({{45, "3"}, {47, " 1:05"}, {53, "BRX"}, {57, "T. Ogletree"}}),
                    Cols({{45, "4"}, {47, " 2:05"}, {53, "BRX"}, {57, "K. Larkin"}}), "",
                    "Not Available Due To Injury:"});
  // The heading is left out because it belongs to the block below the notes, not to the home half.
  // With no visitors' notes the longer column is the home one with two rows, which puts the block
  // at 2 + 1.2 = 3.2 steps.
  for (int k = 1; k <= BoxView.BoxLabelCount; ++k)
    if (Cell(k).Caption != " Not Available Due To Injury") { EXPECT_GE(Cell(k).Left, 7000) << k; }
  EXPECT_DOUBLE_EQ(Find(" Not Available Due To Injury")->Top,
                   BoxView.BoxContentTop + 2 * BoxView.BoxRowStep + 1.2 * BoxView.BoxRowStep);
}

// ---- Highlights ----

TEST_F(BoxViewTest, HighlightRowsCarryTheirPlayAndTheTeamsColours) {
  ReportWindow.TextLineFilmRecords[3] = 88;
  Draw("Highlights", {"Box", "Highlights",
                      Cols({{1, "3"}, {3, " 4:10"}, {10, "BRX"}, {13, "T. Ogletree 54 yd interception return"}})});
  ASSERT_EQ(BoxView.BoxLabelCount, 4);
  EXPECT_EQ(Cell(3).Caption, "BRX ");
  EXPECT_EQ(Cell(3).BackColor, test::BrixtonBack);
  EXPECT_EQ(Trim(Cell(4).Caption), "T. Ogletree 54 yd interception return");
  EXPECT_DOUBLE_EQ(Cell(1).Left, 3 * 0.05 * W);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Cell(k).FilmRecord, 88);
}

// ---- Starting lineups ----

class BoxLineupTest : public BoxViewTest {
 protected:
  void SetUp() override {
    BoxViewTest::SetUp();
    GameInfoBlock& info = BoxView.Info;
    for (int k = 1; k <= 11; ++k)
      for (int side = 1; side <= 2; ++side) {
        // Both teams share one array, visitors at odd and home at even places: the first pair
        // fills 1 and 2, the eleventh 21 and 22. An entry is 30 characters, 5 for the position and
        // 25 for the name. A name such as O2-11 tells the side and the number, so a mix-up shows
        // in the caption.
        info.StartingOffense[2 * k + side - 2] = PadField("QB", 5) + PadField("O" + std::to_string(side) + "-" + std::to_string(k), 25);
        info.StartingDefense[2 * k + side - 2] = PadField("LB", 5) + PadField("D" + std::to_string(side) + "-" + std::to_string(k), 25);
      }
    // With 99 here the player counts are drawn; a test sets it to 0 to hide them. LineupMark is
    // left to each test, because it decides whether the Lineups button draws anything at all.
    info.ActiveCountMark = 99;
    info.ActivePlayers[1] = 46;
    info.ActivePlayers[2] = 45;
    info.PlayersWithStats[1] = 38;
    info.PlayersWithStats[2] = 40;
  }
};

TEST_F(BoxLineupTest, LineupsStandInTwoColumnsWithThePlayerCountsOutsideThem) {
  BoxView.Info.LineupMark = 99;
  Draw("Lineups", {"Box"});
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
  const double top = BoxView.BoxContentTop, step = BoxView.BoxRowStep;
  const BoxCell* visitors = Find(" Avalon Offense");
  const BoxCell* home = Find(" Brixton Offense");
  ASSERT_NE(visitors, nullptr);
  ASSERT_NE(home, nullptr);
  EXPECT_DOUBLE_EQ(visitors->Left, 3780);
  EXPECT_DOUBLE_EQ(home->Left, 7560);
  EXPECT_DOUBLE_EQ(visitors->Top, top);
  EXPECT_EQ(home->BackColor, test::BrixtonBack);
  ASSERT_NE(Find(" O2-11"), nullptr);
  // The heading takes row 0 and the players rows 1 to 11. Row 12 stays blank, which puts the
  // defense heading on row 13.
  EXPECT_DOUBLE_EQ(Find(" O2-11")->Top, top + 11 * step);
  // The defense one blank row below.
  ASSERT_NE(Find(" Avalon Defense"), nullptr);
  EXPECT_DOUBLE_EQ(Find(" Avalon Defense")->Top, top + 13 * step);
  EXPECT_NE(Find(" D1-1"), nullptr);

  const BoxCell* active1 = Find(" Players Active: 46");
  const BoxCell* active2 = Find(" Players Active: 45");
  ASSERT_NE(active1, nullptr);
  ASSERT_NE(active2, nullptr);
  EXPECT_DOUBLE_EQ(active1->Left, 1400);
  EXPECT_DOUBLE_EQ(active2->Left, 10685);
  EXPECT_DOUBLE_EQ(active1->Top, top);
  EXPECT_DOUBLE_EQ(Find(" Played: 38")->Top, top + step);
  EXPECT_EQ(active2->BackColor, test::BrixtonBack);

  BoxView.Info.ActiveCountMark = 0;
  Draw("Lineups", {"Box"});
  EXPECT_EQ(Find(" Players Active: 46"), nullptr);
}

// LineupMark gates the Lineups button but not the complete view, which draws the same entries from
// Info although the mark is 0.
TEST_F(BoxLineupTest, WithoutTheLineupMarkTheLineupsButtonShowsNotAvailableButCompleteDrawsThem) {
  BoxView.Info.LineupMark = 0;
  Draw("Lineups", {"Box"});
  EXPECT_EQ(BoxView.BoxLabelCount, 0);
  EXPECT_TRUE(BoxView.NotAvailable.Visible);
  Draw("Complete", {"Box"});
  EXPECT_NE(Find(" Avalon Offense"), nullptr);
}

}  // namespace
}  // namespace gv

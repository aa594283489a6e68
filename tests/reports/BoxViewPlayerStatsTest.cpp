// The tabbed box view's side-by-side player statistics: reads of the printed box, the team
// totals with their averages and passer rating, the column orders and the categories' tops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/SessionFlags.h"
#include "stats/BoxScoreText.h"
#include "reports/BoxViewFixture.h"

namespace gv {
namespace {

using test::BoxViewTest;
using test::Cols;

// Draws the view's player statistics from a side-by-side box and reads the result back from the
// view's shared, 1-based cell list. The box text is either printed by the program from player
// figures or built by hand at fixed columns with Put and Heads. TotalsRow then locates one side's
// totals by cell position, because that row holds figures only, with no caption to search for.
// Team types, column orders and session flags are shared state, so a test sets them before the
// draw that depends on them.
constexpr double W = 14000;

// Puts `value` right-aligned in the columns of a read (k, n) of a side starting at column s.
void Put(std::string& line, int s, int k, int n, const std::string& value) {
  // `end` is the last 1-based column of the field, so the value finishes there whatever its
  // length. Put(line, 1, 12, 3, "22") gives end 15 and fills columns 14 and 15. A value longer
  // than n would run over the columns to its left.
  const std::size_t end = static_cast<std::size_t>(s + k + n - 1);
  if (line.size() < end) line.resize(end, ' ');
  line.replace(end - value.size(), value.size(), value);
}

// A category's header line as the box prints it: captions at column 12 (14 after a
// twelve-letter word), the home side's from column 45.
std::string Heads(const std::string& word, const std::string& captions) {
  // The home captions keep the visitors' distance from their word: 44 + 12 puts them at column 56,
  // eleven past 45, just as 12 is eleven past 1. "Kick Returns" has twelve letters, so its
  // captions move to 14 and 58.
  const int at = word.size() > 10 ? 14 : 12;
  return Cols({{1, word}, {at, captions}, {45, word}, {44 + at, captions}});
}

// Adds to the shared fixture a way to fetch a totals row by its geometry, which works for both
// sides and for a side without players.
class BoxPlayerStatsTest : public BoxViewTest {
 protected:
  // The totals row of side `side` of the category headed by `word`: the captions of the row
  // after the side's last player row.
  static std::vector<std::string> TotalsRow(const std::string& word, int side) {
    const double x0 = side == 1 ? 210 : 7140;
    // The headline cell of the category.
    int head = 0;
    // Matches the start of the trimmed caption and the side's left edge together, since both sides
    // use the same word. Cells count from 1, which leaves 0 free to mean not found.
    for (int k = 1; k <= BoxView.BoxLabelCount && !head; ++k)
      if (Trim(Cell(k).Caption).compare(0, word.size(), word) == 0 && Cell(k).Left == x0) head = k;
    if (!head) return {};
    double top = Cell(head).Top;
    double last = top;
    // Follows the name column down row by row, allowing one unit of slack. The totals row has no
    // cell at x0 and the next category starts more than one step lower, so the walk stops at the
    // last player. With no players it stays on the headline.
    for (int k = head; k <= BoxView.BoxLabelCount; ++k)
      if (Cell(k).Left == x0 && Cell(k).Top > last && Cell(k).Top <= last + BoxView.BoxRowStep + 1) last = Cell(k).Top;
    std::vector<std::string> row;
    const double totals = last + BoxView.BoxRowStep;
    // Takes the cells of that row on the wanted half of the 14000-wide view, in drawing order, so
    // index 0 is the category's first figure.
    for (int k = head; k <= BoxView.BoxLabelCount; ++k)
      if (Cell(k).Top == totals && (side == 1 ? Cell(k).Left < 7000 : Cell(k).Left >= 7000)) row.push_back(Cell(k).Caption);
    return row;
  }
};

// ---- Figures read from the box the program prints ----

class PrintedBoxStatsTest : public BoxPlayerStatsTest {
 protected:
  // Enters the player under the slot's team with the name in both name tables, and returns the
  // game's stat line by reference so that the caller can fill in figures before printing.
  static PlayerSeasonStats& AddPlayer(int side, int p, const std::string& name) {
    League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[side]);
    League.SlotPlayerIds[side][p].ShortName = name;
    League.PlayerShortNames[side][p] = name;
    return League.SlotPlayerStats[GameStatSet][side][p];
  }

  void DrawPrinted() {
    // The session is on only while the box is printed and off again before the drawing, so the
    // view is tested as outside a game.
    Session.GameSessionActive = "Y";
    ReportText text = {"Avalon 7 at Brixton 10"};
    PrintBoxSideBySide(text);
    Session.GameSessionActive = "N";
    // Stored box lines are 100 characters; the view reads them alike either way.
    for (std::string& line : text) line = PadField(line, 100);
    // A recognisable slot number, set so that a test can see whether drawing the view leaves the
    // current team alone.
    League.CurrentTeamSlot = 4;
    Draw("Player Stats", text);
  }
};

// Each total is a sum over the side's players, while averages and the rating are worked out from
// the sums: 75 yards on 6 catches give 12.5, not the mean of two players' averages.
TEST_F(PrintedBoxStatsTest, PassingReceivingRushingAndInterceptionTotalsFromThePrintedBox) {
  PlayerSeasonStats& qb = AddPlayer(1, 1, "Abernathy");
  qb.PassCompletions = 22;
  qb.PassAttempts = 35;
  qb.PassYards = 260;
  qb.PassTouchdowns = 1;
  qb.PassInterceptions = 2;
  PlayerSeasonStats& wr1 = AddPlayer(1, 2, "Carrick");
  wr1.ReceivingTargets = 6;
  wr1.Receptions = 4;
  wr1.ReceivingYards = 50;
  PlayerSeasonStats& wr2 = AddPlayer(1, 3, "Dabney");
  wr2.ReceivingTargets = 4;
  wr2.Receptions = 2;
  wr2.ReceivingYards = 25;
  wr2.RushAttempts = 2;
  wr2.RushYards = -5;
  wr2.RushLong = -3;
  PlayerSeasonStats& lb1 = AddPlayer(2, 1, "Ogletree");
  lb1.Tackles = 7;
  lb1.Interceptions = 1;
  lb1.InterceptionYards = 25;
  PlayerSeasonStats& lb2 = AddPlayer(2, 2, "Larkin");
  lb2.Tackles = 3;
  lb2.Interceptions = 1;
  lb2.InterceptionYards = 6;
  DrawPrinted();

  const std::vector<std::string> passing = TotalsRow("Passing", 1);
  ASSERT_EQ(passing.size(), 8u);
  EXPECT_EQ(passing[0], " 22 ");
  EXPECT_EQ(passing[1], " 35 ");
  EXPECT_EQ(passing[2], " 260 ");
  // Interceptions stand before touchdowns in this row, the reverse of the order in which the
  // figures were entered above.
  EXPECT_EQ(passing[4], " 2 ");
  EXPECT_EQ(passing[5], " 1 ");
  // The four terms for 22 of 35, 260 yards, 1 touchdown and 2 interceptions are 1.643, 1.107,
  // 0.571 and 0.946. Their sum 4.268, divided by 6 and times 100, is 71.1.
  EXPECT_EQ(passing[7], " 71.1 ");

  const std::vector<std::string> receiving = TotalsRow("Receiving", 1);
  ASSERT_EQ(receiving.size(), 9u);
  EXPECT_EQ(receiving[0], " 10 ");
  EXPECT_EQ(receiving[2], " 6 ");
  EXPECT_EQ(receiving[3], " 75 ");
  EXPECT_EQ(receiving[4], "12.5");

  const std::vector<std::string> rushing = TotalsRow("Rushing", 1);
  ASSERT_EQ(rushing.size(), 7u);
  EXPECT_EQ(rushing[1], " -5 ");
  EXPECT_EQ(rushing[2], "-2.5");
  EXPECT_EQ(rushing[5], " 0 ");  // the longest run was -3

  EXPECT_NE(Find(" 1-25 "), nullptr);
  EXPECT_NE(Find(" 1-6 "), nullptr);
  const std::vector<std::string> defense = TotalsRow("Defense", 2);
  ASSERT_EQ(defense.size(), 7u);
  EXPECT_EQ(defense[0], " 10 ");
  // Interceptions and their yards share one cell but are added separately: 1-25 and 1-6 make 2-31.
  EXPECT_EQ(defense[6], " 2-31 ");

  // The player names carry the team colours; the value cells keep black on white.
  const BoxCell* name = Find(" Abernathy    ");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->BackColor, test::AvalonBack);
  EXPECT_EQ(name->Align, BoxAlign::Left);
  const BoxCell* value = Find(" 260 ");
  ASSERT_NE(value, nullptr);
  // The yards column starts after the name column (12% of the width) and two 4% columns, each
  // followed by a gap of 45: 210 + 1725 + 605 + 605 = 3145.
  EXPECT_DOUBLE_EQ(value->Left, 210 + 0.12 * W + 45 + 0.04 * W + 45 + 0.04 * W + 45);
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
  EXPECT_EQ(League.CurrentTeamSlot, 4);
}

TEST_F(PrintedBoxStatsTest, TheCollegeFormulaRatesACollegeTeam) {
  PlayerSeasonStats& qb = AddPlayer(1, 1, "Abernathy");
  qb.PassCompletions = 22;
  qb.PassAttempts = 35;
  qb.PassYards = 260;
  qb.PassTouchdowns = 1;
  qb.PassInterceptions = 2;
  // The team type of the side's slot picks the formula. Here (8.4 * 260 + 330 * 1 + 100 * 22 - 200
  // * 2) / 35 = 4314 / 35, shown as 123.3.
  League.SlotTeam[1].TeamType = "C";
  DrawPrinted();
  EXPECT_EQ(TotalsRow("Passing", 1).back(), " 123.3 ");
}

// ---- The layout ----

TEST_F(BoxPlayerStatsTest, TheTeamPasserRatingFollowsItsTermsAndTheCollegeFormula) {
  struct Case {
    int c, a, y, t, i;
    std::string type, rating;
  };
  // Besides ordinary figures, the cases reach the limits. 0 of 5 brings three terms to 0 and
  // leaves 2.375 / 6, or 39.6; the perfect line holds all four at 2.375, or 158.3; no attempts
  // must give 0.0 without dividing.
  const std::vector<Case> cases = {
      {22, 35, 260, 1, 2, "P", " 71.1 "}, {22, 35, 260, 1, 2, "C", " 123.3 "},
      {10, 20, 150, 1, 1, "P", " 70.8 "}, {10, 20, 150, 1, 1, "C", " 119.5 "},
      {0, 5, 0, 0, 0, "P", " 39.6 "},     {0, 5, 0, 0, 0, "C", " 0.0 "},
      {0, 0, 0, 0, 0, "P", " 0.0 "},      {20, 20, 400, 5, 0, "P", " 158.3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating + " " + c.type);
    League.SlotTeam[1].TeamType = c.type;
    std::string line = "Q. Abernat";
    Put(line, 1, 12, 3, std::to_string(c.c));
    Put(line, 1, 16, 3, std::to_string(c.a));
    Put(line, 1, 19, 4, std::to_string(c.y));
    // The text has interceptions before touchdowns, whereas the case lists touchdowns first;
    // swapping these two would change the ratings.
    Put(line, 1, 26, 3, std::to_string(c.i));
    Put(line, 1, 29, 3, std::to_string(c.t));
    Draw("Player Stats", {"Box", Heads("Passing", "Cmp Att Yds 25 In Td Sk  Rate"), line});
    EXPECT_EQ(TotalsRow("Passing", 1).back(), c.rating);
  }
}

TEST_F(BoxPlayerStatsTest, TheAttCmpPreferenceSwapsTheCaptionsAndColumnsButNotTheRating) {
  std::string line = "Q. Abernat";
  Put(line, 1, 12, 3, "22");
  Put(line, 1, 16, 3, "35");
  Put(line, 1, 19, 4, "260");
  Put(line, 1, 26, 3, "2");
  Put(line, 1, 29, 3, "1");
  const std::vector<std::string> box = {"Box", Heads("Passing", "Cmp Att Yds 25 In Td Sk  Rate"), line};
  ProgramSettings.PassingColumnOrder = 1;
  Draw("Player Stats", box);
  const int head = IndexOf(" Passing    ");
  ASSERT_GT(head, 0);
  EXPECT_EQ(Cell(head + 1).Caption, " Att ");
  EXPECT_EQ(Cell(head + 2).Caption, "Cmp ");
  EXPECT_EQ(Cell(head + 2).BackColor, test::AvalonBack);
  const std::vector<std::string> totals = TotalsRow("Passing", 1);
  EXPECT_EQ(totals[0], " 35 ");
  EXPECT_EQ(totals[1], " 22 ");
  EXPECT_EQ(totals[7], " 71.1 ");

  // A text printed attempts first is read that way round.
  std::string swapped = "Q. Abernat";
  // The header says how the two fields are read and the preference says how they are shown. Here
  // 35 comes first in the text, yet order 0 still puts the 22 completions first.
  Put(swapped, 1, 12, 3, "35");
  Put(swapped, 1, 16, 3, "22");
  Put(swapped, 1, 19, 4, "260");
  ProgramSettings.PassingColumnOrder = 0;
  Draw("Player Stats", {"Box", Heads("Passing", "Att Cmp Yds"), swapped});
  EXPECT_EQ(Cell(IndexOf(" Passing    ") + 1).Caption, " Cmp ");
  EXPECT_EQ(TotalsRow("Passing", 1)[0], " 22 ");
}

TEST_F(BoxPlayerStatsTest, ReceivingTotalsShowTheirFirstThreeCellsOnlyUnderATgtOrNoHeader) {
  std::string line = "W. Carrick";
  Put(line, 1, 12, 3, "10");
  Put(line, 1, 16, 3, "1");
  Put(line, 1, 19, 3, "6");
  Put(line, 1, 22, 4, "75");
  // The order word is the last of the header's first fifteen characters.
  for (const std::string& word : {std::string("Tgt"), std::string("  No"), std::string("Rec")}) {
    SCOPED_TRACE(word);
    // With captions from column 12, "Tgt" and "Rec" end in column 14 and the indented "No" ends
    // exactly in column 15, so each is the last word within the fifteen characters. Hidden cells
    // stay in the row as empty captions, which keeps the count at nine.
    Draw("Player Stats", {"Box", Heads("Receiving", word + " Dp Rec Yds  Avg"), line});
    const std::vector<std::string> totals = TotalsRow("Receiving", 1);
    ASSERT_EQ(totals.size(), 9u);
    const bool shown = word != "Rec";  // "Tgt" and "No" show them
    EXPECT_EQ(totals[0], shown ? " 10 " : "");
    EXPECT_EQ(totals[2], shown ? " 6 " : "");
    EXPECT_EQ(totals[3], " 75 ");
    EXPECT_EQ(totals[4], "12.5");
  }
  // Rec-Dp-Tgt order puts catches first; the average still divides by the catches.
  ProgramSettings.ReceivingColumnOrder = 1;
  Draw("Player Stats", {"Box", Heads("Receiving", "Tgt Dp Rec Yds  Avg"), line});
  const int head = IndexOf(" Receiving  ");
  EXPECT_EQ(Cell(head + 1).Caption, "Rec ");
  EXPECT_EQ(Cell(head + 3).Caption, "Tgt ");
  EXPECT_DOUBLE_EQ(Cell(head + 1).Width, 0.03 * W);
  EXPECT_DOUBLE_EQ(Cell(head + 3).Width, 0.035 * W);
  const std::vector<std::string> totals = TotalsRow("Receiving", 1);
  EXPECT_EQ(totals[0], " 6 ");
  EXPECT_EQ(totals[2], " 10 ");
  EXPECT_EQ(totals[4], "12.5");
}

TEST_F(BoxPlayerStatsTest, AveragesShowZeroWithoutADivisorAndAWideAverageWhole) {
  std::string returner = "K. Returner";
  Put(returner, 1, 13, 4, "1");
  Put(returner, 1, 17, 3, "100");
  std::string nobody = "P. Nobody";
  // Only the count is filled in; the yards stay blank and the average still comes out as 0.0.
  Put(nobody, 1, 13, 4, "0");
  Draw("Player Stats", {"Box", Heads("Kick Returns", " No Yds  Avg  Lg TD"), returner});
  EXPECT_EQ(TotalsRow("Kick Returns", 1)[2], "100.0");
  Draw("Player Stats", {"Box", Heads("Kick Returns", " No Yds  Avg  Lg TD"), nobody});
  EXPECT_EQ(TotalsRow("Kick Returns", 1)[2], "0.0");
}

TEST_F(BoxPlayerStatsTest, AnEmptySideStillHasItsHeadlineAndZeroTotals) {
  std::string line = "R. Runner";
  Put(line, 1, 12, 3, "4");
  // The home half of the rushing line is missing and the defense header has no player lines at
  // all, so both ways for a side to be empty are covered.
  Draw("Player Stats", {"Box", Heads("Rushing", "Att Yds  Avg FD 10 Lg TD"), line,
                        Heads("Defense", "Tkl Sk Def Stf Hur FF   INT")});
  EXPECT_EQ(TotalsRow("Rushing", 2), (std::vector<std::string>{" 0 ", " 0 ", "0.0", " 0 ", " 0 ", " 0 ", " 0 "}));
  const std::vector<std::string> defense = TotalsRow("Defense", 2);
  ASSERT_EQ(defense.size(), 7u);
  EXPECT_EQ(defense[6], " 0-0 ");
}

TEST_F(BoxPlayerStatsTest, KickingAndPuntingHaveNoTotalsRowAndAMissingCategoryDrawsNothing) {
  std::string kicker = "K. Kicker";
  Put(kicker, 1, 13, 7, "2-3");
  Draw("Player Stats", {"Box", Heads("Kicking", "   Fg  Lg   Xp  Pts"), kicker, ""});
  // The headline of both sides (5 cells each) and the kicker's row (5 cells).
  EXPECT_EQ(BoxView.BoxLabelCount, 5 + 5 + 5);
  EXPECT_NE(Find(" 2-3 "), nullptr);
  EXPECT_EQ(IndexOf(" Passing    "), 0);
}

TEST_F(BoxPlayerStatsTest, TheNextCategoryStartsBelowTheLongerSideAndAHomeListEndsAtItsFirstBlank) {
  std::vector<std::string> box = {"Box", Heads("Rushing", "Att")};
  for (int n = 1; n <= 3; ++n) {
    std::string line = "V. Runner" + std::to_string(n);
    Put(line, 1, 12, 3, "1");
    // Only the first line has a home half. It is padded to 44 characters so that the home name
    // begins at column 45.
    if (n == 1) {
      line.resize(44, ' ');
      line += "H. Runner";
      Put(line, 45, 12, 3, "2");
    }
    box.push_back(line);
  }
  box.push_back("");
  box.push_back(Heads("Defense", "Tkl"));
  Draw("Player Stats", box);
  const double top = BoxView.BoxContentTop, step = BoxView.BoxRowStep;
  // Visitors: headline, three players, totals; home: headline, one player, totals.
  const std::vector<std::string> home = TotalsRow("Rushing", 2);
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home[0], " 2 ");
  const int defense = IndexOf(" Defense    ");
  ASSERT_GT(defense, 0);
  // The visitors' totals lie four steps below the headline, after three players, and the next
  // headline 1.8 steps below that. The shorter home side, with totals at two steps, must not pull
  // it up.
  EXPECT_DOUBLE_EQ(Cell(defense).Top, top + 4 * step + 1.8 * step);
  // IndexOf gave the visitors' headline, so the home one with the same caption is searched for by
  // its left edge.
  int homeDefense = 0;
  for (int k = defense + 1; k <= BoxView.BoxLabelCount && !homeDefense; ++k)
    if (Cell(k).Caption == " Defense    " && Cell(k).Left == 7140) homeDefense = k;
  ASSERT_GT(homeDefense, 0);
  EXPECT_DOUBLE_EQ(Cell(homeDefense).Top, Cell(defense).Top);
  // The view leaves its running row position just below the last cell drawn.
  EXPECT_DOUBLE_EQ(BoxView.BoxRowTop, Cell(BoxView.BoxLabelCount).Top + 1.2 * BoxView.BoxLabelHeight);
}

}  // namespace
}  // namespace gv

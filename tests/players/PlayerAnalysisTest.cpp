// The "Ratings" page grids (ratings by position, play-result estimates, era figures) and the
// "Play Results" tables of the player window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlayerWindowFixture.h"
#include "engine/GameState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "players/PlayerAnalysis.h"
#include "engine/lineups/LineupWork.h"

namespace gv {
namespace {

// Gives one player at a time chosen ratings or statistics and checks the text that the Display
// functions put into the shared PlayerAnalysis grids. The usual order is Make, then Show to make
// the player current, then a Display call, which overwrites what the call before it wrote. Tests
// that compare two runs therefore copy a grid or a cell first, while a reference to a grid follows
// the newest run. The dashes are the whole text of a cell that has no figure for the player.
const std::string Dashes(99, '-');

// The shown percentages are rounded to one decimal, so each can be 0.05 off and a difference of
// two can be 0.10 off. That is why the comparisons allow 0.11.
double Num(const GridData& g, int r, int c) { return Val(g.Text(r, c)); }

class PlayResultEstimates : public test::PlayerWindowFixture {
 protected:
  // Real figures of 780 yards on 60 catches give the 13.0 per catch checked below. Each call sets
  // up the same slot and number again, so a test needs Show only once and can then change the
  // receiver and redraw.
  static PlayerRef Receiver(int range, int rating) {
  PlayerRef pl = Make(1, 80, "Hands", "Sure", "WR");
  pl.Real.Receptions = 60;
  pl.Real.ReceivingYards = 780;
  pl.Ratings.ReceivingRating = static_cast<uint8_t>(rating);
  pl.ReceiverRouteRange = static_cast<int16_t>(range);
  return pl;
  }
};

TEST_F(PlayResultEstimates, RouteRangeMovesDeepCompletionPercentages) {
  Receiver(3, 5);
  Show(1, 80);
  DisplayPlayResultEstimates();
  // This must be a copy: the next Display call writes into the same grid, and a reference would
  // compare the grid with itself.
  const GridData three = PlayerAnalysis.PlayResultGrid[1];
  Receiver(1, 5);
  DisplayPlayResultEstimates();
  const GridData one = PlayerAnalysis.PlayResultGrid[1];
  Receiver(5, 5);
  DisplayPlayResultEstimates();
  const GridData five = PlayerAnalysis.PlayResultGrid[1];
  // Rows 4 medium, 5 long, 6 bomb; column 1 completion %.
  EXPECT_NEAR(Num(three, 4, 1) - Num(one, 4, 1), 6, 0.11);
  EXPECT_NEAR(Num(three, 5, 1) - Num(one, 5, 1), 12, 0.11);
  // Range 3 already loses 6 on bombs; range 1 loses 18.
  EXPECT_NEAR(Num(three, 6, 1) - Num(one, 6, 1), 12, 0.11);
  EXPECT_NEAR(Num(five, 5, 1) - Num(three, 5, 1), 3, 0.11);
  EXPECT_NEAR(Num(five, 6, 1) - Num(three, 6, 1), 6 + 3, 0.11) << "range 3 loses 6 on bombs, range 5 gains 3";
  EXPECT_EQ(Num(five, 4, 1), Num(three, 4, 1));
  EXPECT_EQ(three.Text(1, 0), "Real");
  EXPECT_EQ(three.Text(0, 2), "     Int%");
  EXPECT_EQ(three.Text(1, 3), "13.0 ") << "the real yards per catch, with a trailing blank";
}

TEST_F(PlayResultEstimates, CatchRatingSetsTheInterceptionFactor) {
  const double eraInt = EraValue(Era.EraInterceptionPercent, 1, 2005);
  // The last line of the caption comes from this table, indexed by the route range, so it is set
  // before the grids are drawn.
  StartupTables.RouteRangeCodes[3] = "SML";
  Receiver(3, 0);
  Show(1, 80);
  DisplayPlayResultEstimates();
  // The catch rating scales the era's interception percentage: rating 0 gives 1.5 times the era
  // figure and rating 12 gives half of it.
  EXPECT_EQ(PlayerAnalysis.PlayResultGrid[1].Text(1, 2), Format(eraInt * 1.5, "##0.0"));
  Receiver(3, 12);
  DisplayPlayResultEstimates();
  EXPECT_EQ(PlayerAnalysis.PlayResultGrid[1].Text(1, 2), Format(eraInt * 0.5, "##0.0"));
  EXPECT_EQ(Caption("ReceivingPlayLabel"), "Catch: 10+\rRoutes: SML");
}

// The share of short targets decides, and its limits depend on the range. Range 4 warns at 3 of 50
// (6%) and at 45 of 50 (90%) but not at 20 of 50 (40%). Range 3 still warns at 14%, while range 5
// warns at 0% but not at 2%, and range 2 accepts 98%. With 39 targets there is no warning even at
// 1 short one.
TEST_F(PlayResultEstimates, PredictableRoutesWarning) {
  struct Case {
    int range, targets, shortOnes;
    const char* caption;  // nullptr: hidden
  } cases[] = {{4, 50, 3, " Warning: Predictable Routes(Rarely Short) "},
               {4, 50, 45, " Warning: Predictable Routes(Short/Med). "},
               {4, 39, 1, nullptr},
               {4, 50, 20, nullptr},
               {2, 50, 49, nullptr},
               {3, 50, 7, " Warning: Predictable Routes(Rarely Short) "},
               {5, 50, 0, " Warning: Predictable Routes(Rarely Short) "},
               {5, 50, 1, nullptr}};
  for (const Case& c : cases) {
    PlayerRef pl = Receiver(c.range, 5);
    pl.Replay.ReceivingTargets = static_cast<int16_t>(c.targets);
    PlayerStatArrays& a = League.SlotPlayerStatArrays[ReplayStatSet][1][80];
    // The short targets are split over two entries, 45 as 22 and 23, so the warning comes out
    // right only if both are added.
    a.StatArrayA[1] = static_cast<uint8_t>(c.shortOnes / 2);
    a.StatArrayA[2] = static_cast<uint8_t>(c.shortOnes - c.shortOnes / 2);
    Show(1, 80);
    DisplayPlayResultEstimates();
    const FormControl& label = Control("PredictableRouteLabel");
    EXPECT_EQ(label.Visible, c.caption != nullptr) << c.range << " " << c.targets << " " << c.shortOnes;
    if (c.caption != nullptr) {
      EXPECT_EQ(label.Caption, c.caption);
    }
  }
}

// The overall row follows from the real figures: 160 / 40 = 4.0 yards a run, 300 / 500 = 60.0%
// complete, 10 / 500 = 2.0% intercepted and 3600 / 300 = 12.0 yards a completion. The rows below
// scale these: 1.2 is 0.6 of 2.0, and 48.0 is four times 12.0.
TEST_F(PlayResultEstimates, RunnersPassersAndTheRunningCaption) {
  PlayerRef qb = Make(1, 12, "Arm", "Strong", "QB");
  qb.Id.RushingStyle = "Q";
  qb.Traits.ShortYardage = 5;
  qb.Traits.Breakaway = 3;
  qb.Real.Games = 16;
  qb.Real.RushAttempts = 40;
  qb.Real.RushYards = 160;
  qb.Real.PassAttempts = 500;
  qb.Real.PassCompletions = 300;
  qb.Real.PassYards = 3600;
  qb.Real.PassInterceptions = 10;
  Show(1, 12);
  DisplayPlayResultEstimates();
  const GridData& rush = PlayerAnalysis.PlayResultGrid[0];
  EXPECT_EQ(rush.Text(1, 1), "4.0 ");
  EXPECT_EQ(rush.Text(2, 1), Dashes) << "no inside estimate for a quarterback's runs";
  EXPECT_EQ(rush.Text(3, 1), "4.0 ");
  EXPECT_EQ(Caption("RunningPlayLabel"), "QB Runs\rShort: 5\rBreakaway: 3");
  const GridData& rec = PlayerAnalysis.PlayResultGrid[1];
  EXPECT_EQ(rec.Text(3, 2), Dashes);
  const GridData& pass = PlayerAnalysis.PlayResultGrid[2];
  EXPECT_EQ(pass.Text(1, 1), "60.0");
  EXPECT_EQ(pass.Text(1, 2), "2.0");
  EXPECT_EQ(pass.Text(1, 3), "12.0 ");
  EXPECT_EQ(pass.Text(2, 2), "1.2");
  EXPECT_EQ(pass.Text(4, 2), "2.0");
  EXPECT_EQ(pass.Text(6, 3), "48.0 ");
  EXPECT_EQ(pass.FixedRows, 2);
  // Each value column is 0.71 of the first.
  EXPECT_EQ(pass.ColWidth(1), static_cast<int>(std::lround(pass.ColWidth(0) * 0.71)));
}

// ---- Ratings by position ----

using PositionGrids = test::PlayerWindowFixture;

TEST_F(PositionGrids, BlockersRunningBacksAndDefenders) {
  PlayerRef g = Make(1, 60, "Guard", "Big", "G");
  g.Ratings.RunBlocking = 11;
  g.Ratings.PassBlocking = 12;
  Show(1, 60);
  DisplayOutOfPositionGrids();
  // A reference, so the checks after each later redraw read the new player's figures through the
  // same name.
  const GridData& off = PlayerAnalysis.OutOfPositionOffenseGrid;
  EXPECT_EQ(off.Text(2, 0), "G");
  EXPECT_EQ(off.Text(2, 1), "10+");
  EXPECT_EQ(off.Text(2, 2), "10+");
  EXPECT_EQ(off.Text(2, 3), " 10+ ");
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(PlayerAnalysis.OutOfPositionDefenseGrid.Text(r, 1), Dashes) << r;

  PlayerRef rb = Make(1, 30, "Back", "Run", "RB");
  rb.Ratings.RunBlocking = 6;
  rb.Ratings.PassBlocking = 5;
  Show(1, 30);
  DisplayOutOfPositionGrids();
  // A running back gets no figures in the first three rows, the guard's among them, but does get
  // them as a tight end.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(off.Text(r, 1), Dashes) << r;
  EXPECT_NE(off.Text(4, 1), Dashes);
  EXPECT_EQ(off.Text(4, 0), "TE");
  EXPECT_EQ(off.Text(0, 3), " Tot");

  // The empty fifth argument leaves the player without an offensive position; the sixth gives the
  // defensive one.
  PlayerRef lb = Make(1, 50, "Backer", "Line", "", "OLB");
  lb.Ratings.RunDefense = 7;
  lb.Ratings.PassDefense = 4;
  lb.Ratings.PassRush = 3;
  lb.Ratings.OverallDefense = 8;
  Show(1, 50);
  DisplayOutOfPositionGrids();
  const GridData& def = PlayerAnalysis.OutOfPositionDefenseGrid;
  EXPECT_EQ(def.Text(3, 0), "OLB");
  EXPECT_EQ(def.Text(3, 1), "7 ");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(off.Text(r, 1), Dashes) << "no offensive position";
}

TEST_F(PositionGrids, PlayingTiredLowersTheShownRatingsOnly) {
  PlayerRef t = Make(1, 61, "Tackle", "Tall", "T");
  t.Ratings.RunBlocking = 8;
  t.Ratings.PassBlocking = 7;
  Show(1, 61);
  // These three values are set after Show and differ from the player's own team and number, so the
  // checks below can tell whether drawing the grids changed them for the game.
  League.CurrentTeamNumber = 7;
  Game.FormationTableIndex = 5;
  Lineup.CurrentLineupSlot = 4;
  DisplayOutOfPositionGrids();
  const std::string fresh = PlayerAnalysis.OutOfPositionOffenseGrid.Text(3, 1);
  EXPECT_EQ(fresh, "8 ");
  // The click redraws the grid by itself, which is why no Display call follows and why the fresh
  // text was copied beforehand.
  PlayingTiredCheckClick(true);
  EXPECT_EQ(PlayerAnalysis.OutOfPositionOffenseGrid.Text(3, 1), "6 ") << "Int(0.8 x 8)";
  EXPECT_FALSE(Lineup.PlayingTiredCheck) << "the game's own tired flag stays off";
  EXPECT_FALSE(Lineup.PlayerWindowVisible);
  EXPECT_EQ(Lineup.CurrentLineupSlot, 4);
  EXPECT_EQ(Game.FormationTableIndex, 5);
  EXPECT_EQ(League.CurrentTeamNumber, 7);
  EXPECT_EQ(t.Ratings.RunBlocking, 8);
  EXPECT_EQ(League.CurrentPlayerIndex, 61);
  PlayingTiredCheckClick(false);
  EXPECT_EQ(PlayerAnalysis.OutOfPositionOffenseGrid.Text(3, 1), fresh);
}

// ---- Play results tables ----

using AnalysisTables = test::PlayerWindowFixture;

TEST_F(AnalysisTables, HeadsRowsAndTotals) {
  Make(1, 22, "Runner", "Fast", "RB");
  PlayerSeasonStats& st = League.SlotPlayerStats[ReplayStatSet][1][22];
  PlayerStatArrays& a = League.SlotPlayerStatArrays[ReplayStatSet][1][22];
  a.StatArrayE[1] = 210;  // dives
  a.StatArrayF[1] = 840;
  // 209 gains in 210 runs would print as 99.5, so the expected 98.6 (207 / 210) shows that the
  // figure is lowered for display only.
  a.StatArrayH[1] = 209;
  a.StatArrayG[1] = 5;
  st.RushAttempts = 210;
  st.RushYards = 840;
  st.RushTouchdowns = 5;
  Show(1, 22);
  const std::string before = Folders.LeagueFolder;
  DisplayAnalGrids();
  const GridData& rush = PlayerAnalysis.AnalGrid[1];
  ASSERT_EQ(rush.Rows(), 9);
  EXPECT_EQ(rush.Text(0, 0), "Rushing    Att Yards  Ave  Gain%  TD");
  EXPECT_EQ(rush.Text(0, 0).find("Att"), 11u) << "the numbers start at column 12";
  EXPECT_EQ(rush.Text(1, 0), "Dive       210  840   4.0   98.6   5") << "207 of 210 gains shown";
  EXPECT_EQ(a.StatArrayH[1], 209) << "the stored gains stay";
  // A play without attempts prints zeros for its average and percentage, so the division by zero
  // attempts has to be avoided.
  EXPECT_EQ(rush.Text(2, 0), "Draw         0    0   0.0    0.0   0");
  EXPECT_EQ(rush.Text(8, 0).substr(0, 6), "Totals");
  const GridData& rec = PlayerAnalysis.AnalGrid[2];
  ASSERT_EQ(rec.Rows(), 10);
  EXPECT_EQ(rec.Text(0, 0), "Receiving  Rec Att    C%  Yds  Ave  TD");
  const GridData& pass = PlayerAnalysis.AnalGrid[3];
  ASSERT_EQ(pass.Rows(), 10);
  EXPECT_EQ(pass.Text(0, 0), "Passing    Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate");
  EXPECT_EQ(pass.Text(1, 0), "Screen       0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  // Drawing the tables leaves no work file in the league folder and does not change the folder
  // setting.
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + "TEMPGRV.TXT"));
  EXPECT_EQ(Folders.LeagueFolder, before);
}

TEST_F(AnalysisTables, PerfectClassRatesAtTheTop) {
  Make(1, 9, "Thrower", "Sharp", "QB");
  PlayerExtraStats& x = League.SlotPlayerExtraStats[ReplayStatSet][1][9];
  // 9 of 10 complete, 20 yards an attempt, 3 touchdowns and no interception push each of the four
  // parts of the passer rating to its cap of 2.375: 4 x 2.375 / 6 x 100 = 158.3.
  x.ExtraArrayA[3] = 10;
  x.ExtraArrayB[3] = 9;
  x.ExtraArrayC[3] = 200;
  x.ExtraArrayD[3] = 3;
  Show(1, 9);
  DisplayAnalGrids();
  EXPECT_EQ(PlayerAnalysis.AnalGrid[3].Text(3, 0).substr(PlayerAnalysis.AnalGrid[3].Text(3, 0).size() - 6), " 158.3");
}

TEST_F(AnalysisTables, ScratchSlotShowsAnEmptyTab) {
  // Slot 3 is given a real team and a player, so the empty tables come from the slot and not from
  // missing data.
  League.SlotTeamNumber[3] = 1;
  Make(3, 5, "Scratch", "Man", "RB");
  Show(3, 5);
  DisplayAnalGrids();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(PlayerAnalysis.AnalGrid[i].Rows(), 1);
    EXPECT_EQ(PlayerAnalysis.AnalGrid[i].Text(0, 0), "");
  }
}

// ---- Era grid ----

using EraGrid = test::PlayerWindowFixture;

TEST_F(EraGrid, EraAverageScoresOneHundredAndNoInterceptionScores999) {
  PlayerRef qb = Make(1, 11, "Passer", "Even", "QB");
  const double ypc = EraValue(Era.EraAverageA, 1, 2005);
  qb.Real.RushAttempts = 100;
  // Yards are whole numbers, so the average can miss the era's by half a yard in 100 runs; the
  // score is therefore checked to within 1 of 100.
  qb.Real.RushYards = static_cast<int16_t>(std::lround(ypc * 100));
  qb.Real.PassAttempts = 100;
  qb.Real.PassCompletions = 50;
  qb.Real.PassYards = 600;
  Show(1, 11);
  DisplayEraRatingsGrid();
  const GridData& g = PlayerAnalysis.EraRatingsGrid;
  EXPECT_EQ(g.Text(0, 0), "Statistic");
  EXPECT_EQ(g.Text(0, 1), "100+");
  EXPECT_EQ(g.Text(1, 0), "Rush Avg");
  EXPECT_EQ(g.Text(1, 1), std::to_string(Int(qb.Real.RushYards / 100.0 / ypc * 100 + 0.5)));
  EXPECT_NEAR(Val(g.Text(1, 1)), 100, 1);
  // With no interceptions there is nothing to divide by, and the score is the fixed 999.
  EXPECT_EQ(g.Text(4, 1), "999");
  EXPECT_FALSE(g.Text(5, 1).empty());
  EXPECT_EQ(g.Text(7, 1), "") << "no kicking statistics";
  EXPECT_EQ(g.Text(10, 1), "");
}

// Years are passed as offsets from 1850. The span runs from 1920 to 2100 with both ends included;
// 1915 (offset 65) and 2101 (offset 251) fall outside and use 2019. The second half checks that
// the grid itself scores a 1915 season against the 2019 average.
TEST_F(EraGrid, YearsOutsideTheSpanUseTheDefaultRow) {
  EXPECT_EQ(PlayerEraGridYear(1915 - 1850), 2019);
  EXPECT_EQ(PlayerEraGridYear(2101 - 1850), 2019);
  EXPECT_EQ(PlayerEraGridYear(1920 - 1850), 1920);
  EXPECT_EQ(PlayerEraGridYear(2100 - 1850), 2100);
  PlayerRef r = Make(1, 23, "Runner", "Old", "RB");
  r.Real.RushAttempts = 100;
  r.Real.RushYards = 400;
  r.Real.SeasonYearOffset = 1915 - 1850;
  Show(1, 23);
  DisplayEraRatingsGrid();
  EXPECT_EQ(PlayerAnalysis.EraRatingsGrid.Text(1, 1),
            std::to_string(Int(4.0 / EraValue(Era.EraAverageA, 1, 2019) * 100 + 0.5)));
}

}  // namespace
}  // namespace gv

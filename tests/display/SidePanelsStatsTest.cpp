// The season comparison grids (per-game figures, the passer rating's held terms, the heading's
// padding by window size, a team without games) and the live box's figure texts.
#include <gtest/gtest.h>

#include <string>

#include "session/SidePanels.h"
#include "display/SidePanelsStats.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "stats/TeamStatTables.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The arguments are attempts, completions, yards, touchdowns and interceptions. The first case has
// terms 1.5, 1.05, 0.8 and 1.375, together 4.725; times 16.666 that is 78.747, shown as 78.7. With
// 100 / 6 it would be 78.75, right on the rounding edge. No attempts gives 0 instead of a division
// by zero.
TEST(SidePanelPasserRating, TermsAreHeldAndTheFactorIsKept) {
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(25, 15, 180, 1, 1), 78.7);
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(0, 0, 0, 0, 0), 0);
  // Every term at its top: 4 x 2.375 x 16.666 = 158.3 (not 158.3 from 100 / 6 rounding).
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(10, 10, 300, 5, 0), 158.3);
  // Under 30 % completions, no yards, all intercepted: every term held at 0.
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(10, 2, 0, 0, 10), 0);
}

// Side 1 has four games behind it (3 wins, 1 loss) and figures that divide evenly; side 2 is left
// without a game for the test of the empty grid.
class SeasonGrids : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int side = 1; side <= 2; ++side) {
      GameForm.At("YtdGrid", side).Width = 3000;
      GameForm.At("YtdGrid", side).Height = 2900;
    }
    TeamRecord& t = League.SlotTeam[1];
    t.Abbreviation = "DAL";
    t.Wins = 3;
    t.Losses = 1;
    t.PointsFor = 90;
    t.RushAttempts = 100;
    t.RushYards = 450;
    t.PassAttempts = 25;
    t.PassCompletions = 15;
    t.PassYards = 180;
    t.PassTouchdowns = 1;
    t.InterceptionsThrown = 1;
    t.SackYardsLost = 30;
    t.TimesSacked = 5;
    t.ThirdDownAttempts = 40;
    t.ThirdDownConversions = 17;
  }
  static std::string Cell(int side, int row, int col) { return SidePanels.YtdGrids[side].Data.Text(row, col); }
};

// Column 1 holds the team's own figures and column 2 those of its opponents.
TEST_F(SeasonGrids, PerGameFiguresAndRatios) {
  DisplaySeasonComparisonGrids();
  EXPECT_EQ(Cell(1, 0, 0), "DAL");
  EXPECT_EQ(Cell(1, 1, 0), "Pts");
  EXPECT_EQ(Cell(1, 12, 0), "Play");
  // 90 points over four games.
  EXPECT_EQ(Cell(1, 1, 1), "22.5");
  EXPECT_EQ(Cell(1, 2, 1), "150.0");  // (450 + 180 - 30) / 4
  EXPECT_EQ(Cell(1, 4, 1), "4.5");
  // Passing is net of sacks here as well: (180 - 30) / 4.
  EXPECT_EQ(Cell(1, 5, 1), "37.5");
  EXPECT_EQ(Cell(1, 6, 1), "78.7");
  EXPECT_EQ(Cell(1, 7, 1), "60.0");
  // Third downs as a percentage: 17 of 40.
  EXPECT_EQ(Cell(1, 11, 1), "42.5");
  // The 130 plays are 100 rushes, 25 passes and 5 sacks, so sacks count as plays though they are
  // not pass attempts.
  EXPECT_EQ(Cell(1, 12, 1), "4.6");  // 600 / 130
  EXPECT_EQ(Cell(1, 6, 2), "0.0") << "the opponents threw no pass";
  // 31 percent of the grid's 3000.
  EXPECT_EQ(SidePanels.YtdGrids[1].Data.ColWidth(2), 930);
  EXPECT_TRUE(GameForm.At("YtdGrid", 1).Visible);
}

// With no games there is nothing to divide by, so the figures stay empty while the row labels are
// still written.
TEST_F(SeasonGrids, NoGamesShowsOnlyTheLabels) {
  DisplaySeasonComparisonGrids();
  EXPECT_EQ(Cell(2, 3, 0), "Run");
  EXPECT_EQ(Cell(2, 1, 1), "");
  EXPECT_EQ(Cell(2, 1, 2), "");
}

// At a height of 15000 the padding begins just above a width of 21000: 21000 has none and 21001
// has it.
TEST_F(SeasonGrids, HeadingPaddedOnlyInALargeWideWindow) {
  const struct {
    double width, height;
    const char* heading;
  } cases[] = {{24000, 15000, "  Off     "}, {16800, 11400, "  Off"}, {16499, 15000, "  Off"},
               {21000, 15000, "  Off"},       {21001, 15000, "  Off     "}};
  for (const auto& c : cases) {
    GameWindow.GameFormWidthTwips = c.width;
    GameWindow.GameFormHeightTwips = c.height;
    DisplaySeasonComparisonGrids();
    EXPECT_EQ(Cell(1, 0, 1), c.heading) << c.width << " x " << c.height;
  }
}

TEST_F(SeasonGrids, NothingWhileOnlyThePlayPanelRefreshes) {
  GameWindow.PanelRefreshOnly = 1;
  DisplaySeasonComparisonGrids();
  // One row means that none of the twelve figure rows was laid out.
  EXPECT_EQ(SidePanels.YtdGrids[1].Data.Rows(), 1);
}

// A single touchdown or interception is written without its number, two or more with it, none not
// at all. Negative yards keep their sign after the dash, hence 3--4. The last argument puts
// attempts before completions.
TEST(LiveStatTexts, TouchdownsAndInterceptionsAppended) {
  EXPECT_EQ(LiveStatCarryText(9, 41, 1), "9-41 Td");
  EXPECT_EQ(LiveStatCarryText(12, 87, 2), "12-87 2 Td");
  EXPECT_EQ(LiveStatCarryText(3, -4, 0), "3--4");
  EXPECT_EQ(LiveStatPassText(14, 22, 180, 1, 2, false), "14-22-180 Td 2 In");
  EXPECT_EQ(LiveStatPassText(14, 22, 180, 0, 1, true), "22-14-180 In");
}

// Builds a normal play with the box switched on. The label height of 100 makes each position a
// multiple of a line.
class LiveBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings.PlayingFieldStatBox = 1;
    ProgramSettings.FieldOrientation = 0;
    Game.PlayboxState = "OFFENSE";
    Game.ZoomTarget = "N";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    // The same number that Player() gives each player, which ties them to side 1.
    League.SlotTeamNumber[1] = 5;
    League.SlotTeam[1].LocationName = "Dallas         ";
    // A team total above zero stands for a play having been run; the last test sets it to 0 to
    // leave the box untouched.
    TeamStats.TeamRushingAttempts[1] = 20;
    GameForm.At("LiveGameStatsLabel", 0).Height = 100;
    GameForm.At("FieldPicture").Width = 10000;
  }
  // Puts a player on the team and returns his game statistics by reference, so the test fills in
  // the live record.
  static PlayerSeasonStats& Player(int p, const std::string& name) {
    League.SlotPlayerIds[1][p].TeamNumber = 5;
    League.PlayerLastNames[1][p] = name;
    return League.SlotPlayerStats[GameStatSet][1][p];
  }
  static const FormControl& Label(int i) { return GameForm.At("LiveGameStatsLabel", i); }
};

// Names start at label 3 and each one's figures are 15 labels further on, so 3 goes with 18 and 5
// with 20. Rushers come first, then passers.
TEST_F(LiveBox, LeadersUnderTheirHeadingsWithoutOverlap) {
  PlayerSeasonStats& a = Player(3, "Okafor");
  a.RushAttempts = 9;
  a.RushYards = 41;
  a.RushTouchdowns = 1;
  PlayerSeasonStats& b = Player(4, "Lee");
  b.RushAttempts = 4;
  b.RushYards = -31;  // too far below zero to be listed
  PlayerSeasonStats& c = Player(5, "Moss");
  c.RushAttempts = 2;
  // The lowest yardage still listed, one above Lee's.
  c.RushYards = -30;
  PlayerSeasonStats& q = Player(6, "Brady");
  q.PassCompletions = 14;
  q.PassAttempts = 22;
  q.PassYards = 180;
  q.PassTouchdowns = 1;
  q.PassInterceptions = 2;
  // One attempt without a completion is enough to be listed.
  Player(7, "Backup").PassAttempts = 1;
  DisplayLivePlayerStatsBox();
  EXPECT_EQ(Label(0).Caption, "Dallas Rushing");
  EXPECT_DOUBLE_EQ(Label(1).Top, 400);
  EXPECT_DOUBLE_EQ(Label(2).Top, 900);
  EXPECT_EQ(Label(3).Caption, "  Okafor");
  EXPECT_EQ(Label(18).Caption, "9-41 Td");
  // Moss follows Okafor directly, since the skipped Lee leaves no empty label behind.
  EXPECT_EQ(Label(4).Caption, "  Moss");
  EXPECT_EQ(Label(5).Caption, "  Brady");
  EXPECT_EQ(Label(20).Caption, "14-22-180 Td 2 In");
  EXPECT_EQ(Label(6).Caption, "  Backup");
  EXPECT_DOUBLE_EQ(Label(6).Top + Label(0).Height, 1200) << "the last line ends at 12 label heights";
  const FormControl& box = GameForm.At("LiveGameStatsPicture", 0);
  // Twelve lines of 100 plus 10.
  EXPECT_DOUBLE_EQ(box.Height, 1210);
  EXPECT_TRUE(box.Visible);
  // Compares each pair of name labels, so two names written on the same line would be caught.
  for (int i = 3; i <= 6; ++i) {
    for (int j = i + 1; j <= 6; ++j) EXPECT_NE(Label(i).Top, Label(j).Top) << i << " " << j;
  }
}

// Before a first play the call returns without touching the labels, yet switching the setting off
// hides the box even then.
TEST_F(LiveBox, UntouchedWithoutAPlayAndHiddenWhenOff) {
  TeamStats.TeamRushingAttempts[1] = 0;
  GameForm.At("LiveGameStatsLabel", 0).Caption = "before";
  DisplayLivePlayerStatsBox();
  EXPECT_EQ(Label(0).Caption, "before");
  ProgramSettings.PlayingFieldStatBox = 0;
  DisplayLivePlayerStatsBox();
  EXPECT_FALSE(GameForm.At("LiveGameStatsPicture", 0).Visible);
}

}  // namespace
}  // namespace gv

// The season comparison grids (per-game figures, the passer rating's held terms, the heading's
// padding by window size, a team without games) and the live box's figure texts.
#include <gtest/gtest.h>

#include <string>

#include "display/SidePanels.h"
#include "display/SidePanelsStats.h"
#include "gamewindow/GameFormModel.h"
#include "gamewindow/GameWindowState.h"
#include "league/LeagueState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(SidePanelPasserRating, TermsAreHeldAndTheFactorIsKept) {
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(25, 15, 180, 1, 1), 78.7);
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(0, 0, 0, 0, 0), 0);
  // Every term at its top: 4 x 2.375 x 16.666 = 158.3 (not 158.3 from 100 / 6 rounding).
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(10, 10, 300, 5, 0), 158.3);
  // Under 30 % completions, no yards, all intercepted: every term held at 0.
  EXPECT_DOUBLE_EQ(SidePanelPasserRating(10, 2, 0, 0, 10), 0);
}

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

TEST_F(SeasonGrids, PerGameFiguresAndRatios) {
  DisplaySeasonComparisonGrids();
  EXPECT_EQ(Cell(1, 0, 0), "DAL");
  EXPECT_EQ(Cell(1, 1, 0), "Pts");
  EXPECT_EQ(Cell(1, 12, 0), "Play");
  EXPECT_EQ(Cell(1, 1, 1), "22.5");
  EXPECT_EQ(Cell(1, 2, 1), "150.0");  // (450 + 180 - 30) / 4
  EXPECT_EQ(Cell(1, 4, 1), "4.5");
  EXPECT_EQ(Cell(1, 5, 1), "37.5");
  EXPECT_EQ(Cell(1, 6, 1), "78.7");
  EXPECT_EQ(Cell(1, 7, 1), "60.0");
  EXPECT_EQ(Cell(1, 11, 1), "42.5");
  EXPECT_EQ(Cell(1, 12, 1), "4.6");  // 600 / 130
  EXPECT_EQ(Cell(1, 6, 2), "0.0") << "the opponents threw no pass";
  EXPECT_EQ(SidePanels.YtdGrids[1].Data.ColWidth(2), 930);
  EXPECT_TRUE(GameForm.At("YtdGrid", 1).Visible);
}

TEST_F(SeasonGrids, NoGamesShowsOnlyTheLabels) {
  DisplaySeasonComparisonGrids();
  EXPECT_EQ(Cell(2, 3, 0), "Run");
  EXPECT_EQ(Cell(2, 1, 1), "");
  EXPECT_EQ(Cell(2, 1, 2), "");
}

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
  EXPECT_EQ(SidePanels.YtdGrids[1].Data.Rows(), 1);
}

TEST(LiveStatTexts, TouchdownsAndInterceptionsAppended) {
  EXPECT_EQ(LiveStatCarryText(9, 41, 1), "9-41 Td");
  EXPECT_EQ(LiveStatCarryText(12, 87, 2), "12-87 2 Td");
  EXPECT_EQ(LiveStatCarryText(3, -4, 0), "3--4");
  EXPECT_EQ(LiveStatPassText(14, 22, 180, 1, 2, false), "14-22-180 Td 2 In");
  EXPECT_EQ(LiveStatPassText(14, 22, 180, 0, 1, true), "22-14-180 In");
}

}  // namespace
}  // namespace gv

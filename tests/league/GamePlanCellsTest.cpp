/*
 * Checks the arithmetic that turns a game situation into a table cell or band, and a layer of
 * weights into percentages. The functions take plain values and are called without any setup, so
 * the rows don't depend on each other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "league/GamePlanCells.h"

namespace gv {
namespace {

struct CellCase {
  int Down, YardsToGo, Cell;
};

// The cell is four times the to-go bucket plus the down less one: third and 10 falls in bucket 4,
// so 4 * 4 + 2 = 18.
TEST(GamePlanCells, CellIndexFollowsTheToGoBuckets) {
  const CellCase cases[] = {
      {4, 1, 3},   {3, 10, 18}, {1, 20, 24}, {2, 6, 13}, {4, 16, 27},
      // Each bucket's edges: 0-1, 2-3, 4-5, 6-8, 9-11, 12-15, 16 and more.
      {1, 0, 0},   {1, 2, 4},   {1, 3, 4},   {1, 4, 8},  {1, 5, 8},  {1, 6, 12}, {1, 8, 12},
      {1, 9, 16},  {1, 11, 16}, {1, 12, 20}, {1, 15, 20}, {1, 16, 24}, {1, 99, 24},
  };
  for (const CellCase& c : cases) EXPECT_EQ(CellIndex(c.Down, c.YardsToGo), c.Cell) << c.Down << " and " << c.YardsToGo;
}

struct FourthDownCase {
  int YardsToGo, BallSpot, Cell;
};

// Seven to-go columns make up a field row. With 5 to go at spot 49 the column is 4 and the row 5,
// so the cell is 5 * 7 + 4 = 39.
TEST(GamePlanCells, FourthDownCellByDistanceAndSpot) {
  const FourthDownCase cases[] = {
      {10, 50, 48}, {5, 49, 39},
      // To-go rows 0, 1, 2, 3, 4-5, 6-9, 10 and more at the spot 1 (row 0).
      {0, 1, 0}, {1, 1, 1}, {3, 1, 3}, {4, 1, 4}, {6, 1, 5}, {9, 1, 5}, {10, 1, 6}, {30, 1, 6},
      // Field rows by the spot: 1 or less, 2-9, 10-19, 20-29, 30-39, 40-49, 50 and more.
      {0, 0, 0}, {0, 2, 7}, {0, 9, 7}, {0, 10, 14}, {0, 19, 14}, {0, 20, 21}, {0, 29, 21},
      {0, 30, 28}, {0, 39, 28}, {0, 40, 35}, {0, 49, 35}, {0, 50, 42}, {0, 99, 42},
  };
  for (const FourthDownCase& c : cases) {
    EXPECT_EQ(FourthDownCell(c.YardsToGo, c.BallSpot), c.Cell) << c.YardsToGo << " at " << c.BallSpot;
  }
}

// Bands rise as the spot falls, and band 5 holds the spot 1.
TEST(GamePlanCells, FieldPositionBandBySpot) {
  const std::vector<std::pair<int, int>> cases = {{99, 0}, {91, 0}, {90, 1}, {50, 1}, {49, 2}, {20, 2},
                                                  {19, 3}, {10, 3}, {9, 4},  {2, 4},  {1, 5}};
  for (const auto& [spot, band] : cases) EXPECT_EQ(FieldPositionBand(spot), band) << spot;
}

// Shares are rounded one by one, so they needn't add up to 100: weights 1 and 7 give 13 + 88 =
// 101. A layer of zeros gives zeros instead of dividing by its sum.
TEST(GamePlanCells, WeightPercentsShareOfTheLayerRoundedHalfUp) {
  struct Case {
    std::vector<int> Weights, Shares;
  };
  const Case cases[] = {
      {{1, 1, 2, 0, 0}, {25, 25, 50, 0, 0}},
      {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {{1, 2}, {33, 67}},
      {{1, 7}, {13, 88}},  // 12.5 and 87.5 both go up
      {{100}, {100}},
  };
  for (const Case& c : cases) EXPECT_EQ(WeightPercents(c.Weights), c.Shares);
}

}  // namespace
}  // namespace gv

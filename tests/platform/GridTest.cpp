/*
 * Checks the grid's cell text, sorting, resizing and per-cell looks. Most tests fill a small grid
 * through AddItem, change it, and read it back by row and column, counting from zero with the
 * header in row 0. Sorting must leave that header in place and move each row as a whole.
 */
#include <gtest/gtest.h>

#include "platform/Grid.h"

namespace gv {
namespace {

GridData Sample() {
  GridData g(1, 3);
  g.SetText(0, 0, "Team");
  g.AddItem("Alpha\t10\tx");
  g.AddItem("beta\t9.5\ty");
  g.AddItem("Gamma\t100\tz");
  g.AddItem("delta\t9.5\tw");
  return g;
}

// Starts below the fixed rows, so the header never appears in the compared order.
std::vector<std::string> Column(const GridData& g, int col) {
  std::vector<std::string> out;
  for (int r = g.FixedRows; r < g.Rows(); ++r) out.push_back(g.Text(r, col));
  return out;
}

TEST(Grid, AddItemSplitsOnTabsAndKeepsTheHeader) {
  GridData g = Sample();
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.Text(0, 0), "Team");
  EXPECT_EQ(g.Text(2, 1), "9.5");
  EXPECT_EQ(g.Text(9, 9), "");  // outside the grid reads blank
}

TEST(Grid, SortsByValueOrTextBelowTheFixedRows) {
  struct Case { GridSort how; int col; std::vector<std::string> order; };
  const Case cases[] = {
      {GridSort::NumericDescending, 1, {"100", "10", "9.5", "9.5"}},
      {GridSort::GenericAscending, 1, {"9.5", "9.5", "10", "100"}},
      {GridSort::StringAscending, 1, {"10", "100", "9.5", "9.5"}},
      {GridSort::StringNoCaseAscending, 0, {"Alpha", "beta", "delta", "Gamma"}},
      {GridSort::StringAscending, 0, {"Alpha", "Gamma", "beta", "delta"}},
  };
  for (const Case& c : cases) {
    GridData g = Sample();
    g.Sort(c.col, c.how);
    EXPECT_EQ(Column(g, c.col), c.order);
    EXPECT_EQ(g.Text(0, 0), "Team");
  }
  GridData g = Sample();
  g.Sort(1, GridSort::NumericAscending);
  // beta and delta both hold 9.5 and stay in the order they were added.
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"beta", "delta", "Alpha", "Gamma"}));  // ties keep order
}

TEST(Grid, ResizingKeepsCells) {
  GridData g = Sample();
  // Two rows means the header and Alpha; the other three data rows are dropped.
  g.SetRows(2);
  g.SetCols(5);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Text(1, 0), "Alpha");
  EXPECT_EQ(g.Text(1, 4), "");
  g.SetColWidth(0, 500);
  EXPECT_EQ(g.ColWidth(0), 500);
}

TEST(Grid, RowHeightsAndCellLooksMoveWithTheirRowsWhenSorted) {
  GridData g(1, 2);
  g.AddItem("b\t2");
  g.AddItem("a\t1");
  g.AddItem("c\t3");
  g.SetRowHeight(1, 240);
  g.SetCellForeColor(1, 1, 0x0000FF);
  g.SetCellBold(3, 0, true);
  // Row b moves from 1 to 2 and takes its height and colour along, while c stays in row 3 with its
  // bold. Row 1 now holds a, whose unset looks read as -1.
  g.Sort(0, GridSort::StringAscending);
  EXPECT_EQ(g.Text(1, 0), "a");
  EXPECT_EQ(g.Text(2, 0), "b");
  EXPECT_EQ(g.RowHeight(2), 240);
  EXPECT_EQ(g.CellForeColor(2, 1), 0x0000FF);
  EXPECT_EQ(g.RowHeight(1), -1);
  EXPECT_EQ(g.CellForeColor(1, 1), -1);
  EXPECT_TRUE(g.CellBold(3, 0));
  EXPECT_FALSE(g.CellBold(2, 0));
}

TEST(Grid, LooksOutsideTheGridAreDefaultsAndWritesThereAreIgnored) {
  GridData g(2, 2);
  g.SetCellBackColor(5, 0, 0x123456);
  g.SetRowHeight(-1, 100);
  EXPECT_EQ(g.CellBackColor(5, 0), -1);
  EXPECT_EQ(g.RowHeight(-1), -1);
  EXPECT_EQ(g.BackColorFixed, -1);
  g.SetCellBackColor(1, 1, 0x123456);
  // Widening keeps the colour already set, and the added columns start with the default of -1.
  g.SetCols(4);
  EXPECT_EQ(g.CellBackColor(1, 1), 0x123456);
  EXPECT_EQ(g.CellBackColor(1, 3), -1);
}

}  // namespace
}  // namespace gv

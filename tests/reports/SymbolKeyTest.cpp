// The symbol key's table, its duplicate test and sort, and the printout's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "reports/SymbolKey.h"

namespace gv {
namespace {

TEST(SymbolKey, ShipsEightyFourPairsAndShowsEightyAfterTheDuplicateTest) {
  ASSERT_EQ(SymbolKeyPairs().size(), 84u);
  // The trailing blank belongs to the stored text and must not be trimmed.
  EXPECT_STREQ(SymbolKeyPairs()[21].second, "Quarterback pressure rating (1-10). ") << "texts as stored";
  LoadSymbolKeyGrid();
  const GridData& grid = SymbolKey.Grid;
  ASSERT_EQ(grid.Rows(), 80);
  std::vector<std::string> abbreviations;
  for (int r = 0; r < grid.Rows(); ++r) abbreviations.push_back(grid.Text(r, 0));
  for (const char* dropped : {"l", "s", "d"})
    EXPECT_EQ(std::count(abbreviations.begin(), abbreviations.end(), dropped), 0) << dropped;
  EXPECT_EQ(std::count(abbreviations.begin(), abbreviations.end(), "A"), 1);
  // Strings compare by character code, so capitals come before small letters.
  EXPECT_TRUE(std::is_sorted(abbreviations.begin(), abbreviations.end())) << "texts sort by their characters";
  // A second load must not append to the filled grid.
  LoadSymbolKeyGrid();
  EXPECT_EQ(SymbolKey.Grid.Rows(), 80) << "filled once";
}

TEST(SymbolKey, PrintoutGroupsEntriesByFive) {
  LoadSymbolKeyGrid();
  const std::vector<std::string> lines = SymbolKeyReportLines();
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines[0], "Gridvane Key");
  EXPECT_EQ(lines[1], "");
  for (int group = 0; group < 16; ++group) EXPECT_EQ(lines[static_cast<std::size_t>(2 + 6 * group + 5)], "") << group;
  EXPECT_EQ(lines[2].substr(0, SymbolKey.Grid.Text(0, 0).size()), SymbolKey.Grid.Text(0, 0));
  // The abbreviation's column is 22 characters wide, so the description starts at offset 22.
  EXPECT_EQ(lines[2].substr(22), SymbolKey.Grid.Text(0, 1));
}

}  // namespace
}  // namespace gv

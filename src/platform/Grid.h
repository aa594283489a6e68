#pragma once
// The data of a grid of texts, kept apart from any window: reports, the league website and
// tests fill and read it without a display, and a grid window shows it. Rows and columns
// count from 0; the first FixedRows rows and FixedCols columns are headers.
#include <string>
#include <string_view>
#include <vector>

namespace gv {

enum class GridSort {
  GenericAscending,   // numbers by value when both cells are numbers, else texts
  GenericDescending,
  NumericAscending,   // cells by their numeric value
  NumericDescending,
  StringNoCaseAscending,
  StringNoCaseDescending,
  StringAscending,
  StringDescending,
};

class GridData {
 public:
  GridData(int rows = 2, int cols = 2);

  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  // Growing adds blank rows or columns; shrinking drops them from the end.
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows = 1;
  int FixedCols = 1;

  const std::string& Text(int row, int col) const;
  void SetText(int row, int col, std::string_view text);
  // Appends a row whose cells are the tab-separated parts of `line`.
  void AddItem(std::string_view line);
  void RemoveRow(int row);
  void Clear();  // every cell blank, the size kept

  // Widths in twips (a negative width: the default).
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);

  // Sorts the rows below the fixed rows by one column; rows that compare equal keep their order.
  void Sort(int col, GridSort how);

 private:
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> widths_;
  int cols_;
};

}  // namespace gv

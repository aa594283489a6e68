#pragma once
// The data of a grid of texts, kept apart from any window: reports, the league website and
// tests fill and read it without a display, and a grid window shows it. Rows and columns
// count from 0; the first FixedRows rows and FixedCols columns are headers.
#include <cstdint>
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

  int Rows() const { return static_cast<int>(rows_.size()); }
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

  // Heights in twips (a negative height: the default); 0 hides the row.
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);

  // Colours are stored as the league files store them (red in the low byte, then green, then
  // blue); -1 means the window's own colour. The fixed colours apply to every header cell, a
  // cell's own colours override them.
  int32_t BackColorFixed = -1;
  int32_t ForeColorFixed = -1;
  int32_t CellBackColor(int row, int col) const;
  int32_t CellForeColor(int row, int col) const;
  void SetCellBackColor(int row, int col, int32_t color);
  void SetCellForeColor(int row, int col, int32_t color);
  bool CellBold(int row, int col) const;
  void SetCellBold(int row, int col, bool bold);

  // The current cell, as the user or code last chose it.
  int Row = 0;
  int Col = 0;

  // Sorts the rows below the fixed rows by one column; rows that compare equal keep their order.
  // A row's height and its cells' colours move with it.
  void Sort(int col, GridSort how);

  // Every cell, size, colour and the current cell alike.
  bool operator==(const GridData&) const = default;

 private:
  struct CellLook {
    int32_t Back = -1;
    int32_t Fore = -1;
    bool Bold = false;
    bool operator==(const CellLook&) const = default;
  };
  struct GridRow {
    std::vector<std::string> Cells;
    std::vector<CellLook> Looks;  // empty until a cell of the row gets its own look
    int Height = -1;
    bool operator==(const GridRow&) const = default;
  };
  const CellLook* Look(int row, int col) const;
  CellLook* MutableLook(int row, int col);

  std::vector<GridRow> rows_;
  std::vector<int> widths_;
  int cols_;
};

}  // namespace gv

/*
 * Keeps a grid as rows of texts, each row carrying its height and, once a cell in it needs one,
 * its cell looks. Every row holds cols_ cells, its looks are either none or cols_ of them, and
 * widths_ has one entry a column, so one check of row and column covers the indexing that follows.
 * Reads outside the grid give a neutral answer (an empty text, -1, not bold) and writes there do
 * nothing.
 */
#include "platform/Grid.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {
// Text returns a reference, so its answer for a cell outside the grid must outlive the call.
const std::string kEmpty;

bool IsNumber(const std::string& s) {
  const std::string t = Trim(s);
  // strtod leaves its end mark on the closing zero of an empty text, which the test below would
  // take for a number.
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  // The number must use up the whole trimmed text: 12 counts, 12a stops at the a and does not.
  return end && *end == '\0';
}
}  // namespace

GridData::GridData(int rows, int cols) : cols_(std::max(cols, 0)) {
  SetRows(rows);
  widths_.assign(static_cast<std::size_t>(cols_), -1);
}

void GridData::SetRows(int rows) {
  rows = std::max(rows, 0);
  GridRow blank;
  blank.Cells.resize(static_cast<std::size_t>(cols_));
  rows_.resize(static_cast<std::size_t>(rows), blank);
}

void GridData::SetCols(int cols) {
  cols_ = std::max(cols, 0);
  for (auto& row : rows_) {
    row.Cells.resize(static_cast<std::size_t>(cols_));
    // A row without looks stays so; one that has them must keep one a column, as Look indexes them
    // by column.
    if (!row.Looks.empty()) row.Looks.resize(static_cast<std::size_t>(cols_));
  }
  widths_.resize(static_cast<std::size_t>(cols_), -1);
}

const std::string& GridData::Text(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return kEmpty;
  return rows_[static_cast<std::size_t>(row)].Cells[static_cast<std::size_t>(col)];
}

void GridData::SetText(int row, int col, std::string_view text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return;
  rows_[static_cast<std::size_t>(row)].Cells[static_cast<std::size_t>(col)] = std::string(text);
}

// With two columns, the parts a, b and c fill both cells and c is dropped; a alone leaves the
// second cell blank.
void GridData::AddItem(std::string_view line) {
  GridRow row;
  row.Cells.resize(static_cast<std::size_t>(cols_));
  std::size_t col = 0, start = 0;
  while (col < row.Cells.size()) {
    const std::size_t tab = line.find('\t', start);
    row.Cells[col++] = std::string(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  rows_.push_back(std::move(row));
}

void GridData::RemoveRow(int row) {
  if (row >= 0 && row < Rows()) rows_.erase(rows_.begin() + row);
}

// Header cells are blanked too; heights, widths and looks stay.
void GridData::Clear() {
  for (auto& row : rows_) {
    for (auto& cell : row.Cells) cell.clear();
  }
}

int GridData::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? widths_[static_cast<std::size_t>(col)] : -1;
}

void GridData::SetColWidth(int col, int twips) {
  if (col >= 0 && col < cols_) widths_[static_cast<std::size_t>(col)] = twips;
}

int GridData::RowHeight(int row) const {
  return row >= 0 && row < Rows() ? rows_[static_cast<std::size_t>(row)].Height : -1;
}

void GridData::SetRowHeight(int row, int twips) {
  if (row >= 0 && row < Rows()) rows_[static_cast<std::size_t>(row)].Height = twips;
}

// Null when the cell is outside the grid or no cell of its row has been given a look.
const GridData::CellLook* GridData::Look(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return nullptr;
  const GridRow& r = rows_[static_cast<std::size_t>(row)];
  return r.Looks.empty() ? nullptr : &r.Looks[static_cast<std::size_t>(col)];
}

GridData::CellLook* GridData::MutableLook(int row, int col) {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return nullptr;
  GridRow& r = rows_[static_cast<std::size_t>(row)];
  // The first look set in a row gives all its cells one; the others hold the defaults, so they
  // read as before.
  if (r.Looks.empty()) r.Looks.resize(static_cast<std::size_t>(cols_));
  return &r.Looks[static_cast<std::size_t>(col)];
}

int32_t GridData::CellBackColor(int row, int col) const {
  const CellLook* look = Look(row, col);
  return look ? look->Back : -1;
}

int32_t GridData::CellForeColor(int row, int col) const {
  const CellLook* look = Look(row, col);
  return look ? look->Fore : -1;
}

bool GridData::CellBold(int row, int col) const {
  const CellLook* look = Look(row, col);
  return look != nullptr && look->Bold;
}

void GridData::SetCellBackColor(int row, int col, int32_t color) {
  if (CellLook* look = MutableLook(row, col)) look->Back = color;
}

void GridData::SetCellForeColor(int row, int col, int32_t color) {
  if (CellLook* look = MutableLook(row, col)) look->Fore = color;
}

void GridData::SetCellBold(int row, int col, bool bold) {
  if (CellLook* look = MutableLook(row, col)) look->Bold = bold;
}

void GridData::Sort(int col, GridSort how) {
  // With no row below the headers there is nothing to sort, and the start iterator could lie past
  // the end.
  if (col < 0 || col >= cols_ || FixedRows >= Rows()) return;
  const auto c = static_cast<std::size_t>(col);
  auto less = [how, c](const GridRow& a, const GridRow& b) {
    const std::string& x = a.Cells[c];
    const std::string& y = b.Cells[c];
    switch (how) {
      case GridSort::GenericAscending:
      case GridSort::GenericDescending: {
        const bool asc = how == GridSort::GenericAscending;
        if (IsNumber(x) && IsNumber(y)) return asc ? Val(x) < Val(y) : Val(y) < Val(x);
        return asc ? x < y : y < x;
      }
      case GridSort::NumericAscending: return Val(x) < Val(y);
      // Descending swaps the two sides instead of negating, so equal rows are less neither way and
      // stable_sort keeps their order.
      case GridSort::NumericDescending: return Val(y) < Val(x);
      case GridSort::StringNoCaseAscending: return UCase(x) < UCase(y);
      case GridSort::StringNoCaseDescending: return UCase(y) < UCase(x);
      case GridSort::StringAscending: return x < y;
      case GridSort::StringDescending: return y < x;
    }
    return false;
  };
  std::stable_sort(rows_.begin() + FixedRows, rows_.end(), less);
}

}  // namespace gv

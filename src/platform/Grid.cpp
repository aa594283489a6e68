#include "platform/Grid.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {
const std::string kEmpty;

bool IsNumber(const std::string& s) {
  const std::string t = Trim(s);
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}
}  // namespace

GridData::GridData(int rows, int cols) : cols_(std::max(cols, 0)) {
  SetRows(rows);
  widths_.assign(static_cast<std::size_t>(cols_), -1);
}

void GridData::SetRows(int rows) {
  rows = std::max(rows, 0);
  cells_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols_)));
}

void GridData::SetCols(int cols) {
  cols_ = std::max(cols, 0);
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols_));
  widths_.resize(static_cast<std::size_t>(cols_), -1);
}

const std::string& GridData::Text(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return kEmpty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void GridData::SetText(int row, int col, std::string_view text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::string(text);
}

void GridData::AddItem(std::string_view line) {
  std::vector<std::string> row(static_cast<std::size_t>(cols_));
  std::size_t col = 0, start = 0;
  while (col < row.size()) {
    const std::size_t tab = line.find('\t', start);
    row[col++] = std::string(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  cells_.push_back(std::move(row));
}

void GridData::RemoveRow(int row) {
  if (row >= 0 && row < Rows()) cells_.erase(cells_.begin() + row);
}

void GridData::Clear() {
  for (auto& row : cells_) {
    for (auto& cell : row) cell.clear();
  }
}

int GridData::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? widths_[static_cast<std::size_t>(col)] : -1;
}

void GridData::SetColWidth(int col, int twips) {
  if (col >= 0 && col < cols_) widths_[static_cast<std::size_t>(col)] = twips;
}

void GridData::Sort(int col, GridSort how) {
  if (col < 0 || col >= cols_ || FixedRows >= Rows()) return;
  const auto c = static_cast<std::size_t>(col);
  auto less = [how, c](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::string& x = a[c];
    const std::string& y = b[c];
    switch (how) {
      case GridSort::GenericAscending:
      case GridSort::GenericDescending: {
        const bool asc = how == GridSort::GenericAscending;
        if (IsNumber(x) && IsNumber(y)) return asc ? Val(x) < Val(y) : Val(y) < Val(x);
        return asc ? x < y : y < x;
      }
      case GridSort::NumericAscending: return Val(x) < Val(y);
      case GridSort::NumericDescending: return Val(y) < Val(x);
      case GridSort::StringNoCaseAscending: return UCase(x) < UCase(y);
      case GridSort::StringNoCaseDescending: return UCase(y) < UCase(x);
      case GridSort::StringAscending: return x < y;
      case GridSort::StringDescending: return y < x;
    }
    return false;
  };
  std::stable_sort(cells_.begin() + FixedRows, cells_.end(), less);
}

}  // namespace gv

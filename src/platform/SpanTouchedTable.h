#pragma once
#include <algorithm>
#include <cstddef>

#include "platform/OneBased.h"

namespace gv {

// A table like TouchedIndexed (TouchedTable.h) for long rows of small cells (a year's figure, a
// few bytes), where a mark per entry would cost as much as the entry: it remembers one span, from the lowest to the
// highest index reached since it was last assigned, and every entry outside the span equals a
// value-initialized one. The same rules as TouchedIndexed keep that exact: the non-const
// operator[] widens the span to its index, the non-const begin()/end()/Fill() to the whole table,
// reading through a const table widens nothing; an assignment copies the span covering both
// sides' spans and then takes the other side's span; equality compares the same entries. A
// reference or pointer to an entry must not be kept past an assignment and written through.
template <class T, long First, long Last>
class SpanTouchedIndexed {
 public:
  using Table = Indexed<T, First, Last>;
  static constexpr long FirstIndex = First;
  static constexpr long LastIndex = Last;
  static constexpr std::size_t Count = Table::Count;

  SpanTouchedIndexed() = default;
  SpanTouchedIndexed(const SpanTouchedIndexed&) = default;
  SpanTouchedIndexed& operator=(const SpanTouchedIndexed& other) {
    if (this == &other) return *this;
    const long from = std::min(low_, other.low_);
    const long to = std::max(high_, other.high_);
    if (from <= to) std::copy(other.items_.begin() + (from - First), other.items_.begin() + (to - First + 1), items_.begin() + (from - First));
    low_ = other.low_;
    high_ = other.high_;
    return *this;
  }

  T& operator[](long i) {
    T& item = items_[i];  // a checked build stops here on an index outside the table
    if (Contains(i)) {
      low_ = std::min(low_, i);
      high_ = std::max(high_, i);
    }
    return item;
  }
  const T& operator[](long i) const { return items_[i]; }

  T* begin() {
    MarkAll();
    return items_.begin();
  }
  T* end() {
    MarkAll();
    return items_.end();
  }
  const T* begin() const { return items_.begin(); }
  const T* end() const { return items_.end(); }
  void Fill(const T& v) {
    MarkAll();
    items_.Fill(v);
  }
  static constexpr bool Contains(long i) { return Table::Contains(i); }

  // Gives every entry of the span its start value in place with `clear`, which must leave an
  // entry equal to a value-initialized one, and empties the span: the same as clearing every
  // entry, since those outside the span already hold their start value. Clearing in place lets
  // entries keep the storage of their texts.
  template <class Clear>
  void ClearSpan(Clear&& clear) {
    for (long i = low_; i <= high_; ++i) clear(items_[i]);
    low_ = Last + 1;
    high_ = First - 1;
  }

  // Whether the entry may differ from its start value (the tests check the span with it).
  bool Touched(long i) const { return i >= low_ && i <= high_; }

  bool operator==(const SpanTouchedIndexed& other) const {
    const long from = std::min(low_, other.low_);
    const long to = std::max(high_, other.high_);
    for (long i = from; i <= to; ++i)
      if (!(items_[i] == other.items_[i])) return false;
    return true;
  }

 private:
  void MarkAll() {
    low_ = First;
    high_ = Last;
  }

  Table items_;
  // An empty span: low_ past the last index and high_ before the first.
  long low_ = Last + 1;
  long high_ = First - 1;
};

}  // namespace gv

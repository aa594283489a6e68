#pragma once
// A table indexed like Indexed (OneBased.h) that remembers which of its entries may differ from
// their start value, so that assigning one table to another copies only those entries.
//
// The league's tables by team number hold every team there can be, a few megabytes each, while
// a game reads and writes the entries of a handful of teams. Returning them to their start
// value before each game by copying whole tables moved tens of megabytes to change a few
// hundred kilobytes.
//
// The rule that keeps the copy exact: an entry that is not marked equals a value-initialized
// one. Every way of reaching an entry that could change it marks it first: the non-const
// operator[] marks the entry it returns, and the non-const begin()/end()/Fill() mark every
// entry, since they hand out or write the whole table. Reading through a const table marks
// nothing. An assignment copies the entries marked on either side (an entry marked only here
// must get back the other side's start value) and then takes the other side's marks; equality
// compares the same entries. A reference or pointer to an entry must not be kept past an
// assignment to its table and written through afterwards: the assignment forgets the mark.
#include <cstddef>

#include "platform/OneBased.h"

namespace gv {

template <class T, long First, long Last>
class TouchedIndexed {
 public:
  using Table = Indexed<T, First, Last>;
  static constexpr long FirstIndex = First;
  static constexpr long LastIndex = Last;
  static constexpr std::size_t Count = Table::Count;

  TouchedIndexed() = default;
  TouchedIndexed(const TouchedIndexed&) = default;
  TouchedIndexed& operator=(const TouchedIndexed& other) {
    if (this == &other) return *this;
    for (long i = First; i <= Last; ++i) {
      if (touched_[i] || other.touched_[i]) items_[i] = other.items_[i];
    }
    touched_ = other.touched_;
    return *this;
  }

  T& operator[](long i) {
    touched_[i] = true;
    return items_[i];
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

  // Whether the entry may differ from its start value (the tests check the marking with it).
  bool Touched(long i) const { return touched_[i]; }

  bool operator==(const TouchedIndexed& other) const {
    for (long i = First; i <= Last; ++i) {
      if ((touched_[i] || other.touched_[i]) && !(items_[i] == other.items_[i])) return false;
    }
    return true;
  }

 private:
  void MarkAll() { touched_.Fill(true); }

  Table items_;
  Indexed<bool, First, Last> touched_;
};

template <class T, long N>
using TouchedOneBased = TouchedIndexed<T, 1, N>;

}  // namespace gv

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
//
// The marks are one byte per entry, so marking stays a single store, and they are kept in whole
// eight-byte words: an assignment or comparison passes over the unmarked entries of both sides
// eight at a time, which matters for the tables of every team, where a game marks a few.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
    for (std::size_t word = 0; word < MarkWords; ++word) {
      if ((MarkWord(word) | other.MarkWord(word)) == 0) continue;
      const std::size_t from = word * WordBytes;
      const std::size_t to = from + WordBytes < Count ? from + WordBytes : Count;
      for (std::size_t k = from; k < to; ++k) {
        if (marks_[k] | other.marks_[k]) items_.begin()[k] = other.items_.begin()[k];
      }
    }
    marks_ = other.marks_;
    return *this;
  }

  T& operator[](long i) {
    T& item = items_[i];  // a checked build stops here on an index outside the table
    marks_[static_cast<std::size_t>(i - First)] = 1;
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

  // Whether the entry may differ from its start value (the tests check the marking with it).
  bool Touched(long i) const { return Contains(i) && marks_[static_cast<std::size_t>(i - First)] != 0; }

  bool operator==(const TouchedIndexed& other) const {
    for (std::size_t word = 0; word < MarkWords; ++word) {
      if ((MarkWord(word) | other.MarkWord(word)) == 0) continue;
      const std::size_t from = word * WordBytes;
      const std::size_t to = from + WordBytes < Count ? from + WordBytes : Count;
      for (std::size_t k = from; k < to; ++k) {
        if ((marks_[k] | other.marks_[k]) && !(items_.begin()[k] == other.items_.begin()[k])) return false;
      }
    }
    return true;
  }

 private:
  static constexpr std::size_t WordBytes = sizeof(std::uint64_t);
  static constexpr std::size_t MarkWords = (Count + WordBytes - 1) / WordBytes;

  // The marks of eight entries at once; the bytes past the last entry are never marked.
  std::uint64_t MarkWord(std::size_t word) const {
    std::uint64_t bits;
    std::memcpy(&bits, marks_.data() + word * WordBytes, WordBytes);
    return bits;
  }
  void MarkAll() { std::memset(marks_.data(), 1, Count); }

  Table items_;
  alignas(std::uint64_t) std::array<std::uint8_t, MarkWords * WordBytes> marks_{};
};

template <class T, long N>
using TouchedOneBased = TouchedIndexed<T, 1, N>;

}  // namespace gv

#pragma once
// Tables indexed the way the league files count: from a first index (usually 1) to a last,
// so no index is ever shifted by hand. Checked builds abort on an index outside the range.
#include <array>
#include <cstddef>

namespace gv {

[[noreturn]] void IndexOutOfRange(long index, long first, long last);

template <class T, long First, long Last>
class Indexed {
 public:
  static_assert(Last >= First);
  static constexpr long FirstIndex = First;
  static constexpr long LastIndex = Last;
  static constexpr std::size_t Count = static_cast<std::size_t>(Last - First + 1);

  T& operator[](long i) { return items_[Offset(i)]; }
  const T& operator[](long i) const { return items_[Offset(i)]; }

  T* begin() { return items_.data(); }
  T* end() { return items_.data() + Count; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + Count; }
  void Fill(const T& v) { items_.fill(v); }
  static constexpr bool Contains(long i) { return i >= First && i <= Last; }

  bool operator==(const Indexed&) const = default;

 private:
  static std::size_t Offset(long i) {
#if defined(GRIDVANE_CHECKED)
    if (i < First || i > Last) IndexOutOfRange(i, First, Last);
#endif
    return static_cast<std::size_t>(i - First);
  }
  std::array<T, Count> items_{};
};

template <class T, long N>
using OneBased = Indexed<T, 1, N>;

}  // namespace gv

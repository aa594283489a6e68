#pragma once
// A short code of the game in progress (a "Y"/"N" flag, the play box's state, a call code),
// kept in place instead of on the heap. The sequencer and the play routines compare these on
// every snap, so equality is a compare of three words, and a comparison with a literal is a
// length check and a compare of a few bytes the compiler sees. The code reads and assigns like
// the text it stands for: it is turned into a std::string only where text is stored or shown.
//
// The text is at most Capacity characters; a longer text is refused with std::length_error
// rather than cut, because a cut code would silently steer the game another way.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gv {

class GameCode {
 public:
  static constexpr std::size_t Capacity = 22;
  static constexpr std::size_t npos = std::string_view::npos;

  GameCode() noexcept = default;
  // Always inlined, as the comparison below: a literal's length is then known, and the
  // assignment is a few stores instead of a call, a strlen and a copy of unknown length.
  [[gnu::always_inline]] GameCode(const char* s) { Assign(std::string_view(s)); }
  GameCode(std::string_view s) { Assign(s); }
  GameCode(const std::string& s) { Assign(std::string_view(s)); }

  [[gnu::always_inline]] GameCode& operator=(const char* s) { return Assign(std::string_view(s)); }
  GameCode& operator=(std::string_view s) { return Assign(s); }
  GameCode& operator=(const std::string& s) { return Assign(std::string_view(s)); }
  GameCode& operator=(char c) { return Assign(std::string_view(&c, 1)); }

  std::size_t size() const noexcept { return size_; }
  std::size_t length() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const char* data() const noexcept { return text_; }
  const char* c_str() const noexcept { return text_; }  // the padding keeps it terminated
  const char* begin() const noexcept { return text_; }
  const char* end() const noexcept { return text_ + size_; }
  char operator[](std::size_t i) const noexcept { return text_[i]; }
  char front() const noexcept { return text_[0]; }
  char back() const noexcept { return text_[size_ - 1]; }
  void clear() noexcept { std::memset(text_, 0, sizeof text_), size_ = 0; }

  std::string_view view() const noexcept { return {text_, size_}; }
  std::string str() const { return std::string(text_, size_); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return str(); }

  std::string substr(std::size_t pos = 0, std::size_t n = npos) const {
    return std::string(view().substr(pos, n));
  }
  std::size_t find(std::string_view s, std::size_t pos = 0) const noexcept { return view().find(s, pos); }
  std::size_t find(char c, std::size_t pos = 0) const noexcept { return view().find(c, pos); }
  std::size_t rfind(std::string_view s, std::size_t pos = npos) const noexcept { return view().rfind(s, pos); }
  std::size_t rfind(char c, std::size_t pos = npos) const noexcept { return view().rfind(c, pos); }
  bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
  bool starts_with(char c) const noexcept { return view().starts_with(c); }
  bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
  int compare(std::string_view s) const noexcept { return view().compare(s); }

  // Every byte past the text is zero, so two codes are equal exactly when their bytes are.
  friend bool operator==(const GameCode& a, const GameCode& b) noexcept {
    return std::memcmp(&a, &b, sizeof(GameCode)) == 0;
  }
  friend bool operator==(const GameCode& a, std::string_view b) noexcept {
    return a.size_ == b.size() && std::memcmp(a.text_, b.data(), b.size()) == 0;
  }
  // Always inlined: most right-hand sides are literals, whose length the compiler then knows,
  // so the compare is a length check and a few bytes instead of a call and a strlen.
  [[gnu::always_inline]] friend inline bool operator==(const GameCode& a, const char* b) noexcept {
    return a == std::string_view(b);
  }
  friend bool operator==(const GameCode& a, const std::string& b) noexcept { return a == std::string_view(b); }
  friend auto operator<=>(const GameCode& a, const GameCode& b) noexcept { return a.view() <=> b.view(); }

  friend std::string operator+(const GameCode& a, std::string_view b) { return a.str().append(b); }
  friend std::string operator+(const GameCode& a, const char* b) { return a.str().append(b); }
  friend std::string operator+(const GameCode& a, const std::string& b) { return a.str().append(b); }
  friend std::string operator+(const GameCode& a, char b) { return a.str() += b; }
  friend std::string operator+(const GameCode& a, const GameCode& b) { return a.str().append(b.view()); }
  friend std::string operator+(std::string_view a, const GameCode& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const char* a, const GameCode& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const std::string& a, const GameCode& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(std::string&& a, const GameCode& b) { return std::move(a.append(b.view())); }
  friend std::string operator+(char a, const GameCode& b) { return std::string(1, a).append(b.view()); }
  friend std::string& operator+=(std::string& a, const GameCode& b) { return a.append(b.view()); }
  friend std::ostream& operator<<(std::ostream& os, const GameCode& c) { return os << c.view(); }

 private:
  [[gnu::always_inline]] GameCode& Assign(std::string_view s) {
    if (s.size() > Capacity) [[unlikely]] RefuseLength(s);
    // The text may be this code's own (a code assigned a view of itself): it is put together
    // padded in a buffer of its own first, then copied in whole (a fixed size: a few stores).
    char padded[Capacity + 1] = {};
    std::memcpy(padded, s.data(), s.size());
    std::memcpy(text_, padded, sizeof text_);
    size_ = static_cast<uint8_t>(s.size());
    return *this;
  }
  [[noreturn, gnu::noinline, gnu::cold]] static void RefuseLength(std::string_view s) {
    throw std::length_error("game code longer than its room: " + std::string(s));
  }

  char text_[Capacity + 1] = {};
  uint8_t size_ = 0;
};

static_assert(sizeof(GameCode) == 24);

}  // namespace gv

#pragma once
// Texts as the league files hold them: one byte a character (Windows-1252), positions
// counted from 1, cuts that clamp instead of failing.
#include <cstdint>
#include <string>
#include <initializer_list>
#include <string_view>

namespace gv {

// Sets `text` to `with`, in the text's own storage: the same characters as text.assign(with).
// A `with` that views no part of `text` (nearly every text copied in) is
// appended to the emptied text, which spares assign's general handling of a source that
// overlaps what it replaces; one that does is left to assign.
inline void CopyInto(std::string& text, std::string_view with) {
  const auto at = reinterpret_cast<std::uintptr_t>(with.data());
  const auto own = reinterpret_cast<std::uintptr_t>(text.data());
  if (at - own <= text.capacity()) [[unlikely]] {
    text.assign(with);
    return;
  }
  text.clear();
  text.append(with.data(), with.size());
}

std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// From 1-based `start`, `length` characters (to the end when length < 0).
std::string Mid(std::string_view s, long start, long length = -1);
// 1-based position of `what` in `s` from `start`, 0 when absent (case-sensitive).
long InStr(std::string_view s, std::string_view what, long start = 1);
long InStrNoCase(std::string_view s, std::string_view what, long start = 1);

// Blanks at both ends, as a view into s. Inline plain scans from each end: the texts trimmed
// are short, trimmed tens of thousands of times a game, and a call cost more than the scan.
inline std::string_view TrimView(std::string_view s) {
  const char* first = s.data();
  const char* last = first + s.size();
  while (first != last && *first == ' ') ++first;
  while (last != first && last[-1] == ' ') --last;
  return {first, static_cast<std::size_t>(last - first)};
}
inline std::string Trim(std::string_view s) { return std::string(TrimView(s)); }  // the same, copied
// Trailing blanks off, as a view into s (a stored text only compared needs no copy).
inline std::string_view RTrimView(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);  // ASCII and Windows-1252 letters
std::string LCase(std::string_view s);
bool EqualNoCase(std::string_view a, std::string_view b);
bool EndsWith(std::string_view s, std::string_view tail);
bool EndsWithNoCase(std::string_view s, std::string_view tail);
bool StartsWithNoCase(std::string_view s, std::string_view head);
// True when s is exactly one of the options (a call, a position code, a state name).
bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> options);
bool IsOneOf(std::string_view s, std::initializer_list<const char*> options);

// Exactly `width` characters: cut, or padded with blanks on the right.
std::string PadField(std::string_view s, long width);
std::string Space(long n);
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
// The text without what no file name may hold: '/', '\\', ':' and control characters.
std::string WithoutPathCharacters(std::string_view text);

// Conversions at the edge where a window shows or takes a text.
std::string Cp1252ToUtf8(std::string_view s);
std::string Utf8ToCp1252(std::string_view s);  // characters outside the code page become '?'

}  // namespace gv

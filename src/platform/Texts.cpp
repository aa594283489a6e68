/*
 * Cuts, searches, folds, pads and converts single-byte texts; the input views are left as they are
 * and each result is a new string, a number or a truth value. Mid and InStr turn the caller's
 * 1-based start into a 0-based offset before they touch the text. The comparisons without case all
 * rest on the byte mapping in Upper. Both code page conversions read the kHigh table, so a change
 * to it moves both directions together.
 */
#include "platform/Texts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gv {

std::string Left(std::string_view s, long n) {
  // Cast to an unsigned size, a negative count would become huge and return the whole text. A
  // count past the end needs no test, as substr clamps it.
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n) {
  if (n <= 0) return {};
  // Clamped before the subtraction below, which would otherwise wrap: Right("abcd", 6) takes k = 4
  // and returns the whole text.
  const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n), s.size());
  return std::string(s.substr(s.size() - k));
}

std::string Mid(std::string_view s, long start, long length) {
  // A start below 1 moves to 1 without shortening `length`: Mid("abcdef", -1, 2) gives "ab".
  // Mid("abcdef", 5, 9) runs out of text and gives "ef".
  if (start < 1) start = 1;
  const std::size_t from = static_cast<std::size_t>(start - 1);
  if (from >= s.size()) return {};
  if (length < 0) return std::string(s.substr(from));
  return std::string(s.substr(from, static_cast<std::size_t>(length)));
}

long InStr(std::string_view s, std::string_view what, long start) {
  if (start < 1) start = 1;
  // A start one past the end is still searched, so an empty `what` is found there: InStr("abc",
  // "", 4) answers 4, while a start of 5 answers 0.
  if (static_cast<std::size_t>(start - 1) > s.size()) return 0;
  const std::size_t p = s.find(what, static_cast<std::size_t>(start - 1));
  return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

long InStrNoCase(std::string_view s, std::string_view what, long start) {
  // Folding swaps byte for byte and keeps the length, so a position found in the folded copies
  // holds in `s` too.
  return InStr(UCase(s), UCase(what), start);
}

std::string LTrim(std::string_view s) {
  std::size_t p = 0;
  while (p < s.size() && s[p] == ' ') ++p;
  return std::string(s.substr(p));
}

std::string RTrim(std::string_view s) { return std::string(RTrimView(s)); }

namespace {
// Works on unsigned values, since an accented letter held in a signed char is negative and would
// miss the ranges above 0x7F. 0xE9 becomes 0xC9 and 0x9A becomes 0x8A; 0xDF has no capital in the
// code page and stays.
unsigned char Upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Windows-1252 accented lower-case letters, except the division sign and y-diaeresis.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
  if (c == 0xFF) return 0x9F;
  return c;
}
// Undoes Upper pair by pair, so the ranges and exceptions of the two must change together. 0xD7,
// the multiplication sign, sits among the capitals and is left alone.
unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}
}  // namespace

std::string UCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
  return r;
}

std::string LCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  return r;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(static_cast<unsigned char>(a[i])) != Upper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  // The size test must come first: with a longer tail the subtraction would wrap and substr would
  // throw. An empty tail matches any text.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool EndsWithNoCase(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && EqualNoCase(s.substr(s.size() - tail.size()), tail);
}

bool StartsWithNoCase(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && EqualNoCase(s.substr(0, head.size()), head);
}

std::string PadField(std::string_view s, long width) {
  if (width <= 0) return {};
  std::string r(s.substr(0, static_cast<std::size_t>(width)));
  r.resize(static_cast<std::size_t>(width), ' ');
  return r;
}

std::string Space(long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position without moving `i` on, and the loop would
  // never end.
  if (from.empty()) return std::string(s);
  std::string r;
  std::size_t i = 0;
  while (true) {
    const std::size_t p = s.find(from, i);
    if (p == std::string_view::npos) break;
    r.append(s.substr(i, p - i));
    r.append(to);
    // The search resumes in `s` behind the match, so inserted text is never searched again and
    // matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    i = p + from.size();
  }
  r.append(s.substr(i));
  return r;
}

namespace {
// Code points of Windows-1252 bytes 0x80..0x9F (0 where the byte is unassigned).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, enough for code points up to 0xFFFF, which covers single bytes and
// the kHigh table. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80 && c <= 0x9F) {
      const char32_t cp = kHigh[c - 0x80];
      AppendUtf8(out, cp ? cp : c);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    std::size_t len;
    // The high bits of the lead byte choose the length. A sequence cut off by the end of the text
    // falls through to the last branch, which yields '?' and moves on one byte. Four-byte
    // characters get 0x110000, a value beyond Unicode that matches nothing below, so each becomes
    // a single '?'.
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c >> 5) == 6 && i + 1 < s.size()) { cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F); len = 2; }
    else if ((c >> 4) == 14 && i + 2 < s.size()) {
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F); len = 3;
    } else if ((c >> 3) == 30 && i + 3 < s.size()) { cp = 0x110000; len = 4; }
    else { cp = '?'; len = 1; }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
    // The five bytes Windows-1252 leaves unassigned travel as the control characters of the
    // same number, so they come back as the bytes they were.
    if (cp >= 0x80 && cp <= 0x9F && kHigh[cp - 0x80] == 0) { out += static_cast<char>(cp); continue; }
    char mapped = '?';
    // The reverse lookup in kHigh: 0x20AC is found at k = 0 and gives byte 0x80. A code point not
    // in the table keeps the '?'.
    for (std::size_t k = 0; k < kHigh.size(); ++k) {
      if (kHigh[k] == cp && cp != 0) { mapped = static_cast<char>(0x80 + k); break; }
    }
    out += mapped;
  }
  return out;
}

std::string WithoutPathCharacters(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Tested as unsigned, so that accented letters do not count as below 32 where char is signed.
    // The result can be empty.
    if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) continue;
    out += c;
  }
  return out;
}

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> options) {
  // Options of the same length as the code mostly differ from it at the first character, so
  // that one is checked before the rest of the bytes are compared.
  const std::size_t n = s.size();
  for (std::string_view o : options) {
    if (o.size() != n) continue;
    if (n == 0) return true;
    if (o[0] == s[0] && std::char_traits<char>::compare(o.data() + 1, s.data() + 1, n - 1) == 0) return true;
  }
  return false;
}

bool IsOneOf(std::string_view s, std::initializer_list<const char*> options) {
  // Compared up to the first differing character, without measuring each option first: the
  // engine asks this of its codes many times a play, and most options differ from the code at
  // their first character, so that one is checked before the walk.
  if (s.empty()) {
    for (const char* o : options)
      if (o[0] == '\0') return true;
    return false;
  }
  const char head = s[0];
  if (head == '\0') return false;  // no option holds a zero byte
  for (const char* o : options) {
    if (o[0] != head) continue;
    std::size_t i = 1;
    while (i < s.size() && o[i] != '\0' && o[i] == s[i]) ++i;
    // A match needs both texts to end together; an option that merely begins with `s`, or is a
    // beginning of it, fails here.
    if (i == s.size() && o[i] == '\0') return true;
  }
  return false;
}

}  // namespace gv

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace gv {

long long SaturatedWholeOutside(double whole) {
  if (std::isnan(whole)) return 0;
  return whole > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

double RoundEvenTo(double x, int digits) {
  const double scale = std::pow(10.0, digits);
  const double scaled = x * scale;
  const double lower = std::floor(scaled);
  const double frac = scaled - lower;
  // A value that is a half in decimal but not quite in binary still counts as a tie.
  const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
  double r;
  if (std::fabs(frac - 0.5) <= tolerance) {
    r = (std::fmod(lower, 2.0) == 0.0) ? lower : lower + 1.0;
  } else {
    r = std::nearbyint(scaled);
  }
  return r / scale;
}

namespace {
template <class T>
T ClampRound(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}
}  // namespace

int16_t ToInt16(double x) { return ClampRound<int16_t>(x); }
int32_t ToInt32(double x) { return ClampRound<int32_t>(x); }
uint8_t ToByte(double x) { return ClampRound<uint8_t>(x); }

std::string Str(long long n) {
  // Digits from the end, then the sign or the blank: one text built instead of two joined.
  char buffer[24];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  unsigned long long magnitude = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  *--p = n < 0 ? '-' : ' ';
  return std::string(p, end);
}

namespace {
std::string StrWithDigits(double x, int significant) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", significant, x);
  std::string s = buf;
  // A leading zero before the decimal point is not printed: " .5", "-.5".
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  if (s == "-0") s = "0";
  return (x < 0 && s[0] == '-') ? s : " " + s;
}
}  // namespace

std::string Str(double x) { return StrWithDigits(x, 15); }
std::string StrSingle(float x) { return StrWithDigits(static_cast<double>(x), 7); }

namespace {

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The common text, a whole number of at most 15 digits with blanks and a sign around it,
// read without building the number's text: such a number is exact in a double, so it equals
// what strtod makes of its digits, and "-0" keeps its sign as strtod gives it. False when the
// text needs the general reading (no digits, a fraction, an exponent, "&H", more digits).
bool ValWholeNumber(std::string_view text, double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsValBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long whole = 0;
  int digits = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsValBlank(c)) continue;
    if (c < '0' || c > '9') break;
    if (++digits > 15) return false;
    whole = whole * 10 + (c - '0');
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == '.' || text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D'))
    return false;
  value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  return true;
}

}  // namespace

double Val(std::string_view text) {
  if (double whole; ValWholeNumber(text, whole)) return whole;
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    long long v = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
      const char c = s[i];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else break;
      if (d >= base) break;
      // A hexadecimal or octal constant holds at most 32 bits; longer ones stay at the top.
      v = std::min<long long>(v * base + d, 0xFFFFFFFFLL);
    }
    return static_cast<double>(v);
  }
  std::size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
  if (i < s.size() && s[i] == '.') {
    num += s[i++];
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    bool expDigits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') { exp += s[j++]; expDigits = true; }
    if (expDigits) num += exp;
  }
  return std::strtod(num.c_str(), nullptr);
}

namespace {

bool IsDigitPlace(char c) { return c == '0' || c == '#'; }

std::string FormatSection(double x, std::string_view pattern) {
  std::string pat(pattern);
  if (pat.find('%') != std::string::npos) x *= 100.0;
  const std::size_t point = pat.find('.');
  const std::string intPat = pat.substr(0, point);
  const std::string fracPat = point == std::string::npos ? "" : pat.substr(point + 1);

  int decimals = 0;
  for (char c : fracPat) decimals += IsDigitPlace(c) ? 1 : 0;
  bool thousands = false;
  {
    // A comma counts as grouping when a digit place stands on each side of it.
    bool seenPlace = false;
    for (std::size_t i = 0; i < intPat.size(); ++i) {
      if (IsDigitPlace(intPat[i])) seenPlace = true;
      if (intPat[i] == ',' && seenPlace && intPat.find_first_of("0#", i) != std::string::npos) thousands = true;
    }
  }

  // Round half away from zero at the last place shown; a decimal half that binary
  // holds a hair below still rounds up. The hair stays a small share of one place, so a
  // value of many digits (500000.9988 at seven places) does not gain a unit.
  const double scaled = std::fabs(x) * std::pow(10.0, decimals);
  const double rounded = std::floor(scaled + 0.5 + std::min(scaled * 1e-12, 1e-3));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", rounded);
  std::string digits = buf;
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string intDigits = digits.substr(0, digits.size() - decimals);
  std::string fracDigits = digits.substr(digits.size() - decimals);
  // Leading zeros of the whole part are shown only by '0' places.
  std::size_t nz = intDigits.find_first_not_of('0');
  intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);

  // Whole part: fill the places from the right; extra digits go in front of the leftmost place.
  std::string intOut;
  {
    std::vector<char> places;
    for (char c : intPat) if (IsDigitPlace(c)) places.push_back(c);
    int minDigits = 0;
    bool zeroSeen = false;
    for (std::size_t k = 0; k < places.size(); ++k) {
      if (places[k] == '0') zeroSeen = true;
      if (zeroSeen) ++minDigits;
    }
    std::string shown = intDigits;
    if (static_cast<int>(shown.size()) < minDigits) shown.insert(0, minDigits - shown.size(), '0');
    if (thousands) {
      std::string grouped;
      int count = 0;
      for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (count > 0 && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), *it);
        ++count;
      }
      shown = grouped;
    }
    // Literal characters keep their place relative to the digits.
    std::string prefix, suffix;
    const std::size_t firstPlace = intPat.find_first_of("0#");
    const std::size_t lastPlace = intPat.find_last_of("0#");
    if (firstPlace == std::string::npos) {
      prefix = intPat;
    } else {
      for (std::size_t i = 0; i < firstPlace; ++i) prefix += intPat[i];
      for (std::size_t i = lastPlace + 1; i < intPat.size(); ++i) suffix += intPat[i];
      for (std::size_t i = firstPlace; i <= lastPlace; ++i) {
        const char c = intPat[i];
        if (!IsDigitPlace(c) && c != ',') suffix.insert(0, 1, c);  // rare: literal between places
      }
    }
    intOut = prefix + shown + suffix;
  }

  std::string out = intOut;
  if (point != std::string::npos) {
    // Trailing '#' places drop zero digits.
    std::vector<char> places;
    for (char c : fracPat) if (IsDigitPlace(c)) places.push_back(c);
    std::string frac = fracDigits;
    for (int k = static_cast<int>(places.size()) - 1; k >= 0; --k) {
      if (places[k] == '#' && !frac.empty() && frac.back() == '0') frac.pop_back();
      else break;
    }
    std::string fracOut;
    std::size_t d = 0;
    for (char c : fracPat) {
      if (IsDigitPlace(c)) {
        if (d < frac.size()) fracOut += frac[d];
        ++d;
      } else {
        fracOut += c;
      }
    }
    out += "." + fracOut;
  }
  return out;
}

// Powers of ten for the decimals a short pattern shows (each exact, as std::pow gives them).
constexpr double kTenTo[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};

// The common patterns of the engine's figures ("##.0", "#0.0", "###0", "#0.#"): digit places,
// then at most a point and digit places. Written straight from the rounded digits, as the
// general path writes them, into `out`; the length written is returned, -1 for any other
// pattern or a value it leaves to the general path.
// The engine formats a few figures for every pass it weighs, so no library formatting runs
// here and the text is made in one piece.
constexpr std::size_t PlainTextCapacity = 48;
constexpr std::size_t LongestPlainWholePart = 24;

int FormatPlainPattern(double x, std::string_view pattern, char (&out)[PlainTextCapacity]) {
  std::size_t point = std::string_view::npos;
  std::size_t zeroPlace = std::string_view::npos;  // the first '0' of the whole part
  int decimals = 0;
  int trailingHashes = 0;  // '#' places at the end of the fraction, which drop zero digits
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '.' && point == std::string_view::npos) {
      point = i;
    } else if (!IsDigitPlace(c)) {
      return -1;
    } else if (point == std::string_view::npos) {
      if (c == '0' && zeroPlace == std::string_view::npos) zeroPlace = i;
    } else {
      ++decimals;
      trailingHashes = c == '#' ? trailingHashes + 1 : 0;
    }
  }
  const std::size_t intPlaces = point == std::string_view::npos ? pattern.size() : point;
  if (intPlaces == 0 || intPlaces > LongestPlainWholePart) return -1;
  if (!std::isfinite(x) || decimals > 6) return -1;
  const double scaled = std::fabs(x) * kTenTo[decimals];
  // The same hair as the general path, capped at a thousandth of a place, so a value whose
  // last place holds more than a thousand million units does not gain one.
  const double rounded = std::floor(scaled + 0.5 + std::min(scaled * 1e-12, 1e-3));
  if (!(rounded < 1e15)) return -1;
  // The digits of the rounded value, most significant first, with zeros in front up to one
  // more than the decimals, so the whole part holds at least one digit.
  char buffer[24];
  char* const bufferEnd = buffer + sizeof buffer;
  char* digits = bufferEnd;
  auto value = static_cast<unsigned long long>(rounded);
  do {
    *--digits = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (bufferEnd - digits <= decimals) *--digits = '0';
  const char* const fractionStart = bufferEnd - decimals;
  // Whole part: its digits without leading zeros, padded to the places from the first '0'.
  while (digits != fractionStart && *digits == '0') ++digits;
  const int shown = static_cast<int>(fractionStart - digits);
  const int minDigits = zeroPlace == std::string_view::npos ? 0 : static_cast<int>(intPlaces - zeroPlace);
  // At most a sign, 24 whole places (or 15 digits), a point and 6 decimals: within the capacity.
  char* at = out;
  // Only a value that rounds to zero shows no digit other than 0, and then takes no sign.
  if (x < 0 && rounded != 0) *at++ = '-';
  for (int k = shown; k < minDigits; ++k) *at++ = '0';
  // A few characters each: copied one by one rather than through a library call.
  for (const char* d = digits; d != fractionStart; ++d) *at++ = *d;
  if (point != std::string_view::npos) {
    // Trailing '#' places drop zero digits.
    const char* fractionEnd = bufferEnd;
    for (int k = 0; k < trailingHashes && fractionEnd != fractionStart && fractionEnd[-1] == '0'; ++k) --fractionEnd;
    *at++ = '.';
    for (const char* d = fractionStart; d != fractionEnd; ++d) *at++ = *d;
  }
  return static_cast<int>(at - out);
}

}  // namespace

std::string Format(double x, std::string_view pattern) {
  // A pattern with sections (';') is never a plain one.
  char plain[PlainTextCapacity];
  if (const int size = FormatPlainPattern(x, pattern, plain); size >= 0) return std::string(plain, static_cast<std::size_t>(size));
  std::vector<std::string> sections;
  {
    std::string cur;
    for (char c : pattern) {
      if (c == ';') { sections.push_back(cur); cur.clear(); } else cur += c;
    }
    sections.push_back(cur);
  }
  if (x < 0 && sections.size() >= 2) return FormatSection(-x, sections[1]);
  if (x == 0 && sections.size() >= 3) return FormatSection(0, sections[2]);
  std::string body = FormatSection(x, sections[0]);
  if (x < 0 && body.find_first_of("123456789") != std::string::npos) return "-" + body;
  return body;
}

std::string RightJustify(std::string_view text, int width) {
  if (static_cast<int>(text.size()) >= width) return std::string(text);
  std::string out(static_cast<std::size_t>(width), ' ');
  text.copy(out.data() + (static_cast<std::size_t>(width) - text.size()), text.size());
  return out;
}

}  // namespace gv

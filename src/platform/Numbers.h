#pragma once
// The whole-number and number-text rules every part of the program shares, so a
// rounding or a format is the same wherever a figure is computed or shown.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace gv {

// A whole real outside the 64-bit range (or NaN) as the nearest end of the range (NaN gives 0).
long long SaturatedWholeOutside(double whole);
// A whole real as a 64-bit number. Inline: the game rounds some forty thousand figures a
// game, nearly all well inside the range, and the call cost more than the conversion.
inline long long SaturatedWhole(double whole) {
  // 2^63 is the first double past the range; every double from -2^63 below it converts exactly.
  constexpr double kLimit = 9223372036854775808.0;
  if (whole >= -kLimit && whole < kLimit) [[likely]] return static_cast<long long>(whole);
  return SaturatedWholeOutside(whole);
}

// Below 2^52 in size every double converts toward zero exactly, so Int and Fix need no call
// to the library's floor or trunc (a call each on the base x86-64 the program is built for,
// and the game takes some forty thousand of them).
inline constexpr double kWholeByConversion = 4503599627370496.0;
// Largest whole number not above x (toward minus infinity).
inline long long Int(double x) {
  if (x > -kWholeByConversion && x < kWholeByConversion) [[likely]] {
    const long long toward_zero = static_cast<long long>(x);
    // A negative fraction was raised by the conversion: one step down.
    return toward_zero - (static_cast<double>(toward_zero) > x ? 1 : 0);
  }
  return SaturatedWhole(std::floor(x));
}
// Whole part, truncated toward zero.
inline long long Fix(double x) {
  if (x > -kWholeByConversion && x < kWholeByConversion) [[likely]]
    return static_cast<long long>(x);
  return SaturatedWhole(std::trunc(x));
}
// Nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long long RoundEven(double x) { return SaturatedWhole(std::nearbyint(x)); }
// Rounded to `digits` decimals, a half to the even neighbour at that digit.
double RoundEvenTo(double x, int digits);

// Stores into narrower fields: a real is rounded half-to-even first; a value outside the
// field's range is clamped to its nearest end (the program never wraps a count around).
int16_t ToInt16(double x);
int32_t ToInt32(double x);
uint8_t ToByte(double x);
// A whole number clamped to a field's range: inline, as the season fold and the box counters
// store thousands of them a game.
template <class T>
constexpr T ClampToField(long long x) {
  return static_cast<T>(std::clamp<long long>(x, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
inline int16_t ToInt16(long long x) { return ClampToField<int16_t>(x); }
inline uint8_t ToByte(long long x) { return ClampToField<uint8_t>(x); }

// Number text with a leading blank for a value that is not negative: Str(5) is " 5",
// Str(-5) is "-5", Str(0.5) is " .5", Str(2.25) is " 2.25".
std::string Str(long long n);
std::string Str(double x);
// Single-precision values print with the 7 significant digits they hold.
std::string StrSingle(float x);

// The leading number of a text: blanks are skipped anywhere, a sign, digits, one decimal
// point and an exponent are taken, the rest is ignored; no number gives 0. "&H" reads hex.
double Val(std::string_view text);

// Number patterns of the reports and windows: '0' always shows a digit, '#' only a
// significant one, '.' the decimal point, ',' between digit places groups thousands;
// other characters are copied. Rounds half away from zero at the last place shown.
// Format(0.4, "#0.0") = "0.4", Format(0.4, "##.0") = ".4", Format(0, "##") = "",
// Format(3, "#0.#") = "3.". A pattern with ';' gives the text for negatives after it.
std::string Format(double x, std::string_view pattern);

// A number right-justified in a field of `width` (longer texts are kept whole).
std::string RightJustify(std::string_view text, int width);

}  // namespace gv

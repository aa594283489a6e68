// The number rules and number texts: whole-number rounding of any double (NaN, infinities
// and values past 64 bits included), Val of any text, Format of any value under any pattern,
// Str and its reading back.
#include "FuzzSupport.h"

#include <cmath>
#include <cstring>

#include "platform/Numbers.h"

namespace {

// Doubles whose whole part a 64-bit number holds with room to spare.
bool Moderate(double x) { return std::isfinite(x) && std::fabs(x) < 4e18; }

void CheckWholeNumbers(double x) {
  using namespace gv;
  const long long i = Int(x);
  const long long f = Fix(x);
  const long long r = RoundEven(x);
  ToInt16(x);
  ToInt32(x);
  ToByte(x);
  RoundEvenTo(x, 2);
  if (!Moderate(x)) return;
  const double id = static_cast<double>(i);
  // From 2^52 on every double is whole, and id + 1 would round back to id.
  if (std::fabs(x) >= 4503599627370496.0) {
    GV_FUZZ_CHECK(id == x && static_cast<double>(f) == x && static_cast<double>(r) == x,
                  "a whole " + std::to_string(x) + " rounded to " + std::to_string(i));
  }
  GV_FUZZ_CHECK(id <= x && (std::fabs(x) >= 4503599627370496.0 || x < id + 1),
                "Int(" + std::to_string(x) + ") = " + std::to_string(i));
  GV_FUZZ_CHECK(std::fabs(static_cast<double>(f)) <= std::fabs(x), "Fix(" + std::to_string(x) + ") = " + std::to_string(f));
  GV_FUZZ_CHECK(std::fabs(static_cast<double>(r) - x) <= 0.5, "RoundEven(" + std::to_string(x) + ") = " + std::to_string(r));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  double raw = 0;
  long long whole = 0;
  if (size >= sizeof raw) {
    std::memcpy(&raw, data, sizeof raw);
    std::memcpy(&whole, data, sizeof whole);
  }
  const std::string text(reinterpret_cast<const char*>(data), size);

  CheckWholeNumbers(raw);
  const double value = Val(text);
  CheckWholeNumbers(value);
  ToInt16(whole);
  ToByte(whole);

  Format(value, text);
  Format(raw, text);
  Str(value);
  Str(raw);
  StrSingle(static_cast<float>(Moderate(raw) ? raw : 0.0));
  RightJustify(text, size > 0 ? data[0] : 0);

  const std::string s = Str(whole);
  if (whole > -(1LL << 53) && whole < (1LL << 53)) {
    GV_FUZZ_CHECK(Val(s) == static_cast<double>(whole), "Val(\"" + s + "\") = " + std::to_string(Val(s)));
  }
  return 0;
}

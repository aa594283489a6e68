/*
 * Measures how far two stored colours stand apart, in weighted brightness and in summed channel
 * differences, and replaces a text colour that fails both tests.
 */
#include "platform/ReadableColours.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace gv {

namespace {
constexpr int32_t Black = 0;
constexpr int32_t White = 0xFFFFFF;
}  // namespace

double ColourBrightness(int32_t c) {
  // Summed in whole numbers, so a grey's brightness is its level exactly.
  return (299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * ((c >> 16) & 0xFF)) / 1000.0;
}

double BrightnessApart(int32_t a, int32_t b) { return std::abs(ColourBrightness(a) - ColourBrightness(b)); }

int ColourApart(int32_t a, int32_t b) {
  int apart = 0;
  for (int shift : {0, 8, 16}) apart += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
  return apart;
}

bool ReadsOn(int32_t text, int32_t back) {
  // Pure red on pure blue is only about 47 apart in brightness but 510 in colour, so it reads.
  return BrightnessApart(text, back) >= ReadableBrightnessApart || ColourApart(text, back) >= ReadableColourApart;
}

int32_t ReadableOn(int32_t text, int32_t back) {
  if (text < 0 || back < 0 || ReadsOn(text, back)) return text;
  // At 128 black is 128 away and white 127.
  return ColourBrightness(back) >= 128 ? Black : White;
}

}  // namespace gv

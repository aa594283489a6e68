/*
 * Checks the rule that keeps a text colour when it reads on its background and otherwise swaps it
 * for black or white, whichever is farther in brightness. A table of colour pairs drives
 * ReadableOn, and a second test pins the brightness and colour distances on which the table's
 * limits rest.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ReadableColours.h"

namespace gv {
namespace {

// A grey of level g as stored (its brightness is g).
constexpr int32_t Grey(int g) { return g | (g << 8) | (g << 16); }
constexpr int32_t Black = 0;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF;  // red in the low byte

struct ReadableCase {
  const char* what;
  // A value of -1 here or in back stands for the window's own colour, and the text then comes back
  // unchanged.
  int32_t text;
  int32_t back;
  int32_t shown;
};

TEST(ReadableColours, ATextTooCloseToItsBackgroundTakesBlackOrWhite) {
  // A pair reads at 80 or more apart in brightness or 400 or more in colour: red on blue is only
  // about 47 apart in brightness, but 255 + 255 = 510 in colour, so red stays.
  const ReadableCase cases[] = {
      {"black on white reads", Black, White, Black},
      {"a created team's black on its black backdrop", Black, Black, White},
      {"white on white", White, White, Black},
      {"80 apart, the least that reads", Grey(80), Black, Grey(80)},
      {"79 apart", Grey(79), Black, White},
      {"81 apart", Grey(81), Black, Grey(81)},
      {"80 apart below", Grey(100), Grey(180), Grey(100)},
      {"79 apart below", Grey(101), Grey(180), Black},
      {"on a background of 128, black stands farther", Grey(120), Grey(128), Black},
      {"on a background of 127, white stands farther", Grey(120), Grey(127), White},
      {"red on black is too dark", Red, Black, White},
      {"red on white reads", Red, White, Red},
      {"red on blue: as dark, but 510 apart in colour", Red, 0xFF0000, Red},
      {"72 apart in brightness, 400 in colour: the least that reads", 0xFF0091, Black, 0xFF0091},
      {"72 apart in brightness, 399 in colour", 0xFF0090, Black, White},
      {"white on yellow", White, 0x00FFFF, Black},
      {"the window's own text colour is kept", -1, Black, -1},
      {"on the window's own background the text is kept", Black, -1, Black},
  };
  for (const ReadableCase& c : cases) EXPECT_EQ(ReadableOn(c.text, c.back), c.shown) << c.what;
}

TEST(ReadableColours, BrightnessWeighsGreenMostAndBlueLeast) {
  EXPECT_DOUBLE_EQ(ColourBrightness(Black), 0);
  EXPECT_DOUBLE_EQ(ColourBrightness(White), 255);
  EXPECT_DOUBLE_EQ(ColourBrightness(Grey(80)), 80);
  EXPECT_DOUBLE_EQ(ColourBrightness(0x00FF00), 0.587 * 255);
  EXPECT_DOUBLE_EQ(ColourBrightness(0xFF0000), 0.114 * 255);
  EXPECT_DOUBLE_EQ(BrightnessApart(White, Black), 255);
  // The differences of the three bytes are summed: 0x91 in red is 145 and 0xFF in blue is 255,
  // giving 400.
  EXPECT_EQ(ColourApart(0xFF0091, Black), 400);
  EXPECT_EQ(ColourApart(White, Black), 765);
  EXPECT_TRUE(ReadsOn(Grey(80), Black));
  EXPECT_FALSE(ReadsOn(Grey(79), Black));
}

}  // namespace
}  // namespace gv

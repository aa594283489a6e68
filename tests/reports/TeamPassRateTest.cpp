#include <gtest/gtest.h>

#include "reports/TeamPassRate.h"

namespace gv {
namespace {

struct PassLine {
  int attempts, completions, interceptions, touchdowns, yards;
  double rating;
  const char* what;
};

TEST(TeamPassRate, FourTermsScaledAndRoundedToOneDecimal) {
  const PassLine cases[] = {
      {0, 0, 0, 0, 0, 0.0, "no attempts"},
      {0, 5, 1, 1, 80, 0.0, "no attempts, other figures ignored"},
      // 66.7%, 6.7% touchdowns, 3.3% interceptions, 8.33 a throw: 6.0417 x 16.666 = 100.69.
      {300, 200, 10, 20, 2500, 100.7, "a good season"},
      // Every term at its top: 9.5 x 16.666 = 158.327.
      {200, 155, 0, 24, 2500, 158.3, "perfect line"},
      // Far beyond the tops: the completion and touchdown terms are capped as well.
      {10, 10, 0, 10, 500, 158.3, "every term capped"},
      // 10% completions: the completion term is -1.0 and is not raised to 0; the yards term is.
      {10, 1, 0, 0, 0, 22.9, "completion term below zero counts"},
      // The interception term stops at 0 and the sum is never below 0.
      {10, 0, 10, 0, 0, 0.0, "sum below zero"},
      // (1.5 + 0 + 2.375 + 0.75) x 16.666 = 77.08.
      {100, 60, 0, 0, 600, 77.1, "no touchdowns, no interceptions"},
  };
  for (const PassLine& c : cases) {
    EXPECT_DOUBLE_EQ(TeamPassRate(c.attempts, c.completions, c.interceptions, c.touchdowns, c.yards), c.rating)
        << c.what;
  }
}

TEST(TeamPassRate, RoundsToTheNearestTenth) {
  // 100 attempts, 50 completions, 5 interceptions, 5 touchdowns: with 700 yards
  // (1.0 + 1.0 + 1.125 + 1.0) x 16.666 = 68.747 goes down, with 960 yards
  // (1.0 + 1.0 + 1.125 + 1.65) x 16.666 = 79.580 goes up.
  EXPECT_DOUBLE_EQ(TeamPassRate(100, 50, 5, 5, 700), 68.7);
  EXPECT_DOUBLE_EQ(TeamPassRate(100, 50, 5, 5, 960), 79.6);
}

}  // namespace
}  // namespace gv

#include <gtest/gtest.h>

#include "league/TeamPassRate.h"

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
      // 10% completions: the completion term would be -1.0 and counts 0, as the yards term does;
      // only the interception term is left: 2.375 x 16.666 = 39.58.
      {10, 1, 0, 0, 0, 39.6, "completion term below zero counts 0"},
      {1, 0, 0, 0, 0, 39.6, "0 of 1"},
      // 20 of 30 for 250 yards, 2 TD, 1 INT: (1.7544 + 1.3333 + 1.5439 + 1.3684) x 16.666.
      {30, 20, 1, 2, 250, 100.7, "a game's line"},
      {20, 20, 0, 5, 500, 158.3, "every term at its top"},
      // 2 of 10 for 100 yards, 1 TD: (0 + 2.0 + 2.375 + 1.75) x 16.666 = 102.08.
      {10, 2, 0, 1, 100, 102.1, "low completion rate, long gains"},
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

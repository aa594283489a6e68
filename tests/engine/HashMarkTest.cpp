// The hash mark of the next snap and the footing of a wet or snowy field.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/HashMark.h"
#include "league/ProgramState.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Rain 1 and 2 share a value, as do 4 and 5. Any snow level above 0 takes over completely: rain 4
// with snow 1 gives -0.7, not -0.9 and not the sum of the two.
TEST(Footing, RainAndSnowGiveTheirModifiersAndSnowReplacesRain) {
  struct Case {
    int rain, snow;
    double expected;
  } cases[] = {{0, 0, 0},    {1, 0, -0.3}, {2, 0, -0.3}, {3, 0, -0.6}, {4, 0, -0.9}, {5, 0, -0.9},
               {0, 2, -0.7}, {0, 3, -1.1}, {0, 4, -1.5}, {4, 4, -1.5}, {4, 1, -0.7}};
  for (const Case& c : cases) {
    ResetProgramState();
    Game.RainLevel = c.rain;
    Game.SnowLevel = c.snow;
    SetWeatherFootingModifier();
    EXPECT_DOUBLE_EQ(Game.FootingModifier, c.expected) << "rain " << c.rain << " snow " << c.snow;
  }
}

// The argument is the distance from the middle as a fraction of the field's width, with -0.5 at
// the left sideline and 0.5 at the right.
TEST(LateralPositionTest, FractionsAcrossTheFieldGiveFivePositions) {
  EXPECT_STREQ(LateralPosition(-0.3), "L+");
  EXPECT_STREQ(LateralPosition(-0.1), "L");
  EXPECT_STREQ(LateralPosition(0.0), "M");
  EXPECT_STREQ(LateralPosition(0.1), "R");
  EXPECT_STREQ(LateralPosition(0.3), "R+");
}

// The position as a chain of tests, bound by bound from the left sideline.
std::string PlainLateralPosition(double across) {
  // Moves the range to 0 at the left sideline and 1 at the right. The outer bound must be tested
  // before the inner one on each side, or L+ and R+ would never be reached. The comparisons are
  // strict, so exactly 0.25 is "L" and exactly 0.47 is "M". A NaN fails all four and ends as "M".
  const double f = across + 0.5;
  if (f < 0.25) return "L+";
  if (f < 0.47) return "L";
  if (f > 0.75) return "R+";
  if (f > 0.53) return "R";
  return "M";
}

TEST(LateralPositionTest, EveryBoundAndItsNeighboursMatchTheChainOfTests) {
  std::vector<double> fractions = {-1e9, -0.5, 0.0, 0.5, 1e9, std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double bound : {0.25, 0.47, 0.53, 0.75}) {
    const double at = bound - 0.5;
    // Takes each bound, the closest double on either side, and points 0.01 away. Subtracting and
    // re-adding 0.5 can round, so the expected letter comes from the chain itself rather than from
    // a fixed list.
    fractions.insert(fractions.end(), {at, std::nextafter(at, -1.0), std::nextafter(at, 1.0), at - 0.01, at + 0.01});
  }
  for (double x : fractions) EXPECT_EQ(LateralPosition(x), PlainLateralPosition(x)) << x;
  EXPECT_STREQ(LateralPosition(std::numeric_limits<double>::quiet_NaN()), "M");
}

TEST(LateralPositionTest, TheHashPassFillsEverySlotsPositionFromItsPlace) {
  ResetProgramState();
  Game.BallHash = "M";
  Game.PassResult = "C";
  Game.EndedOutOfBounds = "Y";
  Game.BallCarrierSlot = 1;
  // One place per lineup slot, so LineupSlotCount may not exceed these eleven values. Slot 1, the
  // carrier, is at -0.26, which is 0.24 across and so "L+".
  const double places[] = {-0.26, -0.25, -0.24, -0.04, -0.03, 0.0, 0.03, 0.04, 0.25, 0.26, 0.5};
  for (int k = 1; k <= LineupSlotCount; ++k) {
    Game.SlotAcrossField[k] = places[k - 1];
    // A slot the pass skips would keep this text and fail the check below.
    Game.SlotEndHash[k] = "stale";
  }
  ScriptedDiceScope dice;  // the carrier ends at the left sideline: no draw
  SetBallHashMark();
  EXPECT_EQ(Game.NextBallHash, "L+");
  for (int k = 1; k <= LineupSlotCount; ++k) EXPECT_EQ(Game.SlotEndHash[k], PlainLateralPosition(places[k - 1])) << k;
}

// Sets up a play from the middle hash with the carrier in slot 1, in bounds, and a caught pass for
// category 2. It resets the whole program state first, so a test must make its own changes after
// this call.
void Play(int category, const std::string& call) {
  ResetProgramState();
  Game.BallHash = "M";
  Game.PlayCategory = category;
  Game.OffensePlayCall = call;
  Game.BallCarrierSlot = 1;
  Game.PassResult = category == 2 ? "C" : "";
  Game.EndedOutOfBounds = "N";
}

TEST(BallHash, AnIncompletionLeavesTheHashAndDrawsNothing) {
  Play(2, "SHORT");
  Game.BallHash = "R";
  Game.PassResult = "X";
  ScriptedDiceScope dice;
  SetBallHashMark();
  EXPECT_EQ(Game.NextBallHash, "R");
}

TEST(BallHash, ASweepLeftInBoundsEndsOnTheLeftWhateverItGains) {
  SeedRandom(11);
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    Play(1, "SWEEP");
    Game.RunDirection = "L";
    // Gains run from -5 to 34 and the carrier's place from -0.4 to 0.4, so neither a loss nor a
    // start on the right may bring the ball off the left side.
    Game.YardsGained = static_cast<int16_t>(i % 40 - 5);
    Game.SlotAcrossField[1] = (i % 5 - 2) * 0.2;  // the carrier anywhere across the field
    SetBallHashMark();
    seen.insert(Game.NextBallHash);
  }
  for (const std::string& h : seen) EXPECT_TRUE(h == "L" || h == "L+") << h;
}

TEST(BallHash, ACarrierOutOfBoundsEndsOnAFarHash) {
  SeedRandom(12);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    Play(1, i % 2 ? "DIVE" : "SWEEP");
    Game.RunDirection = "R";
    Game.EndedOutOfBounds = "Y";
    Game.SlotAcrossField[1] = (i % 5 - 2) * 0.2;
    SetBallHashMark();
    seen.insert(Game.NextBallHash);
  }
  // Each play is marked as going right, yet both far hashes must turn up, so the direction doesn't
  // settle the side by itself. No inner hash may appear.
  EXPECT_EQ(seen, (std::set<std::string>{"L+", "R+"}));
}

TEST(BallHash, OutOfBoundsFromTheMiddleTakesTheRightOneTimeInTwo) {
  Play(1, "DIVE");
  Game.EndedOutOfBounds = "Y";
  {
    ScriptedDiceScope dice;
    // The carrier is in the middle after the reset, so neither side is nearer and a roll of 2
    // decides; 1 means the right.
    dice->ExpectRoll(2, 1);
    SetBallHashMark();
  }
  EXPECT_EQ(Game.NextBallHash, "R+");
}

TEST(BallHash, QuarterbackSneakHalvesTheShiftTowardTheLeft) {
  const struct {
    double across;
    const char* expected;
  } cases[] = {{-0.4, "L"}, {-0.1, "L"}, {0.0, "M"}, {0.1, "M"}, {0.4, "R"}};
  for (const auto& c : cases) {
    Play(1, "QBSNEAK");
    Game.SlotAcrossField[1] = c.across;
    ScriptedDiceScope dice;
    SetBallHashMark();
    EXPECT_EQ(Game.NextBallHash, c.expected) << c.across;
  }
}

TEST(BallHash, CaughtPassesFollowTheRouteFromTheTargetsSlot) {
  const struct {
    const char* route;
    double across;
    const char* expected;
  } cases[] = {{"OUT", -0.1, "L+"}, {"FLAT", 0.1, "R+"}, {"IN", -0.4, "L"},
               {"SLANT", 0.4, "R"}, {"CROSS", 0.1, "M"}, {"HITCH", -0.4, "L+"}};
  for (const auto& c : cases) {
    Play(2, "SHORT");
    Game.PassRoute = c.route;
    Game.PassDepth = 30;  // no drift: the 1-in-10 roll misses and the gain stays short of the depth
    Game.SlotAcrossField[1] = c.across;
    ScriptedDiceScope dice;
    dice->ExpectRoll(10, 5).ExpectRoll(20, 1);
    SetBallHashMark();
    EXPECT_EQ(Game.NextBallHash, c.expected) << c.route;
  }
}

TEST(BallHash, AMiddleTargetOnAnOutGoesToTheSideOfItsOwnSlot) {
  Play(2, "SHORT");
  Game.PassRoute = "QUICK";
  Game.PassDepth = 30;
  // -0.02 is 0.48 across, which counts as "M" and has no side. The sign of the raw place then
  // picks the direction, and one step out from the middle gives "L".
  Game.SlotAcrossField[1] = -0.02;  // in the middle, just left of centre
  ScriptedDiceScope dice;
  dice->ExpectRoll(10, 5).ExpectRoll(20, 1);
  SetBallHashMark();
  EXPECT_EQ(Game.NextBallHash, "L");
}

}  // namespace
}  // namespace gv

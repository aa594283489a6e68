// The hash mark of the next snap and the footing of a wet or snowy field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameState.h"
#include "engine/HashMark.h"
#include "league/ProgramState.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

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

TEST(LateralPositionTest, FractionsAcrossTheFieldGiveFivePositions) {
  EXPECT_STREQ(LateralPosition(-0.3), "L+");
  EXPECT_STREQ(LateralPosition(-0.1), "L");
  EXPECT_STREQ(LateralPosition(0.0), "M");
  EXPECT_STREQ(LateralPosition(0.1), "R");
  EXPECT_STREQ(LateralPosition(0.3), "R+");
}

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
  EXPECT_EQ(seen, (std::set<std::string>{"L+", "R+"}));
}

TEST(BallHash, OutOfBoundsFromTheMiddleTakesTheRightOneTimeInTwo) {
  Play(1, "DIVE");
  Game.EndedOutOfBounds = "Y";
  {
    ScriptedDiceScope dice;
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
  Game.SlotAcrossField[1] = -0.02;  // in the middle, just left of centre
  ScriptedDiceScope dice;
  dice->ExpectRoll(10, 5).ExpectRoll(20, 1);
  SetBallHashMark();
  EXPECT_EQ(Game.NextBallHash, "L");
}

}  // namespace
}  // namespace gv

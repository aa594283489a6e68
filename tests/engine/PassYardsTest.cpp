#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/PassYards.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Answers every draw by a rule instead of a fixed script, and keeps the order of the draws,
// so a test can see which branch of the long gain draw was taken.
class RuleDice final : public DiceSource {
 public:
  std::function<int32_t(int32_t n, int count)> roll = [](int32_t n, int) { return n; };
  double uniform = 0.5;
  std::vector<int32_t> draws;  // the n of each RandomRoll, 0 for a uniform

  double Uniform() override {
    draws.push_back(0);
    return uniform;
  }
  int32_t Roll(int32_t n) override {
    int count = 0;
    for (int32_t d : draws) count += d == n ? 1 : 0;
    draws.push_back(n);
    return roll(n, count);
  }
};

// A completed "MEDIUM" pass to roster player 1 of the offence, outside a game session,
// from the 50 on first and ten.
class PassGainDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "MEDIUM";
    Game.PassRoute.clear();
    Game.YardsToGoal = 50;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.GameQuarter = 1;
    Game.InstantGame = "Y";
    Game.PassResult = "C";
    Game.BallCarrier = 1;
    Game.BallCarrierSlot = 2;
    Game.ExtraPassBlockerOn[1].Fill(0);
    Game.ExtraPassBlockerPlayer[1].Fill(0);
    LeagueRules.RulesYear = 2020;
  }
  void TearDown() override { SetDiceSource(nullptr); }

  std::shared_ptr<RuleDice> InstallRuleDice() {
    auto dice = std::make_shared<RuleDice>();
    SetDiceSource(dice);
    return dice;
  }

  // The draw alone, from first-stage figures the test chooses.
  int DrawWith(double ceiling, double touchdown, double depth, double gain = 10) {
    PassYardsWork w;
    w.Ceiling = ceiling;
    w.Touchdown = touchdown;
    w.Gain = gain;
    Formulas.PassTargetDepth = depth;
    return DrawPassGain(w);
  }

  void HoldReceiverInToBlock() {
    Game.ExtraPassBlockerOn[1][3] = 1;
    Game.ExtraPassBlockerPlayer[1][3] = Game.BallCarrier;
  }
};

// ---- The fade ----

TEST_F(PassGainDrawTest, AFadeScoresExactlyWhenTheCeilingReachesTheGoalLine) {
  struct Case {
    int ytg;
    double ceiling;
  };
  const Case cases[] = {{10, 9}, {10, 10}, {10, 11}, {35, 34}, {35, 35}, {35, 36}, {80, 79}, {80, 80}, {80, 81}};
  // Every 1-in-n refused, then every one granted to a receiver whose long catch today makes
  // the big-play limit pull an ordinary long gain back to the depth: the fade still runs to
  // its ceiling.
  for (bool granted : {false, true}) {
    for (const Case& c : cases) {
      for (double r : {0.0, 0.5, 0.999}) {  // the rounding never lifts a short fade over
        SetUp();
        Game.PassRoute = "FADE";
        Game.YardsToGoal = static_cast<int16_t>(c.ytg);
        League.SlotPlayerStats[GameStatSet][1][1].ReceivingLong = granted ? 60 : 0;
        auto dice = InstallRuleDice();
        dice->uniform = r;
        if (granted) dice->roll = [](int32_t, int) { return 1; };
        const int g = DrawWith(c.ceiling, 100, 10);
        const bool scores = c.ceiling >= c.ytg;
        EXPECT_EQ(Game.TouchdownScored, scores ? "Y" : "N")
            << "L " << c.ceiling << " to goal " << c.ytg << " r " << r << " granted " << granted;
        if (scores) {
          EXPECT_EQ(g, c.ytg) << "L " << c.ceiling << " granted " << granted;
        } else {
          EXPECT_LE(g, c.ceiling) << "L " << c.ceiling << " to goal " << c.ytg << " granted " << granted;
        }
      }
    }
  }
}

TEST_F(PassGainDrawTest, AFadeOnARealSnapScoresExactlyWhenItsCeilingReachesTheGoalLine) {
  // The whole evaluation: whatever the first stage makes of the ceiling handed in, the catch
  // scores exactly when the ceiling the draw reads has reached the goal line.
  SeedRandom(2020);
  int scored = 0, short_of_goal = 0;
  for (int ytg : {12, 25, 40}) {
    for (double ceiling : {ytg - 6.0, ytg - 1.0, ytg - 0.5, ytg + 0.0, ytg + 0.5, ytg + 1.0, ytg + 6.0}) {
      for (int n = 0; n < 30; ++n) {
        SetUp();
        Game.PassRoute = "FADE";
        Game.YardsToGoal = static_cast<int16_t>(ytg);
        const int g = ComputePassYards(9, ceiling);
        ASSERT_EQ(Formulas.TouchdownChance, 100);
        const double L = Formulas.PassMaximumGain;
        const bool reaches = L >= ytg;
        ASSERT_EQ(Game.TouchdownScored, reaches ? "Y" : "N") << "L " << L << " handed " << ceiling << " to goal " << ytg;
        if (reaches) {
          ASSERT_EQ(g, ytg);
          ++scored;
        } else {
          ASSERT_LT(g, ytg);
          ASSERT_LE(g, std::ceil(L)) << "the gain is the ceiling at most, rounded up by chance";
          ++short_of_goal;
        }
      }
    }
  }
  EXPECT_GT(scored, 0);
  EXPECT_GT(short_of_goal, 0);
}

// ---- Inside the own 10 ----

// Many seeded snaps of each call and route that can lose yards; returns the lowest gain.
int LowestGain(int ytg, int snaps) {
  struct Play {
    const char* call;
    const char* route;
  };
  const Play plays[] = {{"SCREEN", ""},      {"SHORT", "FLAT"},  {"SHORT", "QUICK"}, {"SHORT", ""},
                        {"DEFLECTQB", ""},   {"DEFLECTL", ""},   {"MEDIUM", ""},     {"LONG", ""}};
  int lowest = 1000;
  for (const Play& p : plays) {
    for (int n = 0; n < snaps; ++n) {
      Game.OffensePlayCall = p.call;
      Game.PassRoute = p.route;
      Game.YardsToGoal = static_cast<int16_t>(ytg);
      Game.PassResult = "C";
      const int g = ComputePassYards(9, 40);
      EXPECT_GE(g, -3) << p.call << " " << p.route << " from " << ytg;
      EXPECT_LE(g, ytg) << p.call << " " << p.route << " from " << ytg;
      if (g < lowest) lowest = g;
    }
  }
  return lowest;
}

TEST_F(PassGainDrawTest, InsideTheOwnTenARealGainIsNeverNegative) {
  for (int ytg : {91, 95, 99}) {
    SeedRandom(900 + ytg);
    EXPECT_GE(LowestGain(ytg, 400), 0) << "from " << ytg;
  }
}

TEST_F(PassGainDrawTest, FromTheOwnTenItselfAGainCanStillBeNegative) {
  // The other side of the limit: 90 yards to go is not yet inside the own 10.
  SeedRandom(990);
  EXPECT_LT(LowestGain(90, 400), 0);
}

TEST_F(PassGainDrawTest, AReceiverHeldInToBlockCanLoseYardsInsideTheOwnTen) {
  struct Case {
    int slot;
    bool heldIn;
    bool canLose;
  };
  // Only a receiver in a slot before 6 leaks out of a blocking assignment.
  for (const Case& c : {Case{5, true, true}, Case{6, true, false}, Case{5, false, false}}) {
    SetUp();
    SeedRandom(77);
    Game.BallCarrierSlot = c.slot;
    if (c.heldIn) HoldReceiverInToBlock();
    int lowest = 1000;
    for (int n = 0; n < 400; ++n) {
      Game.OffensePlayCall = "MEDIUM";
      Game.YardsToGoal = 95;
      const int g = ComputePassYards(9, 40);
      ASSERT_GE(g, -2) << "a leak-out loses at most two";
      lowest = std::min(lowest, g);
    }
    if (c.canLose) {
      EXPECT_LT(lowest, 0) << "slot " << c.slot;
    } else {
      EXPECT_GE(lowest, 0) << "slot " << c.slot << " held in " << c.heldIn;
    }
  }
}

TEST_F(PassGainDrawTest, AHeldInReceiversLeakOutIsFiveLessThreeAndStopsAtTheGoalLine) {
  // Every other 1-in-n fails, so the leak-out's 1 in 2 is the last draw of the snap; a
  // second snap takes it and scripts its two dice, RR(5) - RR(3).
  struct Case {
    int ytg, five, three, gain;
  };
  const Case cases[] = {{95, 1, 3, -2}, {95, 5, 1, 4}, {50, 3, 3, 0}, {3, 5, 1, 3}, {4, 5, 1, 4}, {5, 5, 1, 4}};
  for (const Case& c : cases) {
    SetUp();
    HoldReceiverInToBlock();
    Game.YardsToGoal = static_cast<int16_t>(c.ytg);
    auto dice = InstallRuleDice();
    const int refused = DrawWith(99, 0, 8);
    const std::size_t total = dice->draws.size();
    ASSERT_GE(total, 1u);
    ASSERT_EQ(dice->draws.back(), 2) << "the leak-out's 1 in 2 closes the draw";
    ASSERT_GE(refused, 0) << "refused, the leak-out leaves the drawn gain";

    dice->draws.clear();
    dice->roll = [&dice, &c, total](int32_t n, int) -> int32_t {
      const std::size_t index = dice->draws.size();  // this draw's place, counted from 1
      if (index < total) return n;
      if (index == total) return 1;
      return index == total + 1 ? c.five : c.three;
    };
    const int g = DrawWith(99, 0, 8);
    ASSERT_EQ(dice->draws.size(), total + 2);
    EXPECT_EQ(dice->draws[total], 5);
    EXPECT_EQ(dice->draws[total + 1], 3);
    EXPECT_EQ(g, c.gain) << "from " << c.ytg << " dice " << c.five << " - " << c.three;
    EXPECT_LE(g, c.ytg);
  }
}

// ---- The big-game cut ----

TEST_F(PassGainDrawTest, TheBigGameCutOnlyTouchesATargetBehindTheLine) {
  // With a sure touchdown chance of 100 and RandomRoll(1000) answering 500, the scoring
  // branch is taken unless the cut has brought the chance down to 30; the branch that does
  // not score draws its RandomRoll(30) at once.
  struct Case {
    double depth;
    int gameYards;
    bool cut;
  };
  const Case cases[] = {
      {-4, 300, true}, {-1, 300, true},  {-0.5, 300, true}, {0, 300, false},  {0.5, 300, false},
      {1, 300, false}, {8, 300, false},  {-1, 152, true},   {-1, 151, false}, {0, 152, false},
  };
  for (const Case& c : cases) {
    SetUp();
    League.SlotPlayerStats[GameStatSet][1][1].ReceivingYards = c.gameYards;
    auto dice = InstallRuleDice();
    dice->roll = [](int32_t n, int count) -> int32_t {
      if (n == 100 && count == 0) return 1;  // the cut's draw: 150 + 1
      if (n == 1000 && count == 0) return 500;
      return n;
    };
    DrawWith(99, 100, c.depth);
    ASSERT_GE(dice->draws.size(), 3u);
    EXPECT_EQ(dice->draws[0], 100) << "the cut draws first, whatever the depth";
    EXPECT_EQ(dice->draws[1], 1000);
    const bool scoringBranch = dice->draws[2] != 30;
    EXPECT_EQ(scoringBranch, !c.cut) << "depth " << c.depth << " game yards " << c.gameYards;
  }
}

TEST_F(PassGainDrawTest, TheBigGameCutLeavesTheChanceAtThirtyPercent) {
  // The cut chance is 30: RandomRoll(1000) at 300 still scores, at 301 it does not.
  for (int roll : {300, 301}) {
    SetUp();
    League.SlotPlayerStats[GameStatSet][1][1].ReceivingYards = 300;
    auto dice = InstallRuleDice();
    dice->roll = [roll](int32_t n, int count) -> int32_t {
      if (n == 100 && count == 0) return 1;
      if (n == 1000 && count == 0) return roll;
      return n;
    };
    DrawWith(99, 100, -2);
    ASSERT_GE(dice->draws.size(), 3u);
    EXPECT_EQ(dice->draws[2] != 30, roll <= 300) << roll;
  }
}

}  // namespace
}  // namespace gv

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "league/EraTable.h"
#include "league/AlternateReality.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Every spread is 0 (both rolls alike), no 1-in-n chance comes up (every roll is its top
// value) and every uniform draw is one half.
class QuietDice final : public DiceSource {
 public:
  double Uniform() override { return 0.5; }
  int32_t Roll(int32_t n) override { return n < 1 ? 1 : n; }
};

class QuietDiceScope {
 public:
  QuietDiceScope() { SetDiceSource(std::make_shared<QuietDice>()); }
  ~QuietDiceScope() { SetDiceSource(nullptr); }
};

constexpr int Slot = 1;
constexpr int Player = 7;

class AlternateRealityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    League.CurrentTeamSlot = Slot;
    League.CurrentPlayerIndex = Player;
    League.RealSeasonGames[Slot] = 17;
  }
  PlayerIdentity& Id() { return League.SlotPlayerIds[Slot][Player]; }
  PlayerSeasonStats& Real() { return League.SlotPlayerStats[RealStatSet][Slot][Player]; }
  PlayerRatings& Ratings() { return League.SlotPlayerRatings[Slot][Player]; }
  const AlternateRecord& Built() { return League.AlternateRealityRatings[Slot][Player]; }
};

void ExpectSpread(ScriptedDice& d, int a) { d.ExpectRoll(a, 3).ExpectRoll(a, 3); }
// One rate row: its spread and no extra spread.
void ExpectQuietRate(ScriptedDice& d, int a) {
  ExpectSpread(d, a);
  d.ExpectRoll(10, 2);
}

TEST_F(AlternateRealityTest, ABusyModernBackIsPulledToTheEraBoundInTheScriptedDrawOrder) {
  Id().OffensePosition = "RB";
  Real().SeasonYearOffset = 2025 - 1850;
  Real().Games = 16;
  Real().RushAttempts = 250;
  Real().RushYards = 1300;
  Real().Fumbles = 4;
  Ratings().RunBlocking = 1;
  Ratings().PassBlocking = 1;

  test::ScriptedDiceScope dice;
  for (int a : {20, 20, 20, 10, 50, 50}) ExpectQuietRate(*dice, a);  // the six rate rows
  for (int i = 0; i < 2; ++i) ExpectQuietRate(*dice, 7);             // spare and field goal
  for (int i = 0; i < 2; ++i) ExpectQuietRate(*dice, 20);            // kick and punt returns
  // Share of carries: 15.5 a game is not busy; no bigger role; no cap.
  dice->ExpectUniform(0.5).ExpectRoll(20, 10).ExpectRoll(10, 5).ExpectRoll(10, 5).ExpectRoll(10, 2);
  dice->ExpectUniform(0.5).ExpectUniform(0.5).ExpectUniform(0.5).ExpectRoll(3, 3);
  // Games: no change.
  dice->ExpectRoll(2, 2).ExpectRoll(5, 2).ExpectRoll(7, 2).ExpectRoll(10, 2);
  // Fumbles: one scaling with equal draws, no second or third.
  dice->ExpectUniform(0.4).ExpectUniform(0.4).ExpectRoll(5, 2).ExpectRoll(5, 2);
  BuildAlternateRealityRatings();

  const double rate = 1300 / 250.1 + 0.1;
  const double era = EraValue(Era.EraAverageA, 1, 2025);
  ASSERT_GT(rate, 1.15 * era);
  EXPECT_EQ(RoundEven(era / rate * 115), 96);
  EXPECT_EQ(Built().RushAveragePercent, 96);
  EXPECT_EQ(Built().Games, 16);
  EXPECT_EQ(Built().Fumbles, 4);
  // 100 + 10 + 5 - 5, scaled by 16 / 16.01.
  EXPECT_EQ(Built().RushAttemptsPercent, 110);
  EXPECT_EQ(Built().ReceptionsPercent, 100);
  EXPECT_EQ(Built().SparePercent1, 100);
}

TEST_F(AlternateRealityTest, RatesBeyondTheirBoundsLandOnTheBound) {
  QuietDiceScope quiet;
  // A passer of 1982 with 3,600 yards on 200 completions.
  Id().OffensePosition = "QB";
  Real().SeasonYearOffset = 1982 - 1850;
  Real().Games = 16;
  Real().PassAttempts = 400;
  Real().PassCompletions = 200;
  Real().PassYards = 3600;
  BuildAlternateRealityRatings();
  const double era = EraValue(Era.EraYardsPerCompletion, 1, 1982);
  EXPECT_EQ(Built().PassAveragePercent, RoundEven(era / (3600 / 200.1 + 0.1) * 130));
  EXPECT_EQ(Built().PassAveragePercent, 89);
}

TEST_F(AlternateRealityTest, AReceiverIsBoundedByHisClass) {
  QuietDiceScope quiet;
  struct Case { const char* position; int yards; double upper; };
  const Case cases[] = {{"WR", 900, 1.0}, {"RB", 1300, 1.0}, {"TE", 1700, 1.2}, {"TE", 1300, 0}};
  for (const Case& c : cases) {
    Id().OffensePosition = c.position;
    Real().SeasonYearOffset = 1990 - 1850;
    Real().Games = 16;
    Real().Receptions = 100;
    Real().ReceivingYards = static_cast<int16_t>(c.yards);
    BuildAlternateRealityRatings();
    const double era = EraValue(Era.EraYardsPerCompletion, 1, 1990);
    const double rate = c.yards / 100.1 + 0.1;
    // upper 0: inside the bounds, unchanged (a tight end has no lower bound).
    const long long expected = c.upper == 0 ? 100 : RoundEven(era / rate * 100 * c.upper);
    EXPECT_EQ(Built().ReceivingAveragePercent, expected) << c.position << " " << c.yards;
  }
}

TEST_F(AlternateRealityTest, GamesAreAtLeastThreeAndAtMostTheTeamSeason) {
  QuietDiceScope quiet;
  struct Case { int realGames; double teamGames; int expected; };
  const Case cases[] = {{0, 17, 3}, {2, 17, 3}, {3, 17, 3}, {12, 17, 12}, {16, 14, 14}};
  for (const Case& c : cases) {
    Real().Games = static_cast<uint8_t>(c.realGames);
    League.RealSeasonGames[Slot] = c.teamGames;
    BuildAlternateRealityRatings();
    EXPECT_EQ(Built().Games, c.expected) << c.realGames;
  }
}

TEST_F(AlternateRealityTest, WithoutRealGamesTheUsageFieldsAreNotScaled) {
  QuietDiceScope quiet;
  Id().OffensePosition = "WR";
  Real().Games = 0;
  Real().Receptions = 30;
  Real().Fumbles = 3;
  Ratings().ReceivingRating = 6;
  BuildAlternateRealityRatings();
  EXPECT_EQ(Built().Games, 3);
  EXPECT_EQ(Built().ReceptionsPercent, 100);  // 6 / 6 x 100 + spread 0, scaled by 1
  EXPECT_EQ(Built().SpareUsagePercent1, 100);
  EXPECT_EQ(Built().Fumbles, 3);
}

TEST_F(AlternateRealityTest, CatchesWithoutAReceivingRatingKeepTheirShare) {
  QuietDiceScope quiet;
  Id().OffensePosition = "WR";
  Real().Games = 16;
  Real().Receptions = 30;
  Ratings().ReceivingRating = 0;
  BuildAlternateRealityRatings();
  EXPECT_EQ(Built().ReceptionsPercent, 100);  // scaled by 16 / 16.01
  EXPECT_EQ(Built().ReceivingRating, 0);
}

TEST_F(AlternateRealityTest, DefensiveClassesHoldTheirRatingLimits) {
  struct Case { const char* position; int run, pass, rush; int runOut, passOut, rushOut; };
  // Quiet dice: every "D >= roll + t" test fails, so each rating is its real value before
  // the class limits.
  const Case cases[] = {
      {"DT", 1, 6, 0, 3, 0, 1},  // a lineman: run defense at least 3, never pass defense
      {"DE", 8, 9, 7, 8, 0, 7},
      {"CB", 5, 1, 4, 1, 3, 1},  // a back: run and rush at most 1, pass defense at least 3
      {"LB", 0, 0, 0, 0, 0, 0},
      {"", 9, 9, 9, 9, 9, 9},    // no defensive position: the real ratings stay
  };
  QuietDiceScope quiet;
  for (const Case& c : cases) {
    Id().DefensePosition = c.position;
    Ratings().RunDefense = static_cast<uint8_t>(c.run);
    Ratings().PassDefense = static_cast<uint8_t>(c.pass);
    Ratings().PassRush = static_cast<uint8_t>(c.rush);
    BuildAlternateRealityRatings();
    EXPECT_EQ(Built().RunDefense, c.runOut) << c.position;
    EXPECT_EQ(Built().PassDefense, c.passOut) << c.position;
    EXPECT_EQ(Built().PassRush, c.rushOut) << c.position;
  }
}

TEST_F(AlternateRealityTest, ALinemanEndsWithPassDefenseZeroWhateverTheDraws) {
  Id().DefensePosition = "DL";
  Ratings().PassDefense = 9;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    BuildAlternateRealityRatings();
    ASSERT_EQ(Built().PassDefense, 0) << seed;
    ASSERT_GE(Built().RunDefense, 3) << seed;
  }
}

TEST_F(AlternateRealityTest, AGuardKeepsHisBlockingDifferenceWithinThreeToEleven) {
  Id().OffensePosition = "G";
  Ratings().RunBlocking = 7;
  Ratings().PassBlocking = 9;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    BuildAlternateRealityRatings();
    const int run = Built().RunBlocking, pass = Built().PassBlocking;
    ASSERT_GE(run, 3);
    ASSERT_LE(run, 11);
    ASSERT_EQ(pass, std::clamp(run + 2, 3, 11)) << seed;
  }
}

TEST_F(AlternateRealityTest, PercentagesStayInsideTheirFields) {
  // A passer who never completed a pass has a rate of 0.1 and a passing percent at the top.
  QuietDiceScope quiet;
  Real().SeasonYearOffset = 1960 - 1850;
  BuildAlternateRealityRatings();
  EXPECT_EQ(Built().PassAveragePercent, 250);
}

}  // namespace
}  // namespace gv

// The age curve applied to a player's line, and the rules the aging and variety passes share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <memory>
#include <string>

#include "league/EraTable.h"
#include "leaguetools/LegacyRoll.h"
#include "platform/Dice.h"

namespace gv {
namespace {

// Counts the draws of the program's generator.
class CountingDice final : public DiceSource {
 public:
  double Uniform() override {
    ++uniforms;
    return inner.Uniform();
  }
  int32_t Roll(int32_t n) override {
    ++rolls;
    return inner.Roll(n);
  }
  GeneratorDice inner{11};
  int uniforms = 0;
  int rolls = 0;
};

struct Player {
  PlayerIdentity Id;
  PlayerSeasonStats Season;
  PlayerRatings Ratings;
  PlayerTraits Traits;
};

class LegacyAgingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    LegacyRoll = LegacyRollState{};
    LegacyRoll.LegacyNewSeasonYear = 2025;
    SeedRandom(122);
    seasonGames = EraValueNearest(Era.EraGamesPerSeason, 1, 2025);
    ASSERT_GT(seasonGames, 0);
  }
  void TearDown() override { SetDiceSource(nullptr); }

  static Player Make(const std::string& offense, const std::string& defense, int age, int games = 16) {
    Player p;
    p.Id.FullName = "Test,Player";
    p.Id.OffensePosition = offense;
    p.Id.DefensePosition = defense;
    p.Id.Age = static_cast<uint8_t>(age);
    p.Season.SeasonYearOffset = 2024 - 1850;
    p.Season.Games = static_cast<uint8_t>(games);
    p.Traits.DurabilityTrend = 'd';
    return p;
  }
  static void Age(Player& p) { LegacyFictionalAgeOn(p.Id, p.Season, p.Ratings, p.Traits); }

  int seasonGames = 0;
};

TEST_F(LegacyAgingTest, APlayerAtHisPeakKeepsHisVolumeAndEfficiencyOnAverage) {
  double volume = 0, efficiency = 0;
  const int trials = 4000;
  for (int i = 0; i < trials; ++i) {
    PlayerIdentity wr;
    wr.OffensePosition = "WR";
    wr.Age = 28;  // the receivers' peak
    const LegacyAgeCurve c = LegacyAgeCurveFor(wr, PlayerSeasonStats{});
    volume += c.Volume;
    efficiency += c.Efficiency;
    EXPECT_GE(c.Efficiency, 0.8);
    EXPECT_LE(c.Efficiency, 1.2);
  }
  EXPECT_NEAR(volume / trials, 1.0, 0.02);
  EXPECT_NEAR(efficiency / trials, 1.0, 0.02);
  // A player younger than 18 is taken to be at his peak.
  Player kid = Make("WR", "", 12);
  Age(kid);
  EXPECT_GE(kid.Id.Age, 25);
  EXPECT_LE(kid.Id.Age, 31);
}

TEST_F(LegacyAgingTest, AnOldPasserLosesVolumeAndCompletionsNeverPassAttempts) {
  long long before = 0, after = 0;
  for (int i = 0; i < 300; ++i) {
    Player qb = Make("QB", "", 37);
    qb.Season.PassAttempts = 500;
    qb.Season.PassCompletions = 320;
    qb.Season.PassYards = 3800;
    qb.Season.PassTouchdowns = 25;
    qb.Season.PassInterceptions = 12;
    qb.Season.TimesSacked = 30;
    qb.Season.PassLong = 80;
    qb.Traits.QbPressure = 5;
    qb.Traits.QbAudible = 5;
    Age(qb);
    before += 500;
    after += qb.Season.PassAttempts;
    EXPECT_LE(qb.Season.Games, seasonGames);
    EXPECT_LE(qb.Season.PassCompletions, qb.Season.PassAttempts);
    EXPECT_LE(qb.Season.PassLong, 99);
    EXPECT_GE(qb.Traits.QbPressure, 1);
    EXPECT_LE(qb.Traits.QbPressure, 10);
    EXPECT_EQ(qb.Id.QbPressureFivePoint, (qb.Traits.QbPressure + 1) / 2);
  }
  EXPECT_LT(after, before * 0.97);
}

TEST_F(LegacyAgingTest, GamesNeverPassTheNewSeasonAndAYoungLinemanGrowsWithinTheLimits) {
  int grew = 0;
  for (int i = 0; i < 300; ++i) {
    Player g = Make("G", "", 23, 17);
    g.Ratings.RunBlocking = 5;
    g.Ratings.PassBlocking = 5;
    Age(g);
    EXPECT_LE(g.Season.Games, seasonGames);
    EXPECT_GE(g.Ratings.RunBlocking, 3);
    EXPECT_GE(g.Ratings.PassBlocking, 3);
    EXPECT_LE(g.Ratings.RunBlocking, 11);
    EXPECT_LE(std::abs(g.Ratings.RunBlocking - g.Ratings.PassBlocking), 2);
    if (g.Ratings.RunBlocking + g.Ratings.PassBlocking > 10) ++grew;
    // A back's blocking stays within a back's range.
    Player rb = Make("RB", "", 26);
    rb.Season.RushAttempts = 260;
    rb.Season.RushYards = 1100;
    rb.Season.RushLong = 40;
    rb.Ratings.RunBlocking = 6;
    rb.Ratings.PassBlocking = 4;
    Age(rb);
    EXPECT_GE(rb.Ratings.RunBlocking, 1);
    EXPECT_LE(rb.Ratings.RunBlocking, rb.Season.RushAttempts > 150 ? 2 : 6);
    EXPECT_LE(rb.Ratings.PassBlocking, 4);
    EXPECT_TRUE(rb.Season.RushLong == 40 || rb.Season.RushLong <= rb.Season.RushYards) << rb.Season.RushLong;
  }
  // q = 1.2 for a 23-year-old lineman: most grow.
  EXPECT_GT(grew, 150);
}

TEST_F(LegacyAgingTest, DefensiveRatingsFollowThePositionRules) {
  for (int i = 0; i < 300; ++i) {
    Player cb = Make("", "CB", 25);
    cb.Season.Tackles = 60;
    cb.Season.Interceptions = 4;
    cb.Season.InterceptionYards = 80;
    cb.Season.InterceptionLong = 45;
    cb.Ratings.RunDefense = 3;
    cb.Ratings.PassDefense = 5;
    Age(cb);
    EXPECT_GE(cb.Ratings.RunDefense, 1);
    EXPECT_LE(cb.Ratings.RunDefense, 2);
    EXPECT_GE(cb.Ratings.PassDefense, 3);
    EXPECT_GE(cb.Season.InterceptionLong, 0);
    EXPECT_LE(cb.Season.InterceptionLong, 104);
    EXPECT_LE(cb.Season.Stuffs, cb.Season.Tackles);
    EXPECT_LE(cb.Season.Sacks, cb.Season.Tackles);

    Player lb = Make("", "LB", 27);
    lb.Ratings.RunDefense = 12;
    lb.Ratings.PassDefense = 7;
    Age(lb);
    EXPECT_GE(lb.Ratings.PassDefense, 1);
    EXPECT_LE(lb.Ratings.PassDefense, 4);
    EXPECT_LE(lb.Ratings.RunDefense, 11);  // at most 8 before the move of at most 8 x 1.2 + 1

    Player hybrid = Make("", "DE-LB", 27);
    hybrid.Ratings.RunDefense = 9;
    hybrid.Ratings.PassDefense = 4;
    Age(hybrid);
    // The hybrid keeps his ratings; an overall above 11 limits both to 10.
    EXPECT_EQ(hybrid.Ratings.RunDefense, 9);
    EXPECT_EQ(hybrid.Ratings.PassDefense, 4);

    Player big = Make("", "DE-LB", 27);
    big.Ratings.RunDefense = 14;
    big.Ratings.PassDefense = 12;
    Age(big);
    EXPECT_EQ(big.Ratings.RunDefense, 10);
    EXPECT_EQ(big.Ratings.PassDefense, 10);
  }
}

TEST_F(LegacyAgingTest, KicksReturnsAndPuntsStayConsistent) {
  for (int i = 0; i < 400; ++i) {
    Player k = Make("", "", 30);
    k.Id.SpecialTeamsPosition = "K";
    k.Season.FieldGoalsAttempted = 30;
    k.Season.FieldGoalsMade = 30;
    k.Season.FieldGoalLong = 55;
    k.Season.ExtraPointsAttempted = 40;
    k.Season.ExtraPointsMade = 40;
    Age(k);
    EXPECT_LE(k.Season.FieldGoalsMade, k.Season.FieldGoalsAttempted);
    EXPECT_LE(k.Season.ExtraPointsMade, k.Season.ExtraPointsAttempted);
    EXPECT_LE(k.Season.FieldGoalLong, 65);

    Player p = Make("", "", 30);
    p.Season.Punts = 120;  // more than a season's worth
    p.Season.PuntYards = 5200;
    p.Season.PuntLong = 66;
    p.Season.PuntsInside20 = 30;
    Age(p);
    EXPECT_LE(p.Season.Punts, p.Season.Games * 5.5 + 1);
    EXPECT_LE(p.Season.PuntLong, std::max<int>(p.Season.PuntYards, 0));
    EXPECT_LE(p.Season.PuntLong, 89);

    Player kr = Make("WR", "", 25);
    kr.Season.KickReturns = 40;
    kr.Season.KickReturnYards = 950;
    kr.Season.KickReturnLong = 60;
    kr.Season.PuntReturns = 30;
    kr.Season.PuntReturnYards = 280;
    kr.Season.PuntReturnLong = 35;
    kr.Season.PuntReturnTouchdowns = 1;
    Player varied = kr;
    Age(kr);
    LegacyVarietyOn(varied.Id, varied.Season, varied.Ratings, varied.Traits);
    // A long return above 90 goes with a return touchdown; without one the long stays within the yards.
    for (const auto& [longest, yards, touchdowns] :
         {std::tuple<int, int, int>{kr.Season.KickReturnLong, kr.Season.KickReturnYards, kr.Season.KickReturnTouchdowns},
          std::tuple<int, int, int>{kr.Season.PuntReturnLong, kr.Season.PuntReturnYards, kr.Season.PuntReturnTouchdowns},
          std::tuple<int, int, int>{varied.Season.KickReturnLong, varied.Season.KickReturnYards,
                                    varied.Season.KickReturnTouchdowns},
          std::tuple<int, int, int>{varied.Season.PuntReturnLong, varied.Season.PuntReturnYards,
                                    varied.Season.PuntReturnTouchdowns}}) {
      if (longest > 90) {
        EXPECT_GE(touchdowns, 1);
      }
      if (touchdowns == 0) {
        EXPECT_LE(longest, std::max(yards, 0));
      }
      EXPECT_LE(longest, 105);
    }
  }
}

TEST_F(LegacyAgingTest, ReceiversAreHeldToTheErasCatchRate) {
  const double eraCatches = [] {
    const double rate = EraValueNearest(Era.EraCompletionPercent, 1, 2024);
    return rate <= 1 ? rate * 100 : rate;
  }();
  for (int i = 0; i < 300; ++i) {
    Player wr = Make("WR", "", 24, 16);
    wr.Season.Receptions = 150;  // over 9 a game
    wr.Season.ReceivingYards = 1900;
    wr.Season.ReceivingTouchdowns = 14;
    wr.Season.ReceivingLong = 70;
    wr.Ratings.ReceivingRating = 6;
    Age(wr);
    ASSERT_GT(wr.Season.Games, 0);
    EXPECT_LE(static_cast<double>(wr.Season.Receptions) / wr.Season.Games, eraCatches / 10 * 1.2 + 1.0 / wr.Season.Games)
        << "games " << int(wr.Season.Games);
    EXPECT_TRUE(wr.Season.ReceivingLong == 70 || wr.Season.ReceivingLong <= wr.Season.ReceivingYards);
  }
}

TEST_F(LegacyAgingTest, NoGamesAgeWithoutFaultAndNonRushersKeepTheirRunnerRatings) {
  // A line without games is not scaled: its counts stay.
  Player idle = Make("WR", "LB", 29, 0);
  idle.Season.Receptions = 3;
  idle.Season.ReceivingYards = 30;
  idle.Season.Tackles = 5;
  Age(idle);
  EXPECT_EQ(idle.Season.Games, 0);
  EXPECT_EQ(idle.Season.Receptions, 3);
  EXPECT_EQ(idle.Season.ReceivingYards, 30);
  EXPECT_EQ(idle.Season.Tackles, 5);

  // The age curve keeps short yardage and breakaway of a player who never ran; the variety pass
  // clears them.
  Player wr = Make("WR", "", 26);
  wr.Season.Receptions = 50;
  wr.Season.ReceivingYards = 600;
  wr.Traits.ShortYardage = 4;
  wr.Traits.Breakaway = 6;
  Age(wr);
  EXPECT_EQ(wr.Season.RushAttempts, 0);
  EXPECT_EQ(wr.Traits.ShortYardage, 1);  // a non-back with under 10 carries: at most 1
  EXPECT_GE(wr.Traits.Breakaway, 1);
  LegacyVarietyOn(wr.Id, wr.Season, wr.Ratings, wr.Traits);
  EXPECT_EQ(wr.Traits.ShortYardage, 0);
  EXPECT_EQ(wr.Traits.Breakaway, 0);
}

TEST(LegacyDraws, AJoinedTestMakesAllItsDraws) {
  auto dice = std::make_shared<CountingDice>();
  SetDiceSource(dice);
  // A young quarterback who plays every game and an old receiver who barely played walk
  // through the same draws, whichever rule fires.
  LegacyRetires(24, "QB", "", 1.0);
  const int rollsYoung = dice->rolls, uniformsYoung = dice->uniforms;
  dice->rolls = dice->uniforms = 0;
  LegacyRetires(45, "WR", "", 0.0);
  EXPECT_EQ(dice->rolls, rollsYoung);
  EXPECT_EQ(dice->uniforms, uniformsYoung);
  // Three playing-time rules (coin, age, share), the kicker's die, three age rules and the last rule.
  EXPECT_EQ(rollsYoung, 3 * 2 + 1 + 3 * 2 + 2);
  EXPECT_EQ(uniformsYoung, 3);
  SetDiceSource(nullptr);
}

TEST(LegacyDraws, RetirementRulesDrawInTheirOrder) {
  bool faulted = false;
  auto dice = std::make_shared<ScriptedDice>([&](const std::string& what) {
    faulted = true;
    ADD_FAILURE() << what;
  });
  // A 33-year-old kicker: the first rules miss, the kicker's die spares him the age rules'
  // outcome but not their draws, and the last rule misses.
  dice->ExpectRoll(2, 1).ExpectRoll(4, 1).ExpectUniform(0.5)   // back rule 1 (not a back)
      .ExpectRoll(2, 1).ExpectRoll(4, 1).ExpectUniform(0.5)    // back rule 2
      .ExpectRoll(2, 2).ExpectRoll(4, 1).ExpectUniform(0.5)    // playing time: coin misses
      .ExpectRoll(10, 5)                                        // the kicker is not exposed
      .ExpectRoll(2, 2).ExpectRoll(3, 1);                       // the last rule misses
  SetDiceSource(dice);
  EXPECT_FALSE(LegacyRetires(33, "", "K", 0.1));
  EXPECT_TRUE(dice->Finish());
  EXPECT_FALSE(faulted);
  // The same kicker with the one-in-ten die exposed to the age rules retires at the first.
  auto exposed = std::make_shared<ScriptedDice>([&](const std::string& what) { ADD_FAILURE() << what; });
  exposed->ExpectRoll(2, 2).ExpectRoll(4, 1).ExpectUniform(0.5)
      .ExpectRoll(2, 2).ExpectRoll(4, 1).ExpectUniform(0.5)
      .ExpectRoll(2, 2).ExpectRoll(4, 1).ExpectUniform(0.5)
      .ExpectRoll(10, 1)
      .ExpectRoll(3, 1).ExpectRoll(3, 1)   // b = 31: 33 >= 32
      .ExpectRoll(3, 2).ExpectRoll(3, 1)
      .ExpectRoll(3, 2).ExpectRoll(3, 1)
      .ExpectRoll(2, 2).ExpectRoll(3, 1);
  SetDiceSource(exposed);
  EXPECT_TRUE(LegacyRetires(33, "", "K", 0.1));
  EXPECT_TRUE(exposed->Finish());
  SetDiceSource(nullptr);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(LegacyCatalogIndex, TheNextSeasonIsTheFirstMatchOfTheFiveYearsAfter) {
  auto entry = [](const std::string& name, const std::string& college, int year) {
    LegacyCatalogEntry e;
    e.Id.FullName = name;
    e.Usage.College = college;
    e.Season.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
    return e;
  };
  const std::vector<LegacyCatalogEntry> catalog = {
      entry("Hill,Ed", "STATE", 2019), entry("Hill,Ed", "STATE", 2020), entry("Hill,Ed", "TECH", 2021),
      entry(" hill,ed ", "state ", 2022), entry("Hill,Ed", "STATE", 2025), entry("Hill,Ed", "STATE", 2026)};
  const LegacyCatalogIndex index = LegacySnip(catalog);
  EXPECT_TRUE(index.Ascending);
  struct Case {
    int year;
    int expected;
  } cases[] = {
      {2018, 0},   // 2019 is the first of 2019 to 2023
      {2020, 3},   // not his own season; another college does not count; case and blanks do not matter
      {2021, 3},   // 2022
      {2022, 4},   // 2023, 2024 and 2027 are absent: 2025 is still within five years
      {2026, -1},  // only his own season
      {2030, -1},  // beyond the catalog
  };
  for (const Case& c : cases) EXPECT_EQ(index.NextSeasonOf("Hill,Ed", "State", c.year), c.expected) << c.year;
  // The edge of the window: year + 5 is in, year + 6 is out.
  EXPECT_EQ(index.NextSeasonOf("Hill,Ed", "State", 2020), 3);
  const std::vector<LegacyCatalogEntry> far = {entry("Hill,Ed", "STATE", 2025), entry("Hill,Ed", "STATE", 2026)};
  EXPECT_EQ(LegacySnip(far).NextSeasonOf("Hill,Ed", "STATE", 2020), 0);
  EXPECT_EQ(LegacySnip({entry("Hill,Ed", "STATE", 2026)}).NextSeasonOf("Hill,Ed", "STATE", 2020), -1);
  // A catalog out of year order is searched whole.
  const std::vector<LegacyCatalogEntry> unordered = {entry("Hill,Ed", "STATE", 2024), entry("Hill,Ed", "STATE", 2021)};
  const LegacyCatalogIndex loose = LegacySnip(unordered);
  EXPECT_FALSE(loose.Ascending);
  EXPECT_EQ(loose.NextSeasonOf("Hill,Ed", "STATE", 2020), 0);
}

}  // namespace
}  // namespace gv

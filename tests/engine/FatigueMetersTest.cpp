#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FatigueMeters.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Side = 1;
constexpr int Player = 5;

// One player of the visitors (team 11) on the field or on the bench; the home side holds
// nobody, so the only draws are his.
class FatigueMetersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LeagueRules.GameFatigueMeter = 1;
    LeagueRules.SeasonLength = 17;
    League.SlotTeamNumber[Side] = 11;
    League.RealSeasonGames[Side] = 17;
    League.CurrentTeamSlot = Side;
    Id().TeamNumber = 11;
    League.SlotPlayerTraits[Side][Player].DurabilityTrend = 'd';
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.GameQuarter = 2;
  }
  PlayerIdentity& Id() { return League.SlotPlayerIds[Side][Player]; }
  PlayerSeasonStats& Stats(int set) { return League.SlotPlayerStats[set][Side][Player]; }
  double& Meter() { return League.FatigueMeter[Side][Player]; }
  // A back with four carries in a row and nine snaps running, on the field for a run.
  void SetUpBackOnHisFifthCarry() {
    Id().OffensePosition = "RB";
    Stats(1).Games = 16;
    Stats(1).RushAttempts = 200;
    Stats(1).RushYards = 900;
    League.SlotPlayerRatings[Side][Player].RunBlocking = 3;
    League.OffenseLineups[Side][1][1] = Player;
    Game.PlayCategory = 1;
    Game.BallCarrier = Player;
    Game.ConsecutiveCarries[Side][Player] = 4;
    Game.ConsecutiveSnaps[Side][Player] = 9;
  }
  double& Start() { return League.FatigueMeterStart[Side][Player]; }
};

// ---- Start of the game --------------------------------------------------------------------

TEST_F(FatigueMetersTest, WithTheRuleOffEveryMeterStaysFull) {
  LeagueRules.GameFatigueMeter = 0;
  Id().OffensePosition = "RB";
  Stats(1).Games = 16;
  Stats(1).RushAttempts = 300;
  Stats(2).Games = 8;
  Stats(2).RushAttempts = 240;  // far beyond his real pace
  InitFatigueMeters();
  EXPECT_EQ(Meter(), 100);
  EXPECT_EQ(Start(), 100);
  Game.PlayCategory = 1;
  Game.BallCarrier = Player;
  League.OffenseLineups[Side][1][1] = Player;
  UpdateFatigueMeters();  // no draw: the scripted dice of the suite would report one
  EXPECT_EQ(Meter(), 100);
  EXPECT_EQ(Game.ConsecutiveSnaps[Side][Player], 0);
}

TEST_F(FatigueMetersTest, ReplayWorkBeyondTheRealPaceLowersTheStartMeter) {
  struct Case {
    const char* what;
    const char* offense;
    const char* defense;
    char grade;
    int realGames, realCarries, realDefensivePlays;
    int replayGames, replayCarries, replayDefensivePlays;
    const char* gameType;
    double expected;
  };
  const Case cases[] = {
      // o = 30 / 18.75 = 1.6: 15 off, then the early-season blend (7 x 85 + 300) / 10.
      {"busy back", "RB", "", 'd', 16, 300, 0, 8, 240, 0, "L", 89.5},
      {"back on pace", "RB", "", 'd', 16, 300, 0, 16, 300, 0, "L", 100},
      {"back in an exhibition", "RB", "", 'd', 16, 300, 0, 8, 240, 0, "E", 100},
      // q = 44.7 / 30 = 1.49: 1.1 + 1.2 + 1.3 + 1.4 off; late season, no blend.
      {"busy weak tackle", "", "DT", 'c', 16, 0, 480, 16, 0, 720, "L", 95},
      {"busy corner", "", "CB", 'c', 16, 0, 480, 16, 0, 900, "L", 100},
      {"quarterback", "QB", "", 'd', 16, 40, 0, 8, 80, 0, "L", 100},
  };
  Session.GameSessionActive = "Y";
  for (const Case& c : cases) {
    Id().OffensePosition = c.offense;
    Id().DefensePosition = c.defense;
    League.SlotPlayerTraits[Side][Player].DurabilityTrend = static_cast<uint8_t>(c.grade);
    Stats(1).Games = static_cast<uint8_t>(c.realGames);
    Stats(1).RushAttempts = static_cast<int16_t>(c.realCarries);
    League.SlotPlayerUsage[Side][Player].DefensivePlays = static_cast<int16_t>(c.realDefensivePlays);
    Stats(2).Games = static_cast<uint8_t>(c.replayGames);
    Stats(2).RushAttempts = static_cast<int16_t>(c.replayCarries);
    League.SlotPlayerTraits[Side][Player].PlaysOnDefense[0] = static_cast<int16_t>(c.replayDefensivePlays);
    Session.GameType = c.gameType;
    InitFatigueMeters();
    EXPECT_NEAR(Meter(), c.expected, 1e-9) << c.what;
    EXPECT_EQ(Start(), Meter()) << c.what;
  }
}

TEST_F(FatigueMetersTest, TheStartMeterIsNeverBelow85) {
  Id().OffensePosition = "RB";
  Stats(1).Games = 16;
  Stats(1).RushAttempts = 100;
  Stats(2).Games = 16;
  Stats(2).RushAttempts = 400;  // o = 4: every step counts, 55 off
  InitFatigueMeters();
  EXPECT_EQ(Meter(), 85);
}

TEST_F(FatigueMetersTest, ASlotWithoutAPlayerOfTheTeamIsFull) {
  Id().TeamNumber = 12;
  Meter() = 40;
  InitFatigueMeters();
  EXPECT_EQ(Meter(), 100);
  League.CurrentTeamSlot = 3;  // the scratch slot has no meters to set
  Meter() = 40;
  InitFatigueMeters();
  EXPECT_EQ(Meter(), 40);
}

// ---- Each update ----------------------------------------------------------------------------

TEST_F(FatigueMetersTest, ABackOnHisFifthCarryInARowDrainsNineAndAQuarter) {
  SetUpBackOnHisFifthCarry();
  Meter() = 88;
  Start() = 100;

  test::ScriptedDiceScope dice;
  dice->ExpectRoll(5, 5);                      // no heavy-use count: 0 game carries < 12
  dice->ExpectRoll(4, 4).ExpectRoll(20, 1);    // ten snaps, but no heat
  dice->ExpectRoll(25, 1);                     // era factor
  dice->ExpectRoll(3, 1);                      // no extra for this game's carries
  dice->ExpectUniform(0.3).ExpectUniform(0.3);  // the spread cancels
  UpdateFatigueMeters();
  EXPECT_EQ(Game.ConsecutiveCarries[Side][Player], 5);
  EXPECT_EQ(Game.ConsecutiveSnaps[Side][Player], 10);
  EXPECT_NEAR(Meter(), 88 - 9.25, 1e-9);
  EXPECT_EQ(Game.BenchPlays[Side][Player], 0);
}

// The resting rule worked out by hand for a player whose bench count is now `bench`.
double Rested(char grade, double meter, int bench, double start) {
  const bool strong = grade == 'e', weak = grade == 'c';
  double m = meter + (strong ? 2.1 : weak ? 0.7 : 1.4);
  const auto lift = [&m](double level) { m = std::max(m, level); };
  if (strong) {
    if (bench >= 10) lift(100);
  } else if (weak) {
    if (bench >= 10) lift(85);
    if (bench >= 15) lift(90);
    if (bench >= 20) lift(100);
  } else {
    if (bench >= 10) lift(95);
    if (bench >= 15) lift(100);
  }
  return std::clamp(m, 0.0, std::max(start, 0.0));
}

TEST_F(FatigueMetersTest, EveryPlayerOfBothTeamsIsUpdatedOnceAndNoOneElse) {
  struct Case {
    int side, slot, team;  // team: the player's own team number
    char grade;
    int benchBefore;
    double meter, start;
  };
  // Both ends of the roster, bench counts either side of each grade's limits, a start below
  // the meter and one below zero; slots of another team, of no team and of the kept players
  // (255) are left as they are.
  const Case cases[] = {
      {1, 1, 11, 'e', 8, 50, 100},    {1, 2, 11, 'e', 9, 50, 100},    {1, 3, 12, 'e', 9, 50, 100},
      {1, 4, 255, 'd', 9, 50, 100},   {1, 6, 0, 'd', 9, 50, 100},     {1, 7, 11, 'd', 9, 50, 100},
      {1, 8, 11, 'd', 13, 50, 100},   {1, 9, 11, 'd', 14, 96, 100},   {1, 10, 11, 'b', 14, 20, 100},
      {1, 11, 11, 'c', 8, 50, 100},   {1, 12, 11, 'c', 9, 50, 100},   {1, 13, 11, 'c', 14, 50, 100},
      {1, 14, 11, 'c', 18, 50, 100},  {1, 15, 11, 'c', 19, 50, 100},  {1, 16, 11, 'c', 20, 50, 100},
      {1, 17, 11, 'e', 0, 91, 92},    {1, 18, 11, 'd', 0, 30, -5},    {1, 99, 11, 0, 9, 50, 100},
      {1, 100, 11, 'e', 30, 99, 100}, {2, 1, 22, 'c', 19, 10, 100},   {2, 2, 11, 'c', 19, 10, 100},
      {2, 100, 22, 'd', 9, 70, 100},
  };
  League.SlotTeamNumber[2] = 22;
  Game.FatigueBreakUpdate = 1;  // everyone rests: no draws
  for (const Case& c : cases) {
    League.SlotPlayerIds[c.side][c.slot].TeamNumber = static_cast<uint8_t>(c.team);
    League.SlotPlayerTraits[c.side][c.slot].DurabilityTrend = static_cast<uint8_t>(c.grade);
    League.FatigueMeter[c.side][c.slot] = c.meter;
    League.FatigueMeterStart[c.side][c.slot] = c.start;
    Game.BenchPlays[c.side][c.slot] = c.benchBefore;
    Game.ConsecutiveSnaps[c.side][c.slot] = 7;
    Game.ConsecutiveCarries[c.side][c.slot] = 3;
    Game.OverworkCount[c.side][c.slot] = 2;
  }
  UpdateFatigueMeters();
  for (const Case& c : cases) {
    const bool member = c.team == (c.side == 1 ? 11 : 22);
    const std::string where = std::to_string(c.side) + "/" + std::to_string(c.slot);
    const double expected = member ? Rested(c.grade, c.meter, c.benchBefore + 1, c.start) : c.meter;
    EXPECT_NEAR(League.FatigueMeter[c.side][c.slot], expected, 1e-9) << where;
    EXPECT_EQ(Game.BenchPlays[c.side][c.slot], member ? c.benchBefore + 1 : c.benchBefore) << where;
    EXPECT_EQ(Game.ConsecutiveSnaps[c.side][c.slot], member ? 0 : 7) << where;
    EXPECT_EQ(Game.ConsecutiveCarries[c.side][c.slot], member ? 0 : 3) << where;
    EXPECT_EQ(Game.OverworkCount[c.side][c.slot], member ? 0 : 2) << where;
  }

  // A side without a team is left alone.
  League.SlotTeamNumber[2] = 0;
  const double before = League.FatigueMeter[2][100];
  UpdateFatigueMeters();
  EXPECT_EQ(League.FatigueMeter[2][100], before);
  EXPECT_EQ(Game.BenchPlays[2][100], 10);
}

TEST_F(FatigueMetersTest, TheBenchRestsAroundThePlayerOnTheFieldWithHisDrawsOnly) {
  // The back of the fifth-carry case on the field, team mates on the bench either side of
  // him and at both ends of the roster.
  SetUpBackOnHisFifthCarry();
  Game.BenchPlays[Side][Player] = 3;
  Meter() = 88;
  Start() = 100;
  const int bench[] = {1, Player - 1, Player + 1, RosterSize};
  for (int p : bench) {
    League.SlotPlayerIds[Side][p].TeamNumber = 11;
    League.SlotPlayerTraits[Side][p].DurabilityTrend = 'd';
    League.FatigueMeter[Side][p] = 60;
    League.FatigueMeterStart[Side][p] = 100;
    Game.BenchPlays[Side][p] = 14;
    Game.ConsecutiveSnaps[Side][p] = 5;
  }

  test::ScriptedDiceScope dice;
  dice->ExpectRoll(5, 5);
  dice->ExpectRoll(4, 4).ExpectRoll(20, 1);
  dice->ExpectRoll(25, 1);
  dice->ExpectRoll(3, 1);
  dice->ExpectUniform(0.3).ExpectUniform(0.3);
  UpdateFatigueMeters();
  EXPECT_NEAR(Meter(), 88 - 9.25, 1e-9);
  EXPECT_EQ(Game.BenchPlays[Side][Player], 0);
  EXPECT_EQ(Game.ConsecutiveSnaps[Side][Player], 10);
  for (int p : bench) {
    EXPECT_NEAR(League.FatigueMeter[Side][p], 100, 1e-9) << p;  // 61.4, lifted to full on his 15th rest
    EXPECT_EQ(Game.BenchPlays[Side][p], 15) << p;
    EXPECT_EQ(Game.ConsecutiveSnaps[Side][p], 0) << p;
  }
}

// The home side is updated by the same rule as the visitors: the same player with the same
// figures, on the field or on the bench, drains and rests alike from either side and leaves the
// generator at the same draw.
TEST_F(FatigueMetersTest, TheHomeSideDrainsAndRestsAsTheVisitorsDo) {
  struct Outcome {
    double meter = 0, benchMeter = 0;
    int snaps = 0, carries = 0, overwork = 0, bench = 0, load = 0, benchCount = 0, nextDraw = 0;
    bool operator==(const Outcome&) const = default;
  };
  constexpr int Bench = 40;  // a team mate resting behind him
  // The player in the lineup slot of the side's role: a back carrying on a run for the
  // offence, a lineman for the defence. The other side holds no team and stays out of it.
  const auto play = [](int side, bool offense, char grade, uint64_t seed) {
    const int other = 3 - side;
    League.SlotTeamNumber[side] = 11;
    League.SlotTeamNumber[other] = 0;
    for (int p : {Player, Bench}) {
      PlayerIdentity& id = League.SlotPlayerIds[side][p];
      id.TeamNumber = 11;
      id.OffensePosition = offense ? "RB" : "";
      id.DefensePosition = offense ? "" : "DT";
      League.SlotPlayerTraits[side][p].DurabilityTrend = static_cast<uint8_t>(grade);
      League.SlotPlayerTraits[side][p].PlaysOnOffense[1] = 30;
      League.SlotPlayerTraits[side][p].PlaysOnDefense[1] = 25;
      PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][side][p];
      real.Games = 16;
      real.RushAttempts = 200;
      real.RushYards = 900;
      real.Receptions = 10;
      real.SeasonYearOffset = 130;
      League.SlotPlayerStats[ReplayStatSet][side][p].Games = 8;
      League.SlotPlayerStats[GameStatSet][side][p].RushAttempts = 14;
      League.SlotPlayerRatings[side][p].RunBlocking = 3;
      League.SlotPlayerRatings[side][p].OverallDefense = 6;
      League.FatigueMeter[side][p] = 86;
      League.FatigueMeterStart[side][p] = 97;
      Game.ConsecutiveSnaps[side][p] = 12;
      Game.ConsecutiveCarries[side][p] = 3;
      Game.OverworkCount[side][p] = 1;
      Game.QuarterSnaps[side][p] = 9;
      Game.BenchPlays[side][p] = 0;
    }
    Game.BenchPlays[side][Bench] = 14;  // his fifteenth rest lifts the average grade
    League.OffenseLineups[side][1].Fill(0);
    League.DefenseLineups[side][1].Fill(0);
    League.OffenseLineups[other][1].Fill(0);
    if (offense) League.OffenseLineups[side][1][1] = Player;
    else League.DefenseLineups[side][1][1] = Player;
    Game.OffenseSide = static_cast<uint16_t>(offense ? side : other);
    Game.DefenseSide = static_cast<uint16_t>(offense ? other : side);
    Game.PlayCategory = 1;
    Game.BallCarrier = offense ? Player : 0;
    Game.YardsGained = 4;
    Game.GameTemperature = 88;
    Game.GameQuarter = 3;
    SeedRandom(seed);
    UpdateFatigueMeters();
    Outcome o;
    o.meter = League.FatigueMeter[side][Player];
    o.snaps = Game.ConsecutiveSnaps[side][Player];
    o.carries = Game.ConsecutiveCarries[side][Player];
    o.overwork = Game.OverworkCount[side][Player];
    o.bench = Game.BenchPlays[side][Player];
    o.load = Game.PlayerPlayLoad[side][Player];
    o.benchMeter = League.FatigueMeter[side][Bench];
    o.benchCount = Game.BenchPlays[side][Bench];
    o.nextDraw = RandomRoll(1000000);
    return o;
  };
  for (const bool offense : {true, false}) {
    for (const char grade : {'e', 'd', 'c'}) {
      for (const uint64_t seed : {1u, 7u, 99u}) {
        const Outcome visitors = play(1, offense, grade, seed);
        const Outcome home = play(2, offense, grade, seed);
        const std::string where = std::string(offense ? "offence " : "defence ") + grade + " " + std::to_string(seed);
        EXPECT_TRUE(home == visitors) << where << ": " << home.meter << " / " << visitors.meter;
        EXPECT_EQ(visitors.snaps, 13) << where;
        EXPECT_EQ(visitors.bench, 0) << where;
        EXPECT_EQ(visitors.benchCount, 15) << where;
        EXPECT_LT(visitors.meter, 86) << where;  // a stint of twelve snaps in the heat drains
      }
    }
  }
}

TEST_F(FatigueMetersTest, ABreakOrAKickLetsEveryoneRest) {
  Id().OffensePosition = "T";
  League.OffenseLineups[Side][1][8] = Player;
  struct Case { int breakUpdate; int category; };
  const Case cases[] = {{1, 1}, {0, 3}, {0, 5}};
  for (const Case& c : cases) {
    Meter() = 60;
    Start() = 100;
    Game.BenchPlays[Side][Player] = 0;
    Game.ConsecutiveSnaps[Side][Player] = 6;
    Game.FatigueBreakUpdate = c.breakUpdate;
    Game.PlayCategory = c.category;
    UpdateFatigueMeters();  // resting draws nothing
    EXPECT_NEAR(Meter(), 61.4, 1e-9) << c.breakUpdate << " " << c.category;
    EXPECT_EQ(Game.BenchPlays[Side][Player], 1);
    EXPECT_EQ(Game.ConsecutiveSnaps[Side][Player], 0);
  }
}

TEST_F(FatigueMetersTest, ARestingPlayerReturnsToHisStartMeterByHisGrade) {
  struct Case { char grade; int updates; double expected; };
  // From 20: "e" +2.1 an update and full after 10; "d" +1.4, 95 after 10, full after 15;
  // "c" +0.7, 85 after 10, 90 after 15, full after 20.
  const Case cases[] = {{'e', 9, 38.9}, {'e', 10, 100}, {'d', 9, 32.6},  {'d', 10, 95},  {'d', 14, 100},
                        {'d', 15, 100}, {'c', 9, 26.3}, {'c', 10, 85},   {'c', 14, 87.8}, {'c', 15, 90},
                        {'c', 19, 92.8}, {'c', 20, 100}};
  Game.FatigueBreakUpdate = 1;
  for (const Case& c : cases) {
    League.SlotPlayerTraits[Side][Player].DurabilityTrend = static_cast<uint8_t>(c.grade);
    Meter() = 20;
    Start() = 100;
    Game.BenchPlays[Side][Player] = 0;
    for (int i = 0; i < c.updates; ++i) UpdateFatigueMeters();
    EXPECT_NEAR(Meter(), c.expected, 1e-9) << c.grade << " " << c.updates;
  }
}

TEST_F(FatigueMetersTest, TheMeterNeverRisesAboveTheStartMeter) {
  Game.FatigueBreakUpdate = 1;
  League.SlotPlayerTraits[Side][Player].DurabilityTrend = 'e';
  Meter() = 90;
  Start() = 92;
  for (int i = 0; i < 30; ++i) {
    UpdateFatigueMeters();
    ASSERT_LE(Meter(), 92) << i;
  }
  EXPECT_EQ(Meter(), 92);
}

}  // namespace
}  // namespace gv

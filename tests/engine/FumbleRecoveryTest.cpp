#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FumbleRecovery.h"
#include "gamewindow/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Recoverer = 40;

// A run from the offence's 40 in the 2nd quarter; a defender of a modern season, with a long
// interception return behind him, holds the ball.
class FumbleReturnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "OFFTACKLE";
    Game.YardsToGoal = 60;
    Game.YardsGained = 0;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 300;
    Game.FumbleResult = "D";
    Game.FumbleRecovererSide = 2;
    Game.FumbleRecovererSlot = Recoverer;
    Game.TouchdownScored = "N";
    Game.SafetyScored = "N";
    League.SlotTeam[1].TeamType = "P";
    League.SlotTeam[1].Wins = 8;
    LeagueRules.LeagueType = "P";
    RulesDerived.DefaultSeasonYear = 2016;
    Real(2).SeasonYearOffset = 155;
    Real(2).InterceptionLong = 90;
  }
  static PlayerSeasonStats& Real(int side) { return League.SlotPlayerStats[RealStatSet][side][Recoverer]; }

  // Counts the returns above 0 over many seeded loose balls.
  static int ReturnsOverSeeds(int runs) {
    const GameState before = Game;
    int returned = 0;
    for (int seed = 1; seed <= runs; ++seed) {
      Game = before;
      SeedRandom(static_cast<uint64_t>(seed) * 104729);
      const int r = ComputeFumbleReturnYards();
      EXPECT_GE(r, 0);
      returned += r > 0;
    }
    return returned;
  }
};

TEST_F(FumbleReturnTest, TheFirstRollDecidesWhetherHeFallsOnTheBall) {
  struct Case {
    int touchdowns, roll100, expected;
  };
  // Without a touchdown record he falls on it up to 25; from 26 to 52 he picks his way
  // (6 x 0.9 here). A touchdown record (chance 15) moves the limit down to 10.
  const Case cases[] = {{0, 1, 0}, {0, 25, 0}, {0, 26, 5}, {0, 52, 5}, {1, 10, 0}, {1, 11, 5}, {1, 37, 5}};
  for (const Case& c : cases) {
    SetUp();
    Real(2).FumbleTouchdowns = static_cast<uint8_t>(c.touchdowns);
    League.SlotPlayerStats[ReplayStatSet][2][Recoverer].Games = 10;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(15, 5).ExpectRoll(2, 2);
    dice->ExpectRoll(100, c.roll100);
    if (c.expected > 0) dice->ExpectUniform(0.9).ExpectRoll(10, 2);  // 6 r; the defence's longer try
    dice->ExpectRoll(20, 1);                                        // the gain of the play
    dice->ExpectRoll(3, 2).ExpectRoll(5, 2).ExpectRoll(2, 2);
    dice->ExpectUniform(0.5);  // the long-return check
    EXPECT_EQ(ComputeFumbleReturnYards(), c.expected) << c.touchdowns << " " << c.roll100;
  }
}

TEST_F(FumbleReturnTest, LooseBallsAreReturnedOnlyWhenTheRulesAndTheClockAllow) {
  struct Case {
    const char* what;
    int quarter, seconds, category;
    const char* passResult;
    const char* offenceType;
    int playoffOvertime, puntHit;
    const char* leagueType;
    int defaultYear;
    bool returns;
  };
  const Case cases[] = {
      {"2nd quarter", 2, 300, 1, "", "P", 0, 0, "P", 2016, true},
      {"1st quarter", 1, 300, 1, "", "P", 0, 0, "P", 2016, false},
      {"3rd quarter", 3, 300, 1, "", "P", 0, 0, "P", 2016, false},
      {"4th quarter", 4, 300, 1, "", "P", 0, 0, "P", 2016, true},
      {"last 29 seconds", 2, 29, 1, "", "P", 0, 0, "P", 2016, false},
      {"30 seconds left", 4, 30, 1, "", "P", 0, 0, "P", 2016, true},
      {"overtime", 5, 300, 1, "", "P", 1, 0, "P", 2016, true},
      {"college offence in overtime", 5, 300, 1, "", "C", 1, 0, "P", 2016, false},
      {"playoff overtime rule", 5, 300, 1, "", "P", 2, 0, "P", 2016, false},
      {"college offence in regulation", 4, 300, 1, "", "C", 0, 0, "P", 2016, true},
      {"kick play", 2, 300, 3, "", "P", 0, 0, "P", 2016, false},
      {"after an interception", 2, 300, 2, "I", "P", 0, 0, "P", 2016, false},
      {"punt hit the receiver", 2, 300, 1, "", "P", 0, 1, "P", 2016, false},
      {"old college league", 2, 300, 1, "", "P", 0, 0, "C", 1969, false},
      {"college league of 1970", 2, 300, 1, "", "P", 0, 0, "C", 1970, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    Game.PlayCategory = c.category;
    Game.PassResult = c.passResult;
    Game.PassDepth = 30;
    Game.PuntHitReceiver = c.puntHit;
    League.SlotTeam[1].TeamType = c.offenceType;
    LeagueRules.ProPlayoffOvertime = static_cast<uint8_t>(c.playoffOvertime);
    LeagueRules.LeagueType = c.leagueType;
    RulesDerived.DefaultSeasonYear = c.defaultYear;
    const int returned = ReturnsOverSeeds(300);
    if (c.returns) {
      EXPECT_GT(returned, 60) << c.what;  // about half the loose balls are picked up
    } else {
      EXPECT_EQ(returned, 0) << c.what;
    }
  }
}

TEST_F(FumbleReturnTest, TheOffenceRarelyAdvancesItsOwnFumble) {
  Game.FumbleResult = "O";
  Game.FumbleRecovererSide = 1;
  Real(1).SeasonYearOffset = 155;
  Real(1).RushLong = 80;
  EXPECT_EQ(ReturnsOverSeeds(400), 0) << "a recoverer without a real rush";
  Real(1).RushAttempts = 120;
  const int returned = ReturnsOverSeeds(2000);
  EXPECT_GT(returned, 0);
  EXPECT_LT(returned, 2000 / 10);
}

TEST_F(FumbleReturnTest, ManualEntryTakesTheTypedReturn) {
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.METext[23] = "30 yds";
  Game.GameQuarter = 1;  // typed returns stand even where none would be drawn
  SeedRandom(3);
  EXPECT_EQ(ComputeFumbleReturnYards(), 30);
}

TEST_F(FumbleReturnTest, AReturnThatReachesTheGoalLineScoresCutToIt) {
  struct Case {
    const char* result;
    int yardsToGoal, gain, kick, kickReturn, typed;
    const char* unset;
    int expected;
    const char* touchdown;
    const char* safety;
  };
  const Case cases[] = {
      {"O", 20, 5, 0, 0, 30, "N", 15, "Y", "N"},   // 20 - 5 - 30 < 1
      {"O", 20, 5, 0, 0, 14, "N", 14, "N", "N"},   // n = 1
      {"O", 20, 5, 0, 0, 15, "N", 15, "Y", "N"},   // n = 0
      {"O", 20, 5, 0, 0, 30, "Y", 0, "N", "N"},    // the fumble mark was unset
      {"O", 95, -4, 0, 0, 0, "N", 0, "N", "N"},    // n = 99: still in the field
      {"O", 95, -5, 0, 0, 0, "N", 0, "N", "Y"},    // n = 100: behind its own goal line
      {"O", 30, 0, 40, 5, 0, "N", -5, "Y", "N"},   // a kick recovered in the end zone
      {"D", 60, 2, 0, 0, 41, "N", 41, "N", "N"},   // n = 1
      {"D", 60, 2, 0, 0, 42, "N", 43, "Y", "N"},   // n = 0
      {"D", 70, 0, 40, 10, 80, "N", 61, "Y", "N"}, // a fumbled kick return
      {"D", 70, 0, 40, 10, 79, "N", 79, "N", "N"},
  };
  for (const Case& c : cases) {
    SetUp();
    ManualEntry.ManualEntryOn = 1;
    ManualEntry.METext[23] = std::to_string(c.typed);
    Game.FumbleResult = c.result;
    Game.FumbleRecovererSide = std::string(c.result) == "O" ? 1 : 2;
    Game.YardsToGoal = c.yardsToGoal;
    Game.YardsGained = c.gain;
    Game.KickDistance = c.kick;
    Game.KickReturnYards = c.kickReturn;
    Game.UnsetFumbleMark = c.unset;
    SeedRandom(11);
    SettleFumbleReturn();
    const std::string what = std::string(c.result) + " " + std::to_string(c.yardsToGoal) + " " + std::to_string(c.typed);
    EXPECT_EQ(Game.FumbleReturnYards, c.expected) << what;
    EXPECT_EQ(Game.TouchdownScored, c.touchdown) << what;
    EXPECT_EQ(Game.SafetyScored, c.safety) << what;
  }
}

TEST_F(FumbleReturnTest, ABlockedKickIsMarkedAsTheLooseBall) {
  struct Case {
    const char* kick;
    const char* fieldGoal;
    const char* expected;
  };
  for (const Case& c : {Case{"BK", " ", "Y"}, Case{" ", "BK", "Y"}, Case{" ", " ", "N"}, Case{"MF", "G", "N"}}) {
    SetUp();
    Game.KickResultCode = c.kick;
    Game.FieldGoalResult = c.fieldGoal;
    SeedRandom(5);
    SettleFumbleReturn();
    EXPECT_EQ(Game.BlockedKickLooseBall, c.expected) << c.kick << "/" << c.fieldGoal;
  }
}

}  // namespace
}  // namespace gv

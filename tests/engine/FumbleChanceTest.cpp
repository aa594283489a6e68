#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/FumbleChance.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A run by roster slot 5 of the visitors (250 real carries, 4 fumbles) from the offence's
// 50 in the first quarter, outside a game session, no lineups on the field.
class FumbleChanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(10 + s);
      League.SlotTeam[s].SeasonYear = 2020;
      League.SlotTeam[s].TeamType = "P";
    }
    League.SlotTeam[2].LocationName = "Harbor Town";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.BallCarrier = 5;
    Game.BallCarrierSlot = 1;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "OFFTACKLE";
    Game.YardsToGoal = 50;
    Game.YardsGained = 4;
    Game.GameQuarter = 1;
  }

  std::string Roll() {
    double f = 4, rushes = 250, receptions = 20, punts = 0, kicks = 0, sacked = 0;
    return RollFumble(f, rushes, receptions, punts, kicks, sacked);
  }

  // The draws of a run's roll with no fumbles lost so far: the two lost-fumble tests, the
  // roll itself, the rout test and the long-gain veto (which does not fire).
  static void ExpectRunRoll(ScriptedDice& dice, int roll) {
    dice.ExpectRoll(2, 1).ExpectRoll(2, 1).ExpectRoll(3000, roll);
    dice.ExpectRoll(10, 10).ExpectRoll(2, 2);
  }
};

TEST_F(FumbleChanceTest, IncompleteAndInterceptedPassesNeverFumbleAndDrawNothing) {
  for (const char* result : {"X", "I"}) {
    Game.PlayCategory = 2;
    Game.PassResult = result;
    test::ScriptedDiceScope dice;  // any draw fails the test
    EXPECT_EQ(Roll(), "N") << result;
  }
}

TEST_F(FumbleChanceTest, TheRollFumblesExactlyUpToTheChanceOutOf3000) {
  {
    test::ScriptedDiceScope dice;
    ExpectRunRoll(*dice, 3000);
    EXPECT_EQ(Roll(), "N");
  }
  const double percent = Formulas.FumbleChancePercent;
  ASSERT_GT(percent, 0);
  // The roll uses the chance with F raised to at least 1.
  const int threshold = static_cast<int>(RoundEven(30 * percent));
  ASSERT_GE(threshold, 1);
  struct Case {
    int roll;
    const char* answer;
  };
  for (const Case& c : {Case{1, "Y"}, Case{threshold - 1, "Y"}, Case{threshold, "Y"}, Case{threshold + 1, "N"}}) {
    if (c.roll < 1) continue;
    Game.FieldRedrawPending = "N";
    test::ScriptedDiceScope dice;
    ExpectRunRoll(*dice, c.roll);
    EXPECT_EQ(Roll(), c.answer) << "roll " << c.roll;
    EXPECT_EQ(Game.FieldRedrawPending, std::string(c.answer)) << "a fumble redraws the field";
  }
}

TEST_F(FumbleChanceTest, KneelsAndSafetiesTakenNeverFumbleEvenOnTheLowestRoll) {
  for (const char* call : {"QBKNEEL", "TAKESAFETY"}) {
    Game.OffensePlayCall = call;
    test::ScriptedDiceScope dice;
    ExpectRunRoll(*dice, 1);
    EXPECT_EQ(Roll(), "N") << call;
  }
}

TEST_F(FumbleChanceTest, BadSnapsFumbleEvenAfterATouchdownUnlessALateVetoApplies) {
  struct Case {
    const char* call;
    int category;
    int quarter;
    int yards;
    int droppedBallRecovered;
    int vetoRoll;  // the 1-in-2 of the long-gain veto (runs only)
    const char* answer;
  };
  const Case cases[] = {
      {"BADSNAP", 1, 1, 4, 0, 2, "Y"},
      {"FUMBLEPUNT-RUN", 1, 1, 4, 0, 2, "Y"},
      {"FUMBLEPUNT", 3, 1, 4, 0, 0, "Y"},
      {"BADSNAP", 1, 1, 30, 0, 1, "N"},    // a big gain: 30 > RR(10) 5 + 10
      {"FUMBLEPUNT", 3, 5, 4, 0, 0, "N"},  // a kick in overtime
      {"BADSNAP", 1, 1, 4, 1, 2, "N"},     // the dropped ball was recovered
  };
  for (const Case& c : cases) {
    SetUp();
    Game.OffensePlayCall = c.call;
    Game.PlayCategory = c.category;
    Game.GameQuarter = c.quarter;
    Game.YardsGained = static_cast<int16_t>(c.yards);
    Game.DroppedBallRecovered = c.droppedBallRecovered;
    Game.TouchdownScored = "Y";  // no roll at all
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(10, 10);  // the rout test
    if (c.category == 1) {
      dice->ExpectRoll(2, c.vetoRoll);
      if (c.vetoRoll == 1) dice->ExpectRoll(10, 5);
    }
    EXPECT_EQ(Roll(), c.answer) << c.call << " quarter " << c.quarter << " yards " << c.yards;
  }
}

TEST_F(FumbleChanceTest, InManualEntryTheFumbleBoxAloneDecides) {
  ManualEntry.ManualEntryOn = 1;
  Game.PlayCategory = 2;
  Game.PassResult = "X";  // the formula itself would never fumble it
  struct Case {
    int box;
    const char* touchdown;
    const char* answer;
  };
  for (const Case& c : {Case{0, "N", "N"}, Case{1, "N", "Y"}, Case{2, "N", "Y"}, Case{3, "N", "N"},
                        Case{1, "Y", "N"}}) {
    ManualEntry.FumbleListIndex = c.box;
    Game.TouchdownScored = c.touchdown;
    Game.DroppedBallRecovered = 1;
    test::ScriptedDiceScope dice;
    EXPECT_EQ(Roll(), c.answer) << "box " << c.box << " touchdown " << c.touchdown;
    EXPECT_EQ(Game.DroppedBallRecovered, 0);
  }
}

TEST_F(FumbleChanceTest, AListedDefenceRaisesTheChanceByHalf) {
  auto chance = [&] {
    test::ScriptedDiceScope dice;
    ExpectRunRoll(*dice, 3000);
    Roll();
    return Formulas.FumbleChancePercent;
  };
  const double plain = chance();
  Formulas.FumbleProneDefenses = {FumbleProneDefenseKey("Harbor Town", 2019)};
  EXPECT_DOUBLE_EQ(chance(), plain) << "another season of the same team is not listed";
  Formulas.FumbleProneDefenses = {FumbleProneDefenseKey("Harbor Town  ", 2020)};
  EXPECT_NEAR(chance(), plain * 1.5, 1e-9);
}

// The offence's fumbles in this game, over its whole roster and not the defence's, halve the
// chance once they reach the quarter plus a 1-in-2, and open a late veto once they pass the
// quarter.
TEST_F(FumbleChanceTest, FumblesLostInThisGameCountTheWholeOffenceOnly) {
  auto& offence = League.SlotPlayerStats[GameStatSet][1];
  auto& defence = League.SlotPlayerStats[GameStatSet][2];
  struct Case {
    const char* what;
    int first, last, defenders;  // game fumbles of the offence's slots 1 and 100, of the defence's slot 1
    bool halved;
  };
  const Case cases[] = {
      {"none lost", 0, 0, 0, false},
      {"the defence's fumbles do not count", 0, 0, 5, false},
      {"one lost, the last roster slot", 0, 1, 0, false},
      {"two lost, the first and last slots", 1, 1, 5, true},
  };
  double plain = 0;
  for (const Case& c : cases) {
    offence[1].Fumbles = static_cast<uint8_t>(c.first);
    offence[RosterSize].Fumbles = static_cast<uint8_t>(c.last);
    defence[1].Fumbles = static_cast<uint8_t>(c.defenders);
    test::ScriptedDiceScope dice;
    if (c.halved) {
      // Halved once (2 >= 1 + 1, not 2 >= 2 + 1), the roll, the late veto's 1-in-2 (2 >= 1 + 1),
      // the rout test and the long-gain veto.
      dice->ExpectRoll(2, 1).ExpectRoll(2, 1).ExpectRoll(3000, 3000).ExpectRoll(2, 2);
      dice->ExpectRoll(10, 10).ExpectRoll(2, 2);
    } else {
      ExpectRunRoll(*dice, 3000);
    }
    EXPECT_EQ(Roll(), "N") << c.what;
    if (plain == 0) plain = Formulas.FumbleChancePercent;
    EXPECT_NEAR(Formulas.FumbleChancePercent, c.halved ? plain / 2 : plain, 1e-9) << c.what;
  }
  offence[1].Fumbles = offence[RosterSize].Fumbles = defence[1].Fumbles = 0;
}

// A play that is not rolled (the gain reaches the goal) still meets the late vetoes, which
// count the offence's fumbles of the game over its whole roster: a veto draw is taken only
// once they pass the quarter.
TEST_F(FumbleChanceTest, AnUnrolledPlaysLateVetoesCountTheWholeOffence) {
  auto& offence = League.SlotPlayerStats[GameStatSet][1];
  Game.YardsGained = Game.YardsToGoal;
  struct Case {
    int first, last;  // game fumbles of the offence's slots 1 and 100
    bool vetoDraw;
  };
  for (const Case& c : {Case{0, 1, false}, Case{1, 1, true}, Case{0, 0, false}}) {
    offence[1].Fumbles = static_cast<uint8_t>(c.first);
    offence[RosterSize].Fumbles = static_cast<uint8_t>(c.last);
    test::ScriptedDiceScope dice;
    if (c.vetoDraw) dice->ExpectRoll(2, 2);    // 2 >= 1 + 1
    dice->ExpectRoll(10, 10).ExpectRoll(2, 2);  // the rout test, the long-gain veto
    EXPECT_EQ(Roll(), "N") << c.first << " " << c.last;
  }
  offence[1].Fumbles = offence[RosterSize].Fumbles = 0;
}

TEST_F(FumbleChanceTest, TheAnalysisFigureIsBoundedAndZeroForASpike) {
  Game.PlayCount = 9;
  {
    test::ScriptedDiceScope dice;
    ExpectRunRoll(*dice, 3000);
    Roll();
  }
  EXPECT_GE(Game.PlayAnalysisFumblePct[10], 0.1);
  EXPECT_LE(Game.PlayAnalysisFumblePct[10], 15);

  // A spike shows 0, yet its roll is raised back to 1 in D.
  Game.OffensePlayCall = "SPIKE";
  test::ScriptedDiceScope dice;
  ExpectRunRoll(*dice, 1);
  EXPECT_EQ(Roll(), "Y");
  EXPECT_EQ(Game.PlayAnalysisFumblePct[10], 0);
}

// ---- The list of defences that lose the ball more ----

TEST(FumbleProneDefensesTest, KeysAreTheTrimmedNameAndAFourDigitSeason) {
  EXPECT_EQ(FumbleProneDefenseKey("Sample City    ", 1950), "Sample City1950");
  std::vector<int> bad;
  const auto keys = ParseFumbleProneDefenses(
      "\"Sample City\",\"1950\"\r\n\"Other Town\",1962\r\n\"No Year\"\r\n\"Short Year\",\"62\"\r\n\r\n\"\",\"1970\"\n",
      &bad);
  EXPECT_EQ(keys, (std::vector<std::string>{"Sample City1950", "Other Town1962"}));
  EXPECT_EQ(bad, (std::vector<int>{3, 4, 6}));
}

TEST(FumbleProneDefensesTest, TheShippedEmptyListAndAMissingOneListNobody) {
  Folders.ProgramFolder = "C:\\prog";
  MakeFolder("C:\\prog");
  LoadFumbleProneDefenses();
  EXPECT_TRUE(Formulas.FumbleProneDefenses.empty());
  WriteFileBytes("C:\\prog\\Fumble Prone Defenses.txt", "");
  LoadFumbleProneDefenses();
  EXPECT_TRUE(Formulas.FumbleProneDefenses.empty());
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(FumbleProneDefensesTest, ADamagedListIsNamedAndItsGoodLinesKept) {
  Folders.ProgramFolder = "C:\\prog";
  MakeFolder("C:\\prog");
  WriteFileBytes("C:\\prog\\Fumble Prone Defenses.txt", "\"Sample City\",\"1950\"\r\ngarbage\r\n");
  LoadFumbleProneDefenses();
  EXPECT_EQ(Formulas.FumbleProneDefenses, (std::vector<std::string>{"Sample City1950"}));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\prog\\Fumble Prone Defenses.txt"), std::string::npos);
}

TEST(FumbleProneDefensesTest, AFolderInPlaceOfTheListIsNamedAndListsNobody) {
  Folders.ProgramFolder = "C:\\prog";
  MakeFolder("C:\\prog");
  MakeFolder("C:\\prog\\Fumble Prone Defenses.txt");
  Formulas.FumbleProneDefenses = {"Old1950"};
  LoadFumbleProneDefenses();
  EXPECT_TRUE(Formulas.FumbleProneDefenses.empty());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("Fumble Prone Defenses.txt"), std::string::npos);
}

}  // namespace
}  // namespace gv

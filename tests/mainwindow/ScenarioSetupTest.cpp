/*
 * Fills the scenario window's text boxes, accepts, randomises or closes it, and checks the game
 * situation that results. Activation builds the team and possession lists from the two slot teams.
 * Accepting reads the boxes in order into Game and stops with a message at the first bad one.
 * Messages are answered from a prepared queue, and random draws come from scripted dice.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "engine/GameSetupState.h"
#include "mainwindow/ScenarioSetup.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sets the longest time a quarter may show, 15:00, and the 900 seconds counted for each
    // quarter still to come.
    LeagueRules.QuarterMinutes = 15;
    League.SlotTeam[1].LocationName = "Aville";
    League.SlotTeam[2].LocationName = "Brixton";
    // Must follow the team names, which activation copies into the possession entries.
    ActivateScenario();
  }
  static void Boxes(const char* q, const char* m, const char* s, const char* down, const char* toGo,
                    const char* toGoal) {
    auto& b = GameSetup.Scenario;
    b.Quarter = q;
    b.Minutes = m;
    b.Seconds = s;
    b.Down = down;
    b.ToGo = toGo;
    b.YardsToGoal = toGoal;
  }
  static std::string LastMessage() {
    const auto& log = test::Messages().log;
    return log.empty() ? "" : log.back().text;
  }
};

TEST_F(ScenarioTest, ActivationListsBothTeamsPossessionsAndKickoffs) {
  const auto& b = GameSetup.Scenario;
  EXPECT_EQ(b.VisitorLabel, "Aville 0");
  EXPECT_EQ(b.PossessionItems, (std::vector<std::string>{"Aville with possession", "Brixton with possession",
                                                         "Aville kicking off", "Brixton kicking off", "Random"}));
  EXPECT_EQ(b.PossessionIndex, 0);
}

TEST_F(ScenarioTest, RandomDrawsAWholeSituation) {
  // The scripted draws below are pairs of die size and result, and they are used up in this order.
  // Adding, dropping or moving a draw in ScenarioRandom means changing this list to match.
  test::ScriptedDiceScope dice;
  const int draws[][2] = {{4, 1}, {15, 14}, {60, 1}, {4, 1}, {10, 7}, {99, 75},
                          {5, 3}, {60, 45}, {4, 4}, {2, 2}, {100, 5}, {30, 1}};
  for (const auto& d : draws) dice->ExpectRoll(d[0], d[1]);
  EXPECT_TRUE(ScenarioRandom());
  EXPECT_EQ(Game.GameQuarter, 1);
  EXPECT_EQ(Game.QuarterSecondsLeft, 840);
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
  EXPECT_EQ(Game.YardsToGoal, 65);
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.TeamScore[1], 0);
  EXPECT_EQ(Game.TeamScore[2], 6);
  // 14:00 left in the first quarter is 840 seconds, and three more quarters of 900 make 3540.
  EXPECT_EQ(Game.GameSecondsLeft, 3540);
  EXPECT_EQ(GameSetup.Scenario.HomeScore, "6");
}

// The rows sit on both sides of each limit: quarters 1 to 5, time above 0:00 and up to 15:00,
// downs 1 to 4, and 0 to 99 yards for both distances.
TEST_F(ScenarioTest, EachCheckStopsAtItsMessageAndKeepsWhatWasRead) {
  const struct {
    const char *q, *m, *s, *down, *toGo, *toGoal, *message;
  } cases[] = {
      {"0", "5", "0", "1", "10", "80", "Invalid Quarter!"},   {"6", "5", "0", "1", "10", "80", "Invalid Quarter!"},
      {"5", "5", "0", "1", "10", "80", ""},                   {"1", "0", "0", "1", "10", "80", "Invalid Time!"},
      {"1", "15", "1", "1", "10", "80", "Invalid Time!"},     {"1", "15", "0", "1", "10", "80", ""},
      {"3", "5", "0", "5", "10", "80", "Invalid Down!"},      {"3", "5", "0", "0", "10", "80", "Invalid Down!"},
      {"3", "5", "0", "4", "100", "80", "Invalid To Go Distance!"}, {"3", "5", "0", "4", "-1", "80", "Invalid To Go Distance!"},
      {"3", "5", "0", "4", "99", "100", "Invalid To Goal Distance!"}, {"3", "5", "0", "4", "0", "0", ""},
  };
  for (const auto& c : cases) {
    test::Messages().log.clear();
    // The accepted 1st-quarter 15:00 row brings up the league game question and needs an answer.
    // Other rows leave it unused, so the queue is emptied at the end of the pass.
    test::Messages().answers.push_back(MsgAnswer::No);
    Boxes(c.q, c.m, c.s, c.down, c.toGo, c.toGoal);
    const bool accepted = ScenarioOk();
    EXPECT_EQ(accepted, std::string(c.message).empty()) << c.q << " " << c.m << ":" << c.s << " " << c.down;
    if (!accepted) { EXPECT_EQ(LastMessage(), c.message); }
    test::Messages().answers.clear();
  }
  // The down is refused after quarter and time have been stored, so 5:00 stays in Game as 300
  // seconds.
  Boxes("3", "5", "0", "5", "10", "80");
  ScenarioOk();
  EXPECT_EQ(Game.GameQuarter, 3);
  EXPECT_EQ(Game.QuarterSecondsLeft, 300);
}

TEST_F(ScenarioTest, AShortFieldMakesGoalToGo) {
  Boxes("2", "7", "30", "1", "10", "5");
  ASSERT_TRUE(ScenarioOk());
  EXPECT_EQ(Game.YardsToGoal, 5);
  // Ten yards to go do not fit in a five-yard field, so the distance is cut to the goal line.
  EXPECT_EQ(Game.YardsToGo, 5);
  EXPECT_EQ(Trim(Game.PlayLog[1].OffenseCall), "2nd Quarter");
}

TEST_F(ScenarioTest, UnderTwoMinutesNoWarningIsGivenInThatQuarter) {
  const struct {
    const char *q, *m, *s;
    int quarter;
    const char* mark;
  } cases[] = {{"4", "1", "59", 4, "Y"}, {"4", "2", "0", 4, ""}, {"2", "0", "30", 2, "Y"}};
  for (const auto& c : cases) {
    // A mark set by the previous row would otherwise still be there. The limit is strict: 1:59
    // sets it and 2:00 does not.
    Game.TwoMinuteWarningGiven.Fill("");
    Boxes(c.q, c.m, c.s, "1", "10", "80");
    ASSERT_TRUE(ScenarioOk());
    EXPECT_EQ(Game.TwoMinuteWarningGiven[c.quarter], c.mark) << c.q << " " << c.m << ":" << c.s;
  }
  // Overtime under two minutes sets no mark.
  Game.TwoMinuteWarningGiven.Fill("");
  Boxes("5", "1", "0", "1", "10", "80");
  ASSERT_TRUE(ScenarioOk());
  for (int q = 1; q <= 4; ++q) EXPECT_EQ(Game.TwoMinuteWarningGiven[q], "");
}

TEST_F(ScenarioTest, OnlyAFullFirstQuarterAsksForALeagueGame) {
  test::Messages().answers.push_back(MsgAnswer::No);
  // The empty seconds box counts as 0, which makes this a full 15:00. One second less, below, asks
  // nothing.
  Boxes("1", "15", "", "1", "10", "80");
  ASSERT_TRUE(ScenarioOk());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, "Change to league game?");
  test::Messages().log.clear();
  Boxes("1", "14", "59", "1", "10", "80");
  ASSERT_TRUE(ScenarioOk());
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(ScenarioTest, ThePossessionListSetsSidesAndTheFirstCall) {
  const struct {
    int entry;
    int offense;
    const char* state;
  } cases[] = {{0, 1, "OFFENSE"}, {1, 2, "OFFENSE"}, {2, 2, "KICKOFF"}, {3, 1, "KICKOFF"}};
  // For a kickoff the named team is the one kicking, so "Aville kicking off" puts side 2 on
  // offense. Sides are 1 and 2, so 3 minus one gives the other.
  for (const auto& c : cases) {
    Boxes("2", "5", "0", "1", "10", "80");
    GameSetup.Scenario.PossessionIndex = c.entry;
    ASSERT_TRUE(ScenarioOk());
    EXPECT_EQ(Game.OffenseSide, c.offense) << c.entry;
    EXPECT_EQ(Game.DefenseSide, 3 - c.offense) << c.entry;
    EXPECT_EQ(Game.PlayboxState, c.state) << c.entry;
  }
  test::ScriptedDiceScope dice;
  // A roll of 2 out of 4 picks the second entry, "Brixton with possession", hence side 2 on
  // offense.
  dice->ExpectRoll(4, 2);
  GameSetup.Scenario.PossessionIndex = 4;  // "Random"
  ASSERT_TRUE(ScenarioOk());
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST_F(ScenarioTest, TheCloseBoxEndsTheLaunchAndForgetsTheBoxes) {
  Session.GameSessionActive = "Y";
  Boxes("2", "5", "0", "1", "10", "80");
  // Closing applies the boxes before it resets them: the quarter reaches Game although its box is
  // empty afterwards. The down box returns to "1" and not to empty.
  CloseScenario();
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.GameSetupCancelled, 1);
  EXPECT_EQ(Game.GameQuarter, 2);  // applied all the same
  EXPECT_EQ(GameSetup.Scenario.Quarter, "");
  EXPECT_EQ(GameSetup.Scenario.Down, "1");
}

}  // namespace
}  // namespace gv

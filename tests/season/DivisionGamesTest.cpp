// The division round robins the schedule generator enters before its fill pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/Schedule.h"
#include "platform/Texts.h"
#include "season/DivisionGames.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Enters one division of the given team numbers with the "Div/Opp" value.
void EnterDivision(const std::vector<int>& teams, double divOpp) {
  // Clearing first keeps teams of an earlier, larger division out of the positions past the end of
  // this one. The list counts from 1, so teams[0] goes to position 1.
  ScheduleMaker.DivisionTeamList.Fill(0);
  for (std::size_t i = 0; i < teams.size(); ++i) ScheduleMaker.DivisionTeamList[static_cast<long>(i) + 1] = teams[i];
  ScheduleMaker.SharedTeamCount = static_cast<int>(teams.size());
  ScheduleMaker.DivisionOpponentGames = divOpp;
  SetDivisionalGames();
}

// Team numbers equal to their positions, so an expected "2 at 1" reads as position 2 at position
// 1.
std::vector<int> Positions(int n) {
  std::vector<int> teams;
  for (int i = 1; i <= n; ++i) teams.push_back(i);
  return teams;
}

// The games of a week as "v at h", in entry order.
std::vector<std::string> Week(int week) {
  std::vector<std::string> games;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) {
    const ScheduleGame& game = Schedule.ScheduleGames[g];
    if (game.Week == week) games.push_back(std::to_string(game.VisitorTeam) + " at " + std::to_string(game.HomeTeam));
  }
  return games;
}

// Gives 0 when no game was entered, which is what the empty divisions expect.
int LastWeek() {
  int last = 0;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) last = std::max<int>(last, Schedule.ScheduleGames[g].Week);
  return last;
}

struct SizeCase {
  int teams;
  double divOpp;
  int games;
  int weeks;
};

// Six teams make 15 pairs, three games a week: 30 games in 10 weeks when both halves are entered.
// Values of 1.5 and 3 give the same two halves as 2. From nine teams up a value of 1 also gives
// both: 9 teams have 36 pairs but 72 games.
TEST(DivisionGames, GamesAndWeeksByDivisionSizeAndMeetings) {
  const SizeCase cases[] = {
      {2, 1, 1, 1},     {3, 2, 6, 6},    {4, 1, 6, 3},     {5, 1, 10, 5},  {6, 2, 30, 10},  {7, 2, 42, 14},
      {8, 1, 28, 7},    {8, 2, 56, 14},  {9, 1, 72, 18},   {10, 1, 90, 18}, {11, 2, 110, 22}, {12, 1, 132, 22},
      {6, 3, 30, 10},   {6, 1.5, 30, 10}, {1, 2, 0, 0},    {0, 2, 0, 0},   {6, 0, 0, 0},
  };
  for (const SizeCase& c : cases) {
    // Games are added after the current count, so each case has to start from zero.
    Schedule.ScheduleGameCount = 0;
    EnterDivision(Positions(c.teams), c.divOpp);
    EXPECT_EQ(Schedule.ScheduleGameCount, c.games) << c.teams << " teams, Div/Opp " << c.divOpp;
    EXPECT_EQ(LastWeek(), c.weeks) << c.teams << " teams, Div/Opp " << c.divOpp;
  }
}

TEST(DivisionGames, EveryPairMeetsOncePerHalfWithHomeAndAwayEvenOverBoth) {
  for (int n = 2; n <= 12; ++n) {
    Schedule.ScheduleGameCount = 0;
    // Fresh tallies, so the home and total games compared below belong to this size alone.
    ScheduleMaker = ScheduleMakerState{};
    EnterDivision(Positions(n), 2);
    std::map<std::pair<int, int>, int> meetings;
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) {
      const ScheduleGame& game = Schedule.ScheduleGames[g];
      ++meetings[{game.VisitorTeam, game.HomeTeam}];
    }
    for (int a = 1; a <= n; ++a) {
      // Looking up a pairing that was never entered yields 0, so a missing game fails here just as
      // a repeated one does.
      for (int b = 1; b <= n; ++b)
        if (a != b) { EXPECT_EQ((meetings[{a, b}]), 1) << n << " teams: " << a << " at " << b; }
      // Over both halves a team plays 2(n - 1) games, n - 1 of them at home.
      EXPECT_EQ(ScheduleMaker.TeamHomeGames[a] * 2, ScheduleMaker.TeamGameCount[a]) << n << " teams, team " << a;
    }
  }
}

// A half for six teams lasts five weeks, so week 6 mirrors week 1 and week 10 mirrors week 5.
TEST(DivisionGames, SecondHalfRepeatsTheFirstWithHomeAndAwayExchanged) {
  EnterDivision(Positions(6), 2);
  EXPECT_EQ(Week(1), (std::vector<std::string>{"2 at 1", "4 at 3", "6 at 5"}));
  EXPECT_EQ(Week(6), (std::vector<std::string>{"1 at 2", "3 at 4", "5 at 6"}));
  EXPECT_EQ(Week(10), (std::vector<std::string>{"1 at 5", "2 at 3", "4 at 6"}));
}

TEST(DivisionGames, TheTablesOfThreeAndFiveLeaveOneTeamIdleEachRound) {
  EnterDivision(Positions(5), 1);
  std::vector<int> idle;
  for (int week = 1; week <= 5; ++week) {
    std::set<int> playing;
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
      if (Schedule.ScheduleGames[g].Week == week) {
        playing.insert(Schedule.ScheduleGames[g].VisitorTeam);
        playing.insert(Schedule.ScheduleGames[g].HomeTeam);
      }
    for (int t = 1; t <= 5; ++t)
      if (!playing.count(t)) idle.push_back(t);
  }
  // One entry per week in week order: a week with two idle teams, or none, would also break the
  // match.
  EXPECT_EQ(idle, (std::vector<int>{5, 4, 3, 2, 1}));
}

// The pairings go by position: "4 at 3" becomes "8 at 6", because positions 3 and 4 hold teams 6
// and 8.
TEST(DivisionGames, PositionsHoldTheTeamNumbersInUse) {
  EnterDivision({1, 3, 6, 8}, 1);
  EXPECT_EQ(Week(1), (std::vector<std::string>{"3 at 1", "8 at 6"}));
  const ScheduleGame& first = Schedule.ScheduleGames[1];
  EXPECT_EQ(first.Status, "U");
  EXPECT_EQ(first.VisitorCoach, "C");
  EXPECT_EQ(first.HomeCoach, "C");
  EXPECT_EQ(Trim(first.FinalScore), "");
  // The tallies are indexed by team number, not position: team 3 is busy in week 1, while team 4
  // is not in the division and stays at 0.
  EXPECT_EQ(ScheduleMaker.WeekTeamBusy[1][3], 1);
  EXPECT_EQ(ScheduleMaker.WeekTeamBusy[1][3 + 1], 0);
  EXPECT_EQ(ScheduleMaker.PairMeetings[1][3], 1);
  EXPECT_EQ(ScheduleMaker.PairMeetings[3][1], 1);
  EXPECT_EQ(ScheduleMaker.TeamGameCount[1], 3);
  EXPECT_EQ(ScheduleMaker.TeamHomeGames[1], 3) << "position 1 is at home in every first-half game";
  EXPECT_EQ(ScheduleMaker.SelectedScheduleGame, 6);
}

// Seven teams make 7 * 6 / 2 = 21 games, and team 7 sits out week 1.
TEST(DivisionGames, AnEmptyPositionIsABye) {
  EnterDivision(Positions(7), 1);
  EXPECT_EQ(Schedule.ScheduleGameCount, 21);
  EXPECT_EQ(Week(1), (std::vector<std::string>{"2 at 1", "4 at 3", "6 at 5"})) << "8 at 7 has no team 8";
}

// Both teams have played 4 games, but team 5 was at home in 3 and team 9 in 1, so a swap favours
// team 9. The games are read back as numbers 1 and 2, which needs an empty schedule at the start.
TEST(DivisionGames, UpdateGameSwapsHomeOnlyOutsideTheDivisionPass) {
  ScheduleMaker.TeamHomeGames[5] = 3;
  ScheduleMaker.TeamGameCount[5] = 4;
  ScheduleMaker.TeamGameCount[9] = 4;
  ScheduleMaker.TeamHomeGames[9] = 1;
  ScheduleMaker.GameWeek = 3;
  ScheduleMaker.GameHome = 5;
  ScheduleMaker.GameVisitor = 9;
  ScheduleMaker.DivisionOpponentGames = 2;
  UpdateGame();
  EXPECT_EQ(Schedule.ScheduleGames[1].HomeTeam, 5);
  ScheduleMaker.DivisionOpponentGames = -1;
  UpdateGame();
  EXPECT_EQ(Schedule.ScheduleGames[2].HomeTeam, 9);
  // Zero is also what EnterDivision leaves in unfilled positions.
  ScheduleMaker.GameHome = 0;
  UpdateGame();
  EXPECT_EQ(Schedule.ScheduleGameCount, 2) << "a pair with team 0 is skipped";
}

}  // namespace
}  // namespace gv

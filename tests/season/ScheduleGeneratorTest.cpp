// The computer scheduler and the shuffle of the schedule editor.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "platform/Dice.h"
#include "season/ScheduleEditor.h"
#include "season/ScheduleGenerator.h"
#include "season/SeasonState.h"
#include "support/TestSupport.h"
#include "SeasonTestLeague.h"

namespace gv {
namespace {

using test::AddGame;
using test::Messages;

// Full eight-team divisions: teams 1-8, 9-16, ... of the first `divisions` blocks.
void WriteDivisions(int divisions) {
  std::vector<test::SeasonTeam> teams;
  for (int t = 1; t <= divisions * 8; ++t) teams.push_back({t, "Team " + std::to_string(100 + t)});
  test::WriteSeasonLeague(teams);
}

void Generate(const std::string& weeks, const std::string& games, const std::string& divOpp) {
  Season.WeekText = weeks;
  Season.GameText = games;
  Season.DivisionText = divOpp;
  Schedule2002();
}

TEST(TeamNumberBlock, EightThenTwelveNumbersABlock) {
  const std::pair<int, int> cases[] = {{0, 0},   {1, 1},   {8, 1},    {9, 2},    {48, 6},
                                       {49, 7},  {60, 7},  {61, 8},   {181, 18}, {192, 18}, {193, 0}};
  for (const auto& [team, block] : cases) EXPECT_EQ(TeamNumberBlock(team), block) << team;
}

TEST(ScheduleGenerator, NoTeamPlaysTwiceInAWeekWhateverTheLeagueAndSeed) {
  for (int divisions = 1; divisions <= 4; ++divisions)
    for (uint64_t seed : {1u, 7u, 1234u}) {
      ResetProgramState();
      WriteDivisions(divisions);
      SeedRandom(seed);
      Generate("18", divisions == 1 ? "14" : "16", "2");
      // Beyond a division's own games, the fill pairs teams of different divisions.
      if (divisions > 1) EXPECT_GT(Schedule.ScheduleGameCount, divisions * 56);
      else EXPECT_EQ(Schedule.ScheduleGameCount, 56);
      std::set<std::pair<int, int>> busy;
      for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
        const ScheduleGame& g = Schedule.ScheduleGames[i];
        EXPECT_EQ(g.Status, "U");
        EXPECT_NE(g.HomeTeam, g.VisitorTeam);
        if (g.Week == 0) continue;
        EXPECT_TRUE(busy.insert({g.Week, g.HomeTeam}).second) << divisions << " " << seed << " week " << int(g.Week);
        EXPECT_TRUE(busy.insert({g.Week, g.VisitorTeam}).second) << divisions << " " << seed << " week " << int(g.Week);
      }
    }
}

TEST(ScheduleGenerator, WithoutDivisionGamesNoTwoTeamsOfOneBlockMeet) {
  for (uint64_t seed : {3u, 99u}) {
    ResetProgramState();
    WriteDivisions(3);
    SeedRandom(seed);
    Generate("12", "6", "0");
    ASSERT_GT(Schedule.ScheduleGameCount, 0);
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      EXPECT_NE(TeamNumberBlock(g.HomeTeam), TeamNumberBlock(g.VisitorTeam));
    }
    EXPECT_EQ(Messages().log.back().text, "Schedule complete");
  }
}

TEST(ScheduleGenerator, WeeksAndGamesAreCappedAtFifty) {
  const std::pair<const char*, int> cases[] = {{"49", 49}, {"50", 50}, {"51", 50}, {"60", 50}, {"x", 0}};
  for (const auto& [text, value] : cases) {
    ResetProgramState();
    test::WriteSeasonLeague({});
    Generate(text, text, "2");
    EXPECT_EQ(Season.GeneratorWeeks, value) << text;
    EXPECT_EQ(Season.GeneratorGames, value) << text;
  }
}

TEST(ScheduleGenerator, GamesZeroWithOneMeetingWritesEachDivisionPairOnce) {
  WriteDivisions(2);
  SeedRandom(5);
  Generate("18", "0", "1");
  EXPECT_EQ(Schedule.ScheduleGameCount, 2 * 28);
  std::map<std::pair<int, int>, int> pairs;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    EXPECT_EQ(TeamNumberBlock(g.HomeTeam), TeamNumberBlock(g.VisitorTeam));
    ++pairs[{std::min(g.HomeTeam, g.VisitorTeam), std::max(g.HomeTeam, g.VisitorTeam)}];
  }
  EXPECT_EQ(pairs.size(), 56u);
  for (const auto& [pair, count] : pairs) EXPECT_EQ(count, 1);
  ASSERT_FALSE(Messages().log.empty());
  EXPECT_EQ(Messages().log.back().text, "Schedule complete");
  EXPECT_EQ(Messages().log.back().title, "Complete Schedule");
}

TEST(ScheduleGenerator, AnOddTeamCountWithOddGamesAsksForTheWholeGamesOnly) {
  test::WriteSeasonLeague({{1, "Boston"}, {9, "Denver"}, {17, "Austin"}});
  SeedRandom(11);
  Generate("1", "1", "0");
  EXPECT_EQ(Season.GamesNeeded, 1);
  EXPECT_EQ(Season.GeneratorPass, 1);
  EXPECT_EQ(Schedule.ScheduleGameCount, 1);
  EXPECT_EQ(Messages().log.back().text, "Schedule complete");
}

TEST(ScheduleGenerator, SettingsThatCannotBeMetRunEveryPassAndTellTheShortfall) {
  // Two teams of one division without division games can never meet.
  test::WriteSeasonLeague({{1, "Boston"}, {2, "Denver"}});
  SeedRandom(4);
  Generate("1", "1", "0");
  EXPECT_EQ(Season.GeneratorPass, 1000);
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);
  EXPECT_EQ(Messages().log.back().text, "Schedule is missing 1 Games");
  EXPECT_EQ(Messages().log.back().title, "Complete Schedule");
}

TEST(ScheduleGenerator, DivisionGamesBeyondTheWeeksAreDroppedToWeekZero) {
  WriteDivisions(1);
  SeedRandom(2);
  Generate("3", "0", "1");  // a round robin of eight teams needs 7 weeks
  int inSeason = 0, dropped = 0;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    (Schedule.ScheduleGames[i].Week == 0 ? dropped : inSeason) += 1;
  EXPECT_EQ(inSeason, 12);
  EXPECT_EQ(dropped, 16);
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) EXPECT_LE(Schedule.ScheduleGames[i].Week, 3);
}

class Shuffle : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteDivisions(2);
    AddGame(1, 1, 2, "U", 1);
    AddGame(1, 9, 10, "N", 5);
    AddGame(2, 3, 12, "U", 2, "");
    Schedule.ScheduleGames[2].HomeCoach = "H";
    AddGame(2, 16, 8, "U", 1);
  }
};

TEST_F(Shuffle, AskedAndAnsweredNoChangesNothing) {
  const ScheduleState before = Schedule;
  Messages().answers.push_back(MsgAnswer::No);
  ShuffleScheduleCommand();
  EXPECT_EQ(Messages().log.back().text, "Shuffle The Schedule?");
  EXPECT_EQ(Messages().log.back().title, "Shuffle The Schedule?");
  for (long i = 1; i <= 4; ++i) EXPECT_EQ(Schedule.ScheduleGames[i], before.ScheduleGames[i]);
}

TEST_F(Shuffle, RefusedOnceAGameIsPlayed) {
  Schedule.ScheduleGames[4].Status = "P";
  ShuffleScheduleCommand();
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "Games have already been played! Shuffle not available.");
}

TEST_F(Shuffle, MovesTeamsOnlyWithinTheirDivisionAndKeepsEverythingElse) {
  const ScheduleState before = Schedule;
  SeedRandom(17);
  Messages().answers.push_back(MsgAnswer::Yes);
  ShuffleScheduleCommand();
  EXPECT_EQ(Messages().log.back().text, "Shuffle Complete!");
  bool moved = false;
  for (long i = 1; i <= 4; ++i) {
    const ScheduleGame& was = before.ScheduleGames[i];
    const ScheduleGame& now = Schedule.ScheduleGames[i];
    EXPECT_EQ(now.Week, was.Week);
    EXPECT_EQ(now.Status, was.Status);
    EXPECT_EQ(now.HomeCoach, was.HomeCoach);
    EXPECT_EQ(now.VisitorCoach, was.VisitorCoach);
    EXPECT_EQ(now.FinalScore, was.FinalScore);
    EXPECT_EQ(now.Weekday, was.Weekday);
    EXPECT_EQ(LeagueTables.TeamDivision[now.HomeTeam], LeagueTables.TeamDivision[was.HomeTeam]);
    EXPECT_EQ(LeagueTables.TeamDivision[now.VisitorTeam], LeagueTables.TeamDivision[was.VisitorTeam]);
    EXPECT_NE(now.HomeTeam, now.VisitorTeam);
    moved = moved || now.HomeTeam != was.HomeTeam || now.VisitorTeam != was.VisitorTeam;
  }
  EXPECT_TRUE(moved);
}

TEST_F(Shuffle, TheSeasonRollsCallOnlyRedraws) {
  const ScheduleState before = Schedule;
  ShuffleSchedule();
  for (long i = 1; i <= 4; ++i) {
    EXPECT_EQ(Schedule.ScheduleGames[i].HomeTeam, before.ScheduleGames[i].HomeTeam);
    EXPECT_EQ(Schedule.ScheduleGames[i].VisitorTeam, before.ScheduleGames[i].VisitorTeam);
  }
  EXPECT_TRUE(Messages().log.empty());
}

}  // namespace
}  // namespace gv

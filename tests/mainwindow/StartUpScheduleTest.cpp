// Opening a league at start-up (or switching to another one) may load team 1 before the
// league's team names are read; the schedule must come out of it whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "mainwindow/ProgramStart.h"
#include "platform/RecordCodec.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr const char* kFirst = "C:\\tolvenmark-data\\football\\Seasons\\First\\";
constexpr const char* kFirstHost = "tolvenmark-data/football/Seasons/First/";
constexpr const char* kSecond = "C:\\tolvenmark-data\\football\\Seasons\\Second\\";
constexpr const char* kSecondHost = "tolvenmark-data/football/Seasons/Second/";

constexpr std::size_t kRulesMarkerOffset = 897;            // rules record 1
constexpr std::size_t kCoachResetOffset = 5069;            // game plan record 1 (team 1)
constexpr std::size_t kGame = ScheduleGame::RecordLength;  // bytes of one "SKED" game

// Every team plays every other once, week by week, with computer coaches; the unnamed
// bytes after the image carry a pattern so that a rewrite that loses them shows.
std::string RoundRobinSchedule(int teams) {
  std::string sked;
  int week = 1;
  for (int v = 1; v <= teams; ++v) {
    for (int h = v + 1; h <= teams; ++h) {
      ScheduleGame g;
      g.Status = "U";
      g.Week = static_cast<uint8_t>(week);
      g.VisitorTeam = static_cast<uint8_t>(v);
      g.VisitorCoach = "C";
      g.HomeTeam = static_cast<uint8_t>(h);
      g.HomeCoach = "C";
      g.BoxFormatYear = ScheduleFormatWord;
      std::vector<uint8_t> bytes(kGame, 0);
      EncodeRecord(g, bytes.data());
      for (std::size_t i = 342; i < kGame; ++i) bytes[i] = static_cast<uint8_t>(v * 16 + h);
      sked.append(bytes.begin(), bytes.end());
    }
    ++week;
  }
  return sked;
}

// The schedule with team 1's coach letter "H" in each of its games.
std::string WithTeamOneHuman(std::string sked) {
  for (std::size_t at = 0; at + kGame <= sked.size(); at += kGame) {
    if (static_cast<uint8_t>(sked[at + 2]) == 1) sked[at + 3] = 'H';
    if (static_cast<uint8_t>(sked[at + 4]) == 1) sked[at + 5] = 'H';
  }
  return sked;
}

// Equal files, or where the first difference lies (the files are too long to print).
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure() << "lengths " << actual.size() << " and " << expected.size()
                                       << ", first difference at byte " << at << " (game " << at / kGame + 1 << ")";
}

void SetByte(const std::string& hostFile, std::size_t offset, char value) {
  std::string bytes = test::ReadHostFile(hostFile);
  ASSERT_GT(bytes.size(), offset) << hostFile;
  bytes[offset] = value;
  test::WriteHostFile(hostFile, bytes);
}

// A demo league of `teams` teams with a schedule; the rules marker that loads team 1 and
// team 1's coach-kind marker set or cleared.
std::string WriteLeague(const char* folder, const std::string& host, int teams, bool rulesMarker, bool planMarker) {
  EXPECT_TRUE(WriteDemoLeague(folder, teams));
  if (!rulesMarker) SetByte(host + "FbRules", kRulesMarkerOffset, 0);
  if (!planMarker) SetByte(host + "FbGameplan", kCoachResetOffset, ' ');
  const std::string sked = RoundRobinSchedule(teams);
  test::WriteHostFile(host + "SKED", sked);
  return sked;
}

void MakeRecentList(std::initializer_list<const char*> folders) {
  std::string list;
  for (const char* f : folders) list += std::string("\"") + f + "\"\r\n";
  test::WriteHostFile("tolvenmark-data/football/football-Recent", list);
}

struct StartCase {
  bool rulesMarker;  // the one-time rules step that loads team 1 has run
  bool planMarker;   // team 1's one-time coach-kind step has run
};

class StartUpSchedule : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUpSchedule, OpeningTheLeagueKeepsEveryGameAndMakesTeamOneHumanWhereItsStepRan) {
  const StartCase c = GetParam();
  const std::string before = WriteLeague(kFirst, kFirstHost, 8, c.rulesMarker, c.planMarker);
  MakeRecentList({kFirst});
  ResetProgramState();

  StartProgram(test::DriveC() / "none");

  ASSERT_EQ(Folders.LeagueFolder, kFirst);
  // Team 1 is loaded while the league opens only by the rules step; its coach-kind step runs
  // when its plan lacks the marker.
  const bool stepRan = !c.rulesMarker && !c.planMarker;
  const std::string after = test::ReadHostFile(std::string(kFirstHost) + "SKED");
  EXPECT_TRUE(SameBytes(after, stepRan ? WithTeamOneHuman(before) : before));
  EXPECT_TRUE(Schedule.PendingHumanTeams.empty());

}

INSTANTIATE_TEST_SUITE_P(Markers, StartUpSchedule,
                         ::testing::Values(StartCase{true, true}, StartCase{true, false}, StartCase{false, true},
                                           StartCase{false, false}));

TEST(StartUpScheduleSwitch, OpeningASecondLeagueLeavesBothSchedulesWhole) {
  // The first league has fewer teams, so its names would mark most games of the second as
  // games of teams not in use.
  const std::string first = WriteLeague(kFirst, kFirstHost, 4, false, false);
  const std::string second = WriteLeague(kSecond, kSecondHost, 8, false, false);
  MakeRecentList({kFirst, kSecond});
  ResetProgramState();
  StartProgram(test::DriveC() / "none");
  ASSERT_EQ(Folders.LeagueFolder, kFirst);

  MakeRecentList({kSecond, kFirst});
  OpenActiveLeague();

  ASSERT_EQ(Folders.LeagueFolder, kSecond);
  EXPECT_TRUE(SameBytes(test::ReadHostFile(std::string(kFirstHost) + "SKED"), WithTeamOneHuman(first)));
  EXPECT_TRUE(SameBytes(test::ReadHostFile(std::string(kSecondHost) + "SKED"), WithTeamOneHuman(second)));
  EXPECT_EQ(League.TeamCityNames[8].empty(), false);
}

}  // namespace
}  // namespace gv

// The league check's clock for a box: a game decided in regulation moves on to period 5 as it
// ends with its clock set to a quarter's length, so no overtime counts as played even where the
// overtime is longer than a quarter; a game tied after four quarters counts the overtime minutes
// that ran.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/WholeExportedGame.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Paths.h"
#include "reports/BoxScoreFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int ClockQuarterMinutes = 2;
constexpr int ClockOvertimeMinutes = 10;

struct ClockCase {
  const char* what;
  int regulationVisitor, regulationHome, overtimeVisitor, overtimeHome;
  int quarter, secondsLeft;
  int possession;  // both sides together, seconds
  bool addsUp;
};

class BoxClockCheck : public ::testing::TestWithParam<ClockCase> {};

TEST_P(BoxClockCheck, PossessionIsHeldAgainstTheTimeTheGameRan) {
  const ClockCase& c = GetParam();
  test::WriteFixtureLeague();
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.QuarterMinutes = ClockQuarterMinutes;
  LeagueRules.OvertimeLength = ClockOvertimeMinutes;
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  Game.TeamScore[1] = c.regulationVisitor + c.overtimeVisitor;
  Game.TeamScore[2] = c.regulationHome + c.overtimeHome;
  test::MakeExportedGameWhole(1, 2);
  Game.QuarterScores[1][4] = c.regulationVisitor;
  Game.QuarterScores[2][4] = c.regulationHome;
  Game.QuarterScores[1][5] = c.overtimeVisitor;
  Game.QuarterScores[2][5] = c.overtimeHome;
  Game.GameQuarter = c.quarter;
  Game.QuarterSecondsLeft = c.secondsLeft;
  League.TeamMiscRecords[1].TimeOfPossession[1] = c.possession / 2;
  League.TeamMiscRecords[2].TimeOfPossession[1] = c.possession - c.possession / 2;
  Game.GameFileName = "C:\\g.BOX";
  ASSERT_TRUE(WriteBoxScoreFile());

  const std::vector<std::string> found =
      CheckBoxScoreImage("g.BOX", *ReadFileBytes("C:\\g.BOX"), ClockQuarterMinutes, ClockOvertimeMinutes);
  std::string all;
  for (const std::string& line : found) all += line + "\n";
  if (c.addsUp) {
    EXPECT_TRUE(found.empty()) << all;
  } else {
    EXPECT_NE(all.find("possession"), std::string::npos) << all;
  }
}

// Four two-minute quarters are 480 s; the overtime is ten minutes (600 s).
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxClockCheck,
    ::testing::Values(
        ClockCase{"decided in regulation", 17, 14, 0, 0, 5, ClockQuarterMinutes * 60, 480, true},
        ClockCase{"decided in regulation, an overtime counted", 17, 14, 0, 0, 5, ClockQuarterMinutes * 60, 960, false},
        ClockCase{"tied, won 300 s into overtime", 14, 14, 3, 0, 5, 300, 780, true},
        ClockCase{"tied, overtime not counted", 14, 14, 3, 0, 5, 300, 480, false},
        ClockCase{"tied, the whole overtime ran", 14, 14, 0, 0, 5, 0, 1080, true}),
    [](const ::testing::TestParamInfo<ClockCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p != '\0'; ++p)
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) name += *p;
      return name;
    });

}  // namespace
}  // namespace gv

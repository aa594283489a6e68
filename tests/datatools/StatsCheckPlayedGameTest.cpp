// The statistics check after a real game: a short computer game of the fixture league is
// played with seeded dice, then the check runs through its entry point and its report is set
// against what the game wrote and what the engine counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "datatools/StatsCheck.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupServices.h"
#include "stats/FinishGame.h"
#include "stats/PlayStatsState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

void PlayFixtureGameOne() {
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  LoadLeague();
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.QuarterMinutes = 2;
  LoadSchedule();
  ASSERT_NO_FATAL_FAILURE(test::PlayScheduledComputerGame(1, 139, 1390));
  Session.GameSessionActive = "N";
}

class StatsCheckAfterAGame : public test::LeagueFixture {
 protected:
  void TearDown() override { unsetenv("GRIDVANE_DEVELOPER"); }
};

TEST_F(StatsCheckAfterAGame, TheReportAddsUpTheReplayLinesAndTheEngineCounts) {
  ASSERT_NO_FATAL_FAILURE(PlayFixtureGameOne());
  ASSERT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), 80);
  ASSERT_GT(PlayStats.StatCheckPlays, 0);
  // What the game wrote: the replay rushes of every team's own players, and its first downs.
  double rushes = 1, firstDowns = 0;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    firstDowns += League.SlotTeam[1].FirstDowns;
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) rushes += League.SlotPlayerStats[ReplayStatSet][1][p].RushAttempts;
  }
  ASSERT_GT(rushes, 1);
  const int32_t runPlays = Game.StatCheckRunPlays, passPlays = Game.StatCheckPassPlays;
  ASSERT_GT(runPlays, 0);
  setenv("GRIDVANE_DEVELOPER", "1", 1);
  RunLeagueStatCheck();
  const std::string text = ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT").value_or("");
  EXPECT_NE(text.find("\r\nRush Att           " + Str(rushes) + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nComputer FDs:" + Str(firstDowns) + "\r\n"), std::string::npos);
  const double fourthDowns = Game.StatCheckFourthDownPasses + Game.StatCheckFourthDownRuns;
  EXPECT_NE(text.find("\r\n 4th Down Att/G (2021 1.4): " + Format(fourthDowns / 2, "#0.00") + "\r\n"),
            std::string::npos)
      << "one played schedule game is two team games";
  EXPECT_NE(text.find("\r\nAverage Team Run Pts:    " +
                      Format(static_cast<double>(Game.StatCheckRunPointsTotal) / runPlays, "##.0") + "\r\n"),
            std::string::npos);
  EXPECT_EQ(Game.StatCheckRunPlays, runPlays);
  EXPECT_EQ(Game.StatCheckPassPlays, passPlays);
}

}  // namespace
}  // namespace gv

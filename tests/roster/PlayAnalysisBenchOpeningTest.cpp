// Opening the bench, loading its two teams into slots 3 and 4 and leaving it: the league's
// files, the teams of slots 1 and 2 and the program's game state come through untouched.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "roster/PlayAnalysisBench.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The tests open the bench, change teams and situation on it and leave again, then compare the
// game state, the teams of slots 1 and 2 and the league folder with what was there before. Opening
// sets the bench's own situation, and leaving puts the program's back, so every open is paired
// with an exit.
class PlayAnalysisOpening : public test::LeagueFixture {};

TEST_F(PlayAnalysisOpening, TeamsGoToSlotsThreeAndFourAndNothingElseChanges) {
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  const auto slot1 = League.SlotPlayerIds[1];
  const auto slot2 = League.SlotPlayerIds[2];
  const std::string firstName1 = League.PlayerLastNames[1][1];
  ASSERT_FALSE(Trim(firstName1).empty());
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();
  // These values differ from the bench's starting ones, so a missing restore would show.
  Game.YardsToGoal = 33;
  Game.WindSpeed = 4;
  Game.GameQuarter = 2;

  PlayAnalysisOpen();
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.DefenseSide, 2);
  EXPECT_EQ(Game.YardsToGoal, 0);
  ASSERT_TRUE(PlayAnalysisLoadTeam(3, 3));
  ASSERT_TRUE(PlayAnalysisLoadTeam(4, 4));
  // Slot 1 is refused as a target although team 3 exists, and team number 0 is refused for slot 3.
  EXPECT_FALSE(PlayAnalysisLoadTeam(1, 3));
  EXPECT_FALSE(PlayAnalysisLoadTeam(3, 0));
  EXPECT_EQ(League.SlotTeamNumber[3], 3);
  EXPECT_EQ(League.SlotTeamNumber[4], 4);
  EXPECT_GT(League.SlotPlayerIds[3][1].TeamNumber, 0);
  EXPECT_NE(League.PlayerLastNames[3][1], firstName1);
  PlayAnalysisWindClick(16);
  PlayAnalysisYardsToGoalClick(9);
  PlayAnalysisPassTally t;
  t.Add("C", 9, true);
  ASSERT_TRUE(PlayAnalysisShowReport(PlayAnalysisPassReport("A B", "row", t)));

  PlayAnalysisExit();
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentTeamNumber, League.SlotTeamNumber[1]);
  EXPECT_EQ(Game.YardsToGoal, 33);
  EXPECT_EQ(Game.WindSpeed, 4);
  EXPECT_EQ(Game.GameQuarter, 2);
  for (int p = 1; p <= RosterSize; ++p) {
    EXPECT_EQ(League.SlotPlayerIds[1][p].TeamNumber, slot1[p].TeamNumber) << p;
    EXPECT_EQ(League.SlotPlayerIds[2][p].TeamNumber, slot2[p].TeamNumber) << p;
  }
  EXPECT_EQ(League.PlayerLastNames[1][1], firstName1);
  std::map<std::string, std::string> after = test::LeagueFolderFiles();
  EXPECT_EQ(Report.ReportKind, "PLAY-TEST");
  ASSERT_EQ(after.count(ReportFileName), 1u);
  EXPECT_NE(after[ReportFileName].find("Test Results: A B"), std::string::npos);
  // The report is the one file the bench may write, so it is taken out of both listings before
  // they are compared.
  after.erase(ReportFileName);
  std::map<std::string, std::string> expected = before;
  expected.erase(ReportFileName);
  EXPECT_EQ(after, expected);
}

TEST_F(PlayAnalysisOpening, TheBenchKeepsItsOwnSituationBetweenVisits) {
  PlayAnalysisOpen();
  // Row 19 stands for 20 yards. Leaving brings back the program's 0, and the next opening finds
  // the 20 again.
  PlayAnalysisYardsToGoalClick(19);
  PlayAnalysisExit();
  EXPECT_EQ(Game.YardsToGoal, 0);
  PlayAnalysisOpen();
  EXPECT_EQ(Game.YardsToGoal, 20);
  EXPECT_EQ(Game.OffenseSide, 1);
  PlayAnalysisExit();
}

}  // namespace
}  // namespace gv

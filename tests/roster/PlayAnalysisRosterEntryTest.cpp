// The roster window's "Play Analysis": refused during a game, otherwise the bench is shown
// with the roster's team offered, and the team is back in slot 1 afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "roster/PlayAnalysisBench.h"
#include "roster/RosterEntries.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class PlayAnalysisRosterEntry : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = League.SlotTeamNumber[1];
    // The bench's stand-in: it notes what it was shown with and, like the bench, puts other
    // teams into the slots.
    RegisterWindow("FbGameBoard2013", {[this] {
                                         shown.push_back({PlayAnalysisBoard.FromRoster, PlayAnalysisBoard.RosterTeamNumber,
                                                          League.PlayAnalysisOpening});
                                         League.SlotTeamNumber[3] = 0;
                                         PlayAnalysisTeamRows();
                                         const int row = PlayAnalysisPreselectRow(3);
                                         preselected = row >= 0 ? PlayAnalysisBoard.SortedTeamNumbers[static_cast<size_t>(row)] : 0;
                                         League.CurrentTeamSlot = 3;
                                         League.CurrentTeamNumber = 4;
                                         League.SlotTeamNumber[1] = 2;
                                       },
                                       [] { return false; }});
  }
  void TearDown() override { ClearRegisteredWindows(); }
  struct Shown {
    int fromRoster, rosterTeam, opening;
  };
  std::vector<Shown> shown;
  int preselected = -1;
};

TEST_F(PlayAnalysisRosterEntry, TheButtonAndTheMenuItemShowTheBenchForTheRosterTeam) {
  const int team = League.SlotTeamNumber[1];
  const std::string firstName = League.PlayerLastNames[1][1];
  for (const char* name : {"PlayAnalysisCommand", "PlayAnalysisMENU"}) {
    shown.clear();
    ASSERT_TRUE(RunRosterEntry(name)) << name;
    ASSERT_EQ(shown.size(), 1u) << name;
    EXPECT_EQ(shown[0].fromRoster, 1);
    EXPECT_EQ(shown[0].rosterTeam, team);
    EXPECT_EQ(shown[0].opening, 1);
    // With slot 3 empty the roster's team is offered.
    EXPECT_EQ(preselected, team);
    EXPECT_EQ(PlayAnalysisBoard.FromRoster, 0);
    EXPECT_EQ(League.PlayAnalysisOpening, 0);
    EXPECT_EQ(League.CurrentTeamSlot, 1);
    EXPECT_EQ(League.CurrentTeamNumber, team);
    EXPECT_EQ(League.SlotTeamNumber[1], team);
    EXPECT_EQ(League.PlayerLastNames[1][1], firstName);
  }
}

TEST_F(PlayAnalysisRosterEntry, RefusedWithABeepDuringAGame) {
  Session.GameSessionActive = "Y";
  const int beeps = HeadlessSound()->beeps;
  ASSERT_TRUE(RunRosterEntry("PlayAnalysisCommand"));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  EXPECT_EQ(League.PlayAnalysisOpening, 0);
}

}  // namespace
}  // namespace gv

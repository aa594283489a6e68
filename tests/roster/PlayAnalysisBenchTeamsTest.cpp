// The bench's team, formation, ball-carrier, blitz, spy and match-up handlers on the fixture
// league: the teams go to slots 3 and 4 and play as sides 3 and 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "roster/CoachPassword.h"
#include "roster/PlayAnalysisBench.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

int RowOf(int team) {
  const std::vector<int>& teams = PlayAnalysisBoard.SortedTeamNumbers;
  for (size_t i = 0; i < teams.size(); ++i)
    if (teams[i] == team) return static_cast<int>(i);
  return -1;
}

class PlayAnalysisTeams : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    PlayAnalysisOpen();
    rows = PlayAnalysisTeamRows();
  }
  void TearDown() override { PlayAnalysisExit(); }
  void ChooseBoth() {
    ASSERT_TRUE(PlayAnalysisOffenseTeamClick(RowOf(3)));
    ASSERT_TRUE(PlayAnalysisDefenseTeamClick(RowOf(4)));
  }
  std::vector<std::string> rows;
};

TEST_F(PlayAnalysisTeams, ChosenTeamsPlayAsSidesThreeAndFour) {
  ASSERT_EQ(rows.size(), 4u);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1], rows[i]);
  EXPECT_FALSE(PlayAnalysisOffenseTeamClick(-1));
  EXPECT_FALSE(PlayAnalysisDefenseTeamClick(4));
  EXPECT_EQ(PlayAnalysisBoard.LastTeamList, "DEFENSE");
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  EXPECT_EQ(League.SlotTeamNumber[3], 3);
  EXPECT_EQ(League.SlotTeamNumber[4], 4);
  EXPECT_EQ(Game.OffenseSide, 3);
  EXPECT_EQ(Game.DefenseSide, 4);
  EXPECT_EQ(Game.OffenseFormation, 1);
  EXPECT_GE(Game.DefenseFormation, 1);
  EXPECT_EQ(PlayAnalysisBoard.KeyRows.size(), 7u);
  EXPECT_EQ(PlayAnalysisBoard.DoubledRows.size(), 6u);
  EXPECT_EQ(PlayAnalysisBoard.KeyRows[0], "None");
  EXPECT_EQ(PlayAnalysisBoard.KeyRows[1].rfind("1 ", 0), 0u);
  EXPECT_FALSE(PlayAnalysisBoard.RunTexts.empty());
  EXPECT_EQ(PlayAnalysisBoard.SpyRows.at(0), "None");
  EXPECT_EQ(PlayAnalysisOffenseFormationRows().size(), 13u);
  EXPECT_EQ(PlayAnalysisDefenseFormationRows().size(), 16u);
  EXPECT_EQ(PlayAnalysisPreselectRow(3), RowOf(3));
  EXPECT_EQ(PlayAnalysisPreselectRow(1), -1);
  EXPECT_EQ(PlayAnalysisPlayerCaptions().size(), 6u);
}

TEST_F(PlayAnalysisTeams, TheBallCarrierPicksTheTab) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  const int table = Game.OffenseFormationTableIndex;
  for (int k = 1; k <= 6; ++k) {
    const std::string label = Formations.OffenseSlotPositions[k][table];
    EXPECT_EQ(PlayAnalysisPlayerLabelClick(k), label == "RB" || label == "QB" ? 0 : 1) << k << " " << label;
    EXPECT_EQ(Game.BallCarrierSlot, k);
  }
  EXPECT_EQ(PlayAnalysisPlayerLabelClick(7), -1);
  // A formation change puts the carrier back in slot 1.
  PlayAnalysisOffenseFormationClick(2);
  EXPECT_EQ(Game.OffenseFormation, 3);
  EXPECT_EQ(Game.BallCarrierSlot, 1);
}

TEST_F(PlayAnalysisTeams, BlitzersAreMarkedAndAFakeBlitzClearsThem) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  PlayAnalysisDefLabelClick(0);
  ASSERT_FALSE(PlayAnalysisBoard.BlitzRows.empty());
  ASSERT_EQ(PlayAnalysisBoard.BlitzRows.size(), PlayAnalysisBoard.BlitzRowEntries.size());
  const int e = PlayAnalysisBoard.BlitzRowEntries[0];
  const int p = Game.BlitzListPlayers[e];
  ASSERT_GE(p, 1);
  ASSERT_TRUE(PlayAnalysisBlitzListClick(0));
  EXPECT_EQ(Game.BlitzerCount, 1);
  EXPECT_EQ(Game.BlitzFlags[p], 1);
  EXPECT_EQ(Game.BlitzListSelected[e], 1);
  ASSERT_TRUE(PlayAnalysisBlitzListClick(0));
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzFlags[p], 0);
  EXPECT_FALSE(PlayAnalysisBlitzListClick(99));
  ASSERT_TRUE(PlayAnalysisBlitzListClick(0));
  PlayAnalysisBlitzOptionClick(2);
  EXPECT_EQ(Game.BlitzDisguiseOption, 2);
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzFlags[p], 0);
  // Marking a blitzer drops the fake blitz.
  ASSERT_TRUE(PlayAnalysisBlitzListClick(0));
  EXPECT_EQ(Game.BlitzDisguiseOption, 0);
  // "Reset" takes the marks and the count with the flags.
  PlayAnalysisResetCoverCommand();
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzListSelected[e], 0);
  EXPECT_EQ(Game.BlitzFlags[p], 0);
}

TEST_F(PlayAnalysisTeams, SpyAndCoverPreferencesGoToTheBenchSides) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  const int slot2Spy = Game.QbSpy[2];
  for (size_t row = 1; row < PlayAnalysisBoard.SpyPlayers.size(); ++row) {
    PlayAnalysisSpyListClick(static_cast<int>(row));
    EXPECT_EQ(Game.QbSpy[4], PlayAnalysisBoard.SpyPlayers[row]);
  }
  PlayAnalysisSpyListClick(0);
  EXPECT_EQ(Game.QbSpy[4], 0);
  EXPECT_EQ(Game.QbSpy[2], slot2Spy);

  const int receiver = PlayAnalysisOffensePlayer(1);
  ASSERT_GE(receiver, 1);
  ASSERT_TRUE(PlayAnalysisCoverPrefClick(1, 7));  // "Don't Cover"
  EXPECT_EQ(Game.ReceiverCoverPreference[3][receiver], 8);
  EXPECT_EQ(Game.CoveringDefender[receiver], 0);
  EXPECT_EQ(PlayAnalysisMatchupTexts().at(0), "*** UNCOVERED ***");
  ASSERT_TRUE(PlayAnalysisCustomDepthClick(1, 2));
  EXPECT_EQ(Game.PlayerCoverageSetting[3][receiver], 2);
  EXPECT_FALSE(PlayAnalysisCoverPrefClick(6, 0));
  EXPECT_FALSE(PlayAnalysisCustomDepthClick(1, 3));
  EXPECT_EQ(PlayAnalysisCoverRows().size(), 5u);
  EXPECT_EQ(PlayAnalysisZoneBacksLine().rfind("Zone DB(s): ", 0), 0u);
  PlayAnalysisSwapClick();
  EXPECT_EQ(Game.CoverageSwap[4], 1);
  PlayAnalysisSwapClick();
  EXPECT_EQ(Game.CoverageSwap[4], 0);
  PlayAnalysisRotateClick(true);
  EXPECT_EQ(Game.RotateCoverageOnBlitz[4], 1);
  EXPECT_EQ(Game.RotateCoverageOnBlitz[2], 0);
}

TEST(PlayAnalysisCallTips, EachLabelTellsWhatTheBacksAllow) {
  struct Case {
    int backs;
    const char *run, *pass, *prevent, *goalLine;
  };
  const Case cases[] = {
      {2, " Anticipate a Run. ", " Not Available With Fewer Than 3 Defensive Backs. ",
       " Not Available With Fewer Than 4 Defensive Backs. ", " Play Close To Line To Stop Short Yardage Plays. "},
      {3, " Anticipate a Run. ", " Anticipate a Pass. Less Effective With Only 3 Defensive Backs! ",
       " Not Available With Fewer Than 4 Defensive Backs. ", " Play Close To Line To Stop Short Yardage Plays. "},
      {4, " Anticipate a Run. ", " Anticipate a Pass. ", " Attempt to Prevent Long Plays. ",
       " Play Close To Line To Stop Short Yardage Plays. "},
      {5, " Anticipate a Run. Less Effective With 5 Defensive Backs! ", " Anticipate a Pass. ",
       " Attempt to Prevent Long Plays. ", " Not Available With 5 Or More Defensive Backs. "},
      {6, " Not Available With 6 Or More Defensive Backs. ", " Anticipate a Pass. ", " Attempt to Prevent Long Plays. ",
       " Not Available With 5 Or More Defensive Backs. "},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> tips = PlayAnalysisCallTips(c.backs);
    ASSERT_EQ(tips.size(), 4u);
    EXPECT_EQ(tips[0], c.run) << c.backs;
    EXPECT_EQ(tips[1], c.pass) << c.backs;
    EXPECT_EQ(tips[2], c.prevent) << c.backs;
    EXPECT_EQ(tips[3], c.goalLine) << c.backs;
  }
}

TEST_F(PlayAnalysisTeams, ResetChangesALockedPlanOnlyWithItsPassword) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  const int f = Game.DefenseFormation;
  TeamGamePlan& plan = League.GamePlans[4];
  plan.FreeSafetySlots[f] = 3;
  League.CoachRecords[4].PasswordProtected = 1;
  CoachPassword.ScriptedAnswers.push_back("not it");
  PlayAnalysisResetCoverCommand();
  EXPECT_EQ(plan.FreeSafetySlots[f], 3);
  League.CoachRecords[4].PasswordProtected = 0;
  PlayAnalysisResetCoverCommand();
  EXPECT_NE(plan.FreeSafetySlots[f], 3);
}

}  // namespace
}  // namespace gv

// The bench's team, formation, ball-carrier, blitz, spy and match-up handlers on the fixture
// league: the teams go to slots 3 and 4 and play as sides 3 and 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/CoachPassword.h"
#include "roster/PlayAnalysisBench.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The bench's handlers run here against the teams of a fixture league, and the tests check that
// changes land in the entries of sides 3 and 4. The fixture loads the game's teams, opens the
// bench and leaves it again at the end. RowOf turns a team number into its list row, and
// ChooseBoth uses it to pick team 3 for the offence and team 4 for the defence, which the lineup
// tests need before anything else. Formation clicks reset the carrier, the splits and the
// blockers, so tests pick the formation first and set marks afterwards. Tables without the fixture
// cover the functions that work from their arguments alone.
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
    // The game's teams are loaded before the bench opens, and the team rows are read once it is
    // open.
    PlayAnalysisOpen();
    rows = PlayAnalysisTeamRows();
  }
  void TearDown() override { PlayAnalysisExit(); }
  // The assertions return only from this helper, so tests call it through ASSERT_NO_FATAL_FAILURE.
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
  // Four teams make rows 0 to 3, so 4 is the first row past the end, as -1 is before the start.
  EXPECT_FALSE(PlayAnalysisDefenseTeamClick(4));
  EXPECT_EQ(PlayAnalysisBoard.LastTeamList, "DEFENSE");
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  EXPECT_EQ(League.SlotTeamNumber[3], 3);
  EXPECT_EQ(League.SlotTeamNumber[4], 4);
  EXPECT_EQ(Game.OffenseSide, 3);
  EXPECT_EQ(Game.DefenseSide, 4);
  EXPECT_EQ(Game.OffenseFormation, 1);
  EXPECT_GE(Game.DefenseFormation, 1);
  // "None" plus six lineup slots gives seven key rows, and "None" plus five receivers gives six
  // doubled rows.
  EXPECT_EQ(PlayAnalysisBoard.KeyRows.size(), 7u);
  EXPECT_EQ(PlayAnalysisBoard.DoubledRows.size(), 6u);
  EXPECT_EQ(PlayAnalysisBoard.KeyRows[0], "None");
  // A find that may match only at position 0 is a test for the prefix.
  EXPECT_EQ(PlayAnalysisBoard.KeyRows[1].rfind("1 ", 0), 0u);
  EXPECT_FALSE(PlayAnalysisBoard.RunTexts.empty());
  EXPECT_EQ(PlayAnalysisBoard.SpyRows.at(0), "None");
  EXPECT_EQ(PlayAnalysisOffenseFormationRows().size(), 13u);
  EXPECT_EQ(PlayAnalysisDefenseFormationRows().size(), 16u);
  EXPECT_EQ(PlayAnalysisPreselectRow(3), RowOf(3));
  EXPECT_EQ(PlayAnalysisPreselectRow(1), -1);
  EXPECT_EQ(PlayAnalysisPlayerCaptions().size(), 6u);
}

// The click returns the tab to show: 0 for a carrier labelled RB or QB, 1 for other labels, and -1
// for a slot beyond the sixth.
TEST_F(PlayAnalysisTeams, TheBallCarrierPicksTheTab) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  // The labels are looked up by the table index rather than by the formation number, which can
  // differ when a plan renames a formation.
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

// Clicking a list row switches a blitzer on and off. The player's flag, the list mark and the
// count have to move together.
TEST_F(PlayAnalysisTeams, BlitzersAreMarkedAndAFakeBlitzClearsThem) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  PlayAnalysisDefLabelClick(0);
  ASSERT_FALSE(PlayAnalysisBoard.BlitzRows.empty());
  ASSERT_EQ(PlayAnalysisBoard.BlitzRows.size(), PlayAnalysisBoard.BlitzRowEntries.size());
  // A row leads to a blitz list entry, and the entry leads to the player. Flags are indexed by
  // player and list marks by entry, so the two indexes must not be mixed.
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
  // Row 0 is "None", so the spies start at row 1. The stored value is the player number from
  // SpyPlayers, not the row.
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
  // Preferences are stored as the row plus one: row 7 becomes 8. The custom depth below is stored
  // as clicked.
  EXPECT_EQ(Game.ReceiverCoverPreference[3][receiver], 8);
  EXPECT_EQ(Game.CoveringDefender[receiver], 0);
  EXPECT_EQ(PlayAnalysisMatchupTexts().at(0), "*** UNCOVERED ***");
  ASSERT_TRUE(PlayAnalysisCustomDepthClick(1, 2));
  EXPECT_EQ(Game.PlayerCoverageSetting[3][receiver], 2);
  // There are five receivers, so the sixth is refused, as is depth row 3 for the first.
  EXPECT_FALSE(PlayAnalysisCoverPrefClick(6, 0));
  EXPECT_FALSE(PlayAnalysisCustomDepthClick(1, 3));
  EXPECT_EQ(PlayAnalysisCoverRows().size(), 5u);
  EXPECT_EQ(PlayAnalysisZoneBacksLine().rfind("Zone DB(s): ", 0), 0u);
  PlayAnalysisSwapClick();
  EXPECT_EQ(Game.CoverageSwap[4], 1);
  PlayAnalysisSwapClick();
  EXPECT_EQ(Game.CoverageSwap[4], 0);
  PlayAnalysisRotateClick(true);
  // The rotation flag belongs to side 4 and must leave side 2 alone.
  EXPECT_EQ(Game.RotateCoverageOnBlitz[4], 1);
  EXPECT_EQ(Game.RotateCoverageOnBlitz[2], 0);
}

// Running from two to six backs crosses each limit: PASS needs three, PREVENT needs four, the
// goal-line call ends at five and RUN at six. The warnings appear one step before the refusals, at
// three backs for PASS and five for RUN. The tips come back in the order run, pass, prevent, goal
// line.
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
  // Plans and coach records are indexed by team number, not by slot. Both are 4 here because team
  // 4 was loaded into slot 4.
  TeamGamePlan& plan = League.GamePlans[4];
  plan.FreeSafetySlots[f] = 3;
  League.CoachRecords[4].PasswordProtected = 1;
  // The scripted answer stands in for the coach's typing. It is wrong, so the planted 3 must
  // survive the reset.
  CoachPassword.ScriptedAnswers.push_back("not it");
  PlayAnalysisResetCoverCommand();
  EXPECT_EQ(plan.FreeSafetySlots[f], 3);
  League.CoachRecords[4].PasswordProtected = 0;
  PlayAnalysisResetCoverCommand();
  // Without the lock the same command replaces the planted slot, which shows that the password was
  // what held it back.
  EXPECT_NE(plan.FreeSafetySlots[f], 3);
}

// A formation of the fixture (3..13, which no plan renames) with two backs in slots 1 and 2
// and at least one tight end; 0 when there is none.
int TwoBacksAndATightEnd() {
  for (int f = 3; f <= OffenseFormationCount; ++f)
    if (Formations.OffenseFormationBacks[f] == 2 && Formations.OffenseFormationTightEnds[f] >= 1 &&
        Trim(Formations.OffenseSlotPositions[1][f]) == "RB" && Trim(Formations.OffenseSlotPositions[2][f]) == "RB")
      return f;
  return 0;
}

TEST_F(PlayAnalysisTeams, WideAndBlockerMarksFollowTheFormation) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  const int f = TwoBacksAndATightEnd();
  ASSERT_NE(f, 0);
  // The click takes a row counted from 0, so row f - 1 selects formation f.
  PlayAnalysisOffenseFormationClick(f - 1);
  const PlayAnalysisBoardState& b = PlayAnalysisBoard;
  const int back1 = PlayAnalysisOffensePlayer(1);
  EXPECT_TRUE(b.RbWideShown[1]);
  EXPECT_TRUE(b.RbWideShown[2]);
  EXPECT_TRUE(b.TeWideShown[1]);
  // The third tight end's mark may show only when the formation has at least three tight ends.
  EXPECT_FALSE(b.TeWideShown[3] && Formations.OffenseFormationTightEnds[f] < 3);
  EXPECT_TRUE(b.BlockerShown[1]);
  EXPECT_TRUE(b.BlockerShown[2]);
  // The player behind a blocker mark is filled in as soon as the mark is shown, while the mark
  // itself is still off.
  EXPECT_EQ(Game.ExtraPassBlockerPlayer[3][1], back1);
  EXPECT_EQ(Game.ExtraPassBlockerOn[3][1], 0);
  EXPECT_EQ(b.BlockerTips[1], " Keep " + League.PlayerLastNames[3][back1] +
                                  " in the backfield for extra pass protection, will release if defense does not blitz. ");
  // The back who takes a direct snap shows no W mark; an RB-snap backfield keeps the first
  // back out of the blockers.
  Game.DirectSnapSlot = 1;
  Game.BackfieldSet = 5;
  PlayAnalysisSetGameBoardOffense();
  EXPECT_FALSE(b.RbWideShown[1]);
  EXPECT_TRUE(b.RbWideShown[2]);
  EXPECT_FALSE(b.BlockerShown[1]);
  EXPECT_TRUE(b.BlockerShown[2]);
  // With the direct snap and backfield set cleared, both marks have to come back, so hiding them
  // is not permanent.
  Game.DirectSnapSlot = 0;
  Game.BackfieldSet = 0;
  PlayAnalysisSetGameBoardOffense();
  EXPECT_TRUE(b.RbWideShown[1]);
  EXPECT_TRUE(b.BlockerShown[1]);
}

// A player cannot both split wide and stay in to block, so the later click wins in either
// direction. Blocker marks 1 and 2 are the backs and 3 the first tight end, while the tight ends'
// own wide marks count from 1 again.
TEST_F(PlayAnalysisTeams, WideSplitsAndBlockersCancelEachOther) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  const int f = TwoBacksAndATightEnd();
  ASSERT_NE(f, 0);
  PlayAnalysisOffenseFormationClick(f - 1);
  const int back1 = PlayAnalysisOffensePlayer(1);
  // An I-formation backfield goes back to split backs before a back splits wide.
  Game.BackfieldSet = 1;
  // The board's row is set along with the game's set, because both have to fall back together.
  PlayAnalysisBoard.BackfieldRow = 1;
  PlayAnalysisRbWideClick(1);
  EXPECT_EQ(Game.BackfieldSet, 0);
  EXPECT_EQ(PlayAnalysisBoard.BackfieldRow, 0);
  EXPECT_EQ(Game.RbWideFlags[1], 1);
  EXPECT_EQ(Game.RbWidePlayers[1], back1);
  // His BK mark stays in and cancels the split.
  PlayAnalysisBlockerClick(1);
  EXPECT_EQ(Game.ExtraPassBlockerOn[3][1], 1);
  EXPECT_EQ(Game.RbWideFlags[1], 0);
  // With the split already gone, a second click simply switches the blocker off.
  PlayAnalysisBlockerClick(1);
  EXPECT_EQ(Game.ExtraPassBlockerOn[3][1], 0);
  // Splitting wide switches the blocker off; coming back clears his entry.
  PlayAnalysisBlockerClick(2);
  PlayAnalysisRbWideClick(2);
  EXPECT_EQ(Game.ExtraPassBlockerOn[3][2], 0);
  EXPECT_EQ(Game.RbWideFlags[2], 1);
  PlayAnalysisRbWideClick(2);
  EXPECT_EQ(Game.RbWideFlags[2], 0);
  EXPECT_EQ(Game.RbWidePlayers[2], 0);
  EXPECT_TRUE(PlayAnalysisBoard.BlockerShown[2]);
  // The tight end: W mark 1 and BK mark 3.
  PlayAnalysisBlockerClick(3);
  PlayAnalysisTeWideClick(1);
  EXPECT_EQ(Game.TeWideFlags[1], 1);
  EXPECT_EQ(Game.ExtraPassBlockerOn[3][3], 0);
  // The flag alone is not enough: the split tight end must also be recorded as a player.
  EXPECT_NE(Game.TeWidePlayers[1], 0);
  PlayAnalysisBlockerClick(3);
  EXPECT_EQ(Game.TeWideFlags[1], 0);
  EXPECT_EQ(Game.ExtraPassBlockerOn[3][3], 1);
  // A formation change clears every split and blocker.
  PlayAnalysisRbWideClick(1);
  PlayAnalysisOffenseFormationClick(f - 1);
  EXPECT_EQ(Game.RbWideFlags[1], 0);
  EXPECT_EQ(Game.ExtraPassBlockerOn[3][3], 0);
  // Out-of-range marks do nothing.
  PlayAnalysisRbWideClick(3);
  PlayAnalysisTeWideClick(0);
  PlayAnalysisBlockerClick(6);
  EXPECT_EQ(Game.RbWideFlags[3], 0);
}

// Chooses the first defensive formation whose free-safety list opens (more than three backs),
// or with `open` false the first whose list stays closed; false when there is none.
bool ChooseDefense(bool open) {
  for (int row = 0; row < DefenseFormationCount; ++row) {
    PlayAnalysisDefenseFormationClick(row);
    // The free-safety list is read after the grid is redrawn for the new formation.
    PlayAnalysisDisplayGrid();
    // A formation whose list has no rows is passed over even when its open state matches.
    if (PlayAnalysisBoard.FreeSafetyEnabled == open && !PlayAnalysisBoard.FreeSafetyRows.empty()) return true;
  }
  return false;
}

TEST_F(PlayAnalysisTeams, FreeSafetyListNamesTheBacksAndChangesThePlan) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  ASSERT_TRUE(ChooseDefense(true));
  const PlayAnalysisBoardState& b = PlayAnalysisBoard;
  const int f = Game.DefenseFormation;
  // The plan's entry goes by the formation number f and the position tables by the index t; the
  // two can differ when a plan renames a formation.
  const int t = Game.FormationTableIndex;
  // Backs fill the last lineup slots. With four linemen and three linebackers, for example, the
  // first back stands in slot 8.
  const int first = Formations.DefenseFormationLinemen[t] + Formations.DefenseFormationLinebackers[t] + 1;
  ASSERT_EQ(b.FreeSafetyRows.size(), static_cast<size_t>(LineupSlotCount - first + 1));
  ASSERT_EQ(b.FreeSafetyRowSlots.front(), first);
  const int d = League.DefenseLineups[4][f][first];
  ASSERT_GE(d, 1);
  std::string label = Trim(Formations.DefenseSlotPositions[first][t]);
  // A one-letter position is padded on the left to two characters, so the names line up in the
  // list.
  if (label.size() < 2) label = " " + label;
  EXPECT_EQ(b.FreeSafetyRows.front(),
            label + " " + Trim(League.PlayerFirstNames[4][d]) + " " + Trim(League.PlayerLastNames[4][d]));
  // The last row is the last lineup slot: each row stands for its own slot, never another's.
  EXPECT_EQ(b.FreeSafetyRowSlots.back(), LineupSlotCount);

  TeamGamePlan& plan = League.GamePlans[4];
  const int last = static_cast<int>(b.FreeSafetyRows.size()) - 1;
  // The click takes a list row but the plan stores a lineup slot, so the last row must store
  // LineupSlotCount.
  EXPECT_TRUE(PlayAnalysisFreeSafetyClick(last));
  EXPECT_EQ(plan.FreeSafetySlots[f], LineupSlotCount);
  // The list shows the free safety the match-ups settled on, or none.
  if (Game.FreeSafetyFormationSlot == 0) EXPECT_EQ(b.FreeSafetyRow, -1);
  else EXPECT_EQ(b.FreeSafetyRowSlots.at(static_cast<size_t>(b.FreeSafetyRow)), Game.FreeSafetyFormationSlot);
  // A locked plan changes only with its coach's password.
  League.CoachRecords[4].PasswordProtected = 1;
  CoachPassword.ScriptedAnswers.push_back("not it");
  // Row 0 would store another slot, so a refused password shows as the last slot staying in the
  // plan.
  EXPECT_FALSE(PlayAnalysisFreeSafetyClick(0));
  EXPECT_EQ(plan.FreeSafetySlots[f], LineupSlotCount);
  League.CoachRecords[4].PasswordProtected = 0;
  EXPECT_TRUE(PlayAnalysisFreeSafetyClick(0));
  EXPECT_EQ(plan.FreeSafetySlots[f], first);
  EXPECT_FALSE(PlayAnalysisFreeSafetyClick(last + 1));
  EXPECT_FALSE(PlayAnalysisFreeSafetyClick(-1));
  EXPECT_EQ(plan.FreeSafetySlots[f], first);
}

// The click has to be refused even though the list has rows, because three backs or fewer keep it
// closed, and the plan's slot must not move.
TEST_F(PlayAnalysisTeams, FreeSafetyListStaysClosedWithThreeBacksOrFewer) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  if (!ChooseDefense(false)) GTEST_SKIP() << "the fixture has no formation with three backs or fewer";
  const int f = Game.DefenseFormation;
  const int before = League.GamePlans[4].FreeSafetySlots[f];
  EXPECT_FALSE(PlayAnalysisFreeSafetyClick(0));
  EXPECT_EQ(League.GamePlans[4].FreeSafetySlots[f], before);
}

// The average is yards per catch: 100 / 8 gives 12.5 and 20 / 3 rounds to 6.7. No catches gives
// 0.0 rather than a division by zero. Ratings above 10 print as "10+", and padding around labels
// and names is trimmed.
TEST(PlayAnalysisReceiverText, RatingAverageAndDoubleCoverage) {
  struct Case {
    std::string label, name;
    int rating, catches, yards, doubled;
    std::string text;
  };
  const Case cases[] = {
      {"WR", "Smith", 10, 8, 100, 35, "WR   Smith   10\nAvg 12.5  Dbl 35%"},
      {"TE ", "Jones ", 11, 3, 20, 0, "TE   Jones   10+\nAvg 6.7  Dbl 0%"},
      {"RB", "Lee", 4, 0, 0, 100, "RB   Lee   4\nAvg 0.0  Dbl 100%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayAnalysisReceiverText(c.label, c.name, c.rating, c.catches, c.yards, c.doubled), c.text) << c.name;
}

TEST_F(PlayAnalysisTeams, ReceiverTextsFollowTheOffence) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  const int p = PlayAnalysisOffensePlayer(1);
  ASSERT_GE(p, 1);
  // The percentage is planted for side 3, so finding it in the text shows that the bench's own
  // offence was read.
  League.DoubleCoveredPercent[3][p] = 42;
  const std::vector<std::string> texts = PlayAnalysisReceiverTexts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_NE(texts[0].find("  Dbl 42%"), std::string::npos) << texts[0];
  EXPECT_NE(texts[0].find(Trim(League.PlayerLastNames[3][p])), std::string::npos);
}

TEST(PlayAnalysisDeepLimits, FromTheFormationsBlitzersAndPreferences) {
  struct Case {
    int backs, linemen, receivers, tightEnds, blitzing;
    std::vector<PlayAnalysisReceiverSlot> slots;
    int db, back;
  };
  // Both limits start from the backs less the receivers. The fourth row gives 5 - 2 - 1 for the
  // blitzer - 1 for the fifth lineman = 1 for DbLimit, and the tight end takes one more, so
  // BackLimit is 0. In the last row DbLimit is 6 - 2 = 4, and the one back without the mark lowers
  // BackLimit to 3; his padded label "RB " still counts.
  const Case cases[] = {
      // A four-man line keeps at most two deep; a back not marked "vs Worst CB" takes one.
      {4, 4, 2, 1, 0, {{"RB", 1}, {"WR", 1}, {"WR", 1}, {"TE", -1}}, 2, 0},
      // A tight end marked "vs Worst CB" frees one; four linemen and five backs: at most two.
      {5, 4, 3, 1, 0, {{"WR", 1}, {"WR", 1}, {"WR", 1}, {"TE", 3}}, 2, 2},
      {7, 4, 1, 0, 0, {}, 2, 6},
      // A five-man line and a blitzing back each take one.
      {5, 5, 2, 1, 1, {{"WR", 1}}, 1, 0},
      // A six-man line takes two; the deep-back limit may go below 0, the other never does.
      {4, 6, 3, 0, 0, {}, -1, 0},
      // A back marked "vs Worst CB" takes none.
      {6, 3, 2, 0, 0, {{"RB", 3}, {"RB ", 1}}, 4, 3},
  };
  for (const Case& c : cases) {
    const PlayAnalysisDeepLimits l = PlayAnalysisCoverDeepLimits(c.backs, c.linemen, c.receivers, c.tightEnds, c.blitzing, c.slots);
    EXPECT_EQ(l.DbLimit, c.db) << c.backs << " backs, " << c.linemen << " linemen";
    EXPECT_EQ(l.BackLimit, c.back) << c.backs << " backs, " << c.linemen << " linemen";
  }
}

// Clicking the label already chosen beeps and changes nothing else, so run support stays on. A
// real change stores the new choice and switches run support off. Label 4 lies past the four
// labels and leaves the choice alone.
TEST_F(PlayAnalysisTeams, DeepBackChoiceSetsTheRemainderAndTheChosenLabelBeeps) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  PlayAnalysisCoverageClick(0);  // man coverage, where the deep-back labels show
  Game.CoverDeepChoice = 0;
  Game.RunSupportOn = 1;
  // The beep counter is compared with its value before the click, since earlier steps may have
  // beeped.
  const int beeps = HeadlessSound()->beeps;
  EXPECT_FALSE(PlayAnalysisCoverDeepClick(0));
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  EXPECT_EQ(Game.RunSupportOn, 1);
  EXPECT_TRUE(PlayAnalysisCoverDeepClick(1));
  EXPECT_EQ(Game.CoverDeepChoice, 1);
  EXPECT_EQ(Game.RunSupportOn, 0);
  EXPECT_FALSE(PlayAnalysisCoverDeepClick(4));
  EXPECT_EQ(Game.CoverDeepChoice, 1);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST_F(PlayAnalysisTeams, AnAcceptedBackfieldSetClearsTheWideSplits) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  PlayAnalysisBackfieldFacts facts;
  // Two backs and one receiver suit row 0 but are too few receivers for row 2, so the same facts
  // serve for the accepted and the refused click.
  facts.Backs = facts.BacksNotWide = 2;
  facts.Receivers = 1;
  facts.TightEnds = 1;
  Game.RbWideFlags[1] = 1;
  Game.TeWideFlags[1] = 1;
  EXPECT_TRUE(PlayAnalysisBackfieldClick(0, facts));
  EXPECT_EQ(Game.RbWideFlags[1], 0);
  EXPECT_EQ(Game.TeWideFlags[1], 0);
  // A refused set falls back to split backs, which is accepted in turn: the splits go too.
  Game.RbWideFlags[2] = 1;
  EXPECT_FALSE(PlayAnalysisBackfieldClick(2, facts));
  EXPECT_EQ(Game.BackfieldSet, 0);
  EXPECT_EQ(Game.RbWideFlags[2], 0);
}

// A preference of 0 counts as not yet worked out. The receivers all get 3 first, then the first
// one is set back to 0, so his is the one that may change.
TEST_F(PlayAnalysisTeams, ManMatchWorksOutMissingCoverPreferencesAndKeepsTheOthers) {
  ASSERT_NO_FATAL_FAILURE(ChooseBoth());
  std::vector<int> receivers;
  for (int k = 1; k <= 5; ++k) {
    const int p = PlayAnalysisOffensePlayer(k);
    // A lineup slot without a player gives a number below 1, which must not be used as an index.
    if (p >= 1) Game.ReceiverCoverPreference[3][p] = 3;
    receivers.push_back(p);
  }
  ASSERT_GE(receivers[0], 1);
  Game.ReceiverCoverPreference[3][receivers[0]] = 0;
  // Clearing the index makes the match-up work it out again from the defence's formation and side
  // 4; a stale value would hide a skipped step.
  Game.FormationTableIndex = 0;
  PlayAnalysisManMatchClick();
  EXPECT_NE(Game.ReceiverCoverPreference[3][receivers[0]], 0);
  for (size_t k = 1; k < receivers.size(); ++k)
    if (receivers[k] >= 1) { EXPECT_EQ(Game.ReceiverCoverPreference[3][receivers[k]], 3) << k; }
  EXPECT_EQ(Game.FormationTableIndex, PlannedFormation(Game.DefenseFormation, 4, false));
  EXPECT_GE(Game.FormationTableIndex, 1);
}

}  // namespace
}  // namespace gv

/*
 * Checks the printed team tables, the passer rating, and the lists and totals behind them. Tests
 * store player lines for team slot 1, choose League.CurrentStatSet, then either print through
 * PrintTeamStatTables and find a section by its heading, or call BuildStatCategoryLists or
 * LoadTeamTotalsByKind and read TeamStats. The set decides both the limits on a player's line and
 * where a total comes from. FindLine gives an index from 0, or -1 if nothing matches, while At
 * counts columns from 1.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BoxFixture.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "league/SessionFlags.h"
#include "stats/TeamStatTables.h"

namespace gv {
namespace {

using test::At;
using test::FindLine;

class TeamTables : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetTwoTeams();
    // With a game session active LoadTeamTotalsByKind changes nothing, so the season tests depend
    // on this "N".
    Session.GameSessionActive = "N";
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = 1;
    League.CurrentStatSet = GameStatSet;
  }
  ReportText Print() {
    ReportText out;
    PrintTeamStatTables(out);
    return out;
  }
};

TEST(TeamPasserRating, ProfessionalAndCollegeForms) {
  // Arguments are attempts, completions, yards, touchdowns and interceptions. 60% completions give
  // 1.5, 8 yards an attempt 1.25, 6.67% touchdowns 1.333 and no interceptions 2.375; the sum 6.458
  // divided by 6 and times 100 is 107.6.
  EXPECT_DOUBLE_EQ(TeamPasserRating(30, 18, 240, 2, 0, false), 107.6);
  // The college form has no caps: (8.4 * 240 + 330 * 2 + 100 * 18) / 30 = 4476 / 30 = 149.2.
  EXPECT_NEAR(TeamPasserRating(30, 18, 240, 2, 0, true), 149.2, 1e-9);
  // Without attempts both forms return 0 and do not divide by zero.
  EXPECT_DOUBLE_EQ(TeamPasserRating(0, 0, 0, 0, 0, false), 0.0);
  EXPECT_DOUBLE_EQ(TeamPasserRating(0, 0, 0, 0, 0, true), 0.0);
  // Every term at its top.
  EXPECT_DOUBLE_EQ(TeamPasserRating(10, 10, 500, 10, 0, false), 158.3);
  // Never below 0.
  EXPECT_DOUBLE_EQ(TeamPasserRating(10, 0, 0, 0, 10, false), 0.0);
}

TEST_F(TeamTables, TheTotalsLineRatesTheTeamAndACollegeTeamByTheCollegeFormula) {
  auto& l = test::AddPlayer(1, 1, "Lane,C");
  l.PassAttempts = 30;
  l.PassCompletions = 18;
  l.PassYards = 240;
  l.PassTouchdowns = 2;
  TeamStats.TeamPassAttempts[1] = 30;  // the game's volume totals are the game's own
  TeamStats.TeamPassCompletions[1] = 18;
  TeamStats.TeamPassingYards[1] = 240;
  // Both passes print the same figures and change only TeamType, so a different rating can come
  // only from the choice of formula.
  for (const char* type : {"P", "C"}) {
    League.SlotTeam[1].TeamType = type;
    const ReportText out = Print();
    const int header = FindLine(out, "Passing");
    ASSERT_GE(header, 0);
    EXPECT_EQ(out[header + 1].substr(0, 12), "Lane,C      ");
    const std::string totals = out[header + 2];
    EXPECT_EQ(totals.substr(0, 12), std::string(12, ' '));
    const std::string rating = std::string(type) == "C" ? " 149.2" : " 107.6";
    // Rate ends the line, six characters wide, for the player and the totals alike.
    EXPECT_EQ(totals.substr(totals.size() - 6), rating) << type;
    EXPECT_EQ(out[header + 1].substr(out[header + 1].size() - 6), rating) << type;
    // Att, Cmp and C% from column 13.
    EXPECT_EQ(At(totals, 13, 13), " 30  18  60.0");
    EXPECT_EQ(out[header + 3], "");
  }
}

TEST_F(TeamTables, ATeamOfMoreThan999PassesPrintsTwelveBlanksForItsTotals) {
  // 999 is the largest count that fits the three-character column. At 1000 the totals line is only
  // its twelve leading blanks, and the Rushing heading follows at once, without the usual empty
  // line.
  for (int attempts : {999, 1000}) {
    TeamStats.TeamPassAttempts[1] = attempts;
    const ReportText out = Print();
    const int header = FindLine(out, "Passing");
    ASSERT_GE(header, 0);
    if (attempts > 999) {
      EXPECT_EQ(out[header + 1], std::string(12, ' '));
      EXPECT_EQ(out[header + 2].rfind("Rushing", 0), 0u);
    } else {
      EXPECT_EQ(At(out[header + 1], 13, 3), "999");
      EXPECT_EQ(out[header + 2], "");
    }
  }
}

TEST_F(TeamTables, EqualRushersKeepTheExchangeSortOrder) {
  test::AddPlayer(1, 1, "First,A").RushYards = 50;
  test::AddPlayer(1, 2, "Second,B").RushYards = 50;
  test::AddPlayer(1, 3, "Third,C").RushYards = 80;
  for (int p = 1; p <= 3; ++p) League.SlotPlayerStats[GameStatSet][1][p].RushAttempts = 5;
  const ReportText out = Print();
  const int header = FindLine(out, "Rushing");
  ASSERT_GE(header, 0);
  EXPECT_EQ(out[header + 1].substr(0, 10), "Third,C   ");
  // The two 50s come out reversed. Third's 80 is exchanged with First at the head of the list,
  // which drops First to the last place behind Second, and equal values are not exchanged back.
  EXPECT_EQ(out[header + 2].substr(0, 10), "Second,B  ");
  EXPECT_EQ(out[header + 3].substr(0, 10), "First,A   ");
  EXPECT_EQ(TeamStats.RushingSectionCount, 3);
  // The entry just past the count holds 0.
  EXPECT_EQ(TeamStats.RushingSectionSlots[4], 0);
}

TEST_F(TeamTables, RushingAndReceivingShareRowsAndEachTotalsRowFollowsItsList) {
  // Attempts of 9, 8 and 7 make 24, and receptions of 8 down to 4 make 30, so the totals set below
  // agree with the players. Three rushers beside five receivers make the two lists end on
  // different rows.
  for (int p = 1; p <= 3; ++p) test::AddPlayer(1, p, "Run" + std::to_string(p) + ",X").RushAttempts = 10 - p;
  for (int p = 4; p <= 8; ++p) test::AddPlayer(1, p, "Rec" + std::to_string(p) + ",Y").Receptions = 12 - p;
  TeamStats.TeamRushingAttempts[1] = 24;
  TeamStats.TeamReceptions[1] = 30;
  const ReportText out = Print();
  const int header = FindLine(out, "Rushing");
  ASSERT_GE(header, 0);
  const std::string row4 = out[header + 4];
  EXPECT_EQ(row4.substr(0, 11), std::string(11, ' '));  // the rushing totals row
  EXPECT_EQ(At(row4, 12, 3), " 24");                     // the game's total
  EXPECT_EQ(At(row4, 40, 4), "Rec7");                    // the fourth receiver beside them
  // Five receivers fill rows 1 to 5, so their totals come on row 6, two rows below the rushing
  // totals.
  const std::string row6 = out[header + 6];
  EXPECT_EQ(At(row6, 1, 50), std::string(50, ' '));  // only the receiving totals, from column 51
  EXPECT_EQ(At(row6, 51, 4), "  30");
  EXPECT_EQ(out[header + 7], "");
}

TEST_F(TeamTables, AnEmptyTeamPrintsEveryHeaderAndTheTotalsOfZeros) {
  const ReportText out = Print();
  EXPECT_EQ(out[0], "");
  EXPECT_EQ(out[1], "2021 Riverton Hawks");
  const int rushing = FindLine(out, "Rushing");
  ASSERT_GE(rushing, 0);
  const std::string totals = out[rushing + 1];
  EXPECT_EQ(At(totals, 12, 13), "  0    0  0.0");
  // In one totals line a zero is treated in two ways: receptions are left blank, and the figure in
  // the next column prints its 0.
  EXPECT_EQ(At(totals, 51, 4), "    ");  // receptions: blank for 0
  EXPECT_EQ(At(totals, 55, 3), "  0");
  for (const char* head : {"Kick Returns", "Kicking", "Punting", "Fumbles", "Sacks", "Tackles"})
    EXPECT_GE(FindLine(out, head), 0) << head;
  // The interceptions heading is the exception: it appears only if someone is listed under it.
  EXPECT_EQ(FindLine(out, "Ints"), -1);
  EXPECT_EQ(out.back(), "");
}

TEST_F(TeamTables, AnOnScreenBoxEndsAfterRushingAndReceiving) {
  // The flag cuts the tables short after the rushing and receiving section, so none of the later
  // headings are printed.
  Report.OnScreenBoxPrint = 1;
  const ReportText out = Print();
  EXPECT_EQ(FindLine(out, "Kick Returns"), -1);
  EXPECT_GE(FindLine(out, "Rushing"), 0);
}

TEST_F(TeamTables, ThirteenFumblersFillThreeRowsOfTheSixColumnGrid) {
  for (int p = 1; p <= 13; ++p) {
    // "Fumb01,Z" is 8 characters, and the ninth byte holds the terminator.
    char name[9];
    std::snprintf(name, sizeof name, "Fumb%02d,Z", p);
    // Fumbles 14 down to 2: the list keeps roster order.
    test::AddPlayer(1, p, name).Fumbles = static_cast<uint8_t>(15 - p);
  }
  const ReportText out = Print();
  // The blank after the word is part of the search text.
  const int header = FindLine(out, "Fumbles ");
  ASSERT_GE(header, 0);
  EXPECT_EQ(out[header], "Fumbles" + std::string(72, ' '));
  // Entries run down each column before the next one starts. With 13 entries in six columns a
  // column is three rows deep, so entry 12 ends column 4 and entry 13 stands alone at the top of
  // column 5.
  const std::string row1 = out[header + 1], row2 = out[header + 2], row3 = out[header + 3];
  EXPECT_EQ(At(row1, 1, 8), "Fumb01,Z");
  EXPECT_EQ(At(row1, 10, 2), "14");
  EXPECT_EQ(At(row1, 15, 8), "Fumb04,Z");  // column 2: entry 1 + 3
  EXPECT_EQ(At(row1, 60, 8), "Fumb13,Z");  // column 5: entry 13, alone
  EXPECT_EQ(At(row1, 70, 2), " 2");
  // Row 2 ends before column 60, so At returns an empty string here and not blanks.
  EXPECT_EQ(At(row2, 60, 8), "");
  EXPECT_EQ(At(row3, 45, 8), "Fumb12,Z");
  EXPECT_EQ(out[header + 4], "");
}

TEST_F(TeamTables, GameLinesBeyondTheirLimitsAreLeftOutOfListsAndTotals) {
  struct Case {
    int set;
    int tackles;
    bool listed;
  };
  // 50 tackles is the most a single game line may have. 51 rejects the line for a game but is
  // accepted for a season set, where counts add up over many games.
  const Case cases[] = {{GameStatSet, 50, true}, {GameStatSet, 51, false}, {ReplayStatSet, 51, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "set " << c.set << ", " << c.tackles << " tackles");
    // Each case starts from an empty state, so the player stored for the case before cannot be
    // counted again; SetUp then restores the two teams.
    ResetProgramState();
    SetUp();
    League.CurrentStatSet = c.set;
    test::AddPlayer(1, 7, "Tackle,T", c.set).Tackles = static_cast<uint8_t>(c.tackles);
    BuildStatCategoryLists();
    EXPECT_EQ(TeamStats.TackleListCount, c.listed ? 1 : 0);
    // A rejected line has to be missing from the total as well as from the list, or the printed
    // total would not match its rows.
    EXPECT_EQ(TeamStats.TeamTackles[1], c.listed ? c.tackles : 0);
  }
}

TEST_F(TeamTables, HurriesOverThirtyAreListedForASeasonButNotForAGame) {
  // The two passes write to different stat sets, so no reset is needed between them.
  for (int set : {GameStatSet, ReplayStatSet}) {
    League.CurrentStatSet = set;
    test::AddPlayer(1, 3, "Rush,H", set).Hurries = 31;
    BuildStatCategoryLists();
    EXPECT_EQ(TeamStats.HurrySectionCount, set == GameStatSet ? 0 : 1) << set;
  }
}

TEST_F(TeamTables, TheFumbleRecoveryCountStandsAtColumn101) {
  test::AddPlayer(1, 2, "Pickup,R").FumblesRecovered = 2;
  test::AddPlayer(1, 3, "Sacker,S").Sacks = 3;
  const ReportText out = Print();
  // Sacks, hurries and fumble recoveries share one heading line and the same rows. The only sacker
  // and the only recoverer are each first in their own list, so they stand side by side on row 1.
  const int header = FindLine(out, "Sacks        Hurries");
  ASSERT_GE(header, 0);
  const std::string row = out[header + 1];
  EXPECT_EQ(At(row, 1, 8), "Sacker,S");
  EXPECT_EQ(At(row, 10, 2), " 3");
  EXPECT_EQ(At(row, 66, 8), "Pickup,R");
  EXPECT_EQ(At(row, 101, 2), " 2");
  // Nothing may stand between the recoverer's name and the count at column 101.
  EXPECT_EQ(At(row, 75, 26), std::string(26, ' '));
}

TEST_F(TeamTables, SeasonTotalsComeFromTheTeamRecordOrThePlayersByTheSet) {
  League.SlotTeam[1].RushAttempts = 400;
  auto& real = test::AddPlayer(1, 1, "Back,R", RealStatSet);
  real.RushAttempts = 200;
  real.RushTouchdowns = 9;
  auto& replay = League.SlotPlayerStats[ReplayStatSet][1][1];
  replay.RushAttempts = 150;
  replay.RushTouchdowns = 4;
  League.CurrentStatSet = RealStatSet;
  LoadTeamTotalsByKind();
  // The Real set adds up its players, so the 400 attempts in the team record are ignored in favour
  // of the player's 200.
  EXPECT_EQ(TeamStats.TeamRushingAttempts[1], 200);
  EXPECT_EQ(TeamStats.TeamRushingTouchdowns[1], 9);
  League.CurrentStatSet = ReplayStatSet;
  LoadTeamTotalsByKind();
  // The Replay set mixes its sources: attempts come from the team record, 400 and not the player's
  // 150, while rushing touchdowns are still added up from the players.
  EXPECT_EQ(TeamStats.TeamRushingAttempts[1], 400);  // the team record's
  EXPECT_EQ(TeamStats.TeamRushingTouchdowns[1], 4);
  // A damaged line (a run longer than the field) counts for nothing.
  replay.RushLong = 100;
  LoadTeamTotalsByKind();
  EXPECT_EQ(TeamStats.TeamRushingTouchdowns[1], 0);
}

TEST_F(TeamTables, TotalsAreLeftAloneDuringAGameAndWithoutASlot) {
  // No player has a tackle here, so a recalculation would turn this 17 into 0; finding it
  // unchanged proves that the totals were not touched.
  TeamStats.TeamTackles[1] = 17;
  Session.GameSessionActive = "Y";
  LoadTeamTotalsByKind();
  EXPECT_EQ(TeamStats.TeamTackles[1], 17);
  Session.GameSessionActive = "N";
  for (int slot : {0, 4}) {
    League.CurrentTeamSlot = slot;
    LoadTeamTotalsByKind();  // no slot of the totals: nothing to do, no stray index
  }
  EXPECT_EQ(TeamStats.TeamTackles[1], 17);
}

TEST_F(TeamTables, KickingShowsNoDistanceAveragesForTheRealSeason) {
  for (int set : {RealStatSet, ReplayStatSet}) {
    League.CurrentStatSet = set;
    auto& l = test::AddPlayer(1, 5, "Kick,K", set);
    l.FieldGoalsAttempted = 4;
    l.FieldGoalsMade = 3;
    League.SlotPlayerTraits[1][5].FieldGoalAttemptYards[0] = 150;
    League.SlotPlayerTraits[1][5].FieldGoalMadeYards[0] = 105;
    const ReportText out = Print();
    const int header = FindLine(out, "Kicking");
    ASSERT_GE(header, 0);
    const std::string row = out[header + 1];
    // 150 attempted yards over 4 tries is 37.5, and 105 made yards over 3 is 35.0. The Real set
    // prints 0.0 for both although the same yards are stored.
    EXPECT_EQ(At(row, 42, 13), set == RealStatSet ? "    0.0   0.0" : "   37.5  35.0") << set;
    // The percentage needs only the counts, 3 of 4, so it is the same for both sets.
    EXPECT_EQ(At(row, 36, 6), "  75.0");
  }
}

}  // namespace
}  // namespace gv

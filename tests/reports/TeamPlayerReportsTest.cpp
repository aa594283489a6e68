/*
 * Fills a team's players, ratings and statistics in memory and checks the text reports built from
 * them, line by line and column by column. Player() enters a man in slot 1, the test adds the
 * figures it needs, and the report function appends its lines to a ReportText. Real-life and
 * replay figures lie in separate statistic sets, and a report sees only the set it reads, whether
 * fixed or taken from League.CurrentStatSet. Lines are appended, so a test that runs a second
 * report on the same text clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxFixture.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "stats/TeamStatTables.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "reports/TeamReports.h"

namespace gv {
namespace {

using namespace teamreports;
using test::At;
using test::FindLine;

class PlayerReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetTwoTeams();
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = 1;
    Session.GameSessionActive = "N";
  }
  // Enters player p of slot 1 with team number 1, without which the reports pass him over. A
  // position left empty is printed as "-" in the salary report. The returned reference lets a test
  // set further fields in the same statement.
  static PlayerIdentity& Player(int p, const char* last, const char* off, const char* def = "", const char* spe = "") {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.TeamNumber = 1;
    id.OffensePosition = off;
    id.DefensePosition = def;
    id.SpecialTeamsPosition = spe;
    id.ShortName = PadField(last, 10);
    League.PlayerLastNames[1][p] = last;
    League.PlayerFirstNames[1][p] = "Al";
    return id;
  }
};

TEST_F(PlayerReportsTest, SalariesRunFromHighestWithTheirColumnsAndThePayroll) {
  // Salaries are held in thousands, so 1250 is printed as 1,250,000.
  Player(3, "Low", "QB").Salary = 1250;
  Player(90, "High", "", "CB").Salary = 90000;
  Player(5, "Free", "WR").Salary = 0;
  League.SlotPlayerRatings[1][90].Contract = "2y    ";
  // He sits in the same slot table but belongs to team 2. He may appear neither in the list nor in
  // the payroll, although his salary would top both.
  League.SlotPlayerIds[1][7].TeamNumber = 2;  // another team's player
  League.SlotPlayerIds[1][7].Salary = 99999;
  ReportText out;
  SALARYREPORT(out);
  // Title, empty line, head line, three players, empty line and total.
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0], "2021 Riverton Salary Report");
  EXPECT_EQ(out[2], " Off   Def   Spe   Player" + std::string(21, ' ') + "Salary" + std::string(7, ' ') + "Contract");
  EXPECT_EQ(out[3].substr(0, 24), " -     CB    -     High,");
  EXPECT_EQ(At(out[3], 43, 10), "90,000,000");
  EXPECT_EQ(At(out[3], 62, 6), "2y    ");
  EXPECT_EQ(At(out[4], 20, 4), "Low,");
  EXPECT_EQ(At(out[4], 43, 10), " 1,250,000");
  EXPECT_EQ(At(out[5], 20, 5), "Free,") << "an unpaid player still comes, last";
  EXPECT_EQ(out[6], "");
  // 1,250 + 90,000 + 0 thousand.
  EXPECT_EQ(out[7], " Total Payroll:  91,250,000");
  // Another 10,000 thousand lifts the total to nine digits, which moves the text after it but not
  // its start.
  League.SlotPlayerIds[1][5].Salary = 10000;
  out.clear();
  SALARYREPORT(out);
  EXPECT_EQ(out.back(), " Total Payroll:  101,250,000") << "a wide payroll starts at column 18";
}

TEST_F(PlayerReportsTest, PassTypeRatingsFollowTheFourTermsAndTheirBounds) {
  EXPECT_DOUBLE_EQ(PassTypeRating(10, 7, 40, 0, 0), 77.1);
  // The arguments are attempts, completions, yards, touchdowns and interceptions. (1.5 + 1.75 +
  // 2.0 + 1.125) / 6 x 100 = 106.25, shown as 106.3.
  EXPECT_DOUBLE_EQ(PassTypeRating(20, 12, 200, 2, 1), 106.3);
  EXPECT_DOUBLE_EQ(PassTypeRating(0, 0, 0, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(PassTypeRating(10, 10, 300, 5, 0), 158.3) << "each term held at 2.375";
  // Five interceptions in ten throws push the last term far below zero, and the other three are 0.
  EXPECT_DOUBLE_EQ(PassTypeRating(10, 0, 0, 0, 5), 0.0) << "never below 0";
}

TEST_F(PlayerReportsTest, TheQuarterbackBlockShowsEachPassTypeAndOnlyExactQuarterbacks) {
  Player(80, "Starter", "QB");
  Player(2, "Backup", "QB-WR");
  PlayerExtraStats& x = League.SlotPlayerExtraStats[ReplayStatSet][1][80];
  // Index 1 is the screen pass and 2 the short pass. Arrays A to E hold attempts, completions,
  // yards, touchdowns and interceptions.
  x.ExtraArrayA[1] = 10;
  x.ExtraArrayB[1] = 7;
  x.ExtraArrayC[1] = 40;
  x.ExtraArrayA[2] = 20;
  x.ExtraArrayB[2] = 12;
  x.ExtraArrayC[2] = 200;
  x.ExtraArrayD[2] = 2;
  x.ExtraArrayE[2] = 1;
  League.SlotPlayerStats[ReplayStatSet][1][80].PassAttempts = 30;
  // The backup gets more attempts than the starter, so only his position "QB-WR" can keep him out.
  League.SlotPlayerStats[ReplayStatSet][1][2].PassAttempts = 50;
  // The report is started from another set to show that it switches to the replay set by itself
  // and leaves that one current.
  League.CurrentStatSet = 1;
  ReportText out;
  QBANALYSISREPORT(out);
  EXPECT_EQ(out[0], "2021 Riverton Quarterback Analysis");
  ASSERT_EQ(FindLine(out, " Backup"), -1) << "a QB-WR gets no block";
  const int name = FindLine(out, " Starter");
  ASSERT_EQ(name, 2);
  EXPECT_EQ(At(out[2], 14, 10), "Att Cmp   ");
  // Yards are averaged over completions and not over attempts: 40 / 7 = 5.7, and 200 / 12 = 16.7
  // on the next line.
  EXPECT_EQ(out[3], " Screen       10   7  70.0   40  5.7   0   0.0    0   0   0.0  77.1");
  EXPECT_EQ(out[4], " Short        20  12  60.0  200 16.7   1   5.0    0   2  10.0 106.3");
  EXPECT_EQ(out[5], " Medium        0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  EXPECT_EQ(out[10].substr(0, 13), " 4th Qtr     ");
  EXPECT_EQ(out[11].substr(0, 7), " Totals");
  EXPECT_EQ(out[12], "");
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
}

TEST_F(PlayerReportsTest, ReceiversAndRunnersNeedReplayFiguresAndTotalGainsSpanAllRunTypes) {
  Player(4, "Catcher", "WR");
  Player(6, "Runner", "RB");
  League.SlotPlayerStats[1][1][4].ReceivingTargets = 9;  // real-life targets only
  ReportText out;
  RecANALYSISREPORT(out);
  EXPECT_EQ(out, (ReportText{"2021 Riverton Receiving Analysis", ""}));
  // For each run type, E holds the carries, F the yards and H the successful runs. Index 1 is the
  // dive.
  PlayerStatArrays& a = League.SlotPlayerStatArrays[ReplayStatSet][1][6];
  a.StatArrayE[1] = 4;
  a.StatArrayF[1] = 10;
  a.StatArrayH[1] = 3;
  a.StatArrayE[7] = 4;
  a.StatArrayH[7] = 1;
  PlayerSeasonStats& s = League.SlotPlayerStats[ReplayStatSet][1][6];
  s.RushAttempts = 8;
  s.RushYards = 10;
  out.clear();
  RunAnalysisReport(out);
  // Two head lines, the name, seven run types, the totals and an empty line.
  ASSERT_EQ(out.size(), 2u + 1u + 7u + 1u + 1u);
  // 10 / 4 = 2.5 yards a carry, and 3 of 4 runs were successful.
  EXPECT_EQ(out[3], " Dive          4   10   2.5   75.0   0");
  // Yards a carry come from the season figures, 10 / 8 = 1.25. The success rate adds up the types,
  // (3 + 1) / 8 = 50 percent.
  EXPECT_EQ(out[10], " Totals        8   10   1.3   50.0   0");
}


// ---- The roster ----

TEST_F(PlayerReportsTest, RosterGroupsBreakOnlyWhereTheKeyDropsBy5000) {
  League.SlotTeam[1].CoachName = "Pat Doe   ";
  // The three linemen are listed by falling key. From 16000 to 12000 the drop is 4000, so center
  // and guard stay together, while the tackle's 5000 opens a new group.
  Player(1, "Center", "C");
  League.SlotPlayerRatings[1][1].RunBlocking = 10;
  League.SlotPlayerRatings[1][1].PassBlocking = 10;  // key 16000
  Player(2, "Guard", "G");
  League.SlotPlayerRatings[1][2].RunBlocking = 20;
  League.SlotPlayerRatings[1][2].PassBlocking = 20;  // key 12000
  Player(3, "Tackle", "T");  // key 5000
  ReportText out;
  RosterPrint(out);
  EXPECT_EQ(out[0], "2021 Riverton Hawks    Coach: Pat Doe");
  const int head = FindLine(out, "      Lineman");
  ASSERT_GT(head, 0);
  EXPECT_EQ(out[static_cast<std::size_t>(head + 1)].substr(0, 13), "C     Center,");
  EXPECT_EQ(out[static_cast<std::size_t>(head + 2)].substr(0, 12), "G     Guard,");
  // A rating above 10 is printed as "10+", so the guard's 20 looks like this while the center's 10
  // has no plus.
  EXPECT_EQ(At(out[static_cast<std::size_t>(head + 2)], 28, 8), "10+  10+");
  EXPECT_EQ(out[static_cast<std::size_t>(head + 3)], "") << "12000 to 5000 drops by more than 4999";
  EXPECT_EQ(out[static_cast<std::size_t>(head + 4)].substr(0, 13), "T     Tackle,");
  EXPECT_EQ(out[static_cast<std::size_t>(head + 2)].substr(27, 3), "10+");
  EXPECT_EQ(At(out[static_cast<std::size_t>(head + 1)], 28, 8), "10   10 ");
  // No quarterbacks: the head line and the empty line still come.
  EXPECT_EQ(out[2], "      Quarterbacks" + std::string(8, ' ') + "Dur   Press Aud Special  Pen");
  EXPECT_EQ(out[3], "");
}

TEST_F(PlayerReportsTest, SpecialTextsAndTheQuarterbackWhoAlsoCatches) {
  // This player has no position at all, only the snapper mark, which the special text must still
  // find.
  Player(1, "Snapper", "", "", "").LongSnapper = 1;
  Player(2, "Kicker", "", "", "K").Holder = 1;
  Player(3, "Twoway", "QB-WR");
  League.SlotPlayerTraits[1][3].Durability = 7;
  League.SlotPlayerTraits[1][3].DurabilityTrend = 'e';
  League.SlotPlayerUsage[1][3].CoverageRating = 4;
  // The last argument is the width the text is padded to.
  EXPECT_EQ(RosterSpecialText(1, 1, 9), "LS       ");
  EXPECT_EQ(RosterSpecialText(1, 2, 9), "K HLD    ");
  EXPECT_EQ(RosterSpecialText(1, 3, 7), "ST-4   ");
  ReportText out;
  RosterPrint(out);
  const int qb = FindLine(out, "QB    Twoway,");
  // The quarterback section's head line is index 2, so he comes directly below it. There his
  // position is shortened to "QB", while the skill section prints it in full.
  ASSERT_EQ(qb, 3);
  EXPECT_EQ(At(out[3], 27, 3), " 7+");
  EXPECT_EQ(At(out[3], 47, 7), "ST-4   ");
  EXPECT_GT(FindLine(out, "QB-WR Twoway,"), qb) << "also among the skill players";
  const int special = FindLine(out, "   Special Teams");
  ASSERT_GT(special, 0);
  EXPECT_EQ(out[static_cast<std::size_t>(special + 1)], "K    Kicker,Al");
  // The kicker is the last line of the report, so the snapper has not been added after him.
  EXPECT_EQ(out.size(), static_cast<std::size_t>(special + 2)) << "a lone snapper has no special code";
}

// ---- Offensive analysis, depth, penalties and blocking ----

TEST_F(PlayerReportsTest, TheOffensiveAnalysisListsRunnersAndCatchersWithTheirFigures) {
  // The style "I" is printed as "In". "X" on the next line is not a known style and leaves the
  // type column out.
  Player(5, "Back", "RB").RushingStyle = "I";
  Player(6, "Kicker", "", "", "K").RushingStyle = "X";
  Player(7, "Wideout", "RB-WR");
  // This report reads the real-life set, which its title states.
  PlayerSeasonStats& back = League.SlotPlayerStats[RealStatSet][1][5];
  back.RushAttempts = 100;
  back.RushYards = 450;
  back.Games = 10;
  League.SlotPlayerTraits[1][5].ShortYardage = 7;
  League.SlotPlayerTraits[1][5].Breakaway = 3;
  League.KeyedCorrectlyRating[1][5] = -10;
  League.SlotPlayerStats[RealStatSet][1][6].RushAttempts = 1;
  League.SlotPlayerStats[RealStatSet][1][7].Receptions = 12;
  League.SlotPlayerStats[RealStatSet][1][7].ReceivingYards = 100;
  League.DoubleCoveredPercent[1][7] = -50;
  ReportText out;
  OffenseAnalysisReport(out);
  EXPECT_EQ(out[0], "2021 Riverton Offensive Analysis(Real)");
  EXPECT_EQ(out[2], "      Rushing" + std::string(14, ' ') + "Att  Yds Lg  Ave Td   Type Short Break   Key  Att/G");
  // 450 / 100 = 4.5 yards a carry and 100 / 10 = 10.0 carries a game. The key figure is the -10
  // stored above.
  EXPECT_EQ(out[3], "RB  Back,Al" + std::string(15, ' ') + " 100  450  0  4.5  0     In   7     3   -10.0   10.0");
  EXPECT_EQ(out[3].size(), 78u) << "the carries per game end in column 78";
  EXPECT_EQ(out[4].substr(0, 10), "K   Kicker");
  EXPECT_EQ(out[4].size(), 74u) << "an unknown running style: four columns shorter";
  EXPECT_EQ(At(out[4], 71, 4), " 0.0") << "no games: 0.0 a game";
  EXPECT_EQ(out[5], "");
  // 100 / 12 = 8.3 yards a catch. The position column has three characters, so "RB-WR" is cut to
  // "RB-".
  EXPECT_EQ(out[7], "RB- Wideout,Al" + std::string(12, ' ') + "  12  100  0  8.3  0     0    -50.0     0.0");
}

TEST_F(PlayerReportsTest, DepthChartsShowTheGamePlansFormationOverTheLineupsPlayers) {
  Formations.OffenseFormationNames[1] = "Pro";
  Formations.OffenseFormationNames[4] = "Shotgun";
  // Positions are indexed by lineup slot and then formation. Slot 1 differs between formations 1
  // and 4, which shows whose labels are used.
  Formations.OffenseSlotPositions[1][1] = "WR";
  Formations.OffenseSlotPositions[1][4] = "SB";
  Formations.OffenseSlotPositions[2][4] = "TE";
  // The game plan's first choice is formation 4, so the first block must be headed "Shotgun" and
  // not "Pro".
  League.GamePlans[1].OffenseFormationChoices[1] = 4;
  // Slot 1 of the lineup holds player 9. The formation supplies the label and the lineup the name.
  League.OffenseLineups[1][1][1] = 9;
  League.PlayerShortNames[1][9] = "Smith,J";
  ReportText out;
  OffenseDepthReport(out);
  EXPECT_EQ(out[0], "Riverton Offensive Depth");
  EXPECT_EQ(out[2].substr(0, 7), "Shotgun");
  EXPECT_EQ(out[3].substr(0, 11), "SB  Smith,J");
  EXPECT_EQ(out[4].substr(0, 4), "TE  ") << "an empty lineup slot: its label and no name";
  EXPECT_EQ(out[14], "") << "an empty line after each block";
  // Each of the four blocks has a formation name, eleven slots and an empty line.
  EXPECT_EQ(out.size(), 2u + 4u * 13u);
  // The report changes the game's current formation as it runs and leaves this value behind.
  EXPECT_EQ(Game.OffenseFormation, 12);
  ReportText defense;
  DefenseDepthReport(defense);
  EXPECT_EQ(defense.size(), 2u + 5u * 13u);
}

TEST_F(PlayerReportsTest, PenaltiesAndBlockingListTheSectionsOfTheReplaySet) {
  Player(3, "Holder", "T");
  PlayerExtraStats& x = League.SlotPlayerExtraStats[ReplayStatSet][1][3];
  x.Penalties = 4;
  x.PenaltyYards = 35;
  x.BigHoles = 12;
  x.BadRuns = 3;
  x.SacksAllowed = 2;
  // The report takes its players from these section lists, counted from 1, and not from the
  // roster, so player 3 must be entered here to appear.
  TeamStats.PenaltySectionCount = 1;
  TeamStats.PenaltySectionSlots[1] = 3;
  TeamStats.BlockingListCount = 1;
  TeamStats.BlockingSectionSlots[1] = 3;
  // Both reports follow the current statistic set, so it is chosen before the first call.
  League.CurrentStatSet = ReplayStatSet;
  ReportText out;
  PenaltyReport(out);
  EXPECT_EQ(out, (ReportText{"2021 Riverton Penalties", "Penalties" + std::string(7, ' ') + " No Yards",
                             "Holder" + std::string(9, ' ') + "   4   35"}));
  out.clear();
  BlockingReport(out);
  EXPECT_EQ(out, (ReportText{"2021 Riverton Blocking ", std::string(14, ' ') + "Big Holes   Bad Runs   Sacks Allowed",
                             "Holder" + std::string(9, ' ') + "  12" + std::string(7, ' ') + "    3" + std::string(7, ' ') + "    2"}));
  // The lists and figures stay as they were, and only the set changes, so the missing player line
  // is due to the set alone.
  League.CurrentStatSet = RealStatSet;
  out.clear();
  PenaltyReport(out);
  EXPECT_EQ(out.size(), 2u) << "the real-life set has the head lines only";
}

}  // namespace
}  // namespace gv

/*
 * Checks PrintTeamStats, which sets a team's season figures beside its opponents' and runs the
 * list of games down the right-hand side, and the column rules of LineComposer. The fixture fills
 * League.SlotTeam[1] and the game list in TeamReportsWindow; a test changes single fields, prints
 * again and finds rows by label. Labels such as Yards, TD and Ave occur in several sections, so a
 * search often starts from the row that opens the section. The report corrects figures only for
 * printing and leaves the records as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxFixture.h"
#include "league/LeagueState.h"
#include "platform/ReportText.h"
#include "reports/TeamReports.h"

namespace gv {
namespace {

using namespace teamreports;
using test::At;
using test::FindLine;

class TeamStatsReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetTwoTeams();
    League.CurrentTeamSlot = 1;
    TeamRecord& t = League.SlotTeam[1];
    t.Wins = 3;
    t.Losses = 2;
    t.PointsFor = 120;
    t.PointsAgainst = 98;
    t.RushAttempts = 150;
    t.RushYards = 600;
    t.PassAttempts = 200;
    t.PassCompletions = 120;
    t.PassYards = 1500;
    t.InterceptionsThrown = 6;
    t.Turnovers = 9;
    t.TurnoversOpp = 4;
    t.InterceptionsThrownOpp = 5;
    Games(5);
  }
  // Sets the games played, the window's game count and the box-score list together so that they
  // agree. Call it again to change the number of games; the old list is cleared first.
  static void Games(int n) {
    League.SlotTeamGamesPlayed[1] = n;
    TeamReportsState& w = TeamReportsWindow;
    w.TeamGameCount = n;
    w.BoxScoreItems.clear();
    for (int k = 1; k <= n; ++k) w.BoxScoreItems.push_back("game " + std::to_string(k));
    // One entry beyond the count stands for a game not yet played, which lets a test show that the
    // report stops at the count and not at the end of the list.
    w.BoxScoreItems.push_back("Week 30   @ Unplayed");
  }
  static ReportText Written() {
    ReportText out;
    PrintTeamStats(out);
    return out;
  }
  static const std::string& Row(const ReportText& out, const std::string& label, int from = 0) {
    const int i = FindLine(out, label, from);
    EXPECT_GE(i, 0) << label;
    // The function returns a reference, so a missing label needs a string that outlives the call.
    // Found rows refer into the caller's report and last only as long as it does.
    static const std::string none;
    return i < 0 ? none : out[static_cast<std::size_t>(i)];
  }
};

TEST_F(TeamStatsReportTest, TheTitleCarriesTheRecordAndTiesAddALine) {
  ReportText out = Written();
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0], "2021 Riverton Hawks   3-2");
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2], "Score By Quarter   1st  2nd  3rd  4th   OT    Tot  ");
  // A tie adds a third number to the record and a second empty line below the title, which moves
  // the quarter heading from index 2 to 3.
  League.SlotTeam[1].Ties = 1;
  out = Written();
  EXPECT_EQ(out[0], "2021 Riverton Hawks   3-2-1");
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2], "");
  EXPECT_EQ(out[3].rfind("Score By Quarter", 0), 0u);
  League.SlotTeamGamesPlayed[1] = 0;
  out = Written();
  EXPECT_EQ(out.back(), "No games played");
  // The tie is still set, so the report is the title, two empty lines and the message, and it
  // stops there.
  EXPECT_EQ(out.size(), 4u);
}

TEST_F(TeamStatsReportTest, FiguresEndInColumns21And35AndFiveGamesStandBesideTheirRows) {
  const ReportText out = Written();
  // The leading blanks belong to the labels; they tell these rows apart from others with the same
  // word.
  const std::vector<std::string> carrying = {"     Points", "First Downs", "       Rush", "       Pass", "        Pen"};
  for (std::size_t k = 0; k < carrying.size(); ++k)
    EXPECT_EQ(At(Row(out, carrying[k]), 43, 20), "     game " + std::to_string(k + 1)) << carrying[k];
  const std::string& points = Row(out, "     Points");
  EXPECT_EQ(At(points, 15, 8), "    120 ");
  EXPECT_EQ(At(points, 29, 8), "     98 ");
  // Zones begin at columns 1, 15, 29 and 43. Without a game to print, the line is still filled up
  // to column 42.
  EXPECT_EQ(Row(out, "  Penalties").size(), 42u) << "no entry 6: the line ends at the next zone";
  const int yards = FindLine(out, "      Yards", FindLine(out, "  Penalties"));
  EXPECT_EQ(out[static_cast<std::size_t>(yards + 1)].rfind("Rushing Att", 0), 0u) << "no separator line";
  // The search starts at the top, so this is the TD row of the rushing section, the first of the
  // two.
  const int td = FindLine(out, "         TD");
  EXPECT_EQ(out[static_cast<std::size_t>(td + 1)].rfind("Passing Att", 0), 0u);
  EXPECT_EQ(Row(out, "        Ave").substr(14, 7), "    4.0") << "600 yards on 150 runs";
  EXPECT_EQ(At(Row(out, "          %"), 15, 7), "   60.0");
  for (const std::string& line : out) EXPECT_EQ(line.find("Unplayed"), std::string::npos);
}

TEST_F(TeamStatsReportTest, SeparatorLinesCarryTheNextEntryOnlyWhenItExists) {
  // Entry 7 stands beside the penalty yards, the last row of its section. Entry 8 has no row of
  // its own left, so it goes on the separator line below, which otherwise stays empty or is
  // omitted.
  Games(8);
  ReportText out = Written();
  int yards = FindLine(out, "      Yards", FindLine(out, "  Penalties"));
  EXPECT_EQ(At(out[static_cast<std::size_t>(yards)], 48, 6), "game 7");
  const std::string& separator = out[static_cast<std::size_t>(yards + 1)];
  EXPECT_EQ(separator, std::string(47, ' ') + "game 8");
  Games(7);
  out = Written();
  yards = FindLine(out, "      Yards", FindLine(out, "  Penalties"));
  EXPECT_EQ(out[static_cast<std::size_t>(yards + 1)], "") << "exactly 7 games: an empty line";
  // The same rule holds at the end of the rushing section: entry 12 stands beside its TD row, and
  // the line after it is filled only by a 13th game.
  Games(12);
  out = Written();
  int td = FindLine(out, "         TD");
  EXPECT_EQ(At(out[static_cast<std::size_t>(td)], 48, 7), "game 12");
  EXPECT_EQ(out[static_cast<std::size_t>(td + 1)], "");
  Games(13);
  out = Written();
  td = FindLine(out, "         TD");
  EXPECT_EQ(out[static_cast<std::size_t>(td + 1)], std::string(47, ' ') + "game 13");
}

TEST_F(TeamStatsReportTest, EntriesTwentyTwoToTwentySixAndNoneAfter) {
  // More games than the report has places for: the last place takes entry 26, and entries 27 to 30
  // are dropped.
  Games(30);
  const ReportText out = Written();
  const std::string& sacked = Row(out, "     Sacked");
  EXPECT_EQ(At(sacked, 48, 7), "game 22");
  // Two entries share the Sacked row, game 22 at column 48 and game 23 in the zone after it.
  EXPECT_NE(sacked.find("     game 23"), std::string::npos);
  EXPECT_EQ(At(Row(out, "Punt Return"), 48, 7), "game 24");
  const int ave = FindLine(out, "        Ave", FindLine(out, "Punt Return"));
  EXPECT_EQ(At(out[static_cast<std::size_t>(ave)], 76, 7), "game 26");
  for (const std::string& line : out) EXPECT_EQ(line.find("game 27"), std::string::npos);
}

TEST_F(TeamStatsReportTest, QuarterFiguresOutOfRangePrintZeroAndTheRecordsStayAsTheyWere) {
  TeamMisc& m = League.TeamMiscRecords[1];
  // Only 0 to 500 is printed as it stands: 500 is kept, while 600, 501 and -1 each print 0. The
  // 120 in the total column is PointsFor and not the sum of the quarters.
  m.SplitTableA[1] = 600;
  m.SplitTableA[2] = 500;
  m.SplitTableA[3] = 501;
  m.SplitTableA[4] = -1;
  m.SplitTableA[5] = 0;
  const TeamMisc before = m;
  const TeamRecord teamBefore = League.SlotTeam[1];
  const ReportText out = Written();
  const int q = FindLine(out, "2021 Riverton", 1);
  ASSERT_GT(q, 0);
  EXPECT_EQ(out[static_cast<std::size_t>(q)], "2021 Riverton        0  500    0    0    0    120");
  EXPECT_EQ(m.SplitTableA[1], 600);
  EXPECT_EQ(m.Raw, before.Raw);
  EXPECT_EQ(League.SlotTeam[1].Turnovers, teamBefore.Turnovers);
}

TEST_F(TeamStatsReportTest, ALongTitleMovesTheQuarterFiguresToTheNextLine) {
  // The quarter figures start at column 18, after 17 characters. A 19-character name runs past
  // that point, so it gets a line to itself and the figures start the next one after 17 blanks.
  League.SlotTeam[1].LocationName = "Riverton Falls";  // "2021 Riverton Falls": 19 characters
  const ReportText out = Written();
  const int q = FindLine(out, "2021 Riverton Falls", 1);
  ASSERT_GT(q, 0);
  EXPECT_EQ(out[static_cast<std::size_t>(q)], "2021 Riverton Falls");
  EXPECT_EQ(out[static_cast<std::size_t>(q + 1)].substr(0, 22), std::string(17, ' ') + "    0");
}

TEST_F(TeamStatsReportTest, GiveawaysAreAtLeastTheInterceptionsAndTheRestAreLostFumbles) {
  TeamRecord& t = League.SlotTeam[1];
  ReportText out = Written();
  EXPECT_EQ(At(Row(out, "       Lost"), 15, 21), "      3             0") << "9 - 6; the opponents 4 is raised to 5";
  EXPECT_EQ(At(Row(out, "  Turnovers"), 15, 21), "      9             5");
  // With 2 turnovers against 6 interceptions thrown, the printed turnovers rise to 6. Lost fumbles
  // are the difference, so they come to 0 and cannot turn negative.
  t.Turnovers = 2;
  out = Written();
  EXPECT_EQ(At(Row(out, "  Turnovers"), 15, 7), "      6");
  EXPECT_EQ(At(Row(out, "       Lost"), 15, 7), "      0");
  EXPECT_EQ(t.Turnovers, 2) << "the team's records are unchanged";
  EXPECT_EQ(League.TeamMiscRecords[1].GameFlagG[0], 0);
}

TEST_F(TeamStatsReportTest, NetOffenseAndItsLimit) {
  TeamRecord& t = League.SlotTeam[1];
  t.SackYardsLost = 100;
  t.TimesSacked = 10;
  ReportText out = Written();
  // 600 rushing and 1500 passing yards less 100 lost on sacks make 2000. Sacks count as plays too:
  // 150 + 200 + 10 = 360, and 2000 / 360 is 5.6.
  EXPECT_EQ(At(Row(out, "Net Offense"), 15, 7), "   2000");
  EXPECT_EQ(At(Row(out, "   Per Play"), 15, 7), "    5.6") << "2000 over 360 plays";
  t.PassYardsOpp = 10000;
  out = Written();
  EXPECT_EQ(At(Row(out, "Net Offense"), 29, 7), "  10000");
  // 10000 is the last value printed. One yard more on either side blanks the figures of both teams
  // and sets both per-play averages to 0.0.
  t.PassYardsOpp = 10001;
  out = Written();
  EXPECT_EQ(Row(out, "Net Offense"), "Net Offense" + std::string(31, ' '));
  EXPECT_EQ(At(Row(out, "   Per Play"), 15, 21), "    0.0           0.0");
}

TEST_F(TeamStatsReportTest, TouchdownShareIsZeroWithoutAttemptsAndRedZoneAndChallengesClose) {
  TeamRecord& t = League.SlotTeam[1];
  // Three touchdowns on no attempts would divide by zero, so the share on the row below TD prints
  // 0.0.
  t.PassAttempts = 0;
  t.PassTouchdowns = 3;
  TeamMisc& m = League.TeamMiscRecords[1];
  m.RedZoneTrips[0] = 12;
  m.GameFlagE[0] = 4;
  m.GameByteA[0] = 3;
  m.GameByteB[0] = 1;
  const ReportText out = Written();
  const int td = FindLine(out, "         TD", FindLine(out, "Passing Att"));
  EXPECT_EQ(At(out[static_cast<std::size_t>(td + 1)], 15, 7), "    0.0");
  EXPECT_EQ(Row(out, "Red Zone Att"), "Red Zone Att       12             0");
  // GameFlagE fills the opponents' column here, while RedZoneTrips fills the team's own column in
  // the row above.
  EXPECT_EQ(Row(out, "Red Zone TD "), "Red Zone TD         0             4");
  ASSERT_GE(out.size(), 4u);
  // GameByteB comes before the slash and GameByteA after it, so 1 of 3 prints as "1/3".
  EXPECT_EQ(out[out.size() - 3], " Challenges       1/3");
  EXPECT_EQ(out[out.size() - 1], "");
  EXPECT_EQ(out[out.size() - 4], "");
}

TEST(LineComposerZonesTest, ZonesStartEvery14ColumnsAlwaysPastTheCurrentOneAndNumbersCarryTheirSignPlace) {
  ReportText out;
  {
    LineComposer line(out);
    line.NextZone().Put("a").EndLine();                      // an empty line: the next zone is column 15
    line.Put(std::string(14, 'x')).NextZone().Put("b").EndLine();  // at column 15: on to 29
    line.Put(std::string(13, 'x')).NextZone().Put("c").EndLine();  // at column 14: 15
    // A number takes a sign place, its digits and one blank after it: " 5 ", "-3 " and " 0 ".
    // Spaces(2) adds two more blanks before the bar.
    line.Number(5).Number(-3).Number(0).Spaces(2).Put("|").EndLine();
  }
  EXPECT_EQ(out[0], std::string(14, ' ') + "a");
  EXPECT_EQ(out[1], std::string(14, 'x') + std::string(14, ' ') + "b");
  EXPECT_EQ(out[2], std::string(13, 'x') + " c");
  EXPECT_EQ(out[3], " 5 -3  0   |");
}

}  // namespace
}  // namespace gv

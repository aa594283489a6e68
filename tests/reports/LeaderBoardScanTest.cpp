// The leader boards' league scan: the board entries, the four data grids of each statistics
// set, their qualifier flags, ratios and board values.
#include <gtest/gtest.h>

#include <string>

#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoad.h"
#include "reports/leaders/LeaderBoardScan.h"
#include "reports/leaders/LeaderBoardState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "LeaderBoardFixture.h"

namespace gv {
namespace {

using test::BoardPlayer;
using test::RowOfEntry;
using test::ScanBoardTeam;
using test::StartBoardTeam;

class LeaderBoardScanTest : public ::testing::Test {
 protected:
  // The boards are global, so each test starts from a reset. Set 1 of the grids is Real and set 2
  // is Replay.
  void SetUp() override { boards::ResetLeaderBoardData(); }
  const GridData& Off(int set) { return LeaderBoard.OffGrid[set]; }
  const GridData& Def(int set) { return LeaderBoard.DefGrid[set]; }
  const GridData& Spe(int set) { return LeaderBoard.SpeGrid[set]; }
  const GridData& Misc(int set) { return LeaderBoard.MiscGrid[set]; }
};

TEST_F(LeaderBoardScanTest, EmptyBoardsHaveHeadingRowsOnlyAndNoGamesInEitherSet) {
  // Columns count from 0, so the last ones are 70, 40, 80 and 14. The offensive and defensive
  // board values sit in columns 70 and 40.
  EXPECT_EQ(Off(1).Cols(), 71);
  EXPECT_EQ(Def(2).Cols(), 41);
  EXPECT_EQ(Spe(1).Cols(), 81);
  EXPECT_EQ(Misc(2).Cols(), 15);
  for (int set : {1, 2}) {
    EXPECT_EQ(Off(set).Rows(), 1);
    // The flag starts at 1 for both sets, and a scan clears it once a team with games turns up.
    EXPECT_EQ(LeaderBoard.LeaderBoardNoGames[set], 1);
  }
  EXPECT_EQ(Off(1).Text(0, 0), "Player ID");
  EXPECT_EQ(Off(1).Text(0, 65), " Rate");
  EXPECT_EQ(Spe(2).Text(0, 76), " MVP");
  EXPECT_EQ(Misc(1).Text(0, 9), "Game MVP");
}

TEST_F(LeaderBoardScanTest, NoReplayGamesKeepsTheReplayFlagAndAnEraFigureClearsTheRealOne) {
  // A 0-0 record means no Replay games, while the era figure of 16 supplies the Real ones, so the
  // scan can clear only the first flag.
  StartBoardTeam(1, 0, 0, 1980, 16);
  BoardPlayer(1, "Able", "RB").RushAttempts = 10;
  ScanBoardTeam();
  EXPECT_EQ(LeaderBoard.LeaderBoardNoGames[1], 0);
  EXPECT_EQ(LeaderBoard.LeaderBoardNoGames[2], 1);
  // A team whose era figure is 0 clears nothing, and its team games count as 1.
  boards::ResetLeaderBoardData();
  StartBoardTeam(2, 0, 0, 1890, 0);
  // The year is passed again because BoardPlayer would otherwise store 1980. It is kept as an
  // offset from 1850, here 40, and should agree with the team's season.
  BoardPlayer(1, "Baker", "RB", "", "", 1, 1, 1890).RushAttempts = 7;
  ScanBoardTeam();
  EXPECT_EQ(LeaderBoard.LeaderBoardNoGames[1], 1);
  EXPECT_EQ(LeaderBoard.BoardTeamGames, 1);
  EXPECT_EQ(Off(1).Text(1, 3), "1");  // 7 rushes >= 6.25 x 1 team game
}

TEST_F(LeaderBoardScanTest, BoardEntriesFollowTeamAndRosterOrderWithOneEntryPerSet) {
  StartBoardTeam(5, 3, 1);
  League.TeamMiscRecords[5].HomeTextColor = 0x112233;
  League.TeamMiscRecords[5].HomeBackColor = 0x445566;
  // The blanks around the position, like those around the photo file below, must be gone once the
  // entry is built.
  BoardPlayer(7, "Carter", " QB ", "", "", 1).PassAttempts = 20;
  BoardPlayer(7, "Carter", " QB ", "", "", 2, 4).PassAttempts = 5;
  League.SlotPlayerStats[1][3][7].PassAttempts = 20;
  League.SlotPlayerRatings[3][7].PhotoFile = "  carter.jpg   ";
  BoardPlayer(2, "Dent", "WR", "", "", 1).Receptions = 3;
  League.SlotPlayerIds[3][9] = League.SlotPlayerIds[3][2];
  League.SlotPlayerIds[3][9].TeamNumber = 6;  // not on this team's roster: no entry
  // Games are filled in so that the foreign team number is what keeps slot 9 out, not an empty
  // line of statistics.
  League.SlotPlayerStats[1][3][9].Games = 10;
  ScanBoardTeam();
  // Slot 2 gives one Real entry, and slot 7 gives one Real and one Replay entry.
  ASSERT_EQ(LeaderBoard.LeaderBoardCount, 3);
  const BoardEntry& first = LeaderBoard.Board[1];
  EXPECT_EQ(first.BoardRosterSlot, 2);
  EXPECT_EQ(LeaderBoard.Board[2].BoardRosterSlot, 7);
  EXPECT_EQ(LeaderBoard.Board[3].BoardRosterSlot, 7);  // the Replay pass
  const BoardEntry& carter = LeaderBoard.Board[2];
  EXPECT_EQ(carter.BoardPlayerName, "Carter");
  EXPECT_EQ(carter.BoardOffensePosition, "QB");
  EXPECT_EQ(carter.BoardPhotoFile, "carter.jpg");
  EXPECT_EQ(carter.BoardTeamAbbrev, "T5");
  EXPECT_EQ(carter.BoardTeamNumber, 5);
  EXPECT_EQ(carter.BoardTextColor, 0x112233);
  EXPECT_EQ(carter.BoardBackColor, 0x445566);
  EXPECT_EQ(Off(2).Rows(), 2);
  // Column 0 holds the entry number, not the row number: entry 3 is on row 1 of the Replay grid.
  // RowOfEntry searches this column for that reason.
  EXPECT_EQ(Off(2).Text(1, 0), "3");
  // The heading and the two Real entries; the Replay entry goes to the misc grid of set 2.
  EXPECT_EQ(Misc(1).Rows(), 3);  // every entry has a misc row
}

// Passing qualifier and rating by the passer's real season year, at the limit and below it.
TEST_F(LeaderBoardScanTest, PassingThresholdDependsOnTheRealSeasonYear) {
  struct Case {
    int year, teamGames, attempts;
    bool qualified;
  };
  // The limits are attempts per team game: 12 x 14 = 168 for 1977, 14 x 16 = 224 for 1978 and 10 x
  // 14 = 140 for 1975. Each is tried at the limit and one attempt below it.
  for (const Case& c : {Case{1977, 14, 168, true}, Case{1977, 14, 167, false}, Case{1978, 16, 224, true},
                        Case{1978, 16, 223, false}, Case{1975, 14, 140, true}, Case{1975, 14, 139, false}}) {
    SCOPED_TRACE(c.year * 1000 + c.attempts);
    boards::ResetLeaderBoardData();
    // With a 0-0 record the number of team games can come only from the era figure.
    StartBoardTeam(1, 0, 0, c.year, c.teamGames);
    PlayerSeasonStats& s = BoardPlayer(1, "Passer", "QB", "", "", 1, 14, c.year);
    s.PassAttempts = static_cast<int16_t>(c.attempts);
    s.PassCompletions = static_cast<int16_t>(c.attempts / 2);
    s.PassYards = static_cast<int16_t>(c.attempts * 7);
    ScanBoardTeam();
    // Column 5 is the passing qualifier and column 65 the rating. Below the limit both stay empty,
    // so an unqualified passer shows no rating at all.
    EXPECT_EQ(Off(1).Text(1, 5), c.qualified ? "1" : "");
    EXPECT_EQ(Off(1).Text(1, 65).empty(), !c.qualified);
  }
  // Together with the cases above this puts the step from 10 to 12 between 1975 and 1976.
  EXPECT_EQ(boards::PassingThreshold(1976), 12);
}

TEST_F(LeaderBoardScanTest, PassingColumnOrderSwapsHeadingsAndValues) {
  for (int order : {0, 1, 2}) {
    // The order has to be set before the reset, because the reset writes the heading row. The scan
    // then places the values to match.
    ProgramSettings.PassingColumnOrder = static_cast<uint8_t>(order);
    boards::ResetLeaderBoardData();
    StartBoardTeam(1, 8, 8);
    PlayerSeasonStats& s = BoardPlayer(1, "Passer", "QB");
    s.PassAttempts = 300;
    s.PassCompletions = 180;
    ScanBoardTeam();
    // Order 0 puts completions first and order 1 attempts first. Order 2 leaves the heading and
    // both values empty.
    const char* h51 = order == 0 ? "Cmp" : order == 1 ? "Att" : "";
    const char* v51 = order == 0 ? "180" : order == 1 ? "300" : "";
    const char* v52 = order == 0 ? "300" : order == 1 ? "180" : "";
    EXPECT_EQ(Off(1).Text(0, 51), h51);
    EXPECT_EQ(Off(1).Text(1, 51), v51);
    EXPECT_EQ(Off(1).Text(1, 52), v52);
  }
}

TEST_F(LeaderBoardScanTest, OffenseRowColumnsAndRatios) {
  StartBoardTeam(1, 8, 8);
  PlayerSeasonStats& s = BoardPlayer(1, "Runner", "RB");
  s.RushAttempts = 4;
  s.RushYards = 29;  // 7.25 a carry
  s.RushFirstDowns = 1;
  s.BadRuns = 1;
  s.Receptions = 1;
  s.ReceivingYards = 12;
  ScanBoardTeam();
  const GridData& g = Off(1);
  // 29 / 4 is exactly 7.25, so this tells rounding up from rounding half to even, which would give
  // 7.2.
  EXPECT_EQ(g.Text(1, 13), "7.3");    // a half in the second decimal goes up
  // The one bad run is taken off the carries: (4 - 1) / 4.
  EXPECT_EQ(g.Text(1, 14), "75.0");   // 3 of 4 carries gained
  EXPECT_EQ(g.Text(1, 23), "25.0");   // no minimum for first-down and touchdown rates
  EXPECT_EQ(g.Text(1, 24), "0.0");
  // Rushing and receiving yards together: 29 + 12.
  EXPECT_EQ(g.Text(1, 8), "41");
  EXPECT_EQ(g.Text(1, 37), "12.0");
  EXPECT_EQ(g.Text(1, 45), "");  // one catch never fills the per-catch rates
  // The rushing qualifier asks for 6.25 carries a team game, which is 100 over 16 games.
  EXPECT_EQ(g.Text(1, 3), "");   // 4 carries in 16 team games
  EXPECT_EQ(g.Text(1, 2), "1");  // 16 of 16 games
}

TEST_F(LeaderBoardScanTest, OffensiveBoardValues) {
  // A Real running back: receiving, then rushing, less one point a fumble, then five more.
  StartBoardTeam(1, 10, 6);
  PlayerSeasonStats& rb = BoardPlayer(1, "Back", "RB");
  rb.RushAttempts = 250;
  rb.RushYards = 1200;
  rb.RushTouchdowns = 10;
  rb.Receptions = 20;
  rb.ReceivingYards = 250;
  rb.ReceivingTouchdowns = 1;
  rb.Fumbles = 3;
  // A Replay centre with 15 offensive plays a game.
  PlayerSeasonStats& c = BoardPlayer(2, "Center", "C", "", "", 2, 10);
  c.Fumbles = 0;
  c.RushAttempts = 0;
  League.SlotPlayerStats[2][3][2].TimesSacked = 0;
  League.SlotPlayerTraits[3][2].PlaysOnOffense[0] = 150;
  League.SlotPlayerRatings[3][2].RunBlocking = 5;
  League.SlotPlayerRatings[3][2].PassBlocking = 4;
  // The centre enters the offence grid only through a field of its rule.
  c.Drops = 1;
  ScanBoardTeam();
  EXPECT_EQ(Off(1).Text(RowOfEntry(Off(1), 1), 70), "245");
  // The centre is board entry 2 but the only player in the Replay grid, so his row must be looked
  // up and not taken from the entry number.
  EXPECT_EQ(Off(2).Text(RowOfEntry(Off(2), 2), 70), "6");
}

TEST_F(LeaderBoardScanTest, KickerAndPunterColumnsAndSpecialBoardValue) {
  StartBoardTeam(1, 10, 6);
  PlayerSeasonStats& k = BoardPlayer(1, "Kicker", "", "", "K");
  k.FieldGoalsAttempted = 12;
  k.FieldGoalsMade = 9;
  k.ExtraPointsAttempted = 30;
  k.ExtraPointsMade = 30;
  PlayerSeasonStats& p = BoardPlayer(2, "Punter", "", "", "P");
  p.Punts = 60;
  p.PuntYards = 2400;
  p.PuntReturnYardsAllowed = 300;
  p.PuntTouchbacks = 5;
  p.PuntsBlocked = 1;
  ScanBoardTeam();
  const GridData& g = Spe(1);
  const int kr = RowOfEntry(g, 1), pr = RowOfEntry(g, 2);
  // The percentage is held back at 0.0 although 9 of 12 would be 75.0. The extra point percentage
  // below has no such minimum at 30 attempts.
  EXPECT_EQ(g.Text(kr, 35), "0.0");  // 12 attempts are fewer than 16 team games
  EXPECT_EQ(g.Text(kr, 32), "100.0");
  // 30 extra points and 9 field goals at 3 points each make 57. Columns 41 and 60 both carry the
  // total.
  EXPECT_EQ(g.Text(kr, 41), "57");
  EXPECT_EQ(g.Text(kr, 60), "57");
  // Net average: 2400 yards less 300 returned and 20 for each of 5 touchbacks leaves 2000, and
  // 2000 / 60 = 33.3. The blocked punt is not added to the divisor, which would give 32.8.
  EXPECT_EQ(g.Text(pr, 53), "33.3");
  EXPECT_EQ(g.Text(pr, 54), "40.0");
  EXPECT_EQ(g.Text(pr, 76), "3");
  EXPECT_EQ(g.Text(kr, 3), "0");  // qualifiers write "0" when not met
}

TEST_F(LeaderBoardScanTest, ReturnAverageNeedsOneReturnPerTeamGame) {
  // Both cases average 25 yards, so only the number of returns decides whether the average is
  // shown. Neither reaches the 20 needed for the qualifier.
  for (int returns : {16, 15}) {
    boards::ResetLeaderBoardData();
    StartBoardTeam(1, 10, 6);
    PlayerSeasonStats& r = BoardPlayer(1, "Returner", "", "", "KR");
    r.KickReturns = static_cast<uint8_t>(returns);
    r.KickReturnYards = static_cast<int16_t>(returns * 25);
    ScanBoardTeam();
    EXPECT_EQ(Spe(1).Text(1, 13), returns == 16 ? "25.0" : "0.0");
    EXPECT_EQ(Spe(1).Text(1, 3), "0");  // 1.25 x 16 = 20 returns qualify
  }
}

TEST_F(LeaderBoardScanTest, DefenseRowsBlockedKicksOnlyInReplayAndTacklesPerGameNeedGames) {
  StartBoardTeam(1, 10, 6);
  BoardPlayer(1, "Backer", "", "LB", "", 1, 11).Tackles = 80;  // 11 < 12 = 0.75 x 16
  BoardPlayer(2, "Safety", "", "S", "", 1, 12).Tackles = 60;
  PlayerSeasonStats& replay = League.SlotPlayerStats[2][3][2];
  replay.Games = 4;
  replay.Tackles = 9;
  League.SlotPlayerExtraStats[2][3][2].ExtraCountC = 2;
  // The record is changed before the scan and gives the Replay set 4 team games. The Real limit
  // still uses the era figure of 16; with 4 games it would be 3, and the first player would pass.
  League.SlotTeam[3].Wins = 4;
  League.SlotTeam[3].Losses = 0;
  ScanBoardTeam();
  // Withheld, although 80 tackles in 11 games would be 7.3. The second player just meets the limit
  // of 12 games, and 60 / 12 = 5.0.
  EXPECT_EQ(Def(1).Text(1, 31), "0.0");
  EXPECT_EQ(Def(1).Text(2, 31), "5.0");
  EXPECT_EQ(Def(1).Text(2, 35), "");
  EXPECT_EQ(Def(2).Text(1, 35), "2");
  EXPECT_EQ(Misc(1).Text(1, 7), "");  // the misc figures are Replay only
}

TEST_F(LeaderBoardScanTest, DefensiveBoardValueCountsWinsAndScalesReplayGamesByPlays) {
  StartBoardTeam(1, 10, 6);
  PlayerSeasonStats& s = BoardPlayer(1, "End", "", "DE", "", 2, 10);
  s.Tackles = 21;
  s.Sacks = 3;
  League.SlotPlayerRatings[3][1].OverallDefense = 5;
  League.SlotPlayerTraits[3][1].PlaysOnDefense[0] = 150;  // 15 a game: 10 games count 4
  League.SlotPlayerExtraStats[2][3][1].MvpAwards = 2;
  ScanBoardTeam();
  // 2 x 5 award bonus, 4 x 5, +4.5 -> 34 (half to even), +3 -> 37, +20 wins.
  EXPECT_EQ(Def(2).Text(1, 40), "57");
}

// The whole scan over a league on disk loads into slot 3 and leaves slots 1 and 2 alone.
class LeaderBoardLeagueScanTest : public test::LeagueFixture {};

TEST_F(LeaderBoardLeagueScanTest, ScanLoadsEveryTeamIntoTheScratchSlotAndKeepsGameSlots) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  // These are copies taken before the scan. References into League would change along with it and
  // the comparisons would prove nothing.
  const int16_t team1 = League.SlotTeamNumber[1], team2 = League.SlotTeamNumber[2];
  const std::string name1 = League.PlayerLastNames[1][1], name2 = League.PlayerLastNames[2][1];
  const PlayerSeasonStats line1 = League.SlotPlayerStats[1][1][1];
  // The scan changes the current team slot while it loads teams, so it must put back both this and
  // the team number; the checks for 2 below depend on it.
  League.CurrentTeamSlot = 2;
  League.CurrentTeamNumber = 2;
  boards::LoadLeaderBoards();
  EXPECT_EQ(League.SlotTeamNumber[1], team1);
  EXPECT_EQ(League.SlotTeamNumber[2], team2);
  EXPECT_EQ(League.PlayerLastNames[1][1], name1);
  EXPECT_EQ(League.PlayerLastNames[2][1], name2);
  EXPECT_TRUE(League.SlotPlayerStats[1][1][1].Games == line1.Games);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, 2);
  // The scratch slot is not restored: it still holds the last team loaded.
  EXPECT_EQ(League.SlotTeamNumber[3], test::FixtureLeagueTeams);
  // The loop below starts at entry 2 and would pass without comparing anything on an empty board.
  ASSERT_GT(LeaderBoard.LeaderBoardCount, 0);
  // Entries in team order.
  for (int e = 2; e <= LeaderBoard.LeaderBoardCount; ++e)
    EXPECT_LE(LeaderBoard.Board[e - 1].BoardTeamNumber, LeaderBoard.Board[e].BoardTeamNumber);
}

}  // namespace
}  // namespace gv

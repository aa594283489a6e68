// The news page's league load: the team grid's standings key and per-game columns, the phase
// and the repair of real-life records, and the offensive player grid's figures.
#include <gtest/gtest.h>

#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The key is the share of wins times a million, plus a fraction that falls with the team number.
// For team 12 at 8-8-0 that is 500000 + 1 - 12/10000 = 500000.9988. Teams with equal records thus
// never tie: number 3 ends in .9997 and comes before number 4 with .9996.
TEST(NewsLoadFigures, StandingsKeyFromTheRecordTheRulesYearAndTheTeamNumber) {
  EXPECT_EQ(Format(NewsStandingsKey(8, 8, 0, 12, 2000), "#######.#######"), "500000.9988");
  EXPECT_EQ(Format(NewsStandingsKey(6, 4, 2, 7, 1971), "#######.#######"), "600600.9993");
  EXPECT_GT(NewsStandingsKey(5, 5, 0, 3, 2000), NewsStandingsKey(5, 5, 0, 4, 2000)) << "the lower number first";
  EXPECT_EQ(Format(NewsStandingsKey(0, 0, 3, 1, 1971), "#######.#######"), "300.9999") << "only ties: share 0";
}

// The four parts of the professional rating are 1.5, 1.125, 1 and 1.375 here, together 5, and 5 x
// 100 / 6 = 83.33, kept to one decimal. The minimum grows with the years: at 1978's 14 attempts a
// game, 16 games ask for 224, so 200 attempts can pass in an early season and give 0 in a later
// one.
TEST(NewsLoadFigures, PasserRatingNeedsTheAttemptsOfItsEra) {
  struct Case {
    int attempts, seasonYear;
    std::string text;
  };
  for (const Case& c : {Case{200, 1975, "83.300"}, Case{159, 1975, ".000"}, Case{200, 2000, ".000"}}) {
    const double rating =
        NewsPasserRating(c.attempts, 120, 1500, 10, 8, false, 16 * NewsPassAttemptsPerGame(c.seasonYear));
    EXPECT_EQ(Format(rating, "###.000"), c.text) << c.attempts << " in " << c.seasonYear;
  }
  EXPECT_EQ(NewsPassAttemptsPerGame(1930), 3);
  EXPECT_EQ(NewsPassAttemptsPerGame(1976), 12);
  EXPECT_EQ(NewsPassAttemptsPerGame(1978), 14);
  // With a minimum of 0 even 20 attempts count. The usual college formula gives (8.4 x 400 + 330 x
  // 5 + 100 x 18) / 20 = 340.5.
  EXPECT_GT(NewsPasserRating(20, 18, 400, 5, 0, true, 0), 158.3) << "the college figure can pass the scale's top";
}

// Three rows are added from one stats object, changed a little each time, and the row counter
// moves on with each call. In the first, three touchdowns and a conversion make 18 + 2 = 20
// points, and 750 yards on 30 catches make 25.000.
TEST(NewsLoadFigures, PointsAndReceivingColumnsOfTheOffensiveGrid) {
  GridData grid(1, 30);
  int last = 0;
  PlayerSeasonStats s;
  s.Games = 16;
  s.RushAttempts = 10;
  s.RushTouchdowns = 2;
  s.ReceivingTouchdowns = 1;
  s.TwoPointConversions = 1;
  s.Receptions = 30;
  s.ReceivingYards = 750;
  AddNewsOffenseRow(grid, last, 57, 1, 16, "Smith", s, false);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(grid.Text(1, 0), "57");
  EXPECT_EQ(grid.Text(1, 2), "Smith");
  EXPECT_EQ(grid.Text(1, 28), "20.00006");
  EXPECT_EQ(grid.Text(1, 25), "25.000");
  EXPECT_EQ(grid.Text(1, 5), "") << "no passes, no passing columns";
  // The limit for 16 games is 16 x 1.875 = 30 catches, so the first row just reached it and 29
  // falls short.
  s.Receptions = 29;
  AddNewsOffenseRow(grid, last, 58, 1, 16, "Jones", s, false);
  EXPECT_EQ(grid.Text(2, 25), ".000") << "fewer than 1.875 catches a game";
  // With 20 fumble touchdowns the line counts as damaged. The rushing and receiving touchdowns are
  // dropped along with them, and only the conversion's 2 points remain.
  s.FumbleTouchdowns = 20;
  AddNewsOffenseRow(grid, last, 59, 1, 16, "Brown", s, false);
  EXPECT_EQ(grid.Text(3, 20), "") << "a damaged line shows no receiving";
  EXPECT_EQ(grid.Text(3, 28), "2.00006") << "and its touchdowns count nothing";
}

class NewsLoadLeague : public test::LeagueFixture {
 protected:
  // Changes the record on file and leaves its other fields alone. The fixed 400 points and 2000
  // rushing yards give whole averages over 16 games: 25 and 125.
  void SetTeam(int t, int w, int l, int ti) {
    RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
    TeamRecord r;
    teams.ReadRecord(t, r);
    r.Wins = static_cast<uint8_t>(w);
    r.Losses = static_cast<uint8_t>(l);
    r.Ties = static_cast<uint8_t>(ti);
    r.PointsFor = 400;
    r.RushYards = 2000;
    r.RushAttempts = 500;
    ASSERT_TRUE(teams.WriteRecord(t, r));
    teams.Flush();
  }
  // The 9 real wins are written along with the points, so a repair shows in a field that was
  // plausible by itself.
  void SetRealPoints(int t, int points) {
    RecordFile misc(Folders.LeagueFolder + TeamMiscFileName, TeamMisc::RecordLength);
    TeamMisc m;
    misc.ReadRecord(t, m);
    m.RealSeasonFigureA = static_cast<int16_t>(points);
    m.RealWins = 9;
    ASSERT_TRUE(misc.WriteRecord(t, m));
    misc.Flush();
  }
  // Reads through a newly opened file, so the checks see what was saved and not the league in
  // memory.
  TeamMisc MiscOnFile(int t) {
    RecordFile misc(Folders.LeagueFolder + TeamMiscFileName, TeamMisc::RecordLength);
    TeamMisc m;
    misc.ReadRecord(t, m);
    return m;
  }
};

// The limit is the main page's, 1999 kept and 2000 cleared, but this load also writes the cleared
// record back to the team file. With no game played the phase is 1 and the real-life records fill
// the grid.
TEST_F(NewsLoadLeague, BeforeAnyResultTheRealRecordsStandAndDamagedOnesAreRepairedOnFile) {
  SetRealPoints(1, 2000);
  SetRealPoints(2, 1999);
  LoadNewsTables();
  EXPECT_EQ(MainScreen.StandingsPhase, 1);
  EXPECT_EQ(MainScreen.NewsStatSet, 1);
  EXPECT_EQ(MiscOnFile(1).RealSeasonFigureA, 0);
  EXPECT_EQ(MiscOnFile(1).RealWins, 0);
  EXPECT_EQ(MiscOnFile(2).RealSeasonFigureA, 1999);
  EXPECT_EQ(SharedScreen.TeamGrid.Text(2, 2), "9") << "team 2's real wins stand in";
  // Seven fixed panels come first, then one entry for each of the league's four teams.
  EXPECT_EQ(MainScreen.LeaderPictureItems.size(), 7u + 4u);
  EXPECT_EQ(MainScreen.LeaderPictureItems[0], "Snapshot");
  EXPECT_EQ(SharedScreen.TeamGrid.Text(0, 5), "PCT");
}

// Team 2 has played 16 games and team 3 has played 40, one past the limit. Columns that divide by
// games go blank for team 3, while yards per play, which divides by plays, stays.
TEST_F(NewsLoadLeague, PlayedGamesFillThePerGameColumnsUpToThirtyNineGames) {
  SetTeam(2, 8, 8, 0);
  SetTeam(3, 20, 20, 0);
  LoadNewsTables();
  EXPECT_EQ(MainScreen.StandingsPhase, 2);
  GridData& g = SharedScreen.TeamGrid;
  // Row 0 holds the headings, so a team's row equals its number; four teams make five rows.
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.Text(2, 5), "500000.9998");
  EXPECT_EQ(g.Text(2, 11), "25.");
  EXPECT_EQ(g.Text(2, 21), "125.");
  for (int c : {11, 12, 13, 14, 15, 21, 30, 44}) EXPECT_EQ(g.Text(3, c), "") << "40 games: column " << c;
  EXPECT_NE(g.Text(3, 16), "") << "yards per play still shows at 40 games";
  // Only the columns are left blank. The record of 20 wins is not cleared as a damaged one.
  EXPECT_EQ(League.LeagueTeams[3].Wins, 20);
  EXPECT_EQ(MainScreen.PlayerSpeGrid.Cols(), 20);
  EXPECT_EQ(MainScreenTables.PlayerOffGrid.Cols(), 30);
}

// The load works from the files, so the player is changed in memory and saved with his team before
// the tables are built. 10 catches on 40 passes make .250.
TEST_F(NewsLoadLeague, BacksWithEnoughCoverageTargetsGetTheirCompletionRatio) {
  // A back of team 1 with 40 passes thrown at him, 10 caught, in the league's season.
  test::LoadTeamInto(1, 1);
  int back = 0;
  // Roster slots count from 1, so 0 can mean that none was found, and the search ends at the first
  // match.
  for (int p = 1; p <= RosterSize && back == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1 && Trim(League.SlotPlayerIds[1][p].DefensePosition) == "CB") back = p;
  ASSERT_GT(back, 0) << "the fixture has a corner";
  PlayerSeasonStats& line = League.SlotPlayerStats[2][1][back];
  line.Games = 16;
  line.Tackles = 30;
  League.SlotPlayerTraits[1][back].DefenseCountB[0] = 40;
  League.SlotPlayerTraits[1][back].DefenseCountC[0] = 10;
  League.SlotPlayerRatings[1][back].PhotoFile = "Corner.jpg";
  test::SaveTeamFrom(1, 1);
  // Gives the team 16 played games; without a result the load would stay in phase 1.
  SetTeam(1, 8, 8, 0);
  LoadNewsTables();
  ASSERT_EQ(MainScreen.StandingsPhase, 2);
  const GridData& def = MainScreenTables.PlayerDefGrid;
  const long index = back;  // team 1's roster slots come first
  int row = 0;
  // The player's row is found by the index in column 0 and not by his slot. Row 0 holds the
  // headings, so it doubles as "not found".
  for (int r = 1; r < def.Rows(); ++r)
    if (Val(def.Text(r, 0)) == index) row = r;
  ASSERT_GT(row, 0);
  EXPECT_EQ(def.Text(row, 15), ".250");
  // Traits, photo names and real-life stats are read with the same index as the player ids, so
  // these lists must stay equally long.
  EXPECT_EQ(MainScreen.NewsPlayerTraits.size(), MainScreenTables.LeaguePlayerIds.size());
  EXPECT_EQ(MainScreen.NewsPlayerTraits[static_cast<std::size_t>(index)].DefenseCountB[0], 40);
  EXPECT_EQ(Trim(MainScreen.LeaguePlayerPhotoFiles[static_cast<std::size_t>(index)]), "Corner.jpg");
  EXPECT_EQ(MainScreen.LeaguePlayerRealStats.size(), MainScreenTables.LeaguePlayerIds.size());
}

}  // namespace
}  // namespace gv

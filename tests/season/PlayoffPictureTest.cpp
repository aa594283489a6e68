// The playoff picture's four grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueRules.h"
#include "league/Playoffs.h"
#include "season/PlayoffPicture.h"
#include "season/Standings.h"
#include "support/TestSupport.h"
#include "SeasonTestLeague.h"

namespace gv {
namespace {

// One grid row as its three cells (seed, name, record), so a single comparison covers the row and
// a failure prints all of it. Row 0 is the header.
std::vector<std::string> Row(const GridData& g, int r) { return {g.Text(r, 0), g.Text(r, 1), g.Text(r, 2)}; }

class PlayoffPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Miami is given no record, which makes it the team without a game.
    test::WriteSeasonLeague({{1, "Boston", 11, 5, 0}, {2, "Denver", 9, 6, 1}, {3, "Miami"}, {9, "Austin", 3, 2, 0}});
    Standings.ConferenceDivisionCount[1] = 1;
    Standings.ConferenceWildCardCount[1] = 2;
    Standings.ConferenceDivisionCount[2] = 1;
    Standings.ConferenceWildCardCount[2] = 0;
    // The first index is the seed and the second the conference: [2][1] = 3 makes Miami the second
    // wild card of conference 1, and [1][2] = 9 makes Austin the division winner of conference 2.
    Standings.DivisionWinnerSeeds[1][1] = 1;
    Standings.WildCardSeeds[1][1] = 2;
    Standings.WildCardSeeds[2][1] = 3;
    Standings.DivisionWinnerSeeds[1][2] = 9;
  }
};

// A team without a game still gives "0-0" here, so the blank cells such a team has in the grid are
// not this function's doing.
TEST(PlayoffPictureRecord, TiesShowOnlyWhenThereAreSome) {
  EXPECT_EQ(PlayoffPictureRecord(11, 5, 0), "11-5");
  EXPECT_EQ(PlayoffPictureRecord(9, 6, 1), "9-6-1");
  EXPECT_EQ(PlayoffPictureRecord(0, 0, 0), "0-0");
}

TEST_F(PlayoffPicture, RowsShowSeedNameAndRecordOfTeamsThatHavePlayed) {
  const PlayoffPictureGrids g = FillPlayoffPicture();
  EXPECT_EQ(Row(g.DivisionGrid[1], 0), (std::vector<std::string>{"", "Division Winners", ""}));
  EXPECT_EQ(Row(g.WildCardGrid[1], 0), (std::vector<std::string>{"", "Wild Card Ranking", ""}));
  // The header plus one division winner; the assertion ends the test before a missing row is read.
  ASSERT_EQ(g.DivisionGrid[1].Rows(), 2);
  EXPECT_EQ(Row(g.DivisionGrid[1], 1), (std::vector<std::string>{" 1 ", "Boston", "11-5"}));
  ASSERT_EQ(g.WildCardGrid[1].Rows(), 3);
  EXPECT_EQ(Row(g.WildCardGrid[1], 1), (std::vector<std::string>{" 1 ", "Denver", "9-6-1"}));
  EXPECT_EQ(Row(g.WildCardGrid[1], 2), (std::vector<std::string>{" 2 ", "", ""}));  // no game yet
  EXPECT_EQ(Row(g.DivisionGrid[2], 1), (std::vector<std::string>{" 1 ", "Austin", "3-2"}));
  EXPECT_EQ(g.WildCardGrid[2].Rows(), 1);  // no wild-card candidates: the header only
}

TEST_F(PlayoffPicture, APlayoffFolderShowsTheSeedsAndRecordsFrozenInItsBracket) {
  LeagueRules.PlayoffModule = 1;
  Playoffs.CurrentPlayoffIndex = 1;
  PlayoffBracket& b = Playoffs.PlayoffBrackets[1];
  b.SeedListsMarker = 99;
  b.ReseedDefaultMarker = 99;
  // The bracket swaps the two teams of the standings, Denver now the division winner and Boston
  // the wild card, and gives them other records, so rows filled from the live standings would fail
  // below.
  b.DivisionWinnerSeeds[0] = 2;  // seed 1 of conference 1
  b.WildCardSeeds[0] = 1;
  // Wins and losses are indexed by team number, not by seed.
  b.SeasonWins[2] = 12;
  b.SeasonLosses[2] = 4;
  b.SeasonWins[1] = 10;
  b.SeasonLosses[1] = 6;
  ASSERT_TRUE(SavePlayoffs());
  const PlayoffPictureGrids g = FillPlayoffPicture();
  EXPECT_EQ(Row(g.DivisionGrid[1], 1), (std::vector<std::string>{" 1 ", "Denver", "12-4"}));
  EXPECT_EQ(Row(g.WildCardGrid[1], 1), (std::vector<std::string>{" 1 ", "Boston", "10-6"}));
  EXPECT_EQ(Row(g.WildCardGrid[1], 2), (std::vector<std::string>{" 2 ", "", ""}));  // seed emptied
}

}  // namespace
}  // namespace gv

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "stats/FinishGame.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A league game between fixture teams 1 (visitor) and 2 (home), posted in full.
class LeagueGamePosting : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::LoadTeamInto(1, 1);
    test::LoadTeamInto(2, 2);
    Session.GameType = "L";
    Game.GameOver = "Y";
    Game.GameQuarter = 4;
    Game.TeamScore[1] = 27;
    Game.TeamScore[2] = 0;
    Engine.WriteBoxScoreFile = [this] {
      boxName = Game.GameFileName;
      return true;
    };
  }
  std::string boxName;
};

TEST_F(LeagueGamePosting, TheGameReachesTheScoresAndBothTeamsFiles) {
  const int visitorWins = League.SlotTeam[1].Wins, homeLosses = League.SlotTeam[2].Losses;
  const int16_t visitorPoints = League.SlotTeam[1].PointsFor;
  FinishGame();
  EXPECT_TRUE(EndOfGame.FilesNotWritten.empty()) << EndOfGame.FilesNotWritten;
  const auto files = test::LeagueFolderFiles();
  ASSERT_TRUE(files.count("SCORES"));
  const std::string scores = files.at("SCORES");
  ASSERT_EQ(scores.size(), 80u);
  EXPECT_EQ(static_cast<uint8_t>(scores[0]), 1);
  EXPECT_EQ(static_cast<uint8_t>(scores[3]), 27);
  EXPECT_EQ(static_cast<uint8_t>(scores[40]), 2);
  EXPECT_EQ(boxName, "BOX1.BOX");
  // The slots were emptied: the saved teams come back from the files.
  EXPECT_EQ(League.SlotTeamNumber[1] == 0 || League.SlotTeam[1].LocationName.empty(), true);
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  EXPECT_EQ(League.SlotTeam[1].Wins, visitorWins + 1);
  EXPECT_EQ(League.SlotTeam[2].Losses, homeLosses + 1);
  EXPECT_EQ(League.SlotTeam[1].PointsFor, visitorPoints + 27);
  EXPECT_EQ(League.TeamMiscRecords[1].Streak > 0, true);
}

TEST_F(LeagueGamePosting, TheNextGameGetsTheNextBoxNumber) {
  FinishGame();
  test::LoadTeamInto(1, 1);
  test::LoadTeamInto(2, 2);
  Game.GameFinished = "N";
  FinishGame();
  EXPECT_EQ(boxName, "BOX2.BOX");
  EXPECT_EQ(test::LeagueFolderFiles().at("SCORES").size(), 160u);
}

TEST_F(LeagueGamePosting, ABigGameOfTheLeagueReachesTheBigGameList) {
  int p = 1;
  while (League.SlotPlayerIds[1][p].TeamNumber != League.SlotTeamNumber[1]) ++p;
  PlayerSeasonStats& g = League.SlotPlayerStats[3][1][p];
  g.Games = 1;
  g.RushAttempts = 21;
  g.RushYards = 143;
  g.RushTouchdowns = 1;
  FinishGame();
  EXPECT_TRUE(EndOfGame.FilesNotWritten.empty()) << EndOfGame.FilesNotWritten;
  const auto files = test::LeagueFolderFiles();
  ASSERT_TRUE(files.count("BIGGAME"));
  const std::string& big = files.at("BIGGAME");
  ASSERT_EQ(big.size() % 80, 0u);
  ASSERT_GE(big.size(), 80u);
  EXPECT_EQ(big.substr(56, 12), "RUSH100     ");
  EXPECT_EQ(big.substr(26, 13), " 21-143  1 Td");
  EXPECT_NE(Game.GameMvpName, " ") << "the winning visitor's runner at least";
}

}  // namespace
}  // namespace gv

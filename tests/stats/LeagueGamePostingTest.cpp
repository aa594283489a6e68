#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "stats/FinishGame.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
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

// Every write of the posting succeeds, but then a sync fails (a disk that reports a lost
// write), or the commit itself (the journal cannot be deleted): the game is not posted, the
// message names the files that failed and why, and the league is left as before the game,
// with no journal, as the message says.
TEST_F(LeagueGamePosting, ASyncOrTheCommitFailingAfterItsWritesLeavesTheLeagueAsBeforeAndSaysWhatFailedAndWhy) {
  namespace fs = std::filesystem;
  const auto before = test::LeagueFolderFiles();
  const fs::path league = *MapPath(Folders.LeagueFolder);
  const fs::path kept = test::DriveC() / "league-before-posting";
  test::CopyTree(league, kept);
  const fs::path told = test::DriveC() / "posting-told";
  // Posts in a child with the fault armed; the message shown, or "posted".
  auto postWith = [&](const std::function<void()>& arm) {
    fs::remove_all(league);
    test::CopyTree(kept, league);
    fs::remove(told);
    EXPECT_TRUE(test::RunInChild([&] {
      test::Messages().log.clear();
      arm();
      FinishGame();
      SetSyncFaultPoint(0, 0);
      SetCommitFaultPoint(0, 0);
      std::ofstream out(told);
      for (const auto& m : test::Messages().log) out << m.text << "\n";
    }));
    std::ifstream in(told);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string asBefore = "The league was left as it was before the game.";
  auto expectNotPostedAndAsBefore = [&](const std::string& message, const std::string& files,
                                        const std::string& when) {
    EXPECT_NE(message.find("The game could not be posted: these files could not be written: " + files),
              std::string::npos)
        << when << ":\n"
        << message;
    EXPECT_NE(message.find(asBefore), std::string::npos) << when << ":\n" << message;
    EXPECT_TRUE(test::LeagueFolderFiles() == before) << when << ": the league is not as before the game";
  };

  const std::string commitFailed = postWith([] { SetCommitFaultPoint(1, EIO); });
  expectNotPostedAndAsBefore(commitFailed,
                             Folders.LeagueFolder + JournalFileName +
                                 ", the save's journal (the disk reported an error)",
                             "the commit");

  // Each of the posting's syncs in turn, until the fault point lies past the last of them.
  int syncs = 0;
  for (int k = 1; k <= 50; ++k) {
    const std::string message = postWith([k] { SetSyncFaultPoint(k, EIO); });
    if (message.find("could not be posted") == std::string::npos) {
      EXPECT_NE(test::LeagueFolderFiles(), before) << "a posting whose syncs all succeeded holds the game";
      break;
    }
    ++syncs;
    expectNotPostedAndAsBefore(message, "", "sync " + std::to_string(k));
    EXPECT_NE(message.find("(the disk reported an error)"), std::string::npos) << "sync " << k << ":\n" << message;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(syncs, 2) << "the journal and the files reach the disk apart";
}

}  // namespace
}  // namespace gv

/*
 * Posts a whole game through FinishGame and reads the record books and leader boards back from
 * their files. The fixture loads two teams, marks the game as over and gives one visiting runner a
 * 143-yard line; a test then sets the game type, calls FinishGame and compares the files with the
 * names saved beforehand. The global state is shared with the code under test, so the game type
 * has to be set before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/RecordBook.h"
#include "league/SessionFlags.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "stats/FinishGame.h"
#include "stats/LeaderBoards.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A game between fixture teams 1 (visitor) and 2 (home), posted by FinishGame; one runner of
// the visitors carried 21 times for 143 yards.
class EndOfGameBooks : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::LoadTeamInto(1, 1);
    test::LoadTeamInto(2, 2);
    Game.GameOver = "Y";
    Game.GameQuarter = 4;
    Game.TeamScore[1] = 27;
    Game.TeamScore[2] = 3;
    // This hook writes nothing and reports success, so no box failure can get into
    // FilesNotWritten.
    Engine.WriteBoxScoreFile = [] { return true; };
    // Takes the first slot that really belongs to team 1; zero means that none was found, which
    // the check below turns into a failure.
    for (int p = 1; p <= RosterSize && runner == 0; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == 1) runner = p;
    ASSERT_NE(runner, 0);
    // The names are copied now because the posting empties the player slots.
    runnerName = League.PlayerFirstNames[1][runner] + " " + League.PlayerLastNames[1][runner];
    runnerShort = League.SlotPlayerIds[1][runner].ShortName;
    PlayerSeasonStats& g = League.SlotPlayerStats[3][1][runner];
    g.Games = 1;
    g.RushAttempts = 21;
    g.RushYards = 143;
  }
  static LeaderBoardsRecord FileBoards() {
    LeaderBoardsRecord r;
    RecordFile file(Folders.LeagueFolder + "FbLeaders", LeaderBoardsRecord::RecordLength);
    file.ReadRecord(1, r);
    return r;
  }
  static RecordBookEntry BookEntry(const std::string& folder, int category, int rank) {
    // Clears the book in memory first, so the entry returned was read from the folder's file and
    // is not left over from FinishGame. RecordBookFolder stays changed afterwards.
    ResetInPlace(RecordBooks);
    RecordBooks.RecordBookFolder = folder;
    LoadRecordBook();
    return RecordBooks.RecordBook[category][rank];
  }
  int runner = 0;
  std::string runnerName, runnerShort;
};

TEST_F(EndOfGameBooks, ALeagueGameReachesTheRecordBooksAndTheLeaderBoards) {
  Session.GameType = "L";
  LeagueRules.AllTimeRecords = 1;
  Folders.ProgramFolder = "C:\\.gridvane\\";
  const std::string league = Folders.LeagueFolder;
  FinishGame();
  EXPECT_TRUE(EndOfGame.FilesNotWritten.empty()) << EndOfGame.FilesNotWritten;
  EXPECT_TRUE(test::Messages().log.empty());
  // With AllTimeRecords set, the same marks are expected in two books, the league's and the one in
  // the other folder.
  for (const std::string& folder : {league, std::string("C:\\tolvenmark-data\\football\\")}) {
    const RecordBookEntry points = BookEntry(folder, 203, 1);
    EXPECT_EQ(points.Value, 27) << folder;
    const RecordBookEntry yards = BookEntry(folder, 2, 1);
    EXPECT_EQ(yards.Value, 143) << folder;
    EXPECT_EQ(yards.Holder, Left(runnerShort, 10)) << folder;
  }
  const LeaderBoardsRecord b = FileBoards();
  EXPECT_EQ(b.InitMarker, 'c');
  // The leader boards hold the full name cut to 25 characters, unlike the record book, which holds
  // the short name cut to 10.
  EXPECT_EQ(Trim(b.PlayerNames[LeaderEntry(1, 0)]), Trim(Left(runnerName, 25)));
  EXPECT_GE(b.Values[LeaderEntry(1, 0)], 143);
}

TEST_F(EndOfGameBooks, AnExhibitionTouchesNeitherBook) {
  Session.GameType = "E";
  FinishGame();
  const auto files = test::LeagueFolderFiles();
  EXPECT_EQ(files.count("FbLeaders"), 0u);
  // Zero is what the cleared book gives when no points record was stored.
  EXPECT_EQ(BookEntry(Folders.LeagueFolder, 203, 1).Value, 0);
}

}  // namespace
}  // namespace gv

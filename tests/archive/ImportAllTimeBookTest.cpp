// An imported game and the all-time record book of the data tree: the book is part of the
// game's save, so a posting that fails after the book was written leaves the book as it was,
// and the game imported again is entered once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "archive/GameImport.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "reports/BoxScoreFile.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "archive/WholeExportedGame.h"

namespace gv {
namespace {

std::string AllTimeBookPath() { return "C:" + std::string(DataTreeRoot) + "\\RECORDS"; }
std::string AllTimeBookNow() { return ReadFileBytes(AllTimeBookPath()).value_or(""); }

class ImportIntoTheAllTimeBook : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    Folders.ProgramFolder = DefaultProgramFolder();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.AllTimeRecords = 1;
    ASSERT_TRUE(SaveLeagueRules());
    std::filesystem::create_directories(test::DriveC() / "in");
    WriteExportFile();
    exportBytes = *ReadFileBytes("C:\\in\\g.XBX");
  }
  // The league as the receiving program opens it, keeping the all-time book.
  static void OpenLeague() {
    const std::string program = Folders.ProgramFolder;
    ResetProgramState();
    Folders.ProgramFolder = program;
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    LoadLeagueEraTable();
    ASSERT_TRUE(LoadLeagueRules());
    ASSERT_EQ(LeagueRules.AllTimeRecords, 1);
    LoadSchedule();
  }
  // "C:\in\g.XBX", as an exporting league writes it: team 1 at team 2, 17-27, week 7.
  static void WriteExportFile() {
    test::LoadTeamInto(1, 1);
    test::LoadTeamInto(2, 2);
    Session.GameType = "L";
    Session.PlayoffGame = "N";
    Game.ScheduledGame = "N";
    Game.SelectedScheduleGame = 0;
    Game.TeamScore[1] = 17;
    Game.TeamScore[2] = 27;
    test::MakeExportedGameWhole(1, 2);
    GameRecords.CurrentScoreRecord.Week = 7;
    Game.GameFileName = "C:\\in\\g.XBX";
    ASSERT_TRUE(WriteBoxScoreFile());
  }
  ImportOutcome Import() {
    test::WriteHostFile("in/g.XBX", exportBytes);
    OpenLeague();
    SetImportFolder("C:\\in\\");
    return ImportGameFile("g.XBX");
  }
  std::string exportBytes;
};

TEST_F(ImportIntoTheAllTimeBook, AFailedPostingLeavesTheBookAsItWasAndTheGameImportedAgainIsEnteredOnce) {
  const auto leagueBefore = test::LeagueFolderFiles();
  const std::string bookBefore = AllTimeBookNow();

  const std::filesystem::path league = *MapPath(Folders.LeagueFolder);
  const std::filesystem::path pristine = test::DriveC() / "league-before-import";
  test::CopyTree(league, pristine);

  // Imported once, on a league that takes it.
  ASSERT_EQ(Import(), ImportOutcome::Posted);
  const auto leagueOnce = test::LeagueFolderFiles();
  const std::string bookOnce = AllTimeBookNow();
  ASSERT_NE(bookOnce, bookBefore) << "the game should reach the all-time book";
  std::filesystem::remove_all(league);
  test::CopyTree(pristine, league);
  ASSERT_EQ(test::LeagueFolderFiles(), leagueBefore);
  if (bookBefore.empty()) {
    DeleteFile(AllTimeBookPath());
  } else {
    ASSERT_TRUE(WriteFileBytes(AllTimeBookPath(), bookBefore));
  }

  // The box file's name is taken by a folder: the posting fails at its box file, after both
  // record books were written.
  const auto box = *MapPath(Folders.LeagueFolder + "BOX1.BOX");
  std::filesystem::create_directories(box);
  test::Messages().log.clear();
  EXPECT_EQ(Import(), ImportOutcome::Failed);
  // Told by the batch once, with these words after the file's name.
  EXPECT_NE(GameImport.NotImportedWhy.find("BOX1.BOX"), std::string::npos) << GameImport.NotImportedWhy;
  EXPECT_EQ(AllTimeBookNow(), bookBefore) << "the game the league refused is in the all-time book";
  EXPECT_FALSE(FileExists("C:" + std::string(DataTreeRoot) + "\\" + JournalFileName));
  EXPECT_TRUE(FileExists("C:\\in\\g.XBX"));
  std::filesystem::remove(box);
  EXPECT_EQ(test::LeagueFolderFiles(), leagueBefore);

  // Imported again, the game is in the book once.
  ASSERT_EQ(Import(), ImportOutcome::Posted);
  EXPECT_EQ(AllTimeBookNow(), bookOnce) << "the game imported again is entered twice";
  EXPECT_EQ(test::LeagueFolderFiles(), leagueOnce);
}

}  // namespace
}  // namespace gv

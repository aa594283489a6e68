// Commands whose one file cannot be written on a disk that is full from their first write (a
// small file system of the test's own over the league folder): the user is told once which
// file could not be written and why, and the league's files are left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "datatools/DataToolsWindow.h"
#include "display/sideviews/FilmViewer.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "leaguetools/ImageUtilities.h"
#include "mainwindow/MainCommands.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "reports/ReportDispatch.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

struct FullDiskCommand {
  const char* name;
  std::function<void()> run;
  std::function<std::string()> told;  // what the one message after the questions says
  int questions;
};

TEST(WriteFailureReasonsFullDisk, EachCommandNamesItsFileAndWhyOnceAndLeavesTheLeagueAsItWas) {
  const FullDiskCommand commands[] = {
      {"the data tools' rosters with college",
       [] {
         LoadDataToolsWindow();
         RunDataTool("PrintRostersWithCollegeCommand");
       },
       [] { return "The report file " + Folders.LeagueFolder + ReportFileName + " could not be written (no space is left on the disk)."; },
       0},
      {"the player photo assignments' save", [] { RunMenuCommand("SavePhotoAssignmentsMenu"); },
       [] {
         return "The file " + Folders.LeagueFolder + PhotoAssignmentsFileName +
                " could not be written (no space is left on the disk)!";
       },
       1},
      {"the game film's print",
       [] {
         // A film of the plays of a game the viewer shows.
         Game.FilmRecordCount = 3;
         for (int n = 1; n <= 3; ++n) {
           FilmRecords[n].TeamLocationNames[1] = "Avalon";
           FilmRecords[n].TeamLocationNames[2] = "Brixton";
           FilmRecords[n].Quarter = 1;
         }
         (void)PrintGameFilm();
       },
       [] { return "The report file " + Folders.LeagueFolder + ReportFileName + " could not be written (no space is left on the disk)."; },
       0},
  };
  SetDiskSync(false);
  test::WriteFixtureLeague(2);
  LoadLeague();
  LoadLeagueRules();
  const fs::path pristine = test::DriveC() / "league-before-the-failed-writes";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  for (const FullDiskCommand& c : commands) {
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    const test::ChildTold full = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, 1);
      c.run();
    });
    ASSERT_TRUE(full.finished) << c.name;
    EXPECT_EQ(full.messages, c.questions + 1) << c.name << ": not one message after the questions\n" << full.told;
    EXPECT_NE(full.told.find(c.told()), std::string::npos) << c.name << ": not said which file and why\n" << full.told;
    EXPECT_TRUE(test::LeagueFolderFiles() == before) << c.name << ": the league is not as it was";
  }
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv

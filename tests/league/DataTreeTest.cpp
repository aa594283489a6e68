/*
 * Checks how the program settles on its data drive, builds the folder tree there, and keeps the
 * list of recent league folders. Each test plants files on the host folder that stands for a
 * drive, runs the real functions, then compares the shared Folders record and the files left
 * behind. Paths with backslashes go through the program's own path layer, while paths with forward
 * slashes address the same files directly on the host. The drive has to be loaded before the data
 * folders are created.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "league/DataTree.h"
#include "league/Edition.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

const char* kDriveFile = ".gridvane/Tolvenmark-football-Drive";
const char* kRecent = "tolvenmark-data/football/football-Recent";

class DataTreeTest : public ::testing::Test {
 protected:
  // The program folder must exist beforehand, because the drive file is kept inside it and the
  // tests expect it as the current directory.
  void SetUp() override { fs::create_directories(test::DriveC() / ".gridvane"); }
  // The data tree as the program has it after start-up.
  static void StartedTree() {
    // Order matters: the folder paths are built on Folders.DataDrive, which this first call sets.
    LoadDataDrive();
    CreateDataFolders();
  }
};

TEST_F(DataTreeTest, MissingDriveFileIsCreatedWithTheProgramFoldersDrive) {
  LoadDataDrive();
  EXPECT_EQ(Folders.DataDrive, "C:");
  EXPECT_EQ(Folders.ProgramFolder, "C:\\.gridvane");
  EXPECT_EQ(test::ReadHostFile(kDriveFile), "\"C:\"\r\n");
}

TEST_F(DataTreeTest, UnusableDriveEntriesAreRewritten) {
  // In turn: a letter without its colon, a drive with a trailing backslash, an empty entry and two
  // letters before the colon. Only a single letter plus colon survives, as the D: test below
  // shows.
  for (const char* stored : {"\"D\"\r\n", "\"D:\\\"\r\n", "\"\"\r\n", "\"CC:\"\r\n"}) {
    test::WriteHostFile(kDriveFile, stored);
    LoadDataDrive();
    EXPECT_EQ(Folders.DataDrive, "C:") << stored;
    EXPECT_EQ(test::ReadHostFile(kDriveFile), "\"C:\"\r\n") << stored;
  }
}

TEST_F(DataTreeTest, ADriveThatIsNotReadyFallsBackToTheCurrentDrive) {
  test::WriteHostFile(kDriveFile, "\"Q:\"\r\n");
  LoadDataDrive();
  EXPECT_EQ(Folders.DataDrive, "C:");
  EXPECT_EQ(test::ReadHostFile(kDriveFile), "\"C:\"\r\n");
}

TEST_F(DataTreeTest, AnotherReadyDriveIsKept) {
  // Drive D is made ready by pointing GRIDVANE_DRIVE_D at this host folder; the variable is unset
  // at the end so that later tests don't find a second drive.
  const fs::path d = test::DriveC() / "drive-d";
  fs::create_directories(d);
  ::setenv("GRIDVANE_DRIVE_D", d.c_str(), 1);
  test::WriteHostFile(kDriveFile, "\"D:\"\r\n");
  LoadDataDrive();
  CreateDataFolders();
  EXPECT_EQ(Folders.DataDrive, "D:");
  EXPECT_EQ(CurDir(), "C:\\.gridvane");  // the program folder's drive is current again
  EXPECT_TRUE(fs::is_directory(d / "tolvenmark-data/football/Seasons"));
  EXPECT_EQ(Folders.SoundFolder, "D:\\tolvenmark-data\\football\\Sounds\\");
  ::unsetenv("GRIDVANE_DRIVE_D");
}

TEST_F(DataTreeTest, CreatesTheTreeAndMediaPaths) {
  LoadDataDrive();
  CreateDataFolders();
  for (const char* f : {"PlayerPhotos", "TeamLogos", "Sounds", "Seasons", "Uniforms"}) {
    EXPECT_TRUE(fs::is_directory(test::DriveC() / "tolvenmark-data/football" / f)) << f;
  }
  // The stadium path is filled in below although its folder is not created, so a set path is no
  // proof that the folder exists.
  EXPECT_FALSE(fs::exists(test::DriveC() / "tolvenmark-data/football/Stadiums"));
  EXPECT_EQ(Folders.PlayerPhotoFolder, "C:\\tolvenmark-data\\football\\PlayerPhotos\\");
  EXPECT_EQ(Folders.StadiumFolder, "C:\\tolvenmark-data\\football\\Stadiums\\");
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/Sounds/football-Park-Edition"), "2026\r\n");
}

TEST_F(DataTreeTest, EditionMarkersAreRewrittenOnlyWhenTheyDiffer) {
  test::WriteHostFile("tolvenmark-data/football/Sounds/football-Sound-Edition", "2024\r\n");
  // The marker's text is compared without its surrounding blanks and line ending: " 2026 \n"
  // counts as equal and keeps its exact bytes, while "2024" is replaced.
  test::WriteHostFile("tolvenmark-data/football/Sounds/football-Logos-Edition", " 2026 \n");
  LoadDataDrive();
  CreateDataFolders();
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/Sounds/football-Sound-Edition"), "2026\r\n");
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/Sounds/football-Logos-Edition"), " 2026 \n");
}

// Builds the text of a recent list with n quoted lines, numbered from 1 so that a folder's number
// equals its slot in RecentLeagueFolders.
std::string ManyFolders(int n, const char* prefix = "C:\\tolvenmark-data\\football\\Seasons\\League") {
  std::string text;
  for (int i = 1; i <= n; ++i) text += QuotedLine({prefix + std::to_string(i) + "\\"});
  return text;
}

TEST_F(DataTreeTest, RecentListOfSixtyLinesSavesBackAsFifty) {
  test::WriteHostFile(kRecent, ManyFolders(60));
  LoadRecentFolderList();
  EXPECT_EQ(Folders.RecentLeagueFolders[1], "C:\\tolvenmark-data\\football\\Seasons\\League1\\");
  // Loading keeps entries past the fiftieth; the limit of 50 is applied only on saving.
  EXPECT_EQ(Folders.RecentLeagueFolders[51], "C:\\tolvenmark-data\\football\\Seasons\\League51\\");
  EXPECT_EQ(Folders.LeagueFolder, "C:\\tolvenmark-data\\football\\Seasons\\League1\\");
  // A league folder that is gone is not made again by the load (the settings' check asks).
  EXPECT_FALSE(fs::exists(test::DriveC() / "tolvenmark-data/football/Seasons/League1"));
  SaveRecentFolderList();
  const auto lines = ReadQuotedLines("C:\\tolvenmark-data\\football\\football-Recent");
  EXPECT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines.back()[0], "C:\\tolvenmark-data\\football\\Seasons\\League50\\");
}

TEST_F(DataTreeTest, SaveDropsCaseDuplicatesAndShortEntriesAndRepairsBackslashes) {
  StartedTree();
  fs::create_directories(test::DriveC() / "Leagues");  // only the league folder itself is made
  // Slots count from 1, and slot 1 is the current league.
  auto& list = Folders.RecentLeagueFolders;
  list[1] = "C:\\Leagues\\Alpha\\";
  list[2] = "c:\\leagues\\ALPHA\\";       // same folder in another case: dropped
  list[3] = "C:\\short\\";                // 9 characters: dropped
  list[4] = "C:\\Leagues\\Beta";          // gets its final backslash
  list[5] = "C:\\Leagues\\Gamma\\\\";     // doubled final backslash cut to one
  list[6] = "C:\\Leagues\\GAMMA";        // entry 5 without its final backslash: the same folder, dropped
  SaveRecentFolderList();
  const auto items = ReadQuotedItems("C:\\tolvenmark-data\\football\\football-Recent");
  // Six entries shrink to three: slots 2, 3 and 6 go, and the survivors 1, 4 and 5 close up in
  // their old order.
  EXPECT_EQ(items, (std::vector<std::string>{"C:\\Leagues\\Alpha\\", "C:\\Leagues\\Beta\\", "C:\\Leagues\\Gamma\\"}));
  // Saving also makes the top entry the league folder and creates it on disk.
  EXPECT_EQ(Folders.LeagueFolder, "C:\\Leagues\\Alpha\\");
  EXPECT_TRUE(fs::is_directory(test::DriveC() / "Leagues/Alpha"));
}

TEST_F(DataTreeTest, LeagueFolderPathIsNormalised) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"C:\\Leagues\\X", "C:\\Leagues\\X\\"},
      {"C:\\Leagues\\X\\\\", "C:\\Leagues\\X\\"},
      {"C:\\Leagues\\X\\", "C:\\Leagues\\X\\"},
      // Too short to be a league folder: no league (never the program folder).
      {"C:\\", ""},
      {"", ""},
      {"C:", ""},
  };
  for (const Case& c : cases) {
    Folders.LeagueFolder = c.in;
    NormalizeLeagueFolderPath();
    EXPECT_EQ(Folders.LeagueFolder, c.out) << c.in;
  }
}

TEST_F(DataTreeTest, PromotingAFolderMovesItToTheTopAndRefusesMissingFolders) {
  StartedTree();
  fs::create_directories(test::DriveC() / "Leagues/Chosen");
  auto& list = Folders.RecentLeagueFolders;
  list[1] = "C:\\Leagues\\First\\";
  list[2] = "C:\\Leagues\\Chosen\\";
  // A refused promotion leaves the probe result at 0 and the list order as it was.
  EXPECT_FALSE(PromoteRecentFolder("C:\\Leagues\\Missing\\"));
  EXPECT_EQ(Folders.FolderProbeResult, 0);
  EXPECT_EQ(list[1], "C:\\Leagues\\First\\");
  ASSERT_TRUE(PromoteRecentFolder("C:\\Leagues\\Chosen\\"));
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
  const auto items = ReadQuotedItems("C:\\tolvenmark-data\\football\\football-Recent");
  // Chosen moves from slot 2 to slot 1 and First slides down, with no second copy left; the
  // promotion writes the file itself, without a separate save.
  EXPECT_EQ(items, (std::vector<std::string>{"C:\\Leagues\\Chosen\\", "C:\\Leagues\\First\\"}));
  EXPECT_EQ(Folders.LeagueFolder, "C:\\Leagues\\Chosen\\");
}

TEST_F(DataTreeTest, ProbeLeavesTheProgramFolderCurrent) {
  // Set by hand because this test never calls LoadDataDrive; the probe needs it to know which
  // folder to return to.
  Folders.ProgramFolder = "C:\\.gridvane";
  fs::create_directories(test::DriveC() / "elsewhere");
  Folders.FolderToProbe = "C:\\elsewhere\\";
  ProbeFolderExists();
  EXPECT_EQ(Folders.FolderProbeResult, 1);
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
}

}  // namespace
}  // namespace gv

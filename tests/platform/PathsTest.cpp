#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

TEST(Paths, SpellingsOfOneFolderReachTheSameFolder) {
  fs::create_directories(test::DriveC() / "tolvenmark-data/football/Seasons/X");
  const std::string spellings[] = {
      "C:\\tolvenmark-data\\football\\Seasons\\X\\",
      "c:\\TOLVENMARK-DATA\\\\football\\seasons\\x",
      "C:/tolvenmark-data/football/Seasons/X",
      "\\tolvenmark-data\\football\\Seasons\\X",
      "C:\\tolvenmark-data\\football\\Seasons\\Other\\..\\X\\",
  };
  const fs::path expected = test::DriveC() / "tolvenmark-data/football/Seasons/X";
  for (const std::string& s : spellings) {
    auto p = MapPath(s);
    ASSERT_TRUE(p) << s;
    EXPECT_EQ(fs::weakly_canonical(*p), fs::weakly_canonical(expected)) << s;
    EXPECT_TRUE(FolderExists(s)) << s;
  }
}

TEST(Paths, ExistingNameIsFoundInAnotherLetterCase) {
  test::WriteHostFile("league/FbGamePlan", "abc");
  EXPECT_TRUE(FileExists("C:\\league\\FbGameplan"));
  EXPECT_EQ(ReadFileBytes("C:\\LEAGUE\\fbgameplan").value_or(""), "abc");
  EXPECT_EQ(MapPath("C:\\league\\FbGameplan")->filename(), "FbGamePlan");
}

TEST(Paths, NewFileIsCreatedWithTheNameAsWritten) {
  fs::create_directories(test::DriveC() / "league");
  ASSERT_TRUE(WriteFileBytes("C:\\LEAGUE\\NewFile.Dat", "x"));
  EXPECT_TRUE(fs::exists(test::DriveC() / "league/NewFile.Dat"));
  EXPECT_FALSE(fs::exists(test::DriveC() / "LEAGUE"));
}

TEST(Paths, OtherDrivesAreNotReadyUnlessMapped) {
  EXPECT_FALSE(DriveReady("Q:"));
  EXPECT_FALSE(MapPath("Q:\\x").has_value());
  EXPECT_FALSE(ChDrive("Q:"));
  const fs::path q = test::DriveC() / "drive-q";
  fs::create_directories(q);
  ::setenv("GRIDVANE_DRIVE_Q", q.c_str(), 1);
  EXPECT_TRUE(DriveReady("Q:"));
  ASSERT_TRUE(WriteFileBytes("Q:\\file", "q"));
  EXPECT_TRUE(fs::exists(q / "file"));
  ::unsetenv("GRIDVANE_DRIVE_Q");
}

TEST(Paths, CurrentFolderResolvesBareNamesAndRootPaths) {
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
  EXPECT_EQ(AbsolutePath("FbSetup2026.dat"), "C:\\.gridvane\\FbSetup2026.dat");
  EXPECT_EQ(AbsolutePath("\\Football-Status"), "C:\\Football-Status");
  EXPECT_FALSE(ChDir("C:\\missing"));
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
  fs::create_directories(test::DriveC() / "work");
  EXPECT_TRUE(ChDir("C:\\work\\"));
  EXPECT_EQ(CurDir(), "C:\\work");
  EXPECT_EQ(AbsolutePath("a\\b"), "C:\\work\\a\\b");
}

TEST(Paths, WholeFileWritesReplaceAndAppendsExtend) {
  ASSERT_TRUE(WriteFileBytes("C:\\f.txt", "first"));
  ASSERT_TRUE(WriteFileBytes("C:\\f.txt", "second"));
  ASSERT_TRUE(AppendFileBytes("C:\\f.txt", "+more"));
  EXPECT_EQ(test::ReadHostFile("f.txt"), "second+more");
  EXPECT_EQ(FileLength("C:\\f.txt"), 11);
  EXPECT_EQ(FileLength("C:\\none.txt"), -1);
  EXPECT_FALSE(fs::exists(test::DriveC() / "f.txt.gvtmp"));
}

TEST(Paths, PatternsMatchWithoutRegardToCase) {
  EXPECT_TRUE(MatchesPattern("FBpbp.FBp", "*.fbp"));
  EXPECT_TRUE(MatchesPattern("FB3.12", "FB3.*"));
  EXPECT_TRUE(MatchesPattern("abc", "a?c"));
  EXPECT_FALSE(MatchesPattern("abc", "a?d"));
  test::WriteHostFile("dir/One.FBp", "");
  test::WriteHostFile("dir/two.txt", "");
  EXPECT_EQ(ListFiles("C:\\dir", "*.fbp"), std::vector<std::string>{"One.FBp"});
}

TEST(ReplaceFile, PutsTheNewFileInPlaceAndLeavesNoOtherName) {
  test::WriteHostFile("Data/OLD", "old bytes, longer than the new ones");
  test::WriteHostFile("Data/new.tmp", "new bytes");
  ASSERT_TRUE(ReplaceFile("C:\\data\\new.tmp", "C:\\data\\old"));
  EXPECT_EQ(test::ReadHostFile("Data/OLD"), "new bytes");
  EXPECT_FALSE(FileExists("C:\\data\\new.tmp"));
  // A missing target is simply created.
  test::WriteHostFile("Data/second.tmp", "second");
  ASSERT_TRUE(ReplaceFile("C:\\data\\second.tmp", "C:\\data\\second"));
  EXPECT_EQ(test::ReadHostFile("Data/second"), "second");
  EXPECT_FALSE(FileExists("C:\\data\\second.tmp"));
  // A missing source changes nothing.
  EXPECT_FALSE(ReplaceFile("C:\\data\\none.tmp", "C:\\data\\old"));
  EXPECT_EQ(test::ReadHostFile("Data/OLD"), "new bytes");
}

}  // namespace
}  // namespace gv

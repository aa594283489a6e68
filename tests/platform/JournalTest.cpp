#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "C:\\save";

std::map<std::string, std::string> FolderFiles() {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(test::DriveC() / "save")) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    files[e.path().filename().string()] = s.str();
  }
  return files;
}

std::vector<uint8_t> Filled(int length, uint8_t value) { return std::vector<uint8_t>(static_cast<std::size_t>(length), value); }

// A save touching every kind of change the file layer makes: records overwritten in place,
// a record appended past a gap, a new file, a text file replaced whole, a text file grown,
// a file deleted and a file written aside and renamed over its old self.
void WriteEverything() {
  {
    RecordFile teams(std::string(kFolder) + "\\TEAMS", 16);
    teams.Write(2, Filled(16, 0xB2));
    teams.Write(1, Filled(16, 0xB1));
    teams.Write(6, Filled(16, 0xB6));
    RecordFile fresh(std::string(kFolder) + "\\FRESH", 8);
    fresh.Write(1, Filled(8, 0xF1));
  }
  WriteFileBytes(std::string(kFolder) + "\\DIVISION", "\"East\"\r\n\"West\"\r\n");
  AppendFileBytes(std::string(kFolder) + "\\LOG.txt", "second line\r\n");
  DeleteFile(std::string(kFolder) + "\\OLD");
  {
    RecordFile aside(std::string(kFolder) + "\\FB3.1.gvtmp", 4);
    aside.Write(1, Filled(4, 0xEE));
    aside.Write(2, Filled(4, 0xEF));
  }
  RenameFile(std::string(kFolder) + "\\FB3.1.gvtmp", std::string(kFolder) + "\\FB3.1");
}

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / "save");
    RecordFile teams(std::string(kFolder) + "\\TEAMS", 16);
    for (int n = 1; n <= 3; ++n) teams.Write(n, Filled(16, static_cast<uint8_t>(n)));
    teams.Flush();
    WriteFileBytes(std::string(kFolder) + "\\DIVISION", "\"North\"\r\n");
    WriteFileBytes(std::string(kFolder) + "\\LOG.txt", "first line\r\n");
    WriteFileBytes(std::string(kFolder) + "\\OLD", "old file");
    WriteFileBytes(std::string(kFolder) + "\\FB3.1", std::string(12, 'r'));
  }
};

TEST_F(JournalTest, ACommittedSaveKeepsItsChangesAndNoJournal) {
  const auto before = FolderFiles();
  {
    SaveTransaction tx(kFolder);
    WriteEverything();
    EXPECT_TRUE(fs::exists(test::DriveC() / "save" / JournalFileName));
    EXPECT_TRUE(tx.Commit());
  }
  const auto after = FolderFiles();
  EXPECT_FALSE(after.count(JournalFileName));
  EXPECT_EQ(after.at("TEAMS").size(), 6u * 16u);
  EXPECT_EQ(after.at("FRESH"), std::string(8, '\xF1'));
  EXPECT_EQ(after.at("DIVISION"), "\"East\"\r\n\"West\"\r\n");
  EXPECT_EQ(after.at("LOG.txt"), "first line\r\nsecond line\r\n");
  EXPECT_FALSE(after.count("OLD"));
  EXPECT_EQ(after.at("FB3.1"), "\xEE\xEE\xEE\xEE\xEF\xEF\xEF\xEF");
  EXPECT_NE(after, before);
}

TEST_F(JournalTest, ASaveEndedWithoutCommitPutsEveryFileBack) {
  const auto before = FolderFiles();
  {
    SaveTransaction tx(kFolder);
    WriteEverything();
  }
  EXPECT_EQ(FolderFiles(), before);
}

TEST_F(JournalTest, AFailedWriteMakesTheCommitRollBack) {
  const auto before = FolderFiles();
  // A folder where the renamed file should go makes the rename fail half-way through.
  fs::create_directories(test::DriveC() / "save" / "FB3.1.gvtmp.target");
  {
    SaveTransaction tx(kFolder);
    WriteEverything();
    EXPECT_FALSE(RenameFile(std::string(kFolder) + "\\DIVISION", std::string(kFolder) + "\\FB3.1.gvtmp.target"));
    MarkSaveFailed();
    EXPECT_FALSE(tx.Commit());
  }
  auto after = FolderFiles();
  fs::remove(test::DriveC() / "save" / "FB3.1.gvtmp.target");
  after.erase("FB3.1.gvtmp.target");
  EXPECT_EQ(after, before);
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenStopsTheSaveBeforeAnyChange) {
  const auto before = FolderFiles();
  // A folder in the journal's place stands for a folder the program may not write.
  fs::create_directories(test::DriveC() / "save" / JournalFileName);
  {
    SaveTransaction tx(kFolder);
    RecordFile teams(std::string(kFolder) + "\\TEAMS", 16);
    teams.Write(1, Filled(16, 0x77));  // gathered in memory: it fails when it reaches the disk
    EXPECT_FALSE(teams.Flush());
    EXPECT_TRUE(teams.WriteFailed());
    EXPECT_FALSE(WriteFileBytes(std::string(kFolder) + "\\DIVISION", "x"));
    EXPECT_FALSE(tx.Commit());
  }
  auto after = FolderFiles();
  after.erase(JournalFileName);
  EXPECT_EQ(after, before);
}

TEST_F(JournalTest, NestedSavesCommitWithTheOuterOne) {
  const auto before = FolderFiles();
  {
    SaveTransaction outer(kFolder);
    {
      SaveTransaction inner(kFolder);
      RecordFile teams(std::string(kFolder) + "\\TEAMS", 16);
      teams.Write(1, Filled(16, 0x55));
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(fs::exists(test::DriveC() / "save" / JournalFileName));
    // The outer save fails later: the inner one's change goes too.
  }
  EXPECT_EQ(FolderFiles(), before);
}

TEST_F(JournalTest, ReadingNeverCreatesAFile) {
  RecordFile missing(std::string(kFolder) + "\\NOTHERE", 10);
  EXPECT_TRUE(missing.IsOpen());
  EXPECT_EQ(missing.CountRecords(), 0);
  EXPECT_EQ(missing.Read(3), std::vector<uint8_t>(10, 0));
  EXPECT_FALSE(FileExists(std::string(kFolder) + "\\NOTHERE"));
  EXPECT_TRUE(missing.Write(2, Filled(10, 9)));
  missing.Flush();
  EXPECT_EQ(FileLength(std::string(kFolder) + "\\NOTHERE"), 20);
  // A folder where the file should be can be neither read nor written.
  fs::create_directories(test::DriveC() / "save" / "ADIR");
  RecordFile folder(std::string(kFolder) + "\\ADIR", 10);
  EXPECT_FALSE(folder.IsOpen());
  EXPECT_FALSE(folder.Write(1, Filled(10, 1)));
}

// The crash test: a child process runs the save and is ended at its k-th low-level write;
// the parent then opens the folder as the program would. For every k the folder holds either
// everything as before the save or everything as after it, and no journal or temporary file.
[[noreturn]] void EndProcessNow() { ::_exit(0); }

TEST_F(JournalTest, AKillAtAnyWriteLeavesTheFolderWholeBeforeOrAfter) {
  const auto before = FolderFiles();
  const fs::path pristine = test::DriveC() / "pristine";
  fs::copy(test::DriveC() / "save", pristine);
  {
    SaveTransaction tx(kFolder);
    WriteEverything();
    ASSERT_TRUE(tx.Commit());
  }
  const auto after = FolderFiles();
  int reachedEnd = 0;
  for (int k = 1; k <= 200 && !reachedEnd; ++k) {
    fs::remove_all(test::DriveC() / "save");
    fs::copy(pristine, test::DriveC() / "save");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetWriteFaultPoint(k, EndProcessNow);
      SaveTransaction tx(kFolder);
      WriteEverything();
      tx.Commit();
      ::_exit(3);  // the save ran to its end before write k
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) reachedEnd = k;
    ASSERT_TRUE(RecoverFolder(kFolder)) << "kill point " << k;
    const auto now = FolderFiles();
    EXPECT_TRUE(now == before || now == after) << "kill point " << k;
  }
  EXPECT_GT(reachedEnd, 10) << "the save should make many low-level writes";
}

}  // namespace
}  // namespace gv

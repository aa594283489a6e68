#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Journal.h"
#include "platform/ForcedWrites.h"
#include "platform/JournalAhead.h"
#include "platform/JournalRecords.h"
#include "platform/JournalReset.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/SmallDisk.h"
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
    // Records long enough to go to the file as they are written, not gathered.
    RecordFile large(std::string(kFolder) + "\\LARGE", 20000);
    large.Write(1, Filled(20000, 0xA1));
    large.Write(3, Filled(20000, 0xA3));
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
    RecordFile large(std::string(kFolder) + "\\LARGE", 20000);
    large.Write(1, Filled(20000, 0x11));
    large.Flush();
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

TEST_F(JournalTest, ASaveJournalingMoreThanItHoldsInMemoryRollsBackWhole) {
  std::string pattern(3'000'000, '\0');
  for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<char>(i % 251);
  ASSERT_TRUE(WriteFileBytes(std::string(kFolder) + "\\BIG", pattern));
  const auto before = FolderFiles();
  {
    SaveTransaction tx(kFolder);
    RecordFile big(std::string(kFolder) + "\\BIG", 1000);
    for (int n = 1; n <= 3000; ++n) big.Write(n, Filled(1000, 0x5A));
    ASSERT_TRUE(big.Flush());
    // Every old byte reached the journal file before the file changed.
    EXPECT_GT(fs::file_size(test::DriveC() / "save" / JournalFileName), pattern.size());
    EXPECT_EQ(test::ReadHostFile("save/BIG"), std::string(3'000'000, '\x5A'));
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
  test::CopyTree(test::DriveC() / "save", pristine);
  {
    SaveTransaction tx(kFolder);
    WriteEverything();
    ASSERT_TRUE(tx.Commit());
  }
  const auto after = FolderFiles();
  int reachedEnd = 0;
  for (int k = 1; k <= 200 && !reachedEnd; ++k) {
    fs::remove_all(test::DriveC() / "save");
    test::CopyTree(pristine, test::DriveC() / "save");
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

// An append keeps only the file's old length; a change inside the old bytes later in the same
// save is still journaled, so the rollback undoes both.
TEST_F(JournalTest, AnAppendJournalsTheOldLengthAndALaterChangeInsideTheFileStillRollsBack) {
  const std::string log(100 * 1024, 'l');
  WriteFileBytes(std::string(kFolder) + "\\LOG.txt", log);
  {
    SaveTransaction tx(kFolder);
    ASSERT_TRUE(AppendFileBytes(std::string(kFolder) + "\\LOG.txt", "an added line\r\n"));
    EXPECT_LT(fs::file_size(test::DriveC() / "save" / JournalFileName), 1000u);
    RecordFile inPlace(std::string(kFolder) + "\\LOG.txt", 16);
    inPlace.Write(2, Filled(16, 0xAB));
    ASSERT_TRUE(inPlace.Flush());
    EXPECT_GE(fs::file_size(test::DriveC() / "save" / JournalFileName), 16u);
    tx.Rollback();
  }
  EXPECT_EQ(test::ReadHostFile("save/LOG.txt"), log);
  EXPECT_FALSE(fs::exists(test::DriveC() / "save" / JournalFileName));
}

std::vector<FileAhead> EverythingAhead() {
  const std::string f = std::string(kFolder) + "\\";
  return {{f + "TEAMS"}, {f + "FRESH"}, {f + "DIVISION"}, {f + "LOG.txt", true},
          {f + "OLD"},   {f + "FB3.1"}, {f + "FB3.1.gvtmp"}, {f + "UNTOUCHED"}};
}

TEST_F(JournalTest, FilesJournaledAheadCommitAndRollBackAsFilesJournaledAtTheirFirstChange) {
  WriteFileBytes(std::string(kFolder) + "\\UNTOUCHED", "kept");
  const auto before = FolderFiles();
  std::map<std::string, std::string> after;
  {
    SaveTransaction tx(kFolder);
    ASSERT_TRUE(JournalFilesAhead(EverythingAhead()));
    WriteEverything();
    after = FolderFiles();
    after.erase(JournalFileName);
    tx.Rollback();
  }
  EXPECT_EQ(FolderFiles(), before);
  {
    SaveTransaction tx(kFolder);
    ASSERT_TRUE(JournalFilesAhead(EverythingAhead()));
    WriteEverything();
    ASSERT_TRUE(tx.Commit());
  }
  EXPECT_EQ(FolderFiles(), after);
  EXPECT_EQ(FolderFiles().at("UNTOUCHED"), "kept");
}

// Runs `save` (its writes, inside a save transaction; false when it could not journal what it
// names ahead) to the end from the folder copied from `pristine`, then again killed at each of
// its writes in turn, from the same start: after the recovery that follows each kill, the
// folder is as it was before the save or as the whole save left it.
void ExpectAKillAtAnyWriteToLeaveTheFolderBeforeOrAfter(const fs::path& pristine, const std::function<bool()>& save) {
  const auto restore = [&] {
    fs::remove_all(test::DriveC() / "save");
    test::CopyTree(pristine, test::DriveC() / "save");
  };
  restore();
  const auto before = FolderFiles();
  {
    SaveTransaction tx(kFolder);
    ASSERT_TRUE(save());
    ASSERT_TRUE(tx.Commit());
  }
  const auto after = FolderFiles();
  int reachedEnd = 0;
  for (int k = 1; k <= 200 && !reachedEnd; ++k) {
    restore();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetWriteFaultPoint(k, EndProcessNow);
      SaveTransaction tx(kFolder);
      save();
      tx.Commit();
      ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) reachedEnd = k;
    ASSERT_TRUE(RecoverFolder(kFolder)) << "kill point " << k;
    const auto now = FolderFiles();
    EXPECT_TRUE(now == before || now == after) << "kill point " << k;
  }
  EXPECT_GT(reachedEnd, 5);
}

TEST_F(JournalTest, AKillAtAnyWriteOfASaveJournaledAheadLeavesTheFolderWholeBeforeOrAfter) {
  const fs::path pristine = test::DriveC() / "pristine";
  test::CopyTree(test::DriveC() / "save", pristine);
  ExpectAKillAtAnyWriteToLeaveTheFolderBeforeOrAfter(pristine, [] {
    const bool journaled = JournalFilesAhead(EverythingAhead());
    WriteEverything();
    return journaled;
  });
}

// A table mostly of zero bytes, as the league's tables are: bytes, a long zero run, bytes, a
// zero run too short to keep as its length, bytes, a long zero run at the very end.
std::string MostlyZeros() {
  std::string bytes = std::string(10, 'a') + std::string(1000, '\0') + std::string(50, 'b') + std::string(40, '\0') +
                      std::string(37, 'c') + std::string(2000, '\0');
  bytes[1500] = 'd';  // one byte inside the long run splits it
  return bytes;
}
constexpr int kZeroTableRecord = 32;

// Overwrites the whole table with non-zero records and grows it by one.
void OverwriteTheZeroTable() {
  RecordFile table(std::string(kFolder) + "\\ZEROS", kZeroTableRecord);
  const int records = static_cast<int>(MostlyZeros().size()) / kZeroTableRecord + 2;
  for (int n = 1; n <= records; ++n) table.Write(n, Filled(kZeroTableRecord, static_cast<uint8_t>(0x40 + n)));
}

// How a save meets the table: kept whole at its first change, or named ahead by the ranges
// it changes.
struct ZeroTableSave {
  const char* how;
  bool namedAhead;
};
const ZeroTableSave kZeroTableSaves[] = {{"kept whole at its first change", false}, {"named ahead by its ranges", true}};

void JournalTheZeroTableAhead(const ZeroTableSave& save) {
  if (save.namedAhead)
    JournalFilesAhead({RangesOnly(std::string(kFolder) + "\\ZEROS", {{0, static_cast<int64_t>(MostlyZeros().size())}})});
}

// Runs of zero bytes go to the journal as their length alone, and a rollback writes them back.
TEST_F(JournalTest, ZeroRunsAreJournaledAsTheirLengthAndRolledBack) {
  const std::string zeros = MostlyZeros();
  for (const ZeroTableSave& save : kZeroTableSaves) {
    SCOPED_TRACE(save.how);
    WriteFileBytes(std::string(kFolder) + "\\ZEROS", zeros);
    const JournalTally before = JournalTallySoFar();
    {
      SaveTransaction tx(kFolder);
      JournalTheZeroTableAhead(save);
      OverwriteTheZeroTable();
      EXPECT_NE(test::ReadHostFile("save/ZEROS"), zeros);
      tx.Rollback();
    }
    const JournalTally after = JournalTallySoFar();
    EXPECT_EQ(test::ReadHostFile("save/ZEROS"), zeros);
    EXPECT_FALSE(fs::exists(test::DriveC() / "save" / JournalFileName));
    // Every old byte is accounted for, but only the bytes that are not in a long zero run are
    // held: 10 + 50 + 40 (a short run) + 37 + the one byte splitting the long run, and at most
    // the few zeros before each long run's first whole eight-byte word.
    EXPECT_EQ(test::JournaledBetween(before, after, "ZEROS"), static_cast<int64_t>(zeros.size()));
    EXPECT_GE(after.oldBytesKept - before.oldBytesKept, 138);
    EXPECT_LE(after.oldBytesKept - before.oldBytesKept, 138 + 3 * 7);
  }
}

TEST_F(JournalTest, AKillAtAnyWriteOfASaveOverZeroRunsLeavesTheFolderWholeBeforeOrAfter) {
  WriteFileBytes(std::string(kFolder) + "\\ZEROS", MostlyZeros());
  const fs::path pristine = test::DriveC() / "pristine";
  test::CopyTree(test::DriveC() / "save", pristine);
  for (const ZeroTableSave& save : kZeroTableSaves) {
    SCOPED_TRACE(save.how);
    ExpectAKillAtAnyWriteToLeaveTheFolderBeforeOrAfter(pristine, [&save] {
      JournalTheZeroTableAhead(save);
      OverwriteTheZeroTable();
      WriteEverything();
      return true;
    });
  }
}

std::string LittleEndian64(uint64_t v) {
  std::string out;
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

// A zero entry puts its run back; one whose length is not a length is a damaged tail: it and
// what follows are dropped, what came before is applied.
TEST_F(JournalTest, AJournalsZeroEntriesAreAppliedAndADamagedOneEndsTheJournal) {
  const std::string teams = test::ReadHostFile("save/TEAMS");
  ASSERT_EQ(teams.size(), 48u);
  const struct {
    const char* why;
    std::vector<JournalRecord> records;
    std::string expected;
  } cases[] = {
      {"a run inside the file", {{'Z', "TEAMS", 4, LittleEndian64(20)}}, teams.substr(0, 4) + std::string(20, '\0') + teams.substr(24)},
      {"a run past the end, then the old length",
       {{'L', "TEAMS", 48, ""}, {'Z', "TEAMS", 40, LittleEndian64(100)}},
       teams.substr(0, 40) + std::string(8, '\0')},
      {"a run with bytes after it",
       {{'Z', "TEAMS", 0, LittleEndian64(16)}, {'R', "TEAMS", 16, "xy"}},
       std::string(16, '\0') + "xy" + teams.substr(18)},
      {"a length of four bytes", {{'R', "TEAMS", 0, "ok"}, {'Z', "TEAMS", 0, std::string(4, '\x10')}}, "ok" + teams.substr(2)},
      {"a negative length", {{'R', "TEAMS", 0, "ok"}, {'Z', "TEAMS", 0, LittleEndian64(~uint64_t{0})}}, "ok" + teams.substr(2)},
      {"a length past any file", {{'R', "TEAMS", 0, "ok"}, {'Z', "TEAMS", 0, LittleEndian64(uint64_t{1} << 50)}}, "ok" + teams.substr(2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    WriteFileBytes(std::string(kFolder) + "\\TEAMS", teams);
    const std::string journal = BuildJournalBytes(kFolder, c.records);
    ASSERT_FALSE(journal.empty());
    std::ofstream(test::DriveC() / "save" / JournalFileName, std::ios::binary) << journal;
    EXPECT_TRUE(RecoverFolder(kFolder));
    EXPECT_EQ(test::ReadHostFile("save/TEAMS"), c.expected);
    EXPECT_FALSE(fs::exists(test::DriveC() / "save" / JournalFileName));
  }
}

TEST_F(JournalTest, JournalingAheadOutsideASaveOrOverAFolderChangesNothing) {
  const auto before = FolderFiles();
  EXPECT_TRUE(JournalFilesAhead(EverythingAhead()));
  EXPECT_EQ(FolderFiles(), before);
  fs::create_directories(test::DriveC() / "save" / "FRESH");
  {
    SaveTransaction tx(kFolder);
    EXPECT_TRUE(JournalFilesAhead(EverythingAhead()));
    ASSERT_TRUE(tx.Commit());
  }
  EXPECT_TRUE(fs::is_directory(test::DriveC() / "save" / "FRESH"));
  EXPECT_FALSE(fs::exists(test::DriveC() / "save" / JournalFileName));
}

// Opening a folder deletes the temporary files a killed save left beside their targets, and
// nothing else: not a name that only contains the suffix or differs in its letter case, not a
// folder, and of a link only the link.
TEST_F(JournalTest, OpeningAFolderDeletesTheTemporaryFilesAKilledSaveLeftAndNothingElse) {
  const fs::path folder = test::DriveC() / "save";
  std::ofstream(test::DriveC() / "elsewhere.txt") << "kept";
  struct Case {
    const char* name;
    bool deleted;
  };
  const Case cases[] = {{"TEAMS.gvtmp", true},     {"FB3.12.gvtmp", true},  {".gvtmp", false},
                        {"TEAMS.gvtmp.old", false}, {"TEAMS.GVTMP", false}, {"gvtmp", false}};
  for (const Case& c : cases) std::ofstream(folder / c.name) << "half";
  fs::create_directories(folder / "Folder.gvtmp");
  fs::create_symlink(test::DriveC() / "elsewhere.txt", folder / "Link.gvtmp");

  EXPECT_TRUE(RecoverFolder(kFolder));
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.deleted) << c.name;
  EXPECT_TRUE(fs::is_directory(folder / "Folder.gvtmp"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Link.gvtmp")));
  EXPECT_TRUE(fs::exists(test::DriveC() / "elsewhere.txt"));
  EXPECT_TRUE(fs::exists(folder / "TEAMS"));
}

// A journal that is not this folder's own work is never applied: whatever it names, nothing
// anywhere changes, the journal stays where it is and the message names it.
class ForeignJournal : public JournalTest {
 protected:
  fs::path Victim() const { return test::DriveC() / "victim.txt"; }
  void SetUp() override {
    JournalTest::SetUp();
    std::ofstream(Victim(), std::ios::binary) << "precious";
  }
  void PlaceJournal(const std::string& bytes) const {
    std::ofstream(test::DriveC() / "save" / JournalFileName, std::ios::binary) << bytes;
  }
  void ExpectRefusedAndNothingChanged(const std::string& why) {
    auto before = FolderFiles();
    std::string problem;
    EXPECT_FALSE(RecoverFolder(kFolder, &problem)) << why;
    EXPECT_NE(problem.find(std::string("C:\\save\\") + JournalFileName), std::string::npos) << why << ": " << problem;
    EXPECT_EQ(FolderFiles(), before) << why;
    std::ifstream in(Victim(), std::ios::binary);
    std::stringstream victim;
    victim << in.rdbuf();
    EXPECT_EQ(victim.str(), "precious") << why;
  }
};

TEST_F(ForeignJournal, EntriesNamingAnythingOutsideTheFolderAreRefused) {
  const std::string outside = Victim().string();
  const struct {
    const char* why;
    std::vector<JournalRecord> records;
  } cases[] = {
      {"absolute path", {{'R', outside, 0, "HACKED!!"}}},
      {"parent folder", {{'L', "../victim.txt", 0, ""}}},
      {"parent inside a path", {{'C', "sub/../../victim.txt", 0, ""}}},
      {"dot folder", {{'R', "./TEAMS", 0, "x"}}},
      // One bad entry among good ones: not even the good ones are applied.
      {"good then bad", {{'R', "TEAMS", 0, std::string(16, 'Z')}, {'C', "../victim.txt", 0, ""}}},
  };
  for (const auto& c : cases) {
    PlaceJournal(BuildJournalBytes(kFolder, c.records));
    ExpectRefusedAndNothingChanged(c.why);
  }
}

TEST_F(ForeignJournal, AFileReplacedByALinkIsNotFollowed) {
  // A sub-folder that is a link leads outside as well.
  fs::create_symlink(Victim(), test::DriveC() / "save" / "LINKED");
  fs::create_directory_symlink(test::DriveC(), test::DriveC() / "save" / "UP");
  PlaceJournal(BuildJournalBytes(kFolder, {{'R', "LINKED", 0, "HACKED!!"}}));
  ExpectRefusedAndNothingChanged("file link");
  PlaceJournal(BuildJournalBytes(kFolder, {{'L', "UP/victim.txt", 0, ""}}));
  ExpectRefusedAndNothingChanged("folder link");
  fs::remove(test::DriveC() / "save" / "LINKED");
  fs::remove(test::DriveC() / "save" / "UP");
}

TEST_F(ForeignJournal, AJournalMadeForAnotherFolderOrWithoutTheKeyIsRefused) {
  fs::create_directories(test::DriveC() / "other");
  const std::string forOther = BuildJournalBytes("C:\\other", {{'L', "TEAMS", 0, ""}});
  ASSERT_FALSE(forOther.empty());
  PlaceJournal(forOther);
  ExpectRefusedAndNothingChanged("another folder's journal");

  // The same journal bytes with a check anyone could compute: the older public layout.
  std::string publicHash = "GVJOURN1";
  publicHash += std::string("L\5\0\0\0TEAMS", 10) + std::string(8, '\0') + std::string(4, '\0') + std::string(8, '\1');
  PlaceJournal(publicHash);
  ExpectRefusedAndNothingChanged("older layout");

  // A journal signed with a key other than this program's.
  const std::string mine = BuildJournalBytes(kFolder, {{'L', "TEAMS", 0, ""}});
  fs::remove(test::DriveC() / ".gridvane" / "gridvane-journal.key");
  PlaceJournal(mine);
  ExpectRefusedAndNothingChanged("no key");
  ASSERT_FALSE(BuildJournalBytes(kFolder, {}).empty());  // a new key
  ExpectRefusedAndNothingChanged("another key");
}

TEST_F(ForeignJournal, AFolderCopiedAfterAKilledSaveLeavesTheOriginalAlone) {
  const auto before = FolderFiles();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SaveTransaction tx(kFolder);
    WriteEverything();
    ::_exit(0);  // killed before the commit
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(fs::exists(test::DriveC() / "save" / JournalFileName));
  const auto killed = FolderFiles();
  test::CopyTree(test::DriveC() / "save", test::DriveC() / "copy");

  // The copy's journal is bound to the original: opening the copy touches neither folder.
  std::string problem;
  EXPECT_FALSE(RecoverFolder("C:\\copy", &problem));
  EXPECT_NE(problem.find("C:\\copy\\"), std::string::npos) << problem;
  EXPECT_EQ(FolderFiles(), killed);
  EXPECT_TRUE(fs::exists(test::DriveC() / "copy" / JournalFileName));

  // The original is repaired in itself.
  EXPECT_TRUE(RecoverFolder(kFolder));
  EXPECT_EQ(FolderFiles(), before);
}

TEST_F(ForeignJournal, AJournalCutInsideItsHeaderProtectedNothingAndGoes) {
  const std::string whole = BuildJournalBytes(kFolder, {});
  const auto before = FolderFiles();
  PlaceJournal(whole.substr(0, 20));
  EXPECT_TRUE(RecoverFolder(kFolder));
  EXPECT_EQ(FolderFiles(), before);
}

// SipHash-2-4 written out plainly, to hold the journal's checks to: a journal left by a killed
// save must still read as valid after the program's hashing is changed.
uint64_t ReferenceSipHash(const uint8_t key[16], const std::string& message) {
  auto rotl = [](uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
  uint64_t k0 = 0, k1 = 0;
  for (int i = 7; i >= 0; --i) {
    k0 = (k0 << 8) | key[i];
    k1 = (k1 << 8) | key[8 + i];
  }
  uint64_t v0 = k0 ^ 0x736f6d6570736575ULL, v1 = k1 ^ 0x646f72616e646f6dULL, v2 = k0 ^ 0x6c7967656e657261ULL,
           v3 = k1 ^ 0x7465646279746573ULL;
  auto round = [&] {
    v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
    v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
  };
  std::string padded = message;
  padded.resize((message.size() / 8 + 1) * 8, '\0');
  padded.back() = static_cast<char>(message.size() & 0xFF);
  for (std::size_t at = 0; at < padded.size(); at += 8) {
    uint64_t m = 0;
    for (int i = 7; i >= 0; --i) m = (m << 8) | static_cast<unsigned char>(padded[at + static_cast<std::size_t>(i)]);
    v3 ^= m;
    round();
    round();
    v0 ^= m;
  }
  v2 ^= 0xFF;
  for (int r = 0; r < 4; ++r) round();
  return v0 ^ v1 ^ v2 ^ v3;
}

uint64_t LittleEndianAt(const std::string& bytes, std::size_t at, int length) {
  uint64_t v = 0;
  for (int i = length - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  return v;
}

TEST_F(JournalTest, EveryCheckIsSipHashUnderTheProgramsKey) {
  uint8_t key[16];
  for (int i = 0; i < 16; ++i) key[i] = static_cast<uint8_t>(i);
  std::string message;
  for (int i = 0; i < 15; ++i) message += static_cast<char>(i);
  // The published values of SipHash-2-4 for this key: the reference is the real one.
  ASSERT_EQ(ReferenceSipHash(key, ""), 0x726fdb47dd0e0e31ULL);
  ASSERT_EQ(ReferenceSipHash(key, message), 0xa129ca6149be45e5ULL);

  fs::create_directories(test::DriveC() / ".gridvane");
  const fs::path keyFile = test::DriveC() / ".gridvane" / "gridvane-journal.key";
  std::ofstream(keyFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(key), 16);
  fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);

  // Old bytes of every length around the hash's eight-byte words, behind paths that leave
  // the words at every offset, and one long run.
  std::vector<JournalRecord> records;
  for (const int length : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 20000}) {
    std::string data;
    for (int i = 0; i < length; ++i) data += static_cast<char>((i * 37 + length) & 0xFF);
    records.push_back({'R', std::string(static_cast<std::size_t>(1 + length % 8), 'P'), length, data});
  }
  records.push_back({'L', "TEAMS", 48, ""});
  records.push_back({'C', "FRESH", 0, ""});
  const std::string journal = BuildJournalBytes(kFolder, records);
  ASSERT_GE(journal.size(), 48u);

  // The header: magic, folder device and inode, nonce, then the check of all of them.
  EXPECT_EQ(LittleEndianAt(journal, 40, 8), ReferenceSipHash(key, journal.substr(0, 40)));
  const std::string nonce = journal.substr(24, 16);
  std::size_t at = 48;
  for (const JournalRecord& r : records) {
    const std::size_t start = at;
    const auto pathLength = static_cast<std::size_t>(LittleEndianAt(journal, at + 1, 4));
    ASSERT_EQ(pathLength, r.path.size());
    at += 5 + pathLength + 8;
    const auto dataLength = static_cast<std::size_t>(LittleEndianAt(journal, at, 4));
    ASSERT_EQ(dataLength, r.data.size());
    at += 4 + dataLength;
    EXPECT_EQ(LittleEndianAt(journal, at, 8), ReferenceSipHash(key, nonce + journal.substr(start, at - start)))
        << "the entry of " << r.data.size() << " old bytes";
    at += 8;
  }
  EXPECT_EQ(at, journal.size());
}

// A save writes its entries straight into the journal, each check hashed on from the nonce
// once taken in: every check of the journal a save leaves is still the plain SipHash of the
// nonce, the entry's head and its old bytes, for old bytes of every length around the hash's
// words and around the longest held in memory, behind paths of every length in a word, and
// for the entries of a file's length and of a file that was not there.
TEST_F(JournalTest, EveryCheckASaveWritesIsSipHashOfTheNonceHeadAndOldBytes) {
  uint8_t key[16];
  for (int i = 0; i < 16; ++i) key[i] = static_cast<uint8_t>(0xA0 + i);
  fs::create_directories(test::DriveC() / ".gridvane");
  const fs::path keyFile = test::DriveC() / ".gridvane" / "gridvane-journal.key";
  std::ofstream(keyFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(key), 16);
  fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);

  const int lengths[] = {1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 16383, 16384, 16385, 20000};
  std::vector<FileAhead> files;
  std::string all;
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    std::string bytes;
    for (int b = 0; b < lengths[i] + 3; ++b) bytes += static_cast<char>(1 + (b * 31 + static_cast<int>(i)) % 250);
    const std::string name = std::string(1 + i % 8, 'N') + std::to_string(i);
    WriteFileBytes(std::string(kFolder) + "\\" + name, bytes);
    // One range from the third byte on: the old bytes do not start at the file's start.
    files.push_back(RangesOnly(std::string(kFolder) + "\\" + name, {{2, lengths[i]}}));
    all += bytes.substr(2, static_cast<std::size_t>(lengths[i]));
  }
  files.push_back({std::string(kFolder) + "\\NOT-THERE"});
  SaveTransaction tx(kFolder);
  ASSERT_TRUE(JournalFilesAhead(files));
  const std::string journal = test::ReadHostFile("save/" + std::string(JournalFileName));
  ASSERT_GE(journal.size(), 48u);
  const std::string nonce = journal.substr(24, 16);
  std::size_t at = 48;
  std::string oldBytes;
  int checked = 0;
  while (at < journal.size()) {
    const std::size_t start = at;
    const char kind = journal.at(at);
    const auto pathLength = static_cast<std::size_t>(LittleEndianAt(journal, at + 1, 4));
    at += 5 + pathLength + 8;
    const auto dataLength = static_cast<std::size_t>(LittleEndianAt(journal, at, 4));
    at += 4;
    if (kind == 'R') oldBytes += journal.substr(at, dataLength);
    at += dataLength;
    ASSERT_LE(at + 8, journal.size());
    EXPECT_EQ(LittleEndianAt(journal, at, 8), ReferenceSipHash(key, nonce + journal.substr(start, at - start)))
        << "the entry of kind " << kind << " with " << dataLength << " bytes";
    at += 8;
    ++checked;
  }
  EXPECT_EQ(at, journal.size());
  // A length entry and a bytes entry a file, and the entry of the missing file.
  EXPECT_EQ(checked, 2 * static_cast<int>(std::size(lengths)) + 1);
  EXPECT_EQ(oldBytes, all);
  tx.Rollback();
}

// How the journal splits old bytes into entries, written out plainly: from the start, word by
// word (eight bytes from where the last run ended), a zero word begins a run that goes on to
// the last zero byte; a run of at least 256 bytes is kept as its length, the bytes before it
// as they are.
struct SplitEntry {
  char kind;
  int64_t offset;
  int64_t length;  // of the bytes, or the run
  bool operator==(const SplitEntry&) const = default;
};
std::vector<SplitEntry> ReferenceSplit(const std::string& old) {
  std::vector<SplitEntry> entries;
  std::size_t literal = 0, at = 0;
  while (at + 8 <= old.size()) {
    if (old.compare(at, 8, std::string(8, '\0')) != 0) {
      at += 8;
      continue;
    }
    std::size_t end = at;
    while (end + 8 <= old.size() && old.compare(end, 8, std::string(8, '\0')) == 0) end += 8;
    while (end < old.size() && old[end] == '\0') ++end;
    if (end - at < 256) {
      at = end;
      continue;
    }
    if (at > literal) entries.push_back({'R', static_cast<int64_t>(literal), static_cast<int64_t>(at - literal)});
    entries.push_back({'Z', static_cast<int64_t>(at), static_cast<int64_t>(end - at)});
    literal = at = end;
  }
  if (literal < old.size()) entries.push_back({'R', static_cast<int64_t>(literal), static_cast<int64_t>(old.size() - literal)});
  return entries;
}

// The entries of old bytes the journal on the disk holds for `path`.
std::vector<SplitEntry> JournaledSplit(const std::string& journal, const std::string& path) {
  std::vector<SplitEntry> entries;
  std::size_t at = 48;
  while (at < journal.size()) {
    const char kind = journal.at(at);
    const auto pathLength = static_cast<std::size_t>(LittleEndianAt(journal, at + 1, 4));
    const std::string name = journal.substr(at + 5, pathLength);
    at += 5 + pathLength;
    const auto offset = static_cast<int64_t>(LittleEndianAt(journal, at, 8));
    const auto dataLength = static_cast<std::size_t>(LittleEndianAt(journal, at + 8, 4));
    at += 12;
    const int64_t length = kind == 'Z' ? static_cast<int64_t>(LittleEndianAt(journal, at, 8)) : static_cast<int64_t>(dataLength);
    if (name == path && (kind == 'R' || kind == 'Z')) entries.push_back({kind, offset, length});
    at += dataLength + 8;
  }
  return entries;
}

// Old bytes with zero runs of every length around the shortest one kept as its length, at
// every offset within a word and within the scan's steps, are split as the reference splits
// them: the journal a killed save leaves is the same, however the scan goes about it.
TEST_F(JournalTest, OldBytesAreSplitIntoBytesAndZeroRunsAsTheReferenceSplitsThem) {
  std::string old;
  unsigned seed = 1;
  auto bytes = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      old += static_cast<char>(1 + (seed >> 16) % 255);
    }
  };
  for (const std::size_t run : {1u, 7u, 8u, 9u, 31u, 32u, 33u, 255u, 256u, 257u, 263u, 264u, 300u, 1000u, 4099u}) {
    for (std::size_t lead = 0; lead < 40; lead += 13) {
      bytes(lead + 1);
      old += std::string(run, '\0');
    }
  }
  bytes(5);
  old += std::string(777, '\0');  // a run at the very end
  // Records of short empty fields: zero runs of a word or two that end at every byte of a
  // word, between a byte or two of other bytes, so that each run moves the words counted from
  // its end; now and then a run around the shortest one kept, which one word more or less
  // decides, and a last run that ends inside the last, partial word.
  std::string dense;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 1103515245u + 12345u;
    const std::size_t pick = (seed >> 16) % 64;
    const std::size_t run = pick < 2 ? 250 + (seed >> 8) % 24 : pick % 21;
    dense += static_cast<char>(1 + (seed >> 4) % 255);
    if (pick % 3 == 0) dense += static_cast<char>(1 + (seed >> 12) % 255);
    dense += std::string(run, '\0');
  }
  dense += '\x01';
  dense += std::string(13, '\0');
  ASSERT_GT(ReferenceSplit(dense).size(), 50u);
  const struct {
    const char* what;
    const std::string& bytes;
  } inputs[] = {{"runs of every length", old}, {"records of short empty fields", dense}};
  for (const auto& input : inputs) {
    WriteFileBytes(std::string(kFolder) + "\\SPLIT", input.bytes);
    for (const bool ahead : {true, false}) {
      SCOPED_TRACE(std::string(input.what) + (ahead ? ", named ahead by its ranges" : ", kept whole at its first change"));
      SaveTransaction tx(kFolder);
      if (ahead) {
        ASSERT_TRUE(JournalFilesAhead(
            {RangesOnly(std::string(kFolder) + "\\SPLIT", {{0, static_cast<int64_t>(input.bytes.size())}})}));
      } else {
        RecordFile table(std::string(kFolder) + "\\SPLIT", 8);
        ASSERT_TRUE(table.Write(1, Filled(8, 0x55)));
        ASSERT_TRUE(table.Flush());
      }
      EXPECT_EQ(JournaledSplit(test::ReadHostFile("save/" + std::string(JournalFileName)), "SPLIT"),
                ReferenceSplit(input.bytes));
      tx.Rollback();
      EXPECT_EQ(test::ReadHostFile("save/SPLIT"), input.bytes);
    }
  }
}

TEST_F(JournalTest, TheKeyIsReadableByTheUserAlone) {
  ASSERT_FALSE(BuildJournalBytes(kFolder, {}).empty());
  const auto perms = fs::status(test::DriveC() / ".gridvane" / "gridvane-journal.key").permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// A save that writes at its commit (SaveTransaction::WriteAtCommit): the files named ahead,
// then changes of bytes they hold already (overwritten records of TEAMS and LARGE, a roster
// rewritten record by record), a record and a file it adds, a line appended.
void WriteAtCommitChanges() {
  const std::string f = std::string(kFolder) + "\\";
  SaveTransaction inner(kFolder);
  inner.WriteAtCommit();
  JournalFilesAhead({RangesOnly(f + "TEAMS", {}), RangesOnly(f + "LARGE", {}), {f + "FRESH"}, {f + "LOG.txt", true},
                     RangesOnly(f + "FB3.1", {})});
  {
    RecordFile teams(f + "TEAMS", 16);
    teams.Write(2, Filled(16, 0xB2));
    teams.Write(4, Filled(16, 0xB4));  // past the end: written at once
    RecordFile large(f + "LARGE", 20000);
    std::vector<uint8_t> record = Filled(20000, 0x11);
    for (int i = 5000; i < 5100; ++i) record[static_cast<std::size_t>(i)] = 0xA1;
    large.Write(1, record);
    RecordFile fresh(f + "FRESH", 8);
    fresh.Write(1, Filled(8, 0xF1));
  }
  RewriteChangedRecords(f + "FB3.1", 4, "rrrrxxxxrrrr");
  AppendFileBytes(f + "LOG.txt", "second line\r\n");
  inner.Commit();
}

// Until its commit such a save leaves the bytes its files hold as they were on the disk, while
// every read of the file layer sees its changes; the commit leaves exactly what the same save
// writing at once leaves, and a rollback leaves everything as before.
TEST_F(JournalTest, ASaveWritingAtItsCommitShowsItsChangesToReadsAndPutsThemInTheFilesAtTheCommit) {
  const auto before = FolderFiles();
  std::map<std::string, std::string> atOnce;
  {
    SaveTransaction tx(kFolder);
    WriteAtCommitChanges();
    tx.Rollback();
  }
  EXPECT_EQ(FolderFiles(), before);
  {
    SaveTransaction tx(kFolder);
    WriteAtCommitChanges();
    // The bytes the files held stay as they were until the commit...
    EXPECT_EQ(test::ReadHostFile("save/TEAMS").substr(16, 16), std::string(16, '\x02'));
    EXPECT_EQ(test::ReadHostFile("save/LARGE"), std::string(20000, '\x11'));
    EXPECT_EQ(test::ReadHostFile("save/FB3.1"), std::string(12, 'r'));
    // ...what they gain is there at once...
    EXPECT_EQ(test::ReadHostFile("save/TEAMS").substr(48), std::string(16, '\xB4'));
    EXPECT_EQ(test::ReadHostFile("save/FRESH"), std::string(8, '\xF1'));
    // ...and the file layer's reads see the save's changes.
    RecordFile teams(std::string(kFolder) + "\\TEAMS", 16);
    EXPECT_EQ(teams.Read(2), Filled(16, 0xB2));
    EXPECT_EQ(teams.Read(3), Filled(16, 0x03));
    EXPECT_EQ(ReadFileBytes(std::string(kFolder) + "\\FB3.1"), "rrrrxxxxrrrr");
    RecordRewriter roster(std::string(kFolder) + "\\FB3.1", 4);
    ASSERT_NE(roster.OldBytes(), nullptr);
    EXPECT_EQ(*roster.OldBytes(), "rrrrxxxxrrrr");
    EXPECT_EQ(ReadFileBytes(std::string(kFolder) + "\\LARGE")->substr(4990, 120),
              std::string(10, '\x11') + std::string(100, '\xA1') + std::string(10, '\x11'));
    ASSERT_TRUE(tx.Commit());
  }
  const auto committed = FolderFiles();
  for (const auto& [name, bytes] : before) {
    if (name == "TEAMS" || name == "LARGE" || name == "FB3.1" || name == "LOG.txt") continue;
    EXPECT_EQ(committed.at(name), bytes) << name;
  }
  EXPECT_EQ(committed.at("TEAMS"), std::string(16, '\x01') + std::string(16, '\xB2') + std::string(16, '\x03') +
                                       std::string(16, '\xB4'));
  EXPECT_EQ(committed.at("LARGE").substr(5000, 100), std::string(100, '\xA1'));
  EXPECT_EQ(committed.at("LARGE").size(), 20000u);
  EXPECT_EQ(committed.at("FB3.1"), "rrrrxxxxrrrr");
  EXPECT_EQ(committed.at("LOG.txt"), "first line\r\nsecond line\r\n");
  EXPECT_EQ(committed.at("FRESH"), std::string(8, '\xF1'));
  EXPECT_FALSE(committed.count(JournalFileName));
}

TEST_F(JournalTest, AKillAtAnyWriteOfASaveWritingAtItsCommitLeavesTheFolderWholeBeforeOrAfter) {
  const fs::path pristine = test::DriveC() / "pristine";
  test::CopyTree(test::DriveC() / "save", pristine);
  ExpectAKillAtAnyWriteToLeaveTheFolderBeforeOrAfter(pristine, [] {
    WriteAtCommitChanges();
    WriteEverything();
    return true;
  });
}

// The journal reaches the disk once for what the save names ahead and once for the changes it
// holds, the changed files once together, and the deletion of the journal once: four forced
// writes, however many files the save changes. Each file changed costs a save that writes at
// once a forced write more.
TEST_F(JournalTest, ASaveWritingAtItsCommitMakesFourForcedWritesForAllItsFiles) {
  const std::string f = std::string(kFolder) + "\\";
  for (int n = 1; n <= 12; ++n) {
    RecordFile table(f + "TABLE" + std::to_string(n), 100);
    for (int r = 1; r <= 50; ++r) table.Write(r, Filled(100, static_cast<uint8_t>(r)));
    ASSERT_TRUE(table.Flush());
  }
  auto save = [&](bool atCommit) {
    SaveTransaction tx(kFolder);
    if (atCommit) tx.WriteAtCommit();
    std::vector<FileAhead> ahead;
    for (int n = 1; n <= 12; ++n) ahead.push_back(RangesOnly(f + "TABLE" + std::to_string(n), {}));
    ahead.push_back({f + "FRESH"});
    JournalFilesAhead(ahead);
    for (int n = 1; n <= 12; ++n) {
      RecordFile table(f + "TABLE" + std::to_string(n), 100);
      table.Write(7, Filled(100, static_cast<uint8_t>(200 + n)));
      table.Write(40, Filled(100, static_cast<uint8_t>(100 + n)));
    }
    WriteFileBytes(f + "FRESH", "a new file");
    return tx.Commit();
  };
  // The program's journal key is made (and put on the disk) before the first save.
  ASSERT_FALSE(BuildJournalBytes(kFolder, {}).empty());
  const int64_t before = ForcedWritesSoFar();
  ASSERT_TRUE(save(true));
  const int64_t atCommit = ForcedWritesSoFar() - before;
  EXPECT_GE(atCommit, 3);
  EXPECT_LE(atCommit, 4);
  RecordFile table(f + "TABLE12", 100);
  EXPECT_EQ(table.Read(40), Filled(100, 112));
  EXPECT_EQ(table.Read(41), Filled(100, 41));
  DeleteFile(f + "FRESH");
  const int64_t middle = ForcedWritesSoFar();
  ASSERT_TRUE(save(false));
  EXPECT_GT(ForcedWritesSoFar() - middle, atCommit);
}

// A file such a save creates is written once where it belongs, its long runs of zero bytes
// left as holes that read back as the zero bytes they are; a rollback deletes it.
TEST_F(JournalTest, AFileASaveWritingAtItsCommitCreatesIsWrittenOnceWithItsZeroRunsAsHoles) {
  std::string box(256 * 1024, '\0');
  for (std::size_t at = 0; at < box.size(); at += 64 * 1024) box.replace(at, 11, "game record");
  box.back() = 'x';
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "rolled back");
    const auto before = FolderFiles();
    SaveTransaction tx(kFolder);
    tx.WriteAtCommit();
    ASSERT_TRUE(WriteFileBytes(std::string(kFolder) + "\\BOX1.BOX", box));
    EXPECT_FALSE(fs::exists(test::DriveC() / "save" / ("BOX1.BOX" + std::string(TemporaryFileSuffix))));
    if (!commit) {
      tx.Rollback();
      EXPECT_EQ(FolderFiles(), before);
      continue;
    }
    ASSERT_TRUE(tx.Commit());
    EXPECT_EQ(test::ReadHostFile("save/BOX1.BOX"), box);
    struct stat st {};
    ASSERT_EQ(::stat((test::DriveC() / "save" / "BOX1.BOX").c_str(), &st), 0);
    EXPECT_LT(static_cast<int64_t>(st.st_blocks) * 512, static_cast<int64_t>(box.size()) / 2);
  }
}

// Puts the folder's files back as `files` holds them (and nothing else).
void PutFolderFiles(const std::map<std::string, std::string>& files) {
  const fs::path folder = test::DriveC() / "save";
  for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

// Every write of a save succeeds, but then one of its syncs fails (a disk that reports a lost
// write), or the commit itself cannot delete the journal: the save is rolled back whole, says
// which files failed and why, and leaves no journal.
TEST_F(JournalTest, ASyncOrTheCommitFailingAfterTheWritesRollsBackAndNamesTheFilesAndWhy) {
  const auto before = FolderFiles();
  struct Outcome {
    bool committed = false;
    bool asBefore = false;
    std::string failed;
  };
  auto save = [] {
    Outcome o;
    SaveTransaction tx(kFolder);
    tx.WriteAtCommit();
    WriteEverything();
    o.committed = tx.Commit();
    o.asBefore = tx.LeftAsBefore();
    o.failed = tx.FailedFiles();
    return o;
  };
  SetCommitFaultPoint(1, EIO);
  const Outcome commit = save();
  SetCommitFaultPoint(0, 0);
  EXPECT_FALSE(commit.committed);
  EXPECT_TRUE(commit.asBefore);
  EXPECT_EQ(commit.failed, std::string(kFolder) + "\\" + JournalFileName + ", the save's journal (the disk reported an error)");
  EXPECT_EQ(FolderFiles(), before) << "a commit that failed left the save's changes";

  int syncs = 0;
  for (int k = 1; k <= 20; ++k) {
    PutFolderFiles(before);
    SetSyncFaultPoint(k, k % 2 == 0 ? EIO : ENOSPC);
    const Outcome o = save();
    SetSyncFaultPoint(0, 0);
    if (o.committed) {
      EXPECT_NE(FolderFiles(), before);
      break;
    }
    ++syncs;
    EXPECT_TRUE(o.asBefore) << "sync " << k;
    EXPECT_EQ(FolderFiles(), before) << "sync " << k;
    EXPECT_NE(o.failed.find(k % 2 == 0 ? "(the disk reported an error)" : "(no space is left on the disk)"),
              std::string::npos)
        << "sync " << k << ": " << o.failed;
    EXPECT_GT(o.failed.find(" ("), 0u) << "sync " << k << ": no file is named: " << o.failed;
  }
  EXPECT_GE(syncs, 2) << "the journal and the files reach the disk apart";
}

// A file can fail twice in one save: its sync fails, and then the rollback cannot put it back
// (the disk has no room for a deleted file's old bytes). The user is told each file once.
TEST_F(JournalTest, AFileThatFailsTwiceInOneSaveIsNamedOnce) {
  const auto before = FolderFiles();
  const fs::path folder = test::DriveC() / "save";
  test::SmallDisk disk;
  ASSERT_TRUE(disk.Mount(folder, 8 << 20)) << "the small disk cannot be made: " << disk.problem;
  int twice = 0;
  for (int k = 1; k <= 12; ++k) {
    ResetSaveJournal();
    ASSERT_TRUE(disk.LeaveFree(4 << 20)) << disk.problem;
    PutFolderFiles(before);
    std::string failed;
    bool committed = false, asBefore = true;
    {
      SaveTransaction tx(kFolder);
      WriteEverything();
      ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
      SetSyncFaultPoint(k, ENOSPC);
      committed = tx.Commit();
      SetSyncFaultPoint(0, 0);
      failed = tx.FailedFiles();
      asBefore = tx.LeftAsBefore();
    }
    if (committed) break;
    std::map<std::string, int> named;
    for (std::size_t at = 0; at < failed.size();) {
      const std::size_t open = failed.find(" (", at);
      ASSERT_NE(open, std::string::npos) << failed;
      ++named[failed.substr(at, open - at)];
      const std::size_t next = failed.find("), ", open);
      at = next == std::string::npos ? failed.size() : next + 3;
    }
    for (const auto& [name, times] : named) EXPECT_EQ(times, 1) << "sync " << k << ": " << failed;
    if (!asBefore && named.count(std::string(kFolder) + "\\OLD")) ++twice;
  }
  ResetSaveJournal();
  EXPECT_GE(twice, 1) << "no save failed at a file's sync and again at its rollback";
}

// A rollback the disk cannot finish (it has no room for a deleted file's old bytes) leaves its
// journal; the folder's next save in this run finishes it first, as the folder's opening
// would, then saves. While the disk stays full that save fails before any change and says why.
TEST_F(JournalTest, TheNextSaveFinishesARollbackThisRunLeftUnfinishedOnAFullDisk) {
  const auto before = FolderFiles();
  const fs::path folder = test::DriveC() / "save";
  test::SmallDisk disk;
  ASSERT_TRUE(disk.Mount(folder, 8 << 20)) << "the small disk cannot be made: " << disk.problem;
  PutFolderFiles(before);
  {
    SaveTransaction tx(kFolder);
    WriteEverything();
    ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
    tx.Rollback();
    EXPECT_FALSE(tx.LeftAsBefore());
    EXPECT_NE(tx.FailedFiles().find("(no space is left on the disk)"), std::string::npos) << tx.FailedFiles();
  }
  ASSERT_TRUE(fs::exists(folder / JournalFileName));
  // What the rollback did put back freed room: the disk is filled again (by other programs).
  ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
  auto saveTeams = [] {
    SaveTransaction tx(kFolder);
    RecordFile teams(std::string(kFolder) + "\\TEAMS", 16);
    teams.Write(1, Filled(16, 0x55));
    teams.Flush();
    const bool committed = tx.Commit();
    return std::pair{committed, tx.FailedFiles()};
  };
  // Still full: the save fails before any change, and says why.
  const auto [whileFull, whyFull] = saveTeams();
  EXPECT_FALSE(whileFull);
  EXPECT_EQ(whyFull, std::string(kFolder) + "\\" + JournalFileName +
                         ", the save's journal (an earlier save could not be rolled back yet: no space is left on "
                         "the disk)");
  EXPECT_EQ(FolderFiles().at("TEAMS").substr(0, 16), std::string(16, '\x01'));
  // Room again: the save puts the folder back as before the first, then saves.
  ASSERT_TRUE(disk.LeaveFree(4 << 20)) << disk.problem;
  const auto [withRoom, whyNot] = saveTeams();
  EXPECT_TRUE(withRoom) << whyNot;
  auto expected = before;
  expected.at("TEAMS").replace(0, 16, std::string(16, '\x55'));
  EXPECT_EQ(FolderFiles(), expected);
}

// A journal is read entry by entry up to the first that is cut short or out of range: the
// entries before it are applied, it and all after it are not. Each limit on both sides.
TEST_F(JournalTest, AJournalIsAppliedUpToItsFirstEntryCutShortOrOutOfRange) {
  const auto before = FolderFiles();
  const JournalRecord first{'R', "TEAMS", 0, std::string(16, 'A')};
  const JournalRecord last{'R', "DIVISION", 0, "XY"};
  const struct {
    const char* what;
    JournalRecord middle;
    bool read;
  } cases[] = {
      {"a zero run of eight bytes' length", {'Z', "LOG.txt", 0, LittleEndian64(4)}, true},
      {"a zero run of seven bytes' length", {'Z', "LOG.txt", 0, LittleEndian64(4).substr(0, 7)}, false},
      {"a zero run of nine bytes' length", {'Z', "LOG.txt", 0, LittleEndian64(4) + '\0'}, false},
      {"a zero run of no bytes", {'Z', "LOG.txt", 0, LittleEndian64(0)}, true},
      {"a zero run past the longest", {'Z', "LOG.txt", 0, LittleEndian64((uint64_t{1} << 40) + 1)}, false},
      {"a zero run ending past the largest offset", {'Z', "LOG.txt", INT64_MAX - 3, LittleEndian64(4)}, false},
      {"old bytes at offset 0", {'R', "LOG.txt", 0, "ol"}, true},
      {"old bytes at offset -1", {'R', "LOG.txt", -1, "ol"}, false},
      {"an old length of 0", {'L', "LOG.txt", 0, ""}, true},
      {"an old length of -1", {'L', "LOG.txt", -1, ""}, false},
      {"an entry of no known kind", {'Q', "LOG.txt", 0, ""}, false},
  };
  for (const auto& c : cases) {
    PutFolderFiles(before);
    std::ofstream(test::DriveC() / "save" / JournalFileName, std::ios::binary)
        << BuildJournalBytes(kFolder, {first, c.middle, last});
    EXPECT_TRUE(RecoverFolder(kFolder)) << c.what;
    const auto after = FolderFiles();
    EXPECT_FALSE(after.count(JournalFileName)) << c.what;
    EXPECT_EQ(after.at("TEAMS").substr(0, 16), std::string(16, 'A')) << c.what << ": the entry before it";
    EXPECT_EQ(after.at("DIVISION").substr(0, 2), c.read ? "XY" : "\"N") << c.what << ": the entry after it";
  }

  // Cut at each length around the header's end and each entry's end.
  const std::string whole = BuildJournalBytes(kFolder, {first, last});
  const std::size_t header = 48;
  const std::size_t firstEnd = header + 1 + 4 + 5 + 8 + 4 + 16 + 8;
  ASSERT_EQ(whole.size(), firstEnd + 1 + 4 + 8 + 8 + 4 + 2 + 8);
  const struct {
    std::size_t length;
    bool firstApplied, lastApplied;
  } cuts[] = {{header - 1, false, false}, {header, false, false},      {header + 1, false, false},
              {firstEnd - 1, false, false}, {firstEnd, true, false}, {firstEnd + 1, true, false},
              {whole.size() - 1, true, false}, {whole.size(), true, true}};
  for (const auto& c : cuts) {
    PutFolderFiles(before);
    std::ofstream(test::DriveC() / "save" / JournalFileName, std::ios::binary) << whole.substr(0, c.length);
    EXPECT_TRUE(RecoverFolder(kFolder)) << "cut at " << c.length;
    const auto after = FolderFiles();
    EXPECT_FALSE(after.count(JournalFileName)) << "cut at " << c.length;
    EXPECT_EQ(after.at("TEAMS").substr(0, 16) == std::string(16, 'A'), c.firstApplied) << "cut at " << c.length;
    EXPECT_EQ(after.at("DIVISION").substr(0, 2) == "XY", c.lastApplied) << "cut at " << c.length;
  }
  // Shorter than a header: the program's own mark goes as a journal cut before it protected
  // anything; any other bytes are not this program's journal, and stay.
  for (const auto& [bytes, refused] : {std::pair<std::string, bool>{whole.substr(0, 8), false},
                                       std::pair<std::string, bool>{"GVJOURN3", true},
                                       std::pair<std::string, bool>{"X" + whole.substr(1, 29), true}}) {
    PutFolderFiles(before);
    std::ofstream(test::DriveC() / "save" / JournalFileName, std::ios::binary) << bytes;
    EXPECT_EQ(RecoverFolder(kFolder), !refused) << bytes;
    EXPECT_EQ(FolderFiles().count(JournalFileName), refused ? 1u : 0u) << bytes;
  }
}

// A journal set aside never replaces one set aside before: each takes the next free name,
// up to the last the program gives; with none left it stays where it is.
TEST_F(JournalTest, AJournalSetAsideBesideOthersTakesTheNextNameAndNeverReplacesOne) {
  const fs::path folder = test::DriveC() / "save";
  auto place = [&](const std::string& bytes) { std::ofstream(folder / JournalFileName, std::ios::binary) << bytes; };
  auto aside = [](int n) { return std::string(JournalFileName) + ".set-aside-" + std::to_string(n); };
  place("first");
  EXPECT_EQ(SetJournalAside(kFolder), "C:\\save\\" + aside(1));
  place("second");
  EXPECT_EQ(SetJournalAside(kFolder), "C:\\save\\" + aside(2));
  for (int n = 3; n <= 998; ++n) std::ofstream(folder / aside(n)) << "taken";
  place("third");
  EXPECT_EQ(SetJournalAside(kFolder), "C:\\save\\" + aside(999));
  place("fourth");
  EXPECT_EQ(SetJournalAside(kFolder), "") << "no name is left";
  const auto files = FolderFiles();
  EXPECT_EQ(files.at(aside(1)), "first");
  EXPECT_EQ(files.at(aside(2)), "second");
  EXPECT_EQ(files.at(aside(998)), "taken");
  EXPECT_EQ(files.at(aside(999)), "third");
  EXPECT_EQ(files.at(JournalFileName), "fourth");
  EXPECT_FALSE(files.count(aside(1000)));
}

}  // namespace
}  // namespace gv

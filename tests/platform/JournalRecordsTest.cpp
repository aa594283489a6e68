// Files rewritten record by record in place, and large files whose records are journaled ahead:
// the journal holds the old bytes of exactly the records that change (and a cut tail), a
// rollback or a killed save puts back exactly those bytes, and the file after the save holds
// exactly what writing it whole would have left.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/HostJournal.h"
#include "platform/Journal.h"
#include "platform/JournalAhead.h"
#include "platform/JournalRecords.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRangeFolder = "C:\\ranges";
constexpr int kRecord = 10;

std::string RangePath(const char* name) { return std::string(kRangeFolder) + "\\" + name; }
std::string HostBytes(const char* name) { return test::ReadHostFile(std::string("ranges/") + name); }
bool HostExists(const char* name) { return fs::exists(test::DriveC() / "ranges" / name); }
fs::path JournalHost() { return test::DriveC() / "ranges" / JournalFileName; }

// `records` records of kRecord bytes, record n filled with the letter 'a' + (n - 1) % 26 and
// its number in its first byte.
std::string Records(int records, char base = 'a') {
  std::string bytes;
  for (int n = 1; n <= records; ++n) {
    std::string r(kRecord, static_cast<char>(base + (n - 1) % 26));
    r[0] = static_cast<char>(n);
    bytes += r;
  }
  return bytes;
}

// `bytes` with record n (1-based) filled with `fill`.
std::string WithRecord(std::string bytes, int n, char fill) {
  const auto at = static_cast<std::size_t>((n - 1) * kRecord);
  for (std::size_t i = at; i < at + kRecord && i < bytes.size(); ++i) bytes[i] = fill;
  return bytes;
}

// One entry of a journal as the file layer writes it (the layout the journal's reader takes:
// kind, path, offset, data, check, after a header of 48 bytes).
struct SeenEntry {
  char kind;
  std::string path;
  int64_t offset;
  std::string data;
};

uint64_t LittleEndian(const std::string& b, std::size_t at, int n) {
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

std::vector<SeenEntry> JournalEntries() {
  const std::string b = test::ReadHostFile(std::string("ranges/") + JournalFileName);
  std::vector<SeenEntry> out;
  std::size_t at = 48;
  while (at + 5 <= b.size()) {
    SeenEntry e;
    e.kind = b[at];
    const auto pathLength = static_cast<std::size_t>(LittleEndian(b, at + 1, 4));
    e.path = b.substr(at + 5, pathLength);
    at += 5 + pathLength;
    e.offset = static_cast<int64_t>(LittleEndian(b, at, 8));
    const auto dataLength = static_cast<std::size_t>(LittleEndian(b, at + 8, 4));
    e.data = b.substr(at + 12, dataLength);
    at += 12 + dataLength + 8;
    out.push_back(e);
  }
  return out;
}

// The old-byte entries of one file, as (offset, length) pairs, in the order written.
std::vector<std::pair<int64_t, std::size_t>> RegionEntries(const std::vector<SeenEntry>& entries, const std::string& file) {
  std::vector<std::pair<int64_t, std::size_t>> regions;
  for (const SeenEntry& e : entries)
    if (e.kind == 'R' && e.path == file) regions.emplace_back(e.offset, e.data.size());
  return regions;
}

[[noreturn]] void EndRangeChildNow() { ::_exit(0); }

// Runs `save` in a child process, which ends at low-level write `killAt` (0: never) or, with
// `leaveOpen`, right after the save's writes without committing them; true when the child
// committed.
bool RunRangeChild(const std::function<void()>& writes, int64_t killAt, bool leaveOpen = false) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (killAt > 0) SetWriteFaultPoint(killAt, EndRangeChildNow);
    SaveTransaction tx(kRangeFolder);
    writes();
    if (leaveOpen) ::_exit(4);
    tx.Commit();
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

class RecordRewriteTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(test::DriveC() / "ranges"); }
};

struct RewriteCase {
  const char* what;
  std::string before;  // empty with `missing`: no file
  bool missing;
  std::string after;
  std::vector<std::pair<int64_t, std::size_t>> journaled;  // the old bytes the journal must hold
};

std::vector<RewriteCase> RewriteCases() {
  const std::string ten = Records(10);
  std::string partial = Records(6);
  partial.resize(55);  // a last record of 5 bytes
  return {
      {"records in the middle", ten, false, WithRecord(WithRecord(WithRecord(ten, 3, 'X'), 4, 'Y'), 8, 'Z'),
       {{20, 20}, {70, 10}}},
      {"the first and the last record", ten, false, WithRecord(WithRecord(ten, 1, 'F'), 10, 'L'), {{0, 10}, {90, 10}}},
      {"grown by three records", ten, false, WithRecord(ten, 2, 'G') + Records(3, 'n'), {{10, 10}}},
      {"shrunk by four records", ten, false, WithRecord(Records(6), 6, 'S'), {{50, 10}, {60, 40}}},
      {"a partial last record made whole", partial, false, Records(5) + std::string(kRecord, 'P'), {{50, 5}}},
      {"a partial last record changed in place", partial, false, partial.substr(0, 50) + "QQQQQ", {{50, 5}}},
      {"a missing file", "", true, Records(4), {}},
      {"an empty file", "", false, Records(2), {}},
      {"emptied", Records(3), false, "", {{0, 30}}},
  };
}

TEST_F(RecordRewriteTest, TheJournalHoldsTheOldBytesOfExactlyTheChangedRecordsAndARollbackPutsThemBack) {
  for (const RewriteCase& c : RewriteCases()) {
    SCOPED_TRACE(c.what);
    fs::remove_all(test::DriveC() / "ranges");
    fs::create_directories(test::DriveC() / "ranges");
    if (!c.missing) test::WriteHostFile("ranges/FB3.1", c.before);
    // The save ends before its commit: its journal stays as a killed save leaves it.
    RunRangeChild([&] { EXPECT_EQ(RewriteChangedRecords(RangePath("FB3.1"), kRecord, c.after), RecordRewrite::Written); },
                  0, true);
    EXPECT_EQ(HostBytes("FB3.1"), c.after);
    const std::vector<SeenEntry> entries = JournalEntries();
    EXPECT_EQ(RegionEntries(entries, "FB3.1"), c.journaled);
    for (const SeenEntry& e : entries)
      if (e.kind == 'R') EXPECT_EQ(e.data, c.before.substr(static_cast<std::size_t>(e.offset), e.data.size()));
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().kind, c.missing ? 'C' : 'L');
    if (!c.missing) EXPECT_EQ(entries.front().offset, static_cast<int64_t>(c.before.size()));
    ASSERT_TRUE(RecoverFolder(kRangeFolder));
    EXPECT_EQ(HostExists("FB3.1"), !c.missing);
    if (!c.missing) EXPECT_EQ(HostBytes("FB3.1"), c.before);
    EXPECT_FALSE(fs::exists(JournalHost()));
  }
}

TEST_F(RecordRewriteTest, ACommittedRewriteLeavesTheBytesAWholeWriteWouldAndAnUnchangedFileCostsNoJournal) {
  for (const RewriteCase& c : RewriteCases()) {
    SCOPED_TRACE(c.what);
    fs::remove_all(test::DriveC() / "ranges");
    fs::create_directories(test::DriveC() / "ranges");
    if (!c.missing) test::WriteHostFile("ranges/FB3.1", c.before);
    {
      SaveTransaction tx(kRangeFolder);
      ASSERT_EQ(RewriteChangedRecords(RangePath("FB3.1"), kRecord, c.after), RecordRewrite::Written);
      ASSERT_TRUE(tx.Commit());
    }
    EXPECT_EQ(HostBytes("FB3.1"), c.after);
    EXPECT_FALSE(fs::exists(JournalHost()));
  }
  // The same bytes again: nothing is written and no journal is begun.
  const std::string same = Records(7);
  test::WriteHostFile("ranges/SAME", same);
  const auto written = fs::last_write_time(test::DriveC() / "ranges" / "SAME");
  SaveTransaction tx(kRangeFolder);
  ASSERT_EQ(RewriteChangedRecords(RangePath("SAME"), kRecord, same), RecordRewrite::Written);
  EXPECT_FALSE(fs::exists(JournalHost()));
  EXPECT_EQ(fs::last_write_time(test::DriveC() / "ranges" / "SAME"), written);
  EXPECT_TRUE(tx.Commit());
}

TEST_F(RecordRewriteTest, AKillAtEveryWriteOfARewriteLeavesEachFileWholeBeforeOrAfter) {
  for (const RewriteCase& c : RewriteCases()) {
    SCOPED_TRACE(c.what);
    int reachedEnd = 0;
    for (int k = 1; k <= 60 && !reachedEnd; ++k) {
      fs::remove_all(test::DriveC() / "ranges");
      fs::create_directories(test::DriveC() / "ranges");
      if (!c.missing) test::WriteHostFile("ranges/FB3.1", c.before);
      test::WriteHostFile("ranges/FB3.2", Records(12));
      const std::string second = WithRecord(WithRecord(Records(12), 5, 'K'), 12, 'M');
      // Two files rewritten in one save, the second journaled after the first was written.
      if (RunRangeChild(
              [&] {
                RewriteChangedRecords(RangePath("FB3.1"), kRecord, c.after);
                RewriteChangedRecords(RangePath("FB3.2"), kRecord, second);
              },
              k))
        reachedEnd = k;
      ASSERT_TRUE(RecoverFolder(kRangeFolder)) << "kill point " << k;
      EXPECT_FALSE(fs::exists(JournalHost())) << "kill point " << k;
      const bool firstBefore = c.missing ? !HostExists("FB3.1") : HostBytes("FB3.1") == c.before;
      const bool firstAfter = HostExists("FB3.1") && HostBytes("FB3.1") == c.after;
      const bool secondBefore = HostBytes("FB3.2") == Records(12);
      const bool secondAfter = HostBytes("FB3.2") == second;
      EXPECT_TRUE((firstBefore && secondBefore) || (firstAfter && secondAfter)) << "kill point " << k;
    }
    EXPECT_GT(reachedEnd, 3);
  }
}

// Ranges named together are journaled from the file as it stands, each once, a range past the
// old end cut at it; the entries are in the journal's file (not only in the program's memory)
// when the call returns, as the change they protect follows at once.
TEST_F(RecordRewriteTest, RangesNamedTogetherAreInTheJournalFileBeforeTheChangeAndRollBack) {
  const std::string before = Records(10);
  test::WriteHostFile("ranges/FB3.1", before);
  const fs::path host = test::DriveC() / "ranges" / "FB3.1";
  RunRangeChild(
      [&] {
        ASSERT_TRUE(JournalBeforeWrites(host, {{10, 10}, {50, 20}, {55, 5}, {95, 30}}));
        test::WriteHostFile("ranges/FB3.1", WithRecord(WithRecord(before, 2, 'X'), 6, 'Y') + "tail");
      },
      0, true);
  const std::vector<SeenEntry> entries = JournalEntries();
  EXPECT_EQ(RegionEntries(entries, "FB3.1"),
            (std::vector<std::pair<int64_t, std::size_t>>{{10, 10}, {50, 20}, {95, 5}}));
  for (const SeenEntry& e : entries)
    if (e.kind == 'R') EXPECT_EQ(e.data, before.substr(static_cast<std::size_t>(e.offset), e.data.size()));
  ASSERT_TRUE(RecoverFolder(kRangeFolder));
  EXPECT_EQ(HostBytes("FB3.1"), before);
  EXPECT_FALSE(fs::exists(JournalHost()));
}

// The rewrite in two steps offers the file's bytes as they stand before it writes them, and
// leaves the same file and the same journal as the rewrite in one.
TEST_F(RecordRewriteTest, ARewriterOffersTheBytesItReadAndRewritesAsTheOneCallDoes) {
  for (const RewriteCase& c : RewriteCases()) {
    SCOPED_TRACE(c.what);
    fs::remove(test::DriveC() / "ranges" / "FB3.1");
    if (!c.missing) test::WriteHostFile("ranges/FB3.1", c.before);
    SaveTransaction tx(kRangeFolder);
    RecordRewriter rewriter(RangePath("FB3.1"), kRecord);
    ASSERT_NE(rewriter.OldBytes(), nullptr);
    EXPECT_EQ(*rewriter.OldBytes(), c.before);
    EXPECT_EQ(HostExists("FB3.1"), !c.missing) << "reading creates nothing";
    ASSERT_EQ(rewriter.Rewrite(c.after), RecordRewrite::Written);
    EXPECT_EQ(HostBytes("FB3.1"), c.after);
    if (!c.missing) EXPECT_EQ(RegionEntries(JournalEntries(), "FB3.1"), c.journaled);
    tx.Rollback();
    EXPECT_EQ(HostExists("FB3.1"), !c.missing);
    if (!c.missing) EXPECT_EQ(HostBytes("FB3.1"), c.before);
  }
  // A file that may not be written in place offers nothing: its caller writes it whole.
  test::WriteHostFile("ranges/TARGET", Records(3));
  fs::remove(test::DriveC() / "ranges" / "FB3.1");
  fs::create_symlink(test::DriveC() / "ranges" / "TARGET", test::DriveC() / "ranges" / "FB3.1");
  RecordRewriter linked(RangePath("FB3.1"), kRecord);
  EXPECT_EQ(linked.OldBytes(), nullptr);
  EXPECT_EQ(linked.Rewrite(Records(4, 'q')), RecordRewrite::NotInPlace);
  EXPECT_EQ(HostBytes("TARGET"), Records(3));
}

TEST_F(RecordRewriteTest, ALinkInTheFilesPlaceIsNotWrittenThrough) {
  test::WriteHostFile("ranges/TARGET", Records(3));
  fs::create_symlink(test::DriveC() / "ranges" / "TARGET", test::DriveC() / "ranges" / "FB3.1");
  SaveTransaction tx(kRangeFolder);
  EXPECT_EQ(RewriteChangedRecords(RangePath("FB3.1"), kRecord, Records(4, 'q')), RecordRewrite::NotInPlace);
  EXPECT_TRUE(tx.Commit());
  EXPECT_EQ(HostBytes("TARGET"), Records(3));
  fs::create_directories(test::DriveC() / "ranges" / "FOLDER");
  EXPECT_EQ(RewriteChangedRecords(RangePath("FOLDER"), kRecord, Records(1)), RecordRewrite::NotInPlace);
  EXPECT_TRUE(fs::is_directory(test::DriveC() / "ranges" / "FOLDER"));
}

// A large file whose records the save names ahead: the journal takes their old bytes at once,
// the writes of those records add nothing to it, and a write elsewhere is still journaled.
constexpr int kLargeRecord = 1000;
constexpr int kLargeRecords = 300;  // 300,000 bytes: above the size the journal keeps whole

std::string LargeFile() {
  std::string bytes;
  for (int n = 1; n <= kLargeRecords; ++n) bytes += std::string(kLargeRecord, static_cast<char>('A' + n % 26));
  return bytes;
}

std::vector<FileAhead> LargeAhead() {
  FileAhead file{RangePath("FbGameplan")};
  file.ranges = {{int64_t{4} * kLargeRecord, kLargeRecord}, {int64_t{299} * kLargeRecord, kLargeRecord}};
  return {file};
}

void WriteLargeRecords(bool outsideTheRanges) {
  RecordFile f(RangePath("FbGameplan"), kLargeRecord);
  f.Write(5, std::vector<uint8_t>(kLargeRecord, 'e'));
  f.Flush();
  f.Write(300, std::vector<uint8_t>(kLargeRecord, 'z'));
  f.Flush();
  if (outsideTheRanges) f.Write(150, std::vector<uint8_t>(kLargeRecord, 'm'));
  f.Flush();
}

TEST_F(RecordRewriteTest, RecordsNamedAheadAreJournaledOnceAtTheStartAndRollBack) {
  const std::string before = LargeFile();
  test::WriteHostFile("ranges/FbGameplan", before);
  {
    SaveTransaction tx(kRangeFolder);
    ASSERT_TRUE(JournalFilesAhead(LargeAhead()));
    const auto journaled = fs::file_size(JournalHost());
    EXPECT_EQ(RegionEntries(JournalEntries(), "FbGameplan"),
              (std::vector<std::pair<int64_t, std::size_t>>{{4000, 1000}, {299000, 1000}}));
    WriteLargeRecords(false);
    EXPECT_EQ(fs::file_size(JournalHost()), journaled) << "the named records were journaled already";
    WriteLargeRecords(true);
    EXPECT_EQ(RegionEntries(JournalEntries(), "FbGameplan").back(), (std::pair<int64_t, std::size_t>{149000, 1000}));
    tx.Rollback();
  }
  EXPECT_EQ(HostBytes("FbGameplan"), before);
  // A small file named with ranges is kept whole, as its first change would keep it.
  test::WriteHostFile("ranges/SKED2", Records(20));
  {
    SaveTransaction tx(kRangeFolder);
    FileAhead small{RangePath("SKED2")};
    small.ranges = {{30, 10}};
    ASSERT_TRUE(JournalFilesAhead({small}));
    EXPECT_EQ(RegionEntries(JournalEntries(), "SKED2"), (std::vector<std::pair<int64_t, std::size_t>>{{0, 200}}));
    tx.Rollback();
  }
}

// A small file whose ranges are all the save changes in it keeps only their old bytes, not the
// whole file; a write outside them is still journaled, and a rollback puts back every byte.
TEST_F(RecordRewriteTest, ASmallFileNamedByItsRangesOnlyJournalsOnlyThoseRanges) {
  const std::string before = Records(20);
  for (const bool outside : {false, true}) {
    SCOPED_TRACE(outside ? "with a write outside the named records" : "inside them only");
    test::WriteHostFile("ranges/SKED2", before);
    std::string written;
    {
      SaveTransaction tx(kRangeFolder);
      ASSERT_TRUE(JournalFilesAhead({RangesOnly(RangePath("SKED2"), {{30, 10}, {150, 20}})}));
      EXPECT_EQ(RegionEntries(JournalEntries(), "SKED2"),
                (std::vector<std::pair<int64_t, std::size_t>>{{30, 10}, {150, 20}}));
      const auto journaled = fs::file_size(JournalHost());
      {
        RecordFile f(RangePath("SKED2"), kRecord);
        f.Write(4, std::vector<uint8_t>(kRecord, 'X'));
        ASSERT_TRUE(f.Flush());
        f.Write(17, std::vector<uint8_t>(kRecord, 'Y'));
        ASSERT_TRUE(f.Flush());
      }
      EXPECT_EQ(fs::file_size(JournalHost()), journaled) << "the named records were journaled already";
      if (outside) {
        RecordFile f(RangePath("SKED2"), kRecord);
        f.Write(9, std::vector<uint8_t>(kRecord, 'Z'));
        ASSERT_TRUE(f.Flush());
        EXPECT_EQ(RegionEntries(JournalEntries(), "SKED2").back(), (std::pair<int64_t, std::size_t>{80, 10}));
      }
      written = HostBytes("SKED2");
      tx.Rollback();
    }
    EXPECT_EQ(HostBytes("SKED2"), before);
    std::string expected = WithRecord(WithRecord(before, 4, 'X'), 17, 'Y');
    if (outside) expected = WithRecord(expected, 9, 'Z');
    EXPECT_EQ(written, expected);
  }
}

TEST_F(RecordRewriteTest, AKillAtEveryWriteOfASaveWithRecordsNamedAheadLeavesTheFileBeforeOrAfter) {
  const std::string before = LargeFile();
  for (const bool outside : {false, true}) {
    SCOPED_TRACE(outside ? "with a write outside the named records" : "inside them only");
    int reachedEnd = 0;
    std::string after;
    for (int k = 1; k <= 40 && !reachedEnd; ++k) {
      fs::remove_all(test::DriveC() / "ranges");
      fs::create_directories(test::DriveC() / "ranges");
      test::WriteHostFile("ranges/FbGameplan", before);
      const bool committed = RunRangeChild(
          [&] {
            JournalFilesAhead(LargeAhead());
            WriteLargeRecords(outside);
          },
          k);
      ASSERT_TRUE(RecoverFolder(kRangeFolder)) << "kill point " << k;
      const std::string now = HostBytes("FbGameplan");
      if (committed) {
        reachedEnd = k;
        after = now;
        EXPECT_NE(now, before);
      } else {
        EXPECT_EQ(now, before) << "kill point " << k;
      }
    }
    EXPECT_GT(reachedEnd, 2);
    EXPECT_EQ(after.substr(4000, 1000), std::string(1000, 'e'));
    EXPECT_EQ(after.substr(299000, 1000), std::string(1000, 'z'));
  }
}

}  // namespace
}  // namespace gv

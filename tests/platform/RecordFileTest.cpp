#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "platform/FileStamp.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A record with one field of every kind the league files use, and bytes no field names.
struct Sample {
  static constexpr int RecordLength = 40;
  std::array<uint8_t, 40> Raw{};
  uint8_t Flag = 0;
  int16_t Count = 0;
  int32_t Total = 0;
  float Share = 0;
  double Average = 0;
  std::string Name;
  OneBased<int16_t, 3> Downs;
};

template <class IO>
void Fields(IO& io, Sample& r) {
  io.Keep(r.Raw);
  io.U8(0, r.Flag);
  io.I16(1, r.Count);
  io.I32(3, r.Total);
  io.F32(7, r.Share);
  io.F64(11, r.Average);
  io.Text(19, 10, r.Name);
  io.I16s(29, r.Downs);
  // bytes 35..39 are left to whoever wrote them
}

TEST(RecordFile, MissingFileReadsAsEmptyAndIsCreatedAtItsFirstWrite) {
  RecordFile f("C:\\league\\..\\NEWFILE", 10);
  ASSERT_TRUE(f.IsOpen());
  EXPECT_EQ(f.LengthBytes(), 0);
  EXPECT_EQ(f.Read(3), std::vector<uint8_t>(10, 0));
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "NEWFILE"));
  ASSERT_TRUE(f.Write(1, std::vector<uint8_t>(10, 7)));
  ASSERT_TRUE(f.Flush());
  EXPECT_EQ(std::filesystem::file_size(test::DriveC() / "NEWFILE"), 10u);
}

TEST(RecordFile, PartialLastRecordIsZeroFilled) {
  test::WriteHostFile("part", std::string("abcdefghijklm"));
  RecordFile f("C:\\part", 10);
  std::vector<uint8_t> second = f.Read(2);
  EXPECT_EQ(second[0], 'k');
  EXPECT_EQ(second[2], 'm');
  EXPECT_EQ(second[3], 0);
  EXPECT_EQ(f.Read(3), std::vector<uint8_t>(10, 0));
}

// A read fills the whole record: the bytes of a buffer used before (a loader's scratch
// record) never show through, whether the record is whole, cut by the end of the file,
// past it, or longer than the file's read block, and whatever file's block it reads into.
TEST(RecordFile, AReadLeavesNothingOfTheBuffersOldBytes) {
  std::string longFile(100000, 'x');
  for (std::size_t i = 0; i < longFile.size(); ++i) longFile[i] = static_cast<char>('a' + i % 26);
  const std::string shortFile = "abcdefghijklm";
  test::WriteHostFile("short", shortFile);
  test::WriteHostFile("long", longFile);
  struct Case {
    const char* file;
    int length;
    int64_t record;
    std::size_t fromFile;  // the record's bytes the file holds; the rest read as zero
  };
  const Case cases[] = {
      {"C:\\short", 10, 1, 10}, {"C:\\short", 10, 2, 3},       {"C:\\short", 10, 3, 0},
      {"C:\\short", 10, 0, 0},  {"C:\\missing", 10, 1, 0},     {"C:\\long", 70000, 1, 70000},
      {"C:\\long", 70000, 2, 30000}, {"C:\\long", 70000, 3, 0},
      // Read into a block the long file's reads left behind (blocks of closed files are kept).
      {"C:\\long", 10, 2, 10},      {"C:\\short", 10, 2, 3},      {"C:\\short", 10, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " record " + std::to_string(c.record));
    RecordFile f(c.file, c.length);
    std::vector<uint8_t> want(static_cast<std::size_t>(c.length), 0);
    const std::string& source = std::string(c.file) == "C:\\long" ? longFile : shortFile;
    for (std::size_t i = 0; i < c.fromFile; ++i)
      want[i] = static_cast<uint8_t>(source[static_cast<std::size_t>((c.record - 1) * c.length) + i]);
    std::vector<uint8_t> out(static_cast<std::size_t>(c.length), 0xFF);
    f.Read(c.record, out.data());
    EXPECT_EQ(out, want);
    // The same record again, now from the block the first read kept.
    out.assign(out.size(), 0xEE);
    f.Read(c.record, out.data());
    EXPECT_EQ(out, want);
  }
}

// A view of a record holds what a read of it gives, wherever the record lies (in the kept
// block, past it, cut by the end of the file, past the end, longer than a block) and whatever
// happened to the file since the block was read: writes still gathered, writes put in the
// file, a cut.
TEST(RecordFile, AViewOfARecordHoldsWhatAReadGives) {
  std::string bytes(200000, 'x');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  struct Case {
    const char* what;
    int length;
    std::function<void(RecordFile&)> before;  // done to the file before the views
  };
  const std::vector<uint8_t> written(100, 'W');
  const Case cases[] = {
      {"nothing done", 100, [](RecordFile&) {}},
      {"records read into the block first", 100, [](RecordFile& f) { f.Read(3); }},
      {"a write still gathered", 100, [&](RecordFile& f) { ASSERT_TRUE(f.Write(2, written)); }},
      {"a write put in the file", 100,
       [&](RecordFile& f) {
         f.Read(2);
         ASSERT_TRUE(f.Write(2, written));
         ASSERT_TRUE(f.Flush());
       }},
      {"the file cut", 100,
       [&](RecordFile& f) {
         f.Read(2);
         ASSERT_TRUE(f.Truncate(1));
       }},
      {"records longer than a block", 70000, [](RecordFile&) {}},
      {"records that end past the file", 30000, [](RecordFile&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteHostFile("viewed", bytes);
    RecordFile f("C:\\viewed", c.length);
    c.before(f);
    const int64_t last = static_cast<int64_t>(bytes.size()) / c.length + 2;
    for (int64_t n : std::vector<int64_t>{0, 1, 2, 3, last - 2, last - 1, last, 1000, 2}) {
      const std::vector<uint8_t> read = f.Read(n);
      const uint8_t* view = f.View(n);
      EXPECT_EQ(std::vector<uint8_t>(view, view + c.length), read) << "record " << n;
    }
  }
}

TEST(RecordFile, CountsRecordsWithARoundingTerm) {
  struct Case { int bytes; int length; double term; int64_t count; };
  const Case cases[] = {
      {3588, 350, 0.75, 11}, {3587, 350, 0.75, 10}, {3500, 350, 0.75, 10}, {0, 350, 0.75, 0},
      {195001, 65, 0.6, 3000}, {769, 700, 0.9, 1}, {770, 700, 0.9, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordsInLength(c.bytes, c.length, c.term), c.count) << c.bytes;
  test::WriteHostFile("sked", std::string(3588, 'x'));
  RecordFile f("C:\\sked", 350);
  EXPECT_EQ(f.CountRecords(0.75), 11);
  EXPECT_EQ(f.CountRecords(), 10);
}

TEST(RecordFile, WritingPastTheEndFillsTheGapWithZeros) {
  RecordFile f("C:\\gap", 4);
  const uint8_t rec[4] = {1, 2, 3, 4};
  ASSERT_TRUE(f.Write(3, rec));
  EXPECT_EQ(f.LengthBytes(), 12);
  EXPECT_EQ(f.Read(1), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(f.Append(rec), 4);
  EXPECT_EQ(f.LengthBytes(), 16);
}

TEST(RecordCodec, HandBuiltRecordReadsIntoTheNamedFields) {
  std::vector<uint8_t> bytes(40, 0);
  bytes[0] = 200;
  bytes[1] = 0x34; bytes[2] = 0x12;                                   // 0x1234
  bytes[3] = 0xFE; bytes[4] = 0xFF; bytes[5] = 0xFF; bytes[6] = 0xFF;  // -2
  bytes[7] = 0x00; bytes[8] = 0x00; bytes[9] = 0xC0; bytes[10] = 0x3F;  // 1.5f
  const uint8_t avg[8] = {0, 0, 0, 0, 0, 0, 0x04, 0x40};               // 2.5
  std::copy(avg, avg + 8, bytes.begin() + 11);
  const std::string name = "Bo Lane   ";
  std::copy(name.begin(), name.end(), bytes.begin() + 19);
  bytes[29] = 1; bytes[31] = 0xFF; bytes[32] = 0xFF; bytes[33] = 3;
  bytes[39] = 0x77;
  Sample s;
  DecodeRecord(bytes.data(), s);
  EXPECT_EQ(s.Flag, 200);
  EXPECT_EQ(s.Count, 0x1234);
  EXPECT_EQ(s.Total, -2);
  EXPECT_FLOAT_EQ(s.Share, 1.5f);
  EXPECT_DOUBLE_EQ(s.Average, 2.5);
  EXPECT_EQ(s.Name, "Bo Lane");
  EXPECT_EQ(s.Downs[1], 1);
  EXPECT_EQ(s.Downs[2], -1);
  EXPECT_EQ(s.Downs[3], 3);
  EXPECT_EQ(EncodeRecord(s), bytes);  // the byte no field names comes back too
}

TEST(RecordCodec, RoundTripThroughAFileGivesTheSameBytes) {
  Sample s;
  s.Flag = 9;
  s.Count = -300;
  s.Total = 1234567;
  s.Share = 0.25f;
  s.Average = -61.2353;
  s.Name = "Quarterback";
  s.Downs[3] = 32767;
  {
    RecordFile f("C:\\samples", Sample::RecordLength);
    ASSERT_TRUE(f.WriteFreshRecord(2, s));
  }
  RecordFile f("C:\\samples", Sample::RecordLength);
  const std::vector<uint8_t> stored = f.Read(2);
  Sample back;
  f.ReadRecord(2, back);
  EXPECT_EQ(back.Flag, 9);
  EXPECT_EQ(back.Count, -300);
  EXPECT_EQ(back.Total, 1234567);
  EXPECT_FLOAT_EQ(back.Share, 0.25f);
  EXPECT_DOUBLE_EQ(back.Average, -61.2353);
  EXPECT_EQ(back.Name, "Quarterbac");  // cut to the field's width
  EXPECT_EQ(back.Downs[3], 32767);
  EXPECT_EQ(EncodeRecord(back), stored);
}

struct Texts20 {
  static constexpr int RecordLength = 20;
  std::string Text;
};
template <class IO>
void Fields(IO& io, Texts20& r) {
  io.Text(0, 20, r.Text);
}

TEST(RecordCodec, TextsArePaddedWithBlanksAndReadBackTrimmed) {
  Texts20 full{"ABCDEFGHIJKLMNOPQRST"};
  std::vector<uint8_t> bytes = EncodeRecord(full);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "ABCDEFGHIJKLMNOPQRST");
  Texts20 shortText{"Lee"};
  bytes = EncodeRecord(shortText);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Lee                 ");
  Texts20 back;
  DecodeRecord(bytes.data(), back);
  EXPECT_EQ(back.Text, "Lee");
}

TEST(RecordCodec, UnchangedTextOverZeroBytesStaysZero) {
  std::vector<uint8_t> zeros(20, 0);
  Texts20 r;
  DecodeRecord(zeros.data(), r);
  EXPECT_EQ(r.Text, "");
  std::vector<uint8_t> out = zeros;
  EncodeRecord(r, out.data());
  EXPECT_EQ(out, zeros);
  r.Text = "X";
  EncodeRecord(r, out.data());
  EXPECT_EQ(out[0], 'X');
  EXPECT_EQ(out[1], ' ');
}

// The writer leaves a field alone only when its bytes already read back as the text; any other
// text is written whole, blank-padded and cut to the width.
TEST(RecordCodec, TextIsRewrittenExactlyWhenItWouldReadBackDifferently) {
  struct Case {
    const char* name;
    std::string before;  // the field's bytes before the write (20 of them)
    std::string text;
    std::string after;
  };
  const std::string blanks(20, ' ');
  const std::string zeros(20, '\0');
  const Case cases[] = {
      {"same text over zero padding", std::string("Lee") + std::string(17, '\0'), "Lee",
       std::string("Lee") + std::string(17, '\0')},
      {"same text with its own trailing blanks", std::string("Lee") + std::string(17, '\0'), "Lee   ",
       std::string("Lee") + std::string(17, '\0')},
      {"same text with a trailing zero byte", "Lee" + std::string(17, ' '), std::string("Lee\0", 4),
       "Lee" + std::string(17, ' ')},
      {"empty text over zeros", zeros, "", zeros},
      {"empty text over blanks", blanks, "   ", blanks},
      {"blank text over an old name", "Old" + std::string(17, ' '), "  ", blanks},
      {"a prefix of the old text", "Leeds" + std::string(15, ' '), "Lee", "Lee" + std::string(17, ' ')},
      {"old text a prefix of the new", std::string("Lee") + std::string(17, '\0'), "Leeds",
       "Leeds" + std::string(15, ' ')},
      {"a text longer than the field is cut", zeros, "ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQRST"},
      {"a long text whose first part is there already", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTUV",
       "ABCDEFGHIJKLMNOPQRST"},
      {"a changed letter in the middle", "Lee" + std::string(17, ' '), "Lea", "Lea" + std::string(17, ' ')},
      {"new trailing blanks are written as they are", std::string("Lee") + std::string(17, '\0'), "Lex  ",
       "Lex" + std::string(17, ' ')},
      {"the same text ahead of an old letter further on", "Lee" + std::string(10, '\0') + "Q" + std::string(6, ' '),
       "Lee", "Lee" + std::string(17, ' ')},
      {"an empty text over a last letter", std::string(19, '\0') + "Q", "", blanks},
      {"the same text ahead of an old letter in the last byte", "Lee" + std::string(16, ' ') + "Q", "Lee",
       "Lee" + std::string(17, ' ')},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.before.size(), 20u) << c.name;
    std::vector<uint8_t> bytes(c.before.begin(), c.before.end());
    Texts20 r{c.text};
    EncodeRecord(r, bytes.data());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.after) << c.name;
  }
}

struct OddText {
  static constexpr int RecordLength = 43;
  std::string Text;
};
template <class IO>
void Fields(IO& io, OddText& r) {
  io.Text(3, 37, r.Text);
}

// The bytes after a text are told blank a word at a time: whichever byte, at whichever place
// of a field that starts off any word boundary, a byte other than a blank or a zero byte makes
// the field be written again, and blanks and zero bytes in any mix leave it as it is.
TEST(RecordCodec, EveryByteAfterTheTextDecidesWhetherTheFieldIsWritten) {
  for (const std::string text : {"", "Lee"}) {
    for (std::size_t place = text.size(); place < 37; ++place) {
      for (int value = 0; value < 256; ++value) {
        std::vector<uint8_t> before(43);
        for (std::size_t i = 0; i < before.size(); ++i) before[i] = (i * 7 / 3) % 2 == 0 ? ' ' : 0;
        before[0] = 'a';
        before[42] = 'z';
        for (std::size_t i = 0; i < text.size(); ++i) before[3 + i] = static_cast<uint8_t>(text[i]);
        before[3 + place] = static_cast<uint8_t>(value);
        std::vector<uint8_t> bytes = before;
        EncodeRecord(OddText{text}, bytes.data());
        std::vector<uint8_t> expected = before;
        if (value != ' ' && value != 0) {
          for (std::size_t i = 0; i < 37; ++i) expected[3 + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
        }
        ASSERT_EQ(bytes, expected) << '"' << text << "\" with byte " << value << " at " << place;
      }
    }
  }
}

// A text reads without its trailing blanks and zero bytes, told a word at a time: whichever
// byte, at whichever place of a field that starts off any word boundary, a byte other than a
// blank or a zero byte ends the text there, and blanks and zero bytes in any mix after it do not.
TEST(RecordCodec, EveryByteOfAFieldDecidesWhereItsTextEnds) {
  for (const std::string text : {"", "Lee", "A  b"}) {
    for (std::size_t place = text.size(); place < 37; ++place) {
      for (int value = 0; value < 256; ++value) {
        std::vector<uint8_t> bytes(43);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = (i * 7 / 3) % 2 == 0 ? ' ' : 0;
        bytes[0] = 'a';
        bytes[42] = 'z';
        for (std::size_t i = 0; i < text.size(); ++i) bytes[3 + i] = static_cast<uint8_t>(text[i]);
        bytes[3 + place] = static_cast<uint8_t>(value);
        OddText read{"old"};
        DecodeRecord(bytes.data(), read);
        std::string expected(reinterpret_cast<const char*>(bytes.data() + 3), place + 1);
        while (!expected.empty() && (expected.back() == ' ' || expected.back() == 0)) expected.pop_back();
        ASSERT_EQ(read.Text, expected) << '"' << text << "\" with byte " << value << " at " << place;
      }
    }
  }
}

TEST(RecordFile, WriteRecordKeepsTheBytesOnDiskThatNoFieldNames) {
  test::WriteHostFile("keep", std::string(20, '\x55'));
  RecordFile f("C:\\keep", 20);
  Texts20 t{"Z"};
  ASSERT_TRUE(f.WriteRecord(1, t));
  const std::vector<uint8_t> back = f.Read(1);
  EXPECT_EQ(back[0], 'Z');
  EXPECT_EQ(back[1], ' ');
}


// ---- gathered writes: the file ends as record-by-record writes would leave it ----------

namespace gathered {

// What record-by-record writes leave in a file: the plain model the gathered writes must match.
struct FileModel {
  int length;
  std::string bytes;
  void Write(int64_t n, const std::vector<uint8_t>& data) {
    const auto at = static_cast<std::size_t>((n - 1) * length);
    if (bytes.size() < at + static_cast<std::size_t>(length)) bytes.resize(at + static_cast<std::size_t>(length), '\0');
    std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::vector<uint8_t> Read(int64_t n) const {
    std::vector<uint8_t> out(static_cast<std::size_t>(length), 0);
    const auto at = static_cast<std::size_t>((n - 1) * length);
    for (std::size_t i = 0; i < out.size() && at + i < bytes.size(); ++i) out[i] = static_cast<uint8_t>(bytes[at + i]);
    return out;
  }
};

std::vector<uint8_t> Filled(int length, uint32_t seed) {
  std::vector<uint8_t> data(static_cast<std::size_t>(length));
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(seed * 31 + i * 7 + 1);
  return data;
}

struct Pattern {
  const char* name;
  int length;
  std::vector<int64_t> writes;  // record numbers in the order written
};

// Ascending runs (a roster), runs with holes (nicknames of one team), descending writes,
// jumps far past the end, rewrites of one record, and a run longer than one gathered run.
std::vector<Pattern> Patterns() {
  std::vector<Pattern> out;
  Pattern roster{"roster", 100, {}};
  for (int p = 1; p <= 100; ++p)
    for (int k = 0; k < 8; ++k) roster.writes.push_back(k * 100 + p);
  out.push_back(roster);
  out.push_back({"holes", 25, {193, 195, 196, 200, 250, 199, 194}});
  out.push_back({"descending", 30, {40, 39, 38, 20, 10, 1}});
  out.push_back({"far past the end", 420, {3, 5000, 4, 2}});
  out.push_back({"the same record", 60, {7, 7, 8, 7}});
  // Records of a quarter block or more go to the file as they are written, the others are
  // gathered: the same patterns either side of that length.
  for (const int length : {16383, 16384, 16385}) {
    out.push_back({"around a quarter block, ascending with a rewrite", length, {1, 2, 3, 2, 13, 14}});
    out.push_back({"around a quarter block, descending past the end", length, {20, 15, 4, 1}});
  }
  Pattern big{"longer than a run", 30000, {}};
  for (int t = 1; t <= 60; ++t) big.writes.push_back(t);
  big.writes.push_back(2);
  out.push_back(big);
  return out;
}

TEST(RecordFileGatheredWrites, TheFileEndsAsRecordByRecordWritesLeaveItAndReadsSeeEveryWrite) {
  for (const Pattern& pattern : Patterns()) {
    // The file starts with some records of its own, so gaps are filled from what it holds.
    FileModel model{pattern.length, {}};
    std::string start;
    for (int n = 1; n <= 12; ++n) model.Write(n, Filled(pattern.length, 1000 + n));
    start = model.bytes;
    test::WriteHostFile("gathered", start);
    {
      RecordFile f("C:\\gathered", pattern.length);
      uint32_t seed = 1;
      for (int64_t n : pattern.writes) {
        const std::vector<uint8_t> data = Filled(pattern.length, ++seed);
        ASSERT_TRUE(f.Write(n, data)) << pattern.name;
        model.Write(n, data);
        // Every record written so far reads back, gathered or not, and so do its neighbours.
        for (int64_t m : {n - 1, n, n + 1}) {
          if (m >= 1) { ASSERT_EQ(f.Read(m), model.Read(m)) << pattern.name << " record " << m; }
        }
        ASSERT_EQ(f.LengthBytes(), static_cast<int64_t>(model.bytes.size())) << pattern.name;
      }
      EXPECT_FALSE(f.WriteFailed()) << pattern.name;
    }
    EXPECT_EQ(test::ReadHostFile("gathered"), model.bytes) << pattern.name;
  }
}

TEST(RecordFileGatheredWrites, FlushPutsTheWritesInTheFileWhileItStaysOpen) {
  RecordFile f("C:\\open", 10);
  ASSERT_TRUE(f.Write(3, Filled(10, 5)));
  ASSERT_TRUE(f.Flush());
  FileModel model{10, {}};
  model.Write(3, Filled(10, 5));
  EXPECT_EQ(test::ReadHostFile("open"), model.bytes);
  // Cutting the file drops what was gathered past the cut as well.
  ASSERT_TRUE(f.Write(4, Filled(10, 6)));
  ASSERT_TRUE(f.Truncate(2));
  EXPECT_EQ(f.LengthBytes(), 20);
  EXPECT_EQ(f.Read(3), std::vector<uint8_t>(10, 0));
}

}  // namespace gathered

// ---- File stamps ----

int64_t StampTestNow = 0;
int64_t StampTestClock() { return StampTestNow; }

struct StampClockScope {
  StampClockScope() { SetFileStampClockForTests(StampTestClock); }
  ~StampClockScope() { SetFileStampClockForTests(nullptr); }
};

TEST(FileStamp, ShowsEveryChangeOfTheFile) {
  EXPECT_FALSE(StampFile("C:\\nostamp").Exists);
  test::WriteHostFile("stamped", std::string("abcdefghij"));
  const FileStamp first = StampFile("C:\\stamped");
  ASSERT_TRUE(first.Exists);
  EXPECT_EQ(first.Size, 10);
  EXPECT_TRUE(StampFile("C:\\stamped").SameState(first));
  {
    RecordFile f("C:\\stamped", 5);
    ASSERT_TRUE(f.Write(3, std::vector<uint8_t>(5, 'x')));
    ASSERT_TRUE(f.Flush());
  }
  const FileStamp grown = StampFile("C:\\stamped");
  EXPECT_FALSE(grown.SameState(first));
  EXPECT_EQ(grown.Size, 15);
  // Replaced by another file of the same size: another inode.
  test::WriteHostFile("stamped.new", std::string(15, 'y'));
  std::filesystem::rename(test::DriveC() / "stamped.new", test::DriveC() / "stamped");
  EXPECT_FALSE(StampFile("C:\\stamped").SameState(grown));
  // The folder is not a file.
  std::filesystem::create_directories(test::DriveC() / "folder");
  EXPECT_FALSE(StampFile("C:\\folder").Exists);
}

TEST(FileStamp, SettledOnlyWellAfterTheLastChange) {
  test::WriteHostFile("fresh", std::string("abc"));
  const FileStamp real = StampFile("C:\\fresh");
  ASSERT_TRUE(real.Exists);
  const int64_t changed = std::max(real.ModifiedNs, real.ChangedNs);
  StampClockScope clock;
  struct Case { int64_t after; bool settled; };
  for (const Case& c : {Case{0, false}, Case{1'000'000, false}, Case{-5'000'000'000, false},
                        Case{60'000'000'000, true}}) {
    StampTestNow = changed + c.after;
    const FileStamp s = StampFile("C:\\fresh");
    EXPECT_EQ(s.Settled, c.settled) << c.after;
    EXPECT_TRUE(s.SameState(real)) << c.after;
  }
}

// The room a whole-file image lets go of is given to the next read that fits in it: one of
// the same size or smaller down to half of it; a larger read, or one of less than half, gets
// new room and the spare stays kept.
TEST(ReadBuffers, LetGoRoomServesTheNextReadThatFitsIt) {
  struct Case {
    std::size_t kept, asked;
    bool reused;
  };
  const std::vector<Case> cases = {
      {1000, 1000, true}, {1000, 999, true}, {1000, 500, true}, {1000, 499, false},
      {1000, 1001, false}, {1001, 501, true}, {1001, 500, false}, {1, 1, true}, {1, 0, false},
  };
  for (const Case& c : cases) {
    ForgetReadBuffersForTests();
    const char* room = nullptr;
    {
      std::shared_ptr<char[]> b = ReadBuffer(c.kept);
      room = b.get();
      EXPECT_EQ(SpareReadBuffersForTests(), 0u);
    }
    ASSERT_EQ(SpareReadBuffersForTests(), 1u) << c.kept;
    std::shared_ptr<char[]> next = ReadBuffer(c.asked);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(SpareReadBuffersForTests(), c.reused ? 0u : 1u) << c.kept << " then " << c.asked;
    if (c.reused) EXPECT_EQ(next.get(), room) << c.kept << " then " << c.asked;
    // The whole of the asked size can be written (the sanitized build checks the bounds).
    for (std::size_t i = 0; i < c.asked; ++i) next[i] = static_cast<char>(i);
  }
  ForgetReadBuffersForTests();
}

// Two rooms at most are kept, the largest ones; a copy of an image holds its room until the
// last copy lets go of it.
TEST(ReadBuffers, TheTwoLargestRoomsAreKeptAndACopyHoldsItsRoom) {
  ForgetReadBuffersForTests();
  std::shared_ptr<char[]> small = ReadBuffer(100), middle = ReadBuffer(1000), large = ReadBuffer(10000);
  const char* middleRoom = middle.get();
  const char* largeRoom = large.get();
  std::shared_ptr<char[]> copy = large;
  large.reset();
  EXPECT_EQ(SpareReadBuffersForTests(), 0u);
  copy.reset();
  middle.reset();
  small.reset();
  EXPECT_EQ(SpareReadBuffersForTests(), 2u);
  std::shared_ptr<char[]> again = ReadBuffer(100);
  EXPECT_EQ(SpareReadBuffersForTests(), 2u);  // the room of 100 was the one let go
  std::shared_ptr<char[]> a = ReadBuffer(10000), b = ReadBuffer(1000);
  EXPECT_EQ(a.get(), largeRoom);
  EXPECT_EQ(b.get(), middleRoom);
  EXPECT_EQ(SpareReadBuffersForTests(), 0u);
  again.reset();
  a.reset();
  b.reset();
  ForgetReadBuffersForTests();
  EXPECT_EQ(SpareReadBuffersForTests(), 0u);
}

}  // namespace
}  // namespace gv

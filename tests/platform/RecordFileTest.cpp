#include <gtest/gtest.h>

#include <string>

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

TEST(RecordFile, WriteRecordKeepsTheBytesOnDiskThatNoFieldNames) {
  test::WriteHostFile("keep", std::string(20, '\x55'));
  RecordFile f("C:\\keep", 20);
  Texts20 t{"Z"};
  ASSERT_TRUE(f.WriteRecord(1, t));
  const std::vector<uint8_t> back = f.Read(1);
  EXPECT_EQ(back[0], 'Z');
  EXPECT_EQ(back[1], ' ');
}

}  // namespace
}  // namespace gv

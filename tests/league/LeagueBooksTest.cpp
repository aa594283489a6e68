/*
 * Exercises the three books kept in the league folder, the record book, the draft log and the
 * address book, by writing real files and comparing both the bytes on disk and the state in
 * memory. Most tests go from known bytes or entries through a save or load and then look at the
 * other side. The books are global state, so tests put stale values in them before a load or reset
 * them to prove that the result comes from the file. Failure cases check that a load reports what
 * it could not read and what it leaves in memory: the record book and draft log keep their
 * contents, the address book becomes empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RecordBytes.h"
#include "league/AddressBook.h"
#include "league/DraftLog.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/RecordBook.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::FileRecord;
using test::PutFileRecord;

// Gives each test the test league folder and points the record book at the same place. The record
// book has a folder setting of its own, so setting up the league folder alone would not be enough
// for its tests.
class LeagueBooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestLeagueFolder();
    RecordBooks.RecordBookFolder = "C:\\lg";
  }
};

// ---- Record book -------------------------------------------------------------------------------

TEST(RecordBookLayout, CategoriesAndRanksMapToTheirRecords) {
  struct Case {
    int category, rank;
    int64_t record;
  };
  // Categories come in two halves of 200, and within a half the records run through all categories
  // of one rank before the next rank. Category 5 at rank 3 is 2 * 200 + 5 = 405; category 250 at
  // rank 2 is 1000 + 200 + 50 = 1250. The ends of both halves, 1000, 1001 and 2000, show that the
  // halves meet without overlap.
  for (const Case c : {Case{1, 1, 1}, Case{200, 5, 1000}, Case{5, 3, 405}, Case{201, 1, 1001}, Case{250, 2, 1250},
                       Case{400, 5, 2000}, Case{200, 1, 200}, Case{201, 5, 1801}})
    EXPECT_EQ(RecordBookRecordNumber(c.category, c.rank), c.record) << c.category << "/" << c.rank;
}

// Names repeat at fixed distances: categories 1 and 101 share a name, as do 63 and 163, 201 and
// 301, 250 and 350. The empty cases mark where a run of names stops, such as 64 and 211, so a list
// that grows or slips by one place is caught.
TEST(RecordBookLayout, CategoryNames) {
  SetRecordCategoryNames();
  const auto& n = RecordBooks.RecordCategoryNames;
  struct Case {
    int category;
    std::string name;
  };
  for (const Case& c : {Case{1, "Rushing Att"}, Case{63, "Punt Long"}, Case{64, ""}, Case{101, "Rushing Att"},
                        Case{163, "Punt Long"}, Case{201, "Wins"}, Case{211, ""}, Case{238, "Penalty Yards"},
                        Case{250, "Opp Points"}, Case{251, "Opp Pass Attempts"}, Case{254, "Opp Pass Tds"},
                        Case{258, ""}, Case{285, "Opp Penalty Yards"}, Case{286, ""}, Case{291, "Fewest Opp Points"},
                        Case{298, "Fewest Opp First Downs"}, Case{299, ""}, Case{301, "Wins"},
                        Case{350, "Opp Points"}, Case{351, ""}, Case{400, ""}})
    EXPECT_EQ(n[c.category], c.name) << c.category;
}

TEST_F(LeagueBooksTest, ARecordBookComesBackEntryForEntryAtItsRecords) {
  for (int c = 1; c <= RecordCategoryCount; ++c)
    for (int r = 1; r <= RecordRanks; ++r) {
      RecordBookEntry& e = RecordBooks.RecordBook[c][r];
      // Values run from -1989 to 2005 and are all different, so a swapped entry or a lost sign
      // shows up. The holder carries the category and the team the rank, which tells from a
      // failure which record was read instead.
      e.Value = static_cast<int16_t>(c * 10 + r - 2000);
      e.Holder = "H" + std::to_string(c);
      e.Team = "T" + std::to_string(r);
      e.Date = "1999-" + std::to_string(c);
    }
  ASSERT_TRUE(SaveRecordBook());
  // 400 categories with 5 ranks each make 2000 records of 30 bytes.
  EXPECT_EQ(FileLength("C:\\lg\\RECORDS"), 2000 * 30);
  const std::vector<uint8_t> rec = FileRecord(RecordBookFileName, 30, 1250);  // category 250, rank 2
  // The record starts with the two-byte value, here 502, followed by the holder at byte 2, the
  // team at 12 and the date at 15. Texts are padded with blanks to their widths of 10, 3 and 12,
  // which leaves three bytes after the date.
  EXPECT_EQ(test::Get16(rec, 0), 250 * 10 + 2 - 2000);
  EXPECT_EQ(test::GetText(rec, 2, 10), "H250      ");
  EXPECT_EQ(test::GetText(rec, 12, 3), "T2 ");
  EXPECT_EQ(test::GetText(rec, 15, 12), "1999-250    ");

  const auto saved = RecordBooks.RecordBook;
  // Clears the book after the copy was taken, so entries that match afterwards must have come from
  // the file. The category names checked at the end are likewise filled by the load.
  ResetInPlace(RecordBooks);
  RecordBooks.RecordBookFolder = "C:\\lg\\";  // with or without the final backslash
  LoadRecordBook();
  EXPECT_EQ(RecordBooks.RecordBook, saved);
  EXPECT_EQ(RecordBooks.RecordCategoryNames[291], "Fewest Opp Points");
}

// A book's entries are read over what the book in memory held before: an entry whose record
// is zero bytes (never filled) or nearly so must read as its bytes say, not keep what was there.
TEST_F(LeagueBooksTest, EveryEntryReadsAsItsBytesWhateverTheBookHeldBefore) {
  struct Case {
    const char* name;
    int category, rank;
    std::vector<uint8_t> bytes;  // 30
  };
  // Builds a record that is zero except for one byte. A shortcut that decides from a few bytes
  // whether a record is empty would miss at least one of these.
  auto with = [](std::size_t at, uint8_t value) {
    std::vector<uint8_t> b(30, 0);
    b[at] = value;
    return b;
  };
  std::vector<uint8_t> named(30, 0);
  for (std::size_t k = 0; k < 4; ++k) named[2 + k] = static_cast<uint8_t>("Moss"[k]);
  const Case cases[] = {
      {"zero bytes", 4, 1, std::vector<uint8_t>(30, 0)},
      {"zero bytes at the last record", 400, 5, std::vector<uint8_t>(30, 0)},
      {"a value in the first byte", 7, 2, with(0, 3)},
      {"a value in the second byte", 7, 3, with(1, 1)},
      {"a holder's first letter", 8, 1, with(2, 'A')},
      {"a team's letter", 201, 4, with(12, 'B')},
      {"a date's last character", 250, 2, with(29, '9')},
      {"a byte past the date", 300, 5, with(27, 'x')},
      {"a last byte past the fields", 63, 5, with(29, 0xFF)},
      {"a holder only", 100, 1, named},
      {"blanks only", 5, 5, std::vector<uint8_t>(30, ' ')},
  };
  for (const Case& c : cases) test::PutFileRecord(RecordBookFileName, 30, RecordBookRecordNumber(c.category, c.rank), c.bytes);
  // Fills the whole book with a recognizable stale entry, so an entry the load skips can't pass
  // for an empty one.
  for (int c = 1; c <= RecordCategoryCount; ++c)
    for (int r = 1; r <= RecordRanks; ++r) RecordBooks.RecordBook[c][r] = {-7, "Stale Name", "STL", "1990-01-01"};
  ASSERT_TRUE(LoadRecordBook());
  for (const Case& c : cases) {
    // The expected entry is decoded straight from the case's bytes into a fresh object, which
    // makes the record codec the measure for whatever quicker path the load takes.
    RecordBookEntry expected;
    DecodeRecord(c.bytes.data(), expected);
    EXPECT_EQ(RecordBooks.RecordBook[c.category][c.rank], expected) << c.name;
  }
  // Records the file never reached read as zero bytes: empty entries.
  EXPECT_EQ(RecordBooks.RecordBook[2][1], RecordBookEntry{});
  EXPECT_EQ(RecordBooks.RecordBook[399][3], RecordBookEntry{});
  EXPECT_EQ(RecordBooks.RecordBook[100][1].Holder, "Moss");
  EXPECT_EQ(RecordBooks.RecordBook[7][2].Value, 3);
  // The value is stored low byte first, so a 1 in the second byte reads as 256.
  EXPECT_EQ(RecordBooks.RecordBook[7][3].Value, 256);
}

// Texts read as the record codec reads them (trailing blanks and zero bytes dropped, any other
// byte kept) whether the entry held nothing, the same text, a longer or shorter one before.
TEST_F(LeagueBooksTest, EveryTextReadsAsTheCodecReadsItWhateverTextTheEntryHeld) {
  // Lays out a record by hand without checking widths. A holder over 10 bytes or a team over 3
  // would run into the next field, so the texts passed in must fit.
  auto entry = [](int16_t value, std::string_view holder, std::string_view team, std::string_view date) {
    std::vector<uint8_t> b(30, 0);
    b[0] = static_cast<uint8_t>(value & 0xFF);
    b[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    std::copy(holder.begin(), holder.end(), b.begin() + 2);
    std::copy(team.begin(), team.end(), b.begin() + 12);
    std::copy(date.begin(), date.end(), b.begin() + 15);
    return b;
  };
  using namespace std::string_view_literals;
  // The texts with zero bytes inside need the sv suffix; a plain literal would end at its first
  // zero byte when converted to a string_view.
  const std::vector<uint8_t> books[] = {
      entry(-1, "Abcdefghij", "XYZ", "123456789012"),              // every field at its width
      entry(300, "Ab \0 \0 \0 "sv, "X\0Z"sv, " 2025       "),       // blanks and zeros after the text
      entry(7, "A B\0\0\0\0\0\0\xA0"sv, "  Q", "\0\0\0\0\0\0\0\0\0\0\0x"sv),  // inner blanks, a high last byte
      entry(0, "          ", "   ", "            "),              // blanks only
      entry(12, "Moss", "", "12-11-2026"),
  };
  // The earlier texts include equal, shorter and longer ones, since a load that compares with or
  // writes over the old text could go wrong differently for each.
  const std::string befores[] = {"", "Abcdefghij", "Ab", "Moss", "Mossx", "A longer text than any field"};
  for (const std::string& before : befores) {
    SCOPED_TRACE(before);
    int category = 20;
    // The five books go to categories 20 to 24 at rank 2. The counter is set back to 20 before the
    // comparison so that each book meets its own entry.
    for (const auto& b : books) test::PutFileRecord(RecordBookFileName, 30, RecordBookRecordNumber(category++, 2), b);
    for (int c = 20; c < category; ++c) RecordBooks.RecordBook[c][2] = {5, before, before, before};
    ASSERT_TRUE(LoadRecordBook());
    category = 20;
    for (const auto& b : books) {
      RecordBookEntry expected;
      DecodeRecord(b.data(), expected);
      EXPECT_EQ(RecordBooks.RecordBook[category++][2], expected) << category - 1;
    }
  }
  // These values are written out by hand, so the test doesn't rest on the codec alone: a zero byte
  // between letters is kept, and so are inner blanks and zeros in front of a high last byte.
  EXPECT_EQ(RecordBooks.RecordBook[21][2].Team, "X\0Z"sv);
  EXPECT_EQ(RecordBooks.RecordBook[22][2].Holder, "A B\0\0\0\0\0\0\xA0"sv);
  EXPECT_EQ(RecordBooks.RecordBook[20][2].Value, -1);
}

// A folder that is empty or just a drive counts as none chosen. The save still returns true, so
// callers can't take its result as proof that a file was written.
TEST_F(LeagueBooksTest, NoFolderChosenWritesNothing) {
  for (const std::string folder : {"", "C:", "C:\\"}) {
    RecordBooks.RecordBookFolder = folder;
    RecordBooks.RecordBook[1][1].Value = 5;
    EXPECT_TRUE(SaveRecordBook());
    EXPECT_FALSE(FileExists("C:\\RECORDS")) << folder;
  }
  RecordBooks.RecordBookFolder = "C:\\lg";  // 5 characters: written
  EXPECT_TRUE(SaveRecordBook());
  EXPECT_TRUE(FileExists("C:\\lg\\RECORDS"));
}

TEST_F(LeagueBooksTest, AnUnreadableRecordBookIsReportedAndLeftAsItWas) {
  // A folder standing where the file should be makes the file impossible to read, without touching
  // any access rights.
  MakeFolder("C:\\lg\\RECORDS");
  RecordBooks.RecordBook[3][1].Holder = "Kept";
  LoadRecordBook();
  EXPECT_EQ(RecordBooks.RecordBook[3][1].Holder, "Kept");
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\lg\\RECORDS"), std::string::npos);
}

// ---- Draft log ---------------------------------------------------------------------------------

TEST_F(LeagueBooksTest, ADraftLogWithoutTheManagersMarkerGetsItAndTwoBytesCleared) {
  struct Case {
    int marker;
    int byte0After, byte5After;
  };
  // Byte 19399 is the marker and 111 its one accepted value; 110 and 112 show that the test is for
  // equality, not for a range. Without the marker bytes 0 and 5 are cleared, and the bytes around
  // them keep their filler of 3.
  for (const Case c : {Case{0, 0, 0}, Case{110, 0, 0}, Case{112, 0, 0}, Case{111, 7, 8}}) {
    std::vector<uint8_t> state(DraftState::FileRecordLength, 3);
    test::Put8(state, 0, 7);
    test::Put8(state, 5, 8);
    test::Put8(state, 19399, c.marker);
    PutFileRecord(DraftLogFileName, DraftState::FileRecordLength, 1, state);
    LoadDraftLog();
    const auto& image = DraftLog.DraftSettings.Image;
    EXPECT_EQ(image[0], c.byte0After) << c.marker;
    EXPECT_EQ(image[5], c.byte5After) << c.marker;
    EXPECT_EQ(image[19399], 111);
    EXPECT_EQ(image[1], 3);
    EXPECT_EQ(image[19499], 3);
    // The load writes nothing.
    EXPECT_EQ(FileRecord(DraftLogFileName, DraftState::FileRecordLength, 1), state);
  }
}

TEST_F(LeagueBooksTest, TheDraftLogRoundTripsAndKeepsTheBytesPastEachImage) {
  // A file record is longer than the image held in memory, which ends at byte 4899. The last
  // round's record is filled with 0xCD beforehand so that the first byte after the image shows
  // whether the save preserved it.
  std::vector<uint8_t> pastImage(DraftRoundLog::FileRecordLength, 0xCD);
  PutFileRecord(DraftLogTextFileName, DraftRoundLog::FileRecordLength, 100, pastImage);
  const std::vector<uint8_t> state = test::PatternBytes(DraftState::RecordLength, 4);
  std::copy(state.begin(), state.end(), DraftLog.DraftSettings.Image.begin());
  // Each round is filled with its own number, so a round written to the wrong record is noticed.
  for (int r = 1; r <= DraftRounds; ++r) DraftLog.DraftPickTexts[r].Image.fill(static_cast<uint8_t>(r));
  ASSERT_TRUE(SaveDraftLog());
  const std::vector<uint8_t> round100 = FileRecord(DraftLogTextFileName, DraftRoundLog::FileRecordLength, 100);
  EXPECT_EQ(round100[4899], 100);
  EXPECT_EQ(round100[4900], 0xCD);
  EXPECT_EQ(FileRecord(DraftLogTextFileName, DraftRoundLog::FileRecordLength, 37)[0], 37);

  auto saved = std::make_unique<DraftLogState>(DraftLog);
  // The saved copy is adjusted to what the load makes of it: the marker becomes 111, and bytes 0
  // and 5 survive only if the pattern already held 111 there.
  saved->DraftSettings.Image[19399] = 111;  // the load's marker
  saved->DraftSettings.Image[0] = state[19399] == 111 ? state[0] : 0;
  saved->DraftSettings.Image[5] = state[19399] == 111 ? state[5] : 0;
  ResetInPlace(DraftLog);
  LoadDraftLog();
  EXPECT_EQ(DraftLog.DraftSettings.Image, saved->DraftSettings.Image);
  for (int r = 1; r <= DraftRounds; ++r) EXPECT_EQ(DraftLog.DraftPickTexts[r].Image, saved->DraftPickTexts[r].Image);
}

TEST_F(LeagueBooksTest, AnUnreadableDraftLogIsReportedAndLeftAsItWas) {
  // Only the pick texts are made unreadable. The settings must stay as they were too, so a failure
  // in one of the two files doesn't leave a half-loaded log.
  MakeFolder("C:\\lg\\DraftLogText");
  DraftLog.DraftSettings.Image[0] = 42;
  LoadDraftLog();
  EXPECT_EQ(DraftLog.DraftSettings.Image[0], 42);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("DraftLogText"), std::string::npos);
}

// ---- Address book ------------------------------------------------------------------------------

TEST(AddressBookLayout, TheBookFollowsTheHeaderAtItsOffsets) {
  std::vector<uint8_t> bytes(AddressBookRecord::RecordLength, 0);
  // The book's own offsets start after the 12-byte header. Its arrays have 51 entries, for members
  // 0 to 50: flags fill 0 to 50, names of 70 bytes start at 51, e-mail texts at 51 + 70 * 51 =
  // 3621, and report flags at 3621 + 3570 = 7191. Single bytes follow at 7242 and 7243, then a
  // 40-byte text, addresses of 25 bytes from 7284, and a last byte at 7284 + 25 * 51 = 8559.
  const std::size_t b = 12;
  test::PutText(bytes, 0, 12, "someone else");  // any header is skipped
  test::Put8(bytes, b + 50, 1);
  test::PutText(bytes, b + 51 + 70 * 50, 70, "Member Fifty");
  test::PutText(bytes, b + 3621, 70, "zero@example.org");
  test::Put8(bytes, b + 7191 + 3, 1);
  test::Put8(bytes, b + 7242, 4);
  test::Put8(bytes, b + 7243, 9);
  test::PutText(bytes, b + 7244, 40, "kept text");
  test::PutText(bytes, b + 7284 + 25 * 50, 25, "10.0.0.50");
  test::Put8(bytes, b + 8559, 77);
  AddressBookRecord r;
  DecodeRecord(bytes.data(), r);
  EXPECT_EQ(r.MemberInUse[50], 1);
  EXPECT_EQ(r.MemberText[50], "Member Fifty");
  EXPECT_EQ(r.EmailText[0], "zero@example.org");
  EXPECT_EQ(r.SendGameReports[3], 1);
  EXPECT_EQ(r.StatisticianMember, 4);
  EXPECT_EQ(r.OptionByte, 9);
  EXPECT_EQ(r.LeagueName, "kept text");
  EXPECT_EQ(r.IPText[50], "10.0.0.50");
  EXPECT_EQ(r.KeptByte, 77);
  // Written back, the book's bytes are as read and the header is our own.
  std::vector<uint8_t> again = bytes;
  // Encoding goes over a copy of the input, so the comparison also covers bytes of the book that
  // no field was set for.
  EncodeRecord(r, again.data());
  EXPECT_EQ(test::GetText(again, 0, 12), AddressBookHeader);
  EXPECT_TRUE(std::equal(bytes.begin() + 12, bytes.end(), again.begin() + 12));
}

// The screen name is derived from the program settings with blanks trimmed at both ends, and not
// stored as part of the compared record. Save and load each set it, which is why it is cleared in
// between.
TEST_F(LeagueBooksTest, AnAddressBookRoundTripsAndSetsTheScreenName) {
  ProgramSettings.InternetScreenName = "  Coach Vane ";
  AddressBooks.LeagueAddressBook.MemberInUse[7] = 1;
  AddressBooks.LeagueAddressBook.MemberText[7] = "Seven";
  AddressBooks.LeagueAddressBook.IPText[7] = "192.168.1.7";
  const AddressBookRecord saved = AddressBooks.LeagueAddressBook;
  ASSERT_TRUE(SaveAddressBook());
  EXPECT_EQ(AddressBooks.MyScreenName, "Coach Vane");
  AddressBooks.LeagueAddressBook = AddressBookRecord{};
  AddressBooks.MyScreenName.clear();
  LoadAddressBook();
  EXPECT_EQ(AddressBooks.LeagueAddressBook, saved);
  EXPECT_EQ(AddressBooks.MyScreenName, "Coach Vane");
  EXPECT_TRUE(test::Messages().log.empty());
}

// No file in an existing league folder is an ordinary state, so the load empties the book in
// silence. The flag set beforehand proves that it really is emptied.
TEST_F(LeagueBooksTest, AMissingAddressBookIsAnEmptyBookWithoutAMessage) {
  AddressBooks.LeagueAddressBook.MemberInUse[0] = 1;
  LoadAddressBook();
  for (int m = 0; m <= 50; ++m) EXPECT_EQ(AddressBooks.LeagueAddressBook.MemberInUse[m], 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(LeagueBooksTest, AnUnreachableAddressBookIsEmptyTheUserIsToldOnceAndTheLeagueStays) {
  const std::string settingsBefore = ProgramSettings.SavedLeagueFolder;
  // A league folder that is gone, then a file too short to be a book.
  Folders.LeagueFolder = "C:\\gone\\";
  AddressBooks.LeagueAddressBook.MemberInUse[0] = 1;
  LoadAddressBook();
  EXPECT_EQ(AddressBooks.LeagueAddressBook.MemberInUse[0], 0);
  EXPECT_EQ(Folders.LeagueFolder, "C:\\gone\\");
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, settingsBefore);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\gone\\FBADDRESSBOOK"), std::string::npos);
  // Loading again with the same folder still missing adds no second message, so a caller may load
  // repeatedly without pestering the user.
  LoadAddressBook();
  EXPECT_EQ(test::Messages().log.size(), 1u);
  // No league folder at all: still an empty book, and the folder stays unset.
  Folders.LeagueFolder.clear();
  LoadAddressBook();
  EXPECT_EQ(Folders.LeagueFolder, "");

  ResetInPlace(AddressBooks);
  test::UseTestLeagueFolder();
  // A hundred bytes can't hold the book. The load reports it and gives an empty book but leaves
  // the file's bytes alone, so nothing that might be recovered from it is lost.
  WriteFileBytes("C:\\lg\\FBADDRESSBOOK", std::string(100, 'x'));
  LoadAddressBook();
  EXPECT_EQ(AddressBooks.LeagueAddressBook.MemberInUse[0], 0);
  EXPECT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(ReadFileBytes("C:\\lg\\FBADDRESSBOOK").value(), std::string(100, 'x'));
}

}  // namespace
}  // namespace gv

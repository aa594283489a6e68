// The record book editor: its category list, what a typed box stores, and that Save writes
// the entries where the book's layout puts them while Cancel never touches the file.
#include "reports/RecordEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "league/RecordBook.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class RecordEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(test::DriveC() / "lg");
    RecordBooks.RecordBookFolder = "C:\\lg\\";
  }
  // Reads a 16-bit value stored low byte first. The casts to uint8_t keep a byte of 0x80 or more
  // from being sign-extended and filling the high bits.
  static int16_t ValueAt(const std::string& bytes, std::size_t offset) {
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8));
  }
  // Shows the category of that number.
  static void Show(int category) {
    const auto& cats = RecordEditor.LineCategories;
    const auto at = std::find(cats.begin(), cats.end(), category);
    // A failed ASSERT leaves Show but not the calling test, which then goes on with the category
    // shown before.
    ASSERT_NE(at, cats.end()) << category;
    RecordEditorChooseLine(static_cast<int>(at - cats.begin()));
  }
};

TEST_F(RecordEditorTest, ListOffersEveryNamedCategoryOnce) {
  RecordEditorActivate();
  const auto& lines = RecordEditor.Lines;
  ASSERT_EQ(lines.size(), 217u);
  EXPECT_EQ(lines.front(), "Rushing Att/Game");
  EXPECT_EQ(lines.back(), "Opp Points/Season");
  EXPECT_EQ(RecordEditor.CurrentCategory, 1);
  // Categories 64 to 100 have no line, so a line's index and its category number differ;
  // LineCategories translates between them.
  for (int c = 64; c <= 100; ++c)
    EXPECT_EQ(std::count(RecordEditor.LineCategories.begin(), RecordEditor.LineCategories.end(), c), 0) << c;
  Show(250);
  EXPECT_EQ(RecordEditorCategoryText(RecordEditor.CurrentCategory), "Opp Points/Game");
  Show(101);
  EXPECT_EQ(RecordEditorCategoryText(101), "Rushing Att/Season");
  EXPECT_EQ(RecordEditorCategoryText(301), "Wins/Season");
  // A line outside the list changes nothing.
  RecordEditorChooseLine(217);
  // Valid indexes run from 0 to 216, so both calls miss the list, one at each end.
  RecordEditorChooseLine(-1);
  EXPECT_EQ(RecordEditor.CurrentCategory, 101);
}

// Halves go to the even number: 12.5 gives 12, 13.5 gives 14. Text after the number is ignored,
// text without one counts as 0, and the result is held within -32768 to 32767; 1e9 is read as an
// exponent and ends at 32767.
TEST_F(RecordEditorTest, ValueBoxStoresTheLeadingNumberRoundedAndKeptInRange) {
  const std::pair<const char*, int> cases[] = {
      {"12.5", 12},  {"13.5", 14},  {"2.5", 2},          {"7 yards", 7},      {"", 0},
      {"abc", 0},    {" 42", 42},   {"-3", -3},          {"32767", 32767},    {"32768", 32767},
      {"99999", 32767}, {"-32768", -32768}, {"-32769", -32768}, {"1e9", 32767}};
  for (auto [text, value] : cases) EXPECT_EQ(RecordEditorParseValue(text), value) << text;
  RecordEditorActivate();
  RecordEditorSetValue(3, "12.5");
  EXPECT_EQ(RecordBooks.RecordBook[1][3].Value, 12);
  EXPECT_EQ(RecordEditorValueText(3), "12");
  RecordEditorSetValue(3, "-8");
  EXPECT_EQ(RecordEditorValueText(3), "-8");
}

// The stored fields have set widths: 10 characters for the holder, 3 for the team, 12 for the
// date. Longer text is cut and shorter text filled with blanks, which the text functions take off
// again for display.
TEST_F(RecordEditorTest, TextBoxesAreCutOrFilledToTheirWidths) {
  RecordEditorActivate();
  RecordEditorSetHolder(1, "Abernathy-Smith");
  RecordEditorSetTeam(1, "ELMW");
  RecordEditorSetDate(1, "12-11-2026");
  const RecordBookEntry& e = RecordBooks.RecordBook[1][1];
  EXPECT_EQ(e.Holder, "Abernathy-");
  EXPECT_EQ(e.Team, "ELM");
  EXPECT_EQ(e.Date, "12-11-2026  ");
  EXPECT_EQ(RecordEditorHolderText(1), "Abernathy-");
  EXPECT_EQ(RecordEditorDateText(1), "12-11-2026");
  RecordEditorSetHolder(2, "Li");
  EXPECT_EQ(RecordBooks.RecordBook[1][2].Holder, "Li        ");
}

TEST_F(RecordEditorTest, SaveWritesEachEntryAtItsRecordAndCancelLeavesTheFile) {
  RecordEditorActivate();
  Show(14);
  RecordEditorSetValue(2, "17");
  RecordEditorSetHolder(2, "Okafor,J");
  Show(203);
  RecordEditorSetValue(1, "63");
  ASSERT_TRUE(RecordEditorSave());
  const std::string bytes = test::ReadHostFile("lg/RECORDS");
  ASSERT_EQ(bytes.size(), 60000u);
  // The two bytes of the value come first and the ten of the holder follow at 6390 + 2 = 6392.
  EXPECT_EQ(ValueAt(bytes, 6390), 17);
  EXPECT_EQ(bytes.substr(6392, 10), "Okafor,J  ");
  EXPECT_EQ(ValueAt(bytes, 30060), 63);

  // Cancel drops the edits and writes nothing.
  Show(14);
  RecordEditorSetValue(2, "99");
  // The file's time is moved back an hour so that even a rewrite with the same bytes would show.
  // The stamp is then read back from the file, as the file system may store it less finely.
  std::filesystem::last_write_time(test::DriveC() / "lg" / "RECORDS",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const auto stamp = std::filesystem::last_write_time(test::DriveC() / "lg" / "RECORDS");
  RecordEditorCancel();
  EXPECT_EQ(test::ReadHostFile("lg/RECORDS"), bytes);
  EXPECT_EQ(std::filesystem::last_write_time(test::DriveC() / "lg" / "RECORDS"), stamp);
  // Cancel also puts the saved 17 back in memory in place of the typed 99. The 5 set next exists
  // in memory alone, so reading 17 again proves that activating loads the file.
  EXPECT_EQ(RecordBooks.RecordBook[14][2].Value, 17);
  // Reopening shows the file's values.
  RecordBooks.RecordBook[14][2].Value = 5;
  RecordEditorActivate();
  Show(14);
  EXPECT_EQ(RecordEditorValueText(2), "17");
}

}  // namespace
}  // namespace gv

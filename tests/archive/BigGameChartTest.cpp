// The big-game chart: the category's records of "BIGGAME" ranked by the chart's exchange order,
// the count asked for, and the report's line layout.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "archive/BigGameChart.h"
#include "league/DataTree.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "stats/BigGames.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Each test gets headless services and a league folder, writes its own BIGGAME list and compares
// the lines the chart makes of it. The folder has to exist before Write opens the list in it.
class BigGameChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessServices();
    Folders.LeagueFolder = "C:\\League\\";
    ASSERT_TRUE(MakeFolder(Folders.LeagueFolder));
  }
  // The summary starts with a blank of its own and carries the value, so a value of 143 gives "
  // 21-143  1 Td"; the layout test counts on that blank.
  static BigGameRecord Entry(const std::string& holder, int value, const std::string& code, const std::string& date = "10-12-2026") {
    BigGameRecord r;
    r.Holder = holder;
    r.Value = static_cast<int16_t>(value);
    r.Team = "AAA";
    r.Opponent = "BBB";
    r.Summary = " 21-" + std::to_string(value) + "  1 Td";
    r.Category = code;
    r.GameDate = date;
    return r;
  }
  static void Write(const std::vector<BigGameRecord>& records) {
    RecordFile file(Folders.LeagueFolder + "BIGGAME", BigGameRecord::RecordLength);
    for (const BigGameRecord& r : records) file.Append(EncodeRecord(r).data());
    ASSERT_TRUE(file.Flush());
  }
  // Skips the title and the blank line, then cuts the ten columns of the holder's name that follow
  // the three-digit rank and its blank. Names longer than ten characters would come back cut.
  static std::vector<std::string> Holders(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::size_t k = 2; k < lines.size(); ++k) out.push_back(Trim(lines[k].substr(4, 10)));
    return out;
  }
};

// Game A and Game B share 150 yards, and the one written later comes first, so a stable sort would
// break this order. Passer belongs to PASS300 and stays out.
TEST_F(BigGameChartTest, EqualValuesRankByTheExchangeOrder) {
  Write({Entry("Game A", 150, "RUSH100"), Entry("Hundred", 100, "RUSH100"), Entry("Passer", 350, "PASS300"),
         Entry("Game B", 150, "RUSH100"), Entry("Top", 200, "RUSH100")});
  const auto lines = BigGameChartLines(2, "40");
  EXPECT_EQ(lines[0], "Rushing Yards(100+)  ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(Holders(lines), (std::vector<std::string>{"Top", "Game B", "Game A", "Hundred"}));
}

TEST_F(BigGameChartTest, DefenseListsTheFewestYardsFirstAndPaddedCodesMatch) {
  // The blanks after DEFENSE200 and SACK2 must not keep a record out of its chart. Choice 8 ranks
  // upwards, 120 before 190, as fewer yards are better.
  Write({Entry("Allowed190", 190, "DEFENSE200"), Entry("Allowed120", 120, "DEFENSE200  "),
         Entry("Allowed150", 150, "DEFENSE200"), Entry("Sacker", 3, "SACK2       ")});
  EXPECT_EQ(Holders(BigGameChartLines(8, "40")), (std::vector<std::string>{"Allowed120", "Allowed150", "Allowed190"}));
  EXPECT_EQ(Holders(BigGameChartLines(6, "40")), (std::vector<std::string>{"Sacker"}));
}

TEST_F(BigGameChartTest, TheCountIsTheQuantityAtMostTheRecords) {
  std::vector<BigGameRecord> records;
  for (int k = 0; k < 12; ++k) records.push_back(Entry("Player" + std::to_string(k), 10 + k, "TACKLE10"));
  Write(records);
  struct Case {
    const char* quantity;
    std::size_t lines;
  };
  // Twelve records exist and two heading lines come first: 40 is cut to 12 and gives 14 lines, 11
  // gives 13. The quantity counts by its leading number, so "3 more" gives 3 + 2 = 5, while "many"
  // and -4 leave the headings alone.
  for (const Case& c : {Case{"40", 14}, Case{"12", 14}, Case{"11", 13}, Case{"3 more", 5}, Case{"0", 2}, Case{"-4", 2},
                        Case{"many", 2}}) {
    SCOPED_TRACE(c.quantity);
    const auto lines = BigGameChartLines(4, c.quantity);
    EXPECT_EQ(lines.size(), c.lines);
    if (lines.size() > 2) {
      EXPECT_EQ(lines.back().substr(0, 4), RightJustify(std::to_string(lines.size() - 2), 3) + " ");
    }
  }
}

TEST_F(BigGameChartTest, LineLayoutAndShortDates) {
  Write({Entry("Runner", 143, "RUSH100", "10-12-2026"), Entry("Dateless", 120, "RUSH100", "1-2")});
  const auto lines = BigGameChartLines(2, "40");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "  1 Runner      143  AAA vs BBB  10-12-2026" + std::string(5, ' ') + "21-143  1 Td");
  // The date 1-2 is too short and is replaced by ten blanks, which keeps the description in its
  // column.
  EXPECT_EQ(lines[3], "  2 Dateless    120  AAA vs BBB  " + std::string(10 + 5, ' ') + "21-120  1 Td");
  EXPECT_EQ(lines[2].substr(44, 3), "   ");  // three blanks from position 45, then the description
  // The summary's own blank stands at index 47, so its first digit is at 48.
  EXPECT_EQ(lines[2].find(" 21-143"), 47u);
}

TEST_F(BigGameChartTest, AMissingFileGivesTheTitleOnlyAndTheReportShowsUnderBigGame) {
  EXPECT_EQ(BigGameChartLines(1, "40"), (std::vector<std::string>{"Passing Yards(300+)  ", ""}));
  BigGameChart.ViewQuantity = "40";
  EXPECT_TRUE(ViewBigGameReport(3));
  EXPECT_EQ(Report.ReportKind, "BIGGAME");
  EXPECT_EQ(BigGameChart.BigGameChoice, 3);
  // With no option on, the earlier choice stays.
  EXPECT_TRUE(ViewBigGameReport(0));
  const auto text = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(SplitFileLines(*text).front(), "Receiving Yards(100+)  ");
}

// A list of random bytes of whole records is named when its chart is asked for: no chart is
// made of it, the report file is not written and the list keeps its bytes.
TEST_F(BigGameChartTest, AListOfRandomBytesIsNamedAndNoChartIsWritten) {
  std::mt19937 dice(1934);
  // Twelve whole records, so the length is right and the refusal has to come from the contents.
  // The fixed seed makes each run use the same bytes.
  std::string damaged(12 * BigGameRecord::RecordLength, '\0');
  for (char& c : damaged) c = static_cast<char>(dice() & 0xFF);
  const std::string path = Folders.LeagueFolder + "BIGGAME";
  ASSERT_TRUE(WriteFileBytes(path, damaged));
  HeadlessMessages& messages = UseHeadlessServices();
  BigGameChart.ViewQuantity = "40";
  EXPECT_FALSE(ViewBigGameReport(2));
  std::string told;
  for (const auto& m : messages.log) told += m.text + "\n";
  EXPECT_NE(told.find(path + " is damaged"), std::string::npos) << "not named:\n" << told;
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + ReportFileName)) << "a chart was written";
  EXPECT_TRUE(ReadFileBytes(path).value_or("") == damaged) << "the list was written";
}

}  // namespace
}  // namespace gv

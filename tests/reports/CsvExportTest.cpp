/*
 * Checks how a grid of report cells becomes CSV text and how that text reaches the disk. The text
 * cases build a GridData from columns with GridOf, pass it to CsvText and compare the whole
 * result, CRLF line ends included. The save cases work on the global CsvExport state: the fixture
 * makes the league folder, fills the grid and activates the window, then a test sets a file name,
 * calls SaveCsvExport and looks at the result code, the file, the remembered path and the message
 * log. Answers to questions come from a queue, so they must be pushed before the save that asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "platform/Grid.h"
#include "platform/Paths.h"
#include "reports/CsvExport.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

struct Column {
  std::string heading;
  int width;  // -1: never given a width
  std::vector<std::string> cells;
};

// The first column sets the row count, so the other columns need at least as many cells or the
// copy below reads past their end. No columns at all gives one row and no columns.
GridData GridOf(const std::vector<Column>& columns) {
  const int rows = 1 + static_cast<int>(columns.empty() ? 0 : columns[0].cells.size());
  GridData grid(rows, static_cast<int>(columns.size()));
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    grid.SetText(0, c, columns[c].heading);
    // Skipping -1 leaves the grid's own default width in place; 0 and -2 are really set.
    if (columns[c].width != -1) grid.SetColWidth(c, columns[c].width);
    // Row 0 holds the headings, so cells[0] lands in row 1.
    for (int r = 1; r < rows; ++r) grid.SetText(r, c, columns[c].cells[r - 1]);
  }
  return grid;
}

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct TextCase {
  const char* name;
  std::vector<Column> columns;
  std::string expected;
};

class CsvTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(CsvTextCases, WritesTheGridAsLines) {
  // CsvText writes into the grid it reads, so it is given a local one that can be modified.
  GridData grid = GridOf(GetParam().columns);
  EXPECT_EQ(CsvText(grid), GetParam().expected);
}

// Two results that are easy to misread: in the formula case "-1,234" reads as a number and gets no
// apostrophe, while "- 3" does not and gets one; and that comma, in the ninth data row, adds
// nothing to heading F. In the value case "1,234.6" becomes 1235, while XSAL keeps "3,000" and is
// widened by its comma.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvTextCases,
    ::testing::Values(
        // Hidden columns give neither value nor separator; a hidden last column leaves the
        // line ending in a comma; the "Last, First" cell widens its heading; the salary
        // loses its separators, so it does not widen its own heading.
        TextCase{"HiddenColumnsAndSalary",
                 {{"Name", 1500, {"Doe, John"}}, {"Tm", 0, {"AVL"}}, {"Salary", 1000, {"1,234,567"}},
                  {"Pos", 0, {"QB"}}},
                 "Name,,Salary,\r\nDoe, John,1234567,\r\n"},
        TextCase{"ColumnsNeverGivenAWidthAreWritten", {{"A", -1, {"1"}}, {"B", -1, {"2"}}}, "A,B\r\n1,2\r\n"},
        // The width limit: 1 shows, 0 hides, -1 is the default and shows, -2 hides.
        TextCase{"WidthLimit",
                 {{"W1", 1, {"a"}}, {"W0", 0, {"b"}}, {"Wm1", -1, {"c"}}, {"Wm2", -2, {"d"}}, {"End", 10, {"e"}}},
                 "W1,Wm1,End\r\na,c,e\r\n"},
        TextCase{"FormulaLookingCellsAreKeptAsText",
                 {{"F", 100, {"=SUM(A1)", "-12", "+A", "@x", "-x", "=", "+5", "1.5E3", "-1,234", "- 3"}}},
                 "F\r\n'=SUM(A1)\r\n-12\r\n'+A\r\n'@x\r\n'-x\r\n=\r\n+5\r\n1.5E3\r\n-1,234\r\n'- 3\r\n"},
        TextCase{"CellsAreTrimmedAndUnquoted", {{" Team ", 100, {"  Smith \"Jr\"  "}}}, "Team\r\nSmith \"Jr\"\r\n"},
        // A comma in the third data cell widens the third heading; one in the sixth does not.
        TextCase{"OnlyTheFirstFiveHeadingsWiden",
                 {{"A", 100, {"a"}}, {"B", 100, {"b"}}, {"C", 100, {"x, y"}}, {"D", 100, {"d"}}, {"E", 100, {"e"}},
                  {"F", 100, {"p, q"}}},
                 "A,B,C,,D,E,F\r\na,b,x, y,d,e,p, q\r\n"},
        TextCase{"AHiddenColumnDoesNotWiden", {{"A", 0, {"x, y"}}, {"B", 100, {"b"}}}, "B\r\nb\r\n"},
        TextCase{"TheLastHeadingWidensToo", {{"A", 100, {"a"}}, {"B", 100, {"x, y"}}}, "A,B,\r\na,x, y\r\n"},
        // Value and salary headings in any case; text under them is left alone; decimals round.
        TextCase{"ValueAndSalaryNumbersLoseSeparators",
                 {{" value ", 100, {"12,345", "n/a"}}, {"sal", 100, {"1,234.6", "-2,000"}},
                  {"XSAL", 100, {"3,000", "4,000"}}},
                 "value,sal,XSAL,\r\n12345,1235,3,000\r\nn/a,-2000,4,000\r\n"},
        // The schedule's table has no heading row: its first line is the first game.
        TextCase{"ScheduleHasNoHeadingLine",
                 {{"1", 1000, {"2"}}, {"Avalon", 1000, {"Bay City"}}, {"Cyrene", 1000, {"Dunmore"}}},
                 "1,Avalon,Cyrene\r\n2,Bay City,Dunmore\r\n"},
        TextCase{"OneRowNeedsNoWidening", {{"Only", 100, {}}}, "Only\r\n"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The salary is rewritten in the grid itself, so whoever reads the grid after an export sees
// 1234567 and not 1,234,567.
TEST(CsvText, TheGridKeepsTheRewrittenSalary) {
  GridData grid = GridOf({{"Salary", 100, {"1,234,567"}}, {"Name", 100, {"1,5"}}});
  CsvText(grid);
  EXPECT_EQ(grid.Text(1, 0), "1234567");
  EXPECT_EQ(grid.Text(1, 1), "1,5");  // only value and salary columns are rewritten
}

// Three columns without any row, not even a heading row, must give an empty string and not a bare
// line end.
TEST(CsvText, AnEmptyGridWritesNothing) {
  GridData grid(0, 3);
  EXPECT_EQ(CsvText(grid), "");
}

struct NumberCase {
  const char* text;
  bool number;
};

// Outer blanks are ignored and a point may stand at either end, but a separator may not come first
// and an exponent needs digits: "1e5" is a number, "1e" is not.
TEST(CsvCellIsNumber, ReadsSignsSeparatorsDecimalsAndExponents) {
  const NumberCase cases[] = {
      {"-12", true},   {"+5", true},     {" 1,234,567 ", true}, {"1.", true},    {".5", true},
      {"1e5", true},   {"1E-5", true},   {"", false},           {"-", false},    {"=1", false},
      {"1e", false},   {",5", false},    {"12a", false},        {"1.2.3", false}, {"--1", false},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(CsvCellIsNumber(c.text), c.number) << c.text;
}

// ---- Save ----

constexpr const char* kLeague = "C:\\tolvenmark-data\\football\\Seasons\\Demo";

// ReportFilePath is compared with an empty string in the tests where a save is refused or fails,
// so it must be empty when each of them starts.
class CsvSave : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = "C:";
    // The path grows by one folder per pass, from C:\tolvenmark-data down to Demo\Sub, so each
    // parent exists before its child is made.
    for (const char* part : {"tolvenmark-data", "football", "Seasons", "Demo", "Sub"}) {
      folder += std::string("\\") + part;
      ASSERT_TRUE(MakeFolder(folder)) << folder;
    }
    Folders.ProgramFolder = "C:\\.gridvane";
    // The league folder ends in a backslash here, but the window's folder paths are expected
    // without it.
    Folders.LeagueFolder = std::string(kLeague) + "\\";
    CsvExport.Grid = GridOf({{"Name", 100, {"Doe, John"}}, {"Salary", 100, {"1,000"}}});
    ActivateCsvExport();
    // Cleared last, so the tests count only the messages of their own calls.
    test::Messages().log.clear();
  }
  std::string Path(const std::string& name) { return std::string(kLeague) + "\\" + name; }
};

TEST_F(CsvSave, ActivationShowsTheLeagueFolderAndItsCsvFiles) {
  WriteFileBytes(Path("games.csv"), "x");
  WriteFileBytes(Path("notes.txt"), "x");
  // A wrong extension is planted so that the next activation has something to put right.
  CsvExport.SaveDialogExtension = ".txt";
  ActivateCsvExport();
  EXPECT_EQ(CsvExport.SaveDialogExtension, ".csv");
  EXPECT_EQ(CsvExport.ChosenDrive, "C:");
  EXPECT_EQ(CsvExport.FolderListPath, kLeague);
  EXPECT_EQ(CsvFileList(), std::vector<std::string>{"games.csv"});
  ClickCsvFile("games.csv");
  EXPECT_EQ(CsvExport.FileNameText, "games");
  ChangeCsvFolder(std::string(kLeague) + "\\Sub");
  EXPECT_TRUE(CsvFileList().empty());
  ChangeCsvDrive("c: [Local]");
  EXPECT_EQ(CsvExport.FolderListPath, "C:\\");
}

// The blanks around the name are dropped and ".csv" is added. The heading Salary gets no extra
// comma, because 1,000 has become 1000 before widening is decided.
TEST_F(CsvSave, WritesTheFileAndRemembersWhere) {
  CsvExport.FileNameText = "  players ";
  ASSERT_EQ(SaveCsvExport(), CsvSaveResult::Saved);
  EXPECT_EQ(ReadFileBytes(Path("players.csv")), std::optional<std::string>("Name,,Salary\r\nDoe, John,1000\r\n"));
  EXPECT_EQ(CsvExport.SaveDialogFolder, kLeague);
  EXPECT_EQ(Report.ReportFilePath, Path("players.csv"));
  EXPECT_TRUE(test::Messages().log.empty());
}

// The refusal must come before any writing: no file called just ".csv" appears and the remembered
// path stays empty.
TEST_F(CsvSave, ABlankNameIsRefused) {
  CsvExport.FileNameText = "   ";
  EXPECT_EQ(SaveCsvExport(), CsvSaveResult::NoFileName);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Please select a valid file name!");
  EXPECT_EQ(test::Messages().log[0].title, "Please select a valid file name!");
  EXPECT_FALSE(FileExists(Path(".csv")));
  EXPECT_EQ(Report.ReportFilePath, "");
}

TEST_F(CsvSave, ANonEmptyFileIsReplacedOnlyWhenTheUserSaysYes) {
  WriteFileBytes(Path("players.csv"), "old");
  CsvExport.FileNameText = "players";
  test::Messages().answers.push_back(MsgAnswer::No);
  EXPECT_EQ(SaveCsvExport(), CsvSaveResult::NotReplaced);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  const std::string question = Path("players.csv") + " Already Exists. Overwrite?";
  EXPECT_EQ(test::Messages().log[0].text, question);
  EXPECT_EQ(test::Messages().log[0].title, question);
  EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ReadFileBytes(Path("players.csv")), std::optional<std::string>("old"));
  EXPECT_EQ(Report.ReportFilePath, "");

  // The refused save left "old" in place, so the second save asks again and needs its own answer.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(SaveCsvExport(), CsvSaveResult::Saved);
  EXPECT_EQ(ReadFileBytes(Path("players.csv")), std::optional<std::string>("Name,,Salary\r\nDoe, John,1000\r\n"));
}

TEST_F(CsvSave, AnEmptyFileIsReplacedUnasked) {
  WriteFileBytes(Path("players.csv"), "");
  CsvExport.FileNameText = "players";
  EXPECT_EQ(SaveCsvExport(), CsvSaveResult::Saved);
  EXPECT_TRUE(test::Messages().log.empty());
  // "Name,,Salary" and its line end are 14 bytes, "Doe, John,1000" and its line end 16, together
  // 30.
  EXPECT_EQ(FileLength(Path("players.csv")), 30);
}

// The folder "C:\" already ends in a backslash and the save adds another before the name. The host
// file is named relative to the root of the drive.
TEST_F(CsvSave, ADrivesRootGivesADoubledBackslashThatIsAccepted) {
  ChangeCsvFolder("C:\\");
  CsvExport.FileNameText = "top";
  EXPECT_EQ(SaveCsvExport(), CsvSaveResult::Saved);
  EXPECT_EQ(Report.ReportFilePath, "C:\\\\top.csv");
  EXPECT_EQ(test::ReadHostFile("top.csv"), "Name,,Salary\r\nDoe, John,1000\r\n");
}

TEST_F(CsvSave, AFolderWhereTheFileShouldBeIsNotReportedAsSaved) {
  MakeFolder(Path("clash.csv"));
  CsvExport.FileNameText = "clash";
  // Queued in case the save asks about replacing the folder; for the same reason the last message
  // is checked below and not the first.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(SaveCsvExport(), CsvSaveResult::WriteFailed);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "Unable to write " + Path("clash.csv") + " (is a folder)");
  EXPECT_TRUE(FolderExists(Path("clash.csv")));
  EXPECT_EQ(Report.ReportFilePath, "");
}

}  // namespace
}  // namespace gv

// The box-score search: which box files are scanned, which game lines pass the minimums and
// the group counts, whose roster slot still belongs to the team, the words of the count, the
// sorts, the text report and the box score of a row.
#include <gtest/gtest.h>

#include "archive/ArchiveBoxFiles.h"
#include "archive/BoxSearch.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Starts each test with the fixture league loaded and the search window activated. messages_
// points at the log of the headless services, where the questions and notices of the search arrive
// and from whose queue the answers are taken.
class BoxSearchTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    ActivateBoxSearch();
  }
  // A line that shows one game played and nothing else; tests add the statistics they search for.
  static PlayerSeasonStats Line() {
    PlayerSeasonStats s;
    s.Games = 1;
    return s;
  }
  // Answers every question of the search with Yes.
  void AnswerYes(int n = 2) {
    // Two is enough for a search without filters, which asks whether to go on and then whether to
    // view the chosen group.
    for (int k = 0; k < n; ++k) messages_->answers.push_back(MsgAnswer::Yes);
  }
  static std::vector<std::string> Column(int c) {
    std::vector<std::string> out;
    // Row 0 holds the headings, so a grid without results has one row and gives an empty list.
    for (int r = 1; r < BoxSearch.Grid.Rows(); ++r) out.push_back(BoxSearch.Grid.Text(r, c));
    return out;
  }
  HeadlessMessages* messages_ = nullptr;
};

TEST_F(BoxSearchTest, AMinimumEqualToTheValuePassesAndZeroIsNoMinimum) {
  test::BoxImage box(1, 2, 3);
  PlayerSeasonStats a = Line();
  a.RushAttempts = 20;
  a.RushYards = 100;
  box.Line(1, 1, a);
  PlayerSeasonStats b = Line();
  b.RushAttempts = 12;
  b.RushYards = 99;
  box.Line(2, 2, b);
  ASSERT_TRUE(box.Write("BOX1.BOX"));
  // The line with 100 yards meets the minimum of 100 and the one with 99 does not. The entries 0
  // and -3 must count as no minimum at all.
  BoxSearch.Boxes[2] = "100";
  BoxSearch.Boxes[7] = "0";
  BoxSearch.Boxes[4] = "-3";
  SearchBoxScores();
  ASSERT_EQ(BoxSearch.Grid.Rows(), 2);
  EXPECT_EQ(BoxSearch.Grid.Text(1, 0), "BOX1.BOX");
  EXPECT_EQ(BoxSearch.Grid.Text(1, 1), "3");
  EXPECT_EQ(BoxSearch.Grid.Text(1, 2), BoxSearch.RosterNames[0]);  // team 1, roster slot 1
  EXPECT_EQ(BoxSearch.Grid.Text(1, 3), League.TeamCityNames[1]);
  EXPECT_EQ(BoxSearch.Grid.Text(1, 4), League.TeamCityNames[2]);
  EXPECT_EQ(BoxSearch.Grid.Text(1, 5), "20");
  EXPECT_EQ(BoxSearch.Grid.Text(1, 7), "5.0");
  EXPECT_EQ(BoxSearch.StatusLabel, "1 Record Found.");
  ASSERT_FALSE(messages_->log.empty());
  EXPECT_EQ(messages_->log.back().text, "Search Complete. 1 Records Found.");
  EXPECT_EQ(messages_->log.back().title, "Search Complete");
}

TEST_F(BoxSearchTest, ShortFilesAndFilesNotNamedBoxAreNotScanned) {
  PlayerSeasonStats a = Line();
  a.RushAttempts = 5;
  struct Case {
    const char* name;
    std::size_t bytes;
    bool scanned;
  };
  // The limit is 200000 bytes: one byte less and the file is passed over. The name has to begin
  // with BOX in capitals, so XBOX3.BOX and box4.box are left out although they are long enough.
  for (const Case& c : {Case{"BOX1.BOX", 199999, false}, Case{"BOX2.BOX", 200000, true}, Case{"XBOX3.BOX", 250000, false},
                        Case{"box4.box", 250000, false}}) {
    test::BoxImage box(1, 2, 1, c.bytes);
    box.Line(1, 1, a);
    ASSERT_TRUE(box.Write(c.name));
  }
  BoxSearch.Boxes[1] = "1";
  SearchBoxScores();
  EXPECT_EQ(Column(0), (std::vector<std::string>{"BOX2.BOX"}));
}

TEST_F(BoxSearchTest, GroupCountsGateTheMinimums) {
  test::BoxImage box(1, 2, 1);
  PlayerSeasonStats catches = Line();
  catches.Receptions = 3;  // no targets: not a receiving line
  box.Line(1, 1, catches);
  PlayerSeasonStats kicker = Line();
  kicker.ExtraPointsMade = 3;
  kicker.ExtraPointsAttempted = 3;  // kicking boxes have no count of their own
  box.Line(1, 2, kicker);
  ASSERT_TRUE(box.Write("BOX1.BOX"));
  BoxSearch.ViewIndex = 1;  // "Receiving"
  // The minimum of 3 receptions is met, but a line without targets is not in the receiving group,
  // so just the heading row remains.
  BoxSearch.Boxes[8] = "3";
  SearchBoxScores();
  EXPECT_EQ(BoxSearch.Grid.Rows(), 1);
  // Empties the entries so that the receiving minimum does not carry over into the kicking search.
  ClearBoxSearchBoxes();
  BoxSearch.ViewIndex = 6;  // "Kicking"
  BoxSearch.Boxes[47] = "3";
  SearchBoxScores();
  ASSERT_EQ(BoxSearch.Grid.Rows(), 2);
  EXPECT_EQ(BoxSearch.Grid.Text(1, 2), BoxSearch.RosterNames[1]);  // team 1, roster slot 2
  // Three extra points at one point each.
  EXPECT_EQ(BoxSearch.Grid.Text(1, 10), "3");  // points
}

TEST_F(BoxSearchTest, APlayerWhoseSlotNoLongerBelongsToTheTeamIsNotListed) {
  test::BoxImage box(1, 2, 1);
  PlayerSeasonStats a = Line();
  a.Tackles = 4;
  box.Line(1, 3, a);
  box.Line(1, 4, a);
  ASSERT_TRUE(box.Write("BOX1.BOX"));
  // The player of slot 3 has left team 1; the slot is empty now.
  test::LoadTeamInto(1, 1);
  // The box file still has lines for slots 3 and 4; emptying the name and saving the team removes
  // the link for slot 3. The window is activated again to read the changed roster, and RosterNames
  // counts from 0, so index 3 is slot 4.
  League.SlotPlayerIds[1][3].FullName = "";
  test::SaveTeamFrom(1, 1);
  ActivateBoxSearch();
  BoxSearch.ViewIndex = 8;  // "Tackles": never asks
  BoxSearch.Boxes[49] = "1";
  SearchBoxScores();
  EXPECT_EQ(Column(2), (std::vector<std::string>{BoxSearch.RosterNames[3]}));
}

TEST_F(BoxSearchTest, NoFiltersAsksTwiceAndNoEndsTheSearch) {
  test::BoxImage box(1, 2, 1);
  box.Line(1, 1, Line());
  box.Line(2, 5, Line());
  ASSERT_TRUE(box.Write("BOX1.BOX"));
  // The first question answered with No ends the search at once, leaving just the heading row.
  messages_->answers.push_back(MsgAnswer::No);
  SearchBoxScores();
  EXPECT_EQ(messages_->log.back().text, "Search Without Any Filters?");
  EXPECT_EQ(messages_->log.back().title, "Possible Lengthy Search");
  EXPECT_EQ(BoxSearch.Grid.Rows(), 1);
  AnswerYes();
  SearchBoxScores();
  ASSERT_GE(messages_->log.size(), 3u);
  // The last message is the result, so the one before it is the second question.
  EXPECT_EQ(messages_->log[messages_->log.size() - 2].text, "View RUSHING For This Search?");
  EXPECT_EQ(BoxSearch.Grid.Rows(), 3);
  EXPECT_EQ(messages_->log.back().text, "Search Complete. 2 Records Found.");
}

TEST_F(BoxSearchTest, NoBoxFilesIsTold) {
  SearchBoxScores();
  const std::string text = std::string("No Box Scores Are Available In ") + test::FixtureLeagueFolder + "!";
  ASSERT_EQ(messages_->log.size(), 1u);
  EXPECT_EQ(messages_->log[0].text, text);
  EXPECT_EQ(messages_->log[0].title, text);
}

TEST_F(BoxSearchTest, SortsViewPrintAndTheBoxScoreOfARow) {
  for (int k = 1; k <= 3; ++k) {
    // Weeks fall as attempts rise: game 1 is week 3 with 5 attempts, game 3 is week 1 with 15.
    // Both sorts below thus put game 3 on top.
    test::BoxImage box(1, 2, 4 - k);
    PlayerSeasonStats a = Line();
    a.RushAttempts = static_cast<int16_t>(5 * k);
    box.Line(1, 1, a);
    box.Text(1, "Box score of game " + std::to_string(k));
    box.Text(2, "GAME NOTES");
    ASSERT_TRUE(box.Write("BOX" + std::to_string(k) + ".BOX"));
  }
  BoxSearch.Boxes[1] = "1";
  SearchBoxScores();
  BoxSearchHeaderClick(1);  // "Wk" ascending
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2", "3"}));
  BoxSearchHeaderClick(5);  // a statistic descending
  EXPECT_EQ(Column(5), (std::vector<std::string>{"15", "10", "5"}));

  BoxSearchViewPrint();
  EXPECT_EQ(Report.ReportKind, "DATABASE");
  auto text = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  ASSERT_TRUE(text.has_value());
  auto lines = SplitFileLines(*text);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 3), " Wk");
  EXPECT_EQ(lines[1].substr(0, 4), "  1 ");
  // The widths before the statistic add up to 3 + 1 + 18 + 1 + 32 = 55, and the number is
  // right-justified in six columns.
  EXPECT_EQ(lines[1].substr(3 + 1 + 18 + 1 + 32, 6), "    15");

  // Row 1 follows the current sort, so it opens game 3 and not the first file written.
  BoxSearchDoubleClick(1);
  EXPECT_EQ(Report.ReportKind, "BOXSCORE");
  EXPECT_EQ(BoxSearch.ReturningFromReport, 1);
  text = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  lines = SplitFileLines(*text);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Trim(lines[0]), "Box score of game 3");
  // The file's GAME NOTES line must be left out of the report.
  for (const std::string& line : lines) EXPECT_NE(Left(UCase(line), 4), "GAME");
  // The activation after the report keeps the tables.
  ActivateBoxSearch();
  EXPECT_EQ(BoxSearch.ReturningFromReport, 0);
}

TEST_F(BoxSearchTest, ViewPrintWithoutRowsBeepsAndWritesNothing) {
  BoxSearchViewPrint();
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + ReportFileName));
}

}  // namespace
}  // namespace gv

// The tabbed box view's play-by-play with its search boxes, and the game film list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/SessionFlags.h"
#include "platform/RecordCodec.h"
#include "reports/BoxViewFixture.h"

namespace gv {
namespace {

using test::BoxViewTest;
using test::Cols;

// Tests two lists of the tabbed box view: the play-by-play, whose lines become rows of twelve
// cells or single-cell bars, and the film list, which is read from a file of encoded play records.
// Play lines are built at fixed columns, because both the cells and the search boxes pick their
// text by column. The film tests write their own film under the name the report window holds, then
// draw and inspect the same shared cell list. Search texts, session flags and the game-over flag
// are shared state too, and have to be in place before a draw or a search test.
constexpr double W = 14000;

// A play-log line: down, to go, spot, clock, team, play, formation, call, defense, coverage, call.
std::string Play(const std::string& down, const std::string& toGo, const std::string& team = "AVL",
                 const std::string& play = "Q. Abernathy 6 yd run", const std::string& coverage = "MZ") {
  // The numbers are 1-based starting columns. The play text has 22 columns, 21 to 42, before the
  // formation begins at 43.
  return Cols({{1, down}, {3, toGo}, {6, "own 25"}, {12, "14:22"}, {18, team}, {21, play}, {43, "2W2"},
               {47, "HB Dive"}, {68, "4-3"}, {72, coverage}, {75, "Run Blitz"}, {95, " 7-0"}});
}

// ---- Play-by-play ----

TEST_F(BoxViewTest, EachPlayRowHasTwelveCellsThatOpenItsPlayAndEachQuarterABar) {
  ReportWindow.TextLineFilmRecords[3] = 12;
  ReportWindow.TextLineFilmRecords[4] = 13;
  Draw("Play-By-Play", {"Box", "1st Quarter", Play("1", "10", "BRX"),
                        Cols({{3, "KO"}, {6, "AVL35"}, {12, "15:00"}, {18, "AVL"}, {21, "Kickoff 65 yards"}}),
                        "  ", "2nd Quarter", "Starting Lineups", Play("1", "10")});
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
  // Two bars and two rows of twelve. The blank line adds no cell, and the play after "Starting
  // Lineups" is not drawn.
  ASSERT_EQ(BoxView.BoxLabelCount, 1 + 12 + 12 + 1);
  EXPECT_EQ(Cell(1).Caption, " 1st Quarter");
  EXPECT_EQ(Cell(1).BackColor, BoxBlack);
  EXPECT_DOUBLE_EQ(Cell(1).Top, BoxView.BoxContentTop + 100);
  const std::vector<std::string> row = Row(Cell(2).Top);
  // The spot keeps both digits of its yard line: the play log writes it in six characters.
  const std::vector<std::string> expected = {"1 ",       "10 ",   "own 25 ",        "14:22 ",
                                             " BRX  ",   "Q. Abernathy 6 yd run ", " 2W2", " HB Dive        ",
                                             "4-3 ",     "MZ ",   " Run Blitz           ", "7-0"};
  EXPECT_EQ(row, expected);
  for (int k = 2; k <= 13; ++k) EXPECT_EQ(Cell(k).FilmRecord, 12) << k;
  EXPECT_EQ(Cell(6).BackColor, test::BrixtonBack);
  EXPECT_DOUBLE_EQ(Cell(2).Left, 0.05 * W);
  // A kickoff shows no spot; the section ends at "Starting Lineups".
  EXPECT_EQ(Cell(16).Caption, "");
  // The kickoff row fills cells 14 to 25, so this is its last cell; its third, 16, is the spot.
  EXPECT_EQ(Cell(14 + 11).FilmRecord, 13);
  EXPECT_EQ(Cell(26).Caption, " 2nd Quarter");
}

// One search text in one box, the line it is tried on, and whether the line should be kept. `box`
// is the index into BoxSearchText.
struct SearchCase {
  int box;
  std::string text;
  std::string line;
  bool passes;
};

// Cases with a lone word at a chosen column pin the edges of each box's range, and matching
// ignores case. A blank text filters nothing, while a yardage text that is not a number, zero or
// negative rejects the line, even when the play itself has 0 to go.
TEST_F(BoxViewTest, EachSearchBoxTestsItsOwnColumns) {
  const std::vector<SearchCase> cases = {
      {0, "avl", Play("1", "10"), true},
      {0, "BRX", Play("1", "10"), false},
      // Play result or players: a text starting at columns 22 to 44.
      {1, "abernathy", Play("1", "10"), true},
      {7, "yd run", Play("1", "10"), true},
      {1, "sack", Cols({{44, "SACK"}}), true},
      {1, "sack", Cols({{45, "SACK"}}), false},
      {8, "q.", Cols({{21, "Q."}}), false},
      {8, "q.", Cols({{22, "Q."}}), true},
      {2, "2w2", Play("1", "10"), true},
      {3, "hb dive", Play("1", "10"), true},
      {9, "pass", Play("1", "10"), false},
      {4, "4-3", Play("1", "10"), true},
      // Coverage: "Z" starting in columns 72 to 75.
      {5, "z", Cols({{71, "Z"}}), false},
      {5, "z", Cols({{72, "Z"}}), true},
      {5, "z", Cols({{75, "Z"}}), true},
      {5, "z", Cols({{76, "Z"}}), false},
      {6, "blitz", Play("1", "10"), true},
      {11, "run", Cols({{95, "RUN"}}), true},
      {12, "run", Cols({{96, "RUN"}}), false},
      {13, "3", Cols({{1, "3"}}), true},
      {13, "3", Cols({{2, "3"}}), true},
      {13, "3", Cols({{3, "3"}}), false},
      // To go: the first box is at most the yards to go, the second at least.
      {14, "3", Play("1", " 2"), false},
      {14, "3", Play("1", " 3"), true},
      {14, "3", Play("1", "10"), true},
      {15, "5", Play("1", " 5"), true},
      {15, "5", Play("1", " 6"), false},
      {14, "x", Play("1", "10"), false},
      {14, "0", Play("1", " 0"), false},
      {15, "-2", Play("1", " 0"), false},
      {3, "   ", Play("1", "10"), true},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " '" + c.text + "' in '" + c.line + "'");
    // The boxes keep their text between cases, so all are emptied first; otherwise an earlier text
    // could reject the line instead of the one under test.
    for (int b = 0; b < BoxSearchBoxCount; ++b) BoxView.BoxSearchText[b].clear();
    BoxView.BoxSearchText[c.box] = c.text;
    EXPECT_EQ(PlayLinePassesSearch(c.line), c.passes);
  }
}

TEST_F(BoxViewTest, BoxesUnderOneCaptionAreSeparateTestsThatMustAllHold) {
  BoxView.BoxSearchText[1] = "abernathy";
  BoxView.BoxSearchText[7] = "RUN";
  EXPECT_TRUE(PlayLinePassesSearch(Play("1", "10")));
  EXPECT_FALSE(PlayLinePassesSearch(Play("1", "10", "AVL", "Q. Abernathy pass incomplete")));
  BoxView.BoxSearchText[14] = "3";
  BoxView.BoxSearchText[15] = "5";
  // The two player texts are still set and still match this line, so only the range of 3 to 5
  // yards can reject it: 6 is too many, and 4 passes below.
  EXPECT_FALSE(PlayLinePassesSearch(Play("1", " 6")));
  EXPECT_TRUE(PlayLinePassesSearch(Play("1", " 4")));
}

TEST_F(BoxViewTest, SearchShowsThePanelAndFiltersPlayLinesButNeverTheQuarterBars) {
  // A text that is no number rejects every play, leaving just the two quarter bars to count.
  BoxView.BoxSearchText[14] = "x";
  Draw("Search", {"Box", "1st Quarter", Play("1", "10"), Play("2", " 4"), "2nd Quarter", Play("1", "10")});
  EXPECT_TRUE(BoxView.SearchPanel.Visible);
  EXPECT_DOUBLE_EQ(BoxView.SearchPanel.Width, 11265);
  EXPECT_DOUBLE_EQ(BoxView.SearchPanel.Height, 2490);
  EXPECT_DOUBLE_EQ(BoxView.SearchPanel.Left, (W - 11265) / 2);
  EXPECT_DOUBLE_EQ(BoxView.SearchPanel.Top, 100 + 1.5 * 300);
  ASSERT_EQ(BoxView.BoxLabelCount, 2);
  EXPECT_EQ(Cell(1).Caption, " 1st Quarter");
  EXPECT_EQ(Cell(2).Caption, " 2nd Quarter");
  // The list moves down to make room for the panel: 550 + 2490 + 300 + 100 = 3440.
  EXPECT_DOUBLE_EQ(Cell(1).Top, BoxView.SearchPanel.Top + 2490 + 300 + 100);

  BoxView.BoxSearchText[14] = "3";
  BoxView.BoxSearchText[15] = "5";
  // The button filters the text already drawn, without a new Draw call. Of the three plays only
  // the one with 4 to go lies between 3 and 5, which gives two bars and one row.
  BoxSearchCommandClick();
  EXPECT_EQ(BoxView.BoxLabelCount, 2 + 12);
  // Clearing empties the boxes and redraws at once, so all three plays return.
  BoxClearCommandClick();
  EXPECT_EQ(BoxView.BoxSearchText[14], "");
  EXPECT_EQ(BoxView.BoxLabelCount, 2 + 3 * 12);
  // "Play-By-Play" ignores the boxes.
  BoxView.BoxSearchText[0] = "none";
  Draw("Play-By-Play", {"Box", "1st Quarter", Play("1", "10")});
  EXPECT_EQ(BoxView.BoxLabelCount, 13);
  EXPECT_FALSE(BoxView.SearchPanel.Visible);
}

TEST_F(BoxViewTest, DuringAGameABarWithoutATeamEndsThePlayByPlay) {
  Session.GameSessionActive = "Y";
  // "Timeout" has a team in the team columns, in lower case, and so is an ordinary bar during a
  // game. "Two-minute warning" has none, so it and everything after it are dropped until the
  // session ends.
  const std::vector<std::string> lines = {"Box", "1st Quarter", Play("1", "10"), Cols({{4, "Timeout"}, {18, "avl"}}),
                                          Play("1", "10"), Cols({{1, "Two-minute warning"}}), Play("1", "10")};
  Draw("Play-By-Play", lines);
  EXPECT_EQ(BoxView.BoxLabelCount, 1 + 12 + 1 + 12);
  Session.GameSessionActive = "N";
  Draw("Play-By-Play", lines);
  EXPECT_EQ(BoxView.BoxLabelCount, 1 + 12 + 1 + 12 + 1 + 12);
}

TEST_F(BoxViewTest, DuringAGameThePlayByPlayStopsAtTheFirstBarPastFiveThousandCells) {
  Session.GameSessionActive = "Y";
  std::vector<std::string> lines = {"Box", "1st Quarter"};
  // 417 plays fill 5005 cells; the bar after them is the first check past 5000.
  for (int n = 1; n <= 417; ++n) lines.push_back(Play("1", "10"));
  lines.push_back("2nd Quarter");
  lines.push_back(Play("1", "10"));
  Draw("Play-By-Play", lines);
  EXPECT_EQ(BoxView.BoxLabelCount, 1 + 417 * 12);
  // The limit is tested at bars only, not at plays. With 4993 cells in use the bar still passes,
  // and the play after it takes the count to 5006.
  lines.erase(lines.begin() + 2);  // 416 plays: 4993 cells, the bar and the last play follow
  Draw("Play-By-Play", lines);
  EXPECT_EQ(BoxView.BoxLabelCount, 1 + 416 * 12 + 1 + 12);
}

// ---- The film list ----

class BoxFilmListTest : public BoxViewTest {
 protected:
  // The name set here matches the file that WriteFilm creates, so a test has to write only the
  // records.
  void SetUp() override {
    BoxViewTest::SetUp();
    ReportWindow.BoxFilmFileName = "AVL at BRX.flm";
  }

  static FilmPlayRecord Record(int quarter, int seconds, int down, int toGo, int side,
                               const std::vector<std::string>& lines, int visiting = 7, int home = 10) {
    // Scores and Lines count from 1, with the visitors' score at 1 and the home score at 2. At
    // most 20 lines are copied, but LineCount takes the full size, so callers should pass no more
    // than 20.
    FilmPlayRecord r;
    r.Quarter = static_cast<uint8_t>(quarter);
    r.QuarterSecondsLeft = static_cast<int16_t>(seconds);
    r.Down = static_cast<uint8_t>(down);
    r.YardsToGo = static_cast<uint8_t>(toGo);
    r.OffenseSide = static_cast<uint8_t>(side);
    r.Scores[1] = static_cast<uint8_t>(visiting);
    r.Scores[2] = static_cast<uint8_t>(home);
    r.LineCount = static_cast<uint8_t>(lines.size());
    for (std::size_t n = 0; n < lines.size() && n < 20; ++n) r.Lines[static_cast<long>(n + 1)] = lines[n];
    return r;
  }

  // A film is simply its encoded records one after another, with no header or separator. An empty
  // list would therefore write an empty file.
  static void WriteFilm(const std::vector<FilmPlayRecord>& records) {
    std::string bytes;
    for (const FilmPlayRecord& r : records) {
      const std::vector<uint8_t> b = EncodeRecord(r);
      bytes.append(b.begin(), b.end());
    }
    test::WriteHostFile("League/AVL at BRX.flm", bytes);
  }
};

TEST_F(BoxFilmListTest, PlaysWithADownStandInOneColumnPerQuarterWithClockScoreAndDown) {
  // The kickoff has down 0 and is left out of the list. No play belongs to the third quarter, and
  // quarter 5 stands for overtime.
  WriteFilm({Record(1, 900, 0, 0, 1, {"Kickoff"}),
             Record(1, 725, 2, 10, 1, {"Abernathy up the middle", "for 4 yards"}),
             Record(2, 600, 4, 0, 2, {"Ogletree sneaks"}),
             Record(4, 30, 3, 7, 2, {"Pass complete"}),
             Record(5, 500, 1, 10, 1, {"Overtime run"})});
  Draw("Film", {"Box", PadField("", 5)});
  EXPECT_FALSE(BoxView.Headline.Visible);
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
  EXPECT_TRUE(BoxView.FilmSearchFrame.Visible);
  EXPECT_EQ(Find("Kickoff"), nullptr);
  EXPECT_EQ(Find(" Kickoff"), nullptr);
  // The first listed play: its head row and two narration lines in the visitors' road colours.
  EXPECT_EQ(Cell(1).Caption, " 1  12:05");
  EXPECT_EQ(Cell(2).Caption, "AVL 7 BRX 10");
  EXPECT_EQ(Cell(3).Caption, "2nd-10");
  EXPECT_DOUBLE_EQ(Cell(1).Left, 112);
  EXPECT_DOUBLE_EQ(Cell(1).Top, 100);
  EXPECT_DOUBLE_EQ(Cell(1).Width, 0.26 * 3360);
  EXPECT_DOUBLE_EQ(Cell(2).Left, 112 + 0.26 * 3360 + 0.01 * 3360);
  EXPECT_EQ(Cell(1).BackColor, BoxBlack);
  EXPECT_EQ(Cell(4).Caption, " Abernathy up the middle");
  EXPECT_EQ(Cell(4).BackColor, test::AvalonRoadBack);
  EXPECT_EQ(Cell(4).ForeColor, test::AvalonRoadText);
  // Rows are spaced 7 less than the label height. The second narration line is two rows below the
  // head.
  EXPECT_DOUBLE_EQ(Cell(5).Top, 100 + 2 * (BoxView.BoxLabelHeight - 7));
  // Unlike the cells of the play-by-play, those of the film list carry no film record to open.
  EXPECT_EQ(Cell(4).FilmRecord, 0);
  // The second quarter opens the second column; the home side's lines are in its home colours.
  const int second = IndexOf(" 2  10:00");
  ASSERT_GT(second, 0);
  EXPECT_DOUBLE_EQ(Cell(second).Left, 3584);
  EXPECT_DOUBLE_EQ(Cell(second).Top, 100);
  // Zero yards to go is shown as inches.
  EXPECT_EQ(Cell(second + 2).Caption, "4th-inches");
  EXPECT_EQ(Cell(second + 3).BackColor, test::BrixtonBack);
  // Overtime continues the fourth quarter's column below its play.
  const int fourth = IndexOf(" 4  0:30");
  const int overtime = IndexOf(" 5  8:20");
  ASSERT_GT(fourth, 0);
  ASSERT_GT(overtime, 0);
  // Columns are 3360 wide with gaps of 112. As the third quarter has no plays, the fourth takes
  // the third column, at 112 + 2 * 3472 = 7056.
  EXPECT_DOUBLE_EQ(Cell(fourth).Left, 112 + 2 * (3360 + 112));
  EXPECT_DOUBLE_EQ(Cell(overtime).Left, Cell(fourth).Left);
  EXPECT_GT(Cell(overtime).Top, Cell(fourth).Top);
}

TEST_F(BoxFilmListTest, TheSearchTextKeepsMatchingPlaysAndAnEmptyFirstQuarterLeavesItsColumnEmpty) {
  WriteFilm({Record(1, 725, 1, 10, 1, {"Abernathy up the middle"}),
             Record(2, 600, 1, 10, 2, {"Pass to Ogletree"}),
             Record(3, 600, 1, 10, 2, {"Run by Larkin"}),
             Record(4, 600, 1, 10, 1, {"Sack by OGLETREE"})});
  // The surrounding blanks and the letter case must not matter: this finds both "Ogletree" and
  // "OGLETREE" in the narration.
  BoxView.FilmSearchText = " ogletree ";
  Draw("Film", {"Box"});
  // Two plays match, each with three head cells and one narration line.
  ASSERT_EQ(BoxView.BoxLabelCount, 8);
  // The first quarter's column is kept although nothing in it matched, unlike that of a later
  // quarter without matches.
  EXPECT_DOUBLE_EQ(Cell(1).Left, 3584);
  // The third quarter had no match and takes no column: the fourth is the next.
  EXPECT_DOUBLE_EQ(Cell(5).Left, 3584 + 3360 + 112);
  EXPECT_EQ(Cell(8).Caption, " Sack by OGLETREE");
}

TEST_F(BoxFilmListTest, AMissingEmptyOrForeignFilmAndAGameInProgressShowAMessage) {
  struct Case {
    std::string name;
    bool write;
    std::string session;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"AVL at BRX.flm", false, "N", FilmNotAvailableText},
      {"AVL at BRX.flm", true, "N", FilmNotAvailableText},  // an empty file
      {"..\\AVL at BRX.flm", true, "N", FilmNotAvailableText},
      {"AVL at BRX.txt", true, "N", FilmNotAvailableText},
      {"", false, "N", FilmNotAvailableText},
      {"AVL at BRX.flm", true, "Y", FilmDuringGameText},
  };
  // With the game not over, an active session counts as a game in progress. The last case relies
  // on this to get the other message.
  Game.GameOver = "N";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.session);
    // The file written is empty and has the good name, whatever name the case asks for. Nothing in
    // the loop removes it, so the missing-file case has to come first.
    if (c.write) test::WriteHostFile("League/AVL at BRX.flm", "");
    ReportWindow.BoxFilmFileName = c.name;
    Session.GameSessionActive = c.session;
    Draw("Film", {"Box"});
    ASSERT_EQ(BoxView.BoxLabelCount, 1);
    EXPECT_EQ(Cell(1).Caption, c.message);
    EXPECT_DOUBLE_EQ(Cell(1).Width, 0.5 * W);
    EXPECT_EQ(Cell(1).BackColor, BoxBlack);
    EXPECT_TRUE(BoxView.NotAvailable.Visible);
  }
}

// The box opened from the game-over window of an exhibition: the session is still on, but the
// game is over and its film complete, so the film is listed.
TEST_F(BoxFilmListTest, AfterTheFinalWhistleTheFilmIsListedWhileTheSessionIsStillOn) {
  WriteFilm({Record(1, 725, 2, 10, 1, {"Abernathy up the middle"})});
  Session.GameSessionActive = "Y";
  // Game over outweighs the active session; with "N" here the list would be replaced by the
  // during-game message.
  Game.GameOver = "Y";
  Draw("Film", {"Box"});
  EXPECT_EQ(Find(FilmDuringGameText), nullptr);
  EXPECT_EQ(Cell(1).Caption, " 1  12:05");
  EXPECT_FALSE(BoxView.NotAvailable.Visible);
}

TEST_F(BoxFilmListTest, TheListEndsOnceMoreThanThreeThousandCellsAreInUse) {
  // Twenty lines plus three head cells make 23 cells a play, and 200 such plays would need 4600,
  // well past the limit.
  std::vector<std::string> lines(20, "line");
  std::vector<FilmPlayRecord> film;
  for (int n = 1; n <= 200; ++n) film.push_back(Record(1, 900 - n, 1, 10, 1, lines));
  WriteFilm(film);
  Draw("Film", {"Box"});
  // 130 plays of 23 cells use 2990; the 131st is drawn (3013), the 132nd is not.
  EXPECT_EQ(BoxView.BoxLabelCount, 131 * 23);
}

}  // namespace
}  // namespace gv

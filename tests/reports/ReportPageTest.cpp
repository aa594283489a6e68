/*
 * Checks the report window by writing a report file, activating the window and reading the layout
 * it leaves in ReportWindow. Activation loads the file into Report.ReportLines, lets the report
 * kind and any marker line choose the rules, and places labels, heading bars, team tags, title,
 * logos and line score. Labels are numbered from 1 at the top of the page, not of the report, so
 * label and line agree just while the scroll position is 1. Settings, screen size and team data
 * are globals that must be set before the window is activated. Scrolling, clicking and closing
 * then work on that same state.
 */
#include "reports/ReportPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"
#include "platform/ReportText.h"
#include "reports/TeamReports.h"
#include "stats/GameDone.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The report file holds `lines`; the window is shown at font size 10 on a 1920 x 1080 screen,
// with team slots 1 and 2 holding "Avalon" (AVL) and "Bayside" (BCY).
class ReportPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / "League");
    fs::create_directories(test::DriveC() / "Logos");
    Folders.LeagueFolder = "C:\\League\\";
    // The settings are saved in the program folder, the current folder.
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    Folders.TeamLogoFolder = "C:\\Logos\\";
    ProgramSettings.ReportFontSize = 10;
    // Sizes are in twips, 15 to a pixel here, so the screen is 28800 wide and 16200 high.
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    const char* names[] = {"Avalon", "Bayside"};
    const char* abbreviations[] = {"AVL", "BCY"};
    for (int side = 1; side <= 2; ++side) {
      // Slots 1 and 2 hold teams 11 and 12. Names are looked up by slot but colours and logos by
      // team number, so tests use index 11 or 12 for the latter. Multiplying by the side makes the
      // two teams' colours differ.
      League.SlotTeamNumber[side] = static_cast<int16_t>(side + 10);
      League.SlotTeam[side].LocationName = names[side - 1];
      League.SlotTeam[side].Abbreviation = abbreviations[side - 1];
      League.TeamMiscRecords[side + 10].HomeTextColor = 0x0000FF * side;
      League.TeamMiscRecords[side + 10].HomeBackColor = 0x00FF00 * side;
    }
  }

  // Writes a new file and sets the kind each time, because activation may change the kind; a test
  // can call this repeatedly without carrying over the last report.
  void Show(const std::string& kind, const std::vector<std::string>& lines) {
    test::WriteHostFile("League/TEMPGRV.TXT", test::CrLf(lines));
    Report.ReportKind = kind;
    ActivateReportWindow();
  }

  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("line" + std::to_string(n));
    return lines;
  }

  // The shown heading bars' texts without trailing blanks, with their widths in characters.
  static std::vector<std::pair<std::string, int>> ShownBars() {
    // The width is divided by the character width of the current font size, so the expected values
    // are in characters and do not depend on twips.
    std::vector<std::pair<std::string, int>> bars;
    for (int b = 1; b <= ReportWindow.HeadingCount; ++b)
      if (ReportWindow.Bars[b].Shown)
        bars.emplace_back(RTrim(ReportWindow.Bars[b].Text),
                          ReportWindow.Bars[b].Width / ReportCharacterWidth(ReportWindow.ReportFontSize));
    return bars;
  }
};

TEST_F(ReportPageTest, PlayByPlayOpensAtItsLastTwentyLinesOthersAtTheTop) {
  struct Case {
    std::string kind;
    int lines;
    int firstShown;
  };
  // The first line shown is the line count less 20, but at least 1: 300 gives 280, 22 gives 2, and
  // 21 and 15 both give 1. The last row has the same 300 lines under another kind and opens at the
  // top.
  for (const Case& c : {Case{"FINEPRINT", 300, 280}, Case{"FINEPRINT", 15, 1}, Case{"FINEPRINT", 21, 1},
                        Case{"FINEPRINT", 22, 2}, Case{"STANDINGS", 300, 1}}) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.lines));
    Show(c.kind, Numbered(c.lines));
    EXPECT_EQ(ReportWindow.ScrollPosition, c.firstShown);
    // The scroll range reaches the last line itself, so a report can be scrolled until that line
    // alone is at the top.
    EXPECT_EQ(ReportWindow.ScrollMax, c.lines);
    EXPECT_EQ(Trim(ReportWindow.Lines[1].Text), "line" + std::to_string(c.firstShown));
    EXPECT_EQ(ReportWindow.ReportWindowOpen, 1);
  }
}

TEST_F(ReportPageTest, AMissingReportFileIsCreatedEmptyAndShowsAnEmptyPage) {
  Report.ReportKind = "STANDINGS";
  // SetUp makes the folder but no report file. Activation has to create one, empty, and go on with
  // a count of 0 instead of failing.
  ActivateReportWindow();
  EXPECT_TRUE(fs::exists(test::DriveC() / "League" / "TEMPGRV.TXT"));
  EXPECT_EQ(Report.ReportLineCount, 0);
  EXPECT_FALSE(ReportWindow.Lines[1].Shown);
}

TEST_F(ReportPageTest, FourBlankLinesInARowEndThePageShowingTwoOfThem) {
  std::vector<std::string> lines = {"one", "two", "three", "four", "five"};
  for (int n = 0; n < 10; ++n) lines.push_back("");
  lines.push_back("after the gap");
  Show("", lines);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(ReportWindow.Lines[k].Shown) << k;
  EXPECT_EQ(Trim(ReportWindow.Lines[6].Text), "");
  EXPECT_EQ(Trim(ReportWindow.Lines[7].Text), "");
  for (int k = 8; k <= 20; ++k) EXPECT_FALSE(ReportWindow.Lines[k].Shown) << k;
}

TEST_F(ReportPageTest, HeadingsFollowTheKindsRules) {
  struct Case {
    std::string kind;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, int>> bars;
  };
  // A bar's text gets a leading blank, and its usual width is the line without trailing blanks
  // plus 5: "Standings" has 9 characters and gives 14, "  Rushing Leaders  " counts 17 and gives
  // 22. "Most yards" in RECORDS gets 92 instead. The FINEPRINT report has no bars, and a division
  // line in STANDINGS gets none.
  const std::vector<Case> cases = {
      {"STANDINGS", {"Standings", "American Conference", "Avalon 10 2", "East Conf", "Western Division"},
       {{" Standings", 14}, {" American Conference", 24}, {" East Conf", 14}}},
      {"QUICKLEAGUE", {"Quick league", "  Rushing Leaders  ", "x", "Recent Games"},
       {{" Quick league", 17}, {"   Rushing Leaders", 22}, {" Recent Games", 17}}},
      {"", {"Opponents", "Avalon"}, {{" Opponents", 14}}},
      {"FINEPRINT", {"Play-by-play", "Conf"}, {}},
      {"RECORDS", {"Records", "x", "Most yards"}, {{" Records", 12}, {" Most yards", 92}}},
      {"LEADERS", {"x", " League leaders of 2025", "Passing Leaders"},
       {{" x", 6}, {"  League leaders of 2025", 28}, {" Passing Leaders", 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Show(c.kind, c.lines);
    EXPECT_EQ(ShownBars(), c.bars);
  }
}

TEST_F(ReportPageTest, EachKindMarksItsOwnHeadingLines) {
  struct Case {
    std::string kind;
    std::vector<std::string> lines;
    std::vector<int> headings;  // line numbers with a bar
  };
  // The cases pair headings with lines that nearly match: "  Game 1" is one in WEEK but "Gamer" is
  // not, and "Runs  TD" is one in RUNANALYSIS but "TD runs" is not. The first line gets a bar in
  // each case except the last but one, where it is empty.
  const std::vector<Case> cases = {
      {"GAMEFILM", {"Film", "Avalon drive", "Offense  Defense", "x"}, {1, 2}},
      {"WEEK", {"Week 3", "  Game 1", "Gamer", "  Rushing", "x"}, {1, 2, 4}},
      {"QBANALYSIS", {"x", "Avalon", "QB  Rate", "Rate it"}, {1, 2, 3}},
      {"RUNANALYSIS", {"x", "Avalon", "Runs  TD", "TD runs"}, {1, 2, 3}},
      {"DEPTH", {"Depth", " Offense", "Total", "x"}, {1, 2, 3}},
      {"AWARDS", {"Awards", "Offensive MVP", "Special teams", "x"}, {1, 2, 3}},
      {"ENC", {"Encyclopedia", "x", "Career", "y"}, {1, 3}},
      {"PLAYTEXT", {"Plays", "*Run", " *Pass"}, {1, 2}},
      {"TEAMCOMPARE", {"Compare", "Offense", "Defense"}, {1}},
      {"FREEAGENTLIST", {"List", "Free agents", "Quarterbacks", "Quarterbacks and more of them"}, {1, 2, 3}},
      {"SALARY", {"Salary", "Total payroll", "x"}, {1, 2}},
      {"TENDENCIES", {"Tendencies", "x", "Runs", "y"}, {1, 3}},
      {"BIGGAME", {"Big games", "x", "Rushing", "y"}, {1, 3}},
      {"YEARBOOK", {"Yearbook", "2025", "x"}, {1, 2}},
      {"TEAMSTATS", {"Team stats", " Scoring", "Avalon", "Team totals"}, {1, 2, 4}},
      {"ROSTER", {"Roster", "Quarterbacks", " Pos Name", "Avalon"}, {1, 2, 3}},
      {"STANDINGS", {"", "Internet", "East Conf", "Avalon"}, {2, 3}},
      {"OTHER", {"Title", "Conf", "Leaders"}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Show(c.kind, c.lines);
    std::vector<int> headings;
    // A bar does not say which line it belongs to, so it is matched by its top. The inner loop
    // stops at the first match, so a line with two bars would count once.
    for (int k = 1; k <= static_cast<int>(c.lines.size()); ++k)
      for (int b = 1; b <= ReportWindow.HeadingCount; ++b)
        if (ReportWindow.Bars[b].Shown && ReportWindow.Bars[b].Top == ReportWindow.Lines[k].Top) {
          headings.push_back(k);
          break;
        }
    EXPECT_EQ(headings, c.headings);
  }
}

TEST_F(ReportPageTest, BoxScoreTeamLinesAreTaggedByLocationAbbreviationAndLayout) {
  // Line 3 is not blank: the line score stands on lines 4 and 5.
  std::vector<std::string> lines = {"Box", "", "Final", "Avalon      7", "Bayside    24", "",
                                    "         Avalon           1 2", "  Bayside  passing", "Drive Summary"};
  Show("BOXSCORE", lines);
  EXPECT_EQ(ReportWindow.TeamSectionStart, 7);
  EXPECT_EQ(ReportWindow.LineTags[4], VisitorTag);
  EXPECT_EQ(ReportWindow.LineTags[5], HomeTag);
  EXPECT_EQ(ReportWindow.Tags[4].Text, " Avalon      7 ");  // the line's first 30 characters
  EXPECT_EQ(ReportWindow.LineTags[7], VisitorTag);  // location at columns 10 to 25
  EXPECT_EQ(ReportWindow.Tags[7].Text, " AVL ");    // no play-by-play: every line lies after its start
  EXPECT_EQ(ReportWindow.LineTags[8], NoTag);       // columns 3 to 18 count only before the plays

  ProgramSettings.BoxScoreLayout = "TRADITIONA";
  Show("BOXSCORE", {"Box", "", "", "", "x", "y", "AVL 7 runs", "BCY 3 runs"});
  EXPECT_EQ(ReportWindow.LineTags[7], VisitorRowTag);
  EXPECT_EQ(ReportWindow.LineTags[8], HomeRowTag);
  EXPECT_FALSE(ReportWindow.Tags[7].Shown);  // counted, never drawn
}

TEST_F(ReportPageTest, AKindMarkerLineSwitchesTheKind) {
  // The marker replaces the kind, dot included, while the window is being activated. The second
  // report starts from STANDINGS again because Show sets it anew.
  Show("STANDINGS", {"Standings", ".TEAMREPORT", "Avalon"});
  EXPECT_EQ(Report.ReportKind, ".TEAMREPORT");
  // A lone "." is no marker.
  Show("STANDINGS", {"Standings", ".  ", "Avalon"});
  EXPECT_EQ(Report.ReportKind, "STANDINGS");
}

TEST_F(ReportPageTest, DatabaseUnderlinesEveryFifthNumberedRowFromTheFifthLabelOn) {
  std::vector<std::string> lines = {"Leader board"};
  for (int n = 1; n <= 12; ++n) lines.push_back(std::to_string(n) + ". Player " + std::to_string(n));
  Show("DATABASE", lines);
  for (int k = 1; k <= 13; ++k) {
    const bool expected = k == 6 || k == 11;  // rows 5 and 10
    EXPECT_EQ(ReportWindow.Lines[k].Underline, expected) << "label " << k;
  }
  // Row 5 on the fourth label of a page is not underlined.
  lines.erase(lines.begin());
  // With the title and row 1 gone the page begins at row 2, which puts row 5 on label 4 and row 10
  // on label 9. Only the second is far enough down to be underlined.
  Show("DATABASE", std::vector<std::string>{lines.begin() + 1, lines.end()});
  EXPECT_EQ(Trim(ReportWindow.Lines[4].Text), "5. Player 5");
  EXPECT_FALSE(ReportWindow.Lines[4].Underline);
  EXPECT_TRUE(ReportWindow.Lines[9].Underline);
}

TEST_F(ReportPageTest, PlayByPlayTagsTheTeamsAndUnderlinesTheLastPlayBeforeAChangeOfPossession) {
  std::vector<std::string> lines = {"Play-by-play"};
  for (int n = 2; n <= 8; ++n) lines.push_back(Left("1-10 A" + std::to_string(n) + Space(20), 17) + "AVL run for 3 yards");
  lines.push_back(Left("1-10 B9" + Space(20), 17) + "BCY pass complete");
  Show("FINEPRINT", lines);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(ReportWindow.Lines[k].Underline, k == 8) << k;
  EXPECT_EQ(ReportWindow.LineTags[1], NoTag);
  EXPECT_EQ(ReportWindow.LineTags[2], VisitorTag);
  EXPECT_EQ(ReportWindow.LineTags[9], HomeTag);
  const ReportCell& tag = ReportWindow.Tags[9];
  EXPECT_TRUE(tag.Shown);
  EXPECT_EQ(tag.Text, " BCY ");
  EXPECT_EQ(tag.ForeColor, 0x0000FF * 2);
  EXPECT_EQ(tag.BackColor, 0x00FF00 * 2);
  // At 120 twips a character this is 60 + 2100 = 2160.
  EXPECT_EQ(tag.Left, 60 + static_cast<int>(17.5 * 120));
  // The underlined play's tag is shortened so the underline shows.
  EXPECT_EQ(ReportWindow.Tags[8].Height, static_cast<int>(0.9 * 292 - 10));
  EXPECT_EQ(ReportWindow.Tags[7].Height, 292);
  // Every box line is a blank and the line padded to 107 characters.
  EXPECT_EQ(ReportWindow.Lines[2].Text.size(), 108u);
}

// A play-log line is drawn with a blank between its spot and its clock and the rest of the
// line one column on; the team tag moves with the summary, and a line that is no play is
// drawn as it stands.
TEST_F(ReportPageTest, PlayLinesAreDrawnWithTheSpotApartFromTheClock) {
  // Down and distance 5, spot 6, clock 6, summary 24 and its blank, then the calls.
  const auto play = [](const std::string& spot, const std::string& clock, const std::string& summary) {
    // The fields take 5 + 6 + 6 + 25 = 42 columns before the calls. "own 27" fills its six
    // completely, so in the file it runs straight into the clock as "own 2714:39".
    return PadField("1 10", 5) + PadField(spot, 6) + PadField(clock, 6) + PadField(summary, 25) + "2W2 Dive right";
  };
  struct Case {
    std::string line, drawn;
  };
  const Case cases[] = {
      {play("own 27", "14:39", "AVL run for 3 yards"),
       "1 10 own 27 14:39 AVL run for 3 yards      2W2 Dive right"},
      {play("opp  5", "9:05", "BCY pass complete to Lee"),
       "1 10 opp  5 9:05  BCY pass complete to Lee 2W2 Dive right"},
      {play("   50", "0:07", "AVL run"), "1 10    50  0:07  AVL run                  2W2 Dive right"},
      // No clock at column 12: drawn as it stands.
      {PadField("Play-by-play", 42) + "x", PadField("Play-by-play", 42) + "x"},
      {PadField("1 10", 5) + "own 27" + PadField("1439", 6) + "x", PadField("1 10", 5) + "own 27" + PadField("1439", 6) + "x"},
  };
  std::vector<std::string> lines = {"Play-by-play"};
  for (const Case& c : cases) lines.push_back(c.line);
  Show("FINEPRINT", lines);
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    // The title takes label 1 and labels count from 1, hence the 2 added to the zero-based case
    // number.
    const ReportCell& label = ReportWindow.Lines[static_cast<int>(n) + 2];
    EXPECT_EQ(RTrim(label.Text), " " + cases[n].drawn) << n;
    // Adding the blank must not lengthen the label: it stays at 108 characters like a line that is
    // drawn as it stands.
    EXPECT_EQ(label.Text.size(), 108u) << n;
  }
  // The report's own text is left as it is.
  EXPECT_EQ(Report.ReportLines[1], cases[0].line);
  // The visitor's tag stands over the summary's first letters, moved on with them.
  EXPECT_EQ(ReportWindow.LineTags[2], VisitorTag);
  // One column, or 120 twips, further right than the tag of an undivided line: 60 + 2220 = 2280
  // instead of 2160.
  EXPECT_EQ(ReportWindow.Tags[2].Left, 60 + static_cast<int>(18.5 * 120));
}

TEST_F(ReportPageTest, LabelsStackWithoutOverlappingEachOtherOrTheScrollBar) {
  Show("STANDINGS", Numbered(60));
  const ReportWindowState& W = ReportWindow;
  EXPECT_EQ(W.Lines[1].Height, 292);
  // Labels are 292 high and 312 apart, leaving 20 free. The window's 14904 twips, less 60 above
  // the first label and plus the one gap not needed after the last, hold 14864 / 312 = 47 labels,
  // so LinesPerPage is 46.
  for (int k = 2; k <= W.LinesPerPage; ++k) {
    EXPECT_EQ(W.Lines[k].Top - W.Lines[k - 1].Top, 312) << k;
    EXPECT_GT(W.Lines[k].Top, W.Lines[k - 1].Top + W.Lines[k - 1].Height);
  }
  EXPECT_LT(W.Lines[1].Left + W.Lines[1].Width, W.ScrollBarLeft);
  EXPECT_EQ(W.ScrollBarLeft + ReportScrollBarWidth, W.WindowWidth);
  // The page's labels (lines per page + 1 of them) all end inside the window; one more would not.
  EXPECT_EQ(W.LinesPerPage, (static_cast<int>(0.92 * 1080 * 15) - 60 + 20) / 312 - 1);
}

TEST_F(ReportPageTest, APagesLastLineEndsAboveTheWindowsBottomBelowAHeaderAndAMenuBar) {
  struct Case {
    std::string kind;
    double menuBar;  // twips the window keeps above the page
  };
  std::vector<std::string> lines = {"Box", "", "", "", "Avalon", "Bayside"};
  for (int n = 1; n <= 300; ++n) lines.push_back("line" + std::to_string(n));
  for (const Case& c : {Case{"STANDINGS", 0}, Case{"STANDINGS", 330}, Case{"BOXSCORE", 0}, Case{"BOXSCORE", 330}}) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.menuBar));
    // The reserved height has to be set before the window is shown, because the layout takes it
    // off the page.
    BoxView.ReservedTop = c.menuBar;
    Show(c.kind, lines);
    const ReportWindowState& W = ReportWindow;
    ASSERT_EQ(W.TabbedView, 0);
    const int bottom = W.WindowHeight - static_cast<int>(c.menuBar);
    int last = 0;
    // Finds the last label in use. Its lower edge must lie within the page, while the next label,
    // though hidden, must already have a position that passes the bottom; together they pin the
    // line count from both sides.
    for (int k = 1; k <= ReportLineLabelCount; ++k)
      if (W.Lines[k].Shown) last = k;
    ASSERT_GT(last, 10);
    EXPECT_EQ(last, W.LinesPerPage + 1);
    EXPECT_LE(W.Lines[last].Top + W.Lines[last].Height, bottom);
    // The page is not cut short either: the next label would pass the bottom.
    EXPECT_GT(W.Lines[last + 1].Top + W.Lines[last + 1].Height, bottom);
  }
  // The reserve is shared with the other tests, so it goes back to 0.
  BoxView.ReservedTop = 0;
}

TEST_F(ReportPageTest, WindowWidthFollowsTheKindFontAndScreenButNeverPassesTheScreen) {
  struct Case {
    std::string kind;
    int fontSize, screenWidth, screenHeight;
    int width;
  };
  // A box score is 18600 wide at size 10 and grows with the font, 18600 x 14 / 10 = 26040, while
  // STANDINGS takes 0.99 of a wide screen whatever the text. On the 1600 x 768 screen the box is
  // 1.15 times as wide. On 1280 pixels the box at size 14 would need 26040 but is held to the
  // screen's 19200.
  for (const Case& c : {Case{"BOXSCORE", 10, 1920, 1080, 18600}, Case{"BOXSCORE", 14, 1920, 1080, 26040},
                        Case{"STANDINGS", 10, 1920, 1080, static_cast<int>(0.99 * 28800)},
                        Case{"BOXSCORE", 10, 1600, 768, static_cast<int>(18600 * 1.15)},
                        Case{"BOXSCORE", 14, 1280, 720, 1280 * 15},
                        Case{"STANDINGS", 10, 1280, 720, 1280 * 15}}) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.fontSize) + " " + std::to_string(c.screenWidth));
    ProgramSettings.ReportFontSize = static_cast<uint8_t>(c.fontSize);
    ScreenMetrics.WidthTwips = c.screenWidth * 15;
    ScreenMetrics.HeightTwips = c.screenHeight * 15;
    Show(c.kind, {"x"});
    EXPECT_EQ(ReportWindow.WindowWidth, c.width);
    // The window is centred: (28800 - 18600) / 2 gives 5100 for the first case, and a window as
    // wide as the screen starts at 0.
    EXPECT_EQ(ReportWindow.WindowLeft, (c.screenWidth * 15 - c.width) / 2);
  }
}

TEST_F(ReportPageTest, ABoxScoreShowsTitleLineScoreAndTeamColouredSideBySideHeadings) {
  ProgramSettings.BoxScoreLayout = "SIDEBYSIDE";
  Game.TeamScore[1] = 17;
  Game.TeamScore[2] = 24;
  Game.GameQuarter = 5;
  // The quarter scores do not add up to the team scores on purpose of the check: the visitor's 7
  // against 17 shows that the last column comes from TeamScore. GameQuarter 5 alone adds no
  // overtime column.
  Game.QuarterScores[1][1] = 7;
  Game.QuarterScores[2][4] = 10;
  std::vector<std::string> lines = {"Box", "", "", "", "Avalon", "Bayside"};
  // The left table is padded to 44 characters, so the right one starts at column 45.
  lines.push_back(Left("Avalon" + Space(44), 44) + "Bayside");
  lines.push_back(Left("Passing   Att Cmp" + Space(44), 44) + "Passing   Att Cmp");
  Show("BOXSCORE", lines);
  const ReportWindowState& W = ReportWindow;
  EXPECT_EQ(W.Title.Text, "Avalon 17  Bayside 24");
  EXPECT_TRUE(W.TitleCentred);
  ASSERT_TRUE(W.LineScore.Shown);
  EXPECT_EQ(W.LineScore.Rows[0], (std::vector<std::string>{"", "1", "2", "3", "4", "   F"}));
  EXPECT_EQ(W.LineScore.Rows[1], (std::vector<std::string>{"Avalon", "7", "0", "0", "0", "17"}));
  // A name column of 1800 and five columns of 400, four quarters and the final score, with 50
  // over.
  EXPECT_EQ(W.LineScore.Width, 1800 + 5 * 400 + 50);
  EXPECT_EQ(W.Lines[1].Top, W.LineScore.Top + W.LineScore.Height + 250);
  // The team-name line above the passing tables: two bars in the teams' colours.
  std::vector<const ReportCell*> bars;
  // Both bars of a side-by-side line share its top, and the loop meets the left one first.
  for (int b = 1; b <= W.HeadingCount; ++b)
    if (W.Bars[b].Top == W.Lines[7].Top) bars.push_back(&W.Bars[b]);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(RTrim(bars[0]->Text), " Avalon");
  EXPECT_EQ(bars[0]->BackColor, 0x00FF00);
  EXPECT_EQ(RTrim(bars[1]->Text), " Bayside");
  EXPECT_EQ(bars[1]->BackColor, 0x00FF00 * 2);
  EXPECT_EQ(bars[1]->Width, 45 * 120);
  // The line-score lines 5 and 6 carry the teams' tags.
  EXPECT_EQ(W.LineTags[5], VisitorTag);
  EXPECT_EQ(W.LineTags[6], HomeTag);
}

// A finished game's grid shows the periods its box's line score below shows: an overtime
// nobody scored in, in a game of short quarters or a regulation-length one, is no column of
// either; one a side scored in is.
TEST_F(ReportPageTest, AFinishedGamesGridShowsThePeriodsOfItsLineScore) {
  struct Case {
    int quarter;  // the game's quarter as it ended (the period after the last one played)
    double possession;
    int overtimePoints;
    std::vector<std::string> header;
  };
  const std::vector<std::string> four = {"", "1", "2", "3", "4", "   F"};
  const std::vector<std::string> five = {"", "1", "2", "3", "4", "5", "   F"};
  // The column depends on the points: quarter 6 gives four periods with no overtime points and
  // five with 3 or 7. A longer possession, 1850 against 120, does not add a column by itself.
  const Case cases[] = {{5, 120, 0, four},   {6, 120, 0, four},   {6, 120, 3, five},
                        {6, 1850, 0, four},  {6, 1850, 7, five},  {5, 1800, 0, four}};
  for (const Case& c : cases) {
    // The game is a global, so it is reset to keep one case's overtime points out of the next.
    Game = GameState{};
    Game.GameOver = "Y";
    Game.GameQuarter = static_cast<int16_t>(c.quarter);
    Game.QuarterScores[2][5] = static_cast<int16_t>(c.overtimePoints);
    Game.TeamScore[2] = static_cast<int16_t>(c.overtimePoints);
    // Possession is kept under the team number, 11 and 12, not under the slot.
    for (int side = 1; side <= 2; ++side) League.TeamMiscRecords[side + 10].TimeOfPossession[1] = c.possession;
    Show("BOXSCORE", {"Box", "", "", "", "Avalon", "Bayside"});
    ASSERT_TRUE(ReportWindow.LineScore.Shown);
    EXPECT_EQ(ReportWindow.LineScore.Rows[0], c.header)
        << "quarter " << c.quarter << ", possession " << c.possession << ", overtime points " << c.overtimePoints;
    EXPECT_EQ(ReportWindow.LineScore.Rows[2].back(), std::to_string(c.overtimePoints));
  }
}

TEST_F(ReportPageTest, QuarterHeadingsAreRewrittenAndTeamReportsGetNoSideBySideBars) {
  ProgramSettings.BoxScoreLayout = "SIDEBYSIDE";
  Show("TEAMREPORT", {"Team report", "", Left("Passing   Att" + Space(44), 44) + "Passing   Att", "  1st Quarter  "});
  // The quarter heading is rewritten in the report's own text, with one leading blank and 70
  // trailing ones. Play lines differ: they are changed on the label alone.
  EXPECT_EQ(Report.ReportLines[3], " 1st Quarter" + Space(70));
  // The line has the same two-table shape that gets two bars in a box score, under the same layout
  // setting, but this kind must give it one.
  int barsOnLine3 = 0;
  for (int b = 1; b <= ReportWindow.HeadingCount; ++b)
    if (ReportWindow.Bars[b].Top == ReportWindow.Lines[3].Top) ++barsOnLine3;
  EXPECT_EQ(barsOnLine3, 1);
}

TEST_F(ReportPageTest, ScrollingByTheBarAndTheWheelList) {
  Show("STANDINGS", Numbered(200));
  ScrollReportTo(50);
  EXPECT_EQ(Trim(ReportWindow.Lines[1].Text), "line50");
  // Positions past the end are held at the last line, here 200.
  ScrollReportTo(999);
  EXPECT_EQ(ReportWindow.ScrollPosition, 200);
  // The wheel list has 50 steps for this long report, and the position is lines x step / steps.
  // Step 0 would give 0 and is raised to 1.
  WheelReportTo(0);
  EXPECT_EQ(ReportWindow.ScrollPosition, 1);
  WheelReportTo(25);  // 200 x 25 / 50
  EXPECT_EQ(ReportWindow.ScrollPosition, 100);
  WheelReportTo(50);
  EXPECT_EQ(ReportWindow.ScrollPosition, 200);
  Show("STANDINGS", Numbered(10));
  // A report of 10 lines has as many steps as lines, so step and line are the same.
  WheelReportTo(5);  // 10 x 5 / 10
  EXPECT_EQ(ReportWindow.ScrollPosition, 5);
}

TEST_F(ReportPageTest, ClosingEmptiesTheReportOnlyOnExitAndRedrawsARunningGame) {
  Show("STANDINGS", {"Standings", "Avalon"});
  Report.ReportHeaderText = "H";
  // Keeping the report closes the window but leaves both the file and the loaded lines for later
  // use.
  CloseReportWindow(ReportClose::KeepReport);
  EXPECT_EQ(ReportWindow.ReportWindowOpen, 0);
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), "Standings\r\nAvalon\r\n");
  EXPECT_EQ(Report.ReportLines.size(), 2u);
  // The close button drops the loaded lines yet keeps the header text; no game is running, so
  // nothing is redrawn.
  CloseReportWindow(ReportClose::CloseButton);
  EXPECT_TRUE(Report.ReportLines.empty());
  EXPECT_EQ(Report.ReportHeaderText, "H");
  EXPECT_TRUE(HeadlessUi()->log.empty());

  Show("STANDINGS", {"Standings", "Avalon"});
  // With a game running, closing has to refresh the game screen first and then the field. Leaving
  // by ExitReport also empties the file, clears the header text and returns the scroll position to
  // 1.
  Session.GameSessionActive = "Y";
  CloseReportWindow(ReportClose::ExitReport);
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), "");
  EXPECT_TRUE(Report.ReportLines.empty());
  EXPECT_EQ(Report.ReportHeaderText, "");
  EXPECT_EQ(ReportWindow.ScrollPosition, 1);
  EXPECT_EQ(HeadlessUi()->log, (std::vector<std::string>{"RefreshGameScreen", "RedrawField"}));
}

TEST_F(ReportPageTest, FontSizeAndAdviceAreSavedInTheSettings) {
  Show("STANDINGS", {"Standings"});
  // The argument 4 results in size 9, so it is not taken as the size itself. The page is laid out
  // again at once, with a line height of 28 x 9 + 12 = 264.
  SetReportFontSize(4);
  EXPECT_EQ(ProgramSettings.ReportFontSize, 9);
  EXPECT_EQ(ReportWindow.Lines[1].Height, 28 * 9 + 12);
  auto settings = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(settings);
  ASSERT_GT(settings->size(), 1034u);
  // The font size is a single byte at offset 611, and the length check above keeps this and the
  // later reads within the file.
  EXPECT_EQ(static_cast<uint8_t>((*settings)[611]), 9);

  // The second call must stay silent, since the first one has stored the program's major version
  // as the mark that the advice was given.
  ShowFastLoadingAdvice();
  ShowFastLoadingAdvice();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "For faster report loading, always right-click any white or gray space to close this report.");
  EXPECT_EQ(test::Messages().log[0].title, "Fast Loading Advice");
  settings = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(settings);
  // The mark is a 16-bit value, low byte first. The shift binds tighter than the bitwise or, so
  // just the second byte is moved up.
  const int stored = static_cast<uint8_t>((*settings)[1033]) | static_cast<uint8_t>((*settings)[1034]) << 8;
  EXPECT_EQ(stored, ProgramMajorVersion);
}

// ---- The film of a box score's play ----

class ReportFilmTest : public ReportPageTest {
 protected:
  void SetUp() override {
    ReportPageTest::SetUp();
    // The film's play count follows from its size: three records of zero bytes make a film of 3
    // plays.
    test::WriteHostFile("League/01 Avalon at Bayside.flm", std::string(3 * FilmPlayRecord::RecordLength, '\0'));
    ReportWindow.BoxFilmFileName = "01 Avalon at Bayside.flm";
    // The table goes from a report line to the number of its film record, counted from 1, with 0
    // for a line without one. It is filled before the window is shown and has to survive the
    // activation.
    ReportWindow.TextLineFilmRecords[3] = 2;
    ReportWindow.TextLineFilmRecords[5] = 3;
    ReportWindow.TextLineFilmRecords[7] = 9;  // beyond the film
    Show("BOXSCORE", {"Box", "x", "play two", "no number", "play three", "x", "play nine"});
  }
};

TEST_F(ReportFilmTest, AClickedPlayOpensTheFilmAtThatPlay) {
  EXPECT_EQ(ClickReportLine(3), ReportLineClickResult::FilmOpened);
  EXPECT_EQ(ReportWindow.FilmStartPlay, 2);
  EXPECT_EQ(GameDone.FilmOpenedFromReport, 1);
  EXPECT_EQ(Game.FilmRecordCount, 3);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBFILM"});
  // Coming back from the film viewer the page stays as it was.
  ReportWindow.ScrollPosition = 4;
  // After a film was opened from the report, activating does not start the page over; an ordinary
  // opening of a box score would put the position back to the top.
  ActivateReportWindow();
  EXPECT_EQ(ReportWindow.ScrollPosition, 4);
}

TEST_F(ReportFilmTest, ALineWithoutANumberOpensThePlayBeforeTheNextNumberedLine) {
  EXPECT_EQ(ClickReportLine(4), ReportLineClickResult::FilmOpened);
  EXPECT_EQ(ReportWindow.FilmStartPlay, 2);
}

TEST_F(ReportFilmTest, NoPlayOrNoUsableFilmDoesNothingAndOtherClicksClose) {
  EXPECT_EQ(ClickReportLine(1), ReportLineClickResult::Nothing);  // no number here or next
  EXPECT_EQ(ClickReportLine(7), ReportLineClickResult::Nothing);  // play 9 of a film of 3
  ReportWindow.BoxFilmFileName = "..\\secret.flm";
  EXPECT_EQ(ClickReportLine(3), ReportLineClickResult::Nothing);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  Session.GameSessionActive = "Y";
  // During a game the click closes the window before the film is looked at, since the unusable
  // film name is still set. The same goes for a report that is no box score.
  EXPECT_EQ(ClickReportLine(3), ReportLineClickResult::Close);
  Session.GameSessionActive = "N";
  Show("STANDINGS", {"Standings", "Avalon"});
  EXPECT_EQ(ClickReportLine(2), ReportLineClickResult::Close);
  EXPECT_EQ(GameDone.FilmOpenedFromReport, 0);
}

// ---- Logos ----

TEST_F(ReportPageTest, ALogoIsUsedOnlyAsABarePictureNameOfAtLeastFiftyBytes) {
  // Fifty bytes is the smallest size accepted, and the 49 of the next file fall just short. The
  // other two files are large enough, so their refusal rests on the name alone.
  test::WriteHostFile("Logos/avalon.jpg", std::string(50, 'x'));
  test::WriteHostFile("Logos/short.jpg", std::string(49, 'x'));
  test::WriteHostFile("Logos/avalon.txt", std::string(80, 'x'));
  test::WriteHostFile("Logos/a.gif", std::string(80, 'x'));
  EXPECT_TRUE(ReportLogoUsable("avalon.jpg"));
  // Blanks around the name are dropped and case does not matter.
  EXPECT_TRUE(ReportLogoUsable("  AVALON.JPG "));
  EXPECT_FALSE(ReportLogoUsable("short.jpg"));
  EXPECT_FALSE(ReportLogoUsable("avalon.txt"));
  EXPECT_FALSE(ReportLogoUsable("a.gif"));  // shorter than 6 characters
  // Both this path and the drive form below name the existing avalon.jpg, so they are refused for
  // their form and not because no file is found.
  EXPECT_FALSE(ReportLogoUsable("..\\Logos\\avalon.jpg"));
  EXPECT_FALSE(ReportLogoUsable("C:avalon.jpg"));
  EXPECT_FALSE(ReportLogoUsable("missing.jpg"));
  // Testing a name must not create the file as a side effect.
  EXPECT_FALSE(fs::exists(test::DriveC() / "Logos" / "missing.jpg"));

  League.TeamMiscRecords[11].LogoImageFile = "avalon.jpg";
  // The argument is a slot: slot 1 holds team 11, whose record names the logo file.
  const ReportLogo logo = TeamReportLogo(1);
  EXPECT_TRUE(logo.Shown);
  EXPECT_EQ(logo.File, "C:\\Logos\\avalon.jpg");
  League.TeamMiscRecords[12].LogoImageFile = "None.jpg";
  EXPECT_FALSE(TeamReportLogo(2).Shown);
}

TEST_F(ReportPageTest, AnUnusableLogoIsRepairedToTheTeamsDefaultLogo) {
  // The default logo must itself be usable, so it gets 60 bytes.
  test::WriteHostFile("Logos/Atlanta.jpg", std::string(60, 'x'));
  League.SlotTeam[2].Abbreviation = "Atl";
  League.SlotTeam[2].SeasonYear = 2010;
  League.TeamMiscRecords[12].LogoImageFile = "broken.xyz";
  League.CurrentTeamSlot = 3;
  // The repair swaps the unusable name for the default of the team in slot 2 and also writes it to
  // the team's record. Slot 3 is current at the time and has to be so afterwards.
  const ReportLogo logo = TeamReportLogo(2);
  EXPECT_TRUE(logo.Shown);
  EXPECT_EQ(logo.File, "C:\\Logos\\Atlanta.jpg");
  EXPECT_EQ(League.TeamMiscRecords[12].LogoImageFile, "Atlanta.jpg");
  EXPECT_EQ(League.CurrentTeamSlot, 3);
  // A team with no default logo stays hidden after its repairs.
  League.TeamMiscRecords[11].LogoImageFile = "broken.xyz";
  EXPECT_FALSE(TeamReportLogo(1).Shown);
}

TEST_F(ReportPageTest, ATeamReportShowsTheTeamsTitleBesideItsLogo) {
  League.SlotTeam[1].Nickname = "Knights";
  League.SlotTeam[1].SeasonYear = 2025;
  // A team report takes its title and logo from the current slot, so this must be set before Show.
  League.CurrentTeamSlot = 1;
  Show("TEAMREPORT", {"Team report", "Passing"});
  EXPECT_EQ(ReportWindow.Title.Text, "2025 Avalon Knights");
  EXPECT_FALSE(ReportWindow.Logos[1].Shown);
  EXPECT_EQ(ReportWindow.Title.Left, 200);
  EXPECT_EQ(ReportWindow.Title.Top, 200);
  // The lines start below the logo's full height even though no logo is shown here.
  EXPECT_EQ(ReportWindow.Lines[1].Top, ReportLogoSize + 250);
  EXPECT_FALSE(ReportWindow.LineScore.Shown);

  test::WriteHostFile("Logos/avalon.jpg", std::string(60, 'x'));
  League.TeamMiscRecords[11].LogoImageFile = "avalon.jpg";
  // A nickname equal to the location is printed once, so the title reads "2025 Avalon". With a
  // logo shown the title also moves from 200 to 400 down and starts 200 to the right of the
  // picture.
  League.SlotTeam[1].Nickname = "Avalon";
  Show("TEAMREPORT", {"Team report"});
  EXPECT_EQ(ReportWindow.Title.Text, "2025 Avalon");
  EXPECT_TRUE(ReportWindow.Logos[1].Shown);
  EXPECT_EQ(ReportWindow.Title.Top, 400);
  EXPECT_EQ(ReportWindow.Title.Left, ReportWindow.Logos[1].Left + ReportWindow.Logos[1].Width + 200);

  // Other kinds: nothing above the lines.
  Show("STANDINGS", {"Standings"});
  EXPECT_FALSE(ReportWindow.Title.Shown);
  EXPECT_EQ(ReportWindow.Lines[1].Top, 60);
}

TEST_F(ReportPageTest, AReportOfAllTeamsShowsNoTeamLogoOrName) {
  test::WriteHostFile("Logos/avalon.jpg", std::string(60, 'x'));
  League.TeamMiscRecords[11].LogoImageFile = "avalon.jpg";
  League.SlotTeam[1].SeasonYear = 2025;
  League.CurrentTeamSlot = 1;
  // Logo, season and current slot are all in place, so this flag alone hides logo and title.
  // Clearing it and showing the same report again brings both back, and also leaves the shared
  // flag off for other tests.
  TeamReportsWindow.ViewAllOptions = true;  // "All Teams" in the team reports window
  Show("TEAMREPORT", {"Team report"});
  EXPECT_FALSE(ReportWindow.Logos[1].Shown);
  EXPECT_FALSE(ReportWindow.Title.Shown);
  TeamReportsWindow.ViewAllOptions = false;
  Show("TEAMREPORT", {"Team report"});
  EXPECT_TRUE(ReportWindow.Logos[1].Shown);
  EXPECT_TRUE(ReportWindow.Title.Shown);
}

}  // namespace
}  // namespace gv

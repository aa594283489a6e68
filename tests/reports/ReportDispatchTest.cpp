/*
 * Checks how StatReportXXX sends a finished report out: style 0 opens the report window, 1 hands
 * the text file to the desktop, 2 writes an HTML page and hands that over, and other values show
 * nothing. Report.ReportKind decides whether the box style or the general style applies. A
 * recording desktop and a registered window stand at the two ends, and the current team must be
 * unchanged after each route. The last tests call the page composer and the line splitter
 * directly, without files.
 */
#include "reports/ReportDispatch.h"
#include "reports/ReportStyleFallback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// A league folder C:\League\ with a report file, the desktop recorded and a report window
// that moves the current team while it is up, as a real one may.
class ReportDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    // The desktop is shared with the services, so a test can still read what was opened, or change
    // its answer, after handing it over.
    desktop = std::make_shared<test::OpeningDesktop>();
    Services().desktop = desktop;
    // The callback runs when the report window is opened. It notes the kind and moves the current
    // team from 2 and 37 to 4 and 191, so a caller that failed to restore the team would be
    // noticed. It uses the fixture's members and so depends on the fixture being alive.
    RegisterWindow("STATREPORT", RegisteredWindow{[this] {
                                                    shownKinds.push_back(Report.ReportKind);
                                                    League.CurrentTeamSlot = 4;
                                                    League.CurrentTeamNumber = 191;
                                                  },
                                                  {}});
    League.CurrentTeamSlot = 2;
    League.CurrentTeamNumber = 37;
    // The second line is a kind marker and the third holds an ampersand, which the page test needs
    // for its dropping and escaping rules.
    test::WriteHostFile("League/TEMPGRV.TXT", test::CrLf({"Standings", ".TEAMREPORT", "Texas A&M"}));
  }
  std::shared_ptr<test::OpeningDesktop> desktop;
  std::vector<std::string> shownKinds;
};

TEST_F(ReportDispatchTest, DocumentStyleHandsTheTextFileToTheDesktop) {
  ProgramSettings.ReportStyle = 1;
  Report.ReportKind = "STANDINGS";
  StatReportXXX("");
  // The file is passed on as it stands under its full path, and the same path is kept in
  // ShellOpenTarget.
  EXPECT_EQ(desktop->opened, std::vector<std::string>{"C:\\League\\TEMPGRV.TXT"});
  EXPECT_EQ(Report.ShellOpenTarget, "C:\\League\\TEMPGRV.TXT");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, 37);
}

TEST_F(ReportDispatchTest, TraditionalBoxStyleOpensTheReportWindowAndRestoresTheTeam) {
  ProgramSettings.ReportStyle = 1;
  // The general style 1 would go to the desktop. The kind begins with BOXSCORE, so the box style 0
  // wins and the window opens.
  ProgramSettings.BoxReportStyle = 0;
  Report.ReportKind = "BOXSCORE--xxx";
  StatReportXXX("anything");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_EQ(shownKinds, std::vector<std::string>{"BOXSCORE--xxx"});
  EXPECT_TRUE(desktop->opened.empty());
  // The window moved the current team; the caller gets its own back.
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, 37);
  // These two fields hold the team as it was before the window opened, which is where the restored
  // values can be taken from.
  EXPECT_EQ(Report.SavedTeamSlot, 2);
  EXPECT_EQ(Report.RosterTeamNumber, 37);
}

TEST_F(ReportDispatchTest, HtmlStyleWritesThePageAndHandsItToTheDesktop) {
  ProgramSettings.ReportStyle = 2;
  Report.ReportKind = "STANDINGS";
  StatReportXXX("");
  // The first line opens the bold and the next printed line closes it. The marker line is left out
  // of the page but stays in ReportLines, so both counts are 3 although two report lines are
  // printed.
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.htm"),
            test::CrLf({"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>", "<B>Standings",
                  "</B>Texas A&amp;M", "</PRE>", "</BODY>", "</HTML>"}));
  EXPECT_EQ(desktop->opened, std::vector<std::string>{"C:\\League\\TEMPGRV.htm"});
  EXPECT_EQ(Report.ReportLines, (std::vector<std::string>{"Standings", ".TEAMREPORT", "Texas A&M"}));
  EXPECT_EQ(Report.ReportLineCount, 3);
  EXPECT_EQ(Report.HtmlLineCount, 3);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, 37);
}

// Which way each kind goes under each pair of settings.
TEST_F(ReportDispatchTest, TheKindChoosesBetweenTheTwoStyleSettings) {
  struct Case {
    std::string kind;
    int reportStyle, boxStyle;
    bool window;
    std::string opened;  // the file handed to the desktop, or empty
  };
  // The first two rows share the settings 0/2 and differ in kind: BOXSCORE follows the second
  // number to the page, STANDINGS the first to the window. BOXSCORE-BOTH is a box kind too, while
  // .BOXSCORE, FINEPRINT, box and the empty kind take the general style.
  const std::vector<Case> cases = {
      {"BOXSCORE", 0, 2, false, "C:\\League\\TEMPGRV.htm"},  // a box in the browser
      {"STANDINGS", 0, 2, true, ""},                         // a standings report in the window
      {".BOXSCORE", 2, 1, false, "C:\\League\\TEMPGRV.htm"},  // a dotted kind is no box kind here
      {"BOXSCORE-BOTH", 1, 0, true, ""},
      {"FINEPRINT", 1, 0, false, "C:\\League\\TEMPGRV.TXT"},  // not a box kind
      {"", 0, 1, true, ""},                                     // no kind: the general style
      {"box", 0, 1, true, ""},                                  // kinds compare exactly
      {"STANDINGS", 3, 0, false, ""},                           // an unknown style shows nothing
      {"BOXSCORE", 0, 255, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.reportStyle) + "/" + std::to_string(c.boxStyle));
    // Requests and opened files pile up over the cases, so both are emptied before each one.
    ClearOpenedWindowRequests();
    desktop->opened.clear();
    ProgramSettings.ReportStyle = static_cast<uint8_t>(c.reportStyle);
    ProgramSettings.BoxReportStyle = static_cast<uint8_t>(c.boxStyle);
    Report.ReportKind = c.kind;
    StatReportXXX("");
    EXPECT_EQ(!OpenedWindowRequests().empty(), c.window);
    EXPECT_EQ(desktop->opened.empty() ? std::string() : desktop->opened.front(), c.opened);
    // In the window cases the callback has just moved the team, so this also makes sure that the
    // next case starts from 2 and 37.
    EXPECT_EQ(League.CurrentTeamSlot, 2);
    EXPECT_EQ(League.CurrentTeamNumber, 37);
  }
  EXPECT_TRUE(test::Messages().log.empty());
}

// A desktop with no program for the file: the report window shows the report instead, and
// the user is told once in a run where the style is chosen.
TEST_F(ReportDispatchTest, AFileTheDesktopCannotOpenIsShownInTheReportWindowAndToldOnce) {
  // The desktop still records the file it is given but reports that it could not open it.
  desktop->answer = false;
  struct Case {
    int reportStyle;
    std::string kind;
    std::string handed;
  };
  // The third row repeats the first and the second uses the other style. Each must fall back to
  // the window, yet the three together may give just one message, so the message log is not
  // emptied between them.
  const std::vector<Case> cases = {
      {1, "STANDINGS", "C:\\League\\TEMPGRV.TXT"},
      {2, "LEADERS", "C:\\League\\TEMPGRV.htm"},
      {1, "STANDINGS", "C:\\League\\TEMPGRV.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearOpenedWindowRequests();
    desktop->opened.clear();
    shownKinds.clear();
    ProgramSettings.ReportStyle = static_cast<uint8_t>(c.reportStyle);
    Report.ReportKind = c.kind;
    StatReportXXX("");
    EXPECT_EQ(desktop->opened, std::vector<std::string>{c.handed});
    // A result of 0 stands for the refused opening and goes together with the window request
    // checked next.
    EXPECT_EQ(Report.ShellOpenResult, 0);
    EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
    EXPECT_EQ(shownKinds, std::vector<std::string>{c.kind});
    EXPECT_EQ(League.CurrentTeamSlot, 2);
    EXPECT_EQ(League.CurrentTeamNumber, 37);
  }
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, NoDesktopOpenerMessage);
  EXPECT_EQ(test::Messages().log[0].title, "Report Style");
  EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::Ok);
  // The style the user chose stays as it was.
  EXPECT_EQ(ProgramSettings.ReportStyle, 1);
}

TEST_F(ReportDispatchTest, HtmlStyleWithoutAReportFileWritesNoPageAndSaysSo) {
  fs::remove(test::DriveC() / "League" / "TEMPGRV.TXT");
  ProgramSettings.ReportStyle = 2;
  Report.ReportKind = "STANDINGS";
  // Old lines that have to survive: when the text file cannot be read, the report in memory is
  // left alone, no page is written and the desktop is not called.
  Report.ReportLines = {"kept"};
  StatReportXXX("");
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Unable to open C:\\League\\TEMPGRV.TXT");
  EXPECT_FALSE(fs::exists(test::DriveC() / "League" / "TEMPGRV.htm"));
  EXPECT_TRUE(desktop->opened.empty());
  EXPECT_EQ(Report.ReportLines, std::vector<std::string>{"kept"});
  EXPECT_EQ(League.CurrentTeamSlot, 2);
}

TEST_F(ReportDispatchTest, HtmlStyleHasNoLineLimit) {
  // The last of the 12000 lines differs from the rest, so finding it directly before the closing
  // PRE tag shows that the page runs to the end of the report.
  std::vector<std::string> lines(12000, "x");
  lines.back() = "last";
  test::WriteHostFile("League/TEMPGRV.TXT", test::CrLf(lines));
  ProgramSettings.ReportStyle = 2;
  Report.ReportKind = "";
  StatReportXXX("");
  EXPECT_EQ(Report.ReportLineCount, 12000);
  const std::string page = test::ReadHostFile("League/TEMPGRV.htm");
  EXPECT_NE(page.find("</B>last\r\n</PRE>"), std::string::npos);
}

// Header, footer and lines are all escaped. The header goes inside HEAD and the footer after the
// closing PRE tag. The marker line vanishes while the blank line stays, and each printed line
// after the first starts with the closing bold tag.
TEST(HtmlReportPage, HeaderFooterMarkersAndEscaping) {
  const std::vector<std::string> lines = {"<Title> & \"Co\"", "a>b", ".BOXSCORE", "", "tail"};
  EXPECT_EQ(ComposeHtmlReportPage(lines, 5, "H & H", "F<"),
            (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "H &amp; H", "</HEAD>",
                                      "<BODY>", "<PRE>", "<B>&lt;Title&gt; &amp; &quot;Co&quot;", "</B>a&gt;b",
                                      "</B>", "</B>tail", "</PRE>", "F&lt;", "</BODY>", "</HTML>"}));
  // A marker first: no line opens the bold, the later ones still close it.
  EXPECT_EQ(ComposeHtmlReportPage({".WEEK", "one"}, 2, "", ""),
            (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>",
                                      "</B>one", "</PRE>", "</BODY>", "</HTML>"}));
  // The count limits the lines and never reaches past them.
  EXPECT_EQ(ComposeHtmlReportPage(lines, 1, "", "").size(), 10u);
  // The page has 9 fixed lines when header and footer are empty. A count of 99 stops at the 5
  // lines there are, one of them a marker, so 9 + 4 = 13; a count of 1 gives 10 and a negative one
  // leaves the 9.
  EXPECT_EQ(ComposeHtmlReportPage(lines, 99, "", "").size(), 13u);
  EXPECT_EQ(ComposeHtmlReportPage(lines, -1, "", "").size(), 9u);
}

TEST(ReportFileLines, LineEnds) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A line ends at a line feed, and a carriage return directly before it is dropped. A carriage
  // return elsewhere stays in the text. A last line without an end still counts, while a final
  // line end adds no empty line after it.
  const std::vector<Case> cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\r\nb\n", {"a", "", "b"}},
      {"\r\n", {""}},
      {"x\ry\r\n", {"x\ry"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFileLines(c.bytes), c.lines) << c.bytes;
}

}  // namespace
}  // namespace gv

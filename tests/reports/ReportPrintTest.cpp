/*
 * Checks how a held report turns into printed lines: which lines survive, what frames them and
 * what emphasis they get. The tests load the shared Report through Hold, then call
 * ComposePrintedReport for the lines alone or PrintReport to send them to the headless printer.
 * The header and footer are separate fields that Hold leaves untouched, so they carry over from
 * one composition to the next within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/ProgramSettings.h"
#include "platform/Services.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

void Hold(const std::string& kind, const std::vector<std::string>& lines) {
  Report.ReportKind = kind;
  Report.ReportLines = lines;
  // The count is a field of its own, so it has to be set along with the lines to match them.
  Report.ReportLineCount = static_cast<int>(lines.size());
}

// Drops the emphasis so that a whole page can be compared as a plain list of strings.
std::vector<std::string> Texts(const std::vector<PrintedLine>& lines) {
  std::vector<std::string> texts;
  for (const PrintedLine& l : lines) texts.push_back(l.text);
  return texts;
}

TEST(ReportPrint, HeaderAndFooterFrameTheLinesAndMarkerLinesNeverPrint) {
  Hold("STANDINGS", {"Standings", ".TEAMREPORT", "Avalon"});
  Report.ReportHeaderText = "H";
  Report.ReportFooterText = "F";
  ASSERT_TRUE(PrintReport());
  // Stops the test here if nothing was printed, since the next line indexes the first document.
  ASSERT_EQ(HeadlessPrinter()->documents.size(), 1u);
  const auto& document = HeadlessPrinter()->documents[0];
  EXPECT_EQ(document.face, "Courier New");
  // The marker closes its section with the footer.
  EXPECT_EQ(Texts(document.lines),
            (std::vector<std::string>{"H", "", "Standings", "", "F", "Avalon", "", "F", ""}));
  // Passing a marker changes the held kind, dot included, so the kind must be set again before the
  // next composition.
  EXPECT_EQ(Report.ReportKind, ".TEAMREPORT");

  Hold("STANDINGS", {"Standings", "Avalon"});
  EXPECT_EQ(Texts(ComposePrintedReport()), (std::vector<std::string>{"H", "", "Standings", "Avalon", "", "F", ""}));
  Report.ReportHeaderText.clear();
  Report.ReportFooterText.clear();
  // Without a header or footer their spacing lines go too, and only one closing blank line
  // remains.
  EXPECT_EQ(Texts(ComposePrintedReport()), (std::vector<std::string>{"Standings", "Avalon", ""}));
}

TEST(ReportPrint, ABoxScoreStopsBeforeItsPlayByPlayUnlessThatIsToBePrinted) {
  const std::vector<std::string> box = {"Box", "Avalon 7", "  1st Quarter  ", "AVL run"};
  Report.ReportFooterText = "F";
  ProgramSettings.IncludePlayByPlayInBox = 0;
  Hold("BOXSCORE", box);
  EXPECT_EQ(Texts(ComposePrintedReport()), (std::vector<std::string>{"Box", "Avalon 7", "", "F", ""}));
  Hold("STANDINGS", box);  // only box scores stop
  // Seven is the four held lines plus the closing blank, footer and blank.
  EXPECT_EQ(Texts(ComposePrintedReport()).size(), 7u);
  ProgramSettings.IncludePlayByPlayInBox = 1;
  Hold("BOXSCORE", box);
  const auto printed = ComposePrintedReport();
  // The quarter line loses its leading spaces but keeps its trailing ones. With no header in
  // front, it sits at index 2.
  EXPECT_EQ(Texts(printed), (std::vector<std::string>{"Box", "Avalon 7", "1st Quarter  ", "AVL run", "", "F", ""}));
  EXPECT_TRUE(printed[2].bold);
  EXPECT_TRUE(printed[2].underline);
}

TEST(ReportPrint, EmphasisFollowsTheKind) {
  struct Case {
    std::string kind;
    std::vector<std::string> lines;
    int line;  // 1-based
    PrintedLine expected;
  };
  const std::vector<Case> cases = {
      {"STANDINGS", {"Standings", "x"}, 1, {"Standings", 14, true, false}},
      {"STANDINGS", {"Standings", "American Conference  "}, 2, {"American Conference  ", 10, true, true}},
      {"STANDINGS", {"Standings", "Avalon"}, 2, {"Avalon", 10, false, false}},
      {"DATABASE", {"Listing", "1 Avalon"}, 1, {"Listing", 10, false, true}},
      {"WEEK", {"Week 3", "  Rushing"}, 1, {"Week 3", 14, false, false}},
      {"WEEK", {"Week 3", "  Rushing"}, 2, {"  Rushing", 10, true, true}},
      {"QBANALYSIS", {"x", "Avalon", "QB Rate"}, 2, {"Avalon", 14, true, false}},
      {"QBANALYSIS", {"x", "Avalon", "QB Rate"}, 3, {"QB Rate", 10, true, true}},
      {"LEADERS", {"Leaders", "x", "Passing"}, 3, {"Passing", 10, false, true}},
      {"BOXSCORE", {"a", "b", "Final", "Rushing  Att", "Avalon", "First downs"}, 3, {"Final", 10, true, false}},
      {"BOXSCORE", {"a", "b", "Final", "Rushing  Att", "Avalon", "First downs"}, 4, {"Rushing  Att", 10, true, true}},
      {"BOXSCORE", {"a", "b", "Final", "Rushing  Att", "Avalon", "First downs"}, 5, {"Avalon", 10, true, false}},
      {"TEAMREPORT", {"Avalon", "b", "Final"}, 1, {"Avalon", 14, true, false}},
      {"TEAMREPORT", {"Avalon", "b", "Final"}, 3, {"Final", 10, false, false}},
      {"PLAYTEXT", {"*Runs", "*Pass"}, 1, {"*Runs", 14, true, false}},
      {"PLAYTEXT", {"*Runs", "*Pass"}, 2, {"*Pass", 10, true, false}},
      {"FINEPRINT", {"Play-by-play", "x"}, 1, {"Play-by-play", 14, false, false}},
      {"ROSTER", {"Roster", "Offense"}, 2, {"Offense", 10, true, true}},
      {"SOMETHING", {"Title", "x"}, 1, {"Title", 10, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " line " + std::to_string(c.line));
    Hold(c.kind, c.lines);
    const auto printed = ComposePrintedReport();
    ASSERT_GE(printed.size(), static_cast<std::size_t>(c.line));
    // A 1-based report line maps straight to a printed index only because no header lines come
    // first and no earlier line is a marker.
    EXPECT_EQ(printed[static_cast<std::size_t>(c.line - 1)], c.expected);
  }
}

}  // namespace
}  // namespace gv

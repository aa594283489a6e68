// The leader boards' custom report: the chosen tabs' grids, side by side in text blocks,
// written to the league's report file and shown as a "DATABASE" report.
#include <algorithm>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "reports/leaders/LeaderBoardDisplay.h"
#include "reports/leaders/LeaderBoardState.h"

namespace gv::boards {

namespace {

// Kept to one letter because nearly every routine here works on this shared state rather than on
// parameters.
LeaderBoardState& B() { return LeaderBoard; }

// Works as no limit at all: PrintBlock takes the smaller of this and the rows the grids really
// have.
constexpr int AllRows = 1 << 30;

// The limit counts the heading row, so choice 0 gives 6 (heading and five rows) and choice 9 gives
// 51; from 10 on every row prints.
int PrimaryLimit() {
  const int choice = B().PrimaryIndex;
  return choice >= 10 ? AllRows : choice * 5 + 6;
}

// The secondary blocks: the heading and five rows per step of the choice; "All" every row.
// The Misc tab prints its groups even with "None", six rows.
int SecondaryLimit(bool misc) {
  // Choice 1 gives 6 rows with the heading, choice 10 gives 51. Zero tells PrintSecondaryGroups to
  // leave its blocks out entirely.
  const int choice = B().SecondaryIndex;
  if (choice >= 11) return AllRows;
  if (choice == 0) return misc ? 6 : 0;
  return choice * 5 + 1;
}

// Valid only while ReportOut is set, since it is dereferenced unchecked; PrintBuildLeaderTab tests
// the pointer before it prints.
LineComposer& Out() { return *B().ReportOut; }

void EmptyLine() { Out().EndLine(); }

struct Placed {
  int grid;
  long column;
};

// Prints the grids row by row across the page, because a text line can't be revisited once ended.
// The tallest grid sets the number of lines, cut to the limit; a shorter grid leaves its place
// blank. The cell to print is handed over through FillGridNumber, PrintRow and PrintCol.
void PrintBlock(const std::vector<Placed>& grids, int limit) {
  LeaderBoardState& b = B();
  int n = 0;
  for (const Placed& p : grids) n = std::max(n, b.Grid[p.grid].Rows());
  n = std::min(n, limit);
  for (int row = 0; row < n; ++row) {
    for (const Placed& p : grids) {
      const GridData& G = b.Grid[p.grid];
      b.FillGridNumber = p.grid;
      for (int col = 0; col < G.Cols(); ++col) {
        if (col == 0) Out().Tab(p.column);
        if (row < G.Rows()) {
          b.PrintRow = row;
          b.PrintCol = col;
          SetPrintGridWidthAndPrint();
        }
      }
    }
    Out().EndLine();
  }
}

// The grids are numbered consecutively from first, one per column position: first 4 with columns
// 1, 40 and 79 prints grids 4, 5 and 6. The last heading is blanked in the visible grid itself,
// not in a copy, and before printing, as the heading text also steers the column width.
void PrintBlankedGroup(int first, std::initializer_list<long> columns, int limit) {
  std::vector<Placed> grids;
  int g = first;
  for (long c : columns) {
    GridData& G = B().Grid[g];
    if (G.Cols() > 0) G.SetText(0, G.Cols() - 1, "");
    grids.push_back({g++, c});
  }
  PrintBlock(grids, limit);
  EmptyLine();
  EmptyLine();
}

void PrintSecondaryGroups(std::initializer_list<int> firsts, bool blanked, std::initializer_list<long> columns) {
  const int limit = SecondaryLimit(false);
  // Leaves before the spacing line, so a choice of "None" adds nothing to the report.
  if (limit == 0) return;
  EmptyLine();
  for (int first : firsts) {
    if (blanked) {
      PrintBlankedGroup(first, columns, limit);
    } else {
      std::vector<Placed> grids;
      int g = first;
      for (long c : columns) grids.push_back({g++, c});
      PrintBlock(grids, limit);
      EmptyLine();
      EmptyLine();
    }
  }
}

}  // namespace

// Prints one cell padded or cut to its column's width. The width follows from the column number
// and the heading in row 0, never from the cell's own text, so all rows of a column line up.
void SetPrintGridWidthAndPrint() {
  LeaderBoardState& b = B();
  const GridData& G = b.Grid[std::clamp(b.FillGridNumber, 1, LeaderGridCount)];
  const int r = b.PrintRow, c = b.PrintCol;
  b.PrintTx = Trim(G.Text(r, c));
  int width = c == 0 ? 4 : c == 1 ? 15 : 5;
  const std::string header = UCase(Trim(G.Text(0, c)));
  if (IsOneOf(header, {"RATE", "FG%", "XP%", "GAIN", "C%", "I%", "TD%", "YDS/G", "REC/G", "ATT/G", "NET", "GROSS"}))
    width = 6;
  else if (IsOneOf(header, {"TD-RUN", "TD-REC", "TD-KR", "TD-PR", "TD-INT", "TD-FM"}))
    width = 7;
  else if (header == "LG")
    width = 4;
  else if (IsOneOf(header, {"G", "TD", "10", "20", "50"}))
    width = 3;
  // Comes after the heading tests and overrides them: the last column of a grid with under five
  // columns gets 7 characters, provided there are rows below the heading.
  if (G.Cols() < 5 && G.Rows() > 1 && c == G.Cols() - 1) width = 7;
  b.PrintWidthCt = width;
  // Text that is too long loses its end here but its beginning in right: at width 5, "1234567"
  // comes out of right as "34567".
  auto left = [&](const std::string& t) { return Left(t + Space(width), width); };
  auto right = [&](const std::string& t) { return Right(Space(width) + t, width); };
  std::string out;
  // The heading row puts its extra blank before column 1, the data rows put theirs after column 0.
  // Both come to 4 + 1 + 15 = 20 characters, which keeps headings above their data.
  if (r == 0) out = c == 1 ? " " + left(b.PrintTx) : right(b.PrintTx);
  else if (c == 0) out = right(b.PrintTx) + " ";
  else if (c == 1) out = left(b.PrintTx);
  else out = right(b.PrintTx);
  if (b.ReportOut) Out().Put(out);
}

void PrintBuildLeaderTab() {
  LeaderBoardState& b = B();
  if (!b.ReportOut) return;
  const std::string tab = UCase(b.LeaderBoardTab);
  const long C1 = b.Grid[1].Cols(), C2 = b.Grid[2].Cols();
  const int primary = PrimaryLimit();
  EmptyLine();
  if (tab == "SNAPSHOT") {
    // At the default widths a grid of C columns takes 5 * C + 10 characters (4 + 1 + 15, then 5
    // for each further column). With C1 = 5 that is 35, and the second grid starts at column 38.
    PrintBlock({{1, 1}, {2, 5 * C1 + 13}, {3, 5 * C1 + 5 * C2 + 25}}, primary);
    for (int first : {4, 5, 6}) {
      EmptyLine();
      PrintBlock({{first, 1}, {first + 3, 40}, {first + 6, 79}}, primary);
    }
  } else if (IsOneOf(tab, {"PASSING", "RUSHING", "RECEIVING"})) {
    PrintBlock({{1, 1}}, primary);
    PrintSecondaryGroups({2, 5, 8, 11, 14}, false, {1, 41, 82});
  } else if (tab == "DEFENSE") {
    PrintBlock({{1, 1}, {2, 5 * C1 + 11}, {3, 5 * C1 + 5 * C2 + 25}}, primary);
    PrintSecondaryGroups({4, 7, 10, 13}, true, {1, 40, 79});
  } else if (IsOneOf(tab, {"RETURNS", "KICK/PUNT"})) {
    // Two halves, each a main grid followed by its own secondary groups: grid 1 with 4 to 9, then
    // grid 2 with 10 to 15.
    PrintBlock({{1, 1}}, primary);
    PrintSecondaryGroups({4, 7}, true, {1, 40, 79});
    PrintBlock({{2, 1}}, primary);
    PrintSecondaryGroups({10, 13}, true, {1, 40, 79});
  } else if (tab == "SCORING") {
    PrintBlock({{1, 1}, {2, 86}}, primary);
  } else if (tab == "MISC") {
    // Only the secondary choice counts on this tab; the primary limit isn't used.
    for (int first : {1, 4, 7}) PrintBlankedGroup(first, {1, 40, 79}, SecondaryLimit(true));
  } else if (tab == "MVP") {
    PrintBlock({{1, 1}, {2, 5 * C1 + 13}, {3, 5 * C1 + 5 * C2 + 26}}, primary);
  }
  EmptyLine();
}

void PrintMainBuildLeaderBoardReport() {
  LeaderBoardState& b = B();
  int chosen = 0;
  for (int e = 1; e <= LeaderTabCount; ++e) chosen += b.CustomReportSelected[e] ? 1 : 0;
  // Tested before any state changes, so an empty choice leaves the window as it was.
  if (chosen == 0) {
    ShowMessage(NoStatCategoryMessage, NoStatCategoryMessage, MsgButtons::Ok);
    return;
  }
  BusyPointerScope busy;
  b.Form.At("PleaseWaitFrame").Visible = true;
  b.Form.At("PleaseWaitFrame").Caption = "Building report..";
  b.BuildingReport = 1;
  b.SavedTab = b.ShownTab;
  b.ReportLines.clear();
  bool written = false;
  {
    LineComposer out(b.ReportLines);
    b.ReportOut = &out;
    Report.ReportKind = "DATABASE";
    out.Put(LeaderReportTitle).EndLine();
    for (int e = 1; e <= LeaderTabCount; ++e) {
      if (!b.CustomReportSelected[e]) continue;
      // The choices count from 1 and the tabs from 0. The tab is selected before printing because
      // PrintBuildLeaderTab reads the cells and column counts out of the visible grids.
      SelectTab(e - 1);
      b.SuspendRedisplay = 0;
      // Selects the layout in PrintBuildLeaderTab, which compares it with fixed upper-case names;
      // a caption matching none of them prints just blank lines.
      b.LeaderBoardTab = UCase(b.TabCaptions[static_cast<std::size_t>(e - 1)]);
      PrintBuildLeaderTab();
    }
    // Cleared before the composer goes out of scope, so no later call prints through a dangling
    // pointer.
    b.ReportOut = nullptr;
  }
  written = WriteReportFile(b.ReportLines);
  b.BuildingReport = 0;
  SelectTab(b.SavedTab);
  if (written) {
    StatReportXXX();
  } else {
    ShowMessage("The report file " + Folders.LeagueFolder + ReportFileName + " could not be written.",
                "Leader Boards", MsgButtons::Ok, MsgIcon::Exclamation);
  }
  b.Form.At("PleaseWaitFrame").Visible = false;
}

}  // namespace gv::boards

// "View/Print" of the encyclopedia window: the Players and Teams grids as a text report with
// fixed print columns (a grid column c of the player reports ends at print column 6c + 19),
// and the totals block under the player reports.
#include <algorithm>
#include <cmath>

#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaState.h"
#include "league/DataTree.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"

namespace gv {

namespace {

// One print line, written by column (1-based).
class PrintLine {
 public:
  // Text from column `at` on.
  void Put(int at, const std::string& text) {
    if (at < 1) at = 1;
    const std::size_t from = static_cast<std::size_t>(at - 1);
    if (line_.size() < from + text.size()) line_.resize(from + text.size(), ' ');
    line_.replace(from, text.size(), text);
  }
  // Right-aligned in `width` characters ending at column `end`; a longer text keeps its last
  // `width` characters.
  void PutCut(int end, int width, const std::string& text) { Put(end - width + 1, RightField(text, width)); }
  // Right-aligned ending at `end`; a longer text is written whole, reaching further left.
  void PutWhole(int end, int width, const std::string& text) {
    const int length = static_cast<int>(text.size());
    Put(end - std::max(width, length) + 1, RightJustify(text, width));
  }
  const std::string& Text() const { return line_; }

  static std::string RightField(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text.substr(text.size() - static_cast<std::size_t>(width));
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
  }

 private:
  std::string line_;
};

int ColumnEnd(int col) { return 6 * col + 19; }

std::string WholeText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 9.0e15) return std::to_string(static_cast<long long>(v));
  return Trim(Str(v));
}

double Ratio(double num, double den) { return den == 0 ? 0.0 : num / den; }

// One total of the block: the grid column (before any Pos or Age column) it stands under, its
// text and its field width.
struct Total {
  int Col;
  std::string Text;
  int Width;
};

// The grid columns of a report whose total is the largest value instead of the sum.
std::vector<int> LongestColumns(const std::string& key) {
  if (key == "RUSHING" || key == "KICK RETURNS" || key == "INTERCEPTIONS") return {7};
  if (key == "RECEIVING" || key == "PUNT RETURNS") return {8};
  if (key == "RUSHING & RECEIVING") return {7, 13};
  if (key == "PUNTING") return {6};
  if (key == "KICKING") return {11};
  return {};
}

// The two lines of totals of a report; T is indexed by grid column without the Pos and Age
// columns.
std::pair<std::vector<Total>, std::vector<Total>> TotalsOf(const std::string& key, const std::vector<double>& T) {
  const auto t = [&T](int c) { return c >= 0 && c < static_cast<int>(T.size()) ? T[static_cast<std::size_t>(c)] : 0.0; };
  const auto sum = [&t](int c, int width) { return Total{c, WholeText(t(c)), width}; };
  const auto tenths = [](int c, double v, int width) { return Total{c, Format(v, "#0.0"), width}; };
  const auto percent = [](int c, double v, int width) { return Total{c, Format(v, "##0.0"), width}; };
  if (key == "RUSHING" || key == "KICK RETURNS" || key == "INTERCEPTIONS")
    return {{sum(4, 9), tenths(6, Ratio(t(5), t(4)), 7), sum(8, 6)}, {sum(5, 9), sum(7, 7)}};
  if (key == "RECEIVING" || key == "PUNT RETURNS")
    return {{sum(4, 9), sum(6, 7), sum(8, 6)}, {sum(5, 9), tenths(7, Ratio(t(6), t(4)), 7), sum(9, 7)}};
  if (key == "PASSING") {
    const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
    const double att = attemptsFirst ? t(4) : t(5), cmp = attemptsFirst ? t(5) : t(4);
    const double rating = PasserRatingOfLine(att, cmp, t(7), t(10), t(12), false);
    return {{sum(4, 9), percent(6, 100 * Ratio(cmp, att), 7), tenths(8, Ratio(t(7), att), 7), sum(10, 6), sum(12, 6),
             sum(14, 6)},
            {sum(5, 9), sum(7, 7), tenths(9, Ratio(t(7), cmp), 7), tenths(11, 100 * Ratio(t(10), att), 7),
             tenths(13, 100 * Ratio(t(12), att), 7), percent(15, rating, 7)}};
  }
  if (key == "RUSHING & RECEIVING")
    return {{sum(4, 9), tenths(6, Ratio(t(5), t(4)), 7), sum(8, 6), sum(10, 9), tenths(12, Ratio(t(11), t(9)), 9),
             sum(14, 6)},
            {sum(5, 9), sum(7, 7), sum(9, 9), sum(11, 7), sum(13, 7), sum(15, 7)}};
  if (key == "PUNTING") {
    double net = 0;
    if (t(4) != 0 && t(5) > 0) net = static_cast<double>(RoundEven(t(5) - t(12) - 20 * t(8))) / t(4);
    return {{sum(4, 9), sum(6, 7), sum(8, 6), sum(10, 6), sum(12, 6)},
            {sum(5, 9), tenths(7, Ratio(t(5), t(4)), 7), sum(9, 7), sum(11, 7), tenths(13, net, 7)}};
  }
  if (key == "KICKING")
    return {{sum(4, 9), sum(6, 7), sum(8, 6), percent(10, 100 * Ratio(t(9), t(8)), 7), sum(12, 6),
             percent(14, 100 * Ratio(t(13), t(12)), 7), sum(16, 6)},
            {sum(5, 9), percent(7, 100 * Ratio(t(6), t(5)), 7), sum(9, 7), sum(11, 7), sum(13, 7), sum(15, 7),
             percent(17, 100 * Ratio(t(16), t(15)), 7)}};
  if (key == "SCORING")
    return {{sum(4, 9), sum(6, 7), sum(8, 6), sum(10, 6), sum(12, 6), sum(14, 6)},
            {sum(5, 9), sum(7, 7), sum(9, 7), sum(11, 7), sum(13, 7), sum(15, 7)}};
  if (key == "DEFENSIVE STATISTICS")
    return {{sum(4, 9), sum(6, 7), sum(8, 6), sum(10, 6), sum(12, 6)}, {sum(5, 9), sum(7, 7), sum(9, 7), sum(11, 7)}};
  return {};
}

// The header line of the grid.
std::string HeaderLine(const GridData& g, bool players, bool general) {
  PrintLine line;
  line.Put(11, Left(g.Text(0, 2), 20));
  const auto heading = [&g](int c) { return Right("   " + g.Text(0, c), 6); };
  if (players) {
    int at = 35;
    for (int c = 3; c < g.Cols(); ++c) {
      const std::string h = heading(c);
      line.Put(at, h);
      at += static_cast<int>(h.size());
    }
  } else {
    int at = 32;
    int from = 4;
    if (general) {
      line.Put(32, "Coach");
      at = 52;
      from = 5;
    }
    for (int c = from; c < g.Cols(); ++c) {
      const std::string h = heading(c);
      line.Put(at, h);
      at += static_cast<int>(h.size());
    }
  }
  return line.Text();
}

std::string RowLine(const GridData& g, int r, bool players, bool general) {
  PrintLine line;
  line.PutCut(4, 4, std::to_string(r));
  line.Put(6, Left(g.Text(r, 1), 4));
  line.Put(11, Left(g.Text(r, 2), 20));
  int at = 32;
  int from = players ? 3 : 4;
  if (!players && general) {
    line.Put(32, Left(g.Text(r, 4), 20));
    at = 52;
    from = 5;
  }
  for (int c = from; c < g.Cols(); ++c, at += 6) line.PutCut(at + 5, 6, Trim(g.Text(r, c)));
  return line.Text();
}

}  // namespace

std::vector<std::string> EncyclopediaGridLines() {
  const EncyclopediaState& e = Encyclopedia;
  const GridData& g = e.Grid;
  const bool players = e.Search.Tab == EncPlayersTab;
  const std::string& key = e.EncyclopediaReportName;
  const bool general = !players && key == "GENERAL";
  std::vector<std::string> out;
  out.push_back(HeaderLine(g, players, general));
  for (int r = 1; r < g.Rows(); ++r) out.push_back(RowLine(g, r, players, general));
  if (!players || key == "DEFENSIVE RATING" || key == "BLOCKING RATING") return out;

  // The Pos and Age columns stand before the statistics: every total moves right past them.
  const int shift = (e.Search.PositionColumn > 0 ? 1 : 0) + (e.Search.AgeColumn > 0 ? 1 : 0);
  const std::vector<int> longest = LongestColumns(key);
  std::vector<double> T(static_cast<std::size_t>(std::max(g.Cols(), 4)), 0.0);
  for (int c = 3; c + shift < g.Cols(); ++c) {
    const bool isLongest = std::find(longest.begin(), longest.end(), c) != longest.end();
    double total = 0;
    for (int r = 1; r < g.Rows(); ++r) {
      const double v = Val(g.Text(r, c + shift));
      total = isLongest ? std::max(total, v) : total + v;
    }
    T[static_cast<std::size_t>(c)] = total;
  }
  const auto [first, second] = TotalsOf(key, T);
  for (const std::vector<Total>* totals : {&first, &second}) {
    PrintLine line;
    for (const Total& t : *totals) line.PutWhole(ColumnEnd(t.Col + shift), t.Width, t.Text);
    out.push_back(line.Text());
  }
  return out;
}

void ViewPrintEncyclopedia() {
  EncyclopediaState& e = Encyclopedia;
  switch (e.Search.Tab) {
    case EncPlayerRecordsTab: ViewPrintRecordGrids(PlayerRecordLines()); return;
    case EncTeamRecordsTab: ViewPrintRecordGrids(TeamRecordLines()); return;
    case EncCareerLeadersTab: ViewPrintRecordGrids(CareerRecordLines()); return;
    default: break;
  }
  if (e.Grid.Rows() < 2) {
    Beep();
    return;
  }
  if (!WriteShownReportFile(EncyclopediaGridLines())) return;
  Report.ReportKind = "DATABASE";
  e.ReportShown = true;
  StatReportXXX();
}

}  // namespace gv

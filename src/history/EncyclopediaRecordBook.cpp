/*
 * Builds the team record book from the encyclopedia's team season records and lays out the record
 * grids as print lines. DisplayTeamRecords loads the seasons, filters them, offers each one to a
 * ranked scratch grid per category and copies the results to RecordGrid 3 to 5. The line builders
 * then set finished grids side by side, and ViewPrintRecordGrids writes such lines to the report
 * file and shows them. The halves share only the grids in Encyclopedia, so a grid must be filled
 * before its lines are built. Rows of dashes mark category headings and tie the filling code to
 * the printing code.
 */
#include <algorithm>
#include <functional>

#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"

namespace gv {

namespace {

// Chooses only how ValueText writes a figure; the calculation itself is in Category::Value. Sum
// and Rating both end up as plain numbers.
enum class Kind { Sum, Avg, Pct, Rating };

// The figures a team season gives one list: the team's own ("Offense", "Special") or its
// opponents' ("Defense").
struct Figures {
  // FiguresOf fills these by position, so a field added or moved here must be added or moved in
  // both of its lists too.
  double Points, RushAtt, RushYds, RushTd, PassAtt, PassCmp, PassYds, SackYds, Sacked, Ints, PassTd, Fumbles;
};

Figures FiguresOf(const TeamRecord& t, bool opponents) {
  if (!opponents)
    return {double(t.PointsFor),    double(t.RushAttempts), double(t.RushYards),     double(t.RushTouchdowns),
            double(t.PassAttempts), double(t.PassCompletions), double(t.PassYards), double(t.SackYardsLost),
            double(t.TimesSacked),  double(t.InterceptionsThrown), double(t.PassTouchdowns), double(t.Fumbles)};
  return {double(t.PointsAgainst),    double(t.RushAttemptsOpp),    double(t.RushYardsOpp),
          double(t.RushTouchdownsOpp), double(t.PassAttemptsOpp),   double(t.PassCompletionsOpp),
          double(t.PassYardsOpp),     double(t.SackYardsLostOpp),   double(t.TimesSackedOpp),
          double(t.InterceptionsThrownOpp), double(t.PassTouchdownsOpp), double(t.FumblesOpp)};
}

// A season without attempts yields 0 instead of a division by zero, and DisplayTeamRecords later
// leaves such zero rows out of the book.
double Ratio(double num, double den) { return den > 0 ? num / den : 0.0; }

// One ranked list of the record book. Its place in the table sets where it is printed.
struct Category {
  // Also the index of the list's scratch grid in HiddenGrid, so it must lie within that array and
  // be unique within its table.
  int Number;
  const char* Name;
  Kind Form;
  bool SmallestBestOnOffense;  // interceptions, their rate, sacks and fumbles
  // Receives the season, the figures of the side being ranked and the games played, ties included.
  std::function<double(const TeamRecord&, const Figures&, double games)> Value;
};

// Serves both Offense and Defense: the formulas stay the same, and only the Figures passed in
// change from the team's own to its opponents'. Total yards and the yards per game or play take
// sack yards off, while plain passing yards do not.
const std::vector<Category>& SideCategories() {
  static const std::vector<Category> list = {
      {1, "Points", Kind::Sum, false, [](auto&, auto& f, double) { return f.Points; }},
      {2, "Points/Game", Kind::Avg, false, [](auto&, auto& f, double g) { return Ratio(f.Points, g); }},
      {3, "Yards", Kind::Sum, false, [](auto&, auto& f, double) { return f.RushYds + f.PassYds - f.SackYds; }},
      {4, "Yards/Game", Kind::Avg, false,
       [](auto&, auto& f, double g) { return Ratio(f.RushYds + f.PassYds - f.SackYds, g); }},
      {5, "Yards/Play", Kind::Avg, false,
       [](auto&, auto& f, double) {
         // Sacks count as plays and their yards are taken off. For example, 2000 rushing and 3200
         // passing yards less 200 sack yards, over 450 + 520 + 30 plays, give 5000 / 1000 = 5.0.
         // The minimum of 1 covers a season without plays.
         return Ratio(f.RushYds + f.PassYds - f.SackYds, std::max(1.0, f.RushAtt + f.PassAtt + f.Sacked));
       }},
      {11, "Rushing - Attempts", Kind::Sum, false, [](auto&, auto& f, double) { return f.RushAtt; }},
      {12, "Rushing - Yards", Kind::Sum, false, [](auto&, auto& f, double) { return f.RushYds; }},
      {13, "Rushing - Yards/Game", Kind::Avg, false, [](auto&, auto& f, double g) { return Ratio(f.RushYds, g); }},
      {14, "Rushing - Average", Kind::Avg, false, [](auto&, auto& f, double) { return Ratio(f.RushYds, f.RushAtt); }},
      {15, "Rushing - Touchdowns", Kind::Sum, false, [](auto&, auto& f, double) { return f.RushTd; }},
      {21, "Passing - Attempts", Kind::Sum, false, [](auto&, auto& f, double) { return f.PassAtt; }},
      {22, "Passing - Completions", Kind::Sum, false, [](auto&, auto& f, double) { return f.PassCmp; }},
      {23, "Passing - Completion%", Kind::Avg, false,
       [](auto&, auto& f, double) { return Ratio(f.PassCmp, f.PassAtt) * 100; }},
      {24, "Passing - Yards", Kind::Sum, false, [](auto&, auto& f, double) { return f.PassYds; }},
      {25, "Passing - Yards/Game", Kind::Avg, false,
       [](auto&, auto& f, double g) { return Ratio(f.PassYds - f.SackYds, g); }},
      {26, "Passing - Average/Att", Kind::Avg, false, [](auto&, auto& f, double) { return Ratio(f.PassYds, f.PassAtt); }},
      {27, "Passing - Average/Comp", Kind::Avg, false, [](auto&, auto& f, double) { return Ratio(f.PassYds, f.PassCmp); }},
      {30, "Passing - Interceptions", Kind::Sum, true, [](auto&, auto& f, double) { return f.Ints; }},
      {31, "Passing - Interception%", Kind::Avg, true,
       [](auto&, auto& f, double) { return Ratio(f.Ints, f.PassAtt) * 100; }},
      {32, "Passing - Touchdowns", Kind::Sum, false, [](auto&, auto& f, double) { return f.PassTd; }},
      {33, "Passing - Touchdown%", Kind::Avg, false,
       [](auto&, auto& f, double) { return Ratio(f.PassTd, f.PassAtt) * 100; }},
      {34, "Passing - Times Sacked", Kind::Sum, true, [](auto&, auto& f, double) { return f.Sacked; }},
      {35, "Passing - Rating", Kind::Rating, false,
       [](auto&, auto& f, double) { return PassingReportRating(f.PassAtt, f.PassCmp, f.PassYds, f.PassTd, f.Ints); }},
      {41, "Offense Touchdowns", Kind::Sum, false, [](auto&, auto& f, double) { return f.RushTd + f.PassTd; }},
      {42, "Fumbles", Kind::Sum, true, [](auto&, auto& f, double) { return f.Fumbles; }},
  };
  return list;
}

// The kicking categories take the team's own kicking totals.
const std::vector<Category>& SpecialCategories() {
  static const std::vector<Category> list = {
      {151, "Wins", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.Wins); }},
      {152, "Losses", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.Losses); }},
      {153, "Winning%", Kind::Pct, false,
       [](auto& t, auto&, double g) {
         // From 1973 on a tie is worth half a win; before that, tied games are left out. A 10-3-1
         // season gives 10.5 / 14 = .750 by the first rule and 10 / 13 = .769 by the second, where
         // the minimum of 1 covers a season of nothing but ties.
         if (t.SeasonYear > 1972) return Ratio(t.Wins + t.Ties * 0.5, g);
         return t.Wins / std::max(1.0, g - t.Ties);
       }},
      {161, "Kick Returns - Attempts", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.KickReturns); }},
      {162, "Kick Returns - Yards", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.KickReturnYards); }},
      {163, "Kick Returns - Average", Kind::Avg, false,
       [](auto& t, auto&, double) { return Ratio(t.KickReturnYards, t.KickReturns); }},
      {165, "Kick Returns - Touchdowns", Kind::Sum, false, [](auto&, auto&, double) { return 0.0; }},
      {166, "Punt Returns - Attempts", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.PuntReturns); }},
      {167, "Punt Returns - Yards", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.PuntReturnYards); }},
      {168, "Punt Returns - Average", Kind::Avg, false,
       [](auto& t, auto&, double) { return Ratio(t.PuntReturnYards, t.PuntReturns); }},
      {170, "Punt Returns - Touchdowns", Kind::Sum, false, [](auto&, auto&, double) { return 0.0; }},
      {175, "Field Goals - Attempts", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.FieldGoalsAttempted); }},
      {176, "Field Goals - Made", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.FieldGoalsMade); }},
      {177, "Field Goals - FG%", Kind::Avg, false,
       [](auto& t, auto&, double) { return Ratio(t.FieldGoalsMade, t.FieldGoalsAttempted) * 100; }},
      {181, "Extra Points - Attempts", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.ExtraPointsAttempted); }},
      {182, "Extra Points - Made", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.ExtraPointsMade); }},
      {183, "Extra Points - XP%", Kind::Avg, false,
       [](auto& t, auto&, double) { return Ratio(t.ExtraPointsMade, t.ExtraPointsAttempted) * 100; }},
      {184, "Punts - Attempts", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.Punts); }},
      {185, "Punts - Yards", Kind::Sum, false, [](auto& t, auto&, double) { return double(t.PuntYards); }},
      {186, "Punts - Average", Kind::Avg, false, [](auto& t, auto&, double) { return Ratio(t.PuntYards, t.Punts); }},
      {187, "Punts - Blocked", Kind::Sum, false, [](auto&, auto&, double) { return 0.0; }},
  };
  return list;
}

// A number as plain decimal text ("12", "12.5", "-3").
std::string PlainNumber(double v) {
  if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
  // Six decimals are written and the trailing zeros stripped: 12.5 becomes "12.500000", then
  // "12.5". A tiny value such as 0.0000001 is cut down to "0.", which is why the point is removed
  // as well.
  std::string s = Format(v, "0.000000");
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string ValueText(double v, Kind kind) {
  switch (kind) {
    case Kind::Avg: return Format(v, "##0.0");
    case Kind::Pct: return Format(v, "#.000");
    default: return PlainNumber(v);
  }
}

// Sorts a scratch table's rows on one column, largest first (equal rows keep their order).
void SortLargestFirst(GridData& g, int col) {
  // The rows are copied out, sorted and written back cell by cell. Row 0 is sorted like any other,
  // so the grid must not have a heading row.
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(g.Rows()));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) rows[static_cast<std::size_t>(r)].push_back(g.Text(r, c));
  std::stable_sort(rows.begin(), rows.end(), [col](const auto& a, const auto& b) {
    // Compares as numbers, because as text "9.5" would rank above "12".
    return Val(a[static_cast<std::size_t>(col)]) > Val(b[static_cast<std::size_t>(col)]);
  });
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetText(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

// Offers one season to a ranked list of fixed length. The last row is always the weakest, so a
// newcomer only has to beat or equal that row, overwrites it and is then sorted into place. With
// 30, 28, 25 in the list, 27 replaces 25 and ends up third.
void Insert(GridData& g, double v, Kind kind, bool smallestBest, const TeamRecord& t) {
  const int last = g.Rows() - 1;
  if (last < 0) return;
  // Turns "smallest is best" into "largest first": 9 gives 999990 and ranks above 12, which gives
  // 999987. The key is kept in column 4, so column 0 can still hold the figure to be shown.
  const double key = 999999 - v;
  // Unfilled rows read as 0 and so give way to ordinary figures. On a tie with the last row the
  // newcomer takes its place.
  if (!smallestBest ? !(Val(g.Text(last, 0)) <= v) : !(Val(g.Text(last, 4)) <= key)) return;
  g.SetText(last, 0, ValueText(v, kind));
  g.SetText(last, 1, " " + PadField(t.LocationName, 15));
  g.SetText(last, 2, std::to_string(t.SeasonYear));
  g.SetText(last, 3, "");
  g.SetText(last, 4, PlainNumber(key));
  SortLargestFirst(g, smallestBest ? 4 : 0);
}

// Lets a season into the book if it has at least one game, lies in 1918 to 2100 and meets the
// user's search fields. The games check also keeps the per-game figures from dividing by zero.
bool PassesRecordFilters(const TeamRecord& t) {
  const EncyclopediaSearch& s = Encyclopedia.Search;
  if (t.SeasonYear > 2100 || t.SeasonYear < 1918 || t.Wins + t.Losses + t.Ties == 0) return false;
  bool anyBox = false, matched = false;
  for (int i = 1; i <= 6; ++i) {
    // The six boxes are alternatives: matching one of them is enough, ignoring case and outer
    // blanks. If all are empty, every team passes.
    const std::string box = UCase(Trim(s.AbbrevText[i]));
    if (box.empty()) continue;
    anyBox = true;
    if (box == UCase(Trim(t.Abbreviation))) matched = true;
  }
  if (anyBox && !matched) return false;
  // An empty or zero year means no limit on that side. With 1980 and a blank, seasons from 1980 on
  // pass.
  const double first = Val(s.FirstYearText), last = Val(s.LastYearText);
  if (first != 0 && first > t.SeasonYear) return false;
  if (last != 0 && last < t.SeasonYear) return false;
  return true;
}

// Cuts the grid back to a single heading row, so that results of an earlier search are gone before
// DisplayTeamRecords appends new rows.
void PrepareRecordGrid(GridData& g, const char* heading) {
  g.SetRows(1);
  g.SetCols(5);
  g.Clear();
  g.FixedRows = 1;
  g.FixedCols = 0;
  g.SetText(0, 1, heading);
}

// Lines of grids side by side: each grid's cells start at its own column.
struct PrintedGrid {
  const GridData* Grid;
  long Column;
};

// Joins row r of every grid into one line. The number of lines follows the longest grid.
std::vector<std::string> SideBySide(const std::vector<PrintedGrid>& grids,
                                    const std::function<std::string(const GridData&, int)>& cell) {
  int lines = 0;
  for (const PrintedGrid& p : grids) lines = std::max(lines, p.Grid->Rows());
  std::vector<std::string> out;
  for (int r = 0; r < lines; ++r) {
    std::string line;
    for (const PrintedGrid& p : grids) {
      // A grid that has run out adds nothing, but the padding for the next grid still brings that
      // one to its own column.
      if (r >= p.Grid->Rows()) continue;
      // Column is 1-based, so a grid at 44 starts after 43 characters. Text that already reaches
      // further is not cut; the next grid simply follows it.
      if (static_cast<long>(line.size()) < p.Column - 1) line += std::string(static_cast<std::size_t>(p.Column - 1) - line.size(), ' ');
      line += cell(*p.Grid, r);
    }
    out.push_back(line);
  }
  return out;
}

std::string ValueCell(const GridData& g, int r) {
  const std::string& v = g.Text(r, 0);
  // The dashes in column 0 only mark a heading row, so they print as blanks. Other values are
  // right-aligned in six characters, a longer one keeping its last six.
  if (v.rfind("---", 0) == 0) return std::string(6, ' ');
  return Right(std::string(8, ' ') + v, 6);
}

// Looks at column 2, where DisplayTeamRecords puts the dashes of a category heading; the column
// count is checked first because a narrower grid has no such cell.
bool HeadingRow(const GridData& g, int r) { return g.Cols() > 2 && g.Text(r, 2).rfind("---", 0) == 0; }

void WriteAndShow(const std::vector<std::string>& lines, const char* kind) {
  // If the file can't be written, the report state stays untouched and nothing is shown.
  if (!WriteShownReportFile(lines)) return;
  Report.ReportKind = kind;
  Encyclopedia.ReportShown = true;
  StatReportXXX();
}

}  // namespace

// Searches both tables and returns an empty string, not null, for an unknown number.
const char* TeamRecordCategoryName(int n) {
  for (const auto* list : {&SideCategories(), &SpecialCategories()})
    for (const Category& c : *list)
      if (c.Number == n) return c.Name;
  return "";
}

// Rebuilds the three team record grids from the file on each call. Without a file path the grids
// still get their category headings, but no seasons.
void DisplayTeamRecords() {
  EncyclopediaState& e = Encyclopedia;
  BusyPointerScope busy;
  // 1.
  e.MatchesLabelRed = true;
  e.MatchesLabel = " Please wait, building record book.. ";
  e.Search.ZlistIndex = 1;
  League.CurrentStatSet = ReplayStatSet;
  // 2.
  const int keep = std::clamp<int>(ProgramSettings.EncyclopediaMaxRecord, 1, 20);
  const char* headings[] = {"Offense", "Defense", "Special"};
  for (int l = 3; l <= 5; ++l) PrepareRecordGrid(e.RecordGrid[l], headings[l - 3]);
  // 3.
  e.EncyclopediaTeamRows.clear();
  const std::string path = EncyclopediaFilePath(EncyclopediaTeamSuffix);
  if (!path.empty()) {
    RecordFile file(path, EncyclopediaTeamRecordLength);
    const int64_t count = EncyclopediaTeamCount(file.LengthBytes());
    // Records in the file are numbered from 1.
    for (int64_t i = 1; i <= count; ++i) {
      TeamRecord t;
      file.ReadRecord(i, t);
      e.EncyclopediaTeamRows.push_back(t);
    }
  }
  // 4.
  for (int l = 3; l <= 5; ++l) {
    const bool defense = l == 4;
    const std::vector<Category>& categories = l == 5 ? SpecialCategories() : SideCategories();
    // The scratch grids are emptied for each side, since Offense and Defense use the same category
    // numbers and would otherwise mix their seasons.
    for (GridData& h : e.HiddenGrid) {
      h = GridData(keep, 5);
      h.FixedRows = 0;
      h.FixedCols = 0;
    }
    for (const TeamRecord& t : e.EncyclopediaTeamRows) {
      if (!PassesRecordFilters(t)) continue;
      const Figures f = FiguresOf(t, defense);
      const double games = t.Wins + t.Losses + t.Ties;
      for (const Category& c : categories) {
        // On "Defense" every list is best when smallest, apart from the four turned round.
        const bool smallest = defense ? !c.SmallestBestOnOffense : c.SmallestBestOnOffense;
        Insert(e.HiddenGrid[c.Number], c.Value(t, f, games), c.Form, smallest, t);
      }
    }
    GridData& out = e.RecordGrid[l];
    bool first = true;
    for (const Category& c : categories) {
      // Puts a blank row between two lists, but none before the first.
      if (!first) out.SetRows(out.Rows() + 1);
      first = false;
      int r = out.Rows();
      out.SetRows(r + 1);
      // These dashes are what ValueCell and HeadingRow recognize when the grid is printed, so both
      // sides must change together.
      out.SetText(r, 0, "-----");
      out.SetText(r, 1, std::string(c.Name) + " ");
      out.SetText(r, 2, "------");
      const GridData& h = e.HiddenGrid[c.Number];
      for (int k = 0; k < h.Rows(); ++k) {
        // Drops unfilled rows along with zero and negative figures, so a list can show fewer than
        // `keep` seasons.
        if (!(Val(h.Text(k, 0)) > 0)) continue;
        r = out.Rows();
        out.SetRows(r + 1);
        // Column 4, the sort key, stays behind in the scratch grid.
        for (int col = 0; col <= 3; ++col) out.SetText(r, col, h.Text(k, col));
      }
    }
  }
  // 5.
  e.ViewPrintEnabled = true;
  e.MatchesLabelRed = false;
  e.MatchesLabel = " Record Book ";
}

// A normal cell takes 6 + 1 + 23 + 1 + 3 + 1 + 4 = 39 characters, which fits the 41 between the
// first two grids. Widening a field means moving the start columns.
std::vector<std::string> PlayerRecordLines() {
  const EncyclopediaState& e = Encyclopedia;
  return SideBySide({{&e.RecordGrid[0], 1}, {&e.RecordGrid[1], 42}, {&e.RecordGrid[2], 84}},
                    [](const GridData& g, int r) {
                      if (HeadingRow(g, r)) return ValueCell(g, r) + " " + PadField(g.Text(r, 1), 30);
                      return ValueCell(g, r) + " " + PadField(g.Text(r, 1), 23) + " " + PadField(g.Text(r, 2), 3) + " " +
                             PadField(g.Text(r, 3), 4);
                    });
}

std::vector<std::string> TeamRecordLines() {
  const EncyclopediaState& e = Encyclopedia;
  return SideBySide({{&e.RecordGrid[3], 1}, {&e.RecordGrid[4], 44}, {&e.RecordGrid[5], 88}},
                    [](const GridData& g, int r) {
                      // The category name runs across the space of the name and year fields, which
                      // also keeps the marker dashes in column 2 off the page.
                      if (HeadingRow(g, r)) return ValueCell(g, r) + " " + PadField(g.Text(r, 1), 30);
                      return ValueCell(g, r) + " " + PadField(g.Text(r, 1), 23) + " " + PadField(g.Text(r, 2), 4) + " " +
                             PadField(Trim(g.Text(r, 3)), 5);
                    });
}

// A single grid, so heading rows need no layout of their own: column 1 gets 33 characters and
// columns 2 and up are not printed.
std::vector<std::string> CareerRecordLines() {
  const EncyclopediaState& e = Encyclopedia;
  return SideBySide({{&e.RecordGrid[6], 1}},
                    [](const GridData& g, int r) { return ValueCell(g, r) + " " + PadField(g.Text(r, 1), 33); });
}

// Common exit of the three record tabs, called by ViewPrintEncyclopedia with the lines already
// built.
void ViewPrintRecordGrids(const std::vector<std::string>& lines) { WriteAndShow(lines, "DATA"); }

}  // namespace gv

// The player leader panels: passing, rushing and receiving (a wide main table and three short
// lists each), defence and kicking units (nine short lists each).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/SnapshotDrawing.h"
#include "mainwindow/SnapshotPanels.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"

namespace gv {

namespace {

double Nearest(double x) { return std::floor(x + 0.5); }

// A player number outside the table gets an empty line of figures instead of a bad read. It is
// static, so the returned reference stays valid.
const PlayerSeasonStats& Line(long player) {
  static const PlayerSeasonStats none{};
  const auto& stats = MainScreenTables.LeaguePlayerStats;
  return player >= 0 && player < static_cast<long>(stats.size()) ? stats[static_cast<std::size_t>(player)] : none;
}

// Same fallback as Line, over the traits table: an unknown player has zero counts and so cannot
// pass a minimum above zero.
const PlayerTraits& Traits(long player) {
  static const PlayerTraits none{};
  const auto& traits = MainScreen.NewsPlayerTraits;
  return player >= 0 && player < static_cast<long>(traits.size()) ? traits[static_cast<std::size_t>(player)] : none;
}

std::string Signed(long long n) { return SnapshotSigned(n); }

// One section of a leader panel.
struct LeaderSection {
  std::string Heading;
  double Left = 0, Top = 0, HeadingWidth = 0;
  std::vector<std::pair<std::string, double>> Columns;  // column headings: caption, width factor
  // Not owned, and it must be set before drawing. The section sorts this grid in place, so row
  // numbers from an earlier section no longer fit.
  GridData* Grid = nullptr;
  int SortColumn = 0;
  bool Descending = true;
  // Stops the section at the first row it accepts, so it suits conditions that the sort has pushed
  // to the end. The default lets the rows run on.
  std::function<bool(int row, long player)> Ends = [](int, long) { return false; };
  // Passes over one row without using up a place number, so the next player shown gets the place
  // that would have been his.
  std::function<bool(int row, long player)> Skips = [](int, long) { return false; };
  // Places the row's value labels; returns how many.
  std::function<int(SnapshotDrawing&, int row, long player)> Values;
  int RowLimit = 0;         // n rows, 0 none
  double HeightLimit = 0;   // a share of the box's height, 0 none
};

// Draws one section from heading to frame: sort, walk the rows, and for each player kept open the
// row, add the values and finish it. Sections share the label pool and the counters in MainScreen,
// so they must be drawn one after another. Nothing is drawn once a pool has run out.
void DrawLeaderSection(SnapshotDrawing& d, const LeaderSection& s) {
  if (d.Full()) return;
  MainScreenState& m = MainScreen;
  d.NewSection();
  // PlaceRowStart takes the left edge of the rows from ScratchLeft, so this has to be set before
  // the loop.
  d.ScratchLeft = Nearest(s.Left);
  d.ScratchTop = Nearest(s.Top);
  d.Heading(s.Heading, d.ScratchLeft, d.ScratchTop, s.HeadingWidth, SnapshotCentre);
  // Must come between the heading and the column captions, because the frame takes its corner from
  // the last label placed.
  d.SetLeaderBorderSTART();
  for (const auto& [caption, factor] : s.Columns)
    d.HeadingRight(caption, static_cast<double>(Int(d.W * factor)), SnapshotRight);
  // Equal cells keep the order of the previous sort, so the order of the sections in a panel can
  // decide how ties are listed.
  SnapshotSortGrid(*s.Grid, s.SortColumn, s.Descending);
  // Each section moves on by one picture slot, even when it ends up without a row.
  ++m.LeaderImageIndex;
  m.PanelRowNumber = 0;
  // Row 0 holds the titles, so players start at row 1. Fullness is tested again before each row
  // because the pool can run out midway.
  for (int row = 1; row < s.Grid->Rows() && !d.Full(); ++row) {
    // Column 0 carries the league player number, which links a sorted row back to the player's
    // figures.
    const long player = static_cast<long>(Val(s.Grid->Text(row, 0)));
    if (s.Ends(row, player)) break;
    if (s.Skips(row, player)) continue;
    // Raised before the row is opened, because the place label, the gap under the headings and the
    // highlight of row 1 depend on it.
    ++m.PanelRowNumber;
    d.DisplayOpeningSnapShotPlayerAndTeam(player);
    const int values = s.Values(d, row, player);
    // The row start placed three labels; with the 15 values of the passing table this makes 18. A
    // wrong count would link and colour labels of a neighbouring row or leave some out.
    m.EntryLabelCount = 3 + values;
    d.DisplaySnapShotImageAndColor(player);
    if (s.RowLimit > 0 && m.PanelRowNumber >= s.RowLimit) break;
    // Tested after the row is placed, so one row may start below the mark: in a box 1000 high with
    // 0.68, a row at 685 is still drawn and is the last.
    if (s.HeightLimit > 0 && d.Last().Top > s.HeightLimit * d.H) break;
  }
  // Closes the frame at the last label; a section without rows gets a frame around its heading
  // line.
  d.SetLeaderBorderSTOP();
}

bool CellZero(const GridData& g, int row, int col) { return Val(g.Text(row, col)) == 0; }
// The panels read games from column 3 in the offence, defence and kicking grids alike.
double Games(const GridData& g, int row) { return Val(g.Text(row, 3)); }

// A passer qualifies with A attempts a qualifying game: 10 up to 1975, 12 in 1976 and 1977,
// 14 from 1978, by the season of his shown line.
bool BelowPassingMinimum(const GridData& g, int row, long player) {
  const PlayerSeasonStats& s = Line(player);
  // The season is stored as years after 1850: an offset of 127 is 1977 and asks for 12 attempts a
  // game, 128 is 1978 and asks for 14.
  const int year = 1850 + s.SeasonYearOffset;
  const int perGame = year <= 1975 ? 10 : year <= 1977 ? 12 : 14;
  // Over 8 games at 12 a game the mark is 96: a passer with 95 attempts is left out, one with 96
  // stays. With no games the mark is zero and nobody is below it.
  return s.PassAttempts < perGame * Games(g, row);
}

// One value label right of the last one.
int Value(SnapshotDrawing& d, const std::string& caption, double factor) {
  d.PlaceRight(caption, d.W * factor, SnapshotRight);
  return 1;
}

}  // namespace

// Draws the main table in rating order, then three short lists under it. The four sections sort
// the same grid, so each finishes with its rows before the next begins.
void DisplayOpeningPassing(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  const double W = d.W, H = d.H, k = MainScreen.LabelOverlap;
  GridData& grid = MainScreenTables.PlayerOffGrid;
  const bool attemptsFirst = ProgramSettings.PassingColumnOrder != 0;

  LeaderSection main;
  main.Heading = "Passing";
  main.Left = g.FirstLeft;
  main.Top = g.FirstTop;
  // Heading and first column together span 0.265 + 0.05 of the width. The rows use 0.256 of
  // StandingsWidth for their opening labels plus 0.06 for the first value, so where the two widths
  // agree the edges nearly meet. A change to one side needs the other.
  main.HeadingWidth = static_cast<double>(Int(0.265 * W)) - 3 * k;
  // The captions must stay in the order in which Values places the figures; the setting swaps the
  // first two in both.
  main.Columns = {{attemptsFirst ? "Att" : "Cmp", 0.05}, {attemptsFirst ? "Cmp" : "Att", 0.05},
                  {"C%", 0.055}, {"Yds", 0.06}, {"Avg", 0.055}, {"Lg", 0.04}, {"Bad", 0.05}, {"25+", 0.04},
                  {"In", 0.04}, {"I%", 0.055}, {"TD", 0.04}, {"TD%", 0.055}, {"Sk", 0.05}, {"Rate", 0.062},
                  {"  ", 0.01}};
  main.Grid = &grid;
  // Column 5 is the rating that the "Rate" figure prints below.
  main.SortColumn = 5;
  main.Ends = [&](int row, long) { return Games(grid, row) == 0; };
  main.Skips = [&](int row, long p) { return BelowPassingMinimum(grid, row, p); };
  main.Values = [&, attemptsFirst](SnapshotDrawing& d, int row, long p) {
    const PlayerSeasonStats& s = Line(p);
    Value(d, Signed(attemptsFirst ? s.PassAttempts : s.PassCompletions), 0.06);
    Value(d, Signed(attemptsFirst ? s.PassCompletions : s.PassAttempts), 0.05);
    Value(d, SnapshotRatio(100.0 * s.PassCompletions, s.PassAttempts, "##0.0"), 0.055);
    Value(d, Signed(s.PassYards), 0.06);
    // This average is per completion, not per attempt: 240 yards on 16 completions give 15.0.
    Value(d, SnapshotRatio(s.PassYards, s.PassCompletions, "##0.0"), 0.055);
    Value(d, Signed(s.PassLong), 0.04);
    Value(d, Signed(s.BadPasses), 0.05);
    Value(d, Signed(s.Passes25Plus), 0.04);
    Value(d, Signed(s.PassInterceptions), 0.04);
    Value(d, SnapshotRatio(100.0 * s.PassInterceptions, s.PassAttempts, "##0.0"), 0.055);
    Value(d, Signed(s.PassTouchdowns), 0.04);
    Value(d, SnapshotRatio(100.0 * s.PassTouchdowns, s.PassAttempts, "##0.0"), 0.055);
    Value(d, Signed(s.TimesSacked), 0.05);
    // Read from the sorted cell instead of being worked out again, so the figure shown is the one
    // that set the order.
    Value(d, Format(Val(grid.Text(row, 5)), "##0.0"), 0.06);
    Value(d, "  ", 0.01);
    // Must match the labels placed above, the blank spacer included.
    return 15;
  };
  // Ends the table above the short lists, which start at 0.77 of the height.
  main.HeightLimit = 0.68;
  DrawLeaderSection(d, main);

  const auto countList = [&](const char* heading, double left, int sortColumn, auto figure) {
    LeaderSection s;
    s.Heading = heading;
    s.Left = left;
    s.Top = 0.77 * H;
    s.HeadingWidth = static_cast<double>(Int(0.315 * W)) - k;
    s.Grid = &grid;
    s.SortColumn = sortColumn;
    // Both lists end on column 10, the one "Yards" sorts by, so a passer with yards but no
    // touchdowns can still fill a place under "Touchdowns".
    s.Ends = [&](int row, long) { return CellZero(grid, row, 10); };
    s.Values = [figure](SnapshotDrawing& dd, int, long p) { return Value(dd, Signed(figure(Line(p))) + " ", 0.06); };
    s.RowLimit = 5;
    DrawLeaderSection(d, s);
  };
  countList("Yards", g.FirstLeft, 10, [](const PlayerSeasonStats& s) { return s.PassYards; });
  countList("Touchdowns", 0.345 * W, 9, [](const PlayerSeasonStats& s) { return s.PassTouchdowns; });

  LeaderSection rate;
  rate.Heading = "Interception%";
  rate.Left = 0.68 * W;
  rate.Top = 0.77 * H;
  rate.HeadingWidth = static_cast<double>(Int(0.31 * W)) - 2 * k;
  rate.Grid = &grid;
  rate.SortColumn = 12;
  // The lowest percentage leads. SnapshotSortGrid moves blank cells behind the figures for this
  // direction.
  rate.Descending = false;
  // Players without passing figures are no candidates; passers below the minimum are skipped.
  rate.Skips = [&](int row, long p) {
    return Trim(grid.Text(row, 12)).empty() || BelowPassingMinimum(grid, row, p);
  };
  // The empty second label fills up the row's width and has to be counted, hence 2.
  rate.Values = [](SnapshotDrawing& dd, int, long p) {
    const PlayerSeasonStats& s = Line(p);
    Value(dd, SnapshotRatio(100.0 * s.PassInterceptions, s.PassAttempts, "##0.0"), 0.05);
    Value(dd, "", 0.01);
    return 2;
  };
  rate.RowLimit = 5;
  DrawLeaderSection(d, rate);
}

namespace {

// The three short lists of the rushing and receiving panels, one above the other.
LeaderSection SideList(const SnapshotGeometry& g, const char* heading, double top, int sortColumn, int endColumn) {
  LeaderSection s;
  s.Heading = heading;
  s.Left = 0.68 * g.Width;
  s.Top = top;
  s.HeadingWidth = static_cast<double>(Int(0.315 * g.Width)) - MainScreen.LabelOverlap;
  s.Grid = &MainScreenTables.PlayerOffGrid;
  s.SortColumn = sortColumn;
  GridData* grid = s.Grid;
  // Captures the grid pointer by value, because the section is returned and outlives the locals of
  // this function.
  s.Ends = [grid, endColumn](int row, long) { return CellZero(*grid, row, endColumn); };
  return s;
}

}  // namespace

void DisplayOpeningRushing(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  const double W = d.W, H = d.H, k = MainScreen.LabelOverlap;
  GridData& grid = MainScreenTables.PlayerOffGrid;

  LeaderSection main;
  main.Heading = "Rushing";
  main.Left = g.FirstLeft;
  main.Top = g.FirstTop;
  main.HeadingWidth = static_cast<double>(Int(0.265 * W)) - 2 * k;
  main.Columns = {{"Att", 0.05}, {"Yds", 0.06}, {"Avg", 0.05}, {"10+", 0.05}, {"FD", 0.05}, {"Lg", 0.04}, {"TD ", 0.05}};
  main.Grid = &grid;
  // The same column sorts and ends the table, so players with a zero there close the list.
  main.SortColumn = 16;
  main.Ends = [&](int row, long) { return CellZero(grid, row, 16); };
  main.Values = [](SnapshotDrawing& dd, int, long p) {
    const PlayerSeasonStats& s = Line(p);
    Value(dd, Signed(s.RushAttempts), 0.06);
    Value(dd, Signed(s.RushYards), 0.06);
    Value(dd, SnapshotRatio(s.RushYards, s.RushAttempts, "#0.0"), 0.05);
    Value(dd, Signed(s.Rushes10Plus), 0.04);
    Value(dd, Signed(s.RushFirstDowns), 0.05);
    Value(dd, Signed(s.RushLong), 0.05);
    Value(dd, Signed(s.RushTouchdowns) + " ", 0.05);
    return 7;
  };
  main.HeightLimit = 0.93;
  DrawLeaderSection(d, main);

  // The limits of the side lists are staggered to fit one above the other: this one stops after
  // 0.27 of the height and the next starts at 0.37.
  LeaderSection attempts = SideList(g, "Attempts", g.FirstTop, 15, 16);
  attempts.Values = [](SnapshotDrawing& dd, int, long p) { return Value(dd, Signed(Line(p).RushAttempts) + " ", 0.06); };
  attempts.HeightLimit = 0.27;
  DrawLeaderSection(d, attempts);

  LeaderSection average = SideList(g, "Average", 0.37 * H, 14, 16);
  average.Skips = [&](int row, long p) {
    // Counts at least one game, so a row with zero games still faces a minimum instead of passing
    // with none.
    const double games = std::max(1.0, Games(grid, row));
    // Over 16 games this asks for 100 attempts, over 4 games for 25.
    return Line(p).RushAttempts < 6.25 * games;
  };
  average.Values = [&](SnapshotDrawing& dd, int row, long) {
    // Takes the average from the cell that was sorted, so order and figure agree.
    return Value(dd, Format(Val(grid.Text(row, 14)), "#0.0") + " ", 0.06);
  };
  average.HeightLimit = 0.63;
  DrawLeaderSection(d, average);

  LeaderSection touchdowns = SideList(g, "Touchdowns", 0.72 * H, 17, 17);
  touchdowns.Values = [](SnapshotDrawing& dd, int, long p) {
    return Value(dd, Signed(Line(p).RushTouchdowns) + " ", 0.06);
  };
  touchdowns.RowLimit = 5;
  DrawLeaderSection(d, touchdowns);
}

void DisplayOpeningReceiving(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  const double W = d.W, H = d.H, k = MainScreen.LabelOverlap;
  GridData& grid = MainScreenTables.PlayerOffGrid;

  LeaderSection main;
  main.Heading = "Receiving";
  main.Left = g.FirstLeft;
  main.Top = g.FirstTop;
  main.HeadingWidth = static_cast<double>(Int(0.255 * W)) - k;
  main.Columns = {{"No", 0.05}, {"Dp", 0.04}, {"Yds", 0.06}, {"Avg", 0.05},
                  {"25+", 0.05}, {"FD", 0.05}, {"Lg", 0.05}, {"TD ", 0.05}};
  main.Grid = &grid;
  // Column 20 also ends the "Yards" and "Average" lists, though they sort on 22 and 25.
  main.SortColumn = 20;
  main.Ends = [&](int row, long) { return CellZero(grid, row, 20); };
  main.Values = [](SnapshotDrawing& dd, int, long p) {
    const PlayerSeasonStats& s = Line(p);
    Value(dd, Signed(s.Receptions), 0.05);
    Value(dd, Signed(s.Drops), 0.04);
    Value(dd, Signed(s.ReceivingYards), 0.06);
    Value(dd, SnapshotRatio(s.ReceivingYards, s.Receptions, "#0.0"), 0.05);
    Value(dd, Signed(s.Receptions25Plus), 0.05);
    Value(dd, Signed(s.ReceivingFirstDowns), 0.05);
    Value(dd, Signed(s.ReceivingLong), 0.05);
    Value(dd, Signed(s.ReceivingTouchdowns) + "  ", 0.05);
    // One for each label placed above; the main table and its eight captions change together with
    // it.
    return 8;
  };
  main.HeightLimit = 0.93;
  DrawLeaderSection(d, main);

  LeaderSection yards = SideList(g, "Yards", g.FirstTop, 22, 20);
  yards.Values = [](SnapshotDrawing& dd, int, long p) { return Value(dd, Signed(Line(p).ReceivingYards) + " ", 0.06); };
  yards.HeightLimit = 0.27;
  DrawLeaderSection(d, yards);

  LeaderSection average = SideList(g, "Average", 0.37 * H, 25, 20);
  // Catches a game of his own games played; a player without games does not qualify.
  average.Skips = [](int, long p) {
    const PlayerSeasonStats& s = Line(p);
    // Testing the games first avoids a division by zero. Over 16 games the mark is 30 catches: 30
    // / 16 is 1.875 and stays, 29 is passed over.
    return s.Games <= 0 || static_cast<double>(s.Receptions) / s.Games < 1.875;
  };
  average.Values = [&](SnapshotDrawing& dd, int row, long) {
    return Value(dd, Format(Val(grid.Text(row, 25)), "#0.0") + " ", 0.06);
  };
  average.HeightLimit = 0.63;
  DrawLeaderSection(d, average);

  // Sorts and ends on the same column, so a player without a touchdown is not listed even if fewer
  // than five places are filled.
  LeaderSection touchdowns = SideList(g, "Touchdowns", 0.72 * H, 24, 24);
  touchdowns.Values = [](SnapshotDrawing& dd, int, long p) {
    return Value(dd, Signed(Line(p).ReceivingTouchdowns) + " ", 0.06);
  };
  touchdowns.RowLimit = 5;
  DrawLeaderSection(d, touchdowns);
}

// Fills a grid of three by three lists. Eight come from the table below and differ only in place,
// column, figure and limit; the ninth, on coverage, has its own rules and follows them.
void DisplayOpeningDefense(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  const double W = d.W, H = d.H, k = MainScreen.LabelOverlap;
  GridData& grid = MainScreenTables.PlayerDefGrid;
  const double left = g.FirstLeft, top = g.FirstTop;
  using Figure = int (*)(const PlayerSeasonStats&);
  struct Row {
    const char* heading;
    double left, top;
    int column;
    // Serves both as the value shown and as the end test, so the sort column must carry the same
    // figure; otherwise a zero could cut the list short.
    Figure figure;
    int rowLimit;
    double heightLimit;
  };
  // Each entry uses one kind of limit and leaves the other at 0, which switches it off: seven rows
  // for "Forced Fumbles", a share of the height for the others.
  const Row rows[] = {
      {"Interceptions", left, top, 8, [](const PlayerSeasonStats& s) { return int(s.Interceptions); }, 0, 0.25},
      {"Sacks", static_cast<double>(Int(0.347 * W)), top, 7, [](const PlayerSeasonStats& s) { return int(s.Sacks); }, 0, 0.25},
      {"Tackles", static_cast<double>(Int(0.68 * W)), top, 9, [](const PlayerSeasonStats& s) { return int(s.Tackles); }, 0, 0.25},
      {"Hurries", left, 0.36 * H, 12, [](const PlayerSeasonStats& s) { return int(s.Hurries); }, 0, 0.58},
      {"Deflections", 0.345 * W, 0.36 * H, 11, [](const PlayerSeasonStats& s) { return int(s.PassesDeflected); }, 0, 0.58},
      {"Stuffs", 0.68 * W, 0.36 * H, 10, [](const PlayerSeasonStats& s) { return int(s.Stuffs); }, 0, 0.58},
      {"Fumble Recoveries", left, 0.7 * H, 13, [](const PlayerSeasonStats& s) { return int(s.FumblesRecovered); }, 0, 0.93},
      {"Forced Fumbles", 0.345 * W, 0.7 * H, 14, [](const PlayerSeasonStats& s) { return int(s.ForcedFumbles); }, 7, 0},
  };
  bool first = true;
  for (const Row& r : rows) {
    LeaderSection s;
    s.Heading = r.heading;
    s.Left = r.left;
    s.Top = r.top;
    s.HeadingWidth = static_cast<double>(Int(0.315 * W)) - (first ? 2 : 3) * k;
    s.Grid = &grid;
    s.SortColumn = r.column;
    const Figure figure = r.figure;
    s.Ends = [figure](int, long p) { return figure(Line(p)) == 0; };
    if (first) {
      // The first list splits its value into a figure and an empty label, so it reports 2 where
      // the others report 1.
      s.Values = [figure](SnapshotDrawing& dd, int, long p) {
        dd.PlaceRight(Signed(figure(Line(p))) + "  ", static_cast<double>(Int(0.05 * dd.W)), SnapshotRight);
        dd.PlaceRight("", static_cast<double>(Int(0.01 * dd.W)), SnapshotRight);
        return 2;
      };
    } else {
      s.Values = [figure](SnapshotDrawing& dd, int, long p) { return Value(dd, Signed(figure(Line(p))) + "  ", 0.06); };
    }
    s.RowLimit = r.rowLimit;
    s.HeightLimit = r.heightLimit;
    DrawLeaderSection(d, s);
    first = false;
  }

  // The lowest share of passes completed against a back in man coverage; the list ends at the
  // first player short of two targets a game or not playing in the secondary.
  LeaderSection coverage;
  coverage.Heading = "Opponent Comp%";
  coverage.Left = 0.68 * W;
  coverage.Top = 0.7 * H;
  coverage.HeadingWidth = static_cast<double>(Int(0.315 * W)) - 3 * k;
  coverage.Grid = &grid;
  coverage.SortColumn = 15;
  coverage.Descending = false;
  coverage.Ends = [&](int row, long p) {
    // For this stat set the list ends before its first row, leaving the heading and its frame.
    if (League.CurrentStatSet == 1) return true;
    // In 5 games a back needs 10 targets. The sort is by percentage, not by targets, so one back
    // short of the mark ends the list even if others after him would reach it.
    if (Traits(p).DefenseCountB[0] < 2 * Games(grid, row)) return true;
    const auto& ids = MainScreenTables.LeaguePlayerIds;
    // A player outside the identity table gets an empty position, which matches none of the three
    // below and ends the list.
    const std::string position =
        p >= 0 && p < static_cast<long>(ids.size()) ? Trim(ids[static_cast<std::size_t>(p)].DefensePosition) : "";
    return !IsOneOf(position, {"DB", "S", "CB"});
  };
  coverage.Values = [](SnapshotDrawing& dd, int, long p) {
    const PlayerTraits& t = Traits(p);
    // Completions over targets: 12 of 30 shows 40.0.
    return Value(dd, SnapshotRatio(100.0 * t.DefenseCountC[0], t.DefenseCountB[0], "##0.0"), 0.06);
  };
  coverage.RowLimit = 7;
  DrawLeaderSection(d, coverage);
}

// Nine lists from one table, drawn column by column from the left. They sort the kicking grid,
// while the values come from the player's own line of figures.
void DisplayOpeningSpecial(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  const double W = d.W, H = d.H, k = MainScreen.LabelOverlap;
  GridData& spe = MainScreen.PlayerSpeGrid;
  const double left = g.FirstLeft, top = g.FirstTop;
  using Test = bool (*)(const PlayerSeasonStats&, double games);
  using Text = std::string (*)(const PlayerSeasonStats&);
  struct Row {
    const char* heading;
    double left, top;
    int column;
    // Both receive the games of the row, so a minimum can grow with them. Ends is asked first, so
    // a player without a single kick or return stops the list before the minimum is looked at.
    Test ends, skips;
    Text value;
    double heightLimit;
  };
  // For lists of plain totals, where no minimum number of tries applies.
  const Test none = [](const PlayerSeasonStats&, double) { return false; };
  const Row rows[] = {
      {"Kick Returns", left, top, 5, [](const PlayerSeasonStats& s, double) { return s.KickReturns == 0; },
       [](const PlayerSeasonStats& s, double games) { return s.KickReturns < games; },
       [](const PlayerSeasonStats& s) { return SnapshotRatio(s.KickReturnYards, s.KickReturns, "##0.0"); }, 0.27},
      {"Punt Returns", left, 0.36 * H, 6, [](const PlayerSeasonStats& s, double) { return s.PuntReturns == 0; },
       [](const PlayerSeasonStats& s, double games) { return s.PuntReturns < games; },
       [](const PlayerSeasonStats& s) { return SnapshotRatio(s.PuntReturnYards, s.PuntReturns, "##0.0"); }, 0.58},
      {"Return Yardage", left, 0.7 * H, 7,
       [](const PlayerSeasonStats& s, double) { return s.KickReturnYards + s.PuntReturnYards == 0; }, none,
       [](const PlayerSeasonStats& s) { return SnapshotSigned(s.KickReturnYards + s.PuntReturnYards); }, 0.93},
      {"Punting Gross", 0.345 * W, top, 9, [](const PlayerSeasonStats& s, double) { return s.Punts == 0; },
       [](const PlayerSeasonStats& s, double games) { return s.Punts < 2 * games; },
       [](const PlayerSeasonStats& s) { return SnapshotRatio(s.PuntYards, s.Punts, "##0.0"); }, 0.27},
      {"Scoring Kickers", 0.345 * W, 0.36 * H, 19,
       [](const PlayerSeasonStats& s, double) { return s.FieldGoalsMade + s.ExtraPointsMade == 0; }, none,
       [](const PlayerSeasonStats& s) { return SnapshotSigned(3LL * s.FieldGoalsMade + s.ExtraPointsMade); }, 0.58},
      {"Field Goals Made", 0.345 * W, 0.7 * H, 11, [](const PlayerSeasonStats& s, double) { return s.FieldGoalsMade == 0; },
       none, [](const PlayerSeasonStats& s) { return SnapshotSigned(s.FieldGoalsMade); }, 0.93},
      {"Punting Net", 0.68 * W, top, 10, [](const PlayerSeasonStats& s, double) { return s.Punts == 0; },
       [](const PlayerSeasonStats& s, double games) { return s.Punts < 2 * games; },
       [](const PlayerSeasonStats& s) {
         // Return yards and 20 yards a touchback come off the gross: 20 punts for 860 yards, 120
         // returned and 2 touchbacks leave 700, or 35.0 a punt.
         return SnapshotRatio(static_cast<double>(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks,
                              s.Punts, "##0.0");
       },
       0.27},
      {"Field Goal%", 0.68 * W, 0.36 * H, 13, [](const PlayerSeasonStats& s, double) { return s.FieldGoalsAttempted == 0; },
       [](const PlayerSeasonStats& s, double games) { return s.FieldGoalsAttempted < games; },
       [](const PlayerSeasonStats& s) { return SnapshotRatio(100.0 * s.FieldGoalsMade, s.FieldGoalsAttempted, "##0.0"); },
       0.58},
      {"Field Goals 50+", 0.68 * W, 0.7 * H, 12,
       [](const PlayerSeasonStats& s, double) { return League.CurrentStatSet == 1 || s.FieldGoalsMade50Plus == 0; }, none,
       [](const PlayerSeasonStats& s) { return SnapshotSigned(s.FieldGoalsMade50Plus); }, 0.93},
  };
  for (const Row& r : rows) {
    LeaderSection s;
    s.Heading = r.heading;
    s.Left = r.left;
    s.Top = r.top;
    s.HeadingWidth = static_cast<double>(Int(0.315 * W)) - 2 * k;
    s.Grid = &spe;
    s.SortColumn = r.column;
    const Test ends = r.ends, skips = r.skips;
    const Text value = r.value;
    // The function pointer is copied while the grid is held by reference; the section is drawn
    // within the same pass of the loop, so both are still there when it is called.
    s.Ends = [&, ends](int row, long p) { return ends(Line(p), Games(spe, row)); };
    s.Skips = [&, skips](int row, long p) { return skips(Line(p), Games(spe, row)); };
    s.Values = [value](SnapshotDrawing& dd, int, long p) {
      dd.PlaceRight(value(Line(p)), static_cast<double>(Int(0.05 * dd.W)), SnapshotRight);
      dd.PlaceRight("", static_cast<double>(Int(0.01 * dd.W)), SnapshotRight);
      return 2;
    };
    // RowLimit stays 0, so a list runs until its height mark, its end test or the end of the grid.
    s.HeightLimit = r.heightLimit;
    DrawLeaderSection(d, s);
  }
}

}  // namespace gv

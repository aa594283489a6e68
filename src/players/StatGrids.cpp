/*
 * Turns a player's season, replay, game and career records into text grids with sizes, places,
 * colours and visibility, plus a one-line note on his last game. BuildStatGrids gathers the input
 * in a Work value, corrects its own copy of the real line, lays the grids out from the Shapes and
 * Headers tables, then places and fills them in turn; later places build on earlier ones. The
 * season grids share one pattern: each set goes to the row with its own number, then the Career
 * row adds the replay season to the career record's sums. The input records stay unchanged.
 */
#include "players/StatGrids.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "league/PasserRating.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// ---------------------------------------------------------------------------------------------
// Texts of numbers

std::string Whole(long long n) { return std::to_string(n); }
// One decimal, at least one digit before the point.
std::string Decimal(double x) { return Format(x, "##0.0"); }
// One decimal, no digit forced before the point (a half shows as .5).
std::string ShortDecimal(double x) { return Format(x, "###.0"); }

// ---------------------------------------------------------------------------------------------
// The grids' fixed texts

constexpr int SeasonRowCount = 4;  // the header row and Real, Replay, Game
// The fill functions pass a set number straight to Put as the row, so the set constants and these
// rows must stay equal; otherwise figures would land beside the wrong label.
constexpr int RealRow = 1;
constexpr int ReplayRow = 2;
constexpr int GameRow = 3;
// Exists only when a career record is given: the season grids then have rows 0 to 4. Without one
// they end at row 3, which is why the fill functions return before their career part.
constexpr int CareerRow = 4;

// The basic size of a grid. Widths are multiples of the row unit, so they follow the font size;
// the factors of StatColumnWidthFactor are applied on top.
struct GridShape {
  int Cols;
  int Rows;  // 0: the statistics grids' 4 rows, 5 with a Career row
  double Col0;   // in row units
  double Other;  // every column from 1 on, in row units
  // The widths of the last two columns of the shape table where they differ (0: as Other).
  int SpecialFrom;  // first column of the special width, 0 none
  int SpecialTo;
  double Special;
};

// Indexed by grid number, so the entries must keep that order. With a row unit of 224 the rushing
// grid's first column gets 3.1 * 224 = 694.4, rounded to 694, and its other columns 448, before
// the header factors.
constexpr std::array<GridShape, PlayerStatGridCount> Shapes = {{
    {11, 0, 3.1, 2, 0, 0, 0},    // 0 rushing
    {12, 0, 3.1, 2, 0, 0, 0},    // 1 receiving
    {16, 0, 3.1, 2, 0, 0, 0},    // 2 passing
    {6, 0, 3.1, 2, 0, 0, 0},     // 3 kick returns
    {7, 0, 3.1, 2, 0, 0, 0},     // 4 punt returns
    {11, 0, 3.1, 2, 0, 0, 0},    // 5 punting
    {18, 0, 3.1, 2, 0, 0, 0},    // 6 kicking
    {20, 0, 3.1, 2, 0, 0, 0},    // 7 defense
    {4, 0, 3.1, 2, 0, 0, 0},     // 8 fumbles
    {2, 8, 6.5, 3, 0, 0, 0},     // 9 replay extras
    {7, 0, 3.1, 2, 1, 2, 1.5},   // 10 games
    {3, 5, 4.7, 2, 1, 1, 2.2},   // 11 playing time
    {3, 9, 6, 3, 0, 0, 0},       // 12 usage
    {2, 6, 4.5, 4, 0, 0, 0},     // 13 game highs
}};

// Entry c of a list heads the column c that the matching fill function writes, so moving a header
// means moving its figure too. The empty lists 9 and 11 get their texts in LayOutGrid but must
// stay, or the later grids would lose their index. In the kicking and defense lists an empty
// header marks a narrow separator column.
const std::vector<std::vector<std::string_view>>& Headers() {
  static const std::vector<std::vector<std::string_view>> headers = {
      {"Rushing", "   Att", "   Yds", " Avg", "Gain", "10+", "25+", "50+", " FD", "Lg", "  TD"},
      {"Receiving", "   Tgt", " Dp", "  Rec", " Rac", "   Yds", " Avg", "25+", "50+", " FD", " Lg", "  TD"},
      {"Passing", " Comp", "    Att", " C%", "  Yds", " Avg", " Lg", " Bad", "25+", "50+", "  In", "   I%",
       " TD", "TD%", " Sk", " Rate"},
      {"Kick Ret", " No", "  Yds", " Avg", " Lg", "  TD"},
      {"Punt Ret", " No", " FC", " Yds", " Avg", " Lg", "  TD"},
      {"Punting", " No", "  Yds", " Lg", " TB", " BK", " 20", " Ret", " Yds", " Net", "Gross"},
      {"Kicking", "XPM", "XPA", " XP%", "FGM", "FGA", " FG%", "Avg/A", "Avg/G", " 40+", " 50+", " Lg", " Pts", "",
       " KO", " TB", "Start", " Ret"},
      {"Defense", "  Tkl", " Sk", "Hur", "  Stf", "Defl", " FF", "Miss", "Blitz", "Bz%", "", "  Att", "Comp",
       " C%", "", "  Int", " Yds", "Avg", " Lg", "  TD"},
      {"Fumbles", "  F", "Rec", "  TD"},
      {},  // replay extras: labels in column 0, no header row
      {"Games", "  G", "GS", "  Off", " Avg", " Def", " Avg"},
      {},  // playing time: its own headers
      {"Usage", "  Real", "    Rep"},
      {"Game Highs", ""},
  };
  return headers;
}

// Row r takes entry r here, since this grid has no header row; the label lists below are shifted
// by one, entry r - 1 for row r.
constexpr std::array<std::string_view, 8> ExtrasLabels = {
    "Penalties", "Big Holes", "Sacks Allowed", "Bad Runs", "Blocked Kicks", "Safeties", "Two Pts", "MVP"};
constexpr std::array<std::string_view, 8> UsageLabels = {
    "Rushing", "Receiving", "Passing", "Kick Ret", "Punt Ret", "Punting", "Field Goals", "Games Missed"};
constexpr std::array<std::string_view, 4> PlayingTimeLabels = {"Offense", "Starts", "Defense", "Starts"};
constexpr std::array<std::string_view, 5> GameHighLabels = {"Rushing", "Catches", "Receiving", "Passing", "Tackles"};

// ---------------------------------------------------------------------------------------------
// Empty records stand in for records the caller did not give.

const PlayerIdentity& OrEmpty(const PlayerIdentity* p) {
  // The static lives until the program ends, so Work's reference members may keep the returned
  // reference; a local object would leave them dangling. The four overloads below work the same
  // way.
  static const PlayerIdentity empty;
  return p ? *p : empty;
}
const PlayerSeasonStats& OrEmpty(const PlayerSeasonStats* p) {
  static const PlayerSeasonStats empty;
  return p ? *p : empty;
}
const PlayerExtraStats& OrEmpty(const PlayerExtraStats* p) {
  static const PlayerExtraStats empty;
  return p ? *p : empty;
}
const PlayerTraits& OrEmpty(const PlayerTraits* p) {
  static const PlayerTraits empty;
  return p ? *p : empty;
}
const PlayerUsage& OrEmpty(const PlayerUsage* p) {
  static const PlayerUsage empty;
  return p ? *p : empty;
}

// ---------------------------------------------------------------------------------------------
// The builder's working values

struct Work {
  // Work is initialised by position in one brace list in BuildStatGrids, so a member added or
  // moved here must be added or moved there. It refers to the input and the result and must not
  // outlive either.
  const StatGridsInput& in;
  StatGridsResult& out;
  // Display copies of the values the data correction may change.
  PlayerSeasonStats Real;
  // This field and the next start as copies of the identity's GamesStarted and the usage record's
  // DefensivePlays, so ApplyCorrection can change what is shown while the caller's records keep
  // their values.
  int RealGamesStarted = 0;
  int RealDefensivePlays = 0;
  const PlayerIdentity& Id;
  const PlayerSeasonStats& Replay;
  const PlayerSeasonStats& Game;
  const PlayerExtraStats& Extras;
  const PlayerTraits& Traits;
  const PlayerUsage& Usage;
  // Null when there is no career record; the grids then have no Career row and the career parts
  // are skipped.
  const CareerRecord* Career;
  // Empty during layout; BuildStatGrids sets it before the first fill. Game is in it only while a
  // game session is on.
  std::vector<int> Sets;  // the sets whose rows are filled

  // Reads the Real set from the corrected copy, not from the input, so the fill functions show a
  // correction without knowing of it.
  const PlayerSeasonStats& Line(int set) const { return set == RealStatSet ? Real : set == ReplayStatSet ? Replay : Game; }
  // Hiding concerns the Real row alone. FillGames asks later than the other fill functions,
  // because it still shows the number of games.
  bool ShowsRow(int set) const { return !(set == RealStatSet && in.HideRealStats); }
};

// The element of a trait pair on a row: the replay season on the Replay row, the game on the Game row.
int Element(int set) { return set - ReplayStatSet; }

// Takes finished text; the overload below takes counts. A double passed to Put would be converted
// to long long and lose its fraction, so averages and percentages must be formatted first.
void Put(GridData& g, int row, int col, const std::string& text) { g.SetText(row, col, text); }
void Put(GridData& g, int row, int col, long long n) { g.SetText(row, col, Whole(n)); }

// A count column of the zero rule: written when not 0, and on the Replay row also as soon as the
// grid's base count is above 0.
void PutZeroRule(GridData& g, int set, int col, long long count, long long base) {
  // With 12 replay rushes and no run of 25 yards, the 25+ cell shows 0 on the Replay row; the same
  // figures on the Real row leave it blank. The set number serves as the row here.
  if (count != 0 || (set == ReplayStatSet && base > 0)) Put(g, set, col, count);
}

// Used for career longs, which are a maximum and not a sum. The long long parameters let fields of
// different integer types be compared, which a plain std::max call does not accept.
long long Larger(long long a, long long b) { return std::max(a, b); }

// ---------------------------------------------------------------------------------------------
// The data correction: applied to the display copies only.

void ApplyCorrection(Work& w) {
  // The player's name is trimmed before the comparison but the correction's name is taken as
  // given, so an entry must carry no padding.
  const std::string name = Trim(w.Id.FullName);
  for (const StatLineCorrection& c : w.in.Corrections) {
    if (c.FullName.empty() || name != c.FullName) continue;
    // Seasons are stored as years since 1850: a correction for 1985 matches an offset of 135.
    if (w.Real.SeasonYearOffset != c.SeasonYear - 1850) continue;
    // Two players of the same name and season are told apart by college. When the college differs
    // from the entry's, the line belongs to the other man, who gets the Other figures without a
    // further test.
    if (Trim(w.Usage.College) != c.College) {
      w.Real.Games = ToByte(static_cast<long long>(c.OtherGames));
      w.RealDefensivePlays = c.OtherDefensivePlays;
    } else if (w.RealDefensivePlays > c.DefensivePlaysLimit) {
      // For the named college the figures change only when his defensive plays exceed the limit; a
      // line at or below it stays as it is.
      w.RealGamesStarted = c.GamesStarted;
      w.Real.Games = ToByte(static_cast<long long>(c.Games));
      w.RealDefensivePlays = c.DefensivePlays;
    }
    // The first entry with this name and season ends the search, whether or not it changed
    // anything, so two such entries never both apply.
    return;
  }
}

// ---------------------------------------------------------------------------------------------
// Layout

int RoundTwips(double x) { return static_cast<int>(RoundEven(x)); }

// Builds one grid's cells, widths, colours and outer size; its place comes later from MoveTo.
// RowUnit and HeaderPrefix must already be set in the result. The steps depend on each other:
// header texts decide the widths, and widths and row heights decide the outer size.
void LayOutGrid(Work& w, int g) {
  const StatGridsInput& in = w.in;
  StatGridsResult& out = w.out;
  const int u = out.RowUnit;
  const std::string& prefix = out.HeaderPrefix;
  GridData& grid = out.Grids[static_cast<std::size_t>(g)];
  const GridShape& shape = Shapes[static_cast<std::size_t>(g)];
  const bool hasCareer = w.Career != nullptr;

  // 1. Cleared (the usage grid keeps what the ratings filler wrote).
  const int rows = shape.Rows != 0 ? shape.Rows : (hasCareer ? SeasonRowCount + 1 : SeasonRowCount);
  // The copied grid may come with another size; SetRows and SetCols below bring it to the shape
  // before the headers and labels are written.
  if (g == UsageGrid && in.UsageCells != nullptr) {
    grid = *in.UsageCells;
  } else {
    grid = GridData(rows, shape.Cols);
  }
  grid.SetRows(rows);
  grid.SetCols(shape.Cols);
  grid.FixedCols = 1;
  // Row 0 of the extras grid already holds a figure, the penalties, so it has no header row to
  // fix.
  grid.FixedRows = g == ReplayExtrasGrid ? 0 : 1;

  // 2. Colours: white on black for a player outside the roster slots, else the team's.
  if (in.PlayerIndex < 1 || in.PlayerIndex > RosterSize) {
    grid.BackColorFixed = 0;
    grid.ForeColorFixed = 0xFFFFFF;
  } else {
    grid.BackColorFixed = in.TeamBackColor;
    grid.ForeColorFixed = in.NameLabelForeColor;
  }

  // 3. Column widths.
  grid.SetColWidth(0, RoundTwips(shape.Col0 * u));
  for (int c = 1; c < shape.Cols; ++c) grid.SetColWidth(c, RoundTwips(shape.Other * u));
  // SpecialFrom 0 ends the loop at once, so a shape without special columns keeps the common
  // width. In the games grid columns 1 and 2 get 1.5 units, 336 at a unit of 224.
  for (int c = shape.SpecialFrom; c != 0 && c <= shape.SpecialTo; ++c) grid.SetColWidth(c, RoundTwips(shape.Special * u));

  // 4. Title, headers and row labels.
  if (g == ReplayExtrasGrid) {
    for (int r = 0; r < 8; ++r) grid.SetText(r, 0, prefix + std::string(ExtrasLabels[static_cast<std::size_t>(r)]));
  } else if (g == PlayingTimeGrid) {
    grid.SetText(0, 0, "Playing Time");
    grid.SetText(0, 1, " " + prefix + "Total");
    grid.SetText(0, 2, prefix + "   %");
    for (int r = 1; r <= 4; ++r) grid.SetText(r, 0, std::string(PlayingTimeLabels[static_cast<std::size_t>(r - 1)]));
  } else {
    const std::vector<std::string_view>& headers = Headers()[static_cast<std::size_t>(g)];
    for (int c = 0; c < static_cast<int>(headers.size()); ++c) {
      const std::string_view h = headers[static_cast<std::size_t>(c)];
      // The title in column 0 and the empty separators take no prefix; the other headers get the
      // blank that BuildStatGrids chooses for a wide tab.
      grid.SetText(0, c, c == 0 || h.empty() ? std::string(h) : prefix + std::string(h));
    }
    if (g == UsageGrid) {
      // Only the header row and column 0 are written for this grid, so the figures copied into
      // columns 1 and 2 remain.
      for (int r = 1; r <= 8; ++r) grid.SetText(r, 0, std::string(UsageLabels[static_cast<std::size_t>(r - 1)]));
    } else if (g == GameHighsGrid) {
      for (int r = 1; r <= 5; ++r) grid.SetText(r, 0, std::string(GameHighLabels[static_cast<std::size_t>(r - 1)]));
    } else {
      grid.SetText(RealRow, 0, "Real");
      grid.SetText(ReplayRow, 0, "Replay");
      grid.SetText(GameRow, 0, "Game");
      if (hasCareer) grid.SetText(CareerRow, 0, "Career");
    }
  }

  // 5. Widths by header.
  if (g != ReplayExtrasGrid) {
    // Multiplies the widths set in step 3, so it must follow both them and the header texts. At a
    // unit of 224 an Att column goes from 448 to 492.8, rounded to 493, and the untitled column of
    // the game highs from 896 to 448. The extras grid is left out because its row 0 holds data,
    // not headers.
    for (int c = 0; c < shape.Cols; ++c) {
      const double factor = StatColumnWidthFactor(grid.Text(0, c));
      if (factor != 1) grid.SetColWidth(c, RoundTwips(grid.ColWidth(c) * factor));
    }
  }

  // 6. Row heights and the grid's height.
  for (int r = 0; r < rows; ++r) grid.SetRowHeight(r, u);
  StatGridPlace& place = out.Places[static_cast<std::size_t>(g)];
  // Four rows of 224 give 896 + 51.52 = 947.52. A Career row makes a grid one unit taller and so
  // pushes down the grids placed below it.
  place.Height = static_cast<double>(rows) * u + 0.23 * grid.RowHeight(0);

  // 7. The grid's width.
  double sum = 0;
  // Summed after the header factors, since the right-aligned grids are placed by this width.
  for (int c = 0; c < shape.Cols; ++c) sum += grid.ColWidth(c);
  // For a window 15000 wide this adds 180. BuildStatGrids widens this grid's label column later
  // without summing again.
  if (g == ReceivingGrid) sum = static_cast<double>(RoundEven(sum + 0.012 * in.WindowWidth));
  place.Width = sum + 0.003 * in.WindowWidth;
}

// Moved tells the receiver that Left and Top carry a place. No call here moves the usage grid, so
// its flag keeps its default.
void MoveTo(StatGridsResult& out, int g, double left, double top) {
  StatGridPlace& p = out.Places[static_cast<std::size_t>(g)];
  p.Moved = true;
  p.Left = left;
  p.Top = top;
}

// ---------------------------------------------------------------------------------------------
// The statistics grids

void FillRushing(Work& w) {
  // The other season grids are filled in the same way: skip a hidden set or one without figures,
  // write its row, then write the Career row if there is a record.
  GridData& g = w.out.Grids[RushingGrid];
  // Taken from the Real line, but it decides for the Game row as well.
  const bool modern = w.Real.SeasonYearOffset > 170;  // real season 2021 or later
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    // Yards alone are enough: a line with yards but no attempt still gets a row, with 0.0 as its
    // average.
    if (!w.ShowsRow(set) || !(l.RushAttempts > 0 || l.RushYards != 0)) continue;
    const long long a = l.RushAttempts;
    Put(g, set, 1, a);
    Put(g, set, 2, l.RushYards);
    Put(g, set, 3, a > 0 ? Decimal(static_cast<double>(l.RushYards) / a) : "0.0");
    // Gain is the share of runs that were not bad runs: 20 runs with 3 bad ones give 100 * 17 / 20
    // = 85.0. The Replay row shows it for any season, the Real and Game rows only in the modern
    // case.
    if (a > 0 && (set == ReplayStatSet || modern))
      Put(g, set, 4, Decimal(100.0 * static_cast<double>(a - l.BadRuns) / a));
    PutZeroRule(g, set, 5, l.Rushes10Plus, a);
    PutZeroRule(g, set, 6, l.Rushes25Plus, a);
    PutZeroRule(g, set, 7, l.Rushes50Plus, a);
    PutZeroRule(g, set, 8, l.RushFirstDowns, a);
    Put(g, set, 9, l.RushLong);
    Put(g, set, 10, l.RushTouchdowns);
  }
  if (w.Career == nullptr) return;
  const CareerRecord& k = *w.Career;
  // The row is the record's replay sums plus the Replay line, so the sums must not yet contain
  // that season or it would count twice. The Real and Game lines are not added.
  const CareerStatSums& c = k.Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const long long a = c.RushAttempts + r.RushAttempts;
  // Without a run the Career row stays blank, and the divisions below never meet a zero.
  if (a <= 0) return;
  const long long y = c.RushYards + r.RushYards;
  Put(g, CareerRow, 1, a);
  Put(g, CareerRow, 2, y);
  Put(g, CareerRow, 3, Decimal(static_cast<double>(y) / a));
  // Runs without gain come from two places, the career total and this season's BadRuns: 300 runs
  // with 40 and 5 of them give 100 * 255 / 300 = 85.0.
  Put(g, CareerRow, 4,
      Decimal(100.0 * static_cast<double>(a - k.RunsWithoutGainTotal[CareerReplaySums] - r.BadRuns) / a));
  Put(g, CareerRow, 5, c.Rushes10Plus + r.Rushes10Plus);
  // The 25+ and 50+ totals are fields of the record itself, not of its sums.
  Put(g, CareerRow, 6, k.Rushes25PlusTotal[CareerReplaySums] + r.Rushes25Plus);
  Put(g, CareerRow, 7, k.Rushes50PlusTotal[CareerReplaySums] + r.Rushes50Plus);
  Put(g, CareerRow, 8, c.RushFirstDowns + r.RushFirstDowns);
  Put(g, CareerRow, 9, Larger(c.RushLong, r.RushLong));
  Put(g, CareerRow, 10, c.RushTouchdowns + r.RushTouchdowns);
}

void FillReceiving(Work& w) {
  GridData& g = w.out.Grids[ReceivingGrid];
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    // Targets do not open a row: a player who was thrown to but has no catch, drop or yards stays
    // blank in this grid.
    if (!w.ShowsRow(set) || !(l.Receptions != 0 || l.Drops != 0 || l.ReceivingYards != 0)) continue;
    const long long t = l.ReceivingTargets;
    // Zero targets leave this cell blank on the Replay row too. The zero rule below uses targets,
    // not catches, as its base.
    if (t > 0) Put(g, set, 1, t);
    PutZeroRule(g, set, 2, l.Drops, t);
    Put(g, set, 3, l.Receptions);
    // Yards after the catch can be negative. A total of zero or less shows on the Replay row once
    // there are targets, and stays blank on the other rows.
    if (l.YardsAfterCatch > 0 || (set == ReplayStatSet && t > 0)) Put(g, set, 4, l.YardsAfterCatch);
    Put(g, set, 5, l.ReceivingYards);
    Put(g, set, 6, l.Receptions > 0 ? Decimal(static_cast<double>(l.ReceivingYards) / l.Receptions) : "0.0");
    PutZeroRule(g, set, 7, l.Receptions25Plus, t);
    PutZeroRule(g, set, 8, l.Receptions50Plus, t);
    PutZeroRule(g, set, 9, l.ReceivingFirstDowns, t);
    Put(g, set, 10, l.ReceivingLong);
    Put(g, set, 11, l.ReceivingTouchdowns);
  }
  if (w.Career == nullptr) return;
  const CareerRecord& k = *w.Career;
  const CareerStatSums& c = k.Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const long long n = c.Receptions + r.Receptions;
  // Drops alone open a season row but not the Career row, which needs a catch as the divisor of
  // its average.
  if (n <= 0) return;
  const long long y = c.ReceivingYards + r.ReceivingYards;
  Put(g, CareerRow, 1, c.ReceivingTargets + r.ReceivingTargets);
  Put(g, CareerRow, 2, c.Drops + r.Drops);
  Put(g, CareerRow, 3, n);
  Put(g, CareerRow, 4, c.YardsAfterCatch + r.YardsAfterCatch);
  Put(g, CareerRow, 5, y);
  Put(g, CareerRow, 6, Decimal(static_cast<double>(y) / n));
  Put(g, CareerRow, 7, c.Receptions25Plus + r.Receptions25Plus);
  Put(g, CareerRow, 8, k.Receptions50PlusTotal[CareerReplaySums] + r.Receptions50Plus);
  Put(g, CareerRow, 9, c.ReceivingFirstDowns + r.ReceivingFirstDowns);
  Put(g, CareerRow, 10, Larger(c.ReceivingLong, r.ReceivingLong));
  Put(g, CareerRow, 11, c.ReceivingTouchdowns + r.ReceivingTouchdowns);
}

void FillPassing(Work& w) {
  GridData& g = w.out.Grids[PassingGrid];
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    // A sack opens the row even without an attempt, so the percentages below need their own test
    // for zero attempts.
    if (!w.ShowsRow(set) || !(l.PassAttempts > 0 || l.TimesSacked != 0)) continue;
    const long long a = l.PassAttempts;
    const long long c = l.PassCompletions;
    const double ad = static_cast<double>(a);
    Put(g, set, 1, c);
    Put(g, set, 2, a);
    Put(g, set, 3, a > 0 ? Decimal(100.0 * c / ad) : "0.0");
    Put(g, set, 4, l.PassYards);
    // Yards per completion, not per attempt: 240 yards on 20 completions show 12.0.
    Put(g, set, 5, c > 0 ? Decimal(static_cast<double>(l.PassYards) / c) : "0.0");
    Put(g, set, 6, l.PassLong);
    PutZeroRule(g, set, 7, l.BadPasses, a);
    PutZeroRule(g, set, 8, l.Passes25Plus, a);
    PutZeroRule(g, set, 9, l.Passes50Plus, a);
    Put(g, set, 10, l.PassInterceptions);
    Put(g, set, 11, a > 0 ? Decimal(100.0 * l.PassInterceptions / ad) : "0.0");
    Put(g, set, 12, l.PassTouchdowns);
    Put(g, set, 13, a > 0 ? Decimal(100.0 * l.PassTouchdowns / ad) : "0.0");
    Put(g, set, 14, l.TimesSacked);
    // The season rows hand on CollegeTeam as the last argument; the Career row goes through
    // CareerPasserRating instead.
    Put(g, set, 15, Decimal(PasserRatingOfLine(ad, static_cast<double>(c), l.PassYards, l.PassTouchdowns,
                                               l.PassInterceptions, w.in.CollegeTeam)));
  }
  if (w.Career == nullptr) return;
  const CareerRecord& k = *w.Career;
  const CareerStatSums& s = k.Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const long long a = s.PassAttempts + r.PassAttempts;
  if (a <= 0) return;
  const double ad = static_cast<double>(a);
  const long long c = s.PassCompletions + r.PassCompletions;
  const long long y = s.PassYards + r.PassYards;
  const long long t = s.PassTouchdowns + r.PassTouchdowns;
  const long long i = s.PassInterceptions + r.PassInterceptions;
  Put(g, CareerRow, 1, c);
  Put(g, CareerRow, 2, a);
  Put(g, CareerRow, 3, c > 0 ? Decimal(100.0 * c / ad) : "0.0");
  Put(g, CareerRow, 4, y);
  Put(g, CareerRow, 5, c > 0 ? Decimal(static_cast<double>(y) / c) : "0.0");
  Put(g, CareerRow, 6, Larger(s.PassLong, r.PassLong));
  Put(g, CareerRow, 7, s.BadPasses + r.BadPasses);
  Put(g, CareerRow, 8, s.Passes25Plus + r.Passes25Plus);
  Put(g, CareerRow, 9, k.Passes50PlusTotal[CareerReplaySums] + r.Passes50Plus);
  Put(g, CareerRow, 10, i);
  Put(g, CareerRow, 11, Decimal(100.0 * i / ad));
  Put(g, CareerRow, 12, t);
  Put(g, CareerRow, 13, Decimal(100.0 * t / ad));
  Put(g, CareerRow, 14, s.TimesSacked + r.TimesSacked);
  Put(g, CareerRow, 15,
      Decimal(CareerPasserRating(ad, static_cast<double>(c), static_cast<double>(y), static_cast<double>(t),
                                 static_cast<double>(i))));
}

void FillKickReturns(Work& w) {
  GridData& g = w.out.Grids[KickReturnGrid];
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    if (!w.ShowsRow(set) || !(l.KickReturns != 0 || l.KickReturnYards != 0)) continue;
    Put(g, set, 1, l.KickReturns);
    Put(g, set, 2, l.KickReturnYards);
    // The row can open on yards alone, so this division is guarded. The Career row requires a
    // return and can divide without a test.
    Put(g, set, 3, l.KickReturns > 0 ? Decimal(static_cast<double>(l.KickReturnYards) / l.KickReturns) : "0.0");
    Put(g, set, 4, l.KickReturnLong);
    Put(g, set, 5, l.KickReturnTouchdowns);
  }
  if (w.Career == nullptr) return;
  const CareerStatSums& c = w.Career->Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const long long n = c.KickReturns + r.KickReturns;
  if (n <= 0) return;
  const long long y = c.KickReturnYards + r.KickReturnYards;
  Put(g, CareerRow, 1, n);
  Put(g, CareerRow, 2, y);
  Put(g, CareerRow, 3, Decimal(static_cast<double>(y) / n));
  Put(g, CareerRow, 4, Larger(c.KickReturnLong, r.KickReturnLong));
  Put(g, CareerRow, 5, c.KickReturnTouchdowns + r.KickReturnTouchdowns);
}

void FillPuntReturns(Work& w) {
  GridData& g = w.out.Grids[PuntReturnGrid];
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    // Fair catches open a season row by themselves, with an average of 0.0; the Career row below
    // needs at least one return.
    if (!w.ShowsRow(set) || !(l.PuntReturns > 0 || l.FairCatches != 0 || l.PuntReturnYards != 0)) continue;
    Put(g, set, 1, l.PuntReturns);
    Put(g, set, 2, l.FairCatches);
    Put(g, set, 3, l.PuntReturnYards);
    Put(g, set, 4, l.PuntReturns > 0 ? Decimal(static_cast<double>(l.PuntReturnYards) / l.PuntReturns) : "0.0");
    Put(g, set, 5, l.PuntReturnLong);
    Put(g, set, 6, l.PuntReturnTouchdowns);
  }
  if (w.Career == nullptr) return;
  const CareerStatSums& c = w.Career->Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const long long n = c.PuntReturns + r.PuntReturns;
  if (n <= 0) return;
  const long long y = c.PuntReturnYards + r.PuntReturnYards;
  Put(g, CareerRow, 1, n);
  Put(g, CareerRow, 2, c.FairCatches + r.FairCatches);
  Put(g, CareerRow, 3, y);
  Put(g, CareerRow, 4, Decimal(static_cast<double>(y) / n));
  Put(g, CareerRow, 5, Larger(c.PuntReturnLong, r.PuntReturnLong));
  Put(g, CareerRow, 6, c.PuntReturnTouchdowns + r.PuntReturnTouchdowns);
}

// Net and gross punting average of a line of punts.
void PutPuntAverages(GridData& g, int row, long long punts, long long yards, long long touchbacks,
                     long long returnYards) {
  // Happens when a line has only blocked punts, which still opens a season row in FillPunting. The
  // Career row comes here with at least one punt.
  if (punts == 0) {
    Put(g, row, 9, "0.0");
    Put(g, row, 10, "0.0");
    return;
  }
  const double p = static_cast<double>(punts);
  // Net takes off 20 yards for each touchback and the return yards: 50 punts for 2200 yards with 5
  // touchbacks and 300 return yards give (2200 - 100 - 300) / 50 = 36.0, against 44.0 gross.
  Put(g, row, 9, Decimal(static_cast<double>(yards - 20 * touchbacks - returnYards) / p));
  Put(g, row, 10, Decimal(static_cast<double>(yards) / p));
}

void FillPunting(Work& w) {
  GridData& g = w.out.Grids[PuntingGrid];
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    if (!w.ShowsRow(set) || !(l.Punts != 0 || l.PuntsBlocked != 0)) continue;
    Put(g, set, 1, l.Punts);
    Put(g, set, 2, l.PuntYards);
    Put(g, set, 3, l.PuntLong);
    Put(g, set, 4, l.PuntTouchbacks);
    Put(g, set, 5, l.PuntsBlocked);
    Put(g, set, 6, l.PuntsInside20);
    Put(g, set, 7, l.PuntReturnsAllowed);
    Put(g, set, 8, l.PuntReturnYardsAllowed);
    PutPuntAverages(g, set, l.Punts, l.PuntYards, l.PuntTouchbacks, l.PuntReturnYardsAllowed);
  }
  if (w.Career == nullptr) return;
  const CareerStatSums& c = w.Career->Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const long long n = c.Punts + r.Punts;
  if (n <= 0) return;
  const long long y = c.PuntYards + r.PuntYards;
  const long long tb = c.PuntTouchbacks + r.PuntTouchbacks;
  const long long ry = c.PuntReturnYardsAllowed + r.PuntReturnYardsAllowed;
  Put(g, CareerRow, 1, n);
  Put(g, CareerRow, 2, y);
  Put(g, CareerRow, 3, Larger(c.PuntLong, r.PuntLong));
  Put(g, CareerRow, 4, tb);
  Put(g, CareerRow, 5, c.PuntsBlocked + r.PuntsBlocked);
  Put(g, CareerRow, 6, c.PuntsInside20 + r.PuntsInside20);
  Put(g, CareerRow, 7, c.PuntReturnsAllowed + r.PuntReturnsAllowed);
  Put(g, CareerRow, 8, ry);
  PutPuntAverages(g, CareerRow, n, y, tb, ry);
}

// Does not test for zero: the caller must check tried first, as the calls in FillKicking do. 27 of
// 30 gives 90.0.
std::string Percent(long long made, long long tried) { return Decimal(100.0 * static_cast<double>(made) / tried); }

// The kickoff columns 14 to 17 of a row.
void PutKickoffs(GridData& g, int row, long long kickoffs, long long touchbacks, long long startTotal,
                 long long returns, long long returnYards) {
  // The number of kickoffs is a divisor here, so callers must pass one that is not 0. 10 kickoffs
  // with a start total of 250 show an average start of 25.0. Without returns column 17 stays
  // blank.
  Put(g, row, 14, kickoffs);
  Put(g, row, 15, touchbacks);
  Put(g, row, 16, Decimal(static_cast<double>(startTotal) / kickoffs));
  if (returns != 0) Put(g, row, 17, Decimal(static_cast<double>(returnYards) / returns));
}

void FillKicking(Work& w) {
  GridData& g = w.out.Grids[KickingGrid];
  const PlayerTraits& t = w.Traits;
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    const bool replay = set == ReplayStatSet;
    if (w.ShowsRow(set) && (l.ExtraPointsAttempted != 0 || l.FieldGoalsAttempted != 0)) {
      // Extra points and field goals are tested apart, so a player who tried only one kind leaves
      // the columns of the other blank.
      if (l.ExtraPointsAttempted != 0) {
        Put(g, set, 1, l.ExtraPointsMade);
        Put(g, set, 2, l.ExtraPointsAttempted);
        Put(g, set, 3, Percent(l.ExtraPointsMade, l.ExtraPointsAttempted));
      }
      if (l.FieldGoalsAttempted != 0) {
        Put(g, set, 4, l.FieldGoalsMade);
        Put(g, set, 5, l.FieldGoalsAttempted);
        Put(g, set, 6, Percent(l.FieldGoalsMade, l.FieldGoalsAttempted));
        // The distance totals are read for the Replay row only. Tried and made kicks have separate
        // totals, each divided by its own count, so a season without a made kick leaves column 8
        // blank.
        if (replay)
          Put(g, set, 7, Decimal(static_cast<double>(t.FieldGoalAttemptYards[Element(set)]) / l.FieldGoalsAttempted));
        if (replay && l.FieldGoalsMade != 0)
          Put(g, set, 8, Decimal(static_cast<double>(t.FieldGoalMadeYards[Element(set)]) / l.FieldGoalsMade));
        // Columns 9 and 10 show a success rate, not a count: 4 of 5 from the forties shows 80.0.
        if (l.FieldGoalsAttempted40s != 0) Put(g, set, 9, Percent(l.FieldGoalsMade40s, l.FieldGoalsAttempted40s));
        if (l.FieldGoalsAttempted50Plus != 0)
          Put(g, set, 10, Percent(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus));
      }
      if (l.FieldGoalLong != 0) Put(g, set, 11, l.FieldGoalLong);
      // Kicking points only: 20 field goals and 30 extra points show 90.
      Put(g, set, 12, 3LL * l.FieldGoalsMade + l.ExtraPointsMade);
    }
    // The replay season's kickoffs show whether or not he kicked field goals or extra points.
    if (replay) {
      const int e = Element(set);
      if (t.KickCountC[e] != 0)
        PutKickoffs(g, set, t.KickCountC[e], t.KickCountD[e], t.KickCounterE[e], t.KickCountF[e], t.KickCounterG[e]);
    }
  }
  if (w.Career == nullptr) return;
  const CareerRecord& k = *w.Career;
  const CareerStatSums& c = k.Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const int e = Element(ReplayStatSet);
  const long long fga = c.FieldGoalsAttempted + r.FieldGoalsAttempted;
  const long long xpa = c.ExtraPointsAttempted + r.ExtraPointsAttempted;
  // Kickoffs alone do not open the Career row, although they do show on the Replay row.
  if (fga <= 0 && xpa <= 0) return;
  const long long fgm = c.FieldGoalsMade + r.FieldGoalsMade;
  const long long xpm = c.ExtraPointsMade + r.ExtraPointsMade;
  if (xpa > 0) {
    Put(g, CareerRow, 1, xpm);
    Put(g, CareerRow, 2, xpa);
    Put(g, CareerRow, 3, Percent(xpm, xpa));
  }
  if (fga > 0) {
    Put(g, CareerRow, 4, fgm);
    Put(g, CareerRow, 5, fga);
    Put(g, CareerRow, 6, Percent(fgm, fga));
    // The record's trait totals have their own index, CareerReplayElement, while its sums use
    // CareerReplaySums; the two must not be exchanged.
    const long long attemptYards = k.FieldGoalAttemptYardsTotal[CareerReplayElement] + t.FieldGoalAttemptYards[e];
    Put(g, CareerRow, 7, Decimal(static_cast<double>(attemptYards) / fga));
    if (fgm > 0) {
      const long long madeYards = k.FieldGoalMadeYardsTotal[CareerReplayElement] + t.FieldGoalMadeYards[e];
      Put(g, CareerRow, 8, Decimal(static_cast<double>(madeYards) / fgm));
    }
    const long long a40 = c.FieldGoalsAttempted40s + r.FieldGoalsAttempted40s;
    const long long a50 = c.FieldGoalsAttempted50Plus + r.FieldGoalsAttempted50Plus;
    if (a40 > 0) Put(g, CareerRow, 9, Percent(c.FieldGoalsMade40s + r.FieldGoalsMade40s, a40));
    if (a50 > 0) Put(g, CareerRow, 10, Percent(c.FieldGoalsMade50Plus + r.FieldGoalsMade50Plus, a50));
  }
  Put(g, CareerRow, 11, Larger(c.FieldGoalLong, r.FieldGoalLong));
  Put(g, CareerRow, 12, 3 * fgm + xpm);
  // Kickoffs and returns are tested separately here, whereas PutKickoffs divides by the kickoffs
  // without a test. A career with returns but no kickoffs therefore still shows its return
  // average.
  const long long kickoffs = k.KickoffsTotal[CareerReplayElement] + t.KickCountC[e];
  const long long returns = k.KickoffReturnsAllowedTotal[CareerReplayElement] + t.KickCountF[e];
  if (kickoffs > 0) {
    Put(g, CareerRow, 14, kickoffs);
    Put(g, CareerRow, 15, k.KickoffTouchbacksTotal[CareerReplayElement] + t.KickCountD[e]);
    Put(g, CareerRow, 16,
        Decimal(static_cast<double>(k.KickoffStartTotal[CareerReplayElement] + t.KickCounterE[e]) / kickoffs));
  }
  if (returns > 0)
    Put(g, CareerRow, 17,
        Decimal(static_cast<double>(k.KickoffReturnYardsAllowedTotal[CareerReplayElement] + t.KickCounterG[e]) /
                returns));
}

// A pair of play columns (plays and plays a game), written when he played at least once.
void PutPlays(GridData& g, int row, int col, long long plays, long long games) {
  // The number of games is not tested here; FillGames skips a line without games before calling. 8
  // plays in 16 games show 8 and .5.
  if (plays < 1) return;
  Put(g, row, col, plays);
  Put(g, row, col + 1, ShortDecimal(static_cast<double>(plays) / games));
}

void FillGames(Work& w) {
  GridData& g = w.out.Grids[GamesGrid];
  const PlayerTraits& t = w.Traits;
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    // The games column stands on the Real row even while the real statistics are hidden.
    if (l.Games != 0) Put(g, set, 1, l.Games);
    // Past this point Games is at least 1, which PutPlays needs as its divisor.
    if (l.Games < 1 || !w.ShowsRow(set)) continue;
    if (set == RealStatSet) {
      // Starts and defensive plays come from Work's copies, so a correction reaches this row;
      // offensive plays come directly from the usage record.
      if (w.RealGamesStarted != 0) Put(g, set, 2, w.RealGamesStarted);
      PutPlays(g, set, 3, w.Usage.OffensivePlays, l.Games);
      PutPlays(g, set, 5, w.RealDefensivePlays, l.Games);
    } else {
      const int e = Element(set);
      // The larger number and not the sum, so a man who starts on both sides of the ball is not
      // counted twice: 16 and 10 starts show 16.
      const long long starts = Larger(t.StartsOnOffense[e], t.StartsOnDefense[e]);
      if (starts > 0) Put(g, set, 2, starts);
      PutPlays(g, set, 3, t.PlaysOnOffense[e], l.Games);
      PutPlays(g, set, 5, t.PlaysOnDefense[e], l.Games);
    }
  }
  if (w.Career == nullptr) return;
  const CareerRecord& k = *w.Career;
  const int e = Element(ReplayStatSet);
  const long long games = k.Sums[CareerReplaySums].Games + w.Replay.Games;
  if (games <= 0) return;
  Put(g, CareerRow, 1, games);
  // Each side is added up first and compared afterwards: 30 + 10 on offense against 5 + 16 on
  // defense shows 40. The play columns 3 to 6 stay blank on this row.
  Put(g, CareerRow, 2,
      Larger(k.StartsOnOffenseTotal[CareerReplayElement] + t.StartsOnOffense[e],
             k.StartsOnDefenseTotal[CareerReplayElement] + t.StartsOnDefense[e]));
}

void FillFumbles(Work& w) {
  GridData& g = w.out.Grids[FumblesGrid];
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    // A fumble or a recovery opens the row; a touchdown count alone does not.
    if (!w.ShowsRow(set) || !(l.Fumbles != 0 || l.FumblesRecovered != 0)) continue;
    Put(g, set, 1, l.Fumbles);
    Put(g, set, 2, l.FumblesRecovered);
    Put(g, set, 3, l.FumbleTouchdowns);
  }
  if (w.Career == nullptr) return;
  const CareerStatSums& c = w.Career->Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const long long f = c.Fumbles + r.Fumbles;
  const long long rec = c.FumblesRecovered + r.FumblesRecovered;
  if (f <= 0 && rec <= 0) return;
  Put(g, CareerRow, 1, f);
  Put(g, CareerRow, 2, rec);
  Put(g, CareerRow, 3, c.FumbleTouchdowns + r.FumbleTouchdowns);
}

// A zero stays blank whatever the row, without the exception that PutZeroRule makes for the Replay
// row.
void PutIfNotZero(GridData& g, int row, int col, long long n) {
  if (n != 0) Put(g, row, col, n);
}
void PutIfPositive(GridData& g, int row, int col, long long n) {
  if (n > 0) Put(g, row, col, n);
}

void FillDefense(Work& w) {
  GridData& g = w.out.Grids[DefenseGrid];
  const PlayerTraits& t = w.Traits;
  for (int set : w.Sets) {
    const PlayerSeasonStats& l = w.Line(set);
    // Sacks, forced fumbles and the trait figures do not open a row by themselves.
    if (!w.ShowsRow(set) ||
        !(l.Hurries != 0 || l.Tackles != 0 || l.Interceptions != 0 || l.Stuffs != 0 || l.PassesDeflected != 0))
      continue;
    PutIfNotZero(g, set, 1, l.Tackles);
    PutIfNotZero(g, set, 2, l.Sacks);
    PutIfNotZero(g, set, 3, l.Hurries);
    PutIfNotZero(g, set, 4, l.Stuffs);
    PutIfNotZero(g, set, 5, l.PassesDeflected);
    PutIfNotZero(g, set, 6, l.ForcedFumbles);
    // Missed tackles, blitzes and coverage figures come from trait pairs that hold one element for
    // Replay and one for Game. Element would give a negative index for the Real set, so that row
    // must stay out.
    if (set != RealStatSet) {
      const int e = Element(set);
      PutIfNotZero(g, set, 7, t.MissedTackles[e]);
      if (t.Blitzes[e] > 0) {
        Put(g, set, 8, t.Blitzes[e]);
        const long long plays = t.PlaysOnDefense[e];
        // Blitzes as a share of his own defensive plays: 30 in 400 show 7.5. Without recorded
        // plays the fixed text has the form ShortDecimal gives a zero.
        Put(g, set, 9, plays > 0 ? ShortDecimal(100.0 * t.Blitzes[e] / static_cast<double>(plays)) : ".0");
      }
      // These two counts are the targets and completions in his coverage; the career part adds
      // them to CoverageTargetsTotal and CompletionsAllowedTotal. 24 completions on 40 targets
      // show 60.0.
      if (t.DefenseCountB[e] != 0) {
        Put(g, set, 11, t.DefenseCountB[e]);
        Put(g, set, 12, t.DefenseCountC[e]);
        Put(g, set, 13, Decimal(100.0 * t.DefenseCountC[e] / static_cast<double>(t.DefenseCountB[e])));
      }
    }
    Put(g, set, 10, "");
    Put(g, set, 14, "");
    if (l.Interceptions != 0) {
      Put(g, set, 15, l.Interceptions);
      Put(g, set, 16, l.InterceptionYards);
      Put(g, set, 17, Decimal(static_cast<double>(l.InterceptionYards) / l.Interceptions));
      Put(g, set, 18, l.InterceptionLong);
      Put(g, set, 19, l.InterceptionTouchdowns);
    }
  }
  if (w.Career == nullptr) return;
  const CareerRecord& k = *w.Career;
  const CareerStatSums& c = k.Sums[CareerReplaySums];
  const PlayerSeasonStats& r = w.Replay;
  const int e = Element(ReplayStatSet);
  const long long tackles = c.Tackles + r.Tackles;
  const long long ints = c.Interceptions + r.Interceptions;
  // Narrower than the test for a season row: hurries, stuffs or deflections alone open that one
  // but not the Career row.
  if (tackles <= 0 && ints <= 0) return;
  PutIfPositive(g, CareerRow, 1, tackles);
  PutIfPositive(g, CareerRow, 2, c.Sacks + r.Sacks);
  PutIfPositive(g, CareerRow, 3, c.Hurries + r.Hurries);
  PutIfPositive(g, CareerRow, 4, c.Stuffs + r.Stuffs);
  PutIfPositive(g, CareerRow, 5, c.PassesDeflected + r.PassesDeflected);
  PutIfPositive(g, CareerRow, 6, c.ForcedFumbles + r.ForcedFumbles);
  // The defensive totals count only in a record that keeps them.
  if (k.TraitTotalsMarker == CareerTraitTotalsMark) {
    // Without the mark, columns 7 to 9 and 11 to 13 stay blank on the Career row, even if the
    // Replay row has such figures.
    PutIfPositive(g, CareerRow, 7, k.MissedTacklesTotal + t.MissedTackles[e]);
    const long long blitzes = k.BlitzesTotal + t.Blitzes[e];
    PutIfPositive(g, CareerRow, 8, blitzes);
    const long long plays = k.PlaysOnDefenseTotal + t.PlaysOnDefense[e];
    if (plays > 0) Put(g, CareerRow, 9, ShortDecimal(100.0 * static_cast<double>(blitzes) / plays));
    const long long targets = k.CoverageTargetsTotal + t.DefenseCountB[e];
    if (targets > 0) {
      const long long completions = k.CompletionsAllowedTotal + t.DefenseCountC[e];
      Put(g, CareerRow, 11, targets);
      Put(g, CareerRow, 12, completions);
      Put(g, CareerRow, 13, ShortDecimal(100.0 * static_cast<double>(completions) / targets));
    }
  }
  Put(g, CareerRow, 10, "");
  Put(g, CareerRow, 14, "");
  if (ints > 0) {
    const long long yards = c.InterceptionYards + r.InterceptionYards;
    Put(g, CareerRow, 15, ints);
    Put(g, CareerRow, 16, yards);
    Put(g, CareerRow, 17, Decimal(static_cast<double>(yards) / ints));
    Put(g, CareerRow, 18, Larger(c.InterceptionLong, r.InterceptionLong));
    Put(g, CareerRow, 19, c.InterceptionTouchdowns + r.InterceptionTouchdowns);
  }
}

// ---------------------------------------------------------------------------------------------
// Replay extras, playing time, game highs and the last-game note

void FillReplayExtras(Work& w) {
  GridData& g = w.out.Grids[ReplayExtrasGrid];
  const PlayerExtraStats& x = w.Extras;
  // Count and yards share one cell: 5 penalties for 40 yards show 5-40. Rows start at 0 here and
  // match ExtrasLabels directly.
  if (x.Penalties != 0) Put(g, 0, 1, Whole(x.Penalties) + "-" + Whole(x.PenaltyYards));
  PutIfNotZero(g, 1, 1, x.BigHoles);
  PutIfNotZero(g, 2, 1, x.SacksAllowed);
  PutIfNotZero(g, 3, 1, x.BadRuns);
  PutIfNotZero(g, 4, 1, x.ExtraCountC);  // blocked kicks
  PutIfNotZero(g, 5, 1, w.Replay.Safeties);
  // Safeties and two-point conversions are kept in the Replay season line; the other rows of this
  // grid come from the extras record.
  PutIfNotZero(g, 6, 1, w.Replay.TwoPointConversions);
  PutIfNotZero(g, 7, 1, x.MvpAwards);
}

void FillPlayingTime(Work& w) {
  GridData& g = w.out.Grids[PlayingTimeGrid];
  const PlayerTraits& t = w.Traits;
  const int e = Element(ReplayStatSet);
  // The team's games, not the player's: 12 starts in 16 team games show 75.0. While the team has
  // played none, the Starts rows stay blank.
  const long long games = w.in.TeamGamesPlayed;
  // Writes nothing for a player without plays. A team total of 0 is replaced by 1 so that the
  // division is defined; 600 of 1000 team plays show 60.0.
  auto share = [&](int row, long long plays, long long teamPlays) {
    if (plays <= 0) return;
    Put(g, row, 1, plays);
    Put(g, row, 2, Decimal(100.0 * static_cast<double>(plays) / (teamPlays == 0 ? 1 : teamPlays)));
  };
  auto starts = [&](int row, long long n) {
    if (games <= 0 || n == 0) return;
    Put(g, row, 1, n);
    Put(g, row, 2, Decimal(100.0 * static_cast<double>(n) / games));
  };
  share(1, t.PlaysOnOffense[e], t.TeamOffensePlays[e]);
  starts(2, t.StartsOnOffense[e]);
  share(3, t.PlaysOnDefense[e], t.TeamDefensePlays[e]);
  starts(4, t.StartsOnDefense[e]);
}

void FillGameHighs(Work& w, const TeamGameData* data) {
  GridData& g = w.out.Grids[GameHighsGrid];
  if (data == nullptr) return;
  // Positions of the highs in GameFiguresA, in the order of GameHighLabels. WriteLastGameNote
  // reads the same positions in GameFiguresC for a single game, so a change of numbering concerns
  // both.
  constexpr std::array<int, 5> figures = {2, 15, 16, 7, 20};
  for (int r = 1; r <= 5; ++r) {
    const int16_t high = data->GameFiguresA[figures[static_cast<std::size_t>(r - 1)]];
    if (high > 0) Put(g, r, 1, high);
  }
}

// A count of touchdowns, interceptions and the like after a figure: "Td" for one, "2 Td" for more.
std::string CountSuffix(int n, std::string_view one, std::string_view lead, std::string_view word) {
  // One gets its own text without a number. With the lead " " and the word " Td", 2 becomes " 2
  // Td"; zero or less adds nothing.
  if (n == 1) return std::string(one);
  if (n > 1) return std::string(lead) + Whole(n) + std::string(word);
  return {};
}

void WriteLastGameNote(Work& w, const TeamGameData* data) {
  // Three texts compete for one caption. Rushing and receiving come first, a quarterback's passing
  // line replaces them, and the defensive text is used only if neither was written. That last test
  // reads note.Visible, so the caller must clear it beforehand.
  LastGameNote& note = w.out.Note;
  if (data == nullptr) return;
  auto n = [&](int k) { return static_cast<int>(data->GameFiguresC[k]); };
  // Despite its name the field is read as the opponent's team number. It is checked against the
  // range of team numbers before it indexes the city names; if it is outside or there are no
  // names, the brackets in the note stay empty.
  const int opponent = data->GameFiguresCount;
  std::string location;
  if (w.in.TeamCityNames != nullptr && opponent >= 1 && opponent <= MaxTeamNumber)
    location = (*w.in.TeamCityNames)[opponent];
  const std::string lead = "Last Game (" + location + ")  ";

  // Either part can stand alone, so each is tested again below. 18 carries for 95 yards and 2
  // touchdowns read "Rushing: 18/95 2 Td".
  if (n(1) + n(15) > 0) {
    std::string text = lead;
    if (n(1) > 0) text += "Rushing: " + Whole(n(1)) + "/" + Whole(n(2)) + CountSuffix(n(3), " Td", " ", " Td") + "   ";
    if (n(15) > 0)
      text += "Receiving: " + Whole(n(15)) + "/" + Whole(n(16)) + CountSuffix(n(17), " Td", " ", " Td") + "  ";
    if (n(25) > 0) text += "  " + Whole(n(25)) + " Fmb";
    note.Caption = " " + text + " ";
    note.Visible = true;
  }
  // Also matches positions that merely begin with QB, such as QB-RB. Without a pass in that game
  // the rushing text from above remains.
  if (StartsWithNoCase(Trim(w.Id.OffensePosition), "QB") && n(5) > 0) {
    std::string text = lead + "Passing: " + Whole(n(6)) + "/" + Whole(n(5)) + "   " + Whole(n(7)) + " Yds ";
    text += CountSuffix(n(9), "  Int", "  ", " Int");
    text += CountSuffix(n(8), "  Td", "  ", " Td");
    text += "  ";
    if (n(25) > 0) text += "   " + Whole(n(25)) + " Fmb";
    note.Caption = " " + text + " ";
    note.Visible = true;
  }
  // One or two tackles alone give no note; three do, and so does a single sack or interception.
  if (!note.Visible && (n(20) > 2 || n(21) > 0 || n(22) > 0)) {
    std::string text = lead;
    text += CountSuffix(n(20), "1 Tackle  ", "", " Tackles  ");
    text += CountSuffix(n(21), "Sack  ", "", " Sacks  ");
    text += CountSuffix(n(22), "Interception  ", "", " Interceptions  ");
    note.Caption = " " + Trim(text) + " ";
    note.Visible = true;
  }
}

void FillGameHighsAndNote(Work& w) {
  const StatGridsInput& in = w.in;
  // When the test below returns, the game highs grid is neither moved nor filled, and the note
  // keeps the caption and visibility carried over from before.
  LastGameNote& note = w.out.Note;
  // Only a player of a roster slot who belongs to a team has game data.
  if (in.PlayerIndex > RosterSize || w.Id.TeamNumber == 0) return;
  const int u = w.out.RowUnit;
  // The extras grid must already be placed, because the game highs are measured upward from its
  // top, with 0.3 of a row unit between them.
  const StatGridPlace& p9 = w.out.Places[ReplayExtrasGrid];
  MoveTo(w.out, GameHighsGrid, in.TabWidth - w.out.Places[GameHighsGrid].Width - 0.7 * u,
         p9.Top - w.out.Places[GameHighsGrid].Height - 0.3 * u);
  const int team = in.TeamNumber;
  // Stays null when the team number or player index is out of range or no game data was given. The
  // grid then shows labels only and the note is hidden, since Visible is cleared before
  // WriteLastGameNote runs.
  const TeamGameData* data = nullptr;
  if (team >= 1 && team <= MaxTeamNumber && in.PlayerIndex >= 1 && in.PlayerGameData != nullptr)
    data = &(*in.PlayerGameData)[in.PlayerIndex][team];
  FillGameHighs(w, data);
  note.Visible = false;
  note.BackColor = in.TeamBackColor;
  note.ForeColor = in.NameLabelForeColor;
  WriteLastGameNote(w, data);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::span<const StatLineCorrection> ShippedStatLineCorrections() { return {}; }

// Trimming and upper-casing make the padding, the wide-tab prefix and the letter case irrelevant,
// so "  Yds" and "Yds" both give 1.2. The first match in the table wins; a header that is not
// listed, C% for one, returns 1 and keeps its width.
double StatColumnWidthFactor(std::string_view header) {
  const std::string h = UCase(Trim(header));
  // Each header with its factor, in the order of the lines of the factor table.
  struct Entry {
    std::string_view header;
    double factor;
  };
  static constexpr Entry entries[] = {
      {"", 0.5},
      {"PUNT RET", 1.1}, {"KICK RET", 1.1}, {"FUMBLES", 1.1}, {"RUSHING", 1.1},
      {"AVG", 0.91},
      {"FD", 0.9},
      {"RECEIVING", 1.1}, {"MISS", 1.1}, {"BK", 1.1}, {"START", 1.1},
      {"FG%", 1.2},
      {"ATT", 1.1}, {"FC", 1.1},
      {"YDS", 1.2},
      {"COMP", 1.25},
      {"CMP", 1.1},
      {"TD", 0.95},
      {"F", 0.7},
      {"LG", 0.8}, {"DP", 0.8}, {"IN", 0.8}, {"TB", 0.8}, {"20", 0.8},
      {"10+", 0.9}, {"25+", 0.9}, {"50+", 0.9}, {"FF", 0.9},
      {"NO", 1},
      {"STUF", 0.85}, {"HUR", 0.85},
      {"SK", 0.9}, {"TKL", 0.9}, {"INT", 0.9}, {"DEFL", 0.9},
      {"TD%", 1.02},
      {"RATE", 1.15}, {"GS", 1.15}, {"G", 1.15},
      {"XPA", 1.1}, {"XPM", 1.1}, {"FGA", 1.1}, {"FGM", 1.1},
      {"XP%", 1.15},
      {"AVG/G", 1.25}, {"AVG/A", 1.25}, {"GROSS", 1.25}, {"TOT", 1.25},
  };
  for (const Entry& e : entries)
    if (h == e.header) return e.factor;
  return 1;
}

// Passes false where the season rows pass CollegeTeam, so a college player's Career row is rated
// like anyone else's.
double CareerPasserRating(double attempts, double completions, double yards, double touchdowns,
                          double interceptions) {
  return PasserRatingOfLine(attempts, completions, yards, touchdowns, interceptions, false);
}

// The record pointers in the input may be null: empty records take their place and the rows
// concerned stay blank.
StatGridsResult BuildStatGrids(const StatGridsInput& in) {
  StatGridsResult out;
  Work w{in,
         out,
         OrEmpty(in.Stats[RealStatSet]),
         OrEmpty(in.Identity).GamesStarted,
         OrEmpty(in.Usage).DefensivePlays,
         OrEmpty(in.Identity),
         OrEmpty(in.Stats[ReplayStatSet]),
         OrEmpty(in.Stats[GameStatSet]),
         OrEmpty(in.ReplayExtras),
         OrEmpty(in.Traits),
         OrEmpty(in.Usage),
         in.Career,
         {}};
  // The old note is carried over because the build can end before the note is rewritten, for
  // example for a player outside the roster slots.
  out.Note.Caption = in.PreviousNoteCaption;
  out.Note.Visible = in.PreviousNoteVisible;

  // 1. The coach tab's frames go; every grid but the rushing grid is shown.
  out.UsageFramesVisible = false;
  // Starts at 1, so the rushing grid's flag keeps its default. The end of the function decides
  // again for some of the others.
  for (int g = 1; g < PlayerStatGridCount; ++g) out.Places[static_cast<std::size_t>(g)].Visible = true;

  // 2. The correction of a known mixed-up line (on the shown copy only).
  ApplyCorrection(w);

  // 3. Fit the tab into the window and lay out the grids.
  out.RowUnit = static_cast<int>(Int(28 * in.GridFontSize));
  // A font size of 8 gives a unit of 224, and 8.25 gives 231. Column widths, row heights and gaps
  // are built on it, so it must be set before LayOutGrid runs.
  const int u = out.RowUnit;
  out.TabHeight = in.TabHeight;
  // The tab may reach to half a row unit above the window's lower edge. With a unit of 224, a top
  // of 3000, a height of 8000 and a window of 10500, the end at 11000 exceeds 10388, so the height
  // becomes 7388.
  if (in.TabTop + in.TabHeight > in.WindowHeight - 0.5 * u) out.TabHeight = in.WindowHeight - in.TabTop - 0.5 * u;
  out.HeaderPrefix = in.TabWidth >= 15000 ? " " : "";
  out.GridBackColor = in.PlayerIndex < 1 || in.PlayerIndex > RosterSize ? 0 : in.TeamBackColor;
  // Must come before the first MoveTo, because the places below use the widths and heights
  // computed here.
  for (int g = 0; g < PlayerStatGridCount; ++g) LayOutGrid(w, g);
  out.Places[PlayingTimeGrid].Visible = false;

  // 4. The sets shown.
  w.Sets = {RealStatSet, ReplayStatSet};
  // Without a session the Game row keeps its label but gets no figures.
  if (in.GameSessionActive) w.Sets.push_back(GameStatSet);

  // 5. Each grid placed, then filled.
  const double gap = 0.28 * u;
  // Returns a reference into the result, so a call sees the place as the last MoveTo left it.
  auto p = [&](int g) -> const StatGridPlace& { return out.Places[static_cast<std::size_t>(g)]; };
  auto rightAligned = [&](int g) { return in.TabWidth - p(g).Width - 0.7 * u; };
  // The rushing grid is the anchor: receiving goes to its right, and passing, returns, punting and
  // kicking follow below it. Moving a call ahead of the grid it measures from would use a Left or
  // Top not yet set.
  MoveTo(out, RushingGrid, in.Grid0Left, in.Grid0Top);
  FillRushing(w);
  // The receiving grid's label column is a quarter wider than the rushing grid's (its width
  // stays as laid out).
  out.Grids[ReceivingGrid].SetColWidth(0, RoundTwips(1.25 * out.Grids[RushingGrid].ColWidth(0)));
  MoveTo(out, ReceivingGrid, p(0).Left + p(0).Width + gap, p(0).Top);
  FillReceiving(w);
  MoveTo(out, PassingGrid, p(0).Left, p(0).Top + p(0).Height + gap);
  FillPassing(w);
  MoveTo(out, KickReturnGrid, p(0).Left, p(2).Top + p(2).Height + gap);
  FillKickReturns(w);
  MoveTo(out, PuntReturnGrid, p(3).Left + p(3).Width + gap, p(3).Top);
  FillPuntReturns(w);
  MoveTo(out, PuntingGrid, p(0).Left, p(3).Top + p(3).Height + gap);
  FillPunting(w);
  MoveTo(out, KickingGrid, p(0).Left, p(5).Top + p(5).Height + gap);
  FillKicking(w);
  // The right-hand column starts level with the passing grid: games first, fumbles below it.
  MoveTo(out, GamesGrid, rightAligned(GamesGrid), p(2).Top);
  FillGames(w);
  MoveTo(out, FumblesGrid, rightAligned(FumblesGrid), p(10).Top + p(10).Height + gap);
  FillFumbles(w);
  // For slot 0 the extras, defense, playing-time and game-highs grids are laid out but neither
  // placed nor filled. The note stays as carried over, and the visibility rules at the end are not
  // applied.
  if (in.TeamSlot == 0) return out;

  // 6. The grids of a team's player.
  MoveTo(out, ReplayExtrasGrid, rightAligned(ReplayExtrasGrid), out.TabHeight - p(9).Height - 1.7 * u);
  FillReplayExtras(w);
  MoveTo(out, DefenseGrid, p(0).Left, static_cast<double>(RoundEven(p(6).Top + p(6).Height + gap)));
  FillDefense(w);
  // Takes the spot under the games grid where the fumbles grid also stands; it is filled but stays
  // hidden.
  MoveTo(out, PlayingTimeGrid, rightAligned(PlayingTimeGrid), p(10).Top + p(10).Height + 0.25 * u);
  FillPlayingTime(w);
  FillGameHighsAndNote(w);
  // A caption that ends in two blanks loses one.
  std::string& caption = out.Note.Caption;
  // A single blank goes, not all of them: a caption ending in three keeps two. Captions of 7
  // characters or fewer are left alone.
  if (caption.size() > 7 && EndsWith(caption, "  ")) caption.pop_back();

  // Which grids the tab shows.
  const bool statisticsTab = in.CurrentTab == StatisticsTab;
  // Replaces the true set at the start, so these four grids are hidden while another tab is
  // current.
  for (int g : {FumblesGrid, ReplayExtrasGrid, GamesGrid, GameHighsGrid})
    out.Places[static_cast<std::size_t>(g)].Visible = statisticsTab;
  out.Places[PlayingTimeGrid].Visible = false;
  // Follows the setting for real statistics alone, not the current tab.
  out.Places[UsageGrid].Visible = !in.HideRealStats;
  // Marks the visibility on the next line as decided; the early return for slot 0 leaves both
  // fields at their defaults.
  out.RealStatControlsChanged = true;
  out.RealStatControlsVisible = !in.HideRealStats;
  return out;
}

}  // namespace gv

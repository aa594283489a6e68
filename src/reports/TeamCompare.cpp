/*
 * Compares the teams of a league in offence, defence and special teams grids, in ranked lists and
 * in a printed charts report. ReadComparisonSet reads the chosen teams that have played into
 * positions 1 to SharedTeamCount of one shared state, and the display, ranking and report code
 * works on those positions. Headings must be laid out before the side grids are filled, and a side
 * must be set up before a category can be ranked, because the setup stores the side key and the
 * category list. Both sides share List1, List2, SortList and TeamOrder, so each setup or ranking
 * overwrites the one before.
 */
#include "reports/TeamCompare.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "league/TeamPassRate.h"
#include "reports/WeekReports.h"
#include "season/Standings.h"

namespace gv {

// The single state behind both the window and the website report. ComposeWebsiteCompareCharts
// changes the selection, the grids and the count texts in here too, so the window's commands then
// work on what it left.
TeamCompareState TeamCompare;

namespace {

TeamCompareState& C() { return TeamCompare; }

// ---- Texts ----

std::string Whole(long long n) { return std::to_string(n); }

// The shortest decimal text of a value (120, or 120.5 for a half).
std::string Plain(double x) {
  // The shortest text of a double takes at most 24 characters, so 32 are enough and the error code
  // is not looked at. to_chars writes no closing zero; the length comes from r.ptr.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

// Cuts as well as pads: resize drops what lies beyond width, so a longer name cannot push the
// figures behind it out of their columns.
std::string Pad(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string Location15(const TeamRecord& t) { return Pad(t.LocationName, 15); }

// The text right-aligned in w characters, cut on the left when longer.
std::string RightIn(const std::string& text, std::size_t w) {
  // With nine spaces in front, s is longer than any width ReportWidth gives, so the last w
  // characters are taken: "12" in 5 becomes three spaces and "12", while "1234.5" in 5 becomes
  // "234.5".
  const std::string s = std::string(9, ' ') + text;
  return s.size() <= w ? std::string(w - s.size(), ' ') + s : s.substr(s.size() - w);
}

// The divisors are counts, so a value below 1 means no attempts, trips or games, and the figure
// becomes 0 instead of a division by zero.
double Ratio(double dividend, double divisor) { return divisor < 1 ? 0.0 : dividend / divisor; }

// Drops every space, inner ones too, and raises the letters: "  Yards" gives "YARDS". The width
// tables compare with this form, so a new heading must be entered there in capitals and without
// spaces.
std::string HeadKey(const std::string& head) {
  std::string k;
  for (char ch : head)
    if (ch != ' ') k += ch;
  return UCase(k);
}

// ---- The comparison set ----

bool InUse(int team) { return !RTrim(League.TeamCityNames[team]).empty(); }

// Item 0 is "All Teams" and takes in every team, whatever the division boxes say. With no box set,
// no team passes.
bool Selected(int team) {
  const TeamCompareState& s = C();
  return s.DivisionSelected[0] || s.DivisionSelected[static_cast<std::size_t>(CompareDivisionItem(team))];
}

// Reads the teams that pass `take` and have played into positions 1..n.
void ReadComparisonSet(const std::function<bool(int)>& take) {
  TeamCompareState& s = C();
  RecordFile teams(Folders.LeagueFolder + "TEAMS", TeamRecord::RecordLength);
  RecordFile misc(Folders.LeagueFolder + "TEAMMISC", TeamMisc::RecordLength);
  // Count and order are reset before the first read, so if no team passes, the set is empty and
  // not the previous one.
  s.SharedTeamCount = 0;
  std::fill(s.TeamOrder.begin(), s.TeamOrder.end(), 0);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t) || !take(t)) continue;
    // Only a candidate position: SharedTeamCount takes it after the games test, so a team without
    // games leaves no gap. If teams 3, 5 and 8 are taken and 5 has not played, team 3 gets
    // position 1 and team 8 position 2.
    const int n = s.SharedTeamCount + 1;
    const auto i = static_cast<std::size_t>(n);
    TeamRecord record;
    teams.ReadRecord(TeamFileRecordNumber(t), record);
    const int games = record.Wins + record.Losses + record.Ties;
    // The per-game figures in FillSideRow and SideSetup divide by this number without a test of
    // their own, so they rely on no team with 0 games getting through.
    if (games == 0) continue;  // a team that has not played is dropped
    s.SharedTeamCount = n;
    // The order holds positions in these arrays, not team numbers; LeagueTeamNumbers leads from a
    // position back to the team.
    s.TeamOrder[i] = n;
    s.LeagueTeams[i] = record;
    s.LeagueTeamGames[i] = games;
    s.LeagueTeamNumbers[i] = t;
    // Cleared first, so figures of the team that held this position before cannot show through if
    // the read leaves anything unfilled.
    s.LeagueTeamMisc[i] = TeamMisc{};
    misc.ReadRecord(TeamFileRecordNumber(t), s.LeagueTeamMisc[i]);
  }
}

// ---- Grid figures of one side ----

// What one side of a team did (the team's own figures, or its opponents').
struct SideFigures {
  // Figures fills these by position, so their order must match both of its lists; a field put in
  // the middle of one alone would shift every later value to another name. They are doubles so
  // that averages don't fall into integer division.
  double Points, RushAttempts, RushYards, RushTouchdowns, PassAttempts, PassCompletions, PassYards,
      SackYards, PassTouchdowns, Interceptions, Sacked, Turnovers, FirstDowns, ThirdConversions, ThirdAttempts,
      Fumbles, Penalties, RedZoneTrips, RedZoneTouchdowns, RedZoneFieldGoals;
};

// In spite of their names, GameFlagB[0] and GameFlagE[0] supply RedZoneTouchdowns, which Category
// uses for the two red zone rates. For the defence every figure is what the opponents did, so
// Interceptions then counts passes the opponents had intercepted.
SideFigures Figures(const TeamRecord& t, const TeamMisc& m, bool offense) {
  if (offense)
    return {double(t.PointsFor), double(t.RushAttempts), double(t.RushYards), double(t.RushTouchdowns),
            double(t.PassAttempts), double(t.PassCompletions), double(t.PassYards), double(t.SackYardsLost),
            double(t.PassTouchdowns), double(t.InterceptionsThrown), double(t.TimesSacked), double(t.Turnovers),
            double(t.FirstDowns), double(t.ThirdDownConversions), double(t.ThirdDownAttempts), double(t.Fumbles),
            double(t.Penalties), double(m.RedZoneTrips[0]), double(m.GameFlagB[0]), double(m.RedZoneFieldGoals[0])};
  return {double(t.PointsAgainst), double(t.RushAttemptsOpp), double(t.RushYardsOpp), double(t.RushTouchdownsOpp),
          double(t.PassAttemptsOpp), double(t.PassCompletionsOpp), double(t.PassYardsOpp), double(t.SackYardsLostOpp),
          double(t.PassTouchdownsOpp), double(t.InterceptionsThrownOpp), double(t.TimesSackedOpp),
          double(t.TurnoversOpp), double(t.FirstDownsOpp), double(t.ThirdDownConversionsOpp),
          double(t.ThirdDownAttemptsOpp), double(t.FumblesOpp), double(t.PenaltiesOpp),
          double(m.RedZoneTripsAllowed[0]), double(m.GameFlagE[0]), double(m.RedZoneFieldGoalsAllowed[0])};
}

// The counts travel as doubles but are whole, so the casts lose nothing. Interceptions come before
// touchdowns in the call; both are plain numbers, so the compiler would not notice a swap.
double Rating(double attempts, double completions, double interceptions, double touchdowns, double yards) {
  return TeamPassRate(static_cast<int>(attempts), static_cast<int>(completions), static_cast<int>(interceptions),
                      static_cast<int>(touchdowns), static_cast<int>(yards));
}

// Entry c heads column c. FillSideRow and FillSideLeagueLine write the same columns by number, so
// a heading inserted here means renumbering in both.
const char* const OffenseHeads[29] = {"",      "  G",   "   Pts", "  Avg", "Run",   "  Yards", "  Avg", " TD",
                                      "Pass",  "Cmp",   "    %",  "  Yards", "  Avg", " TD",   "    %", "   Int",
                                      "    %", "  Sk",  " Yds",   "    %",  "  Rate", "   To",  "   FD", "    3%",
                                      "   R/G", "   P/G", "   Tot", "Play",  ""};

const char* const SpecialHeads[19] = {"",     "  G",   " KR",   " Yards", "  Avg", "Opp", " PR",
                                      " Yards", "  Avg", "Opp",  " PT",    " Yards", "  Avg", "XPM",
                                      " XPA",  "    %", "FGM",  "FGA",    "    %"};

// Widths go by heading and not by column number, so the several "%" columns all reach the last
// line and get 450. Only the team name column is picked by its number.
int OffenseDesignWidth(int col, const std::string& head) {
  if (col == 0) return 1200;
  const std::string k = HeadKey(head);
  // "Cmp" is as wide as "Pass" beside it: at 450 its letters run a little past the cell.
  if (k == "PASS" || k == "AVG" || k == "CMP") return 500;
  if (k == "G" || k == "TD") return 400;
  if (k == "INT" || k == "SK" || k == "TO" || k == "PLAY") return 450;
  if (k == "PTS" || k == "3%" || k == "FD") return 550;
  if (k == "YARDS") return 650;
  if (k == "R/G" || k == "P/G" || k == "TOT" || k == "RATE") return 600;
  return 450;
}

int SpecialDesignWidth(int col, const std::string& head) {
  if (col == 0) return 1300;
  const std::string k = HeadKey(head);
  if (k == "G" || k == "PR" || k == "PT") return 400;
  if (k == "TD" || k == "INT" || k == "SK" || k == "KR" || k == "TO" || k == "PLAY") return 450;
  if (k == "PTS" || k == "3%" || k == "FD") return 550;
  if (k == "YARDS" || k == "R/G" || k == "P/G" || k == "TOT" || k == "RATE") return 600;
  if (k == "AVG" || k == "OPP") return 500;
  return 525;
}

// A LayoutScaleX of 1 keeps the design width; 1.5 turns 450 into 675.
int Scaled(double twips) { return static_cast<int>(RoundEven(twips * C().LayoutScaleX)); }

// The League line grid under a grid: its widths, one visible row.
void ReadyLeagueLine(GridData& line, const GridData& grid) {
  // Row 0 takes the league figures; row 1 exists but gets height 0 below. The widths are copied
  // from the grid, so its columns must have theirs before this runs.
  line.SetRows(2);
  line.SetCols(grid.Cols());
  line.FixedRows = 0;
  line.Clear();
  for (int c = 0; c < grid.Cols(); ++c) line.SetColWidth(c, grid.ColWidth(c));
  line.SetRowHeight(1, 0);
}

// The sum over the team rows of the number each cell of column c starts with.
double S(const GridData& g, int c) {
  // Row 0 holds the headings and is left out. The sum is taken from the shown texts, so a column
  // of averages would add up rounded values.
  double sum = 0;
  for (int r = 1; r < g.Rows(); ++r) sum += Val(g.Text(r, c));
  return sum;
}

void FillSideRow(GridData& g, int row, const TeamRecord& t, const TeamMisc& m, int games, bool offense) {
  const SideFigures f = Figures(t, m, offense);
  const double G = games;
  // Yards a play, yards a game and the totals use passing yards less sack yards, and sacks count
  // as plays. With 300 passing yards, 20 sack yards, 33 attempts and 2 sacks, column 12 shows 280
  // / 35 = 8.0. The rating in column 20 takes the full 300.
  const double net = f.PassYards - f.SackYards;
  // An offence with 10000 passing yards or more shows 0.0 in the two total columns, 26 and 27; its
  // other columns are filled as usual.
  const bool huge = offense && f.PassYards >= 10000;
  const double total = f.RushYards + net;
  auto set = [&](int c, const std::string& text) { g.SetText(row, c, text); };
  set(0, Location15(t));
  set(1, Whole(t.Wins + t.Losses + t.Ties));
  set(2, Whole(std::lround(f.Points)));
  set(3, Format(f.Points / G, "##0.0"));
  set(4, Whole(std::lround(f.RushAttempts)));
  set(5, Whole(std::lround(f.RushYards)));
  set(6, Format(Ratio(f.RushYards, f.RushAttempts), "#0.0"));
  set(7, Whole(std::lround(f.RushTouchdowns)));
  set(8, Whole(std::lround(f.PassAttempts)));
  set(9, Whole(std::lround(f.PassCompletions)));
  set(10, Format(Ratio(100 * f.PassCompletions, f.PassAttempts), "#0.0"));
  set(11, Whole(std::lround(net)));
  set(12, Format(Ratio(net, f.PassAttempts + f.Sacked), "#0.0"));
  set(13, Whole(std::lround(f.PassTouchdowns)));
  set(14, Format(Ratio(100 * f.PassTouchdowns, f.PassAttempts), "#0.0"));
  set(15, Whole(std::lround(f.Interceptions)));
  set(16, Format(Ratio(100 * f.Interceptions, f.PassAttempts), "#0.0"));
  set(17, Whole(std::lround(f.Sacked)));
  set(18, Whole(std::lround(f.SackYards)));
  set(19, Format(Ratio(100 * f.Sacked, f.PassAttempts + f.Sacked), "#0.0"));
  set(20, Format(Rating(f.PassAttempts, f.PassCompletions, f.Interceptions, f.PassTouchdowns, f.PassYards), "##0.0"));
  set(21, Whole(std::lround(f.Turnovers)));
  set(22, Format(f.FirstDowns / G, "#0.0"));
  set(23, Format(Ratio(100 * f.ThirdConversions, f.ThirdAttempts), "##0.0"));
  set(24, Format(f.RushYards / G, "##0.0"));
  set(25, Format(net / G, "##0.0"));
  set(26, Format(huge ? 0.0 : total / G, "##0.0"));
  set(27, Format(huge ? 0.0 : Ratio(total, f.RushAttempts + f.PassAttempts + f.Sacked), "#0.0"));
}

// Expects at least one team, since the averages divide by n; DisplaySide returns before the call
// when there is none. It also expects the team rows to be filled, as most totals are added up from
// the grid's cells.
void FillSideLeagueLine(GridData& line, const GridData& g, bool offense) {
  const TeamCompareState& s = C();
  const int n = s.SharedTeamCount;
  const double N = n;
  auto set = [&](int c, const std::string& text) { line.SetText(0, c, text); };
  // s1 adds up the games of each team, so a game between two listed teams is in it twice. Column 1
  // shows half of it: 241 gives 120.5.
  double s1 = S(g, 1), s2 = S(g, 2), s4 = S(g, 4), s5 = S(g, 5), s8 = S(g, 8), s9 = S(g, 9), s11 = S(g, 11),
         s13 = S(g, 13), s15 = S(g, 15), s17 = S(g, 17);
  set(0, "League");
  set(1, Plain(s1 / 2));
  set(2, Format(s2 / N, "##0.0"));
  set(3, Format(s1 == 0 ? 0.0 : s2 / s1, "#0.0"));
  // These averages are cut to whole numbers, while the later loop keeps one decimal: 3275 rushing
  // yards over two teams show 1637, not 1637.5.
  for (int c : {4, 5, 8, 9, 11, 18}) set(c, Whole(Int(S(g, c) / N)));
  set(6, Format(s4 == 0 ? 0.0 : s5 / s4, "#0.0"));
  set(7, Format(S(g, 7) / N, "###.0"));
  set(10, Format(s8 == 0 ? 0.0 : 100 * s9 / s8, "##0.0"));
  // The two sides differ only in form: 750 net yards on 100 attempts show 7 for the offence and
  // 7.5 for the defence.
  if (offense)
    set(12, Whole(s8 == 0 ? 0 : Int(s11 / s8)));
  else
    set(12, Format(s8 == 0 ? 0.0 : s11 / s8, "###.0"));
  for (int c : {13, 15, 17, 21}) set(c, Format(S(g, c) / N, "##0.0"));
  set(14, Format(s8 == 0 ? 0.0 : 100 * s13 / s8, "###.0"));
  set(16, Format(s8 == 0 ? 0.0 : 100 * s15 / s8, "###.0"));
  set(19, Format(s8 == 0 ? 0.0 : 100 * s17 / (s8 + s17), "###.0"));
  set(20, Format(s8 == 0 ? 0.0 : Rating(s8, s9, s15, s13, s11), "##0.0"));
  // The grid holds first downs and third downs only as finished averages, so their totals come
  // from the records again. Teams with 4 of 10 and 30 of 50 conversions give 34 of 60 = 56.7,
  // where the mean of 40.0 and 60.0 would give 50.0.
  double firstDowns = 0, conversions = 0, attempts = 0;
  for (int p = 1; p <= n; ++p) {
    const SideFigures f = Figures(s.LeagueTeams[static_cast<std::size_t>(p)],
                                  s.LeagueTeamMisc[static_cast<std::size_t>(p)], offense);
    firstDowns += f.FirstDowns;
    conversions += f.ThirdConversions;
    attempts += f.ThirdAttempts;
  }
  set(22, Format(s1 == 0 ? 0.0 : firstDowns / s1, "##0.0"));
  set(23, Format(attempts == 0 ? 0.0 : 100 * conversions / attempts, "###.0"));
  set(24, Format(s1 == 0 ? 0.0 : s5 / s1, "##0.0"));
  set(25, Format(s1 == 0 ? 0.0 : s11 / s1, "##0.0"));
  set(26, Format(s1 == 0 ? 0.0 : (s5 + s11) / s1, "##0.0"));
  set(27, Format(Ratio(s5 + s11, s4 + s8 + s17), "#0.0"));
}

void DisplaySide(GridData& g, GridData& line, bool offense) {
  TeamCompareState& s = C();
  const int n = s.SharedTeamCount;
  // One row for the headings and one for each team, so a smaller set also removes the rows left by
  // a larger one.
  g.SetRows(n + 1);
  g.SetText(0, 0, offense ? "Offense" : "Defense");
  for (int p = 1; p <= n; ++p) {
    const auto i = static_cast<std::size_t>(p);
    for (int c = 0; c < g.Cols(); ++c) g.SetCellForeColor(p, c, -1);
    FillSideRow(g, p, s.LeagueTeams[i], s.LeagueTeamMisc[i], s.LeagueTeamGames[i], offense);
  }
  line.Clear();
  // Without teams the league averages would divide by zero, so the line just stays cleared.
  if (n == 0) return;
  FillSideLeagueLine(line, g, offense);
  // Most points first for the offence, fewest allowed first for the defence. From here on a grid
  // row no longer matches a position, so a row number must not be used to find a team's record.
  g.Sort(2, offense ? GridSort::GenericDescending : GridSort::GenericAscending);
}

// ---- Rankings ----

// Stable insertion: each team moves before the first team ahead of it that it beats, so
// equal keys keep the order the previous ranking left.
void RankTeamOrder(const std::vector<double>& key, bool highestFirst) {
  TeamCompareState& s = C();
  auto beats = [&](int a, int b) {
    const double x = key[static_cast<std::size_t>(a)], y = key[static_cast<std::size_t>(b)];
    return highestFirst ? x > y : x < y;
  };
  // With keys 5, 7 and 7 at positions 1, 2 and 3, highest first, 2 moves before 1. Then 3 does not
  // beat 2 but beats 1, which gives the order 2, 3, 1. Keys are indexed by position, with slot 0
  // unused.
  for (int pos = 2; pos <= s.SharedTeamCount; ++pos) {
    const int team = s.TeamOrder[static_cast<std::size_t>(pos)];
    int j = 1;
    while (j < pos && !beats(team, s.TeamOrder[static_cast<std::size_t>(j)])) ++j;
    // Runs from the back, so each entry is moved on before its place is overwritten.
    for (int k = pos; k > j; --k) s.TeamOrder[static_cast<std::size_t>(k)] = s.TeamOrder[static_cast<std::size_t>(k - 1)];
    s.TeamOrder[static_cast<std::size_t>(j)] = team;
  }
}

// The index is the category's number in CountCategory, Category and DefenseHighestFirst, so a
// change of order here has to be made in all of them.
const char* const CategoryItems[CompareCategoryCount] = {
    "Net Yards",          "Net Yards/Game",    "Points",           "Points/Game",       "Rushing Attempts",
    "Rushing Yards",      "Rushing Yards/Game", "Rushing Touchdowns", "Rushing Average", "Rushing Touchdown%",
    "Pass Attempts",      "Pass Completions",  "Passing Yards",    "Pass Yards/Game",   "Passing Int's",
    "Passing TD's",       "Yards/Pass Attempt", "Yards/Completion", "Passing Comp%",     "Passing Int%",
    "Passing TD%",        "Times Sacked",      "Sack%",            "Passing Rating",    "First Downs",
    "Fumbles",            "Penalties",         "Turnovers",        "Red Zone Score%",   "Red Zone TD%"};

// True for the figures that are printed as whole numbers; RankCategory gives the others one
// decimal.
bool CountCategory(int k) {
  switch (k) {
    case 0: case 2: case 4: case 5: case 7: case 10: case 11: case 12: case 14: case 15: case 21: case 24:
    case 25: case 26: case 27:
      return true;
    default:
      return false;
  }
}

// Key decides the rank and Value is what the list shows. They differ where the ranking has to run
// against the shown figure.
struct CategoryFigure {
  double Key;
  double Value;
};

// The offence ranks the highest key first in every category, so where fewer is better the key is
// turned round: 7 interceptions rank by 93 and 12 by 88, while the list still shows 7 and 12. The
// defence keeps the plain figure and changes the direction through DefenseHighestFirst.
CategoryFigure Category(int k, bool offense, const TeamRecord& t, const TeamMisc& m, int games) {
  const SideFigures f = Figures(t, m, offense);
  const double G = games;
  const double net = f.PassYards - f.SackYards;
  auto same = [](double x) { return CategoryFigure{x, x}; };
  switch (k) {
    case 0: return same(f.RushYards + net);
    case 1: return same(Ratio(f.RushYards + net, G));
    case 2: return same(f.Points);
    case 3: return same(Ratio(f.Points, G));
    case 4: return same(f.RushAttempts);
    case 5: return same(f.RushYards);
    case 6: return same(Ratio(f.RushYards, G));
    case 7: return same(f.RushTouchdowns);
    case 8: return same(Ratio(f.RushYards, f.RushAttempts));
    case 9: {
      const double r = Ratio(f.RushTouchdowns, f.RushAttempts);
      return {r, r * 100};
    }
    case 10: return same(f.PassAttempts);
    case 11: return same(f.PassCompletions);
    case 12: return same(net);
    case 13: return same(Ratio(net, G));
    case 14: return offense ? CategoryFigure{100 - f.Interceptions, f.Interceptions} : same(f.Interceptions);
    case 15: return same(f.PassTouchdowns);
    case 16: return same(Ratio(f.PassYards, f.PassAttempts));
    case 17: return same(Ratio(f.PassYards, f.PassCompletions));
    case 18: return same(Ratio(100 * f.PassCompletions, f.PassAttempts));
    case 19: {
      const double v = Ratio(100 * f.Interceptions, f.PassAttempts);
      if (!offense) return same(v);
      // A team without a pass attempt has a rate of 0, and 100 - 0 would put it at the top. The
      // key 0 sends it to the end instead.
      return {f.PassAttempts < 1 ? 0.0 : 100 - v, v};
    }
    case 20: return same(Ratio(100 * f.PassTouchdowns, f.PassAttempts));
    case 21: return offense ? CategoryFigure{100 - f.Sacked, f.Sacked} : same(f.Sacked);
    case 22: {
      const double p = Ratio(100 * f.Sacked, f.Sacked + f.PassAttempts);
      return offense ? CategoryFigure{100 - p, p} : same(p);
    }
    case 23: return same(Rating(f.PassAttempts, f.PassCompletions, f.Interceptions, f.PassTouchdowns, f.PassYards));
    case 24: return same(f.FirstDowns);
    case 25: return offense ? CategoryFigure{100 - f.Fumbles, f.Fumbles} : same(f.Fumbles);
    case 26: return offense ? CategoryFigure{1000 - f.Penalties, f.Penalties} : same(f.Penalties);
    case 27: return offense ? CategoryFigure{1000 - f.Turnovers, f.Turnovers} : same(f.Turnovers);
    // Trips that brought a touchdown or a field goal both count here: 12 touchdowns and 6 field
    // goals in 24 trips give 75.0. The next category counts the touchdowns alone, 50.0.
    case 28: return same(Ratio(100 * (f.RedZoneTouchdowns + f.RedZoneFieldGoals), f.RedZoneTrips));
    case 29: return same(Ratio(100 * f.RedZoneTouchdowns, f.RedZoneTrips));
    default: return {0, 0};
  }
}

// Defence categories rank the fewest first except these, where more is better for a defence.
bool DefenseHighestFirst(int k) { return k == 14 || k == 19 || k == 21 || k == 22 || k == 25 || k == 27; }

void RankCategory(bool offense) {
  TeamCompareState& s = C();
  const int k = s.SortListIndex;
  s.List2.clear();
  // SideSetup leaves the index at -1 while no category is chosen; List2 then stays empty and
  // TeamOrder is not touched.
  if (k < 0 || k >= CompareCategoryCount) return;
  const int n = s.SharedTeamCount;
  std::vector<double> key(static_cast<std::size_t>(n) + 1, 0.0), value(key.size(), 0.0);
  for (int p = 1; p <= n; ++p) {
    const auto i = static_cast<std::size_t>(p);
    const CategoryFigure f = Category(k, offense, s.LeagueTeams[i], s.LeagueTeamMisc[i], s.LeagueTeamGames[i]);
    key[i] = f.Key;
    value[i] = f.Value;
  }
  RankTeamOrder(key, offense || DefenseHighestFirst(k));
  for (int pos = 1; pos <= n; ++pos) {
    // The order yields a position in LeagueTeams, which also indexes value; pos is only the rank
    // that gets printed.
    const auto team = static_cast<std::size_t>(s.TeamOrder[static_cast<std::size_t>(pos)]);
    const std::string figure =
        CountCategory(k) ? RightJustify(Format(value[team], "###0"), 5) : RightJustify(Format(value[team], "##0.0"), 6);
    s.List2.push_back(RightJustify(std::to_string(pos), 3) + " " + Location15(s.LeagueTeams[team]) + figure);
  }
}

// The side's ranking by net yards a play and its yards-a-play lines.
void SideSetup(bool offense) {
  TeamCompareState& s = C();
  const int n = s.SharedTeamCount;
  // This key later decides which side SelectCompareCategory ranks and which grid
  // BuildCompareCharts prints.
  s.StatCategoryKey = offense ? "Offense" : "Defense";
  s.ChartLabel = s.StatCategoryKey;
  s.StatLabel = YardsPerPlayHeading;
  if (!offense)
    for (int p = 1; p <= n; ++p) {
      TeamRecord& t = s.LeagueTeams[static_cast<std::size_t>(p)];
      // Changes the loaded record itself through the reference, so later reads of it see 0 until
      // ReadComparisonSet loads the teams again. The file is not written.
      if (t.PassYardsOpp > 10000) t.PassYardsOpp = 0;
    }
  std::vector<double> ypp(static_cast<std::size_t>(n) + 1, 0.0), key(ypp.size(), 0.0);
  for (int p = 1; p <= n; ++p) {
    const auto i = static_cast<std::size_t>(p);
    const SideFigures f = Figures(s.LeagueTeams[i], s.LeagueTeamMisc[i], offense);
    const double plays = f.RushAttempts + f.PassAttempts + f.Sacked;
    const bool huge = offense && f.PassYards >= 10000;
    ypp[i] = plays <= 0 || huge ? 0.0 : (f.RushYards + f.PassYards - f.SackYards) / plays;
    // Both sides rank the highest key first, so the defence is turned round: 4.5 yards a play
    // becomes 95.5 and ranks ahead of 5.2, which becomes 94.8. A figure of 0 keeps the key 0, or a
    // defence without plays would lead with 100.
    key[i] = offense ? ypp[i] : (ypp[i] == 0 ? 0.0 : 100 - ypp[i]);
  }
  RankTeamOrder(key, true);
  s.List1.clear();
  for (int pos = 1; pos <= n; ++pos) {
    const auto i = static_cast<std::size_t>(s.TeamOrder[static_cast<std::size_t>(pos)]);
    // Teams without a positive figure get no line, so List1 can be shorter than SharedTeamCount.
    // BuildCompareCharts uses its length as the upper limit for the printed counts.
    if (ypp[i] <= 0) continue;
    const SideFigures f = Figures(s.LeagueTeams[i], s.LeagueTeamMisc[i], offense);
    const double G = s.LeagueTeamGames[i];
    const double net = f.PassYards - f.SackYards;
    const bool huge = offense && f.PassYards >= 10000;
    const std::string name = offense ? Location15(s.LeagueTeams[i])
                                     : Pad(LeagueTables.TeamNameList[s.LeagueTeamNumbers[i]], 18);
    s.List1.push_back(RightJustify(std::to_string(pos), 3) + " " + name +
                      RightJustify(Format(f.RushYards / G, "##0.0"), 7) + RightJustify(Format(net / G, "##0.0"), 7) +
                      RightJustify(Format(huge ? 0.0 : (f.RushYards + net) / G, "##0.0"), 7) +
                      RightJustify(Format(ypp[i], "#0.0"), 6));
  }
  s.SortList.assign(std::begin(CategoryItems), std::end(CategoryItems));
  // Only the wording changes for the defence; the item keeps index 21, which Category and
  // DefenseHighestFirst go by.
  if (!offense) s.SortList[21] = "Sacks";
  s.SortListIndex = -1;
}

std::vector<std::string> First100(const std::vector<std::string>& lines) {
  return std::vector<std::string>(lines.begin(), lines.begin() + std::min<std::ptrdiff_t>(lines.size(), 100));
}

// ---- The report ----

int ReportWidth(const std::string& head, CompareSide side) {
  const std::string k = HeadKey(head);
  const int i = side == CompareSide::Offense ? 0 : side == CompareSide::Defense ? 1 : 2;
  struct Row {
    const char* head;
    int w[3];
  };
  // The heading picks the row and the side the entry in it: "%" takes 5 characters for the
  // offence, 7 for the defence and 6 for special teams. A heading that is not listed, such as
  // "Avg", takes 5.
  static const Row rows[] = {{"TD", {3, 3, 3}},     {"TO", {3, 5, 5}},     {"INT", {4, 4, 4}},
                             {"YARDS", {6, 6, 6}},  {"RATE", {6, 6, 6}},   {"COMP%", {6, 6, 6}},
                             {"%", {5, 7, 6}},      {"TOT", {7, 7, 5}},    {"R/G", {7, 7, 5}},
                             {"P/G", {7, 7, 5}},    {"RUN/G", {7, 7, 6}},  {"TOT/G", {7, 7, 6}},
                             {"PASS/G", {6, 7, 7}}};
  for (const Row& r : rows)
    if (k == r.head) return r.w[i];
  return 5;
}

// The number a text box starts with, as a count 0..192.
int LeadingCount(const std::string& text) {
  const double v = Val(text);
  // "500" gives 192 and "-3" gives 0. The upper limit keeps the count within the one-byte settings
  // and within the rows of SecondaryChartLines.
  return static_cast<int>(std::clamp<long long>(RoundEven(v), 0, MaxTeamNumber));
}

}  // namespace

// ---- The comparison set ----

int CompareDivisionItem(int team) {
  if (team < 1 || team > MaxTeamNumber) return 0;
  if (team <= 48) {
    // The first 48 teams form blocks of eight, and the table maps each block to its item: team 9
    // gives (9 - 1) / 8 = 1 and so item 4, team 17 gives item 2.
    static const int first48[6] = {1, 4, 2, 5, 3, 6};
    return first48[(team - 1) / 8];
  }
  // From team 49 on the blocks hold twelve teams and the items simply count up: teams 49 to 60
  // give 7, team 61 gives 8 and team 192 gives 18.
  return 7 + (team - 49) / 12;
}

void LoadTeamDataCompare() {
  TeamCompareState& s = C();
  // Callers set this to 1 while they change several choices, so that the files are read once at
  // the end and not after each change.
  if (s.SuppressReload == 1) return;
  CompareLoadHeaders();
  ReadComparisonSet(Selected);
  // Both setups write to List1 and StatLabel, so the defence's result is copied away before the
  // offence's setup replaces it.
  CompareDefenseSideSetup();
  s.DefList = First100(s.List1);
  s.DefLabel = s.StatLabel;
  CompareOffenseSideSetup();
  s.OffList = First100(s.List1);
  s.OffLabel = s.StatLabel;
  s.StatCategoryKey = "Offense";
  CompareDisplayOffense();
  s.StatCategoryKey = "Defense";
  CompareDisplayDefense();
  s.StatCategoryKey = "Special";
  CompareDisplaySpecialTeams();
  // By now List1 holds the offence's lines, and CompareDisplaySpecialTeams has emptied SortList if
  // there are teams. The side on show is therefore set up again last, so that its lists and key
  // are the ones left in the state.
  if (s.Side == CompareSide::Defense) {
    CompareDefenseSideSetup();
  } else if (s.Side == CompareSide::Special) {
    s.StatCategoryKey = "Special";
    s.ChartLabel = "Special Teams";
    s.SortList.clear();
    s.SortListIndex = -1;
  } else {
    CompareOffenseSideSetup();
  }
  s.TeamCompareOpened = 1;
}

void ReloadAllComparisonTeams() {
  // Renews the records, the count and the order only. Grids and List1 keep their old contents
  // until a display or a side setup runs.
  ReadComparisonSet([](int) { return true; });
}

// ---- Grids ----

void CompareLoadHeaders() {
  TeamCompareState& s = C();
  for (GridData* g : {&s.OffGrid, &s.DefGrid}) {
    g->SetCols(29);
    // Row 0 must exist before the headings are written into it. A grid that already has rows keeps
    // them.
    if (g->Rows() < 1) g->SetRows(1);
    for (int c = 1; c < 29; ++c) {
      g->SetText(0, c, OffenseHeads[c]);
      // Column 28 has an empty heading and gets width 0, so it does not show.
      g->SetColWidth(c, c == 28 ? 0 : Scaled(OffenseDesignWidth(c, OffenseHeads[c])));
    }
    g->SetColWidth(0, Scaled(OffenseDesignWidth(0, "")));
  }
  // Comes after the loop because the league lines copy the finished widths. The defence can take
  // them from OffGrid, since both grids were given the same ones.
  ReadyLeagueLine(s.OffHeaderGrid, s.OffGrid);
  ReadyLeagueLine(s.DefHeaderGrid, s.OffGrid);
}

void CompareDisplayOffense() { DisplaySide(C().OffGrid, C().OffHeaderGrid, true); }

void CompareDisplayDefense() { DisplaySide(C().DefGrid, C().DefHeaderGrid, false); }

void CompareDisplaySpecialTeams() {
  TeamCompareState& s = C();
  GridData& g = s.SpeGrid;
  const int n = s.SharedTeamCount;
  g.SetCols(19);
  g.SetRows(n + 1);
  g.SetText(0, 0, "Special");
  for (int c = 0; c < 19; ++c) {
    if (c > 0) g.SetText(0, c, SpecialHeads[c]);
    g.SetColWidth(c, Scaled(SpecialDesignWidth(c, SpecialHeads[c])));
  }
  ReadyLeagueLine(s.SpeHeaderGrid, g);
  for (int p = 1; p <= n; ++p) {
    const TeamRecord& t = s.LeagueTeams[static_cast<std::size_t>(p)];
    auto set = [&](int c, const std::string& text) { g.SetText(p, c, text); };
    auto avg = [](double x, double y) { return Format(Ratio(x, y), "##0.0"); };
    set(0, Location15(t));
    set(1, Whole(t.Wins + t.Losses + t.Ties));
    set(2, Whole(t.KickReturns));
    set(3, Whole(t.KickReturnYards));
    set(4, avg(t.KickReturnYards, t.KickReturns));
    set(5, avg(t.KickReturnYardsOpp, t.KickReturnsOpp));
    set(6, Whole(t.PuntReturns));
    set(7, Whole(t.PuntReturnYards));
    set(8, avg(t.PuntReturnYards, t.PuntReturns));
    set(9, avg(t.PuntReturnYardsOpp, t.PuntReturnsOpp));
    set(10, Whole(t.Punts));
    set(11, Whole(t.PuntYards));
    set(12, avg(t.PuntYards, t.Punts));
    set(13, Whole(t.ExtraPointsMade));
    set(14, Whole(t.ExtraPointsAttempted));
    set(15, avg(100.0 * t.ExtraPointsMade, t.ExtraPointsAttempted));
    set(16, Whole(t.FieldGoalsMade));
    set(17, Whole(t.FieldGoalsAttempted));
    set(18, avg(100.0 * t.FieldGoalsMade, t.FieldGoalsAttempted));
  }
  // Without teams the averages below would divide by zero, so the league line stays cleared.
  if (n == 0) return;
  GridData& line = s.SpeHeaderGrid;
  const double N = n;
  line.SetText(0, 0, "League");
  line.SetText(0, 1, Plain(S(g, 1) / 2));
  // Must run from left to right, as columns 5 and 9 copy the average just written beside them.
  // Columns 4, 8 and 12 divide the yards total by the count total: 900 yards on 40 returns show
  // 22.5. The others are the mean over the teams.
  for (int c = 2; c < 19; ++c) {
    if (c == 4 || c == 8 || c == 12) {
      const double divisor = S(g, c - 2);
      line.SetText(0, c, Format(divisor == 0 ? 0.0 : S(g, c - 1) / divisor, "##0.0"));
    } else if (c == 5 || c == 9) {
      line.SetText(0, c, line.Text(0, c - 1));
    } else {
      line.SetText(0, c, Format(S(g, c) / N, "##0.0"));
    }
  }
  // Special teams have no ranking categories; with SortList empty, SelectCompareCategory turns
  // down every index.
  s.SortList.clear();
  s.SortListIndex = -1;
}

void CompareGridClick(GridData& grid) {
  TeamCompareState& s = C();
  // Only a click on the heading row or the first row below it sorts; further down it does nothing.
  if (grid.Row > 1) return;
  const int col = grid.Col;
  // The first click on a column sorts ascending, the second descending, the third ascending again.
  // Column and direction are kept once for all grids, so a click on the same column of another
  // grid carries on the sequence.
  if (col == s.GridSortColumn && s.GridSortDirection == 1) {
    grid.Sort(col, GridSort::GenericDescending);
    s.GridSortDirection = 2;
  } else {
    grid.Sort(col, GridSort::GenericAscending);
    s.GridSortDirection = 1;
  }
  s.GridSortColumn = col;
}

// ---- Sides and categories ----

void CompareOffenseSideSetup() { SideSetup(true); }

void CompareDefenseSideSetup() { SideSetup(false); }

void SelectCompareCategory(int index) {
  TeamCompareState& s = C();
  // Also covers the empty list of the special teams side, where no index is valid.
  if (index < 0 || index >= static_cast<int>(s.SortList.size())) return;
  s.SortListIndex = index;
  s.CategoryLabel = s.SortList[static_cast<std::size_t>(index)];
  s.List2.clear();
  // The ranking reads SortListIndex, which is why it is stored above before this call. Under the
  // key "Special" neither branch runs and List2 stays empty.
  if (s.StatCategoryKey == "Offense") CompareOffenseSort();
  else if (s.StatCategoryKey == "Defense") CompareDefenseSort();
}

void CompareOffenseSort() { RankCategory(true); }

void CompareDefenseSort() { RankCategory(false); }

// ---- The charts report ----

void BuildCompareCharts(ReportText& out) {
  TeamCompareState& s = C();
  // The report's rankings cover all teams that have played, whatever divisions are chosen. The
  // grids and List1 are used as the caller left them.
  ReloadAllComparisonTeams();
  BusyPointerScope busy;
  const int listed = static_cast<int>(s.List1.size());
  s.MainLeaderCount = std::min(LeadingCount(s.MainText), listed);
  // The website run prints every team in the main table. Its grids were refilled for the full set
  // beforehand, so there is a row for each.
  if (s.WebsiteRunning) s.MainLeaderCount = s.SharedTeamCount;
  s.SecondaryCount = LeadingCount(s.OptionText);
  // The minimum of 5 comes before the limit by listed teams: a setting of 3 becomes 5, but with 4
  // listed teams it ends at 4. The other way round, the count could pass the list's end.
  if (s.WebsiteRunning && s.SecondaryCount < 5) s.SecondaryCount = 5;
  s.SecondaryCount = std::min(s.SecondaryCount, listed);
  Report.ReportFilePath = Folders.LeagueFolder + ReportFileName;
  Report.ReportKind = "TEAMCOMPARE";

  LineComposer line(out);
  line.Put(Trim(LeagueRules.LeagueName) + " " + s.ChartLabel).EndLine();
  line.EndLine();
  if (s.SharedTeamCount == 0) {
    line.Put("No games played.").EndLine();
    return;
  }
  const GridData* grid = s.StatCategoryKey == "Offense"   ? &s.OffGrid
                         : s.StatCategoryKey == "Defense" ? &s.DefGrid
                         : s.StatCategoryKey == "Special" ? &s.SpeGrid
                                                          : nullptr;
  if (grid != nullptr) {
    const CompareSide side = grid == &s.OffGrid ? CompareSide::Offense
                             : grid == &s.DefGrid ? CompareSide::Defense
                                                  : CompareSide::Special;
    // Row 0 is the heading row, so the loop includes MainLeaderCount: a count of 10 prints the
    // headings and ten teams.
    for (int r = 0; r <= s.MainLeaderCount; ++r) {
      line.Put(grid->Text(r, 0)).Tab(side == CompareSide::Offense ? 19 : 16);
      for (int c = 1; c < grid->Cols(); ++c)
        line.Put(RightIn(grid->Text(r, c), static_cast<std::size_t>(ReportWidth(grid->Text(0, c), side))));
      line.EndLine();
    }
  }
  line.EndLine();
  if (s.SecondaryCount == 0) return;

  // Assigning anew empties every cell, so lines from an earlier report can't remain. The extra row
  // keeps the index SecondaryCount valid even at 192, which the printing loop below reaches.
  s.SecondaryChartLines.assign(MaxTeamNumber + 1, std::vector<std::string>(CompareCategoryCount));
  for (int k = 0; k < CompareCategoryCount; ++k) {
    if (s.SortList.empty()) continue;
    // Each choice overwrites List2, so its lines are stored before the next category is ranked.
    // The printing below can then set three categories side by side.
    SelectCompareCategory(k);
    for (int r = 0; r < s.SecondaryCount; ++r)
      if (r < static_cast<int>(s.List2.size()))
        s.SecondaryChartLines[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
            s.List2[static_cast<std::size_t>(r)];
  }
  if (s.SortList.empty()) return;
  auto item = [&](int k) {
    SelectCompareCategory(k);  // reading an item chooses it, which ranks the teams again
    return s.SortList[static_cast<std::size_t>(k)];
  };
  auto stored = [&](int r, int k) -> const std::string& {
    return s.SecondaryChartLines[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
  };
  // Three categories are printed beside each other, so CompareCategoryCount has to stay a multiple
  // of 3, or item(k + 2) would read past the end of SortList.
  for (int k = 0; k < CompareCategoryCount; k += 3) {
    line.Put("     " + item(k)).Tab(31).Put("     " + item(k + 1)).Tab(63).Put("     " + Pad(item(k + 2), 25));
    line.EndLine();
    // The last pass, r = SecondaryCount, finds only empty cells, as the storing loop stops one
    // earlier; it closes the block with a line that has no figures.
    for (int r = 0; r <= s.SecondaryCount; ++r) {
      line.Put("  " + stored(r, k)).Tab(33).Put(stored(r, k + 1)).Tab(62).Put(stored(r, k + 2));
      line.EndLine();
    }
    line.EndLine();
  }
}

std::vector<std::string> ComposeWebsiteCompareCharts(bool offense) {
  TeamCompareState& s = C();
  for (int i = 0; i < CompareDivisionItems; ++i)
    s.DivisionSelected[static_cast<std::size_t>(i)] = LeagueRules.CompareDivisionSelection[i] != 0;
  // LoadTeamDataCompare would return at once if a window command had left this at 1.
  s.SuppressReload = 0;
  LoadTeamDataCompare();
  // The load above took the chosen divisions only. The full set is read here, so headings, grids
  // and the side setup have to follow again to match it.
  ReloadAllComparisonTeams();
  CompareLoadHeaders();
  CompareDisplayOffense();
  CompareDisplayDefense();
  if (offense) CompareOffenseSideSetup();
  else CompareDefenseSideSetup();
  s.MainText = std::to_string(ProgramSettings.CompareMainLeaderCount);
  s.OptionText = std::to_string(ProgramSettings.CompareSecondaryCount);
  // Set only around the build, where it lifts the main table to all teams and the category lists
  // to at least 5. Left on, it would do the same to the window's own reports.
  s.WebsiteRunning = true;
  ReportText text;
  BuildCompareCharts(text);
  s.WebsiteRunning = false;
  return text;
}

// ---- The window's commands ----

void TeamCompareActivate() {
  TeamCompareState& s = C();
  for (GridData* g : {&s.OffGrid, &s.DefGrid, &s.SpeGrid, &s.OffHeaderGrid, &s.DefHeaderGrid, &s.SpeHeaderGrid}) {
    g->BackColorFixed = 0x000000;
    g->ForeColorFixed = 0xFFFFFF;
  }
  // Holds back loading while texts and selections are filled in; the one load comes at the end,
  // with everything in place.
  s.SuppressReload = 1;
  s.MainText = std::to_string(ProgramSettings.CompareMainLeaderCount);
  s.OptionText = std::to_string(ProgramSettings.CompareSecondaryCount);
  s.PlayoffModuleShown = LeagueRules.PlayoffModule != 0;
  LoadLeagueRules();
  s.DivisionItems.assign(1, "All Teams");
  // Every division keeps its row (the selection is stored by row); the window hides the rows of
  // divisions without a name.
  for (int d = 1; d <= DivisionCount; ++d) s.DivisionItems.push_back("Division: " + DivisionChoiceName(d));
  // Any value but 0 counts as chosen; TeamCompareExit stores 255 for a chosen item. This follows
  // LoadLeagueRules, so it takes the selection as just loaded.
  for (int i = CompareDivisionItems - 1; i >= 0; --i)
    s.DivisionSelected[static_cast<std::size_t>(i)] = LeagueRules.CompareDivisionSelection[i] != 0;
  s.SuppressReload = 0;
  LoadTeamDataCompare();
}

void TeamCompareSelectAllDivisions() {
  TeamCompareState& s = C();
  s.SuppressReload = 1;
  // Includes item 0, "All Teams", which alone already lets every team pass in Selected.
  s.DivisionSelected.fill(true);
  s.SuppressReload = 0;
  LoadTeamDataCompare();
}

void TeamCompareClearAllDivisions() {
  TeamCompareState& s = C();
  s.SuppressReload = 1;
  // No team passes now, so the load leaves an empty set, grids with only their heading row and
  // cleared league lines.
  s.DivisionSelected.fill(false);
  s.SuppressReload = 0;
  LoadTeamDataCompare();
}

void TeamCompareDivisionsChosen(const std::array<bool, CompareDivisionItems>& chosen) {
  // Replaces the whole selection at once. If item 0 is among the chosen ones, the division items
  // have no effect.
  C().DivisionSelected = chosen;
  LoadTeamDataCompare();
}

void TeamCompareChooseSide(CompareSide side) {
  TeamCompareState& s = C();
  // Works on the teams already loaded and reads no file. LoadTeamDataCompare looks at Side later
  // to bring back the same side after a reload.
  s.Side = side;
  if (side == CompareSide::Offense) {
    CompareOffenseSideSetup();
  } else if (side == CompareSide::Defense) {
    CompareDefenseSideSetup();
  } else {
    s.StatCategoryKey = "Special";
    s.ChartLabel = "Special Teams";
    // Refills the grid and, if there are teams, empties the category list. List1 keeps the lines
    // of the side set up before, and its length still limits the report's counts.
    CompareDisplaySpecialTeams();
  }
}

void TeamCompareMainTextChanged(const std::string& text) {
  C().MainText = text;
  // The text is kept as typed, while the setting takes the limited count, so "500" stays in the
  // box and 192 is stored. TeamCompareViewPrint and TeamCompareExit save the settings.
  ProgramSettings.CompareMainLeaderCount = static_cast<uint8_t>(LeadingCount(text));
}

void TeamCompareOptionTextChanged(const std::string& text) {
  C().OptionText = text;
  ProgramSettings.CompareSecondaryCount = static_cast<uint8_t>(LeadingCount(text));
}

void TeamCompareViewPrint() {
  TeamCompareState& s = C();
  SaveProgramSettings();
  // Taken from Side again, because the key decides which grid the report prints and other steps
  // set it along the way.
  s.StatCategoryKey = s.Side == CompareSide::Defense ? "Defense" : s.Side == CompareSide::Special ? "Special" : "Offense";
  ReportText text;
  BuildCompareCharts(text);
  text.emplace_back();
  // If the file can't be written, the report lines are not handed on and nothing is shown.
  if (!WriteShownReportFile(text)) return;
  Report.ReportLines = text;
  Report.ReportKind = "TEAMCOMPARE";
  StatReportXXX();
}

void TeamCompareExit() {
  TeamCompareState& s = C();
  // Every item is written back, item 0 included, in the form that TeamCompareActivate and the
  // website report test against 0.
  for (int i = 0; i < CompareDivisionItems; ++i)
    LeagueRules.CompareDivisionSelection[i] = s.DivisionSelected[static_cast<std::size_t>(i)] ? 255 : 0;
  (void)SaveLeagueRules();  // the window's division choices: the next rules save writes them too
  SaveProgramSettings();
}

}  // namespace gv

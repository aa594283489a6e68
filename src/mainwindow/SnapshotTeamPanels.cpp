// The team panels (team statistics, offence, defence, kicking units) and the league snapshot
// (nine player lists and three team lists).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/SnapshotDrawing.h"
#include "mainwindow/SnapshotPanels.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "league/TeamPassRate.h"

namespace gv {

namespace {

// Adds a half and takes the floor, so an exact half goes up on both sides of zero: 2.5 gives 3 and
// -2.5 gives -2, where std::round would give -3.
double Nearest(double x) { return std::floor(x + 0.5); }

// A number outside 1 to MaxTeamNumber gets one shared empty record instead of an index past the
// cache; the reference stays valid because that record is static.
const TeamRecord& TeamOf(int team) {
  static const TeamRecord none{};
  return team >= 1 && team <= MaxTeamNumber ? MainScreenTables.TeamRecordCache[team] : none;
}

int GamesOf(int team) {
  const TeamRecord& r = TeamOf(team);
  return r.Wins + r.Losses + r.Ties;
}

// One side's season totals: the team's own, or its opponents' for the defence.
struct SideTotals {
  // Totals fills these by position, so a field added or moved here needs the same change in both
  // of its return lists; as they are all doubles, a swap would still compile.
  double RushYards, RushAttempts, PassYards, SackYardsLost, PassAttempts, PassCompletions, PassTouchdowns,
      Interceptions, TimesSacked, ThirdDownConversions, ThirdDownAttempts, Turnovers, Points;
};

SideTotals Totals(const TeamRecord& r, bool defence) {
  if (!defence)
    return {double(r.RushYards),      double(r.RushAttempts),        double(r.PassYards),
            double(r.SackYardsLost),  double(r.PassAttempts),        double(r.PassCompletions),
            double(r.PassTouchdowns), double(r.InterceptionsThrown), double(r.TimesSacked),
            double(r.ThirdDownConversions), double(r.ThirdDownAttempts), double(r.Fumbles),
            double(r.PointsFor)};
  return {double(r.RushYardsOpp),      double(r.RushAttemptsOpp),        double(r.PassYardsOpp),
          double(r.SackYardsLostOpp),  double(r.PassAttemptsOpp),        double(r.PassCompletionsOpp),
          double(r.PassTouchdownsOpp), double(r.InterceptionsThrownOpp), double(r.TimesSackedOpp),
          double(r.ThirdDownConversionsOpp), double(r.ThirdDownAttemptsOpp), double(r.FumblesOpp),
          double(r.PointsAgainst)};
}

// One list to draw: the caller sets heading, place, sort and limit, and DrawTeamSection calls
// Values for a row it draws, after the sort that gave that row its number.
struct TeamSection {
  std::string Heading;
  double Left = 0, Top = 0, HeadingWidth = 0;
  std::vector<std::pair<std::string, double>> Columns;  // caption, width in twips
  int SortColumn = 0;
  bool Descending = true;
  // Counts teams drawn, not grid rows, and includes the last one; 0 leaves the list without a
  // limit.
  int RowLimit = 0;
  // The row's value captions and widths (twips).
  std::function<std::vector<std::pair<std::string, double>>(int row, int team)> Values;
  // The league snapshot's team lists: the city label is set to this width (twips) instead of
  // being narrowed; the finish takes 3 labels.
  double CityWidth = 0;
};

// Draws one heading, its captions and the ranked teams below. Position, row number and label count
// are handed on through MainScreen and the drawing object, so the steps must keep this order.
void DrawTeamSection(SnapshotDrawing& d, const TeamSection& s) {
  if (d.Full()) return;
  MainScreenState& m = MainScreen;
  GridData& grid = SharedScreen.TeamGrid;
  d.NewSection();
  d.ScratchLeft = s.Left;
  d.ScratchTop = s.Top;
  d.Heading(s.Heading, d.ScratchLeft, d.ScratchTop, s.HeadingWidth, SnapshotCentre);
  for (const auto& [caption, width] : s.Columns) d.HeadingRight(caption, width, SnapshotRight);
  // In a main table the frame encloses only the sort column, from its heading down.
  d.SetLeaderBorderSTART();
  // The sections share one grid and the row order after this sort is the ranking, so it has to
  // come before the first row is read; a row number means nothing once the next section sorts.
  SnapshotSortGrid(grid, s.SortColumn, s.Descending);
  ++m.LeaderImageIndex;
  m.PanelRowNumber = 0;
  for (int row = 1; row < grid.Rows() && !d.Full(); ++row) {
    const int team = static_cast<int>(Val(grid.Text(row, 0)));
    // Teams without games are skipped before the row number goes up, so a limit of 5 gives five
    // teams that have played, if there are that many.
    if (team < 1 || GamesOf(team) == 0) continue;
    ++m.PanelRowNumber;
    if (s.CityWidth > 0) m.EntryLabelCount = 3;
    d.DisplayOpeningSnapshotTeamOnly(team);
    // The team's label is changed while it is still the last one placed; once the value labels are
    // added, Last() would no longer mean the city.
    if (s.CityWidth > 0)
      d.Last().Width = s.CityWidth;
    else
      d.Last().Width -= d.W * 0.01;
    const auto values = s.Values(row, team);
    for (const auto& [caption, width] : values) d.PlaceRight(caption, width, SnapshotRight);
    // Two labels besides the values: the twelve-value main table gives 14 and a one-value list
    // gives 3. It must be set before the logo call, which is handed only the team.
    m.EntryLabelCount = 2 + static_cast<int>(values.size());
    d.DisplayOpeningTeamLogo(team);
    if (s.RowLimit > 0 && m.PanelRowNumber >= s.RowLimit) break;
  }
  d.SetLeaderBorderSTOP();
}

// The single label of a team panel before any game is played.
bool NoGamesPlayed(SnapshotDrawing& d) {
  if (League.CurrentStatSet != 1) return false;
  d.Heading("No Games Played", d.G.FirstLeft, d.G.FirstTop, static_cast<double>(Int(d.W * 0.31)) - 14, SnapshotCentre);
  return true;
}

// Touchdowns of every kind a player scored himself.
long long TouchdownsScored(const PlayerSeasonStats& s) {
  return static_cast<long long>(s.RushTouchdowns) + s.ReceivingTouchdowns + s.InterceptionTouchdowns +
         s.FumbleTouchdowns + s.KickReturnTouchdowns + s.PuntReturnTouchdowns;
}

std::string Figure(double value, const char* pattern) { return " " + Format(value, pattern); }
// Reads the grid as it is sorted at that moment, so the row must come from the current section.
// The scale is applied before formatting: a stored 0.825 with scale 100 prints as 82.5.
std::string Cell(int row, int col, const char* pattern, double scale = 1) {
  return Figure(scale * Val(SharedScreen.TeamGrid.Text(row, col)), pattern);
}

}  // namespace

void DisplayOpeningTeamStatistics(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  if (NoGamesPlayed(d)) return;
  const double W = d.W, column = static_cast<double>(Int(W * 0.06));
  for (const bool defence : {false, true}) {
    TeamSection s;
    s.Heading = defence ? "Defense" : "Offense";
    s.Left = defence ? Nearest(W * 0.51) : g.FirstLeft;
    s.Top = g.FirstTop;
    s.HeadingWidth = static_cast<double>(Int(W * 0.24)) - (defence ? 7 : 14);
    s.Columns = {{"Run ", column}, {"Pass ", column}, {"Tot ", column}, {"Pts ", column}};
    // Columns 11 and 12 are the ones the Points list of the side panels ranks by; the defence
    // sorts upward, so the fewest points come first.
    s.SortColumn = defence ? 12 : 11;
    s.Descending = !defence;
    s.RowLimit = 32;
    s.Values = [W, defence](int, int team) {
      const SideTotals t = Totals(TeamOf(team), defence);
      const double games = std::max(1, GamesOf(team));
      // Passing is net of yards lost to sacks. With 1800 rushing, 3600 passing and 200 sack yards
      // in 16 games the row shows 112.5, 212.5 and 325.0.
      return std::vector<std::pair<std::string, double>>{
          {Figure(t.RushYards / games, "##0.0"), W * 0.06},
          {Figure((t.PassYards - t.SackYardsLost) / games, "##0.0"), W * 0.06},
          {Figure((t.RushYards + t.PassYards - t.SackYardsLost) / games, "##0.0"), W * 0.06},
          {Figure(t.Points / games, "##0.0"), W * 0.06}};
    };
    DrawTeamSection(d, s);
  }
}

namespace {

// Draws a wide main table and nine one-value lists below it. The side picks the totals, grid
// columns and sort direction, so a change of layout shows in both panels.
void TeamSidePanel(const SnapshotGeometry& g, bool defence) {
  SnapshotDrawing d(g);
  if (NoGamesPlayed(d)) return;
  const double W = d.W, H = d.H, column = static_cast<double>(Int(W * 0.06));
  const double L0 = g.FirstLeft;

  TeamSection main;
  main.Heading = defence ? "Defense" : "Offense";
  main.Left = L0;
  main.Top = g.FirstTop;
  main.HeadingWidth = static_cast<double>(Int(W * 0.24)) - 14;
  // These captions and the Yds column after them must match the twelve entries of Values in number
  // and order, since headings and figures are laid out separately. The first Avg is yards per
  // rush, the second yards per completion.
  for (const char* caption : {"Run ", "Avg ", "Pass ", "C% ", "Avg ", "TD% ", "I% ", "Sk% ", "Rate ", "3rd% ", "To "})
    main.Columns.emplace_back(caption, column);
  main.Columns.emplace_back("Yds ", static_cast<double>(Int(W * 0.07)));
  main.SortColumn = defence ? 14 : 13;
  main.Descending = !defence;
  main.RowLimit = 15;
  main.Values = [W, defence](int row, int team) {
    const SideTotals t = Totals(TeamOf(team), defence);
    const double games = std::max(1, GamesOf(team));
    // Gives 0 for a zero divisor, so a side with no pass attempts shows 0.0. Percentages carry the
    // 100 in the numerator: 100 * 300 / 480 gives 62.5.
    const auto ratio = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
    const double rating = TeamPassRate(static_cast<int>(t.PassAttempts), static_cast<int>(t.PassCompletions),
                                       static_cast<int>(t.Interceptions), static_cast<int>(t.PassTouchdowns),
                                       static_cast<int>(t.PassYards));
    const double w = W * 0.06;
    // The sack rate adds the sacks to the attempts in its divisor: 40 sacks with 460 attempts give
    // 100 * 40 / 500, or 8.0.
    return std::vector<std::pair<std::string, double>>{
        {Figure(t.RushYards / games, "###0.0"), w},
        {Figure(ratio(t.RushYards, t.RushAttempts), "###0.0"), w},
        {Figure((t.PassYards - t.SackYardsLost) / games, "##0.0"), w},
        {Figure(ratio(100 * t.PassCompletions, t.PassAttempts), "###0.0"), w},
        {Figure(ratio(t.PassYards, t.PassCompletions), "###0.0"), w},
        {Figure(ratio(100 * t.PassTouchdowns, t.PassAttempts), "###0.0"), w},
        {Figure(ratio(100 * t.Interceptions, t.PassAttempts), "###0.0"), w},
        {Figure(ratio(100 * t.TimesSacked, t.PassAttempts + t.TimesSacked), "###0.0"), w},
        {Figure(rating, "###0.0"), w},
        {Figure(ratio(100 * t.ThirdDownConversions, t.ThirdDownAttempts), "###0.0"), w},
        {Figure(t.Turnovers / games, "###0.0"), w},
        {Cell(row, defence ? 14 : 13, defence ? "##0.0" : "###0.0"), W * 0.07}};
  };
  DrawTeamSection(d, main);

  struct List {
    const char* heading;
    double left, top;
    int offenceColumn, defenceColumn;
    bool offenceDescending;
    int rows;
  };
  const List lists[] = {
      {"Rushing", L0, H * 0.5, 21, 31, true, 3},          {"Passing", L0, H * 0.64, 22, 32, true, 3},
      {"Yards/Play", L0, H * 0.78, 16, 17, true, 5},      {"Rushing Avg", W * 0.345, H * 0.5, 23, 33, true, 3},
      {"Pass Rating", W * 0.345, H * 0.64, 24, 34, true, 3}, {"Touchdowns", W * 0.345, H * 0.78, 25, 35, true, 5},
      {"Turnovers", W * 0.68, H * 0.5, 26, 36, false, 3}, {"Third Down%", W * 0.68, H * 0.64, 27, 37, true, 3},
      {"Points", W * 0.68, H * 0.78, 11, 12, true, 5},
  };
  for (const List& l : lists) {
    TeamSection s;
    s.Heading = l.heading;
    s.Left = Nearest(l.left);
    s.Top = Nearest(l.top);
    s.HeadingWidth = static_cast<double>(Int(W * 0.3));
    s.SortColumn = defence ? l.defenceColumn : l.offenceColumn;
    // What is good for one side is bad for the other: Turnovers runs upward for the offence and
    // downward for the defence, Points the reverse.
    s.Descending = defence ? !l.offenceDescending : l.offenceDescending;
    s.RowLimit = l.rows;
    // Copied into a std::string because the lambda compares text with ==, which on two char
    // pointers would compare addresses.
    const std::string heading = l.heading;
    const int col = s.SortColumn;
    s.Values = [W, heading, col, defence](int row, int) {
      // The third-down column holds a fraction, so 0.412 is scaled to 41.2, while zero or less
      // prints a fixed text; touchdowns are shown without decimals.
      std::string caption;
      if (heading == "Touchdowns")
        caption = Cell(row, col, "###0");
      else if (heading == "Third Down%")
        caption = Val(SharedScreen.TeamGrid.Text(row, col)) > 0 ? Cell(row, col, "###0.0", 100) : "0.0 ";
      else if (heading == "Points")
        caption = Cell(row, col, defence ? "###0.0" : "###00.0");
      else
        caption = Cell(row, col, "###0.0");
      return std::vector<std::pair<std::string, double>>{{caption, W * 0.06}};
    };
    DrawTeamSection(d, s);
  }
}

}  // namespace

void DisplayOpeningTeamOffense(const SnapshotGeometry& g) { TeamSidePanel(g, false); }
void DisplayOpeningTeamDefense(const SnapshotGeometry& g) { TeamSidePanel(g, true); }

void DisplayOpeningTeamSpecial(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  if (NoGamesPlayed(d)) return;
  const double W = d.W, H = d.H;
  struct List {
    const char* heading;
    double left, top;
    int column, rows;
    double scale;
  };
  // The two return lists stand alone in their columns with up to 32 teams, while field goals and
  // punting share the third column and stop at 15. The field goal figure is a fraction, hence its
  // scale of 100.
  const List lists[] = {{"Kick Return", g.FirstLeft, g.FirstTop, 41, 32, 1},
                        {"Punt Returns", W * 0.345, g.FirstTop, 42, 32, 1},
                        {"Field Goal%", W * 0.68, g.FirstTop, 43, 15, 100},
                        {"Punting", W * 0.68, H * 0.495, 44, 15, 1}};
  for (const List& l : lists) {
    TeamSection s;
    s.Heading = l.heading;
    s.Left = Nearest(l.left);
    s.Top = Nearest(l.top);
    s.HeadingWidth = static_cast<double>(Int(W * 0.3));
    s.SortColumn = l.column;
    s.RowLimit = l.rows;
    const int col = l.column;
    const double scale = l.scale;
    s.Values = [W, col, scale](int row, int) {
      return std::vector<std::pair<std::string, double>>{{Cell(row, col, "###0.0", scale), W * 0.06}};
    };
    DrawTeamSection(d, s);
  }
}

// Draws three rows of three player lists and a bottom row of team lists through one drawing
// object; once that is full, the lists still to come are left out.
void DisplayOpeningSnapshot(const SnapshotGeometry& g) {
  SnapshotDrawing d(g);
  MainScreenState& m = MainScreen;
  const double W = d.W, H = d.H;
  // List i stands in column i % 3 and row i / 3, so Interceptions, number 7, gets the middle left
  // edge and the third top; the fourth top is for the team lists.
  const double lefts[] = {g.FirstLeft, static_cast<double>(Int(W * 0.347)), static_cast<double>(Int(W * 0.68))};
  const double tops[] = {g.FirstTop, static_cast<double>(Int(H * 0.36)), static_cast<double>(Int(H * 0.56)),
                         static_cast<double>(Int(H * 0.775))};
  const double limits[] = {0.27, 0.48, 0.68};
  using Stat = long long (*)(const PlayerSeasonStats&);
  struct PlayerList {
    const char* heading;
    int k;
    GridData* grid;
    int column;
    Stat ends;   // the section ends at the first player whose figure is 0
    // Null for Passing, whose branch reads its figure from the grid and must not call this.
    Stat value;
  };
  GridData* off = &MainScreenTables.PlayerOffGrid;
  GridData* def = &MainScreenTables.PlayerDefGrid;
  GridData* spe = &m.PlayerSpeGrid;
  // Passing must stay first, as the loop knows it by index 0, and the length must match the loop's
  // fixed 9. A kicker's value is three per field goal plus one per extra point: 28 and 40 give
  // 124.
  const PlayerList lists[] = {
      {"Passing", 2, off, 5, [](const PlayerSeasonStats& s) -> long long { return s.PassAttempts; }, nullptr},
      {"Rushing", 3, off, 16, [](const PlayerSeasonStats& s) -> long long { return s.RushAttempts; },
       [](const PlayerSeasonStats& s) -> long long { return s.RushYards; }},
      {"Receiving", 3, off, 20, [](const PlayerSeasonStats& s) -> long long { return s.Receptions; },
       [](const PlayerSeasonStats& s) -> long long { return s.Receptions; }},
      {"Scoring Non-Kickers", 2, off, 28,
       [](const PlayerSeasonStats& s) -> long long {
         return TouchdownsScored(s) != 0 || s.Safeties != 0 || s.TwoPointConversions != 0;
       },
       [](const PlayerSeasonStats& s) -> long long { return 6 * TouchdownsScored(s) + 2LL * s.TwoPointConversions; }},
      {"Scoring Kickers", 3, spe, 19,
       [](const PlayerSeasonStats& s) -> long long { return s.FieldGoalsMade != 0 || s.ExtraPointsMade != 0; },
       [](const PlayerSeasonStats& s) -> long long { return 3LL * s.FieldGoalsMade + s.ExtraPointsMade; }},
      {"Receiving Yards", 2, off, 22, [](const PlayerSeasonStats& s) -> long long { return s.ReceivingYards; },
       [](const PlayerSeasonStats& s) -> long long { return s.ReceivingYards; }},
      {"Sacks", 2, def, 7, [](const PlayerSeasonStats& s) -> long long { return s.Sacks; },
       [](const PlayerSeasonStats& s) -> long long { return s.Sacks; }},
      {"Interceptions", 3, def, 8, [](const PlayerSeasonStats& s) -> long long { return s.Interceptions; },
       [](const PlayerSeasonStats& s) -> long long { return s.Interceptions; }},
      {"Tackles", 3, def, 9, [](const PlayerSeasonStats& s) -> long long { return s.Tackles; },
       [](const PlayerSeasonStats& s) -> long long { return s.Tackles; }},
  };
  const auto& stats = MainScreenTables.LeaguePlayerStats;
  // An index outside the table gives an empty record, whose zero figures end the list; 0 is a
  // valid player index here, unlike a team number.
  const auto line = [&](long p) -> const PlayerSeasonStats& {
    static const PlayerSeasonStats none{};
    return p >= 0 && p < static_cast<long>(stats.size()) ? stats[static_cast<std::size_t>(p)] : none;
  };
  for (int i = 0; i < 9 && !d.Full(); ++i) {
    const PlayerList& l = lists[i];
    const bool passing = i == 0;
    d.NewSection();
    d.ScratchLeft = lefts[i % 3];
    d.ScratchTop = tops[i / 3];
    d.Heading(l.heading, d.ScratchLeft, d.ScratchTop, static_cast<double>(Int(W * 0.315)) - l.k * 7, SnapshotCentre);
    d.SetLeaderBorderSTART();
    SnapshotSortGrid(*l.grid, l.column, true);
    ++m.LeaderImageIndex;
    m.PanelRowNumber = 0;
    for (int row = 1; row < l.grid->Rows() && !d.Full(); ++row) {
      const long p = static_cast<long>(Val(l.grid->Text(row, 0)));
      const PlayerSeasonStats& s = line(p);
      // Stops instead of skipping, so it leans on the descending sort: anyone below the first zero
      // is not shown, even with a figure of his own.
      if (l.ends(s) == 0) break;
      ++m.PanelRowNumber;
      d.DisplayOpeningSnapShotPlayerAndTeam(p);
      if (passing) {
        d.PlaceRight(Format(Val(l.grid->Text(row, l.column)), "##0.0"), static_cast<double>(Int(W * 0.05)),
                     SnapshotRight);
        // This blank label makes one more than the other lists have, so the count below is 5 and
        // not 4.
        d.PlaceRight("", static_cast<double>(Int(W * 0.01)), SnapshotRight);
        m.EntryLabelCount = 5;
      } else {
        const double overlap = std::string(l.heading) == "Receiving" ? 14 : 7;
        d.PlaceRight("  " + SnapshotSigned(l.value(s)), W * 0.06, SnapshotRight, overlap);
        m.EntryLabelCount = 4;
      }
      d.DisplaySnapShotImageAndColor(p);
      // Tested after drawing, so the row that crosses the limit is kept. With a height of 10000
      // the first limit is 2700: a row at 2650 goes on, the next at 2890 is drawn and ends the
      // list.
      if (d.Last().Top > limits[i / 3] * g.StandingsHeight) break;
      if (std::string(l.heading) == "Interceptions" && m.PanelRowNumber >= 5) break;
    }
    d.SetLeaderBorderSTOP();
  }

  // The bottom row: the leading teams.
  struct TeamList {
    const char* heading;
    int column;
    bool descending;
  };
  const TeamList teams[] = {{"Offense", 11, true}, {"Defense", 12, false}, {"Power", 15, true}};
  for (int i = 0; i < 3; ++i) {
    TeamSection s;
    s.Heading = teams[i].heading;
    s.Left = lefts[i];
    s.Top = tops[3];
    s.HeadingWidth = static_cast<double>(Int(W * 0.31)) - 7;
    s.SortColumn = teams[i].column;
    s.Descending = teams[i].descending;
    s.RowLimit = 5;
    // A width above 0 is what switches DrawTeamSection to the snapshot form of the city label.
    s.CityWidth = static_cast<double>(Int(g.StandingsWidth * 0.197));
    const int col = teams[i].column;
    s.Values = [W, col](int row, int) {
      return std::vector<std::pair<std::string, double>>{{Cell(row, col, "##0.0"), W * 0.08}};
    };
    DrawTeamSection(d, s);
  }
}

}  // namespace gv

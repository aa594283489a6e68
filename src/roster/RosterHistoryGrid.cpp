/*
 * Builds the team history grid from a file of season records, with one row for each season that
 * matches the current team. DisplayTeamHistoryGrid takes the view chosen in the list, ViewColumns
 * turns it into columns that each pair a header with a function making the cell text, and the file
 * is then read record by record and filtered by SameTeam. The file's path follows from the
 * encyclopedia number in the settings, which RosterEncyclopediaListClick changes before it
 * redraws. HistoryGridClick sorts the rows already drawn and keeps the last column and direction
 * in RosterHistory.
 */
#include "roster/RosterHistoryGrid.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "league/CoachFiles.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "roster/RosterStatPanels.h"
#include "roster/RosterWindow.h"

namespace gv {

RosterHistoryState RosterHistory;

namespace {

FormControl& C(const char* name) { return RosterWindow.Controls.At(name); }

// Caps the seasons taken from one file; the reading loop stops there even if records remain.
constexpr int MaxHistorySeasons = 30000;

// A zero divisor gives 0, so a season without a pass shows 0.0 in its averages and percentages.
double Ratio(double dividend, double divisor) { return divisor == 0 ? 0.0 : dividend / divisor; }
std::string Whole(long long n) { return std::to_string(n); }
std::string Fmt(double x, const char* pattern) { return Format(x, pattern); }

// The games played are passed beside the record because they are not read from a field: the caller
// adds up wins, losses and ties once for each row.
struct Column {
  const char* Header;
  std::function<std::string(const TeamRecord&, int games)> Cell;
};

// The side-1 passing totals the panels' team rating reads, put back after each season so a
// game's own totals are never lost.
double TeamRatingOf(double a, double c, double y, double t, double i) {
  TeamStatsState& ts = TeamStats;
  const auto saved = std::make_tuple(ts.TeamPassAttempts[1], ts.TeamPassCompletions[1], ts.TeamPassingYards[1],
                                     ts.TeamPassingTouchdowns[1], ts.TeamInterceptionsThrown[1]);
  // The figures come from int16_t fields by way of double, so these casts lose nothing.
  ts.TeamPassAttempts[1] = static_cast<int32_t>(a);
  ts.TeamPassCompletions[1] = static_cast<int32_t>(c);
  ts.TeamPassingYards[1] = static_cast<int32_t>(y);
  ts.TeamPassingTouchdowns[1] = static_cast<int32_t>(t);
  ts.TeamInterceptionsThrown[1] = static_cast<int32_t>(i);
  ComputeTeamPasserRating();
  std::tie(ts.TeamPassAttempts[1], ts.TeamPassCompletions[1], ts.TeamPassingYards[1], ts.TeamPassingTouchdowns[1],
           ts.TeamInterceptionsThrown[1]) = saved;
  // The result arrives through the shared PlayerSummary. Unlike the five totals it is not put
  // back, so each Rate cell drawn in these views overwrites it.
  return PlayerSummary.ComputedStatValue;
}

// The Offense view from the team's own figures, the Defense view from its opponents'.
std::vector<Column> SideColumns(bool own) {
  using R = TeamRecord;
  // Takes two member pointers and returns a reader for one of them, so each column formula below
  // is written once and serves both views. The captures are by value because the columns are used
  // after this function has returned.
  auto pick = [own](int16_t R::*mine, int16_t R::*theirs) {
    return [=](const R& r) { return static_cast<double>(own ? r.*mine : r.*theirs); };
  };
  const auto points = pick(&R::PointsFor, &R::PointsAgainst);
  const auto runs = pick(&R::RushAttempts, &R::RushAttemptsOpp);
  const auto runYards = pick(&R::RushYards, &R::RushYardsOpp);
  const auto runTds = pick(&R::RushTouchdowns, &R::RushTouchdownsOpp);
  const auto passes = pick(&R::PassAttempts, &R::PassAttemptsOpp);
  const auto completions = pick(&R::PassCompletions, &R::PassCompletionsOpp);
  const auto gross = pick(&R::PassYards, &R::PassYardsOpp);
  const auto sackYards = pick(&R::SackYardsLost, &R::SackYardsLostOpp);
  const auto passTds = pick(&R::PassTouchdowns, &R::PassTouchdownsOpp);
  const auto interceptions = pick(&R::InterceptionsThrown, &R::InterceptionsThrownOpp);
  const auto sacked = pick(&R::TimesSacked, &R::TimesSackedOpp);
  const auto fumbles = pick(&R::Fumbles, &R::FumblesOpp);
  auto whole = [](auto f) { return [=](const R& r, int) { return Whole(static_cast<long long>(f(r))); }; };
  // Yards and average are net of sacks: 3500 yards, 200 lost and 500 passes give 3300 and 6.6. The
  // sack percentage counts sacks as attempts as well: 40 sacks and 560 passes give 40 / 600, or
  // 6.7.
  return {
      {" G", [](const R&, int g) { return Whole(g); }},
      {" Pts", whole(points)},
      {" Avg", [=](const R& r, int g) { return Fmt(Ratio(points(r), g), "##0.0"); }},
      {"Run", whole(runs)},
      {"  Yds", whole(runYards)},
      {"  Avg", [=](const R& r, int) { return Fmt(Ratio(runYards(r), runs(r)), "#0.0"); }},
      {"TD", whole(runTds)},
      {"Pass", whole(passes)},
      {"Cmp", whole(completions)},
      {"   %", [=](const R& r, int) { return Fmt(Ratio(completions(r), passes(r)) * 100, "#0.0"); }},
      {"  Yds", [=](const R& r, int) { return Whole(static_cast<long long>(gross(r) - sackYards(r))); }},
      {"  Avg", [=](const R& r, int) { return Fmt(Ratio(gross(r) - sackYards(r), passes(r)), "#0.0"); }},
      {"TD", whole(passTds)},
      {"   %", [=](const R& r, int) { return Fmt(Ratio(passTds(r), passes(r)) * 100, "#0.0"); }},
      {" Int", whole(interceptions)},
      {"   %", [=](const R& r, int) { return Fmt(Ratio(interceptions(r), passes(r)) * 100, "#0.0"); }},
      {" Sk", whole(sacked)},
      {"   %", [=](const R& r, int) { return Fmt(Ratio(sacked(r), passes(r) + sacked(r)) * 100, "#0.0"); }},
      {"Rate",
       [=](const R& r, int) {
         // The rating takes gross yards, not the net yards of the column before it. The argument
         // order here is attempts, completions, yards, touchdowns, interceptions, which differs
         // from that of TeamHistoryPassingRating.
         return Fmt(TeamRatingOf(passes(r), completions(r), gross(r), passTds(r), interceptions(r)), "##0.0");
       }},
      {" To", whole(fumbles)},
  };
}

std::vector<Column> ViewColumns(const std::string& view) {
  using R = TeamRecord;
  auto whole = [](int16_t R::*f) { return [=](const R& r, int) { return Whole(r.*f); }; };
  // A scale of 100 makes a percentage, so 45 extra points of 50 show as 90.0; a scale of 1 leaves
  // a plain average.
  auto average = [](int16_t R::*a, int16_t R::*b, double scale, const char* pattern) {
    return [=](const R& r, int) { return Fmt(Ratio(r.*a, r.*b) * scale, pattern); };
  };
  // The view name must arrive in capitals. A tie counts as half a win in Pct: 10 wins, 5 losses
  // and 1 tie give 10.5 / 16, or .656.
  if (view == "GENERAL")
    return {
        {" Coach", [](const R& r, int) { return r.CoachName; }},
        {" W", [](const R& r, int) { return Whole(r.Wins); }},
        {" L", [](const R& r, int) { return Whole(r.Losses); }},
        {" T", [](const R& r, int) { return Whole(r.Ties); }},
        {" Pct", [](const R& r, int g) { return Fmt(Ratio(r.Wins + r.Ties / 2.0, g), "#.000"); }},
        {" Pts", whole(&R::PointsFor)},
        {"  Avg", [](const R& r, int g) { return Fmt(Ratio(r.PointsFor, g), "##0.0"); }},
        {" Opp", whole(&R::PointsAgainst)},
        {"  Avg", [](const R& r, int g) { return Fmt(Ratio(r.PointsAgainst, g), "##0.0"); }},
    };
  if (view == "OFFENSE") return SideColumns(true);
  if (view == "DEFENSE") return SideColumns(false);
  if (view == "SPECIAL")
    return {
        {" G", [](const R&, int g) { return Whole(g); }},
        {" KR", whole(&R::KickReturns)},
        {"  Yds", whole(&R::KickReturnYards)},
        {"  Avg", average(&R::KickReturnYards, &R::KickReturns, 1, "##0.0")},
        {" PR", whole(&R::PuntReturns)},
        {"  Yds", whole(&R::PuntReturnYards)},
        {"  Avg", average(&R::PuntReturnYards, &R::PuntReturns, 1, "##0.0")},
        {"  PT", whole(&R::Punts)},
        {"  Yds", whole(&R::PuntYards)},
        {"  Avg", average(&R::PuntYards, &R::Punts, 1, "##0.0")},
        {"XPM", whole(&R::ExtraPointsMade)},
        {" XPA", whole(&R::ExtraPointsAttempted)},
        {"    %", average(&R::ExtraPointsMade, &R::ExtraPointsAttempted, 100, "##0.0")},
        {"FGM", whole(&R::FieldGoalsMade)},
        {"FGA", whole(&R::FieldGoalsAttempted)},
        {"    %", average(&R::FieldGoalsMade, &R::FieldGoalsAttempted, 100, "##0.0")},
    };
  if (view == "RUSHING")
    return {
        {"    Att", whole(&R::RushAttempts)},
        {"  Yds", whole(&R::RushYards)},
        {"  Avg", average(&R::RushYards, &R::RushAttempts, 1, "##0.0")},
        {"TD", whole(&R::RushTouchdowns)},
    };
  if (view == "PASSING")
    return {
        {"    Cmp", whole(&R::PassCompletions)},
        {"Att", whole(&R::PassAttempts)},
        {" C%", average(&R::PassCompletions, &R::PassAttempts, 100, "##0.0")},
        {"  Yds", [](const R& r, int) { return Whole(r.PassYards - r.SackYardsLost); }},
        // Net yards a pass, like the yards column beside it.
        {"Yd/A", [](const R& r, int) { return Fmt(Ratio(r.PassYards - r.SackYardsLost, r.PassAttempts), "#0.0"); }},
        {"Yd/C", average(&R::PassYards, &R::PassCompletions, 1, "#0.0")},
        {"TD", whole(&R::PassTouchdowns)},
        {"TD%", average(&R::PassTouchdowns, &R::PassAttempts, 100, "##0.0")},
        {"Int", whole(&R::InterceptionsThrown)},
        {" Int%", average(&R::InterceptionsThrown, &R::PassAttempts, 100, "##0.0")},
        {"Sack", whole(&R::TimesSacked)},
        {" Rate",
         [](const R& r, int) {
           // Yards come last in this call, after touchdowns and interceptions. All five parameters
           // are doubles, so the compiler would not notice two of them swapped.
           return Fmt(TeamHistoryPassingRating(r.PassAttempts, r.PassCompletions, r.PassTouchdowns,
                                               r.InterceptionsThrown, r.PassYards),
                      "##0.0");
         }},
    };
  // An unknown view name gives no columns of its own, and the grid then has only its four leading
  // ones.
  return {};
}

// Headers are trimmed and put in capitals first, so the padded ones match. One that is not listed,
// such as Yds, keeps the factor 1.
double WidthFactor(const std::string& header) {
  const std::string h = UCase(Trim(header));
  if (h == "G" || h == "W" || h == "L" || h == "T") return 0.6;
  if (h == "KR" || h == "PR" || h == "PTS") return 0.85;
  if (h == "XPA" || h == "XPM" || h == "FGA" || h == "FGM") return 0.95;
  if (h == "SK" || h == "INT") return 0.7;
  if (h == "TD" || h == "TO") return 0.65;
  if (h == "AVG") return 0.91;
  if (h == "CMP" || h == "RUN") return 0.86;
  if (h == "%" || h == "RATE") return 0.9;
  return 1;
}

// A separator, a colon or two dots in a row could lead the path out of the encyclopedia folder, so
// such a name is refused. This also turns down a harmless name like "A..B".
bool BareName(const std::string& name) {
  return !name.empty() && name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
         name.find(':') == std::string::npos && name.find("..") == std::string::npos;
}

// The season belongs to the team: by location, by abbreviation or by one of its other codes.
bool SameTeam(const TeamRecord& season, const TeamRecord& team, const CoachRecord* coach) {
  // Case and outer blanks do not count, and one match is enough.
  const std::string location = UCase(Trim(season.LocationName));
  if (location == UCase(Trim(team.LocationName))) return true;
  const std::string code = UCase(Trim(season.Abbreviation));
  if (code == UCase(Trim(team.Abbreviation))) return true;
  // The coach record is null when the team number is out of range; the season can then match only
  // by location or abbreviation. The alias codes are indexed from 1 to 6.
  if (coach != nullptr)
    for (int k = 1; k <= 6; ++k)
      if (code == UCase(Trim(coach->AliasCodes[k]))) return true;
  return false;
}

}  // namespace

double TeamHistoryPassingRating(double a, double c, double t, double i, double y) {
  // Leaves before the divisions below when there are no attempts.
  if (a <= 0) return 0;
  // Each of the four parts is held between 0 and 2.375, so the rating runs from 0 to 158.3, which
  // is 100 * 9.5 / 6.
  auto part = [](double x) { return std::clamp(x, 0.0, 2.375); };
  // 500 attempts, 300 completions, 25 touchdowns, 10 interceptions and 3750 yards give 1.5 + 1.0 +
  // 1.875 + 1.125 = 5.5. Then 550 / 6 is 91.67, and adding 0.5 after the step to tenths rounds it
  // to 91.7.
  const double sum = part((100 * c / a - 30) / 20) + part(20 * t / a) + part((9.5 - 100 * i / a) / 4) +
                     part((y / a - 3) / 4);
  return std::max(static_cast<double>(Int(100 * sum / 6 * 10 + 0.5)) / 10, 0.0);
}

// An empty result means there is nothing to read: the encyclopedia number is outside 1 to 50 or
// its name was refused. Callers must test for it before they touch the file.
std::string TeamHistoryFilePath() {
  const int k = ProgramSettings.CurrentEncyclopedia;
  if (k < 1 || k > 50) return std::string();
  const std::string name = Trim(ProgramSettings.EncyclopediaNames[k]);
  // The name comes from the settings file: only a bare file name inside the folder is read.
  if (!BareName(name)) return std::string();
  return SharedScreen.EncyclopediaFolder + "\\" + name + "-Team";
}

void DisplayTeamHistoryGrid() {
  RosterWindowState& w = RosterWindow;
  if (w.HistoryListFilling == 1) return;
  FormControl& list = C("HistoryGridList");
  if (list.Items.empty()) return;
  // A selection outside the list is moved to the first view, and the control keeps that choice.
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) list.ListIndex = 0;
  C("Grid").Visible = false;
  C("PlayerPhotoBox").Visible = false;
  C("ScheduleGrid").Visible = false;
  C("RankGrid").Visible = false;

  const std::string caption = list.Items[static_cast<std::size_t>(list.ListIndex)];
  const std::string view = UCase(caption);
  const std::vector<Column> columns = ViewColumns(view);
  GridData& grid = RosterHistory.HistoryGrid;
  // A new grid replaces the old one with its rows. Column 0 is the row number, 1 the year, 2 the
  // location and 3 the abbreviation; the view's own columns start at 4, which is the offset used
  // below.
  grid = GridData(1, 4 + static_cast<int>(columns.size()));
  grid.FixedRows = 1;
  grid.FixedCols = 0;
  grid.BackColorFixed = C("TeamButton").BackColor;
  grid.ForeColorFixed = C("TeamButton").ForeColor;
  grid.SetText(0, 2, caption);
  for (std::size_t k = 0; k < columns.size(); ++k) grid.SetText(0, 4 + static_cast<int>(k), columns[k].Header);

  grid.SetColWidth(0, 0);
  grid.SetColWidth(1, 852);
  grid.SetColWidth(2, 1860);
  grid.SetColWidth(3, 542);
  for (int c = 4; c < grid.Cols(); ++c)
    grid.SetColWidth(c, UCase(Trim(grid.Text(0, c))) == "RATE" ? 716 : 651);
  if (view == "GENERAL") grid.SetColWidth(4, 2500);
  const double scale = w.WindowWidth / RosterDesignWidth;
  // Runs after the base widths are set, since it multiplies what is there. At scale 1 a W column
  // gets 651 * 0.6 = 390.6, so 391, and a Rate column 716 * 0.9 = 644.4, so 644. Columns 0 to 2
  // are left out and keep their width in a window of any size.
  for (int c = 3; c < grid.Cols(); ++c)
    grid.SetColWidth(c, static_cast<int>(RoundEven(grid.ColWidth(c) * WidthFactor(grid.Text(0, c)) * scale)));

  const int s = League.CurrentTeamSlot;
  // The headers are in place by now, so the early returns from here on leave a grid with headings
  // and no seasons.
  if (s < 1 || s > TeamSlotCount) return;
  const TeamRecord& team = League.SlotTeam[s];
  const int number = League.CurrentTeamNumber;
  const CoachRecord* coach = number >= 1 && number <= MaxTeamNumber ? &League.CoachRecords[number] : nullptr;
  const std::string path = TeamHistoryFilePath();
  if (path.empty()) return;
  // A missing team file is started empty, but only in an encyclopedia folder that exists.
  if (!FileExists(path) && FolderExists(SharedScreen.EncyclopediaFolder)) WriteFileBytes(path, "");
  RecordFile file(path, TeamRecord::RecordLength);
  const int64_t count = file.CountRecords(0.9);
  int taken = 0;
  for (int64_t n = 1; n <= count && taken < MaxHistorySeasons; ++n) {
    TeamRecord season;
    file.ReadRecord(n, season);
    const int games = season.Wins + season.Losses + season.Ties;
    // Drops records with a year outside 1918 to 2100 or without a game. The column functions
    // therefore get at least 1 as their number of games.
    if (season.SeasonYear < 1918 || season.SeasonYear > 2100 || games < 1) continue;
    if (!SameTeam(season, team, coach)) continue;
    // Only seasons that are kept are counted, so the numbers in column 0 run without gaps in file
    // order; they are given before the sort by year.
    ++taken;
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    grid.SetText(row, 0, std::to_string(taken));
    grid.SetText(row, 1, Str(static_cast<long long>(season.SeasonYear)));
    grid.SetText(row, 2, PadField(season.LocationName, 15));
    grid.SetText(row, 3, PadField(season.Abbreviation, 3));
    for (std::size_t k = 0; k < columns.size(); ++k)
      grid.SetText(row, 4 + static_cast<int>(k), columns[k].Cell(season, games));
  }
  // Puts the oldest season first, so the order of the records in the file does not matter. The
  // column and direction remembered for header clicks are not changed by this sort.
  grid.Sort(1, GridSort::NumericAscending);
}

void RosterEncyclopediaListClick(int row) {
  // List rows 0 to 49 become encyclopedias 1 to 50, the range TeamHistoryFilePath accepts.
  if (row < 0 || row >= 50) return;
  ProgramSettings.CurrentEncyclopedia = static_cast<uint8_t>(row + 1);
  SaveProgramSettings();
  DisplayTeamHistoryGrid();
}

void HistoryGridClick() {
  GridData& grid = RosterHistory.HistoryGrid;
  // With the grid's current row at 2 or higher the click sorts nothing.
  if (grid.Row >= 2) return;
  const int c = grid.Col;
  RosterHistoryState& h = RosterHistory;
  int direction = 1;
  // Columns 0 and 1 sort ascending every time. On another column the first click gives 2,
  // descending, so the highest figures come first; the next click on it gives 1 and the one after
  // that 2 again. The remembered column is compared here and so may be updated only afterwards.
  if (c > 1) direction = c != h.HistorySortColumn ? 2 : (h.HistorySortDirection == 2 ? 1 : 2);
  h.HistorySortDirection = direction;
  grid.Sort(c, direction == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
  h.HistorySortColumn = c;
}

}  // namespace gv

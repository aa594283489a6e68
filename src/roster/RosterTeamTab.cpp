// The Team tab of the roster window: the schedule grid read from the league's score records
// and the schedule in memory, and the ranking grid from the league's team statistics grids.
#include "roster/RosterTeamTab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

// Stands in for the height of row 0 in RowHeightOf when that row has no height of its own.
constexpr int DefaultRowHeight = 240;  // twips of a grid row left at the default height
constexpr int TeamNumberColumn = 24;   // of the team statistics grids

// Hands back a reference, so setting Height or Visible through it changes the window's own
// control.
FormControl& C(const char* name) { return RosterWindow.Controls.At(name); }

int RowHeightOf(const GridData& g) { return g.RowHeight(0) > 0 ? g.RowHeight(0) : DefaultRowHeight; }

// Rounds to the nearest whole unit: 18.5 percent of 5000 gives 925.
int Percent(double width, double percent) { return static_cast<int>(std::lround(width * percent / 100.0)); }

// A number outside 1 to MaxTeamNumber gives an empty name instead of indexing past the table, so a
// row with such an opponent still prints.
std::string CityOf(int team) {
  return team >= 1 && team <= MaxTeamNumber ? League.TeamCityNames[team] : std::string();
}

// The grid cleared to `rows` x `cols`, in the colours of the window's team button.
void Restart(GridData& g, int rows, int cols) {
  // The new grid replaces the old one whole, texts and column widths included, so callers must set
  // their widths after this call.
  g = GridData(rows, cols);
  const FormControl& button = C("TeamButton");
  g.BackColorFixed = button.BackColor;
  g.ForeColorFixed = button.ForeColor;
}

// Every row added to the grid also adds one entry to ScheduleRowBoxFiles. The two must stay in
// step, because ScheduleGridClick uses the grid row as the index into that list.
void FillSchedule(int team, const TeamRecord& record) {
  RosterWindowState& w = RosterWindow;
  GridData& g = w.ScheduleGrid;
  Restart(g, 1, 3);
  g.SetText(0, 1, " " + Trim(record.LocationName) + " Schedule");
  const double width = C("ScheduleGrid").Width;
  g.SetColWidth(0, Percent(width, 8));
  g.SetColWidth(1, Percent(width, 71));
  g.SetColWidth(2, Percent(width, 18));
  // The heading row takes entry 0 with an empty name, so grid row r and entry r match from the
  // start.
  w.ScheduleRowBoxFiles.assign(1, "");
  // Played games: the score records in file order. A missing file is read as empty and is
  // not created.
  const std::string scores = Folders.LeagueFolder + "SCORES";
  if (FileExists(scores)) {
    RecordFile file(scores, ScoreRecord::RecordLength);
    // Whole records only: the division drops a partial record at the end of the file. Records are
    // read from number 1.
    const int64_t count = file.LengthBytes() / ScoreRecord::RecordLength;
    int wins = 0, losses = 0, ties = 0;
    for (int64_t n = 1; n <= count; ++n) {
      ScoreRecord s;
      file.ReadRecord(n, s);
      // Points in a record are seen from TeamNumber's side, so only records filed under this team
      // count; one that merely names it as opponent is passed over.
      if (s.TeamNumber != team) continue;
      const int r = g.Rows();
      g.SetRows(r + 1);
      w.ScheduleRowBoxFiles.push_back(ScheduleBoxFileName(s.BoxNumber));
      g.SetText(r, 0, std::to_string(s.Week));
      // Turns the team's own view into visitor first, home second. If team 5 hosts team 9 and wins
      // 21 to 14, the row shows team 9's city with 14, then team 5's city with 21.
      const bool home = s.HomeTeamNumber == team;
      const int visitor = home ? s.OpponentNumber : team;
      const int visitorPoints = home ? s.OpponentPoints : s.Points;
      const int homePoints = home ? s.Points : s.OpponentPoints;
      g.SetText(r, 1, " " + Trim(CityOf(visitor)) + " " + std::to_string(visitorPoints) + "  " +
                          CityOf(s.HomeTeamNumber) + " " + std::to_string(homePoints));
      if (s.Points > s.OpponentPoints) ++wins;
      else if (s.Points < s.OpponentPoints) ++losses;
      else ++ties;
      std::string tally = std::to_string(wins) + "-" + std::to_string(losses);
      // The season record decides, not the ties met so far, so all rows share one format. A win, a
      // loss and a tie then read 1-0-0, 1-1-0 and 1-1-1.
      if (record.Ties != 0) tally += "-" + std::to_string(ties);
      g.SetText(r, 2, tally);
    }
  }
  // Games still to play.
  for (int i = 1; i <= Schedule.ScheduleGameCount && i <= MaxScheduleGames; ++i) {
    const ScheduleGame& game = std::as_const(Schedule.ScheduleGames)[i];
    if (game.Status != "U" && game.Status != "N") continue;
    const bool home = game.HomeTeam == team;
    if (!home && game.VisitorTeam != team) continue;
    const int r = g.Rows();
    g.SetRows(r + 1);
    // No box score exists yet; the empty name makes a click on this row do nothing.
    w.ScheduleRowBoxFiles.push_back("");
    g.SetText(r, 0, std::to_string(game.Week));
    g.SetText(r, 1, home ? " " + Trim(CityOf(game.VisitorTeam)) : " @" + Trim(CityOf(game.HomeTeam)));
  }
  C("ScheduleGrid").Height = RowHeightOf(g) * g.Rows() + 200;
}

struct RankedStatistic {
  const char* label;
  int column;
  bool offenseAscending;  // the defence ranks the other way
};

// The order here is the order of rows 1 to 12 in the ranking grid, and FillRanks loops over
// exactly twelve entries.
const RankedStatistic RankedStatistics[] = {
    {"Points", 23, false},   {"Yards", 17, false}, {"Rushing", 15, false},   {"Passing", 16, false},
    {"Rush Ave", 3, false},  {"Comp%", 7, false},  {"TD%", 13, false},       {"Int%", 11, true},
    {"Pass Rate", 14, false}, {"Turnovers", 22, true}, {"Third Down%", 21, false}, {"Yards/Play", 18, false},
};

// Sorts the statistics grid by the column and writes the team's value and rank (its row).
void Rank(GridData& stats, int column, bool ascending, int team, GridData& ranks, int row, int valueColumn) {
  // A statistics grid without these columns leaves the value and rank cells blank.
  if (stats.Cols() <= TeamNumberColumn || column >= stats.Cols()) return;
  // Sorts the league's shared grid in place; the rank below is simply where the team lands
  // afterwards. Teams with equal values still get different ranks.
  stats.Sort(column, ascending ? GridSort::GenericAscending : GridSort::GenericDescending);
  const std::string number = std::to_string(team);
  for (int r = stats.FixedRows; r < stats.Rows(); ++r) {
    if (Trim(stats.Text(r, TeamNumberColumn)) != number) continue;
    ranks.SetText(row, valueColumn, stats.Text(r, column));
    // Heading rows are not counted: with one fixed row, a team found in row 4 ranks 4 - 1 + 1 = 4.
    ranks.SetText(row, valueColumn + 1, std::to_string(r - stats.FixedRows + 1));
    return;
  }
}

// Headings and labels are written even for a team without a game; only the values and ranks depend
// on games played.
void FillRanks(int team, const TeamRecord& record) {
  GridData& g = RosterWindow.RankGrid;
  Restart(g, 13, 6);
  FormControl& control = C("RankGrid");
  const double width = control.Width;
  const double shares[] = {19, 16, 18.5, 16, 2};
  // Column 0 takes what the five shares leave, rounding included. At width 8000 they use 1520,
  // 1280, 1480, 1280 and 160, which leaves 2280.
  int rest = static_cast<int>(width);
  for (int c = 1; c <= 5; ++c) {
    g.SetColWidth(c, Percent(width, shares[c - 1]));
    rest -= g.ColWidth(c);
  }
  g.SetColWidth(0, std::max(rest, 0));
  control.Visible = true;
  g.SetText(0, 0, record.Nickname);
  std::string p;
  if (width > 6000) p += " ";
  if (width > 7500) p += " ";
  g.SetText(0, 1, p + " Offense");
  g.SetText(0, 2, p + "   Rank");
  g.SetText(0, 3, p + "Defense");
  g.SetText(0, 4, p + "   Rank");
  for (int i = 0; i < 12; ++i) g.SetText(i + 1, 0, RankedStatistics[i].label);
  control.Height = RowHeightOf(g) * 13 + 200;
  const int played = record.Wins + record.Losses + record.Ties;
  if (played <= 0) return;
  LeagueTables.LeagueTeamGames[team] = played;
  for (int i = 0; i < 12; ++i) {
    const RankedStatistic& s = RankedStatistics[i];
    // Offence fills columns 1 and 2, defence 3 and 4, with the sort direction reversed: for Int%
    // the lowest offence ranks first, but the highest defence.
    Rank(LeagueTables.OffGrid, s.column, s.offenseAscending, team, g, i + 1, 1);
    Rank(LeagueTables.DefGrid, s.column, !s.offenseAscending, team, g, i + 1, 3);
  }
}

}  // namespace

std::string ScheduleBoxFileName(int boxNumber) { return "Box" + std::to_string(boxNumber) + ".box"; }

void FillTeamScheduleAndRanks() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  const int team = League.SlotTeamNumber[s];
  // Brings the current team number into line with the slot; an invalid slot has already returned,
  // leaving number and grids as they were.
  League.CurrentTeamNumber = team;
  const TeamRecord& record = League.SlotTeam[s];
  FillSchedule(team, record);
  FillRanks(team, record);
}

void ScheduleGridClick(int row) {
  if (Session.GameSessionActive == "Y") return;
  const auto& files = RosterWindow.ScheduleRowBoxFiles;
  // Rejects the heading, rows past the list and games not yet played, so the current game file
  // changes only for a row with a box score.
  if (row < 1 || row >= static_cast<int>(files.size()) || files[static_cast<std::size_t>(row)].empty()) return;
  Game.GameFileName = files[static_cast<std::size_t>(row)];
}

}  // namespace gv

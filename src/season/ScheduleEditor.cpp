/*
 * Edits the season's games in memory and turns them into grids and report lines for the schedule
 * windows. Commands such as adding a game, removing one or changing the week end in
 * DisplayEditorSked, which rebuilds the grid together with WeekGridGames, the list that leads from
 * a grid row back to a game. Clicks and removals go through that list, so it has to match the grid
 * on show. List choices and the viewed team are kept in Season between calls, and edits reach the
 * saved schedule through WriteEditedSchedule.
 */
#include "season/ScheduleEditor.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "engine/GameState.h"
#include "platform/WindowOpener.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/CsvExport.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "season/SeasonState.h"

namespace gv {

// State shared by the schedule windows and the generator, which takes its week, game and division
// settings from here and keeps its pass count here.
SeasonState Season;

namespace {

// The week grid's and the team view's widths are shares of these design widths (twips).
constexpr int EditorGridWidth = 9000;
constexpr int ViewGridWidth = 4200;
constexpr int ViewLastWeek = 25;
// Weekday codes in the order a week lists them: Thursday to Wednesday.
constexpr int EditorDayOrder[] = {5, 6, 7, 1, 2, 3, 4};

// A removed game keeps its slot with status "E", so code that walks the slots has to filter by
// status. "U" is given to a newly added game, and "P" is the status whose score is shown.
bool Listed(const ScheduleGame& g) { return g.Status == "U" || g.Status == "P" || g.Status == "N"; }

// A letter other than "H" or "C" gives a blank cell, and a click on such a cell leaves the letter
// as it is.
std::string CoachWord(const std::string& letter) {
  if (letter == "H") return "Human";
  if (letter == "C") return "Computer";
  return "";
}

// The five-character score text as stored (blank-padded).
std::string ScoreField(const std::string& score) { return PadField(score, 5); }

// The week's games of team `team`, counting only games whose status passes `counts`.
template <class Counts>
bool PlaysInWeek(int team, int week, Counts counts) {
  // Removed games are still among the slots walked here, so it is up to `counts` to leave them
  // out.
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.Week == week && (g.HomeTeam == team || g.VisitorTeam == team) && counts(g)) return true;
  }
  return false;
}

// The slot is reset because it may still hold an earlier game, and the detail record of the same
// index is reset with it, since the two tables run in parallel. The limit is not checked here: the
// caller must make sure that ScheduleGameCount is below MaxScheduleGames.
long AppendGame() {
  const long index = ++Schedule.ScheduleGameCount;
  ScheduleGame& g = Schedule.ScheduleGames[index];
  g = ScheduleGame{};
  Schedule.ScheduleGameDetails[index] = ScheduleGameDetail{};
  return index;
}

// Two digits of a side's points, left-aligned; two blanks for an unplayed game.
std::string TwoPoints(int points) { return Left(std::to_string(points) + "  ", 2); }

}  // namespace

// The range test comes first, so a team number of 0 or one past the table never indexes the names.
bool ScheduleTeamInUse(int team) {
  return team >= 1 && team <= MaxTeamNumber && !Trim(League.TeamCityNames[team]).empty();
}

std::string ScheduleTeamName(int team) {
  return team >= 1 && team <= MaxTeamNumber ? Trim(League.TeamCityNames[team]) : std::string();
}

// The search for the dash starts at the second character, so a leading minus is not taken for the
// separator: "-3-10" splits into "-3" and "10", and the sign is then dropped, giving 3 and 10. A
// text without a dash counts wholly for the visitor: "7" gives 7 for side 1 and 0 for side 2.
int ScorePoints(const std::string& scoreText, int side) {
  const std::string score = Trim(scoreText);
  const auto dash = score.find('-', score.empty() ? 0 : 1);
  if (dash == std::string::npos) return side == 1 ? static_cast<int>(std::fabs(Val(score))) : 0;
  const std::string part = side == 1 ? score.substr(0, dash) : score.substr(dash + 1);
  return static_cast<int>(std::fabs(Val(Trim(part))));
}

// DisplayEditorSked runs this before it picks the week's games, because it looks for weekdays 1 to
// 7 and a game with another code would drop out of the grid. The changes are made in the schedule
// and the team records themselves, not in a copy for display.
void SettleWeekdaysAndZones() {
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    // A slot without both teams is no game to show, so its weekday is left alone.
    if (g.HomeTeam == 0 || g.VisitorTeam == 0) continue;
    if (g.Weekday == 0 || g.Weekday > 7) g.Weekday = 1;
    if (g.HomeTeam <= MaxTeamNumber && League.TeamMiscRecords[g.HomeTeam].TimeZone > 4)
      League.TeamMiscRecords[g.HomeTeam].TimeZone = 0;
  }
}

// ---- SCHEDULEMENU ----

void ActivateScheduleMenu() {
  auto& s = Season;
  s.ViewGrid = GridData(40, 3);
  s.ViewGrid.FixedRows = 0;
  s.ViewGrid.FixedCols = 0;
  std::vector<std::pair<std::string, int>> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (ScheduleTeamInUse(t)) teams.emplace_back(ScheduleTeamName(t), t);
  // An exchange sort: each position takes the smallest name of those after it.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i + 1; j < teams.size(); ++j)
      if (teams[j].first < teams[i].first) std::swap(teams[i], teams[j]);
  // Entry 0 is a placeholder in both lists, so list entries count from 1 and a choice of 0 means
  // that no team is chosen. The two lists are filled side by side and must stay the same length.
  s.TeamListNumbers.assign(1, 0);
  s.TeamListNames.assign(1, "");
  for (const auto& [name, team] : teams) {
    s.TeamListNumbers.push_back(team);
    s.TeamListNames.push_back(name);
  }
  s.RoadChoice = s.HomeChoice = 0;
  // The lists are filled anew with no team chosen: no team's season is shown.
  s.ViewedTeam = 0;
  // This has to follow the reset of ViewedTeam, since the redraw also refills the team view when a
  // team is set there.
  DisplayEditorSked();
  // The favourite list runs by team number while the view, road and home lists run by name, so an
  // entry of one does not fit the other: each needs its own number list.
  s.FavoriteTeamNumbers.assign(1, 0);
  s.FavoriteTeamNames.assign(1, "");
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (ScheduleTeamInUse(t)) {
      s.FavoriteTeamNumbers.push_back(t);
      s.FavoriteTeamNames.push_back(ScheduleTeamName(t));
    }
}

// Rebuilds everything the window shows of the current week from the schedule, so it can be called
// after any edit. The steps depend on each other: weekdays are settled first, then the games are
// collected into WeekGridGames, and the rows are written from that list.
void DisplayEditorSked() {
  auto& s = Season;
  if (Game.CurrentScheduleWeek < 1) Game.CurrentScheduleWeek = 1;
  const int week = Game.CurrentScheduleWeek;
  s.WeekNumberLabel = std::to_string(week);
  GridData& grid = s.SKEDgrid;
  grid = GridData(1, 6);
  grid.FixedCols = 0;
  const char* heads[] = {"Day", "Visitor", "Coach", "Home", "Coach", "  Score"};
  const double shares[] = {0.09, 0.2, 0.16, 0.2, 0.16, 0.18};
  // Each share is turned into twips of the design width: 0.09 of 9000 gives the day column 810,
  // and 0.2 gives a team column 1800.
  for (int c = 0; c < 6; ++c) {
    grid.SetText(0, c, heads[c]);
    grid.SetColWidth(c, static_cast<int>(std::lround(shares[c] * EditorGridWidth)));
  }
  // This count covers the whole season, not just the week on show.
  long listed = 0;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    if (Listed(Schedule.ScheduleGames[i])) ++listed;
  s.GameCtLabel = " " + std::to_string(listed) + " Games";
  SettleWeekdaysAndZones();

  // Entry 0 stands for the heading row, so grid row r is game WeekGridGames[r]. With three games
  // the list has four entries and the grid four rows, the games in rows 1 to 3.
  Schedule.WeekGridGames.assign(1, 0);
  // The days form the outer loop, so Thursday's games come first and games of the same day keep
  // their slot order.
  for (int day : EditorDayOrder)
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      if (g.Week == week && g.Weekday == day && g.HomeTeam != 0 && g.VisitorTeam != 0 && Listed(g))
        Schedule.WeekGridGames.push_back(i);
    }
  const int rows = static_cast<int>(Schedule.WeekGridGames.size());
  grid.SetRows(rows);
  // With "Y" here a played game shows the word "Played" in place of its score.
  const bool hidden = LeagueRules.TenMinuteTicker == "Y";
  for (int r = 1; r < rows; ++r) {
    const ScheduleGame& g = Schedule.ScheduleGames[Schedule.WeekGridGames[static_cast<std::size_t>(r)]];
    grid.SetText(r, 0, Left(Formations.WeekdayNames[g.Weekday], 3));
    grid.SetText(r, 1, ScheduleTeamName(g.VisitorTeam));
    grid.SetText(r, 2, CoachWord(g.VisitorCoach));
    grid.SetText(r, 3, ScheduleTeamName(g.HomeTeam));
    grid.SetText(r, 4, CoachWord(g.HomeCoach));
    if (g.Status == "P") grid.SetText(r, 5, hidden ? "Played" : Space(7) + ScoreField(g.FinalScore));
  }
  // A week without games has only the heading row, so the current row is at most 0, which the
  // commands take as no game selected.
  grid.Row = std::min(grid.Row, rows - 1);
  // The team chosen under "View Schedule" is shown the schedule as it now is: the generator's
  // games, an added or removed game, a shuffle.
  if (s.ViewedTeam != 0) TeamSchedule();
}

// Week 1 is the lower stop, but the grid is redrawn even when the week does not change.
void PreviousScheduleWeek() {
  if (Game.CurrentScheduleWeek != 1) --Game.CurrentScheduleWeek;
  DisplayEditorSked();
}

void NextScheduleWeek() {
  if (Game.CurrentScheduleWeek != LastScheduleWeek) ++Game.CurrentScheduleWeek;
  DisplayEditorSked();
}

// Each click on a game's row selects it; beyond that the column decides. Column 0 opens the
// weekday window, columns 2 and 4 switch the visitor's or home team's coach, and the others do
// nothing more. The heading row is ignored.
void ClickEditorGrid(int row, int col) {
  if (row <= 0 || row >= static_cast<int>(Schedule.WeekGridGames.size())) return;
  Season.SKEDgrid.Row = row;
  Season.SKEDgrid.Col = col;
  const long game = Schedule.WeekGridGames[static_cast<std::size_t>(row)];
  Game.SelectedScheduleGame = static_cast<int32_t>(game);
  ScheduleGame& g = Schedule.ScheduleGames[game];
  if (col == 0) {
    // ChooseWeekday writes to the game at this index, so it must be set before the window opens.
    Schedule.ScheduleGameIndex = game;
    OpenWindowByName("FBWeekDayChoice");
    // The weekday decides a game's place in the grid, so both the rows and WeekGridGames are
    // rebuilt.
    DisplayEditorSked();
    return;
  }
  if (col != 2 && col != 4) return;
  // This refers to the letter inside the schedule, so switching it edits the game directly. Row
  // order does not depend on the coach, which is why rewriting the one cell is enough.
  std::string& letter = col == 2 ? g.VisitorCoach : g.HomeCoach;
  if (letter == "C") letter = "H";
  else if (letter == "H") letter = "C";
  Season.SKEDgrid.SetText(row, col, CoachWord(letter));
}

void ChooseEditorGridCell(int row, int col) {
  if (row <= 0 || row >= static_cast<int>(Schedule.WeekGridGames.size())) return;
  Season.SKEDgrid.Row = row;
  Season.SKEDgrid.Col = col;
  Game.SelectedScheduleGame = static_cast<int32_t>(Schedule.WeekGridGames[static_cast<std::size_t>(row)]);
}

void RemoveScheduleGame() {
  const int row = Season.SKEDgrid.Row;
  if (row <= 0 || row >= static_cast<int>(Schedule.WeekGridGames.size())) return;
  const long game = Schedule.WeekGridGames[static_cast<std::size_t>(row)];
  Game.SelectedScheduleGame = static_cast<int32_t>(game);
  ScheduleGame& g = Schedule.ScheduleGames[game];
  const std::string text = "Remove " + ScheduleTeamName(g.VisitorTeam) + " @ " + ScheduleTeamName(g.HomeTeam) + "?";
  // Marking the game instead of deleting it leaves the later games at their indexes, so selections
  // and the parallel detail records still fit.
  if (ShowMessage(text, "Remove Game?", MsgButtons::YesNo) == MsgAnswer::Yes) g.Status = "E";
  DisplayEditorSked();
}

void AddScheduleGame() {
  auto& s = Season;
  // The placeholder entry and any entry outside the list come back as team 0, which is refused
  // further down.
  auto chosen = [&](int entry) {
    return entry >= 1 && entry < static_cast<int>(s.TeamListNumbers.size())
               ? s.TeamListNumbers[static_cast<std::size_t>(entry)]
               : 0;
  };
  const int home = chosen(s.HomeChoice);
  const int road = chosen(s.RoadChoice);
  const int week = Game.CurrentScheduleWeek;
  auto ask = [&](int team) {
    const std::string text = ScheduleTeamName(team) + " is already scheduled for week " + std::to_string(week) +
                             ". Add another game that week?";
    return ShowMessage(text, text, MsgButtons::YesNo) == MsgAnswer::Yes;
  };
  // Removed games do not count here, so a road team whose only game that week was removed is added
  // without a question.
  if (road != 0 && PlaysInWeek(road, week, [](const ScheduleGame& g) { return g.Status != "E"; }) && !ask(road))
    return;
  if (home != 0 && PlaysInWeek(home, week, [](const ScheduleGame&) { return true; }) && !ask(home)) return;
  if (home == 0 || road == 0) {
    ShowMessage("You must select both home and road teams!", ScheduleMenuTitle);
    return;
  }
  if (home == road) {
    ShowMessage("Home and Visiting teams must be different!", ScheduleMenuTitle);
    return;
  }
  // AppendGame writes to the next slot without a check of its own, so a full table has to be
  // caught before it is called.
  if (Schedule.ScheduleGameCount >= MaxScheduleGames) return;
  const long index = AppendGame();
  ScheduleGame& g = Schedule.ScheduleGames[index];
  g.Status = "U";
  g.Week = static_cast<uint8_t>(week);
  // Team numbers go up to 192, so they fit the byte the game stores them in.
  g.HomeTeam = static_cast<uint8_t>(home);
  g.VisitorTeam = static_cast<uint8_t>(road);
  g.HomeCoach = g.VisitorCoach = "C";
  Game.SelectedScheduleGame = static_cast<int32_t>(index);
  DisplayEditorSked();
}

// Only sets this team's side of its games to "H" and takes nothing back, so choosing a second team
// leaves the first one human too. In a game between the two, both sides end up human.
void ChooseFavoriteTeam(int entry) {
  if (entry < 1 || entry >= static_cast<int>(Season.FavoriteTeamNumbers.size())) return;
  const int team = Season.FavoriteTeamNumbers[static_cast<std::size_t>(entry)];
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.HomeTeam == team) g.HomeCoach = "H";
    if (g.VisitorTeam == team) g.VisitorCoach = "H";
  }
  DisplayEditorSked();
}

// The team number is kept in Season so that later redraws of the week grid can refresh this view
// after an edit.
void ChooseViewedTeam(int entry) {
  if (entry < 1 || entry >= static_cast<int>(Season.TeamListNumbers.size())) return;
  Season.ViewedTeam = Season.TeamListNumbers[static_cast<std::size_t>(entry)];
  TeamSchedule();
}

void TeamSchedule() {
  GridData& grid = Season.ViewGrid;
  // A new grid drops the rows of the team shown before, which may have had more games.
  grid = GridData(40, 3);
  grid.FixedRows = 0;
  grid.FixedCols = 0;
  grid.SetColWidth(0, static_cast<int>(std::lround(0.11 * ViewGridWidth)));
  grid.SetColWidth(1, static_cast<int>(std::lround(0.89 * ViewGridWidth)));
  // The third column has no width but holds the score text as stored, so the full score stays with
  // its row.
  grid.SetColWidth(2, 0);
  const int team = Season.ViewedTeam;
  int row = 0;
  // The weeks form the outer loop, so rows come out in week order even when a game was added late
  // and sits in the last slot.
  for (int week = 1; week <= ViewLastWeek; ++week)
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      if (g.Week != week || !Listed(g) || (g.HomeTeam != team && g.VisitorTeam != team)) continue;
      // A team of more games than the view's rows keeps its first 40.
      if (row >= grid.Rows()) return;
      // The team's own points come first, whichever side it played. For "24-17" the visitor's row
      // reads 24, "@" and the home team, then 17; the home team's row reads 17, a blank and the
      // visitor, then 24.
      const bool away = g.VisitorTeam == team;
      const bool played = g.Status == "P";
      const int visitorPoints = ScorePoints(g.FinalScore, 1), homePoints = ScorePoints(g.FinalScore, 2);
      const std::string own = played ? TwoPoints(away ? visitorPoints : homePoints) : "  ";
      const std::string theirs = played ? TwoPoints(away ? homePoints : visitorPoints) : "  ";
      const std::string text = " " + own + " " + (away ? "@" : " ") + ScheduleTeamName(away ? g.HomeTeam : g.VisitorTeam) +
                               " " + theirs;
      grid.SetText(row, 0, std::to_string(week));
      // Five characters stand before the opponent's name and three after it, so a name of up to 19
      // characters leaves the opponent's points whole within the 27.
      grid.SetText(row, 1, Left(text, 27));
      grid.SetText(row, 2, g.FinalScore);
      ++row;
    }
}

// Works on the slots of all weeks, played games included, not just the week on show.
void SetAllCoaches(const std::string& letter) {
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.HomeCoach = g.VisitorCoach = letter;
  }
  DisplayEditorSked();
}

void RemoveAllScheduleGames() {
  if (ShowMessage("Remove All Games From The Schedule?", "Remove All Games", MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgAnswer::Yes)
    return;
  // Unlike the removal of a single game, this empties the slots. Games and details share their
  // indexes, so both tables are cleared along with the count.
  Schedule.ScheduleGames.ClearFrom(1);
  Schedule.ScheduleGameDetails.ClearFrom(1);
  Schedule.ScheduleGameCount = 0;
  DisplayEditorSked();
}

void EraseAllGameScores() {
  if (ShowMessage("Erase All Scores?", "Erase Scores", MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.Status = "U";
    g.FinalScore.clear();
  }
  DisplayEditorSked();
}

void ImportSchedule() { OpenWindowByName("FBImportCSVSchedule"); }

void ExportSchedule() {
  GridData& grid = CsvExport.Grid;
  // The grid starts with no rows and grows by one for each listed game, so the export follows slot
  // order, not week order, and has no heading row.
  grid = GridData(0, 3);
  grid.FixedRows = 0;
  grid.FixedCols = 0;
  for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 1000);
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    if (!Listed(g)) continue;
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    grid.SetText(row, 0, std::to_string(g.Week));
    grid.SetText(row, 1, ScheduleTeamName(g.VisitorTeam));
    grid.SetText(row, 2, ScheduleTeamName(g.HomeTeam));
  }
  OpenWindowByName("FbCsv");
}

// Each week ends with a blank line, even one without games. An unplayed game's score field is
// padded with blanks, and a game whose week lies outside 1 to LastScheduleWeek does not appear.
std::vector<std::string> ComposeScheduleReport() {
  std::vector<std::string> lines;
  lines.push_back(Trim(LeagueRules.LeagueName) + " Schedule");
  lines.emplace_back();
  for (int week = 1; week <= LastScheduleWeek; ++week) {
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      if (g.Week != week || g.Status == "E") continue;
      lines.push_back(" " + std::to_string(week) + "  " + ScheduleTeamName(g.VisitorTeam) + " @ " +
                      ScheduleTeamName(g.HomeTeam) + "  " + ScoreField(g.FinalScore));
    }
    lines.emplace_back();
  }
  return lines;
}

void PrintSchedule() {
  Report.ReportKind = ScheduleReportKind;
  Report.ReportFilePath = Folders.LeagueFolder + ReportFileName;
  if (!WriteReportFile(ComposeScheduleReport())) {
    ShowMessage("The schedule could not be written to " + Report.ReportFilePath + ".", ScheduleMenuTitle);
    return;
  }
  StatReportXXX();
}

bool WriteEditedSchedule() {
  // Clears what an earlier failure left behind, so the text fetched below tells of this save.
  ForgetFailedWrite();
  if (SaveSchedule()) return true;
  // What failed and why, and whether the files are back as they were (a rollback the full
  // disk kept from finishing leaves its journal, and the league's next opening finishes it).
  const std::string failed = FailedWriteText(Folders.LeagueFolder);
  const bool journalLeft = FileExists(Folders.LeagueFolder + JournalFileName);
  ShowMessage("The schedule could not be saved to SKED and SKED2 in " + Folders.LeagueFolder +
                  (failed.empty() ? std::string() : ": " + failed) +
                  (journalLeft ? ". The saved schedule is put back as it was when the league is next opened."
                               : ". The saved schedule is left as it was."),
              ScheduleMenuTitle, MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

void RestoreOriginalSchedule() {
  LoadSchedule();
  WriteEditedSchedule();
  DisplayEditorSked();
}

// A failed save returns false, which keeps the window open with the edits still in memory.
bool SaveEditedSchedule() { return WriteEditedSchedule(); }

// Reloading replaces the edits in memory. The result is true whatever the write gives, so the
// window may close; a failed write has been told to the user by then.
bool CancelScheduleEdits() {
  LoadSchedule();
  WriteEditedSchedule();
  return true;
}

// ---- FBWeekDayChoice ----

namespace {

struct WeekdayTool {
  const char* caption;
  bool wholeSeason;
  uint8_t day;
};
// Menu item k, counted from 1, is entry k - 1 here, and the caption with a "?" added is also the
// question asked. A new entry needs the fixed limit of 6 raised in WeekdayToolCaption and
// SetAllGamesWeekday.
constexpr WeekdayTool WeekdayTools[] = {
    {"Set All Games This Week To N/A", false, 0},      {"Set All Games This Week To Saturday", false, 7},
    {"Set All Games This Week To Sunday", false, 1},   {"Set All Games This Season To N/A", true, 0},
    {"Set All Games This Season To Saturday", true, 7}, {"Set All Games This Season To Sunday", true, 1},
};

// The stored index may outlive its game: after all games are removed the count is 0, and no index
// passes.
bool ValidGame(long index) { return index >= 1 && index <= Schedule.ScheduleGameCount && index <= MaxScheduleGames; }

}  // namespace

const char* WeekdayToolCaption(int item) { return item >= 1 && item <= 6 ? WeekdayTools[item - 1].caption : ""; }

// Sets the result back to open, so an answer from the last time is not taken for a new one.
void ActivateWeekdayChoice() { Season.WeekdayChoiceResult = WeekdayChoiceOpen; }

// The choice is recorded even when the stored index fits no game; then no weekday is changed.
void ChooseWeekday(int code) {
  if (code < 0 || code > 7) return;
  Season.WeekdayChoiceResult = code;
  if (ValidGame(Schedule.ScheduleGameIndex))
    Schedule.ScheduleGames[Schedule.ScheduleGameIndex].Weekday = static_cast<uint8_t>(code);
}

void CancelWeekdayChoice() { Season.WeekdayChoiceResult = WeekdayChoiceCancelled; }

// Changes only the stored weekdays; the week grid shows them once DisplayEditorSked runs, which
// ClickEditorGrid calls after opening the window.
bool SetAllGamesWeekday(int item) {
  if (item < 1 || item > 6) return false;
  const WeekdayTool& tool = WeekdayTools[item - 1];
  const std::string question = std::string(tool.caption) + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    if (tool.wholeSeason || g.Week == Game.CurrentScheduleWeek) g.Weekday = tool.day;
  }
  return true;
}

}  // namespace gv

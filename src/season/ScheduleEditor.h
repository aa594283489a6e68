#pragma once
// The schedule editor (window SCHEDULEMENU) and the weekday window (FBWeekDayChoice) as plain
// data: every command edits the schedule in memory (league/Schedule.h); only "Save Schedule",
// "Cancel" and "Restore Original Schedule" write the league's files. Questions and messages
// go through ShowMessage; other windows open through the window opener.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* ScheduleMenuTitle = "Schedule Menu";
inline constexpr const char* ScheduleReportKind = "SCHEDULE";

// A team number with a location name (1 to 192).
bool ScheduleTeamInUse(int team);
// A team's location name, trimmed ("" when not in use).
std::string ScheduleTeamName(int team);
// The points of one side (1 the visitor, 2 the home team) of a score text such as "24-17" or
// "100-7": the number before, respectively after, the "-"; 0 when there is none.
int ScorePoints(const std::string& scoreText, int side);
// The stored weekday of every game with two teams becomes Sunday when it is 0 or above 7,
// and a home team's time zone above 4 becomes 0.
void SettleWeekdaysAndZones();

// ---- SCHEDULEMENU ----
// Each activation: the team lists (by name), the week grid, the favourite-team list.
void ActivateScheduleMenu();
// Redraws the week grid of Game.CurrentScheduleWeek and the games count.
void DisplayEditorSked();
void PreviousScheduleWeek();
void NextScheduleWeek();
// A mouse click on the week grid's cell (row, col).
void ClickEditorGrid(int row, int col);
// The keys moved the grid's current cell to a game's row: that game is the highlighted one that
// "Remove" takes; nothing is toggled or opened.
void ChooseEditorGridCell(int row, int col);
// "Remove Game": the grid's current row.
void RemoveScheduleGame();
// "Add Above Game": the teams chosen in the road and home lists.
void AddScheduleGame();
// The favourite-team list's entry k (from 1) was chosen.
void ChooseFavoriteTeam(int entry);
// The view list's entry k was chosen: fills the team view.
void ChooseViewedTeam(int entry);
void TeamSchedule();
void SetAllCoaches(const std::string& letter);
void RemoveAllScheduleGames();
void EraseAllGameScores();
void ImportSchedule();
void ExportSchedule();
// The printed schedule's lines (also written to the report file by PrintSchedule).
std::vector<std::string> ComposeScheduleReport();
void PrintSchedule();
// Writes the schedule in memory to "SKED" and "SKED2" as one save; a failed write is told to
// the user and leaves the files as they were. True when written.
bool WriteEditedSchedule();
void RestoreOriginalSchedule();
// "Save Schedule" and "Cancel": true when the window may close.
bool SaveEditedSchedule();
bool CancelScheduleEdits();

// ---- FBWeekDayChoice ----
void ActivateWeekdayChoice();
// The weekday list's entry (0 "N/A" to 7 "Saturday") double-clicked.
void ChooseWeekday(int code);
void CancelWeekdayChoice();
// Tools item 1 to 6; true when the window closes (answered Yes).
bool SetAllGamesWeekday(int item);
const char* WeekdayToolCaption(int item);

}  // namespace gv

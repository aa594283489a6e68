#pragma once
// The scheduled-games window (AUTOPLAYSKED) as plain data: its activation, the shown week with
// its game boxes (season/AutoplayLayout.h), schedule grid and leader grids, the standings,
// week navigation and scrolling, the grid's clicks, the boxes' coach and weekday controls, the
// box-score view of a played game and the menus. The unattended run of the marked games is
// season/AutoplayRun.h.
#include <functional>
#include <string>

namespace gv {

inline constexpr const char* AutoplaySkedTitle = "Gridvane! ZO Daredizo Scheduled Games";


// The window's load: the hover-box mode's one-time default, the layout.
void LoadAutoplaySked();
// Each activation (skipped once after a window the window opened).
void ActivateAutoplaySked();
// The week a fresh activation shows: the last week of any game, or the first with an
// unplayed or marked game when that is earlier.
int OpeningScheduleWeek();
void SetupAutoPlaySked();
void DisplaySked();
void DisplayAutoplayStandings();
// The drawn state of the game boxes is forgotten, so every box is drawn again.
void ResetDrawnState();

void AutoplayLeaderTabClick(int tab);
void AutoplayStandTabClick(int tab);
void NextAutoplayWeek();      // ">"
void PreviousAutoplayWeek();  // "<"
void AutoPlayScrollChange(int value);

// Box r's controls (r from 0); side 1 the visiting coach, 2 the home coach.
void GameCoachClick(int box, int side);
void DayLabelClick(int box);
void GameBoxClick(int box);
// A click on the schedule grid's cell.
void AutoplayGridClick(int row, int col);
// The box-score view of schedule game `game`.
void ShowGameBoxScore(long game);

// ---- Menus and the opening check ----
// False (a beep) while a highlight pause or a game session is on.
bool AutoplayMenusOpen();
void ChooseComputerSpeed(const std::string& speed);  // "INSTANT" or "REGULAR"
void ToggleTenMinuteTicker();
void SetAllAutoplayCoaches(const std::string& letter);
void OpenGamePreferences();
void OpenRulesWindow();
void OpeningCheckClick(bool ticked);

// Closing the window.
void QueryUnloadAutoplaySked();

// The text of a leader-board value in category `category`.
std::string LeaderValueText(int category, int value);

}  // namespace gv

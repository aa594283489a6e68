#pragma once
// The unattended run of the scheduled-games window: the marked games ("N") are played one a
// step, in the order of their key (week, then the day of a football week that starts on
// Thursday, then the home team's time-zone group, then the schedule index). Two computer
// coaches at a speed other than "REGULAR" play an instant game with no display; any other
// game opens the set-up window and the game screen and ends the run. After an instant game
// the window's 1 ms step timer starts the next step.
//
// A highlight pause of the now-playing frame holds an instant game inside its step; the
// Live tab's commands end it. No step ever starts inside another.
#include <string>

namespace gv {

// The order key of schedule game `game`: week x 100000 + weekday rank (Thursday 100 ...
// Wednesday 700, Sunday and 0 400, above 7 none) + the home team's time-zone group.
long AutoplayGameKey(long game);
// The marked game with the smallest key (the lowest index among equal keys); 0 none.
long NextAutoplayGame();

// One step: the next marked game is prepared and played (or the run ends).
// Both teams of the game in slots 1 and 2 loaded with their lineups, and the home team's
// stadium read; the session becomes a league game.
void LoadScheduledGameTeamsAndPark();
void PlayGamesSelected();
// Plays game SelectedScheduleGame instantly, after the step has prepared it.
void QuickAutoLoadAndPlay();
// Saves the schedule and the leader boards (Cancel, closing the window).
void UnloadAutoPlayStuff();
// Whether a step is in progress now (the guard against a step inside another).
bool AutoplayStepRunning();

// The window's timers. The step timer (every 1 ms) starts the next step when the run waits
// for one. The countdown (every second while a highlight pause counts down) returns whether
// it stays switched on.
void AutoplayStepTimerTick();
bool AutoplayCountdownTick();

// ---- The commands ----
void PlayAllAutoplayGames();   // "Play All Games"
void PlayAutoplayWeek();       // "Play Week"
void PlayThroughAutoplayWeek();  // "Play Through"
void PlayAutoplayTeamGames(int entry);  // the team list's entry (from 1)
void PlayAutoplayGameBox(int box);  // a box's "Play"
void AutoAutoplayGameBox(int box);  // a box's "Auto"
void PauseAutoplay();
void CancelAutoplay();
// The stop reset shared by Pause, the box commands and a click on the schedule grid.
void AutoplayStopReset();
// The Live tab's commands during a highlight pause.
void ContinueAutoplayGame();
void NextAutoplayPlay();
void FinishAutoplayGame();
void ExitAutoplayGame();
void JoinAutoplayGame();
void AutoplayLiveBox();
// A command by its control's name (box commands take their box, the team list its entry).
void RunAutoplayCommand(const std::string& name, int index);

}  // namespace gv

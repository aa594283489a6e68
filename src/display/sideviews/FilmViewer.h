#pragma once
// The game film viewer: the film list of the league folder, one play of a loaded film at a
// time (teams and score, quarter, clock, ball spot, down and distance, the two calls and the
// play's narration lines), and the whole film written out as a report. Loading uses the
// report window's film reader (FilmRecords, Game.FilmRecordCount); the viewer keeps its own
// clock and spot values and sets no game value.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* FilmListWindowName = "FbGameFilmList";
inline constexpr const char* FilmReportKind = "GAMEFILM";

struct FilmViewerState {
  int32_t FilmCurrentPlay = 0;
  // The scroll bar: its maximum is the play count; its value the play chosen (0 none yet).
  int32_t ScrollMax = 0;
  int32_t ScrollValue = 0;
  // The labels of the viewer and its caption.
  std::string QuarterLabel, ClockLabel = "0:00", BallOnLabel, DownLabel;
  std::string TeamLabel[2], TeamScore[2];
  std::string OffenseLabel, DefenseLabel, PlayLabel;
  std::string Caption = "GAME FILM";
  // The lines printed on the window's surface, top to bottom.
  std::vector<std::string> PrintedLines;
  // "PBP Pause": sleep after each narration line.
  bool PauseChecked = false;
  // The viewer's own copies of the play's clock and spot.
  int32_t QuarterSecondsLeft = 0, YardsToGoal = 0, YardLineNumber = 0;
  // The film list's caption of its second label.
  std::string ListFolderLabel;
  // Sleeps `ms` milliseconds without letting events run (the "PBP Pause").
  std::function<void(int ms)> Sleep;
  FilmViewerState();
};
extern FilmViewerState FilmViewer;

// ---- The texts ----
// " 10:05": the minutes with the blank of a non-negative number.
std::string FilmClockText(int seconds);
// "" for 0, "50", "Own 30" above 50, "Opp 30" from 1 to 49.
std::string FilmBallOnText(int ballOn);
// "3rd and 7"; "" for a down other than 1 to 4.
std::string FilmDownText(int down, int yardsToGo);

// ---- The film list ----
// The film files of the league folder ("*.flm"), sorted by name.
std::vector<std::string> ListGameFilms();
// The list's activation: the start play is cleared and the folder label set.
void ActivateFilmList();
// A click on film `name`: loads it into FilmRecords and readies the viewer (no play shown
// until the scroll bar moves). False when the name is not a bare film name or the file holds
// no play; the film's name and the viewer are then left as they were.
bool ChooseGameFilm(const std::string& name);

// ---- The viewer ----
// The viewer's activation: clears the printed lines, sets the scroll bar's maximum, and
// shows the start play when one was asked for (the report window's link).
void ActivateFilmViewer();
// The scroll bar moved to `value`: that play is shown.
void FilmScrollChanged(int value);
// Shows play FilmCurrentPlay.
void ShowFilmPlay();
// "View\Print": writes the whole film to the league folder's report file under the kind
// "GAMEFILM" and shows it as reports are shown (the report window in the traditional style).
// False (and a message naming the file) when the file cannot be written.
bool PrintGameFilm();
// The report's lines, as PrintGameFilm writes them.
std::vector<std::string> GameFilmReportLines();

}  // namespace gv

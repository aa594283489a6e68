/*
 * Keeps the shared FilmViewer state in step with the film held in FilmRecords and turns its plays
 * into labels, printed lines and a report. ChooseGameFilm loads a film, ActivateFilmViewer then
 * sizes the scroll bar, and FilmScrollChanged passes each chosen play to ShowFilmPlay. The start
 * play travels through ReportWindow.FilmStartPlay, where 0 means none. The report lines come
 * straight from the records, so printing does not depend on the play on screen.
 */
#include "display/sideviews/FilmViewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "stats/GameFilm.h"
#include "platform/Journal.h"

namespace gv {

// The default Sleep blocks the calling thread. It is a replaceable member, and ShowFilmPlay skips
// the pause when it is empty.
FilmViewerState::FilmViewerState()
    : Sleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {}
FilmViewerState FilmViewer;

namespace {

// The clamp keeps every index from 1 to this count within the film's record limit, whatever count
// was loaded.
int PlayCount() { return std::clamp(Game.FilmRecordCount, 0, MaxFilmRecords); }

}  // namespace

// Negative seconds count as 0. 605 seconds split into 10 minutes and 5 seconds, and the seconds
// get a leading zero.
std::string FilmClockText(int seconds) {
  seconds = std::max(0, seconds);
  const int s = seconds % 60;
  return Str(static_cast<long long>(seconds / 60)) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// The number counts yards to the goal, so 70 lies on the offense's own side and becomes "Own 30".
std::string FilmBallOnText(int ballOn) {
  if (ballOn == 0) return "";
  if (ballOn == 50) return "50";
  if (ballOn > 50) return "Own " + std::to_string(100 - ballOn);
  return "Opp " + std::to_string(ballOn);
}

std::string FilmDownText(int down, int yardsToGo) {
  // Entry 0 is a filler that lets the down index the table directly.
  static const char* const words[5] = {"", "1st and ", "2nd and ", "3rd and ", "4th and "};
  if (down < 1 || down > 4) return "";
  return words[down] + std::to_string(yardsToGo);
}

std::vector<std::string> ListGameFilms() {
  std::vector<std::string> films;
  for (const std::string& name : ListFiles(Folders.LeagueFolder, "*.flm")) {
    // Applies the same bare-name test as ChooseGameFilm, so a listed name is not turned down there
    // for its form.
    if (EndsWithNoCase(name, ".flm") && BareFilmFileName(name)) films.push_back(name);
  }
  std::sort(films.begin(), films.end());
  return films;
}

void ActivateFilmList() {
  ReportWindow.FilmStartPlay = 0;
  FilmViewer.ListFolderLabel = "Games in " + Folders.LeagueFolder;
}

bool ChooseGameFilm(const std::string& name) {
  // The name is tested before the file is read, and nothing below changes until both have
  // succeeded.
  if (!BareFilmFileName(name) || !ReadFilmFile(name)) return false;
  ReportWindow.FilmStartPlay = 0;
  FilmViewer.ScrollValue = 0;
  GameRecords.FilmFileName = name;
  return true;
}

void ActivateFilmViewer() {
  FilmViewerState& v = FilmViewer;
  v.PrintedLines.clear();
  v.FilmCurrentPlay = 1;
  // The maximum must be set before the start play is shown, because ShowFilmPlay compares the
  // scroll value with it.
  v.ScrollMax = PlayCount();
  const int start = ReportWindow.FilmStartPlay;
  if (start > 0 && start <= v.ScrollMax) FilmScrollChanged(start);
}

void FilmScrollChanged(int value) {
  FilmViewer.ScrollValue = value;
  FilmViewer.FilmCurrentPlay = value;
  ShowFilmPlay();
}

void ShowFilmPlay() {
  FilmViewerState& v = FilmViewer;
  v.PrintedLines.clear();
  // A scroll value of 0 shows play 1, while ScrollValue itself stays 0.
  if (v.FilmCurrentPlay < 1) v.FilmCurrentPlay = 1;
  const int count = PlayCount();
  if (v.FilmCurrentPlay > count) return;
  const FilmPlayRecord& r = FilmRecords[v.FilmCurrentPlay];
  // A line count out of range drops only the narration; the labels are still filled.
  if (r.LineCount >= 1 && r.LineCount <= FilmLineCount) {
    // The setting is scaled by 1000/14 to whole milliseconds: 7 gives 500, 14 gives 1000.
    const int ms = static_cast<int>(RoundEven(ProgramSettings.PbpLineDelay * 1000.0 / 14));
    for (int i = 1; i <= r.LineCount; ++i) {
      v.PrintedLines.push_back("   " + PadField(r.Lines[i], FilmLineWidth));
      if (v.PauseChecked && ms > 0 && v.Sleep) v.Sleep(ms);
    }
  }
  v.TeamLabel[0] = r.TeamLocationNames[1];
  v.TeamLabel[1] = r.TeamLocationNames[2];
  v.DownLabel = FilmDownText(r.Down, r.YardsToGo);
  v.QuarterLabel = std::to_string(r.Quarter);
  v.ClockLabel = FilmClockText(r.QuarterSecondsLeft);
  v.BallOnLabel = FilmBallOnText(r.YardsToGoal);
  v.OffenseLabel = " Offense: " + Trim(r.OffensePersonnel) + " " + Trim(r.OffenseCallText);
  v.DefenseLabel = " Defense: " + Trim(r.DefenseFormationCode) + " " + Trim(r.DefenseCallText);
  v.PrintedLines.emplace_back();
  if (v.ScrollValue == v.ScrollMax) v.PrintedLines.emplace_back("   Game Over");
  v.PlayLabel = Str(static_cast<long long>(v.FilmCurrentPlay)) + " of " + Str(static_cast<long long>(count));
  v.Caption = "Game Film: " + GameRecords.FilmFileName;
  v.TeamScore[0] = std::to_string(r.Scores[1]);
  v.TeamScore[1] = std::to_string(r.Scores[2]);
  v.QuarterSecondsLeft = r.QuarterSecondsLeft;
  v.YardsToGoal = r.YardsToGoal;
  v.YardLineNumber = r.YardsToGoal <= 50 ? r.YardsToGoal : 100 - r.YardsToGoal;
}

// Each play becomes a block: score and situation, the two calls, an empty line, the narration and
// a rule of 80 underscores.
std::vector<std::string> GameFilmReportLines() {
  ReportText lines;
  const int count = PlayCount();
  for (int n = 1; n <= count; ++n) {
    const FilmPlayRecord& r = FilmRecords[n];
    LineComposer out(lines);
    out.Put(Trim(r.TeamLocationNames[1]) + " " + std::to_string(r.Scores[1]) + " " + Trim(r.TeamLocationNames[2]) +
            " " + std::to_string(r.Scores[2]));
    out.Tab(35).Put(std::to_string(r.Quarter) + " " + FilmClockText(r.QuarterSecondsLeft) + "  " +
                    FilmBallOnText(r.YardsToGoal) + "  " + FilmDownText(r.Down, r.YardsToGo));
    out.Tab(76).Put("*").EndLine();
    out.Put("Offense: " + Trim(r.OffensePersonnel) + " " + Trim(r.OffenseCallText));
    out.Tab(35).Put("Defense: " + Trim(r.DefenseFormationCode) + " " + Trim(r.DefenseCallText)).EndLine();
    out.EndLine();
    if (r.LineCount >= 1 && r.LineCount <= FilmLineCount) {
      for (int i = 1; i <= r.LineCount; ++i) out.Put(PadField(r.Lines[i], FilmLineWidth)).EndLine();
    }
    out.Put(std::string(80, '_')).EndLine();
  }
  return lines;
}

bool PrintGameFilm() {
  const std::string path = Folders.LeagueFolder + ReportFileName;
  // Cleared before writing, so that the reason added to the message belongs to this attempt.
  ForgetFailedWrite();
  if (!WriteReportFile(GameFilmReportLines())) {
    ShowMessage("The report file " + path + " could not be written" + WhyNotWritten() + ".", "Game Film", MsgButtons::Ok);
    return false;
  }
  // StatReportXXX takes no arguments, so the kind has to be set before the call.
  Report.ReportKind = FilmReportKind;
  StatReportXXX();
  return true;
}

}  // namespace gv

#pragma once
// What the features ask of the main window's logic: the game launches and the questions in
// front of them that the team board, the playoff folder and the autoplay run share with the
// main window's buttons and menus, and the save-file choice in front of a report's save. These
// routines live above the features (mainwindow/); the features reach them only through this
// interface, which the main window's logic implements (mainwindow/MainWindowCommandRoutines.h),
// installed as the program loads and again by the composition root at every reset
// (InstallCoreServices).
//
// Unlike MainWindowHooks (what the shown main window does, nothing without one), these are the
// commands themselves: a command run without them installed stops the program with a message
// instead of doing nothing.
#include <memory>
#include <string>

namespace gv {

// The folder and file name the user chose in the save-file window; either one empty means
// the user cancelled.
struct SaveFileChosen {
  std::string Folder;    // without a final backslash (a drive's root keeps its own)
  std::string FileName;  // the extension appended
};

class MainWindowCommands {
 public:
  virtual ~MainWindowCommands() = default;

  // ---- Game launches (mainwindow/MainCommands.h, GameLaunch.h) ----
  // The main menu's exhibition game: the team-choice window, the menus enabled again after.
  virtual void LaunchExhibitionGame() = 0;
  // The scheduled games window, with the game slots emptied and the schedule and the leader
  // boards loaded.
  virtual void LaunchAutoplay() = 0;
  // "Scheduled League Game(s)": the legacy league's question, then LaunchAutoplay.
  virtual void ScheduledLeagueGamesCommand() = 0;
  // A playoff folder's "Play" after its questions: the playoff window, prepared.
  virtual void PlayoffPlayCommand() = 0;
  // "Warning: Games have already been played! Continue?" when the loaded schedule holds a
  // played game; false when the user answers No.
  virtual bool ScheduleEditingConfirmed() = 0;
  // The game window's team panels for a new or resumed game (captions, colours, the analysis
  // panel's labels).
  virtual void PrepareGameWindowTeamPanels(const std::string& visitorCaption, const std::string& homeCaption) = 0;

  // ---- Choices (mainwindow/SaveFileChoice.h) ----
  // The save-file window "FbTamselSaveFile", offering files of `extension` (".txt", ".htm").
  virtual SaveFileChosen ChooseSaveFile(const std::string& extension) = 0;
};

// The commands installed (stops the program with a message while none are).
MainWindowCommands& CurrentMainWindowCommands();
void SetMainWindowCommands(std::shared_ptr<MainWindowCommands> commands);

}  // namespace gv

#pragma once
// What the game asks of the reports when a game is saved and when it ends: the box-score file
// written and read back (reports/BoxScoreFile.h) and the report file shown in the user's style
// (reports/ReportDispatch.h). These are the reports' work, a layer above the game; the game
// reaches them only through this interface, which the reports implement
// (reports/GameEndRoutines.h), installed as the program loads and again by the composition
// root at every reset (InstallCoreServices).
//
// A game cannot be saved, posted or shown at its end without them, so a program that has none
// installed stops at the first call with a message instead of losing the game's file.
#include <memory>

namespace gv {

class GameEndServices {
 public:
  virtual ~GameEndServices() = default;

  // Writes the game of team slots 1 and 2 to Game.GameFileName, and the box text to the
  // league folder's report file; true when the file is in place (WriteBoxScoreFile).
  virtual bool WriteBoxScoreFile() = 0;
  // Reads Game.GameFileName back into the game state of team slots 1 and 2; false, with the
  // game state unchanged, when it cannot be read (LoadBoxScoreFile).
  virtual bool LoadBoxScoreFile() = 0;
  // Shows the report file under Report.ReportKind in the style the user chose (StatReportXXX).
  virtual void StatReportXXX() = 0;
};

// The routines installed (stops the program with a message while none are).
GameEndServices& CurrentGameEndServices();
void SetGameEndServices(std::shared_ptr<GameEndServices> services);

}  // namespace gv

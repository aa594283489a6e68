#include "mainwindow/MainWindowCommandRoutines.h"

#include <memory>
#include <string>

#include "league/MainWindowCommands.h"
#include "mainwindow/GameLaunch.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/SaveFileChoice.h"
#include "platform/WindowOpener.h"

namespace gv {

namespace {

class MainWindowCommandRoutines : public MainWindowCommands {
 public:
  void LaunchExhibitionGame() override { gv::LaunchExhibitionGame(); }
  void LaunchAutoplay() override { gv::LaunchAutoplay(); }
  void ScheduledLeagueGamesCommand() override { gv::ScheduledLeagueGamesCommand(); }
  void PlayoffPlayCommand() override { gv::PlayoffPlayCommand(); }
  bool ScheduleEditingConfirmed() override { return gv::ScheduleEditingConfirmed(); }
  void PrepareGameWindowTeamPanels(const std::string& visitorCaption, const std::string& homeCaption) override {
    gv::PrepareGameWindowTeamPanels(visitorCaption, homeCaption);
  }

  SaveFileChosen ChooseSaveFile(const std::string& extension) override {
    SaveFileChoice.SaveDialogExtension = extension;
    OpenWindowByName("FbTamselSaveFile");
    return {SaveFileChoice.SaveDialogFolder, SaveFileChoice.SaveDialogFileName};
  }
};

}  // namespace

void InstallMainWindowCommandRoutines() { SetMainWindowCommands(std::make_shared<MainWindowCommandRoutines>()); }

namespace {
// Installed as the program loads too, so a process that runs a feature without
// ResetProgramState (a tool, a test's fresh child process) runs it as the whole program does.
const bool InstalledAtLoad = (InstallMainWindowCommandRoutines(), true);
}  // namespace

}  // namespace gv

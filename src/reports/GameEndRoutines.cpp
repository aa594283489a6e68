#include "reports/GameEndRoutines.h"

#include <memory>

#include "reports/BoxScoreFile.h"
#include "reports/ReportDispatch.h"
#include "session/GameEndServices.h"

namespace gv {

namespace {

class GameEndRoutines : public GameEndServices {
 public:
  bool WriteBoxScoreFile() override { return gv::WriteBoxScoreFile(); }
  bool LoadBoxScoreFile() override { return gv::LoadBoxScoreFile(); }
  void StatReportXXX() override { gv::StatReportXXX(); }
};

}  // namespace

void InstallGameEndRoutines() { SetGameEndServices(std::make_shared<GameEndRoutines>()); }

namespace {
// Installed as the program loads too, so a process that plays without ResetProgramState (a
// tool, a test's fresh child process) saves and posts its games as the whole program does.
const bool GameEndRoutinesInstalledAtLoad = (InstallGameEndRoutines(), true);
}  // namespace

}  // namespace gv

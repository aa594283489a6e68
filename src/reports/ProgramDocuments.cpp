#include "reports/ProgramDocuments.h"

#include "league/DataTree.h"
#include "league/SharedScreenState.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "reports/FileViewer.h"

namespace gv {

bool OpenProgramDocument(const std::string& fileName, const std::string& missingMessage) {
  const std::string path = Folders.ProgramFolder + "\\" + fileName;
  // Only a look: a missing document is reported, never left behind as an empty file.
  if (!FileExists(path) || FileLength(path) < 100) {
    ShowMessage(missingMessage, missingMessage, MsgButtons::Ok);
    return false;
  }
  // Without an opener on the desktop the help window shows the document.
  const bool opened = OpenFileForReading(path) == FileShownBy::Desktop;
  SharedScreen.ShellOpenResult = opened ? 1 : 0;
  return opened;
}

void OpenFootballManual() {
  OpenProgramDocument(FootballManualFileName(),
                      "Unable to locate " + FootballManualFileName() + " in " + Folders.ProgramFolder);
}

void OpenStrategyGuide() {
  OpenProgramDocument(StrategyGuideFileName(),
                      "Unable to locate '" + StrategyGuideFileName() + "' in " + Folders.ProgramFolder);
}

}  // namespace gv

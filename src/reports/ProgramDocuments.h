#pragma once
// Opening the program folder's documents (the manual, the strategy guide) with the desktop, or
// in the help window when the desktop has no opener.
#include <string>

#include "league/ProgramDocuments.h"

namespace gv {

// Hands the desktop the program folder's document `fileName` (ProgramFolder + "\\" + name).
// A missing file or one below 100 bytes (a cut copy) opens nothing and shows `missingMessage`
// as text and title with OK; looking creates no file. True when the desktop opened it; the
// answer is also kept in SharedScreen.ShellOpenResult.
bool OpenProgramDocument(const std::string& fileName, const std::string& missingMessage);
// The manual and the strategy guide in the program folder, through OpenProgramDocument with
// the main window's messages ("Unable to locate ...").
void OpenFootballManual();
void OpenStrategyGuide();

}  // namespace gv

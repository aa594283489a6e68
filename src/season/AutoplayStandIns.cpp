/*
 * Asks the window opener for the box view by name.
 */
#include "season/AutoplayStandIns.h"

#include "mainwindow/WindowOpener.h"

namespace gv {

void AutoplayBoxScoreView() { OpenWindowByName("GAMEFORM.BoxScoreView"); }

}  // namespace gv

#include "league/ProgramState.h"

#include <new>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Paths.h"

namespace gv {

MainScreenState MainScreen;

void ResetProgramState() {
  ResetCurrentFolders();
  ResetInPlace(Folders);
  ResetInPlace(League);
  ResetInPlace(MainScreen);
}

}  // namespace gv

/*
 * Returns the program-wide state to start-up values, destroying and rebuilding each object at its
 * own address once ResetCurrentFolders has run.
 */
#include "league/ProgramState.h"

#include <new>

#include "engine/EraTable.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/RulesHooks.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Paths.h"

namespace gv {

MainScreenState MainScreen;

void ResetProgramState() {
  ResetCurrentFolders();
  ResetInPlace(Folders);
  ResetInPlace(MainScreen);
  ResetInPlace(Era);
  ResetInPlace(LeagueRules);
  ResetInPlace(RulesDerived);
  // Replaces any installed services with the defaults.
  ResetInPlace(RulesHooks);
}

}  // namespace gv

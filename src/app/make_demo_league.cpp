// Writes the demo league into the data tree of drive C: and makes it the first league of the
// recent-league list, so the program opens on it.
#include <cstdio>
#include <string>

#include "app/ToolUsage.h"
#include "league/DataTree.h"
#include "mainwindow/DriveLock.h"
#include "program/DemoLeague.h"
#include "program/ProgramState.h"
#include "platform/Paths.h"

int main(int argc, char** argv) {
  using namespace gv;
  constexpr const char* Usage =
      "usage: gridvane_demo\n"
      "Writes the demo league of 8 teams into the data tree of drive C: (GRIDVANE_DRIVE, or the\n"
      "user's data folder) and puts it first in the list of recent seasons, so the program\n"
      "opens on it. It takes no arguments.\n";
  if (AnsweredHelp(argc, argv, Usage)) return 0;
  if (!ReadToolArguments("gridvane_demo", argc, argv, {}, 0, 0, Usage).Usable) return ToolUsageStatus;
  // The running program would write the same recent list and could open the same league.
  const DriveClaim claim = ClaimProgramDrive();
  if (!claim.held) {
    std::fprintf(stderr, "%s\nNothing was changed.\n", claim.refusal.c_str());
    return 1;
  }
  // The demo's teams are loaded as the program loads them: with the game's, the roster's and
  // the draft's routines behind the load's services.
  InstallCoreServices();
  const std::string folder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
  constexpr int Teams = 8;
  // The program's start-up folders: the program folder current, the data tree made.
  MakeFolder(DefaultProgramFolder());
  ChDrive("C:");
  ChDir(DefaultProgramFolder());
  LoadRecentFolderList();
  if (!WriteDemoLeague(folder, Teams)) {
    std::fprintf(stderr, "The demo league could not be written to %s\n", folder.c_str());
    return 1;
  }
  if (!PromoteRecentFolder(folder)) {
    std::fprintf(stderr, "The demo league folder %s could not be opened\n", folder.c_str());
    return 1;
  }
  std::printf("Demo league of %d teams written to %s\n", Teams, folder.c_str());
  return 0;
}

// gridvane_check <league folder>: reads a league folder and prints what does not add up (box
// scores against their players, team totals against their games' box scores, team records
// against the results, every field of the results against their games, box scores and schedule
// rows, a player on two rosters, record book entries no game can hold). It
// changes nothing. The folder is a Linux folder, or a
// folder in the program's form ("C:\...", drive C: being GRIDVANE_DRIVE or the user's data folder).
// Exit status: 0 when everything adds up, 1 when something differs, 2 when the folder
// cannot be read: it is no folder, holds no league, or a league file is missing or damaged.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ToolUsage.h"
#include "league/DataTree.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Paths.h"
#include "program/ProgramState.h"

int main(int argc, char** argv) {
  using namespace gv;
  constexpr const char* Usage =
      "usage: gridvane_check <league folder>\n"
      "Reads the league folder and prints what does not add up; it changes nothing.\n"
      "Exit status: 0 when everything adds up, 1 when something differs, 2 when the folder\n"
      "cannot be read (no folder, no league in it, or a league file missing or damaged).\n";
  if (AnsweredHelp(argc, argv, Usage)) return 0;
  const ToolArguments arguments = ReadToolArguments("gridvane_check", argc, argv, {}, 1, 1, Usage);
  if (!arguments.Usable) return ToolUsageStatus;
  // The league is read as the program reads it, with the store's services installed.
  InstallCoreServices();
  std::string folder = arguments.Operands.front();
  const bool programForm = folder.size() >= 2 && folder[1] == ':';
  if (!programForm) {
    if (!FolderIsThere("gridvane_check", folder)) return 2;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(folder, ec);
    if (ec) {
      std::fprintf(stderr, "gridvane_check: %s is not a folder\n", folder.c_str());
      return 2;
    }
    // The folder becomes drive C: for this run, so the league's own names resolve in it.
    ::setenv("GRIDVANE_DRIVE", path.c_str(), 1);
    folder = "C:\\";
  }
  if (folder.back() != '\\') folder += '\\';
  if (!FolderExists(folder)) {
    std::fprintf(stderr, "gridvane_check: %s does not exist or is not a folder\n", arguments.Operands.front().c_str());
    return 2;
  }
  Folders.LeagueFolder = folder;
  const IntegrityReport report = CheckLeagueIntegrity();
  // A folder that holds no league, or one the check cannot read whole, has nothing that adds up.
  if (!report.Unreadable.empty()) {
    std::fprintf(stderr, "gridvane_check: %s cannot be checked: %s\n", arguments.Operands.front().c_str(),
                 report.Unreadable.c_str());
    return 2;
  }
  for (const std::string& line : report.Differences) std::printf("%s\n", line.c_str());
  std::printf("%d games in SCORES, %d box scores and %d teams checked: %zu difference%s\n", report.GamesInScores,
              report.BoxesChecked, report.TeamsChecked, report.Differences.size(),
              report.Differences.size() == 1 ? "" : "s");
  return report.Differences.empty() ? 0 : 1;
}

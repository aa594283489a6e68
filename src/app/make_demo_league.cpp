// Writes the demo league into the data tree of drive C:, draws its teams' logos and uniform
// plates, and makes it the first league of the recent-league list, so the program opens on it.
// A league already in the demo's folder is never mixed with a new one: without --replace the
// tool refuses, naming it, and writes nothing; with it a new demo league takes the folder's
// place whole, by one rename, and nothing of the old league is kept.
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "MediaTool.h"
#include "app/ToolUsage.h"
#include "league/DataTree.h"
#include "mainwindow/DriveLock.h"
#include "platform/FolderSwap.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "program/DemoLeague.h"
#include "program/ProgramState.h"

namespace {

// The league's pictures, drawn as `mediagen --league` draws them: only those missing.
bool DrawPictures(int argc, char** argv, const std::filesystem::path& league) {
  // The pictures are drawn off screen; no display is needed.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  try {
    const mediagen::LeagueModeReport report = mediagen::DrawLeaguePictures(league);
    for (const std::string& note : report.skipped) std::fprintf(stderr, "gridvane_demo: %s\n", note.c_str());
    return true;
  } catch (const std::exception& e) {
    std::string why = e.what();
    if (why.rfind("mediagen: ", 0) == 0) why = why.substr(10);
    std::fprintf(stderr, "gridvane_demo: the teams' pictures could not be drawn: %s\n", why.c_str());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gv;
  constexpr const char* Usage =
      "usage: gridvane_demo [--replace]\n"
      "Writes the demo league of 8 teams into the data tree of drive C: (GRIDVANE_DRIVE, or the\n"
      "user's data folder) with its teams' logos and uniforms, and puts it first in the list of\n"
      "recent seasons, so the program opens on it. A league already in its folder is kept: the\n"
      "tool says so with status 2 and writes nothing. --replace writes a new demo league in its\n"
      "place, whole: nothing of the old league (its games, records, films) is kept.\n";
  if (AnsweredHelp(argc, argv, Usage)) return 0;
  const ToolArguments arguments = ReadToolArguments("gridvane_demo", argc, argv, {{"--replace"}}, 0, 0, Usage);
  if (!arguments.Usable) return ToolUsageStatus;
  const bool replace = arguments.Has("--replace");
  // A drive named by the user is his folder: it must be there and take files.
  if (const char* drive = std::getenv("GRIDVANE_DRIVE"); drive != nullptr && *drive != '\0')
    if (!FolderIsWritable("gridvane_demo", drive)) return ToolUsageStatus;
  // The running program would write the same recent list and could open the same league.
  const DriveClaim claim = ClaimProgramDrive();
  if (!claim.held) {
    std::fprintf(stderr, "%s\nNothing was changed.\n", claim.refusal.c_str());
    return 1;
  }
  // The demo's teams are loaded as the program loads them: with the game's, the roster's and
  // the draft's routines behind the load's services.
  InstallCoreServices();
  const std::string seasons = "C:\\tolvenmark-data\\football\\Seasons";
  const std::string folder = seasons + "\\Demo League\\";
  constexpr int Teams = 8;
  const auto host = MapPath(folder.substr(0, folder.size() - 1));
  if (!host) {
    std::fprintf(stderr, "gridvane_demo: the folder %s cannot be reached\n", folder.c_str());
    return ToolUsageStatus;
  }
  std::error_code ec;
  const std::filesystem::file_status there = std::filesystem::symlink_status(*host, ec);
  if (std::filesystem::exists(there)) {
    if (!std::filesystem::is_directory(std::filesystem::status(*host, ec))) {
      std::fprintf(stderr, "gridvane_demo: %s is not a folder; nothing was written\n", host->c_str());
      return ToolUsageStatus;
    }
    if (!replace) {
      std::fprintf(stderr,
                   "gridvane_demo: a league is there already: %s\n"
                   "Nothing was written. gridvane_demo --replace writes a new demo league in its place\n"
                   "(nothing of that league is kept).\n",
                   host->c_str());
      return ToolUsageStatus;
    }
  }
  // The program's start-up folders: the program folder current, the data tree made.
  MakeFolder(DefaultProgramFolder());
  ChDrive("C:");
  ChDir(DefaultProgramFolder());
  for (const char* tree : {"C:\\tolvenmark-data", "C:\\tolvenmark-data\\football"}) MakeFolder(tree);
  MakeFolder(seasons);
  LoadRecentFolderList();
  // The league is written beside its place and takes it only once every file of it is on the
  // disk: a failed or killed run leaves the folder as it was (or no folder).
  std::string error;
  if (!ReplaceFolderContents(folder, false, [&](const std::string& build) { return WriteDemoLeague(build, Teams); },
                             error)) {
    std::fprintf(stderr, "gridvane_demo: the demo league could not be written to %s%s%s\nNothing of it was kept.\n",
                 host->c_str(), error.empty() ? "" : ": ", error.c_str());
    return 1;
  }
  if (!PromoteRecentFolder(folder)) {
    std::fprintf(stderr, "gridvane_demo: the demo league folder %s could not be opened\n", folder.c_str());
    return 1;
  }
  if (!DrawPictures(argc, argv, *host)) return 1;
  std::printf("Demo league of %d teams written to %s\n", Teams, folder.c_str());
  return 0;
}

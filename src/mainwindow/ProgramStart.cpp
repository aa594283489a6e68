#include "mainwindow/ProgramStart.h"

#include <system_error>

#include "engine/formulas/FumbleChance.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "narration/PhraseTable.h"
#include "platform/Dice.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/Texts.h"

namespace gv {

void PrepareProgramFolder(const std::filesystem::path& shippedResources) {
  const std::string programFolder = DefaultProgramFolder();
  MakeFolder(programFolder);
  auto host = MapPath(programFolder);
  std::error_code ec;
  if (!host || !std::filesystem::is_directory(shippedResources, ec)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shippedResources, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    // Placeholder and other hidden files of the source tree (".gitkeep") are no program data.
    if (entry.path().filename().string().starts_with('.')) continue;
    const auto relative = std::filesystem::relative(entry.path(), shippedResources, ec);
    if (ec) continue;
    const auto target = *host / relative;
    if (std::filesystem::exists(target, ec)) continue;
    std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::copy_file(entry.path(), target, ec);
  }
}

std::string ShutdownMarkerPath() { return Left(CurDir(), 2) + "\\Football-Status"; }

void WriteShutdownMarker(const std::string& state) { WriteFileBytes(ShutdownMarkerPath(), QuotedLine({state})); }

void StartProgram(const std::filesystem::path& shippedResources) {
  PrepareProgramFolder(shippedResources);
  ChDrive("C:");
  ChDir(DefaultProgramFolder());
  WriteShutdownMarker("Open");
  SeedRandomFromClock();
  OpenActiveLeague();
}

void OpenActiveLeague() {
  // Saves a killed program left unfinished are rolled back before anything is read.
  RecoverFolder(Folders.ProgramFolder.empty() ? DefaultProgramFolder() : Folders.ProgramFolder);
  InitializeProgramSettings();
  if (Trim(Folders.LeagueFolder).size() >= 5) RecoverFolder(Folders.LeagueFolder);
  LoadFumbleProneDefenses();
  // A league with a damaged file is not opened: nothing of it is read or written.
  const bool leagueUsable = LeagueFilesUsable();
  if (leagueUsable) {
    EnsureDivisionFile();
    LoadLeagueRules();
  }
  LoadParksFile();
  LoadPlayByPlayPhrases();
  if (leagueUsable) LoadLeague();
}

void FinishProgram() { WriteShutdownMarker("Closed"); }

void ExitTheProgram() {
  FinishProgram();
  MainWindowHooks.EndRun();
}

}  // namespace gv

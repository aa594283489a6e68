#include "archive/CoachExchangeCommands.h"

#include <algorithm>
#include <cstdlib>

#include "archive/CoachFile.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/TeamLoad.h"
#include "platform/HeldMessages.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "roster/CoachPassword.h"
#include "roster/GamePlanCopy.h"

namespace gv {

CoachExchangeWindowsState CoachWindows;

namespace {

std::string WithFinalBackslash(std::string folder) {
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder;
}

}  // namespace

void ClearCoachExportMarks() {
  for (int t = 1; t <= MaxTeamNumber; ++t) CoachWindows.ExportMarks[t] = 0;
}

bool DisplayCoachExportTeams() {
  if (WindowVisible("ROSTERFORM")) return false;
  CoachWindows.ExportRows.clear();
  CoachWindows.ExportListTeams.clear();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (League.TeamCityNames[t].empty()) continue;
    CoachWindows.ExportRows.push_back(League.TeamCityNames[t] + (CoachWindows.ExportMarks[t] == 1 ? "*" : " "));
    CoachWindows.ExportListTeams.push_back(t);
  }
  return true;
}

void ToggleCoachExportMark(int row) {
  if (row < 0 || row >= static_cast<int>(CoachWindows.ExportListTeams.size())) return;
  int& mark = CoachWindows.ExportMarks[CoachWindows.ExportListTeams[static_cast<std::size_t>(row)]];
  mark = mark == 1 ? 0 : 1;
  DisplayCoachExportTeams();
}

void MarkAllCoachExportTeams() {
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!League.TeamCityNames[t].empty()) CoachWindows.ExportMarks[t] = 1;
  DisplayCoachExportTeams();
}

bool BeginCoachExport(const std::string& listFolder) {
  bool any = false;
  for (int t = 1; t <= MaxTeamNumber; ++t) any = any || CoachWindows.ExportMarks[t] == 1;
  if (!any) {
    ShowMessage("There are no coaches marked for export!", "No boxes selected!");
    return false;
  }
  (void)listFolder;  // the old scratch file "EXCOACH" is neither written nor looked for
  CoachExchange.ExportTargetFolder = Folders.LeagueFolder;
  OpenWindowByName("FBExportOneCoach");
  const std::string folder = WithFinalBackslash(CoachExchange.ExportTargetFolder);
  if (folder == "CANCEL\\") return false;
  CoachExchange.ExportTargetFolder = folder;
  Report.ReportFilePath = folder;
  int marked = 0, written = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) marked += CoachWindows.ExportMarks[t] == 1 ? 1 : 0;
  // The run stops at the first coach file that could not be written (on a full disk every
  // later one fails too): one message says which file and why, and how many were written.
  std::string stopped;
  for (int t = 1; t <= MaxTeamNumber && stopped.empty(); ++t) {
    if (CoachWindows.ExportMarks[t] != 1) continue;
    League.CurrentTeamNumber = t;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = static_cast<int16_t>(t);
    LoadTeam();
    BuildTeamLineups();
    League.CurrentTeamNumber = t;
    bool failed = false;
    MessagesHeld held;
    CoachPasswordGate([&] {
      if (ExportOneCoach()) {
        ++written;
      } else {
        failed = true;
      }
    });
    held.Release();
    if (failed) {
      stopped = held.Held().LastWarning();
    } else {
      held.Held().ShowHeld();
    }
  }
  // The message names the folder the files went to, and how many when not all of them did.
  const std::string files = written == marked ? std::string("The coach files are in the folder:")
                                              : std::to_string(written) + " of " + std::to_string(marked) +
                                                    " coach files were written, in the folder:";
  if (!stopped.empty()) {
    ShowMessage("Exporting Coaches Stopped! " + stopped + "\r\r" + files + "\r\r" + folder, "Export Coaches",
                MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
  }
  ShowMessage("Finished Exporting Coaches!\r\r" + files + "\r\r" + folder, "Finished Exporting Coaches");
  return true;
}

std::string CoachDataFolder() { return Folders.DataDrive + "\\tolvenmark-data\\football"; }

std::string CoachDownloadsFolder() {
  const char* user = std::getenv("username");
  if (user == nullptr || *user == '\0') user = std::getenv("USER");
  if (user == nullptr || *user == '\0') return {};
  return Left(Folders.ProgramFolder, 2) + "\\Users\\" + user + "\\Downloads";
}

std::vector<std::string> CoachFilesIn(const std::string& folder) {
  std::vector<std::string> files = ListFiles(WithFinalBackslash(folder), "*.COA");
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  return files;
}

bool ImportChosenCoachFile(const std::string& folder, const std::string& fileName) {
  const std::string dir = WithFinalBackslash(folder);
  const int team = CoachFileTeam(dir + fileName);
  const int only = CoachExchange.CoachImportTeam;
  if (only >= 1 && only <= MaxTeamNumber && only != team) {
    ShowMessage("Selected coach file must be " + UCase(Trim(League.TeamCityNames[only])) + " from the same league.",
                "Invalid coach selection!");
    return false;
  }
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  League.CurrentTeamNumber = team;
  if (!ImportCoach(dir, fileName)) return false;
  DeleteFile(dir + fileName);
  ShowMessage(fileName + " imported!", fileName + " imported!");
  return true;
}

bool ImportAllCoachFiles(const std::string& folder, const std::vector<std::string>& files) {
  if (files.empty()) {
    ShowMessage("No coaching files in this folder!", "No coaching files in this folder!");
    return false;
  }
  const std::string dir = WithFinalBackslash(folder);
  std::string kept;
  for (const std::string& name : files) {
    League.CurrentTeamNumber = CoachFileTeam(dir + name);
    // Only a file whose save was made final is deleted; the others stay for another try.
    if (ImportCoach(dir, name)) DeleteFile(dir + name);
    else kept += (kept.empty() ? "" : ", ") + name;
  }
  if (kept.empty()) ShowMessage("Finished importing coaches!", "Finished Importing Coaches");
  else
    ShowMessage("Not every coach was imported: " + kept + " stayed in the folder, and those teams are as they were.",
                "Finished Importing Coaches", MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

}  // namespace gv

#pragma once
// What the coach windows do: the team marks and the run of "Export Coaches", the folder
// choices of "Export Coach", and the file choices of "Import Coaches". The windows show the
// lists and call these; every check and message is here.
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

struct CoachExchangeWindowsState {
  // "Export Coaches": one mark per team number, and the team of each list row (from 0).
  OneBased<int, 192> ExportMarks{};
  std::vector<int> ExportListTeams;
  std::vector<std::string> ExportRows;
};

extern CoachExchangeWindowsState CoachWindows;

// ---- "Export Coaches" ----
// Clears every mark (the window's activation).
void ClearCoachExportMarks();
// Rebuilds the rows: each used team's location name and "*" when marked, else a blank.
// Nothing is rebuilt while the roster window is shown. True when rebuilt.
bool DisplayCoachExportTeams();
// A double click on row `row`: its team's mark turns over.
void ToggleCoachExportMark(int row);
// "Select All": every used team is marked.
void MarkAllCoachExportTeams();
// "Begin Export": asks for the folder ("FBExportOneCoach") and writes the coach file of every
// marked team in team-number order; a protected team is written only after its password.
// `listFolder` is the folder list's folder. True when the run ended ("Finished Exporting
// Coaches!", or "Exporting Coaches Stopped!" at the first coach file that could not be written,
// naming it, why, and how many were written); false when nothing was marked or the folder
// choice was cancelled.
bool BeginCoachExport(const std::string& listFolder);

// ---- "Export Coach" (the folder chooser) ----
// The folders of its buttons.
std::string CoachDataFolder();       // DataDrive + "\tolvenmark-data\football"
std::string CoachDownloadsFolder();  // the program drive's "\Users\<username>\Downloads", or "" when unknown

// ---- "Import Coaches" ----
// The coach files of a folder ("*.COA" without regard to case), sorted by name.
std::vector<std::string> CoachFilesIn(const std::string& folder);
// A double click on a file: refuses another team's file while the window was opened for one
// team (CoachImportTeam), else applies it; an applied file is deleted and reported. True
// when applied.
bool ImportChosenCoachFile(const std::string& folder, const std::string& fileName);
// "Import All": every file of the list applied to its own team and deleted when applied; the
// closing message names the files that were not (they stay in the folder).
// False (with "No coaching files in this folder!") when the list is empty.
bool ImportAllCoachFiles(const std::string& folder, const std::vector<std::string>& files);

}  // namespace gv

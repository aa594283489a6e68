// Importing teams of another league folder into free numbers of the current league: several
// at once ("Import Teams", then "Move Teams" to place them) or one into a number the caller
// chose ("Import Team"). A browsed or copied folder is only read, and the current league
// stays the loaded one throughout.
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamBoard.h"
#include "roster/TeamChanges.h"

namespace gv {

namespace {

// Brings teams in by two routes that meet in ImportTeam. The list route takes every selected entry
// of ImportList, the form route the one team clicked in ImportFormList. Each puts source number,
// target number and city name into TeamBoard first, because ImportTeam reads them there and is
// passed only the source folder. A Session.SingleTeamTarget above 0 limits the list route to one
// team with a fixed number. ImportTeam ends its copying with a reload of the league, which later
// counts of used and free numbers build on.
constexpr const char* SeasonsFolder = "\\tolvenmark-data\\football\\Seasons\\";

// File names are appended straight to the result, so the backslash must be there; a folder that
// already ends in one comes back unchanged.
std::string WithFinalBackslash(const std::string& folder) {
  return EndsWith(folder, "\\") ? folder : folder + "\\";
}

// The trimmed location name of team t's stored team record in the folder.
std::string StoredLocationName(const std::string& folder, int t) {
  RecordFile teams(WithFinalBackslash(folder) + TeamsFileName, TeamRecord::RecordLength);
  TeamRecord team;
  teams.ReadRecord(TeamFileRecordNumber(t), team);
  return Trim(team.LocationName);
}

// The room shown is the maximum less the teams in use, so it is counted again after each import
// run.
void CountImportLabel() {
  TeamBoard.ImportLabel = Session.SingleTeamTarget > 0
                              ? "Select One Team To Import"
                              : "Select Teams To Import\nMaximum " + std::to_string(MaxTeamNumber - UsedTeamCount());
}

void DeviceUnavailable() { ShowMessage("Device unavailable!", "Device unavailable!"); }

}  // namespace

void ActivateImportTeams() {
  TeamBoard.ImportFolder = Folders.DataDrive + SeasonsFolder;
  FillImportTeamList();
}

void FillImportTeamList() {
  TeamBoard.ImportList = ListFolderTeams(TeamBoard.ImportFolder);
  CountImportLabel();
  // A source number belongs to the folder it was chosen in, so a new list starts without one.
  TeamBoard.ImportSourceTeam = 0;
}

void ChangeImportFolder(const std::string& folder) {
  TeamBoard.ImportFolder = WithFinalBackslash(folder);
  FillImportTeamList();
}

void ImportTeamsCommand() {
  TeamBoardState& B = TeamBoard;
  const int used = UsedTeamCount();
  int selected = 0;
  for (const auto& entry : B.ImportList)
    if (entry.Selected) ++selected;
  if (Session.SingleTeamTarget > 0 && selected > 1) {
    ShowMessage("Only one team may be selected!");
    return;
  }
  // Checked before anything is copied: with two numbers free and three teams selected, the message
  // names 2 and no team is imported.
  if (selected + used > MaxTeamNumber) {
    const std::string text = "You may only import " + std::to_string(MaxTeamNumber - used) + " teams!";
    ShowMessage(text, text);
    return;
  }
  if (selected == 0) {
    ShowMessage("No teams have been selected!", "No teams have been selected!");
    return;
  }
  const std::string question = selected == 1 ? "Import 1 team?" : "Import " + std::to_string(selected) + " teams?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;

  {
    // The busy pointer lasts for this block only and is gone before the next window opens.
    BusyPointerScope busy;
    const std::string source = B.ImportFolder;
    for (const auto& entry : B.ImportList) {
      if (!entry.Selected) continue;
      B.ImportSourceTeam = entry.Team;
      // Asked anew for each team, since an import takes up a number: with 5 and 9 free, the first
      // team goes to 5 and the second to 9. After a failed import the next team is offered the
      // same number.
      B.ImportTargetTeam = Session.SingleTeamTarget > 0 ? Session.SingleTeamTarget : LowestFreeTeamNumber();
      B.ImportedCityName = StoredLocationName(source, entry.Team);
      // The name in the source's team record comes first; the list entry's name serves only where
      // that is blank.
      if (B.ImportedCityName.empty()) B.ImportedCityName = Trim(entry.Name);
      if (B.ImportSourceTeam > 0 && TeamNumberFree(B.ImportTargetTeam)) ImportTeam(source);
    }
    LoadLeague();
    CountImportLabel();
  }
  // The imported teams stand at the lowest free numbers: the user places them next.
  OpenWindowByName("FbMoveTeams2021");
}

bool ImportTeam(const std::string& sourceFolder) {
  TeamBoardState& B = TeamBoard;
  const int from = B.ImportSourceTeam;
  const int to = B.ImportTargetTeam;
  // Repeats the callers' test of the target, so no route can copy over a team in use.
  if (from < 1 || from > MaxTeamNumber || !TeamNumberFree(to)) return false;
  std::string name = Trim(B.ImportedCityName);
  if (name.empty()) name = StoredLocationName(sourceFolder, from);
  if (name.empty()) return false;
  League.CurrentTeamNumber = to;
  // The team's files and its location name are one save: an imported team is in the league
  // whole, or not at all.
  const auto cityNames = League.TeamCityNames;
  // The step reports failure by returning false and naming the file in `failed`: CopyTeamFiles
  // fills it through the pointer, the city file is named here.
  const bool imported = TeamChangeAsOneSave("The team has not been imported", [&](std::string& failed) {
    if (!CopyTeamFiles(sourceFolder, from, to, 0, &failed)) return false;
    // Set in memory before SaveCityFile is called, and cut to the length of a city record.
    League.TeamCityNames[to] = Left(name, CityRecord::RecordLength);
    if (SaveCityFile()) return true;
    failed = LeagueFilePath(CityFileName);
    return false;
  });
  // After a failure the names in memory go back to the copy taken before the step, so a later save
  // of the city file cannot write a team that was not imported.
  if (!imported) League.TeamCityNames = cityNames;
  LoadLeague();
  return imported;
}

void ImportSingleTeam() {
  const int t = League.CurrentTeamNumber;
  const char* refusal = "You must right-click an open team slot!";
  if (t < 1 || t > MaxTeamNumber) {
    ShowMessage(refusal);
    return;
  }
  if (!TeamNumberFree(t)) {
    ShowMessage(refusal, refusal);
    return;
  }
  // Set before the window opens, because its label and its command read it, and put back to 0 at
  // the end so that the next "Import Teams" can take several again.
  Session.SingleTeamTarget = t;
  TeamBoard.ImportList.clear();
  OpenWindowByName("FbImportTeams2021");
  BuildTeamList();
  League.CurrentTeamNumber = 0;
  BuildTeamList();
  Session.SingleTeamTarget = 0;
}

// ---- "Import Team" ----

void ActivateImportTeamForm() {
  TeamBoardState& B = TeamBoard;
  B.ImportSourceTeam = 0;
  // The drive is the first two characters of the program folder, such as "C:".
  B.ImportFormDrive = Left(Folders.ProgramFolder, 2);
  B.ImportFormFolder = B.ImportFormDrive + SeasonsFolder;
  FillImportFormTeamList();
}

void FillImportFormTeamList() {
  TeamBoard.ImportFormList = ListFolderTeams(TeamBoard.ImportFormFolder);
  // ImportTeamFormCommand takes 0 as no team selected, so a new folder needs a new click.
  TeamBoard.ImportSourceTeam = 0;
}

void ChangeImportFormFolder(const std::string& folder) {
  // A refused folder leaves the former folder and its list standing.
  if (!FolderExists(folder)) {
    DeviceUnavailable();
    return;
  }
  TeamBoard.ImportFormFolder = WithFinalBackslash(folder);
  FillImportFormTeamList();
}

void ChangeImportFormDrive(const std::string& drive) {
  // Only the drive part counts: "D:\Old" gives the root "D:\".
  const std::string root = Left(drive, 2) + "\\";
  if (!FolderExists(root)) {
    DeviceUnavailable();
    return;
  }
  TeamBoard.ImportFormDrive = Left(drive, 2);
  TeamBoard.ImportFormFolder = root;
  FillImportFormTeamList();
}

void ClickImportFormTeam(int index) {
  const auto& list = TeamBoard.ImportFormList;
  // A click outside the list keeps the team chosen before.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  TeamBoard.ImportSourceTeam = list[static_cast<std::size_t>(index)].Team;
}

bool ImportTeamFormCommand() {
  TeamBoardState& B = TeamBoard;
  if (B.ImportSourceTeam == 0) {
    ShowMessage("A team has not been selected!", "No team selected!");
    return false;
  }
  // The caller chooses the number; one that is not free would overwrite a team.
  if (!TeamNumberFree(B.ImportTargetTeam)) {
    ShowMessage("The team number chosen for the import is not free!", "Import Team");
    return false;
  }
  // Emptied first so that the name of an earlier import cannot carry over; if no entry gives one,
  // ImportTeam reads it from the source folder.
  B.ImportedCityName.clear();
  for (const auto& entry : B.ImportFormList)
    if (entry.Team == B.ImportSourceTeam) B.ImportedCityName = Trim(entry.Name);
  ImportTeam(B.ImportFormFolder);
  League.CurrentTeamSlot = 1;
  CancelImportTeamForm();
  return true;
}

// Also the normal end of a form import: ImportTeamFormCommand calls it, so the league is loaded
// again either way.
void CancelImportTeamForm() { LoadLeague(); }

}  // namespace gv

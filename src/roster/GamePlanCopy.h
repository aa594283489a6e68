#pragma once
// Copying the offence or defence of a team's saved game plan into the edited plan, and the
// team's coach files: the export written into a chosen folder and the import window's
// hand-over. Used by the game plan editor and the roster window's coach entries.
#include <string>
#include <vector>

namespace gv {

struct TeamGamePlan;

struct CoachExchangeState {
  // The two copy lists of the editor: team numbers and names, sorted by name (codes compared,
  // so capitals come before small letters); row r is entry r.
  std::vector<int> SortedTeamNumbers;
  std::vector<std::string> SortedTeamNames;
  // The folder the export writes into; "CANCEL" when the folder choice was cancelled.
  std::string ExportTargetFolder;
  // The only team whose coach file the import window accepts (0 any).
  int CoachImportTeam = 0;
  // The coach file last written by an export (its name without folder).
  std::string ExportedFileName;
};

extern CoachExchangeState CoachExchange;

// Fills SortedTeamNumbers and SortedTeamNames from every used team name.
void GamePlanBuildTeamLists();

// Copies the offensive (defensive) fields of the source team's saved plan into `plan`.
void CopyOffensePlan(const TeamGamePlan& source, TeamGamePlan& plan);
void CopyDefensePlan(const TeamGamePlan& source, TeamGamePlan& plan);

// A row of the "Import Offense" ("Import Defense") list chosen: asks, reads the source
// team's plan from the league's plan file into the scratch plan and copies it into the
// edited plan. A source that cannot be read is reported and nothing is copied. True when
// the plan was copied.
bool GamePlanImportOffense(int row);
bool GamePlanImportDefense(int row);

// The coach file's name: LeagueFolderName, a blank, the team's name in capitals, " Coach ",
// the date (MM-DD-YYYY) and ".coa"; "\", "/", ":" and ".." become "_" so the name stays
// inside its folder.
std::string CoachFileName(int team, const std::string& date);
// Writes the coach file of team CurrentTeamNumber, loaded in team slot 1, into
// ExportTargetFolder: record 1 holds the team's game plan marked with its team number and the
// edition word (both marks stay in the plan in memory), record 3 the players' coach settings.
// False, with the user told, when the file could not be written.
bool ExportOneCoach();

// The editor's Coach "Export" and the roster's "Export Coach": saves the team, marks and
// writes its plan, asks for the folder ("FBExportOneCoach") and writes the coach file, then
// says where. A cancelled choice ends quietly.
void CoachExportCommand();
// The editor's Coach "Import" and the roster's "Import Coach ": the import window, limited to
// this team's coach files.
void CoachImportCommand();

}  // namespace gv

#pragma once
// The coach and general manager dashboard (FBGeneralManagerDashboard) as plain data and rules:
// one grid row per team with its coach, next game, roster and active counts and the kinds of
// its general manager and coach; the league's two roster limits; batch tools over the teams.
// The window draws GmDashboard and hands every user action to the routines below.
//
// Every routine works team by team through team slot 1 (load, change, save).
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace gv {

inline constexpr const char* DashboardCaption = "Coach and General Manager Dashboard";
inline constexpr const char* NoRosterToolsMessage = "No Roster Tools Selected!";
inline constexpr const char* ReduceRostersQuestion =
    "Reduce rosters to the league limit by releasing players to the free agent pool? This can't be reversed.";

struct GmDashboardState {
  GridData Grid{2, 7};
  std::vector<int> GridTeams;  // team number of grid row 2, 3, ...
  int RosterLimitIndex = 0;      // "ACTIVE Roster Limit": RosterLimit - 14
  int RosterLimitFullIndex = 0;  // "MAX Roster Limit": RosterLimitFull - 19, 0 "No Limit"
  int ApplyRosterToolsIndex = 0;    // 0 all, 1 computer GM teams, 2 human GM teams
  int ApplyCoachingToolsIndex = 0;  // 0 all, 1 computer-coached teams, 2 human-coached teams
  // The roster manager's nine boxes.
  bool ACTIVECheck = false, ClearGameDayStatusCheck = false, USAGECheck = false, ClearDepthCheck = false;
  bool DepthChartsCheck = false, ClearLineupsCheck = false, AUTOFILLCheck = false;
  bool ClearGamesAvailableCheck = false, DEFAULTCOACHCheck = false;
  // The roster limit tools.
  bool ReduceRostersToFULLimitCheck = false, SetAllRostersToLeagueLimitCheck = false;
};

extern GmDashboardState GmDashboard;

const std::vector<std::string>& RosterLimitItems();      // "No limit", "15 players" .. "100 players"
const std::vector<std::string>& RosterLimitFullItems();  // "No Limit", "20 Players" .. "100 Players"
const std::vector<std::string>& ApplyRosterToolsItems();
const std::vector<std::string>& ApplyCoachingToolsItems();

// Rebuilds the grid from the league files.
void DisplayGeneralManagerDashboardTeams();
// Load: both apply lists on "All Teams", the grid.
void DashboardLoad();
// Each activation: the stored limits shown (not stored again), eight boxes cleared, the grid.
void DashboardActivate();

void DashboardRosterLimitClick(int index);
void DashboardRosterLimitFullClick(int index);
// A double-click on grid cell (row, col).
void DashboardGridDoubleClick(int row, int col);
// Menus: index 1 computer, 2 human.
void SetAllGeneralManagers(int index);
void SetAllCoaches(int index);
void ExecuteRosterManagerTools();
void ExecuteRosterLimitTools();
// The reduction of "Reduce Rosters To MAX League Limit" on team t loaded in slot 1: its general
// manager keeps `target` players (0: the ordinary active limit) and releases the others to the
// end of the free-agent pool. False when the pool could not be written.
bool ReduceRosterInSlotOne(int t, int target);
// "Rookies" and "Retirements".
void DashboardLegacyLog(const std::string& fileName);
// "Draft" and "Rosters": the draft window and the team organisation window; the dashboard is
// activated again when they close.
void DashboardDraftCommand();
void DashboardRostersCommand();

}  // namespace gv

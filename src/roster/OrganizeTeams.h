#pragma once
// The organize-teams window "TEAMMENU" ("Organize Teams and Rosters"): the league's 192
// locations in nine one-column grids over two tabs, the 18 division names and the league
// name, a panel for the team clicked, and the commands that create, erase, move, modify and
// import a team, open its roster and open the free agents. The window is a view of
// TeamEditing.Organize (roster/TeamEditingState.h).
#include <string>

namespace gv {

// The team number of row `row` (0 first) of grid `grid` (1..9) on the current tab.
int OrganizeCellTeam(int grid, int row);

// The opener: the window shows modally (the menus offer no item for it).
void OpenOrganizeTeams();
// Every activation (also on return from a window it opened): names, captions and grids.
void ActivateOrganizeTeams();
// Rebuilds the nine grids and the 18 division boxes for the current tab.
void RemakeTeamList();
// A tab click: the selection is cleared and the grids are rebuilt.
void ChooseOrganizeTab(int tab);
// A press on a cell: selects its number. A click also shows the team's panel.
void PressOrganizeCell(int grid, int row);
void ClickOrganizeCell(int grid, int row);
// A double-click: the roster of the cell's team opens.
void DoubleClickOrganizeCell(int grid, int row);
// Division box edits and the league name box.
void ChangeOrganizeDivision(int box, const std::string& text);
void ChangeOrganizeLeagueName(const std::string& text);

// The roster window for CurrentTeamNumber (refused for a free location).
void OrganizeTeamChosen();
// The buttons.
void OrganizeViewRoster();
void OrganizeCreateTeam();
void OrganizeEraseTeam();
void OrganizeMoveTeam();
void OrganizeModifyTeam();
void OrganizeImportTeam();
void OrganizeFreeAgents();
// "Exit" (also closing the window): the division names, league rules and location names
// are saved as one save; a failure leaves them as they were and is told once.
void OrganizeExit();

}  // namespace gv

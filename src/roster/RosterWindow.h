#pragma once
// The team roster window (ROSTERFORM) as plain data and rules: the team header, the roster
// grid with its per-tab sort memory and display options, the lineup lists and depth-chart
// grids of the lineup panel, the player count and payroll, and every lineup, role,
// base-formation and depth-chart edit the panel offers. The Qt window paints the model and
// forwards the user's clicks to these routines, so every rule runs and is tested headless.
//
// Like the lineup routines, everything works on the team in League.CurrentTeamSlot (number
// League.CurrentTeamNumber). Outside a game an edit saves the team at once
// (SaveTeamIfRosterShown); in a game it stays in the team slot.
//
// Places of the controls are in twips of the laid-out window. The lists, labels and buttons
// of the lineup panel ("LineupLabel", "List9", "SpecialList", "OffenseList", "DefenseList",
// the help and base labels and lists) are placed inside "LineupPicture"; the depth tab strips,
// depth grids, "Command1" and "Command2" inside "MasterTab"; the roster grid, its header, the
// options frame and the photo box inside the window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "platform/ControlModel.h"
#include "platform/Grid.h"

namespace gv {

inline constexpr int RosterTabCount = 21;
inline constexpr int RosterPlayerTabCount = 18;  // tabs 0..17 list players
inline constexpr double RosterDesignWidth = 17580;
inline constexpr double RosterDesignHeight = 10575;
inline constexpr int SpecialRoleCount = 14;

// The captions of the roster tabs, tab 0 first.
const std::vector<std::string>& RosterTabCaptions();

void FillTeamScheduleAndRanks();  // roster/RosterTeamTab.h
void PrepareRosterStatView();     // roster/RosterStatPanels.h
void DisplayTeamHistoryGrid();    // roster/RosterHistoryGrid.h
void DisplayPlayerPhotos();       // roster/RosterPhotoRow.h

struct RosterWindowState {
  RosterWindowState();

  // ---- Window ----
  bool Shown = false;        // the window is on the screen (the window sets it)
  std::string Caption;       // the window's title
  ControlModel Controls;     // every control by name (see the top of this file)
  // 1 while the window is shown over the game window (the game window sets it).
  int RosterWindowOpen = 0;

  // ---- Grids ----
  GridData Grid{1, 6};              // the roster grid: row 0 headers, column 0 roster slots
  GridData RosterGridHeader{1, 6};  // the header row shown above it
  GridData SkillDepthGrid{11, 6};
  GridData LineDepthGrid{11, 6};
  GridData DefenseDepthGrid{11, 6};
  GridData ScheduleGrid{1, 3};  // the Team tab's schedule: row 0 the heading, then a game a row
  GridData RankGrid{13, 6};     // the Team tab's statistics and ranks
  // The box-score file of each played-game row of ScheduleGrid (empty for the others).
  std::vector<std::string> ScheduleRowBoxFiles;

  // ---- Selection and sorting ----
  int SelectedPlayerSlot = 0;  // roster slot chosen in the roster grid, 0 none
  int RosterSortColumn = 1;    // column the roster grid was sorted on last
  int OpenRosterSlots = 0;     // free roster places: 100 minus the players counted last
  // The game number the roster rows judge availability by (the team's next game, or in a
  // playoff module the era's season length plus one), of the last player examined.
  int ScratchIntA = 0;
  // The players of the photo strip, by place; emptied at every redraw.
  std::vector<int> RosterRowPlayers;
  int RosterRowCount = 0;

  // ---- Lineup panel ----
  std::string RosterLineupSide = "O";  // "O", "D" or "S": the tab of SSTab1
  int BaseFormationLoading = 0;        // 1 while the window sets the base lists itself
  // The list tooltips of the lineup lists.
  std::string List9ToolTip, SpecialListToolTip;

  // ---- Team list, history, statistics ----
  std::vector<int> TeamListNumbers;  // team number of each TeamList row
  int HistoryListFilling = 0;
  int StatViewInitializing = 0;

  // ---- Pictures ----
  int LogoLoadAttempts = 0;
  std::string LogoPicture;  // host path of the logo shown; empty = hidden
  std::string CoachPicture;
  std::string UniformPictures[3];  // [1], [2]
  int PhotosPerRow = 0;
  int PhotosShown = 0;
  std::vector<int> PhotoSlotPlayer;  // by picture place (entry 0 unused)

  // ---- Layout ----
  double FormAspectRatio = 0;
  // The window's own layout scales, set when it is laid out: the shared ones in WindowLook are
  // the last laid-out window's, which another window opened over this one changes.
  double LayoutScaleX = 1, LayoutScaleY = 1;
  double WindowWidth = 0, WindowHeight = 0;  // twips

  // ---- What the window's other tabs draw (statistics panels, history, schedule, photos).
  // Each is a step of the roster-tab redraw; none changes the league.
  std::function<void()> PrepareRosterStatView = &gv::PrepareRosterStatView;
  std::function<void()> DisplayTeamHistoryGrid = &gv::DisplayTeamHistoryGrid;
  std::function<void()> DisplayTeamScheduleAndRanks = &FillTeamScheduleAndRanks;
  std::function<void()> DisplayPlayerPhotos = &gv::DisplayPlayerPhotos;
};

extern RosterWindowState RosterWindow;

// The window's menu items: the menu, the control name the states are kept under in
// RosterWindow.Controls, and the caption (activation rewrites "Set Active Roster").
struct RosterMenuItem {
  const char* Menu;
  const char* Name;
  const char* Caption;
};
const std::vector<RosterMenuItem>& RosterMenuItems();
// Runs the command of a menu item by its control name; false for an item whose window
// belongs elsewhere and is not here (nothing happens).
bool RunRosterMenuItem(const std::string& name);
// The texts of the rows of the roster grid's column 3, for the rows RosterWindowRows gives.
std::vector<std::string> RosterWindowRowNotes();

// ---- Opening, activation and leaving ----
// Opens the roster window outside a game for team `team`: slot 1 holds the team, loaded from
// the league files; a team number that is not in use opens nothing (false).
bool OpenRosterForTeam(int team);
// Load steps of a new window: background, formation lists, remembered tab and statistics
// choice, layout. Runs once per opening, before the first activation.
void RosterWindowLoad();
// Activation: menu states, team list, selection cleared, count and payroll, the team display.
// Runs on the first showing and again each time a window opened from it closes.
void RosterWindowActivate();
// The whole window for the team in CurrentTeamSlot.
void RosterDisplayTeam();
void RosterDisplayTeamLogo();
void RosterDisplayCoachImage();
void RosterDisplayUniformImage(int n);
// A row of TeamList: save the team shown, load the chosen one into slot 1 (outside a game).
void TeamListClick(int row);
// "Ok", "Exit" and the title bar's close: outside a game the team is saved; in a game empty
// lineup slots are filled first. Returns with the window to be hidden.
void LeaveRosterWindow();
// The team caption of TeamButton and the window caption, as DisplayTeam writes them.
std::string RosterTeamCaption();
std::string RosterWindowCaption();

// ---- Layout and help labels ----
// Sizes the window to the screen (MainLayout's screen measures) and places every control.
void ResizeRoster2012();
void RedoToolTips();

// ---- Roster grid and options ----
// Redraws the tabs for the team in CurrentTeamSlot: the views shown, the roster grid's header
// row for the selected tab and its rows (roster/RosterTabs.h). `pass` is handed on unchanged.
void DisplayRosterTabs(const std::string& pass = "");
void RosterGridClick(int row);
void RosterGridEnterCell(int row);
// Double-click: the player window opens on the selected player (true), or nothing.
bool RosterGridDoubleClick();
void RosterGridHeaderClick(int col);
void RosterTabClick(int tab);
void MasterTabClick(int tab);
void SSTab1Click(int tab);
void DepthTabClick();  // any of the three depth tab strips changed
enum class RosterOption { Age, Durability, Value, Photos, StarterMark, ViewAllPlayers };
void RosterOptionClick(RosterOption option, bool on);
void StatsOptionClick(int index);  // 1 "Real", 2 "Replay"
void SetAllPlayersActiveClick();

// ---- Lineup lists, depth grids, count and payroll ----
void DisplayTeamLineups();
void DisplayDepthChartGrids();
void DisplayRosterCountAndPayroll();
// Saves the team on display when the window is shown outside a game and the slot holds the
// team CurrentTeamNumber names; otherwise the changes stay in memory.
void SaveTeamIfRosterShown();
// The roster slots of the roster grid's rows, in order (only the team's players).
std::vector<int> RosterWindowRows();
// The caption and index of the roster tab shown.
std::string RosterTabCaption();
int RosterTabIndex();

// ---- Lineup editing ----
void OffenseListClick(int row);
void DefenseListClick(int row);
void List9DoubleClick(int row);
void SpecialListClick(int row);
void SpecialListDoubleClick();
void BasicOffenseListClick(int row);
void BasicDefenseListClick(int row);
void DefaultRbsetListClick(int row);
void AutofillTabCommand();  // Command3
void ClearTabCommand();     // Command4
void FlexLineupsCommand();
void BuildLineupsCommand();
void BuildLineupsMenu();
void AutofillLineupsMenu();  // AUTOFILLLINEUPS
void EraseLineupsMenu();     // ERASELINEUPS
void AutofillAllLineupsMenu();
void ClearAllLineupsMenu();

// ---- Depth-chart editing ----
enum class DepthGrid { Skill, Line, Defense };
void DepthGridClick(DepthGrid grid, int row, int col);
void ComputerDepthCommand();  // Command1
void ClearDepthCommand();     // Command2

}  // namespace gv

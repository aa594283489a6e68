/*
 * Turns the control name of a roster menu entry into the command it runs, and supplies the menu
 * captions for part of those entries. RunRosterEntry tries a small table of edit-grid names first,
 * then three player commands that need the league-change warning, then a chain of name
 * comparisons. Commands that open another window hand their values over through shared globals
 * such as League, Report, RosterWindow and CardBox, set before OpenWindowByName. Some read those
 * globals back on the next line, so they count on the window having closed by the time the call
 * returns.
 */
#include "roster/RosterEntries.h"

#include "players/PlayerCardBox.h"

#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "reports/ProgramDocuments.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/ReportText.h"
#include "roster/CoachPassword.h"
#include "roster/EditRosterGrid.h"
#include "roster/GamePlanCopy.h"
#include "roster/PlayerGroupTools.h"
#include "roster/PlayerNames.h"
#include "roster/PlayAnalysisBench.h"
#include "roster/PlayerOperations.h"
#include "roster/RosterReports.h"
#include "roster/RosterToolCommands.h"
#include "roster/RosterWindow.h"

namespace gv {

RosterEntriesState RosterEntries;

namespace {

int Slot() { return League.CurrentTeamSlot; }
// The per-slot arrays are indexed from 1, so slot 0 or one above TeamSlotCount fails here and the
// callers skip the array access.
bool SlotValid() { return Slot() >= 1 && Slot() <= TeamSlotCount; }
bool InGame() { return Session.GameSessionActive == "Y"; }
// The slot's team replaces the current team only when the calling context is a game; with another
// context, or a slot out of range, CurrentTeamNumber stays as it was.
void SlotTeamCurrentFromGame() {
  if (Game.WindowCallerContext == "GAME" && SlotValid()) League.CurrentTeamNumber = League.SlotTeamNumber[Slot()];
}
// True means the command must stop, and the user has already been told why. Outside a game it
// shows nothing and returns false.
bool RefusedInGame() {
  if (!InGame()) return false;
  ShowMessage("Not available during a game!", "Not available during a game!");
  return true;
}

void InformationCommand() {
  SlotTeamCurrentFromGame();
  // The number travels both ways in this field: set here for the window, read back after it.
  Report.RosterTeamNumber = League.CurrentTeamNumber;
  OpenWindowByName("FbModifyTeamInformation");
  // The window may have given the team another number.
  League.CurrentTeamNumber = Report.RosterTeamNumber;
  // The slot must take the new number too, or the next SlotTeamCurrentFromGame during a game would
  // bring the old one back. The save comes last, when both places already agree.
  if (SlotValid()) League.SlotTeamNumber[Slot()] = static_cast<int16_t>(Report.RosterTeamNumber);
  SaveTeamIfRosterShown();
}

// Opens the same window as InformationCommand, but passes no number through Report, reads none
// back and does not save.
void ModifyTeamCommand() {
  SlotTeamCurrentFromGame();
  OpenWindowByName("FbModifyTeamInformation");
}

void NotebookCommand() {
  Report.RosterTeamNumber = League.CurrentTeamNumber;
  OpenWindowByName("FBLEAGUENOTEBOOK");
  // The current team follows whatever number the window left in Report. The slot's own team number
  // is not touched here.
  League.CurrentTeamNumber = Report.RosterTeamNumber;
}

void PrintCardsCommand() {
  RosterWindow.RosterRowPlayers.clear();
  // Row 0 is the header, so a grid of 54 rows gives a count of 53.
  RosterWindow.RosterRowCount = RosterWindow.Grid.Rows() - 1;
  OpenWindowByName("FBPrintPlayerCards");
}

void CardsCommand() {
  PlayerCardBoxState& e = CardBox;
  // Both formations start at 1, which is what the window gets when the tab is neither Off nor Def
  // or when the formation list is not found.
  e.CardOffenseFormation = 1;
  e.CardDefenseFormation = 1;
  // A missing control or a ListIndex outside the items gives an empty tab name, which matches
  // neither branch below and leaves CardPlatoon as it was.
  const FormControl* lineupTab = RosterWindow.Controls.Find("SSTab1");
  const std::string tab = lineupTab != nullptr && lineupTab->ListIndex >= 0 &&
                                  lineupTab->ListIndex < static_cast<int>(lineupTab->Items.size())
                              ? lineupTab->Items[static_cast<std::size_t>(lineupTab->ListIndex)]
                              : std::string();
  if (tab == "Off") {
    e.CardPlatoon = "O";
    // List positions count from 0 and formations from 1: the third line, ListIndex 2, is formation
    // 3.
    if (const FormControl* list = RosterWindow.Controls.Find("OffenseList")) e.CardOffenseFormation = list->ListIndex + 1;
  } else if (tab == "Def") {
    e.CardPlatoon = "D";
    if (const FormControl* list = RosterWindow.Controls.Find("DefenseList")) e.CardDefenseFormation = list->ListIndex + 1;
  }
  e.CardScreenSettingUp = 0;
  OpenWindowByName("FbPlayerCardsALL");
}

// The menu's check mark is set after the window closes, so it shows what the team's game plan
// holds by then. A team number outside 1 to MaxTeamNumber leaves the mark alone, but the save is
// still called.
void StartingQuarterbacksCommand() {
  OpenWindowByName("FbStartingQuarterbacks");
  const int team = League.CurrentTeamNumber;
  if (team >= 1 && team <= MaxTeamNumber)
    RosterWindow.Controls.At("SetStartingQbMENU").Checked = League.GamePlans[team].UseStartingQuarterback != 0;
  SaveTeamIfRosterShown();
}

// The game check comes before the password gate, so during a game no password is asked for. The
// import itself is handed to the gate as a callback instead of being called here.
void ImportCoachCommand() {
  if (RefusedInGame()) return;
  CoachPasswordGate([] { CoachImportCommand(); });
}

void ExportCoachCommand() {
  if (RefusedInGame()) return;
  CoachPasswordGate([] { CoachExportCommand(); });
}

}  // namespace

// Built once on the first call; later calls return a reference to the same vector. Each Name must
// match one that RunRosterEntry compares, letter for letter, so the spelling EDITPASING has to
// stay the same in both places.
const std::vector<RosterEntryItem>& RosterEntryItems() {
  static const std::vector<RosterEntryItem> items = {
      {"Player", "VIEWPLAYERMENU", "View Player"},
      {"R&oster Tools", "MoveMultiplePlayersMenu1", "Move Multiple Players"},
      {"Edit/Edit Roster", "EDITGENERAL", "General Information"},
      {"Edit/Edit Roster", "EDITRATINGS", "Ratings"},
      {"Edit/Edit Roster", "EDITOFFENSE", "Offense Statistics"},
      {"Edit/Edit Roster", "EDITPASING", "Passing Statistics"},
      {"Edit/Edit Roster", "EDITDEFENSE", "Defensive Statistics"},
      {"Edit/Edit Roster", "EDITRETURNS", "Returns"},
      {"Edit/Edit Roster", "EDITKICKING", "Kicking/Punting"},
      {"R&oster Tools", "RESETALLSTATS", "Reset Stats"},
      {"R&oster Tools", "RESETSALARIES", "Reset Salaries"},
      {"R&oster Tools", "WEEKSOFF", "Rest With Weeks Off"},
      {"R&oster Tools", "RemoveAllPlayerDownAndDistanceAutoPulls", "Clear All Player Down and Distance Auto-Pulls"},
      {"R&oster Tools", "RemoveAllPlayerPreferredSideSettings",
       "Clear All Player Preferred Side (Left/Right) Settings"},
      {"R&oster Tools", "RELEASEALLPLAYERS", "Release All Players"},
      {"Coach", "ImportCoachMenu", "Import Coach "},
      {"Team", "ModifyTeamCommand", "Modify Team"},
      {"Team", "TENDENCIES", "Scout"},
      {"Team", "TEAMNOTEBOOK", "Notebook"},
      {"Reports", "ViewPrintRosterMenu", "View/Print Roster"},
      {"Reports", "INJURYREPORT", "Current Injuries"},
      {"Reports", "InjuryHistoryMenu", "Injury History"},
      {"Reports", "SALARYREPORT", "Salaries"},
      {"Reports", "PrintPlayerCardsMenu", "Print Player Cards"},
      {"Reports", "CardsCommand", "Cards"},
      {"Help", "GridvaneKeyMenu", "Gridvane Key"},
      {"Help", "FootballManualMenu", "Football Manual"},
  };
  return items;
}

// True tells the caller the entry is dealt with, which includes a command that the user declined.
bool RunRosterEntry(const std::string& name) {
  // Pairs a menu control name with the view name the edit grid takes: EDITPASING opens the grid as
  // PASSING.
  static const char* const kinds[][2] = {{"EDITGENERAL", "GENERAL"}, {"EDITRATINGS", "RATINGS"},
                                         {"EDITOFFENSE", "OFFENSE"}, {"EDITPASING", "PASSING"},
                                         {"EDITDEFENSE", "DEFENSE"}, {"EDITRETURNS", "RETURNS"},
                                         {"EDITKICKING", "KICKING"}};
  for (const auto& k : kinds)
    if (name == k[0]) {
      RosterEditGridCommand(k[1]);
      return true;
    }
  if (name == "CreatePlayerMENU" || name == "ModifyPlayerMENU" || name == "TradePlayerMENU") {
    // These change league files: the league-change warning comes first, and a No ends them.
    WarnLeagueFileChange();
    // The warning leaves its answer in a shared field, so it is tested straight after the call. No
    // returns true so that the caller does not go on to open the editor.
    if (LeagueTables.MessageBoxAnswer == static_cast<int>(MsgAnswer::No)) return true;
    return false;  // the editors' own openers run next
  }
  // Names are compared exactly, case included. A new menu item needs a branch here as well as its
  // line in RosterEntryItems.
  if (name == "VIEWPLAYERMENU") RosterViewPlayerCommand();
  else if (name == "ActiveInactiveMENU") RosterActiveInactiveCommand();
  else if (name == "ClearInjuryMENU") RosterClearInjuryCommand();
  else if (name == "ReleasePlayerMENU") RosterReleasePlayerCommand();
  else if (name == "DeletePlayerMENU") RosterDeletePlayerCommand();
  else if (name == "DraftPlayersMENU") RosterDraftPlayersCommand();
  else if (name == "ImportPlayersMENU") RosterImportPlayersCommand();
  else if (name == "RELEASEALLPLAYERS") RosterReleaseAllPlayersCommand();
  else if (name == "MoveMultiplePlayersMenu1") RosterMoveMultiplePlayersCommand();
  else if (name == "RESETALLSTATS") RosterResetStatsCommand();
  else if (name == "RESETSALARIES") RosterResetSalariesCommand();
  else if (name == "WEEKSOFF") RosterRestWeekCommand();
  else if (name == "SetActiveRosterMENU") RosterSetActiveRosterCommand();
  else if (name == "RemoveAllPlayerDownAndDistanceAutoPulls") RosterClearAutoPullsCommand();
  else if (name == "RemoveAllPlayerPreferredSideSettings") RosterClearPreferredSidesCommand();
  else if (name == "ComputerGmGameDayMENU") RosterComputerGmCommand();
  else if (name == "UsageMENU") RosterPlayerUsageCommand();
  else if (name == "SetStartingQbMENU") StartingQuarterbacksCommand();
  else if (name == "ExportCoachMENU") ExportCoachCommand();
  else if (name == "ImportCoachMenu") ImportCoachCommand();
  else if (name == "InformationMENU") InformationCommand();
  else if (name == "ModifyTeamCommand") ModifyTeamCommand();
  else if (name == "TENDENCIES") OpenWindowByName("FBScout");
  else if (name == "TEAMNOTEBOOK") NotebookCommand();
  else if (name == "StatisticsMENU") RosterTeamStatisticsCommand();
  else if (name == "ViewPrintRosterMenu") RosterViewPrintRosterCommand();
  else if (name == "INJURYREPORT") RosterInjuryReportCommand();
  else if (name == "InjuryHistoryMenu") RosterInjuryHistoryCommand();
  else if (name == "SALARYREPORT") RosterSalaryReportCommand();
  else if (name == "PrintPlayerCardsMenu") PrintCardsCommand();
  else if (name == "CardsCommand") CardsCommand();
  else if (name == "GridvaneKeyMenu") OpenWindowByName("FbAboutKEY");
  else if (name == "FootballManualMenu") RosterFootballManualCommand();
  else if (name == "EditNamesCommand") RosterEditNamesCommand();
  else if (name == "PlayAnalysisMENU" || name == "PlayAnalysisCommand") RosterPlayAnalysisCommand();
  else return false;
  return true;
}

void RosterFootballManualCommand() { OpenFootballManual(); }

}  // namespace gv

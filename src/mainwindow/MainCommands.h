#pragma once
// The main window's commands: what each main button and menu item does, the questions in
// front of them, the state each game launch prepares and which items a game session
// disables. They run without a display; the windows they open are opened by name.
#include <string>
#include <vector>

#include "reports/ProgramDocuments.h"

namespace gv {

// A click of main button `index` (0 to 16), dispatched by its caption. Ignored while another
// click is handled (MainCommandBusy) or while a game session is active; every path ends with
// MainCommandBusy back at 0.
void ClickMainCommand(int index);
// The same dispatch by a caption ("Play", "Team Stats", "Stats", ...); an unknown caption does
// nothing. Used by ClickMainCommand after its guard.
void RunMainCaption(const std::string& caption);
// A click of the menu item with that control name ("EXHIBITION", "SetupSubMenu(3)", ...).
// A name that is not a command of the main window does nothing.
void RunMenuCommand(const std::string& control);
// Enables or disables the game and league items by the game session: all of
// SessionLockedMenuItems() enabled when GameSessionActive is not "Y", all disabled when it is.
void EnableMainMenu();
// The control names EnableMainMenu sets, in order (menus, submenus and items).
const std::vector<std::string>& SessionLockedMenuItems();

// The commands the start-up's opening window runs as their menu item or button would.
void ScheduledLeagueGamesCommand();  // "Scheduled &League Game(s)"
void TeamsAndRostersCommand();       // "Teams And Rosters"
void DatabaseCommand();              // the main button "Database"
void DraftPlayersCommand();          // "Draft Players"
// A playoff folder's "Play" after its questions: the playoff window, prepared.
void PlayoffPlayCommand();

// ---- Game launches ----
enum class GameLaunch { Exhibition, UnscheduledLeague, Scenario };
// Prepares the launch's flags (see the table in MainCommands.cpp) and opens the team-choice
// window FbGameTeams; the exhibition enables the menus again after it closes.
void LaunchGame(GameLaunch kind);
void LaunchExhibitionGame();
// Empties the game slots, loads the schedule and the leader boards and opens the scheduled
// games window AUTOPLAYSKED.
void LaunchAutoplay();
// Asks "Warning: Games have already been played! Continue?" when the loaded schedule holds a
// played game; false when the user answers No.
bool ScheduleEditingConfirmed();
// The question in front of a rolled legacy league's games. True when the games may go on
// (nothing to ask, or Yes: the rules are saved with the rosters confirmed); false on No.
bool ConfirmLegacyRosters();

// ---- Web pages and documents ----
enum class MakerPage { ServiceUpdates, ShopForSeasons, HomePage, Newsletter, SocialMedia };
// The page's address (the project's own site).
std::string MakerPageAddress(MakerPage page);
// Opens the page with the desktop; a failure shows the page's message. Repaints the news page.
void OpenMakerPage(MakerPage page);
// OpenProgramDocument, OpenFootballManual, OpenStrategyGuide: reports/ProgramDocuments.h.

// ---- The author's tools ----
// DeveloperToolsShown: league/ProgramDocuments.h.
void RunAuthorToolsCommand();      // Alt+D: the data-production tools window
void RunAuthorDataToolCommand();   // Alt+L
void RunProjectionCommand();       // "Projection Year Advancement"

// ---- The menu bar ----
// One menu, submenu or item of the main window's menu bar. `parent` is the control name of
// the menu that holds it ("" for a menu of the bar); entries are listed in the bar's order,
// every menu before its items.
struct MainMenuEntry {
  const char* parent;
  const char* control;
  const char* caption;  // with its access key ("Scheduled &League Game(s)")
  bool isMenu;
};
const std::vector<MainMenuEntry>& MainMenuEntries();

}  // namespace gv

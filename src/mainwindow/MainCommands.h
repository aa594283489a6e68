#pragma once
// The main window's commands: what each main button and menu item does, the questions in
// front of them, the state each game launch prepares and which items a game session
// disables. They run without a display; the windows they open are opened by name.
#include <string>

namespace gv {

// A click of main button `index` (0 to 16), dispatched by its caption.
void ClickMainCommand(int index);
// A click of the menu item with that control name ("EXHIBITION", "SetupSubMenu(3)", ...).
void RunMenuCommand(const std::string& control);
// Enables or disables the game and league items by the game session.
void EnableMainMenu();

// The commands the start-up's opening window runs as their menu item or button would.
void ScheduledLeagueGamesCommand();  // "Scheduled &League Game(s)"
void TeamsAndRostersCommand();       // "Teams And Rosters"
void DatabaseCommand();              // the main button "Database"
void DraftPlayersCommand();          // "Draft Players"
// A playoff folder's "Play" after its questions: the playoff window, prepared.
void PlayoffPlayCommand();

}  // namespace gv

#pragma once
// The team-choice window FbGameTeams without its display: its activation, a side's folder
// and team choice (which loads the team into its slot at once), "Play" (which prepares the
// game, opens the set-up window and then shows the game window or plays the game at once)
// and "Cancel". Its values are GameSetup.TeamSides; the window paints them.
#include <string>

namespace gv {

// Every showing: both sides on the active league folder, the caption, the marks of a new
// game cleared and both team lists filled from the league's teams by name.
void ActivateGameTeams();
// The side's folder list moves to `folder` (no final backslash): its teams are read from
// that folder's "CITY" file; a folder without one lists no teams. The active league folder
// is left as it was.
void ChangeTeamFolder(int side, const std::string& folder);
// A click on row `row` of the side's team list: the team is loaded into slot `side` with its
// lineups, and its title, colours, lineups and logo are drawn.
void ClickGameTeam(int side, int row);
// Shows or hides the logo of the side League.CurrentTeamSlot.
void DisplayGameTeamsLogo();
// "Play". True when the window hides itself (the game was started or played).
bool PlayGameTeams();
// The game window's team panels for a new or resumed game: the offence and defence captions,
// their colours from each team's home colours, and the analysis panel's team labels, with
// its photos hidden and its grids emptied.
void PrepareGameWindowTeamPanels(const std::string& visitorCaption, const std::string& homeCaption);
// "Cancel": the session ends and the league is read again from its folder.
void CancelGameTeams();

}  // namespace gv

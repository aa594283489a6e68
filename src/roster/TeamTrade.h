#pragma once
// The single-team window "ONETEAM": the user picks one location of the league by division,
// either to move a team there (a free location) or to trade a player to the team there. The
// window is a view of TeamEditing.OneTeam (roster/TeamEditingState.h); what it is for comes
// from WindowCallerContext ("TRADEPLAYER" trades, anything else moves).
#include <string>

namespace gv {

// The first team number of division d (1..18) and how many numbers it holds.
int FirstTeamOfDivision(int d);

// Every opening: the division list, the chosen division's locations and the captions.
void ActivateOneTeam();
// A click on division entry `index` (0 first).
void ChooseOneTeamDivision(int index);
// "Relocate Team" / "Trade Player" (or a double-click) with location entry `index` (0 first,
// -1 none). True when the window is to hide.
bool OneTeamCommand(int index);

// Moves the team CurrentTeamNumber to the free number `destination` with its records,
// players and games; the old number is left free. False (refused with a message, nothing
// changed) when a team is there or the files could not be written.
bool RelocateTeamTo(int destination);
// Trades the player at roster position CurrentPlayerIndex of slot 1 (team CurrentTeamNumber)
// to the team `destination`: he takes the lowest opening of its roster, loses his lineup
// places and roles on both teams. His old position keeps him with 255 when he has replay
// games, else it becomes free. Both teams are saved as one: whole, or (told once, which file
// and why) both as they were, and then both slots are read again from their files, the player
// on his old team. False when refused (a message says why), answered No or not saved.
bool TradePlayerTo(int destination);
// Empties every lineup place, special-teams role and skill depth place of the player at
// roster position p of slot s, in his records and in the slot's lineups and roles.
void ClearPlayerRoles(int s, int p);

// The roster window's "Trade Player" (refused during a game) and "Graphics" commands. A trade
// saves both teams itself; the window saves the team afterwards only when no trade ran.
void RosterTradePlayerCommand();
void RosterGraphicsCommand();

}  // namespace gv

#pragma once
// The roster window's player operations on the team of slot CurrentTeamSlot (number
// CurrentTeamNumber): view, active or inactive, clear an injury, release to the free-agent
// pool, delete, draft, import and release all. Questions go through ShowMessage; the windows
// they open go through the window opener (an unregistered window opens nothing and the steps
// after it still run).
//
// Release, Release All and Delete change the league files: they are refused while a game or an
// internet session runs, and the free-agent append and the team's save are one save (both
// written or neither, the slot in memory put back as it was).
namespace gv {

void RosterViewPlayerCommand();
void RosterActiveInactiveCommand();
void RosterClearInjuryCommand();
void RosterReleasePlayerCommand();
void RosterDeletePlayerCommand();
void RosterDraftPlayersCommand();
void RosterImportPlayersCommand();
void RosterReleaseAllPlayersCommand();

// The redraw after a change of players and its save: tabs, lineups, count and payroll, then
// the save when the roster window shows the team outside a game.
void RosterFullRefresh();
// In an internet game the changed side's lineup goes to the opponent.
void RosterLineupBroadcast();

}  // namespace gv

#pragma once
// The lineups a team plays from, and the formations of the next snap.
#include <cstdint>

#include "league/LeagueState.h"

namespace gv {

// Rebuilds the offensive lineups (formations 1..13), the defensive lineups (1..16) and the
// special-team role holders of team slot League.CurrentTeamSlot from the positions and role
// flags stored with its players, taking players in roster order (of two players with the
// same position the higher roster slot keeps it). During a game session players who are not
// fit or not due to play this game are left out. Does nothing while a league tool rewrites
// all teams.
void BuildTeamLineups();
// Empties slot s's special-team role holders (kickers, punter, returners, holder, long
// snapper, gunners).
void ClearRoleHolders(int s);
// Whether roster slot p plays in one formation's lineup.
bool LineupHolds(const OneBased<uint8_t, LineupSlotCount>& lineup, int p);

// Chooses the offensive and defensive formation of the next snap from the game plans of
// the sides Game.OffenseSide and Game.DefenseSide, within the formations the league rules
// allow, and puts the defensive call back to its defaults. Does nothing while the play box
// waits for the defence of a try.
void SelectPlayFormations();

}  // namespace gv

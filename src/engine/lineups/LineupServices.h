#pragma once
// The lineup and depth-chart routines: the slot-position checks, the automatic fills of the
// lineups and special-team roles, the lineup unit ratings, the default depth charts and the
// per-snap substitution. Like the league routines they take no arguments: they work on the
// team slot League.CurrentTeamSlot and team League.CurrentTeamNumber (and the working values
// of LineupWork.h), which the caller sets.

namespace gv {

// ---- Slot-position checks ----
// Whether the player whose trimmed code is in Lineup.PlayerOffensePosition plays his own
// position in slot Lineup.CurrentLineupSlot of offensive formation Lineup.LineupFormationShown:
// the answer "Y"/"N" in Lineup.PlayingOwnPosition; the formation-table entry used is left in
// Game.OffenseFormationTableIndex. Formation 0 (its labels empty) answers "Y".
void CheckOffenseSlotPosition();
// The same for a defensive slot with Lineup.PlayerDefensePosition. Formation 0 answers "N".
void CheckDefenseSlotPosition();

// ---- Availability ----
// Whether roster slot p of team slot s may be placed by an automatic fill: on the team,
// active, and during a game healthy, not ejected, not scheduled off, not resting and within
// his available games.
bool AvailableForLineup(int s, int p);

// ---- Automatic fills ----
// Completes the slot's lineups and roles: offence, defence, special teams, then the unit
// ratings. Outside a game it first clears the rest counts and the usage tables.
void AutofillTeamLineups();
// Loads the teams of slots 1 and 2 afresh from the league files, each with its lineups built
// and filled.
void ReloadGameTeamsWithLineups();
// Fill the empty slots of the 13 offensive, the 16 defensive lineups; filled slots stay.
void AutofillOffenseLineups();
void AutofillDefenseLineups();
// Fills the empty special-team roles, then the extra-point kicker and the coverage gunners.
// Outside a game the chosen players' role marks are set; in a game no mark changes.
void AutofillSpecialTeams();
void AutofillExtraPointKicker();
void AutofillCoverageUnit();
// Empties the slot's lineups, every player's home slots (and their stored copies) and role
// marks (the gunner numbers stay), and the special-team role holders.
void ClearLineups();
// The places of the 13 offensive and 16 defensive formations of slot s that no player of its
// team holds as his home slot.
int EmptyLineupPlaces(int s);
// Outside a game: fills the empty places and the empty kicker and punter roles of the current
// slot's team, the places held staying; a team whose lineups are all empty gets its default
// depth charts and lineups. Whether anything was left to fill.
bool CompleteTeamLineups();
// Whether the home slots of slot s differ from the copies its players' records hold, as after
// a load that rebuilt the team's lineups: the team's files then lack what memory holds.
bool LineupsDifferFromRecords(int s);

// ---- Unit ratings ----
// The offensive, defensive and coverage-unit ratings of every formation of the slot, from
// its current lineups. Does nothing unless CurrentTeamNumber is 1..192.
void ComputeLineupUnitRatings();

// ---- Depth charts ----
// Ranks the slot's players on the fourteen position charts from their real seasons.
void GenerateDefaultDepthCharts();
// Sets the depth values of all 100 roster slots of the slot to 0.
void ClearDepthCharts();

// ---- Per-snap substitution ----
// Takes out of the offence's (defence's) lineup of the snap's formation the players its
// usage settings say should not play this snap, and refills the emptied slots without
// recording home slots. Do nothing outside "OFFENSE" ("DEFENSE"), after a quick
// substitution of this snap, in no-huddle or in hurry-up.
void SubstituteOffenseForSnap();
void SubstituteDefenseForSnap();

}  // namespace gv

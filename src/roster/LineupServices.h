#pragma once
// The lineup and depth-chart services the league routines call. They work on the team slot
// CurrentTeamSlot (its team number taken from SlotTeamNumber) and take no arguments.
// Until the lineup and depth-chart routines are built, the plain defaults in
// LineupServices.cpp stand in: they leave the slot's depth charts, lineups and special-team
// roles as they are.

#include <cstdint>
#include <string>

namespace gv {

// Fills every empty position of the slot's 13 offensive and 16 defensive lineups and its
// special-team roles (outside a game first clearing the per-game substitution tables).
void AutofillTeamLineups();
// Builds the per-position depth ranks of the slot's players.
void GenerateDefaultDepthCharts();
// Sets the depth-rank bytes of all 100 roster slots of the slot to 0.
void ClearDepthCharts();
// Empties the slot's lineups, the players' formation positions and role flags, and the
// special-team role holders.
void ClearLineups();
// Fill the empty slots of the offensive lineups, of the defensive lineups, and the
// special-team roles.
void AutofillOffenseLineups();
void AutofillDefenseLineups();
void AutofillSpecialTeams();
// Substitutes the defence's players for the coming snap by their usage settings (works on
// DefenseSide and the snap's DefenseFormation).
void SubstituteDefenseForSnap();

// ---- Slot position check ----
// The question and answer of the slot position check: the formation (table index) and lineup
// slot asked about, the player's trimmed position code, and "Y" when he plays a position he
// knows, "N" when he does not.
struct SlotPositionCheckState {
  std::string PlayingOwnPosition = "Y";
  int32_t LineupFormationShown = 0;
  int32_t CurrentLineupSlot = 0;
  std::string PlayerOffensePosition;
};
extern SlotPositionCheckState SlotCheck;

// Judges whether PlayerOffensePosition suits the label of lineup slot CurrentLineupSlot of
// offensive formation LineupFormationShown for team CurrentTeamNumber (slot CurrentTeamSlot),
// leaving the answer in PlayingOwnPosition.
// Default until the lineup checks are built: answers "Y" (every player plays his own
// position).
void CheckOffenseSlotPosition();

}  // namespace gv

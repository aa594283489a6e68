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

}  // namespace gv

namespace gv {

// ---- The slot position check the formulas ask ----
// Inputs and answer of CheckOffenseSlotPosition: the formation and lineup slot asked about,
// the player's trimmed offensive position code, and the answer "Y" (plays his own position)
// or "N".
struct SlotPositionCheckState {
  std::string PlayingOwnPosition = "Y";
  int32_t LineupFormationShown = 0;
  int32_t CurrentLineupSlot = 0;
  std::string PlayerOffensePosition;
};
extern SlotPositionCheckState SlotPositionCheck;

// Answers in SlotPositionCheck.PlayingOwnPosition whether the player fits the label of the
// lineup slot asked about, and sets Game.OffenseFormationTableIndex to the formation shown
// (1 above 14).
// Default until the lineup rules are built: every player is accepted ("Y" is left as set).
void CheckOffenseSlotPosition();

}  // namespace gv

#pragma once
// The human defence's controls on the game window: each handler reads and writes
// DefensePanel (session/DefensePanelState.h) and the defensive call of the game state, and
// refreshes what depends on it (the match-ups, the panel's grid, the offence's audible
// chance, the field). A selection made by code calls the list's handler itself, unless a
// guard (BlitzListFilling, KeyedListsFilling, CbMatchDisplayGuard, DefenseFormationChanging)
// says the handler must not act.
#include <string>

namespace gv {

// ---- Calling the play ----
// The call list clicked: applied (double-click mode) or called (single-click mode, or after
// "The Offense Is Not Running A Play").
void DefensePanelListClick();
// The call list double-clicked: called in double-click mode.
void DefensePanelListDoubleClick();
// The five call labels: a click selects that row of the call list; a double click calls it.
void DefensePanelDefLabelClick(int i);
void DefensePanelDefLabelDoubleClick(int i);
// Checks the chosen row against the formation and hands the call to the play-calling box.
void DefensePlayCalledFromList();
// Double-click mode's single click: applies the chosen row as the pending call, refusing a
// call the formation cannot play (the call then stands at "BASIC").
void ApplyDefensiveListCall();

// ---- Formation, quick defence, coverage ----
void DefensePanelPlatoonClick();
void DefensePanelQuickDefenseClick();
void DefensePanelCoverageClick();

// ---- Option labels and lists ----
void DefensePanelShowCoverClick(int i);
void DefensePanelCoverSpreadClick(int i);
void DefensePanelLinePlayClick(int i);
void DefensePanelBlitzOptionClick(int i);
// A press on blitz entry `row` (0-based) toggles that blitzer.
void DefensePanelBlitzListMouseDown(int row);
void DefensePanelAutoBlitzClick(bool checked);
void DefensePanelQbSpyClick();
void DefensePanelKeyListClick();
// Row `row` of the double-coverage list was chosen or unchosen by the user.
void DefensePanelDoubledListClick(int row);
void DefensePanelDoubledPassClick();
void DefensePanelLineupCommandClick();

// ---- The match-up controls ----
void DefensePanelCoverDeepClick(int i);
void DefensePanelRunSupportClick();
void DefensePanelRotateCoverageClick(bool checked);
void DefensePanelCoverPrefClick(int k);
void DefensePanelCustomDepthClick(int k);
void DefensePanelCbMatchClick();
void DefensePanelFreeSafetySlotClick();
void DefensePanelResetCoverClick();
void DefensePanelMatchCommandClick();
void DefensePanelHideMatchupsClick();
void DefensePanelMisMatchClick();
// "L": the lineups window on the defence's formation, then the panel follows the lineup.
void DefensePanelLineupClick();

// ---- Helpers the panel's filler shares ----
// Sets FormationTableIndex for the called formation; returns the formation's backs by it.
int DefensePanelBacksByTableIndex();
// Clears every blitz: flags, count, the blitz list's marks and players.
void DefensePanelClearBlitzes();
// The mismatch warning of the blitz list: its text ("" none).
std::string DefensePanelMismatchText();
// Keeps the offence's split-wide and extra-blocker flags of its call, to be put back when
// the defence calls.
void DefensePanelSaveOffenseFlags();

}  // namespace gv

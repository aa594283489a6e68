#pragma once
// Player clicks on the game window between snaps: a marker pressed opens the quick
// substitution for that lineup position (or a return man), the "Swap" labels exchange the
// defensive ends, the outside linebackers or the cornerbacks' coverage, a lineup row opens
// the player's statistics window, the player card and the skill-player labels of the offence
// panel answer clicks, a team logo opens its roster menu, and the team menus write a usage
// report. The window passes the button and the row; these decide and act.
namespace gv {

// The gates every player click passes (the tempo gate beeps when it refuses).
bool PlayerClickTurnGateOpen();
bool PlayClockGateOpen();  // refuses in the last 5 seconds of the play clock
bool SpectatorGateOpen();
bool TempoGateOpen();

void OLabMouseDown(int index, bool leftButton);
void DLabMouseDown(int index, bool leftButton);
void SwapLabelClick(int index);  // 0 "DE's", 1 "OLB's", 2 "CB's"
// Double clicks on row `row` of lineup grid k (team slot k), inset lineup k (1 the defence,
// 2 the offence) and out-of-game list k.
void LineupGridDblClick(int k, int row);
void InsetLineupGridDblClick(int k, int row);
void OutGridDblClick(int k, int row);
// The player card.
void GamePlayerImageClick();
void PlayerNameLabelClick();
void PlayerRatingLabelClick(int index);
void PlayerPictureBoxClick();
// The skill-player labels of the offence panel (lineup slots 1..6).
void PlayerLabelClick(int index);
void PlayerLabelMouseMove(int index);
void TeamImageClick(int k);
// The team menus' usage report for CurrentTeamSlot: written to the league folder's report
// file and shown.
void ShowUsageReport();

}  // namespace gv

#pragma once
// Keeps the game window in step with the game: the full screen refresh, the pre-snap field
// redraw and the information tabs' refresh. They write the game window's control model
// (session/GameFormModel.h). While the window is hidden (an instant game, headless play)
// only the game values the refresh settles are written; nothing is drawn.
#include "display/InfoTabs.h"

namespace gv {

void RefreshGameScreen();
void RedrawField();
// Builds the tired-player lists of the "Use" tab and shows the " M! " labels when a listed
// player is found.
void DisplayMeterWarningLists();
// A tab change made by the refresh: the new tab's panels, and its tired lists when it is "Use".
void ShowChangedInfoTab();
// Whether roster slot `player` of side `side` is tired by the meter-warning setting.
bool IsTiredPlayer(int side, int player);

}  // namespace gv

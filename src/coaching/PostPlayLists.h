#pragma once
// What the game window shows again after each shown play: the formation list of the side
// about to call, with the game plan's flex formations named, and the replay button.
#include <string>
#include <vector>

namespace gv {

// The rows of `side`'s formation list (13 offensive or 16 defensive formations): rows 1 and
// 2 name the plan's flex choices, padded or cut to 13 characters and marked " Flx" (offence)
// or "Flx" (defence); a formation the league's rules disable is a row of dashes.
std::vector<std::string> PlatoonListRows(int side, bool offense);

// In "OFFENSE" the offence's list is refilled with its row chosen; in "DEFENSE" the defence
// panel's list is refilled without a choice.
void RefillPlatoonListAfterPlay();

// The replay button shows when the last video recorded a step and the field is horizontal.
void ShowReplayButtonAfterPlay();
// Its place: 40 units above the running-clock timeout button when that shows, else level
// with it.
void PlaceReplayButton();

}  // namespace gv

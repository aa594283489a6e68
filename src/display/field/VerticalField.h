#pragma once
// The pre-snap picture of the upright field: the offence attacks toward the top, the ball on
// its lane, the end zones with the home nickname, the 22 markers with name-and-rating
// captions placed from the vertical alignment, and the small statistics lines. It reads the
// game and writes only the game window's controls and the display state.
#include "display/field/VerticalAlignment.h"

namespace gv {

// The alignment of the last vertical drawing (rows and laterals of both sides).
extern VerticalAlignment VerticalFieldAlignment;

void DrawVerticalField();

// The offence's and defence's alignment rules' inputs, read from the game for this snap.
VerticalOffenseInput VerticalOffenseInputFromGame();
VerticalDefenseInput VerticalDefenseInputFromGame();

}  // namespace gv

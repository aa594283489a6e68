#pragma once
// The pre-snap picture of the horizontal field (and the shared steps of the scrimmage
// close-up): the ball on its spot and lane, the goal posts, the 22 markers with their
// captions where the alignment puts them, frame 0 of the play video and the geometry the
// video reads. It reads the game and writes only the game window's controls and the display
// state, so a drawn game plays as an instant one.

namespace gv {

void DrawHorizontalField();

}  // namespace gv

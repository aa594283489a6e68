#pragma once
// The game window's card panel 0: the mouse-over player box drawn from the card model.

namespace gv {

class GAMEFORM;

// Creates the card panel in the window (once) and repaints it whenever the box changes.
void InstallGameFormPlayerCard(GAMEFORM& form);
// Paints the card panel from the model: shown while the card and the window's box are shown.
void PaintGameFormPlayerCard(GAMEFORM& form);

}  // namespace gv

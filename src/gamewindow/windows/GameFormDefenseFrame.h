#pragma once
// The defence's frame on the game window: the panel's state (session/DefensePanelState.h)
// is copied into the window's controls before each repaint, and the lists that take several
// rows show every chosen row afterwards.
class QWidget;

namespace gv {

class GAMEFORM;

// Before the window paints its controls: the defence's panel into the control model, once
// the panel has been filled.
void GameFormDefenseFrameBeforePaint();
// After the window has painted its controls: the blitz and double-coverage lists take
// several rows, each chosen row of the panel shown selected.
void GameFormDefenseFrameAfterPaint(const GAMEFORM& window);

}  // namespace gv

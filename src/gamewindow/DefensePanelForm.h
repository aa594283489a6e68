#pragma once
// The defence's panel on the game window: DefensePanel's lists and option labels copied into
// the window's controls (session/GameFormModel.h), and the window's clicks on those
// controls passed to the panel's handlers (gamewindow/DefensePanelEvents.h). Only controls
// the window has are written; their places belong to the window's layout.
#include <string>

namespace gv {

// Copies the panel's lists (entries, chosen row, enabled) and labels (on or off, captions)
// into the window's controls of the same names; once the panel has been filled, also its
// headers (placed over their lists), captions, list colours and type, and shows the frame's
// standing controls. The man match-ups' picture follows the panel only after a click on it.
void DefensePanelToForm();
// The window's list `name`(`index`): row `row` was clicked (or double-clicked). Returns
// whether the control belongs to the defence's panel (the click was handled).
bool DefensePanelFormListClick(const std::string& name, int index, int row, bool doubleClick = false);
// A press on the window's label `name`(`index`); true when the label belongs to the panel.
bool DefensePanelFormLabelClick(const std::string& name, int index);

}  // namespace gv

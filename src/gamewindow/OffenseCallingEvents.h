#pragma once
// The game window's clicks on the offence's calling controls, the timeout buttons and the
// players, by control name and index: the window sets the control's new value in GameForm
// (a check mark, a list's row) and calls these; each runs its handler. Returns whether the
// control is one of these.
#include <string>

namespace gv {

bool OffenseCallingButtonClick(const std::string& name, int index);
bool OffenseCallingCheckClick(const std::string& name, int index);
bool OffenseCallingListClick(const std::string& name, int index);
// A label pressed (marker presses take the button: left or not).
bool OffenseCallingLabelClick(const std::string& name, int index, bool leftButton);
// The mouse over a play label or a skill-player label.
bool OffenseCallingMouseMove(const std::string& name, int index);
// A label or grid double-clicked at `row`.
bool OffenseCallingDoubleClick(const std::string& name, int index, int row);

}  // namespace gv

#pragma once
// The game window's "Reports", "Quick" and "Help" menus, drawn from the control model: the
// quick menu carries the field views, the zoom marks, the presentation toggles, the marker
// captions, the colour schemes, "Setup" and "Box". The menus are made once and brought up to
// date at every paint; a choice goes to the core's menu commands (gamewindow/GameMenus.h).
#include <functional>
#include <string>

class QMainWindow;
class QMenu;

namespace gv {

// Makes (the first time) and updates the three menus in the window's menu bar; `choose`
// runs for an item chosen, with its control name and index.
void PaintGameFormExtraMenus(QMainWindow& window, const std::function<void(const std::string&, int)>& choose);
// The window's "Quick" menu (nullptr before the first paint).
QMenu* GameFormQuickMenu(QMainWindow& window);
// Pops the "Quick" menu up at the mouse.
void PopUpGameFormQuickMenu(QMainWindow& window);

}  // namespace gv

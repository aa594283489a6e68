#pragma once
// The league tools window (FBLEAGUETOOLS) as plain data: its five frames and their check
// boxes, lists and buttons in LeagueToolsForm, what each click does, and the window's fit to
// the screen. The Qt window draws the form and hands every click here.
#include <string>
#include <vector>

#include "league/WindowLook.h"
#include "platform/ControlModel.h"

namespace gv {

inline constexpr const char* LeagueToolsCaption = "Gridvane! ZO Daredizo League Tools";

// What a control is, and the frame it stands in ("" for none; a frame names itself).
struct LeagueToolsControlInfo {
  std::string Name;
  std::string Kind;  // "Frame", "Check", "List", "Label", "Button"
  std::string Frame;
};

// Every control of the window, frames first.
const std::vector<LeagueToolsControlInfo>& LeagueToolsControls();

struct LeagueToolsWindowState {
  ControlModel Form;
  WindowSizing Size;
  bool Hidden = false;  // set when a command hides the window
};

extern LeagueToolsWindowState LeagueToolsWindow;

// Load: every control with its caption, items and design place, fitted to the screen.
void LoadLeagueToolsWindow();
// Each showing: the roster-limit caption, the playoff-folder button, the program settings
// read again, every check cleared and the lists set back.
void ActivateLeagueToolsWindow();
// A click on a control (its Checked or ListIndex already changed by the window). A button's
// tools, once its question is answered Yes, are one save: they change the league whole
// ("Reset Complete!") or, when a file cannot be read or written, not at all, and the user is
// told once which file and why ("The tools stopped: ...").
void LeagueToolsClicked(const std::string& name);

}  // namespace gv

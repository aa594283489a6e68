#pragma once
// The legacy roll window (FbLegacyLeague, "League League Tool") as plain data: its controls in
// LegacyRollWindow.Form, the load, each activation and the clicks. The Qt window draws the
// form and hands every click here; the roll itself is RollToNewYear (leaguetools/LegacyRoll.h).
#include <string>
#include <vector>

#include "league/WindowLook.h"
#include "platform/ControlModel.h"

namespace gv {

inline constexpr const char* LegacyRollCaption = "League League Tool";

struct LegacyRollControlInfo {
  std::string Name;
  std::string Kind;  // "Frame", "Check", "Option", "List", "Label", "Button"
};

const std::vector<LegacyRollControlInfo>& LegacyRollControls();

struct LegacyRollWindowState {
  ControlModel Form;
  WindowSizing Size;
  bool Fitted = false;  // the load scaled the window to the screen
  bool Hidden = false;
};

extern LegacyRollWindowState LegacyRollWindow;

// Load: the designed controls, the draft rounds (15 chosen), the retirement check, the
// real-rookie option and, when the catalog passes, the fit.
void LoadLegacyRollWindow();
// Each showing: the rookie availability, the catalog test, the option caption and the
// unfinished-season label.
void ActivateLegacyRollWindow();
// A click on a control (its Checked or ListIndex already changed by the window).
void LegacyRollClicked(const std::string& name);

}  // namespace gv

#pragma once
// The league rules window's controls as plain data (see platform/ControlModel.h) and the
// window's own flags. The rules routines write RulesForm, the window paints it, tests read it.
#include "platform/ControlModel.h"

namespace gv {

struct RulesWindowState {
  // Set while the window itself writes the year into "RulesYearText", so that the box's
  // change event does not apply the year defaults again.
  bool WritingRulesYear = false;
  // Set while the window ticks the multi-game injury check itself (no warning then).
  bool SettingMultiGameInjury = false;
};

extern RulesWindowState RulesWindow;
extern ControlModel RulesForm;

}  // namespace gv

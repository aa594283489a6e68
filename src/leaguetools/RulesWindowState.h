#pragma once
// The league rules window's controls as plain data (see platform/ControlModel.h) and the
// window's own flags. The rules routines write RulesForm, the window paints it, tests read it.
#include <map>
#include <string>
#include <vector>

#include "platform/ControlModel.h"

namespace gv {

struct RulesWindowState {
  // Set while the window itself writes the year into "RulesYearText", so that the box's
  // change event does not apply the year defaults again.
  bool WritingRulesYear = false;
  // Set while the window ticks the multi-game injury check itself (no warning then).
  bool SettingMultiGameInjury = false;
  // The selected rows of the lists where several rows may be selected ("TeamList",
  // "PauseTeamList"), by list name.
  std::map<std::string, std::vector<bool>> SelectedRows;
  // The window has filled its fixed lists (once per run).
  bool Loaded = false;
  // The team numbers with a location name in the order the team lists show them.
  std::vector<int> ListedTeamNumbers;
  // The window's size once fitted to the screen, in twips.
  double WidthTwips = 0;
  double HeightTwips = 0;
  // The page shown (0 to 9).
  int CurrentTab = 0;
  // The window is shown; Save and Cancel hide it.
  bool Shown = false;
};

extern RulesWindowState RulesWindow;
extern ControlModel RulesForm;

}  // namespace gv

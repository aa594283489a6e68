/*
 * Defines the single shared instances of the window's flags and controls.
 */
#include "leaguetools/RulesWindowState.h"

namespace gv {

RulesWindowState RulesWindow;
ControlModel RulesForm;

}  // namespace gv

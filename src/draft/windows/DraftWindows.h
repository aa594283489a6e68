#pragma once
// The draft's windows: the eligibility rules (FbDraftEligibility), the draft order
// (FBDRAFTORDER), the general managers (FBDRAFTGENERALMANAGERS), the draft itself (FBdraft)
// and the coach and general manager dashboard (FBGeneralManagerDashboard).
#include <QSize>

namespace gv {

// Registers the windows under their names with the window opener.
void RegisterDraftWindows();

// A window's size on the current screen: width = screen width x the smaller of 0.95 and
// factor x design shape / screen shape, height in the design shape.
QSize DraftWindowSize(double designWidth, double designHeight, double factor);

}  // namespace gv

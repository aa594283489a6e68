#pragma once
// What dresses the field once the players and the ball stand on it: the down markers, the
// first-down line and the field-goal range band; and the small toggle labels at the field's
// corner that switch the field view.
#include <string>

namespace gv {

// The down markers, the first-down line and the range band (shown only while a field goal
// from the spot has no chance at all) for the field view.
void DisplayDownAndDistanceMarkers();
// " H ", " V ", " S " (and on the vertical field " +/- ") at the field's corner, when the
// setting shows them.
void SetFieldToggleTips();

// The text of the horizontal field's down marker (" 3rd-7 ", " 2nd-Inches " or "3").
std::string DownMarkerText();

}  // namespace gv

#pragma once
// The "Sct" tab's scouting grid: how the offence has called plays, and how the defence has
// answered, at this down and distance over this game and the season.
#include <string>

namespace gv {

// The scouting logs' distance bucket of a number of yards to go: 1 "0-1", 2 "2-4", 3 "6-8"
// (5 yards included), 4 "9-11", 5 "12+" (also a negative distance).
int ScoutGridToGoBucket(int yardsToGo);
std::string ScoutGridToGoLabel(int bucket);

// Fills ScoutGrid and ScoutDownAndDistanceLabel for the coming snap. Changes no game value.
void DisplayScoutingGrid();

}  // namespace gv

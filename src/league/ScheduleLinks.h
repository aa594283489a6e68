#pragma once
// What the schedule needs from the league-wide team tables. Until those tables are part of
// the program state, the schedule asks them through this lookup; its default answers that
// every team number 1 to 192 is in use.
#include <string>

namespace gv {

// The location name of a team number (its CITY entry without trailing blanks); an empty
// name means the number is not in use.
using TeamLocationLookup = std::string (*)(int teamNumber);

std::string DefaultTeamLocation(int teamNumber);

struct ScheduleLinkState {
  TeamLocationLookup TeamLocation = DefaultTeamLocation;
};

extern ScheduleLinkState ScheduleLinks;

}  // namespace gv

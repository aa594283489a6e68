#pragma once
// What the schedule needs from the league-wide team tables: the schedule asks them through
// this lookup, whose default reads the league's city names (League.TeamCityNames) as the
// league load left them; tests may script it.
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

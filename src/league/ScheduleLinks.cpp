/*
 * Backs the schedule's team lookup, answering an out-of-range number with an empty name.
 */
#include "league/ScheduleLinks.h"

#include "league/LeagueState.h"

namespace gv {

ScheduleLinkState ScheduleLinks;

std::string DefaultTeamLocation(int teamNumber) {
  return teamNumber >= 1 && teamNumber <= MaxTeamNumber ? League.TeamCityNames[teamNumber] : std::string();
}

}  // namespace gv

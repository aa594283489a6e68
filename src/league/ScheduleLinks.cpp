#include "league/ScheduleLinks.h"

namespace gv {

ScheduleLinkState ScheduleLinks;

std::string DefaultTeamLocation(int teamNumber) {
  return teamNumber >= 1 && teamNumber <= 192 ? "Team " + std::to_string(teamNumber) : std::string();
}

}  // namespace gv

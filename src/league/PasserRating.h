#pragma once
// Two figures many windows and routines ask of the player under the shared cursor
// (CurrentTeamSlot, CurrentPlayerIndex, and for the rating CurrentStatSet): his passer
// rating and the display role class that picks his picture and panel layout.
#include <string>

namespace gv {

struct PlayerSummaryState {
  double ComputedStatValue = 0;  // the last computed figure (the passer rating)
  double PasserRating = 0;
  double EraPasserRating = 0;  // the rating adjusted for the length of the player's real season
  // "QB", "QB-RUN", "RB", "WR", "OL", "DL", "LB", "DB", "K", "P" or "GENERIC".
  std::string PlayerRoleClass;
};

extern PlayerSummaryState PlayerSummary;

// The passer rating of statistics set CurrentStatSet of the player: the professional
// formula (0 to 158.3, to one decimal), or the college efficiency formula for a college
// team. Sets ComputedStatValue, PasserRating and EraPasserRating.
void ComputePasserRating();

// The player's role class from his positions and real-life statistics (set 1).
void ClassifyPlayerRole();

}  // namespace gv

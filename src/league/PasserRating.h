#pragma once
// Two figures many windows and routines ask of the player under the shared cursor
// (CurrentTeamSlot, CurrentPlayerIndex, and for the rating CurrentStatSet): his passer
// rating and the display role class that picks his picture and panel layout.
#include <string>

namespace gv {

struct PlayerIdentity;
struct PlayerSeasonStats;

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

// The passer rating of one passing line: the professional formula (each of the four terms
// on the 0..2.375 scale, the interception term only bounded below; 100 x their sum / 6
// rounded half up to tenths, never below 0), or for a college team the efficiency formula
// (8.4 Y + 330 T + 100 C - 200 I) / A. No attempts rate 0 under either formula. The player
// rating and the team totals line of the statistics tables both use it.
double PasserRatingOfLine(double attempts, double completions, double yards, double touchdowns,
                          double interceptions, bool college);

// The player's role class from his positions and real-life statistics (set 1).
void ClassifyPlayerRole();
// The same class for any player's identity and real-life line.
std::string ClassifyPlayerRoleOf(const PlayerIdentity& id, const PlayerSeasonStats& real);

// The stock picture of a role class from ClassifyPlayerRole ("QB", "QB-RUN", "RB", ...): its
// name without folder or extension, "GenericImage" for any other class.
const char* StockRoleImageName(const std::string& role);

}  // namespace gv

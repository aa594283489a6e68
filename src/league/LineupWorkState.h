#pragma once
// The working values through which the lineup routines hand each other arguments and results
// (the caller sets them, the callee may leave them changed). Plain values in the store, as the
// team and player loads set the examined player's position codes and the formation worked on
// before they call the fills.
#include <string>

#include "league/LeagueState.h"

namespace gv {

struct LineupWorkState {
  int LineupFormationShown = 0;  // formation number worked on
  int CurrentLineupSlot = 0;     // lineup slot 1..11
  // Trimmed position codes of the player examined.
  std::string PlayerOffensePosition;
  std::string PlayerDefensePosition;
  std::string PlayerSpecialPosition;
  std::string PlayingOwnPosition = "Y";  // answer of the slot checks
  int FormationLoopIndex = 0;            // formation being rated
  int SnapSubstitutionActive = 0;        // 1 while a per-snap refill runs: no home slot is kept
  int AutofillBestPlayer = 0;
  long long AutofillBestScore = 0;
  long long AutofillRushFigure = 0;
  long long AutofillReceivingFigure = 0;
  // Game ratings of the player examined (the unit ratings read them).
  double CurrentRunRating = 0;
  double CurrentPassRating = 0;
  double CurrentPassRushRating = 0;
  double CurrentOverallGrade = 0;
  // True while the player statistics window is shown: the slot checks then judge a flex
  // formation by its own table.
  bool PlayerWindowVisible = false;
  // "Y" while the roster window only refreshes its tool tips: the team fill then fills
  // nothing and only rates the units.
  std::string RosterTipRefresh = "N";

  // ---- Inputs of the game-rating evaluations ----
  // The player window's "Playing Tired" check box: with the window shown and the box
  // checked, every player is rated as tired.
  bool PlayingTiredCheck = false;
  // 1 while the pre-play set-up wants a defender's alternate-reality figures.
  int UseAlternateRealityRatings = 0;
};

extern LineupWorkState Lineup;

}  // namespace gv

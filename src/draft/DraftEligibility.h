#pragma once
// Which pool players may be drafted: the league rules' age and season-year bounds
// (LeagueRules.DraftAgeMinimum .. DraftYearMaximum; a bound of 0 or less is no bound), and the
// eligibility window's store of the four bounds with its repairs.
#include <string>

namespace gv {

struct PlayerIdentity;
struct PlayerSeasonStats;

// Whether a player of that age and real-season line (set 1; his year is SeasonYearOffset +
// 1850) is inside the league's draft bounds.
bool DraftEligible(const PlayerIdentity& id, const PlayerSeasonStats& real);
// The same for pool player k of the loaded pool.
bool AgentDraftEligible(int k);

// The four bounds as the eligibility window shows them: plain numbers without blanks.
struct DraftEligibilityTexts {
  std::string AgeMin, AgeMax, YearMin, YearMax;
};
DraftEligibilityTexts DraftEligibilityBoxTexts();

// "Ok": reads each box's leading number (0 when none), rounds it (a half to the even
// neighbour) and clamps it to 16 bits; a minimum that is negative or above the maximum as
// entered (a maximum of 0 included) becomes 0, a negative maximum 0; then saves the rules.
// False when the rules file could not be written.
bool StoreDraftEligibility(const DraftEligibilityTexts& boxes);

}  // namespace gv

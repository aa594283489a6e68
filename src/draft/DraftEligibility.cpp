/*
 * Tests a player's age and season year against the four draft bounds in the shared LeagueRules
 * record, and carries those bounds to and from the eligibility window's texts.
 */
#include "draft/DraftEligibility.h"

#include <algorithm>

#include "draft/AgentPool.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "platform/Numbers.h"

namespace gv {

namespace {

constexpr int SeasonYearBase = 1850;

// Each side counts only when positive, so with 21 and 0 an age of 20 is outside and 40 is not.
bool OutsideBounds(int value, int minimum, int maximum) {
  return (minimum > 0 && value < minimum) || (maximum > 0 && value > maximum);
}

// Clamping before the narrowing cast turns 40000 into 32767 instead of a wrapped negative.
int16_t BoxValue(const std::string& text) {
  const long long n = RoundEven(Val(text));
  return static_cast<int16_t>(std::clamp<long long>(n, INT16_MIN, INT16_MAX));
}

}  // namespace

bool DraftEligible(const PlayerIdentity& id, const PlayerSeasonStats& real) {
  const LeagueRulesRecord& r = LeagueRules;
  const int year = real.SeasonYearOffset + SeasonYearBase;
  return !OutsideBounds(id.Age, r.DraftAgeMinimum, r.DraftAgeMaximum) &&
         !OutsideBounds(year, r.DraftYearMinimum, r.DraftYearMaximum);
}

// k is not checked here, so the caller must pass an index inside the loaded pool.
bool AgentDraftEligible(int k) {
  return DraftEligible(AgentPool.AgentIdentities[k], AgentPool.AgentSeasonStats[RealStatSet][k]);
}

DraftEligibilityTexts DraftEligibilityBoxTexts() {
  const LeagueRulesRecord& r = LeagueRules;
  // The order must follow the struct's fields, since swapped strings would still compile.
  return {std::to_string(r.DraftAgeMinimum), std::to_string(r.DraftAgeMaximum), std::to_string(r.DraftYearMinimum),
          std::to_string(r.DraftYearMaximum)};
}

bool StoreDraftEligibility(const DraftEligibilityTexts& boxes) {
  LeagueRulesRecord& r = LeagueRules;
  r.DraftYearMinimum = BoxValue(boxes.YearMin);
  r.DraftYearMaximum = BoxValue(boxes.YearMax);
  r.DraftAgeMinimum = BoxValue(boxes.AgeMin);
  r.DraftAgeMaximum = BoxValue(boxes.AgeMax);
  // A crossed pair loses its minimum: 2000 to 1990 is stored as 0 to 1990.
  if (r.DraftYearMinimum < 0 || r.DraftYearMinimum > r.DraftYearMaximum) r.DraftYearMinimum = 0;
  if (r.DraftYearMaximum < 0) r.DraftYearMaximum = 0;
  if (r.DraftAgeMinimum < 0 || r.DraftAgeMinimum > r.DraftAgeMaximum) r.DraftAgeMinimum = 0;
  if (r.DraftAgeMaximum < 0) r.DraftAgeMaximum = 0;
  return SaveLeagueRules();
}

}  // namespace gv

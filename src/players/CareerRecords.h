#pragma once
// The career totals of the encyclopedia in use, as the player window and the player cards read
// them: one record per player career, each adding up the seasons the encyclopedia stores. The
// tables stay empty until the career loader fills them; an empty table simply means that no
// player shows a Career line.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

// The totals of one statistics set over a career. Each field totals the season field of the same
// name; the longs hold the largest season value instead.
struct CareerStatSums {
  int32_t Games = 0;
  int32_t Fumbles = 0;
  int32_t FumblesRecovered = 0;
  int32_t FumbleTouchdowns = 0;
  int32_t RushAttempts = 0;
  int32_t RushYards = 0;
  int32_t RushTouchdowns = 0;
  int32_t RushLong = 0;
  int32_t Rushes10Plus = 0;
  int32_t RushFirstDowns = 0;
  int32_t ReceivingTargets = 0;
  int32_t Receptions = 0;
  int32_t ReceivingYards = 0;
  int32_t ReceivingLong = 0;
  int32_t ReceivingTouchdowns = 0;
  int32_t Receptions25Plus = 0;
  int32_t ReceivingFirstDowns = 0;
  int32_t Drops = 0;
  int32_t YardsAfterCatch = 0;
  int32_t PassAttempts = 0;
  int32_t PassCompletions = 0;
  int32_t PassYards = 0;
  int32_t PassTouchdowns = 0;
  int32_t PassInterceptions = 0;
  int32_t PassLong = 0;
  int32_t TimesSacked = 0;
  int32_t Passes25Plus = 0;
  int32_t BadPasses = 0;
  int32_t Tackles = 0;
  int32_t Stuffs = 0;
  int32_t StuffYards = 0;
  int32_t PassesDeflected = 0;
  int32_t Hurries = 0;
  int32_t Sacks = 0;
  int32_t SackYards = 0;
  int32_t Safeties = 0;
  int32_t Interceptions = 0;
  int32_t InterceptionYards = 0;
  int32_t InterceptionLong = 0;
  int32_t InterceptionTouchdowns = 0;
  int32_t KickReturns = 0;
  int32_t KickReturnYards = 0;
  int32_t KickReturnLong = 0;
  int32_t KickReturnTouchdowns = 0;
  int32_t PuntReturns = 0;
  int32_t PuntReturnYards = 0;
  int32_t FairCatches = 0;
  int32_t PuntReturnTouchdowns = 0;
  int32_t PuntReturnLong = 0;
  int32_t ExtraPointsAttempted = 0;
  int32_t ExtraPointsMade = 0;
  int32_t FieldGoalsAttempted = 0;
  int32_t FieldGoalsMade = 0;
  int32_t FieldGoalLong = 0;
  int32_t FieldGoalsMade40s = 0;
  int32_t FieldGoalsAttempted40s = 0;
  int32_t FieldGoalsMade50Plus = 0;
  int32_t FieldGoalsAttempted50Plus = 0;
  int32_t Punts = 0;
  int32_t PuntYards = 0;
  int32_t PuntLong = 0;
  int32_t PuntTouchbacks = 0;
  int32_t PuntsBlocked = 0;
  int32_t PuntReturnsAllowed = 0;
  int32_t PuntReturnYardsAllowed = 0;
  int32_t PuntsInside20 = 0;
  int32_t TwoPointConversions = 0;
  int32_t ForcedFumbles = 0;
};

inline constexpr int CareerRealSums = 1;    // Sums[1]: the real-life seasons
inline constexpr int CareerReplaySums = 2;  // Sums[2]: the replay seasons
// ExtensionMarker once the counters of runs, catches and passes of 25+ and 50+, runs without gain,
// kicking and starts hold career totals.
inline constexpr uint8_t CareerExtensionMark = 123;
// TraitTotalsMarker once the defensive totals (missed tackles, plays, blitzes, coverage) are kept.
inline constexpr uint8_t CareerTraitTotalsMark = 199;
// The element of the three-element totals that holds the replay seasons.
inline constexpr int CareerReplayElement = 2;

// One player's career: his names and positions from his first counted season, his estimated
// birth year and the totals of his seasons.
struct CareerRecord {
  std::string FullName;   // 20 characters, as the roster stores it
  std::string ShortName;  // 10 characters
  std::string OffensePosition;
  std::string DefensePosition;
  std::string SpecialTeamsPosition;
  int16_t BirthYear = 0;         // season year minus age of the first counted season
  std::string TeamAbbreviation;  // the per-team table's team; blank in the all-teams table
  OneBased<CareerStatSums, 2> Sums;  // [set]: 1 real seasons, 2 replay seasons
  uint8_t ExtensionMarker = 0;
  // Per set (1 real, 2 replay).
  OneBased<int32_t, 2> Rushes50PlusTotal;
  OneBased<int32_t, 2> Rushes25PlusTotal;
  OneBased<int32_t, 2> Receptions50PlusTotal;
  OneBased<int32_t, 2> Passes50PlusTotal;
  OneBased<int32_t, 2> RunsWithoutGainTotal;
  // Elements 0..2; only CareerReplayElement is written (the replay seasons).
  Indexed<int32_t, 0, 2> FieldGoalAttemptYardsTotal;
  Indexed<int32_t, 0, 2> FieldGoalMadeYardsTotal;
  Indexed<int32_t, 0, 2> KickoffsTotal;
  Indexed<int32_t, 0, 2> KickoffStartTotal;
  Indexed<int32_t, 0, 2> KickoffTouchbacksTotal;
  Indexed<int32_t, 0, 2> KickoffReturnsAllowedTotal;
  Indexed<int32_t, 0, 2> KickoffReturnYardsAllowedTotal;
  Indexed<int32_t, 0, 2> StartsOnOffenseTotal;
  Indexed<int32_t, 0, 2> StartsOnDefenseTotal;
  uint8_t TraitTotalsMarker = 0;
  int32_t MissedTacklesTotal = 0;
  int32_t PlaysOnDefenseTotal = 0;
  int32_t BlitzesTotal = 0;
  int32_t CoverageTargetsTotal = 0;
  int32_t CompletionsAllowedTotal = 0;
};

inline constexpr int CareerPassCount = 2;
inline constexpr int CareerLeaguePass = 2;  // the pass the player window's Career line reads

struct CareerRecordsState {
  // [pass] the loaded careers, numbered from 1 (element 0 of the vector is record 1).
  OneBased<std::vector<CareerRecord>, CareerPassCount> CareerRecords;
  OneBased<int32_t, CareerPassCount> CareerRecordCount;
  // The record of pass 2 matched to the player on show; 0 = none.
  int32_t CareerRecordIndex = 0;
};

extern CareerRecordsState Careers;

// Record `index` (1-based) of `pass`, or nullptr when there is none.
const CareerRecord* CareerRecordAt(int pass, int index);

}  // namespace gv

#pragma once
// The league-era table: season-wide league averages by league (1, 2) and calendar year,
// built once at start-up from the built-in season rows and read by nearly every formula
// that measures a player against the league of his season.
#include <cstdint>
#include <span>

#include "platform/OneBased.h"
#include "platform/SpanTouchedTable.h"

namespace gv {

inline constexpr long EraFirstLeague = 0;  // row 0 stays zero; leagues 1 and 2 are used
inline constexpr long EraLastLeague = 2;
inline constexpr long EraLastYear = 2500;

// Each league's row of years knows the span of years reached since it was last assigned
// (SpanTouchedTable.h): the seasons fill some four hundred of its 2,501 years, so a load and a reset
// copy those instead of the whole row.
using EraWholeTable = Indexed<SpanTouchedIndexed<int32_t, 0, EraLastYear>, EraFirstLeague, EraLastLeague>;
using EraRealTable = Indexed<SpanTouchedIndexed<double, 0, EraLastYear>, EraFirstLeague, EraLastLeague>;

// Indexed [league][year]. An entry no fill step reaches stays 0.
struct EraTableState {
  EraWholeTable EraGamesPerSeason;         // games per team in the regular season
  EraRealTable EraAverageA;                // yards per rushing attempt
  EraWholeTable EraRushAttempts;           // rushing attempts per team season
  EraRealTable EraCompletionPercent;       // completions per 100 pass attempts
  EraRealTable EraInterceptionPercent;     // interceptions per 100 pass attempts
  EraRealTable EraYardsPerCompletion;      // passing yards per completion
  EraWholeTable EraPassAttempts;           // pass attempts per team season
  EraRealTable EraSackPercent;             // sacks per 100 pass attempts
  EraRealTable EraPuntReturnAverage;       // yards per punt return
  EraRealTable EraKickoffReturnAverage;    // yards per kickoff return
  EraRealTable EraPuntAverage;             // gross yards per punt
  EraRealTable EraFieldGoalPercent;        // field goals made per attempt (0.85 = 85 %)
  EraWholeTable EraCompletionsPerGameScaled;  // team completions per game x 42/19
  EraRealTable EraPlaysPerGame;            // rushes + passes + sacks per team game
};

extern EraTableState Era;

// One built-in season row: year, league code ("NFL", "AAFC", "AFL") and the twelve
// columns in table order (games, rush average, rush attempts, completion %, interception %,
// yards per completion, pass attempts, sack %, punt return, kickoff return, punt average,
// field-goal fraction). In a year with two leagues the league-2 row comes first.
struct BuiltInEraRow {
  int Year;
  const char* Code;
  double Columns[12];
};

std::span<const BuiltInEraRow> BuiltInEraRows();

// Fills the fourteen arrays from the built-in rows and the fill rules; calling it again
// rebuilds the same table.
void LoadLeagueEraTable();

// Lookups that never leave the table: league 0 counts as league 1, and a league or year
// outside the arrays reads as 0.
int32_t EraValue(const EraWholeTable& table, long league, long year);
double EraValue(const EraRealTable& table, long league, long year);

// The years league 1 has rows for once the table is loaded.
inline constexpr long EraFirstRowYear = 1919;
inline constexpr long EraLastRowYear = 2300;
// The same lookups for formulas that must never read an empty year: a year before the first
// row or after the last reads the nearest year that has one.
long EraNearestRowYear(long year);
int32_t EraValueNearest(const EraWholeTable& table, long league, long year);
double EraValueNearest(const EraRealTable& table, long league, long year);

}  // namespace gv

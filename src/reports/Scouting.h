#pragma once
// Scouting tallies: what a team, or the whole league, did in a chosen situation, counted from
// the season scouting logs (League.TeamOffenseScouting / TeamDefenseScouting) and written as
// percentages into three-column result grids. The logs are only read; a tally rewrites its
// grid and nothing else.
#include <string>

#include "league/TeamFiles.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

// The entries of a log in use: those before the first entry whose down is 0 or above 4, or
// all of them when no entry is like that. Every reader of the season logs stops here.
int ScoutingLogLength(const ScoutingRecord& log);

// One side's filter. A position below 1 or above the side's range leaves that part open
// ("Any" is position 0, no selection -1).
struct ScoutFilter {
  int Down = 0;       // 1..4
  int ToGo = 0;       // ToGoRange 1..5
  int Zone = 0;       // GoalZone 1..3
  int Formation = 0;  // 1..13 on offence, 1..16 on defence
  bool IncludeBlowouts = true;
};

inline constexpr int ScoutOffenseFormations = 13;
inline constexpr int ScoutDefenseFormations = 16;

struct OffenseScoutTally {
  int TotalPlays = 0;
  int RunPlays = 0;  // play codes 1..10
  Indexed<int, 0, 16> FormationCount{};
  Indexed<int, 0, 99> PlayCodeCount{};
  Indexed<int, 0, 99> PatternCount{};
  Indexed<int, 0, 2> RunSideCount{};
  int PassPlays() const { return TotalPlays - RunPlays; }
};

struct DefenseScoutTally {
  int TotalPlays = 0;
  Indexed<int, 0, 16> FormationCount{};
  Indexed<int, 0, 99> CallCount{};
  Indexed<int, 0, 99> CoverageCount{};
  int BlitzPlays = 0;
  int BlitzerSum = 0;
  int KeyedPlays = 0;
  int DoubledPlays = 0;
  int AggressivePlays = 0;
  int ConservativePlays = 0;
};

// Whether an entry passes the filter: the blowout mark (byte 7 of an offensive entry, byte 9
// of a defensive one), then down, to-go range, goal zone and formation.
bool ScoutEntryMatches(const ScoutingEntry& e, const ScoutFilter& filter, bool offensiveLog);

// Adds the matching entries 1..ScoutingLogLength of one log to the tally. An entry whose
// codes could not index the counters (a formation above 16, a code, route, call or coverage
// above 99, an offensive run side above 2) is skipped whole; the tally goes on after it.
void TallyOffenseScouting(const ScoutingRecord& log, const ScoutFilter& filter, OffenseScoutTally& tally);
void TallyDefenseScouting(const ScoutingRecord& log, const ScoutFilter& filter, DefenseScoutTally& tally);

// A percentage cell's figure: "##0.0", right-aligned in 5 characters.
std::string ScoutFigure(double value);

// Clears a result grid (its size kept) and gives each of its three columns 35% of the grid's
// width, left-aligned.
void ClearScoutGrid(GridData& grid, double gridWidthTwips);
// Writes a finished tally: 99 rows, or one row "No Matching Plays" when nothing matched.
void WriteOffenseScoutGrid(GridData& grid, const OffenseScoutTally& tally);
void WriteDefenseScoutGrid(GridData& grid, const DefenseScoutTally& tally);

}  // namespace gv

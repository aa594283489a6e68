#pragma once
// The team statistics tables of one team slot: the section lists (which players a section
// shows, in which order), the team totals of the slot for a statistics set, and the text of
// the full tables (the expanded box score and the team statistics report).
#include <cstdint>

#include "platform/OneBased.h"
#include "platform/ReportText.h"

namespace gv {

// Team slots whose totals are kept: the two sides of a game and the scratch slot.
inline constexpr int TotalsSlotCount = 3;

template <class T>
using ByTotalsSlot = OneBased<T, TotalsSlotCount>;

// A section list: roster slots (1..100), entries past the count read as 0.
using SectionList = OneBased<uint8_t, 100>;

struct TeamStatsState {
  // ---- Team totals of a slot (during a game the play statistics keep some of them for
  // slots 1 and 2) ----
  ByTotalsSlot<int32_t> TeamPassAttempts, TeamPassCompletions, TeamPassingYards, TeamLongestPass,
      TeamBadPasses, TeamPasses25Plus, TeamInterceptionsThrown, TeamPassingTouchdowns, TeamTimesSacked;
  ByTotalsSlot<int32_t> TeamRushingAttempts, TeamRushingYards, TeamRuns10Plus, TeamRushingFirstDowns,
      TeamLongestRun, TeamRushingTouchdowns;
  ByTotalsSlot<int32_t> TeamReceptions, TeamDroppedPasses, TeamPassTargets, TeamReceivingYards,
      TeamReceptions25Plus, TeamReceivingFirstDowns, TeamLongestReception, TeamReceivingTouchdowns;
  ByTotalsSlot<int32_t> TeamKickReturns, TeamKickReturnYards, TeamLongestKickReturn, TeamKickReturnTouchdowns;
  ByTotalsSlot<int32_t> TeamPuntReturns, TeamPuntReturnYards, TeamFairCatches, TeamLongestPuntReturn,
      TeamPuntReturnTouchdowns;
  ByTotalsSlot<int32_t> TeamTackles, TeamSacks, TeamDeflections, TeamHurries, TeamStuffs;
  ByTotalsSlot<int32_t> TeamFumbles, TeamFumbleRecoveries, TeamFumbleReturnTouchdowns;
  ByTotalsSlot<int32_t> TeamInterceptionsMade, TeamInterceptionReturnYards, TeamLongestInterceptionReturn,
      TeamInterceptionReturnTouchdowns;

  // ---- Section lists, rebuilt by every BuildStatCategoryLists ----
  SectionList PassingSectionSlots;
  int32_t PassingSectionCount = 0;
  SectionList RushingSectionSlots;
  int32_t RushingSectionCount = 0;
  SectionList ReceivingSectionSlots;
  int32_t ReceivingSectionCount = 0;
  SectionList KickReturnSectionSlots;
  int32_t KickReturnSectionCount = 0;
  SectionList PuntReturnSectionSlots;
  int32_t PuntReturnSectionCount = 0;
  SectionList InterceptionSectionSlots;
  int32_t InterceptionSectionCount = 0;
  SectionList FumbleSectionSlots;
  int32_t FumbleListCount = 0;
  SectionList TackleSectionSlots;
  int32_t TackleListCount = 0;
  SectionList SackSectionSlots;
  int32_t SackSectionCount = 0;
  SectionList HurrySectionSlots;
  int32_t HurrySectionCount = 0;
  SectionList StuffSectionSlots;
  int32_t StuffSectionCount = 0;
  SectionList DeflectionSectionSlots;
  int32_t DeflectionSectionCount = 0;
  SectionList ForcedFumbleSectionSlots;
  int32_t ForcedFumbleSectionCount = 0;
  SectionList FumbleRecoverySectionSlots;
  int32_t FumbleRecoverySectionCount = 0;
  SectionList BlockingSectionSlots;
  int32_t BlockingListCount = 0;
  SectionList PenaltySectionSlots;
  int32_t PenaltySectionCount = 0;
};

extern TeamStatsState TeamStats;

// The team passer rating of a totals line: the passer rating of the team's passing totals,
// under the college formula for a college team.
double TeamPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions, bool college);

// Rebuilds the sixteen section lists of CurrentTeamSlot for CurrentStatSet, each sorted from
// high key to low (equal keys as the full-pass exchange sort leaves them), then, when no game
// is in progress, loads the slot's team totals. Leaves CurrentPlayerIndex changed.
void BuildStatCategoryLists();

// Sets the team totals of CurrentTeamSlot for CurrentStatSet: set 1 sums every total from
// the players, set 2 takes the volume totals from the team record, set 3 keeps the game's
// volume totals. Lines with impossible values are skipped. Does nothing while a game is in
// progress, without a slot (or for slot 4) or for a set outside 1..3.
void LoadTeamTotalsByKind();

// Appends one team's tables (CurrentTeamSlot, CurrentStatSet) to the report text. While a
// game is in progress the team number is taken from the slot. The text is composed in
// memory and cannot fail half-way.
void PrintTeamStatTables(ReportText& out);

}  // namespace gv

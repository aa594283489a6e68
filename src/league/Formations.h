#pragma once
// The fixed tables every snap is played from: the personnel of the 16 offensive and 16
// defensive formations with the position label of each of their 11 lineup slots, the
// formation names, and two word tables (the injury words and the weekday names).
//
// The tables are filled when the program starts and change afterwards in one place only: each
// snap recounts the tight ends of a three-back formation's entry from its lineup, and each game
// starts again from the filled count. The state's start-up value is the filled tables, so a
// program reset leaves them ready. Entry 0 of every
// formation table is empty (counts 0, labels and name empty): the entry of "no formation".
#include <string>

#include "league/LeagueState.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int FormationTableCount = 16;  // formations 1..16 of each side (and entry 0)
// A table by formation entry 0..16.
template <class T>
using ByFormationEntry = Indexed<T, 0, FormationTableCount>;
// Lineup slot of the quarterback in every offensive formation; slots 7..11 are the line.
inline constexpr int QuarterbackLineupSlot = 6;
// The injury word table covers every value of the player's injury byte.
inline constexpr long LastInjuryKind = 255;

struct FormationTableState {
  FormationTableState();

  // By offensive formation 1..16: running backs, wide receivers and tight ends.
  ByFormationEntry<int> OffenseFormationBacks;
  ByFormationEntry<int> OffenseFormationReceivers;
  ByFormationEntry<int> OffenseFormationTightEnds;
  // Position label of a lineup slot: [lineup slot 1..11][offensive formation 1..16].
  OneBased<ByFormationEntry<std::string>, LineupSlotCount> OffenseSlotPositions;

  // By defensive formation 1..16: linemen, linebackers and defensive backs (11 in all).
  ByFormationEntry<int> DefenseFormationLinemen;
  ByFormationEntry<int> DefenseFormationLinebackers;
  ByFormationEntry<int> DefenseFormationBacks;
  // Position label of a lineup slot: [lineup slot 1..11][defensive formation 1..16].
  OneBased<ByFormationEntry<std::string>, LineupSlotCount> DefenseSlotPositions;

  // Display names; offensive formations 14..16 have none.
  ByFormationEntry<std::string> OffenseFormationNames;
  ByFormationEntry<std::string> DefenseFormationNames;

  // Injury word of each injury kind (empty for kinds without one).
  Indexed<std::string, 0, LastInjuryKind> InjuryBodyParts;
  // 1 "Sunday" .. 7 "Saturday"; 0 empty.
  Indexed<std::string, 0, 7> WeekdayNames;
};

extern FormationTableState Formations;

// Fills the formation, injury-word and weekday tables (run once at program start).
void InitFormationTables();

// The formation-table entry whose personnel and slot labels offensive formation f plays
// with: a flex formation (1 or 2) takes the entry the plan chooses for it; no choice (0), or
// a choice beyond the offensive tables (above 13), leaves f's own entry. Routines that treat
// a choice differently apply their own rule on top of the plan's raw choice.
int OffensePersonnelOf(const TeamGamePlan& plan, int f);
// The same for defensive formation f (a choice above 16 leaves f's own entry).
int DefensePersonnelOf(const TeamGamePlan& plan, int f);

}  // namespace gv

#pragma once
// The fixed tables every snap is played from: the personnel of the 16 offensive and 16
// defensive formations with the position label of each of their 11 lineup slots, the
// formation names, and two word tables (the injury words and the weekday names).
//
// The tables are filled when the program starts and never change afterwards. The state's
// start-up value is the filled tables, so a program reset leaves them ready.
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int FormationTableCount = 16;  // formations 1..16 of each side
inline constexpr int LineupSlotCount = 11;
// Lineup slot of the quarterback in every offensive formation; slots 7..11 are the line.
inline constexpr int QuarterbackLineupSlot = 6;
// The injury word table covers every value of the player's injury byte.
inline constexpr long LastInjuryKind = 255;

struct FormationTableState {
  FormationTableState();

  // By offensive formation 1..16: running backs, wide receivers and tight ends.
  OneBased<int, FormationTableCount> OffenseFormationBacks;
  OneBased<int, FormationTableCount> OffenseFormationReceivers;
  OneBased<int, FormationTableCount> OffenseFormationTightEnds;
  // Position label of a lineup slot: [lineup slot 1..11][offensive formation 1..16].
  OneBased<OneBased<std::string, FormationTableCount>, LineupSlotCount> OffenseSlotPositions;

  // By defensive formation 1..16: linemen, linebackers and defensive backs (11 in all).
  OneBased<int, FormationTableCount> DefenseFormationLinemen;
  OneBased<int, FormationTableCount> DefenseFormationLinebackers;
  OneBased<int, FormationTableCount> DefenseFormationBacks;
  // Position label of a lineup slot: [lineup slot 1..11][defensive formation 1..16].
  OneBased<OneBased<std::string, FormationTableCount>, LineupSlotCount> DefenseSlotPositions;

  // Display names; offensive formations 14..16 have none.
  OneBased<std::string, FormationTableCount> OffenseFormationNames;
  OneBased<std::string, FormationTableCount> DefenseFormationNames;

  // Injury word of each injury kind (empty for kinds without one).
  Indexed<std::string, 0, LastInjuryKind> InjuryBodyParts;
  // 1 "Sunday" .. 7 "Saturday"; 0 empty.
  Indexed<std::string, 0, 7> WeekdayNames;
};

extern FormationTableState Formations;

// Fills the formation, injury-word and weekday tables (run once at program start).
void InitFormationTables();

}  // namespace gv

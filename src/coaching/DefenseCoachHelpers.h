#pragma once
// Small readings shared by the computer defensive coach's stages: the plan cell's levels, the
// two sides' players, ratings and statistic lines, season years and level tests.
#include <cstring>
#include <string>
#include <string_view>

#include "coaching/DefenseCoach.h"
#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "league/Formations.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv::dc {

inline int Off() { return Game.OffenseSide; }
inline int Def() { return Game.DefenseSide; }
inline bool ValidSlot(int p) { return p >= 1 && p <= RosterSize; }

inline int Level(const SituationTable& t) { return t[DefensePlanCell()]; }

// A level 0..4 against RandomRoll(n): true with probability level / n.
inline bool LevelHolds(int level, int n) { return level >= RandomRoll(n); }

// The empty records read for a side or slot outside the game. They are made before the
// program starts, so the readings below (slot after slot, several times a snap) need no
// first-use check.
inline const PlayerRatings NoRatings{};
inline const PlayerIdentity NoIdentity{};
inline const PlayerUsage NoUsage{};

inline const PlayerRatings& Ratings(int side, int p) {
  return snap::ValidSide(side) && ValidSlot(p) ? League.SlotPlayerRatings[side][p] : NoRatings;
}
inline const PlayerIdentity& Identity(int side, int p) {
  return snap::ValidSide(side) && ValidSlot(p) ? League.SlotPlayerIds[side][p] : NoIdentity;
}
inline const PlayerUsage& Usage(int side, int p) {
  return snap::ValidSide(side) && ValidSlot(p) ? League.SlotPlayerUsage[side][p] : NoUsage;
}
inline const PlayerSeasonStats& Real(int side, int p) { return snap::Line(1, side, p); }
inline const PlayerSeasonStats& Replay(int side, int p) { return snap::Line(2, side, p); }
inline const PlayerSeasonStats& ThisGame(int side, int p) { return snap::Line(3, side, p); }
inline double Workhorse(int side, int p) {
  return snap::ValidSide(side) && ValidSlot(p) ? League.WorkhorseBonus[side][p] : 0.0;
}

// Players at lineup slots of the current formations (0 none).
inline int OffensePlayer(int slot) { return snap::OffenseSlotPlayer(slot); }
inline int DefensePlayer(int slot) { return snap::DefenseSlotPlayer(slot); }

inline int SeasonYear(int side) { return snap::Team(side).SeasonYear; }
inline int OffenseYear() { return SeasonYear(Off()); }
inline int DefenseYear() { return SeasonYear(Def()); }
inline bool DefenseCoachIsComputer() {
  return snap::ValidSide(Def()) && RTrimView(Session.CoachType[Def()]) == "C";
}
inline int OffensePoints() { return snap::OffenseScore(); }
inline int DefensePoints() { return snap::DefenseScore(); }

// Personnel of a formation number through the side's flex choices.
inline int DefenseIndexOf(int formation) {
  return DefensePersonnelOf(SideGamePlan(Def()), formation);
}
inline int OffenseIndexOf(int formation) {
  return OffensePersonnelOf(SideGamePlan(Off()), formation);
}
inline int TableValue(const ByFormationEntry<int>& t, int index) {
  return index >= 0 && index <= FormationTableCount ? t[index] : 0;
}
inline int DefenseBacksOf(int index) { return TableValue(Formations.DefenseFormationBacks, index); }
inline int DefenseLinemenOf(int index) { return TableValue(Formations.DefenseFormationLinemen, index); }
inline int DefenseLinebackersOf(int index) { return TableValue(Formations.DefenseFormationLinebackers, index); }
inline int OffenseBacksOf(int index) { return TableValue(Formations.OffenseFormationBacks, index); }
inline int OffenseReceiversOf(int index) { return TableValue(Formations.OffenseFormationReceivers, index); }
// A slot's label as a view into the formation tables, for the stages that only compare it
// (slot after slot, several times a snap): no text is copied to do it.
inline std::string_view DefenseLabelView(int slot, int index) {
  if (slot < 1 || slot > LineupSlotCount || index < 0 || index > FormationTableCount) return {};
  return TrimView(Formations.DefenseSlotPositions[slot][index]);
}
inline std::string_view OffenseLabelView(int slot, int index) {
  if (slot < 1 || slot > LineupSlotCount || index < 0 || index > FormationTableCount) return {};
  return TrimView(Formations.OffenseSlotPositions[slot][index]);
}
inline std::string DefenseLabel(int slot, int index) { return std::string(DefenseLabelView(slot, index)); }
inline std::string OffenseLabel(int slot, int index) { return std::string(OffenseLabelView(slot, index)); }
inline bool IsLinebackerLabel(std::string_view l) { return l == "LB" || l == "OLB" || l == "ILB"; }
inline bool IsBackLabel(std::string_view l) { return l == "CB" || l == "S" || l == "DB"; }

// The defence's blitz flag of a roster slot (0 for a slot outside the roster).
inline int& BlitzFlagOf(int p) {
  static int none = 0;
  none = 0;
  return ValidSlot(p) ? Game.BlitzFlags[p] : none;
}
// Every roster slot's flag, read and cleared at each snap: cleared as one block.
inline void EraseBlitzFlags() {
  static_assert(sizeof(Game.BlitzFlags) == RosterSize * sizeof(int32_t));
  std::memset(Game.BlitzFlags.begin(), 0, RosterSize * sizeof(int32_t));
}
inline void EraseDoubles() {
  for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
}
inline int DoubledCount() {
  int n = 0;
  for (int k = 1; k <= 5; ++k)
    if (Game.DoubledReceivers[k] != 0) ++n;
  return n;
}

// The offence's rushing attempts this game (all its players' game lines).
inline int OffenseRushesThisGame() {
  if (!snap::ValidSide(Off())) return 0;
  const auto& lines = League.SlotPlayerStats[3][Off()];
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p) n += lines[p].RushAttempts;
  return n;
}
// The same, taken from the entry when PrepareDefenseCoachEntry has counted it.
inline int OffenseRushesThisGame(const DefenseCoachEntry& e) {
  return e.OffenseRushesThisGame >= 0 ? e.OffenseRushesThisGame : OffenseRushesThisGame();
}

// Whether the offence has split player p wide as a back (RbWide) or as a tight end (TeWide).
inline bool BackSplitWide(int p) {
  for (int k = 1; k <= 3; ++k)
    if (Game.RbWideFlags[k] == 1 && Game.RbWidePlayers[k] == p) return true;
  return false;
}
inline bool EndSplitWide(int p) {
  for (int k = 1; k <= 3; ++k)
    if (Game.TeWideFlags[k] == 1 && Game.TeWidePlayers[k] == p) return true;
  return false;
}

}  // namespace gv::dc

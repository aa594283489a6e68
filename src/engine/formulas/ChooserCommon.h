#pragma once
// Readings the choosers of credited players share: the players of the snap's lineups, the
// defence's slot labels under its formation-table entry, and the players' season lines.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv::choose {

// The choices are views of literals, their lengths known when compiled: a text of another
// length is passed over without looking at its letters.
inline bool In(std::string_view s, std::initializer_list<std::string_view> list) {
  for (const std::string_view c : list)
    if (SameCode(s, c)) return true;
  return false;
}
inline bool Front(std::string_view label) { return In(label, {"DE", "DT", "DL"}); }
inline bool Backer(std::string_view label) { return In(label, {"OLB", "ILB", "LB", "DE-LB"}); }
inline bool Back(std::string_view label) { return In(label, {"CB", "S", "DB"}); }

inline bool ValidPlayer(int side, int p) { return snap::ValidSide(side) && snap::ValidRosterSlot(p); }

// The defending team's formation-table entry of the snap (formations 1 and 2 through its game
// plan's choices), kept in Game.FormationTableIndex.
inline int DefenseTableIndex() {
  int f = Game.DefenseFormation;
  const int side = Game.DefenseSide;
  const int team = snap::ValidSide(side) ? League.SlotTeamNumber[side] : 0;
  if ((f == 1 || f == 2) && team >= 1 && team <= MaxTeamNumber + 1) {
    const int choice = League.GamePlans[team].DefenseFormationChoices[f];
    if (choice >= 1 && choice <= FormationTableCount) f = choice;
  }
  if (f < 0 || f > FormationTableCount) f = 0;
  Game.FormationTableIndex = f;
  return f;
}

// The label itself, not a copy: the choosers read it in every trial of their draws.
inline const std::string& DefenseLabel(int table, int k) {
  static const std::string none;
  return table >= 0 && table <= FormationTableCount && k >= 1 && k <= LineupSlotCount
             ? Formations.DefenseSlotPositions[k][table]
             : none;
}
inline int Linemen(int table) { return table >= 0 && table <= FormationTableCount ? Formations.DefenseFormationLinemen[table] : 0; }
inline int Linebackers(int table) {
  return table >= 0 && table <= FormationTableCount ? Formations.DefenseFormationLinebackers[table] : 0;
}
inline int Backs(int table) { return table >= 0 && table <= FormationTableCount ? Formations.DefenseFormationBacks[table] : 0; }

inline const PlayerSeasonStats& Line(int set, int side, int p) { return snap::Line(set, side, p); }
inline const PlayerSeasonStats& RealOf(int side, int p) { return Line(1, side, p); }
inline const PlayerSeasonStats& ReplayOf(int side, int p) { return Line(2, side, p); }
inline const PlayerSeasonStats& GameOf(int side, int p) { return Line(3, side, p); }

// The player tables read through ReadLeague(), which marks nothing as changed (the writable
// index marks the entry at every read).
inline const PlayerIdentity& IdOf(int side, int p) {
  static const PlayerIdentity none{};
  return ValidPlayer(side, p) ? ReadLeague().SlotPlayerIds[side][p] : none;
}
inline const PlayerRatings& RatingsOf(int side, int p) {
  static const PlayerRatings none{};
  return ValidPlayer(side, p) ? ReadLeague().SlotPlayerRatings[side][p] : none;
}
inline const PlayerUsage& UsageOf(int side, int p) {
  static const PlayerUsage none{};
  return ValidPlayer(side, p) ? ReadLeague().SlotPlayerUsage[side][p] : none;
}
inline const PlayerTraits& TraitsOf(int side, int p) {
  static const PlayerTraits none{};
  return ValidPlayer(side, p) ? ReadLeague().SlotPlayerTraits[side][p] : none;
}
inline std::string LastName(int side, int p) { return ValidPlayer(side, p) ? League.PlayerLastNames[side][p] : ""; }
inline bool Blitzing(int p) { return snap::ValidRosterSlot(p) && Game.BlitzFlags[p] == 1; }

// The target's covering defender (a defence roster slot, 0 none).
inline int TargetCover() {
  const int t = Game.BallCarrier;
  if (!snap::ValidRosterSlot(t)) return 0;
  const int d = Game.CoveringDefender[t];
  return snap::ValidRosterSlot(d) ? d : 0;
}

// The manual-entry panel's pick of the tackler, sacker or interceptor (a defence roster
// slot), 0 when none is picked.
inline int ManualEntryPick() {
  if (ManualEntry.ManualEntryOn != 1) return 0;
  const int index = ManualEntry.MECombo[7];
  if (index <= 0) return 0;
  if (ManualEntry.MECheck[0] != 0) {
    if (!snap::ValidSide(Game.DefenseSide) || index > ManualEntryListSize) return 0;
    return ManualEntry.ManualEntryPlayerSlots[Game.DefenseSide][index];
  }
  return snap::DefenseSlotPlayer(index);
}

inline double RealRate(int count, int games) { return count / (games + 0.1); }

}  // namespace gv::choose

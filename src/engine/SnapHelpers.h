#pragma once
// Small readings of the game state shared by the snap's stages: the teams of the two sides,
// the players at lineup positions of the current formations, and the play's kind.
#include <string>

#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"

namespace gv::snap {

inline bool ValidSide(int side) { return side >= 1 && side <= SideCount; }
inline bool ValidRosterSlot(int p) { return p >= 1 && p <= RosterSize; }
inline int OtherSide(int side) { return side == 1 ? 2 : 1; }

inline const TeamRecord& Team(int side) {
  static const TeamRecord none{};
  return ValidSide(side) ? League.SlotTeam[side] : none;
}
inline const TeamRecord& OffenseTeam() { return Team(Game.OffenseSide); }
inline const TeamRecord& DefenseTeam() { return Team(Game.DefenseSide); }
inline std::string Location(int side) { return Trim(Team(side).LocationName); }
inline std::string Abbreviation(int side) { return Trim(Team(side).Abbreviation); }
inline int Score(int side) { return ValidSide(side) ? Game.TeamScore[side] : 0; }
inline int OffenseScore() { return Score(Game.OffenseSide); }
inline int DefenseScore() { return Score(Game.DefenseSide); }

// The roster slot at offensive lineup position `slot` of `formation` (0 none).
inline int OffensePlayerAt(int side, int formation, int slot) {
  if (!ValidSide(side) || formation < 1 || formation > OffenseFormationCount || slot < 1 || slot > LineupSlotCount)
    return 0;
  return League.OffenseLineups[side][formation][slot];
}
inline int DefensePlayerAt(int side, int formation, int slot) {
  if (!ValidSide(side) || formation < 1 || formation > DefenseFormationCount || slot < 1 || slot > LineupSlotCount)
    return 0;
  return League.DefenseLineups[side][formation][slot];
}
inline int OffenseSlotPlayer(int slot) { return OffensePlayerAt(Game.OffenseSide, Game.OffenseFormation, slot); }
inline int DefenseSlotPlayer(int slot) { return DefensePlayerAt(Game.DefenseSide, Game.DefenseFormation, slot); }

// The men covering the offence's players of lineup slots 1..5 as the coverage stands (0 for an
// empty slot), read once for a walk over the defenders that changes no lineup or coverage.
struct CoverMen {
  int men[5] = {};
  CoverMen() {
    for (int k = 1; k <= 5; ++k) {
      const int p = OffenseSlotPlayer(k);
      men[k - 1] = ValidRosterSlot(p) ? Game.CoveringDefender[p] : 0;
    }
  }
  // Whether `defender` (0: nobody) covers one of them.
  bool Covers(int defender) const {
    if (defender == 0) return false;
    for (const int m : men)
      if (m == defender) return true;
    return false;
  }
};

// A player's season line of a statistics set (an empty line for an invalid player). Read
// through ReadLeague(): the writable index marks the entry as changed at every read.
inline const PlayerSeasonStats& Line(int set, int side, int p) {
  static const PlayerSeasonStats none{};
  if (set < 1 || set > 3 || !ValidSide(side) || !ValidRosterSlot(p)) return none;
  return ReadLeague().SlotPlayerStats[set][side][p];
}
inline const PlayerSeasonStats& RealLine(int side, int p) { return Line(RealStatSet, side, p); }

// Linemen and backs of the defence's formation (0 for a formation outside the tables).
inline int DefenseLinemen() {
  const int f = Game.DefenseFormation;
  return f >= 1 && f <= FormationTableCount ? Formations.DefenseFormationLinemen[f] : 0;
}
inline int DefenseBacks() {
  const int f = Game.DefenseFormation;
  return f >= 1 && f <= FormationTableCount ? Formations.DefenseFormationBacks[f] : 0;
}

inline bool IsRun() { return Game.PlayCategory == 1; }
inline bool IsPass() { return Game.PlayCategory == 2; }
inline bool Instant() { return Game.InstantGame == "Y"; }
inline bool CollegeRules() { return LeagueRules.LeagueType == "C"; }
inline bool CollegeOrHighSchool() { return CollegeRules() || LeagueRules.HighSchool != 0; }
inline int QuarterLength() { return LeagueRules.QuarterMinutes * 60; }
inline bool BothComputerCoaches() {
  return RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C";
}

}  // namespace gv::snap

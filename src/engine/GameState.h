#pragma once
// The values of the game in progress, read and written directly by the play routines, the
// lineups and the game windows. There is one game at a time. Side numbers are 1 (visiting
// team, team slot 1) and 2 (home team, team slot 2); flags written "Y"/"N" are one-letter
// texts.
//
// So far this holds the formation and defensive-call values that
// the team lineups and the formation choice of each snap work on; the rest of the game's
// values join it as the game flow is built.
#include <cstdint>
#include <string>

#include "league/LeagueState.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int SideCount = 2;
inline constexpr int GameScoutingEntries = 150;  // entries of a side's scouting log of one game

template <class T>
using BySide = OneBased<T, SideCount>;

struct GameState {
  // ---- This game's scouting logs ----
  // Each side's runs and passes of this game in the scouting-entry layout; the count keeps
  // growing past GameScoutingEntries while the last entry is overwritten.
  BySide<OneBased<ScoutingEntry, GameScoutingEntries>> GameOffenseScouting;
  BySide<int32_t> GameOffenseScoutingCount;
  BySide<OneBased<ScoutingEntry, GameScoutingEntries>> GameDefenseScouting;
  BySide<int32_t> GameDefenseScoutingCount;

  // The session flags (game type, coach kinds) live in Session (league/SessionFlags.h).
  // 1 when the user put a resting player back in before his rest ended: [side][roster slot].
  BySide<OneBased<uint8_t, RosterSize>> RestingPlayerForcedIn;

  // ---- Possession and the play box ----
  std::string PlayboxState;  // the call the next snap waits for ("KICKOFF", "OFFENSE" ...)
  uint16_t OffenseSide = 0;
  uint16_t DefenseSide = 0;

  // ---- Formations of the snap ----
  int32_t OffenseFormation = 0;  // 1..13
  int32_t DefenseFormation = 0;  // 1..16
  // The offensive and defensive formation whose personnel tables the snap uses (a flex
  // formation takes the personnel of the formation the game plan names for it).
  int32_t OffenseFormationTableIndex = 0;
  int32_t FormationTableIndex = 0;
  int32_t PreviousOffenseFormation = 0;
  int32_t PreviousDefenseFormation = 0;
  // The flex formation each side played at the start of its last drive (rotation).
  BySide<int32_t> LastOffenseFormation;
  BySide<int32_t> LastDefenseFormation;
  std::string StrongSide;     // "R" or "L"
  int32_t BackfieldSet = 0;   // backfield set of the offence, 0 the formation's own

  // ---- Defensive call ----
  int32_t SelectedQuickDefense = 0;
  int32_t ChosenDoubleCoverageDbs = 0;  // -1 none chosen
  BySide<int32_t> QbSpy;
  int32_t IdlePlayFlagA = 0;
  int32_t IdlePlayFlagB = 0;
  int32_t BlitzDisguiseOption = 0;
  int32_t ShownCoverageDepth = 0;
  std::string DefensiveCall;  // "BASIC" ...
  std::string PreviousDefensiveCall;
  std::string CoverageType;  // "MAN" or "ZONE"
  std::string PreviousCoverageType;
  BySide<std::string> SideCoverageType;  // each side's chosen coverage
  std::string CoverageDepth;             // "NORMAL" ...
  std::string PreviousCoverageDepth;
  std::string PreviousRunFocus;
};

extern GameState Game;

}  // namespace gv

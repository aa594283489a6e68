#pragma once
// What the coach and game-plan load needs of the subsystems around it: the computer-coach
// programming of game plans, the depth charts and lineups, and the player-icon font of the
// game screen. Each routine here is the interface the load calls; where the subsystem that
// owns it is not built yet, the body in CoachLoadServices.cpp is a plain default, named as
// such, to be replaced by the owner's routine.
//
// The game-plan routines work on the plan of the team in CurrentTeamSlot (its number in
// SlotTeamNumber); they do nothing when the slot holds no team.
#include <string>

#include "roster/LineupServices.h"

namespace gv {

// ---- Game plans and computer coaching ---------------------------------------------------

// Rebuilds the offensive tables of the plan (formation choices, run percentages, run and
// pass weights, options) from the team's statistics, the era tables and the roster.
void ProgramComputerOffense();
// Rebuilds the defensive tables of the plan (call weights, formation choices, options).
void ProgramComputerDefense();
// Sets all 49 cells of the plan's fourth-down go-for-it table to 2.
void ResetFourthDownTable();
// Rescales the "Run" defensive call weight of every situation by its size, then gives a
// "Pass" weight below 2 of to-go bucket 1 0.7 times the "Pass" weight of bucket 2.
void AdjustDefenseCallWeights();
// Fills the plan's 20 named quick defenses with defaults; true when it did. The caller sets
// the plan's one-time marker only then.
bool SetDefaultQuickDefenses();

// ---- Game screen ------------------------------------------------------------------------

using FontCheck = bool (*)(const std::string& fontName);

// The hidden picture holder whose labels draw the player icons (FbGenericFootballImages).
struct PlayerIconHolderState {
  std::string FontName = "Arial";
  // Whether the system knows a font. The windows layer installs the test of the real font
  // list; without one, a name counts as known when it is not empty and holds printable
  // characters only.
  FontCheck FontKnown = nullptr;
};

extern PlayerIconHolderState FbGenericFootballImages;

// Makes `fontName` the font of the player icons. False, with the font unchanged, when the
// system does not know that font.
bool SetPlayerIconFont(const std::string& fontName);

}  // namespace gv

#pragma once
// What the coach and game-plan load needs of the subsystems around it: the computer-coach
// programming of game plans, the depth charts and lineups, and the player-icon font of the
// game screen. Each routine here is the interface the load calls; where the subsystem that
// owns it is not built yet, the body in CoachLoadServices.cpp is a plain default, named as
// such, to be replaced by the owner's routine.
#include <string>

#include "league/GamePlanDefaults.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

// ---- Game plans and computer coaching ---------------------------------------------------

// ProgramComputerOffense, ProgramComputerDefense, ResetFourthDownTable,
// AdjustDefenseCallWeights, SetDefaultQuickDefenses: roster/GamePlanDefaults.h.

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

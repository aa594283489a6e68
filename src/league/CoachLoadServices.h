#pragma once
// What the coach and game-plan load needs beside its own files: the computer-coach
// programming of game plans and the depth charts and lineups (both through the load's service
// table, league/TeamLoadServices.h), and the player-icon font of the game screen.
#include <string>

namespace gv {

// ---- Game plans and computer coaching ---------------------------------------------------

// ProgramComputerOffense, ProgramComputerDefense, ResetFourthDownTable,
// AdjustDefenseCallWeights, SetDefaultQuickDefenses: roster/GamePlanDefaults.h, through the
// load's service table.

// ---- Game screen ------------------------------------------------------------------------

using FontCheck = bool (*)(const std::string& fontName);

// The hidden picture holder whose labels draw the player icons (FbGenericFootballImages).
struct PlayerIconHolderState {
  std::string FontName = "Arial";
  // Whether the system knows a font. The game window installs the test of the system's font
  // list when it first opens; until then, and in a program without windows, which has no
  // font list, a name counts as known when it is not empty and holds printable characters.
  FontCheck FontKnown = nullptr;
};

extern PlayerIconHolderState FbGenericFootballImages;

// Makes `fontName` the font of the player icons. False, with the font unchanged, when the
// system does not know that font.
bool SetPlayerIconFont(const std::string& fontName);

}  // namespace gv

#pragma once
// Helpers the player window's routines share.
#include <string>

#include "league/SessionFlags.h"
#include "platform/ControlModel.h"
#include "players/PlayerAccess.h"
#include "players/PlayerWindowState.h"

namespace gv {

// Values the display repairs or normalises are stored only outside a game: while a game is
// on they are shown, not stored, so a shown game plays as an instant one.
inline bool PlayerDisplayWritesStored() { return Session.GameSessionActive != "Y"; }

// The stock picture of a role class ("QB", "RB", ...).
std::string StockRolePicture(const std::string& role);

inline FormControl& PlayerControl(const std::string& name, int index = 0) {
  return PlayerWindow.Controls.At(name, index);
}

// The player under the window's cursor (CurrentTeamSlot, CurrentPlayerIndex).
bool CurrentPlayerValid();
PlayerRef CurrentPlayer();

// The caption of the web-search button: first name, last name and " on the Web".
std::string InternetCaption();

// The text of a grid cell without a value: 99 dashes.
std::string DashLine();

}  // namespace gv

#pragma once
// Small readings and writes shared by the play-calling routines of the game and of the game
// window: the sides, the internet roles and the game window's controls.
#include <string>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/SnapHelpers.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"

namespace gv::playbox {

using snap::ValidSide;

inline bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
inline bool InternetHost() { return Game.InternetHostActive == "Y"; }
inline bool InternetClient() { return Game.InternetClientActive == "Y"; }
// The side the user at this computer coaches in an internet game (0 outside one).
inline int LocalSide() {
  if (InternetHost()) return Game.InternetHostTeamSide;
  if (InternetClient()) return Game.InternetClientTeamSide;
  return 0;
}
inline bool Coach(int side, const char* kind) { return ValidSide(side) && RTrim(Session.CoachType[side]) == kind; }
inline bool Shown() { return Game.InstantGame != "Y"; }
inline bool InOvertime() { return Game.GameQuarter > 4; }

// Shows or hides a control of the game window.
inline void SetVisible(const char* name, bool visible, int index = 0) { GameForm.At(name, index).Visible = visible; }

// Refreshes of the game screen (the window does nothing while it is hidden).
inline void RedrawField() { CurrentGameUi().RedrawField(); }
inline void RefreshGameScreen() { CurrentGameUi().RefreshGameScreen(); }

}  // namespace gv::playbox

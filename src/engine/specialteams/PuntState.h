#pragma once
// The punt's own values: the returner and kicker of this punt, the flags its narration and
// statistics read, and the analysis figures of the punt formulas. They are set by the punt
// play and kept between its two passes (a human receiving coach answers "return, fair catch
// or let roll?" in between); everything else a punt reads and writes lives in the game state.
#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "engine/specialteams/KickoffMessages.h"

namespace gv {

struct PuntState {
  // ---- The kick ----
  // The returner, the bounce-back and outkick flags, the struck receiver and the blocker's
  // name are per-play game values the kick narration shares (Game.PuntReturner ...).
  int32_t KickingPlayer = 0;           // roster slot of the kicker (the punter or a quick-kicker)
  int32_t QuickKickReturner = 0;       // the deep back credited with a quick kick's return
  double ExpectedPuntDistance = 0;     // the distance formula's expected distance
  double PuntReturnAverage = 0;        // the return average the return formula starts from
  int32_t PuntReturnChosen = 0;        // 1: a human receiving coach answered "RETURN"
  int32_t FreeKick = 0;                // 1: this punt is the free kick after a safety
  double BlockChance = 0;              // the analysis block chance, percent
  std::string PunterName, SnapperName, ReturnerName;
  // ---- Manual entry ----
  std::string ManualEntryPuntSelection;  // the punt result list's chosen text ("Return", "FC", "Block" ...)
  std::string ManualEntryPuntResult;     // its result code ("RET", "FC", "OB", "TB", "BK")

  // ---- Analysis values per play ----
  ByPlay<double> PlayAnalysisPuntDistance, PlayAnalysisPuntReturn, PlayAnalysisPuntBlockChance;

  // ---- The players of the internet host's update message, noted during the play ----
  MessagePlayer HostTackler, HostKicker, HostReturner, HostRecoverer;
};

extern PuntState Punt;

}  // namespace gv

#include "coaching/SnapOptionsSettle.h"

#include "engine/SnapAlignment.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"

namespace gv {

void SettleSnapOptions() {
  const SnapView view = SettledSnapView();
  Game.ShotgunFormation = view.ShotgunFormation;
  Game.PistolFormation = view.PistolFormation;
  Game.BackfieldSet = view.BackfieldSet;
  Game.BallHash = view.BallHash;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) Game.SlotAcrossField[slot] = 0;
  if (OffenseAlignmentGroup(Game.PlayboxState) != AlignmentGroup::Scrimmage) return;
  SnapAlignment frame;
  AlignOffense(frame);
  const bool firstSide = Game.OffenseSide != 2;
  // The ball's lane as a share of the field's width down the screen, as the horizontal field
  // draws it (side 2 attacks the other way, so its shares mirror).
  const GameCode& hash = Game.BallHash;
  double share = 0.5;
  if (hash == "L") share = firstSide ? 0.41897240344821357 : 0.5846420761570853;
  else if (hash == "R") share = firstSide ? 0.5846420761570853 : 0.41897240344821357;
  else if (hash == "L+") share = firstSide ? 0.24 : 0.7;
  else if (hash == "R+") share = firstSide ? 0.7 : 0.24;
  const double d = firstSide ? -1 : 1;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const double f = share + d * 1.01 * frame.OffenseX[slot] / 39;
    // Down the screen is the offence's right for side 1 and its left for side 2.
    Game.SlotAcrossField[slot] = firstSide ? f - 0.5 : 0.5 - f;
  }
}

}  // namespace gv

#pragma once
// What a zoom in progress changed, so that its end gives back exactly that.
#include <cstdint>

namespace gv {

struct ZoomStartState {
  // 1 when the zoom's start handed both sides to the computer (their kinds and loop index
  // are then kept in Game.SavedCoachType and Game.SavedTeamLoopIndex).
  int32_t HandedToComputer = 0;
};
extern ZoomStartState ZoomStart;

// Every end of a zoom: when the zoom handed the sides to the computer, their coach kinds and
// loop index come back; the speed the zoom found comes back.
void RestoreZoomCoachesAndSpeed();

}  // namespace gv

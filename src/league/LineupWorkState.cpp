#include "league/LineupWorkState.h"

namespace gv {

LineupWorkState Lineup;

LineupWorkState::LineupWorkState() {
  for (auto& slot : FatigueMeterStandIn) slot.Fill(100);
  for (auto& slot : FatigueMeterStartStandIn) slot.Fill(100);
}

}  // namespace gv

#include "gamewindow/PlayCallingServices.h"

#include "coaching/HumanPlayCall.h"

namespace gv {

PlayCallingServices PlayCalling;

namespace {
void Nothing() {}
}  // namespace

PlayCallingServices::PlayCallingServices()
    : ProcessPlayCall(gv::ProcessPlayCall),
      DisplayOffensePlayCallingBox(Nothing),
      DisplayDefensePlayCallingBox(Nothing),
      DisplayPuntOptions(Nothing),
      DisplayFieldGoalOptions(Nothing),
      HideMouseOverBox(Nothing),
      SendLineup(Nothing),
      SendSpecialTeamsPlayCall(Nothing),
      SendDefensePlayCall(Nothing),
      SendUpdateMessage(Nothing),
      DisplayRecentPlaysPanel(Nothing) {}

}  // namespace gv

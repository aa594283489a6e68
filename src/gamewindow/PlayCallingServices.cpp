#include "gamewindow/PlayCallingServices.h"

namespace gv {

PlayCallingServices PlayCalling;

namespace {
void Nothing() {}
}  // namespace

PlayCallingServices::PlayCallingServices()
    : ProcessPlayCall(Nothing),
      DisplayOffensePlayCallingBox(Nothing),
      DisplayDefensePlayCallingBox(Nothing),
      DisplayPuntOptions(Nothing),
      DisplayFieldGoalOptions(Nothing),
      HideMouseOverBox(Nothing),
      SendLineup(Nothing) {}

}  // namespace gv

#include "gamewindow/PlayCallingServices.h"

#include "coaching/HumanPlayCall.h"
#include "coaching/OffensePlayBox.h"

namespace gv {

PlayCallingServices PlayCalling;

namespace {
void Nothing() {}
}  // namespace

PlayCallingServices::PlayCallingServices()
    : ProcessPlayCall(gv::ProcessPlayCall),
      DisplayOffensePlayCallingBox(gv::DisplayOffensePlayCallingBox),
      DisplayDefensePlayCallingBox(Nothing),
      DisplayPuntOptions(gv::DisplayPuntOptions),
      DisplayFieldGoalOptions(gv::DisplayFieldGoalOptions),
      SpecialFormationsListClick(Nothing),
      DisplayComboRoutes(Nothing),
      HideMouseOverBox(Nothing),
      SendLineup(Nothing),
      SendSpecialTeamsPlayCall(Nothing),
      SendDefensePlayCall(Nothing),
      SendUpdateMessage(Nothing),
      DisplayRecentPlaysPanel(Nothing) {}

}  // namespace gv

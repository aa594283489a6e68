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
      HidePlayerCallBox(Nothing),
      DisplayPuntOptions(Nothing),
      DisplayFieldGoalOptions(Nothing),
      HideMouseOverBox(Nothing),
      SendLineup(Nothing),
      SendInternetMessage([](const std::string& message) { PlayCalling.SentMessages.push_back(message); }) {}

}  // namespace gv
